#include "calculator/exactlookangle.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace calc {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

struct Vector {
    double x, y, z;
};

// [0, 360)
double normalisedDegrees(double degrees)
{
    // Within a turn either side the remainder is the angle itself, exactly:
    // only an angle farther out needs fmod, which costs more than the rest.
    double result = degrees > -360.0 && degrees < 360.0 ? degrees : std::fmod(degrees, 360.0);
    if (result < 0.0)
        result += 360.0;
    if (result >= 360.0)  // a tiny negative remainder plus 360
        result = 0.0;
    return result;
}

} // namespace

double satelliteLongitude(Satellite satellite)
{
    const SatelliteData &data = satelliteData(satellite);
    const double degrees = data.referenceLongitudeMinutes / 60.0;
    return data.firstLetter == 'w' ? -degrees : degrees;
}

EarthFixed geostationaryPoint(double longitudeDegrees)
{
    const double longitude = longitudeDegrees * kRadiansPerDegree;
    return {geostationaryRadiusKm * std::cos(longitude), geostationaryRadiusKm * std::sin(longitude), 0.0};
}

GeodeticPoint subSatellitePoint(const EarthFixed &position)
{
    const double e2 = wgs84::flattening * (2.0 - wgs84::flattening);
    const double p = std::hypot(position.x, position.y);
    if (p == 0.0) {
        // On the axis: above a pole, or the centre.
        const double latitude = position.z > 0.0 ? 90.0 : position.z < 0.0 ? -90.0 : 0.0;
        return {latitude, 0.0};
    }

    // The latitude whose normal passes through the point satisfies
    // tan φ = (z + e² N(φ) sin φ) / p. Started from the answer for a point on
    // the surface, each step shrinks the error by about e² N / (N + h), less
    // than 1/148: a handful of steps reach the last bit.
    double latitude = std::atan2(position.z, p * (1.0 - e2));
    for (int step = 0; step < 20; ++step) {
        const double sinLat = std::sin(latitude);
        const double primeVertical = wgs84::semiMajorAxisKm / std::sqrt(1.0 - e2 * sinLat * sinLat);
        const double next = std::atan2(position.z + e2 * primeVertical * sinLat, p);
        const bool settled = std::abs(next - latitude) <= 1e-15;
        latitude = next;
        if (settled)
            break;
    }
    return {latitude / kRadiansPerDegree, std::atan2(position.y, position.x) / kRadiansPerDegree};
}

Station::Station(double latitude, double longitude)
{
    if (!(latitude >= -90.0 && latitude <= 90.0))
        throw std::domain_error("latitude outside -90..90");

    const double lat = latitude * kRadiansPerDegree;
    const double lon = longitude * kRadiansPerDegree;
    sinLat_ = std::sin(lat);
    cosLat_ = std::cos(lat);
    sinLon_ = std::sin(lon);
    cosLon_ = std::cos(lon);

    // At height 0 on the ellipsoid.
    const double e2 = wgs84::flattening * (2.0 - wgs84::flattening);
    const double primeVertical = wgs84::semiMajorAxisKm / std::sqrt(1.0 - e2 * sinLat_ * sinLat_);
    x_ = primeVertical * cosLat_ * cosLon_;
    y_ = primeVertical * cosLat_ * sinLon_;
    z_ = primeVertical * (1.0 - e2) * sinLat_;
}

// Both lookAt share this, inlined into each, so that the look towards a
// longitude is the look towards its point of the ring, to the last bit, and
// costs no call more than before.
inline LookAngle Station::lookAlong(double x, double y, double z) const
{
    const Vector sight{x, y, z};

    const double east = -sinLon_ * sight.x + cosLon_ * sight.y;
    const double north = -sinLat_ * cosLon_ * sight.x - sinLat_ * sinLon_ * sight.y + cosLat_ * sight.z;
    const double up = cosLat_ * cosLon_ * sight.x + cosLat_ * sinLon_ * sight.y + sinLat_ * sight.z;

    // Straight overhead the horizontal part is rounding noise, and the
    // azimuth is taken as 0.
    const double horizontal = std::hypot(east, north);
    constexpr double kOverheadKm = 1e-6;

    LookAngle angle;
    angle.elevation = std::atan2(up, horizontal) / kRadiansPerDegree;
    angle.azimuth = horizontal < kOverheadKm ? 0.0 : normalisedDegrees(std::atan2(east, north) / kRadiansPerDegree);
    angle.aboveHorizon = angle.elevation > 0.0;
    return angle;
}

LookAngle Station::lookAt(double satelliteLongitudeDegrees) const
{
    const EarthFixed point = geostationaryPoint(satelliteLongitudeDegrees);
    return lookAlong(point.x - x_, point.y - y_, point.z - z_);
}

LookAngle Station::lookAt(const EarthFixed &point) const
{
    return lookAlong(point.x - x_, point.y - y_, point.z - z_);
}

LookAngle exactLookAngle(double latitude, double longitude, double satelliteLongitudeDegrees)
{
    return Station(latitude, longitude).lookAt(satelliteLongitudeDegrees);
}

LookAngle exactLookAngle(double latitude, double longitude, Satellite satellite)
{
    return exactLookAngle(latitude, longitude, satelliteLongitude(satellite));
}

double roundToTenth(double value)
{
    const double rounded = std::round(value * 10.0) / 10.0;
    return rounded == 0.0 ? 0.0 : rounded;
}

double bearingToTenth(double degrees)
{
    const double rounded = roundToTenth(normalisedDegrees(degrees));
    return rounded >= 360.0 ? 0.0 : rounded;
}

LookAngle roundedForDisplay(const LookAngle &angle)
{
    return {roundToTenth(angle.elevation), bearingToTenth(angle.azimuth), angle.aboveHorizon};
}

double relativeBearing(double azimuth, double heading)
{
    return normalisedDegrees(azimuth - heading);
}

} // namespace calc
