#include "worldmap/coverage.h"

#include "calculator/exactlookangle.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace worldmap {

namespace {

constexpr double kRadian = 180.0 / std::numbers::pi;
constexpr int kDirections = 360;
// Where two neighbouring points lie further apart than this (degrees of
// longitude or latitude), a direction half-way between them is added, down
// to a sixteenth of the first step.
constexpr double kLargestStep = 1.0;
constexpr int kDeepestHalving = 4;
constexpr double kTolerance = 1e-6;  // degrees of arc along the great circle

// The point at `distance` degrees of arc from (satellite longitude, 0) along
// the great circle that leaves it at `azimuth` degrees, on a sphere: a way to
// walk outwards from the point below the satellite in each direction. Its
// longitude is continuous, within 90° of the satellite's.
LonLat along(double satelliteLongitude, double azimuth, double distance)
{
    const double a = azimuth / kRadian, d = distance / kRadian;
    return {satelliteLongitude + std::atan2(std::sin(a) * std::sin(d), std::cos(d)) * kRadian,
            std::asin(std::cos(a) * std::sin(d)) * kRadian};
}

// The distance along one direction at which the satellite stands at
// `elevation`: the elevation falls as the point moves away from below the
// satellite, from 90° there to below −8° a quarter-turn away. Regula falsi
// (Illinois), which keeps the root bracketed.
LonLat contourPoint(double satelliteLongitude, double azimuth, double elevation)
{
    const auto excess = [&](double distance) {
        const LonLat p = along(satelliteLongitude, azimuth, distance);
        return calc::exactLookAngle(p.lat, p.lon, satelliteLongitude).elevation - elevation;
    };
    double near = 0.0, far = 90.0;
    double fNear = excess(near), fFar = excess(far);
    int side = 0;
    for (int i = 0; i < 100 && far - near > kTolerance; ++i) {
        const double distance = (near * fFar - far * fNear) / (fFar - fNear);
        const double f = excess(distance);
        if (f > 0) {
            near = distance;
            fNear = f;
            if (side == 1)
                fFar /= 2;
            side = 1;
        } else {
            far = distance;
            fFar = f;
            if (side == -1)
                fNear /= 2;
            side = -1;
        }
        if (f == 0)
            near = far = distance;
    }
    return along(satelliteLongitude, azimuth, (near + far) / 2.0);
}

bool farApart(LonLat a, LonLat b)
{
    return std::abs(a.lon - b.lon) > kLargestStep || std::abs(a.lat - b.lat) > kLargestStep;
}

// The points strictly between two directions, added where the curve bends
// faster than the step.
void fillBetween(double satelliteLongitude, double elevation, double fromAzimuth, LonLat from, double toAzimuth,
                 LonLat to, int depth, Polyline &points)
{
    if (depth >= kDeepestHalving || !farApart(from, to))
        return;
    const double azimuth = (fromAzimuth + toAzimuth) / 2.0;
    const LonLat middle = contourPoint(satelliteLongitude, azimuth, elevation);
    fillBetween(satelliteLongitude, elevation, fromAzimuth, from, azimuth, middle, depth + 1, points);
    points.push_back(middle);
    fillBetween(satelliteLongitude, elevation, azimuth, middle, toAzimuth, to, depth + 1, points);
}

} // namespace

LonLat subSatellitePoint(double satelliteLongitude) { return {normalisedLongitude(satelliteLongitude), 0.0}; }

Contour coverageContour(double satelliteLongitude, double elevation)
{
    if (!(elevation >= 0.0 && elevation < 90.0))
        throw std::domain_error("contour elevation outside 0..90");
    const double longitude = normalisedLongitude(satelliteLongitude);

    std::vector<LonLat> directions;
    directions.reserve(kDirections + 1);
    for (int i = 0; i < kDirections; ++i)
        directions.push_back(contourPoint(longitude, 360.0 * i / kDirections, elevation));
    directions.push_back(directions.front());

    Polyline ring;
    ring.reserve(2 * kDirections);
    for (int i = 0; i < kDirections; ++i) {
        ring.push_back(directions[i]);
        fillBetween(longitude, elevation, 360.0 * i / kDirections, directions[i], 360.0 * (i + 1) / kDirections,
                    directions[i + 1], 0, ring);
    }
    ring.push_back(directions.front());
    return {elevation, splitAtAntimeridian(ring, true)};
}

std::vector<Contour> coverageContours(double satelliteLongitude, std::span<const double> elevations)
{
    std::vector<Contour> contours;
    contours.reserve(elevations.size());
    for (const double elevation : elevations)
        contours.push_back(coverageContour(satelliteLongitude, elevation));
    return contours;
}

} // namespace worldmap
