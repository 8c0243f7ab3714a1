#include "calculator/polarisation.h"

#include <cmath>
#include <numbers>

namespace calc {

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// Below this length a projected unit vector has no direction: the line of
// sight lies within 1e-9 rad of it (the ship within millimetres of the point
// below the satellite). The positions are some 40 000 km long and good to
// about 1e-16 of that, so a direction made from what is left of a vector this
// short is still good to about 1e-5°; a shorter one would be rounding.
constexpr double kNoDirection = 1e-9;

double dot(const EarthFixed &a, const EarthFixed &b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

EarthFixed cross(const EarthFixed &a, const EarthFixed &b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The part of the unit vector square to the unit line of sight.
EarthFixed across(const EarthFixed &v, const EarthFixed &sight)
{
    const double along = dot(v, sight);
    return {v.x - along * sight.x, v.y - along * sight.y, v.z - along * sight.z};
}

} // namespace

double polarisationLine(double degrees)
{
    double turned = std::fmod(degrees + 90.0, 180.0);
    if (turned < 0.0)
        turned += 180.0;
    if (turned >= 180.0)  // a tiny negative remainder plus 180
        turned = 0.0;
    return turned - 90.0;
}

double polarisationSkew(const Station &station, const EarthFixed &satellite, double offsetDegrees)
{
    const EarthFixed ship = station.position();
    EarthFixed sight{satellite.x - ship.x, satellite.y - ship.y, satellite.z - ship.z};
    const double distance = std::sqrt(dot(sight, sight));
    if (distance == 0.0)
        return polarisationLine(offsetDegrees);
    sight = {sight.x / distance, sight.y / distance, sight.z / distance};

    const EarthFixed upright = across(station.up(), sight);
    const EarthFixed polarisation = across(EarthFixed{0.0, 0.0, 1.0}, sight);
    if (std::sqrt(dot(upright, upright)) < kNoDirection || std::sqrt(dot(polarisation, polarisation)) < kNoDirection)
        return polarisationLine(offsetDegrees);

    // Turning about the line of sight by the right-hand rule is clockwise to
    // an eye looking along it, from behind the antenna.
    const double skew = std::atan2(dot(cross(upright, polarisation), sight), dot(upright, polarisation));
    return polarisationLine(skew * kDegreesPerRadian + offsetDegrees);
}

double polarisationSkew(double latitude, double longitude, double satelliteLongitudeDegrees, double offsetDegrees)
{
    return polarisationSkew(Station(latitude, longitude), geostationaryPoint(satelliteLongitudeDegrees), offsetDegrees);
}

} // namespace calc
