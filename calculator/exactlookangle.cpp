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

// Geodetic latitude and longitude at height 0 to Earth-centred Earth-fixed
// coordinates, km.
Vector stationPosition(double latitudeRadians, double longitudeRadians)
{
    const double e2 = wgs84::flattening * (2.0 - wgs84::flattening);
    const double sinLat = std::sin(latitudeRadians);
    const double cosLat = std::cos(latitudeRadians);
    const double primeVertical = wgs84::semiMajorAxisKm / std::sqrt(1.0 - e2 * sinLat * sinLat);
    return {primeVertical * cosLat * std::cos(longitudeRadians),
            primeVertical * cosLat * std::sin(longitudeRadians),
            primeVertical * (1.0 - e2) * sinLat};
}

// [0, 360)
double normalisedDegrees(double degrees)
{
    double result = std::fmod(degrees, 360.0);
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

LookAngle exactLookAngle(double latitude, double longitude, double satelliteLongitudeDegrees)
{
    if (!(latitude >= -90.0 && latitude <= 90.0))
        throw std::domain_error("latitude outside -90..90");

    const double lat = latitude * kRadiansPerDegree;
    const double lon = longitude * kRadiansPerDegree;
    const double satLon = satelliteLongitudeDegrees * kRadiansPerDegree;

    const Vector station = stationPosition(lat, lon);
    const Vector sight{geostationaryRadiusKm * std::cos(satLon) - station.x,
                       geostationaryRadiusKm * std::sin(satLon) - station.y,
                       -station.z};

    const double sinLat = std::sin(lat), cosLat = std::cos(lat);
    const double sinLon = std::sin(lon), cosLon = std::cos(lon);
    const double east = -sinLon * sight.x + cosLon * sight.y;
    const double north = -sinLat * cosLon * sight.x - sinLat * sinLon * sight.y + cosLat * sight.z;
    const double up = cosLat * cosLon * sight.x + cosLat * sinLon * sight.y + sinLat * sight.z;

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
