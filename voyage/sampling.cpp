#include "voyage/sampling.h"

#include "legline.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace voyage {

namespace {

// Two times closer than this are one: a step that falls a hair before the
// final arrival adds no sample of its own.
constexpr double sameTime = 1e-3;

// A leg shorter than this has no direction of its own.
constexpr double pointLike = 0.01;  // metres

double stepSeconds(double stepMinutes)
{
    if (!(stepMinutes > 0) || !std::isfinite(stepMinutes))
        throw std::invalid_argument("voyage::sample: the step must be above 0");
    return stepMinutes * 60;
}

} // namespace

struct Sampler::Legs {
    std::vector<LegLine> lines;
    std::vector<double> runBefore;  // metres along the route to each waypoint

    explicit Legs(const Route &route)
    {
        runBefore.push_back(0);
        for (std::size_t k = 0; k + 1 < route.waypoints.size(); ++k) {
            lines.emplace_back(route.waypoints[k], route.waypoints[k + 1]);
            runBefore.push_back(runBefore.back() + lines.back().metres());
        }
    }

    // The course on leaving waypoint w: the first leg from it with a
    // direction; failing that, the last leg's at its end.
    double courseLeaving(std::size_t w) const
    {
        for (std::size_t k = w; k < lines.size(); ++k) {
            if (lines[k].metres() > pointLike)
                return lines[k].at(0).azimuth;
        }
        for (std::size_t k = lines.size(); k-- > 0;) {
            if (lines[k].metres() > pointLike)
                return lines[k].at(lines[k].metres()).azimuth;
        }
        return 0;
    }
};

std::size_t sampleCount(const TimedRoute &route, double stepMinutes)
{
    const double step = stepSeconds(stepMinutes);
    const double span = route.end() - route.start();
    const double steps = std::ceil((span - sameTime) / step);
    return (steps > 0 ? static_cast<std::size_t>(steps) : 0) + 1;
}

Sampler::Sampler(const TimedRoute &route, double stepMinutes)
    : timed_(route),
      step_(stepSeconds(stepMinutes)),
      count_(sampleCount(route, stepMinutes)),
      legs_(std::make_unique<const Legs>(timed_.route))
{
}

Sampler::~Sampler() = default;

Sample Sampler::at(std::size_t i) const
{
    const Route &route = timed_.route;
    const std::size_t last = route.waypoints.size() - 1;
    const double t = i + 1 == count_ ? timed_.end() : timed_.start() + static_cast<double>(i) * step_;
    // The last waypoint reached: the arrivals after the first never go back.
    const auto arrivals = timed_.arrival.begin() + 1;
    const auto w = static_cast<std::size_t>(std::upper_bound(arrivals, arrivals + static_cast<std::ptrdiff_t>(last), t) -
                                            arrivals);
    Sample s;
    s.time = t;
    if (w == last || t <= timed_.departure[w]) {
        const Waypoint &at = route.waypoints[w];
        s.latitude = at.latitude;
        s.longitude = normalLongitude(at.longitude);
        s.course = w < last ? legs_->courseLeaving(w) : legs_->courseLeaving(last);
        s.leg = static_cast<int>(w < last ? w : last - 1);
        s.waypoint = static_cast<int>(w);
        s.distanceRunNm = legs_->runBefore[w] / metresPerNauticalMile;
    } else {
        const LegLine &line = legs_->lines[w];
        const double share = (t - timed_.departure[w]) / (timed_.arrival[w + 1] - timed_.departure[w]);
        const double along = share * line.metres();
        const LegPoint p = line.at(along);
        s.latitude = p.latitude;
        s.longitude = p.longitude;
        s.course = line.metres() > pointLike ? p.azimuth : legs_->courseLeaving(w);
        s.leg = static_cast<int>(w);
        s.distanceRunNm = (legs_->runBefore[w] + along) / metresPerNauticalMile;
    }
    return s;
}

std::vector<Sample> sample(const TimedRoute &timed, double stepMinutes)
{
    const Sampler sampler(timed, stepMinutes);
    std::vector<Sample> samples;
    samples.reserve(sampler.count());
    for (std::size_t i = 0; i < sampler.count(); ++i)
        samples.push_back(sampler.at(i));
    return samples;
}

std::vector<std::vector<GeoPoint>> legPolylines(const Route &route, double spacingNm)
{
    if (!(spacingNm > 0) || !std::isfinite(spacingNm))
        throw std::invalid_argument("voyage::legPolylines: the spacing must be above 0");
    std::vector<std::vector<GeoPoint>> polylines;
    for (std::size_t k = 0; k + 1 < route.waypoints.size(); ++k) {
        const Waypoint &from = route.waypoints[k], &to = route.waypoints[k + 1];
        const LegLine line(from, to);
        const auto pieces = static_cast<std::size_t>(
            std::max(1.0, std::ceil(line.metres() / (spacingNm * metresPerNauticalMile))));
        std::vector<GeoPoint> points;
        points.reserve(pieces + 1);
        points.push_back({from.latitude, normalLongitude(from.longitude)});
        for (std::size_t i = 1; i < pieces; ++i) {
            const LegPoint p = line.at(line.metres() * static_cast<double>(i) / static_cast<double>(pieces));
            points.push_back({p.latitude, p.longitude});
        }
        points.push_back({to.latitude, normalLongitude(to.longitude)});
        polylines.push_back(std::move(points));
    }
    return polylines;
}

} // namespace voyage
