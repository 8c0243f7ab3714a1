#include "voyage/routetrace.h"

#include "voyage/sampling.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace voyage {

namespace {

// The mean radius of the WGS-84 ellipsoid, (2a + b) / 3, in nautical miles.
constexpr double earthRadiusNm = 6371008.8 / metresPerNauticalMile;
constexpr double radians = std::numbers::pi / 180;

} // namespace

double sphereDistanceNm(double latitude1, double longitude1, double latitude2, double longitude2)
{
    const double dLat = (latitude2 - latitude1) * radians, dLon = (longitude2 - longitude1) * radians;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
        std::cos(latitude1 * radians) * std::cos(latitude2 * radians) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * earthRadiusNm * std::asin(std::min(1.0, std::sqrt(a)));
}

std::vector<TracePoint> routeTrace(const TimedRoute &route, double spacingNm)
{
    const std::vector<std::vector<GeoPoint>> legs = legPolylines(route.route, spacingNm);
    std::vector<TracePoint> trace;
    double before = 0;  // the distance run at the leg's start
    for (std::size_t k = 0; k < legs.size(); ++k) {
        const std::vector<GeoPoint> &leg = legs[k];
        std::vector<double> along{0};
        for (std::size_t i = 1; i < leg.size(); ++i)
            along.push_back(
                along.back() +
                sphereDistanceNm(leg[i - 1].latitude, leg[i - 1].longitude, leg[i].latitude, leg[i].longitude));
        const double length = k < route.legNm.size() ? route.legNm[k] : along.back();
        for (std::size_t i = trace.empty() ? 0 : 1; i < leg.size(); ++i) {
            const double share = along.back() > 0 ? along[i] / along.back() : 0;
            trace.push_back({leg[i].latitude, leg[i].longitude, before + share * length});
        }
        before += length;
    }
    return trace;
}

std::optional<NearestOnTrace> nearestOnTrace(const std::vector<TracePoint> &trace, double latitude, double longitude)
{
    if (trace.empty())
        return std::nullopt;
    // In miles on a plane about the position: good near it, which is where
    // the nearest point is looked for; the distance is then taken on the
    // sphere.
    const double east = 60 * std::cos(latitude * radians);
    const auto flat = [&](const TracePoint &p) {
        return std::pair{std::remainder(p.longitude - longitude, 360.0) * east, (p.latitude - latitude) * 60};
    };
    double best = std::numeric_limits<double>::infinity();
    std::size_t at = 0;
    double along = 0;  // 0 to 1 from trace[at] to trace[at + 1]
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const auto [ax, ay] = flat(trace[i]);
        double t = 0, dx = ax, dy = ay;
        if (i + 1 < trace.size()) {
            const auto [bx, by] = flat(trace[i + 1]);
            const double length2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
            if (length2 > 0)
                t = std::clamp(-(ax * (bx - ax) + ay * (by - ay)) / length2, 0.0, 1.0);
            dx = ax + t * (bx - ax);
            dy = ay + t * (by - ay);
        }
        const double off2 = dx * dx + dy * dy;
        if (off2 < best) {
            best = off2;
            at = i;
            along = t;
        }
    }
    const TracePoint &a = trace[at];
    const TracePoint &b = at + 1 < trace.size() ? trace[at + 1] : a;
    const double lat = a.latitude + along * (b.latitude - a.latitude);
    const double lon = a.longitude + along * std::remainder(b.longitude - a.longitude, 360.0);
    return NearestOnTrace{sphereDistanceNm(latitude, longitude, lat, lon),
                          a.distanceRunNm + along * (b.distanceRunNm - a.distanceRunNm)};
}

} // namespace voyage
