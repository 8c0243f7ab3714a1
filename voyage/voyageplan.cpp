#include "voyage/voyageplan.h"

#include "voyage/plantexts.h"
#include "voyage/sampling.h"
#include "voyage/words.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <mutex>
#include <new>
#include <thread>

namespace voyage {

namespace {

// An error not tied to a line of the file, in both languages.
template <typename... Arguments>
RouteError failure(RouteError::Kind kind, const std::string &file, const language::Phrase &phrase,
                   const Arguments &...arguments)
{
    return routeError(kind, file, 0, words::both(phrase, arguments...));
}

QString fromUtf8(const std::string &text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A satellite's coverage contours, worked out once for its longitude and
// kept, from either thread: a route read is drawn with them at once, and
// its plan, worked out on the worker, with the same.
std::vector<worldmap::Contour> contoursOf(double longitude)
{
    static std::mutex mutex;
    static std::map<double, std::vector<worldmap::Contour>> kept;
    {
        const std::lock_guard lock(mutex);
        if (const auto found = kept.find(longitude); found != kept.end())
            return found->second;
    }
    std::vector<worldmap::Contour> contours = worldmap::coverageContours(longitude);
    const std::lock_guard lock(mutex);
    if (kept.size() >= 32)  // more than a few installations' satellites
        kept.clear();
    kept.emplace(longitude, contours);
    return contours;
}

} // namespace

PlanOutcome computePlan(const PlanRequest &request, const std::atomic<bool> &cancel, std::atomic<std::size_t> &done,
                        std::atomic<std::size_t> &total, const std::function<void(const Route &route)> &routeRead)
{
    PlanOutcome outcome;
    const std::string file = request.path ? *request.path : request.route ? request.route->file : std::string();
    try {
        if (request.path) {
            Expected<Route> read = readRoute(*request.path);
            if (!read) {
                outcome.error = read.error();
                return outcome;
            }
            outcome.route = std::move(read.value());
        } else if (request.route) {
            outcome.route = *request.route;
        } else {
            outcome.error = failure(RouteError::Kind::File, file, words::noRouteChosen);
            return outcome;
        }
        // The satellites' contours first, so that the route read is drawn
        // with them.
        std::vector<std::vector<worldmap::Contour>> contours;
        for (const pointing::SatelliteEntry &satellite : request.installation.satellites) {
            if (cancel.load()) {
                outcome.cancelled = true;
                return outcome;
            }
            contours.push_back(contoursOf(satellite.longitude));
        }
        if (routeRead)
            routeRead(*outcome.route);
        // A time that goes backwards is an error in times the file does give.
        const Expected<TimedRoute> fromFile = plan(*outcome.route);
        outcome.routeHasTimes = fromFile.ok() || fromFile.error().kind == RouteError::Kind::File;
        std::optional<Departure> departure = request.departure;
        if (!departure && !outcome.routeHasTimes)
            departure = request.departureWithoutTimes;
        Expected<TimedRoute> timed = departure ? plan(*outcome.route, departure) : fromFile;
        if (!timed) {
            outcome.error = timed.error();
            return outcome;
        }
        const std::size_t count = sampleCount(*timed, request.stepMinutes);
        if (count > maxLookAheadSamples) {
            // The shortest whole step that keeps within the bound.
            const double span = timed->end() - timed->start();
            const double step = std::ceil(span / 60.0 / double(maxLookAheadSamples - 1));
            outcome.error = failure(RouteError::Kind::Usage, outcome.route->file, words::tooManySamples,
                                    std::to_string(std::llround(request.stepMinutes)), countText(count).toStdString(),
                                    countText(maxLookAheadSamples).toStdString(),
                                    std::to_string(std::llround(std::max(step, request.stepMinutes + 1))));
            return outcome;
        }
        total.store(count);
        // A core is left to the windows, so that they keep answering.
        const unsigned threads = std::max(std::thread::hardware_concurrency(), 2u) - 1;
        std::optional<AheadResult> ahead = lookAhead(*timed, request.installation, request.stepMinutes,
                                                     request.separator, &cancel, &done, threads);
        if (!ahead) {
            outcome.cancelled = true;
            return outcome;
        }
        auto result = std::make_shared<VoyagePlan>();
        result->timed = std::move(timed.value());
        result->departure = departure;
        result->ahead = std::move(*ahead);
        result->trace = routeTrace(result->timed);
        result->contours = std::move(contours);
        outcome.plan = std::move(result);
    } catch (const std::bad_alloc &) {
        outcome.error = failure(RouteError::Kind::File, file, words::noMemoryForPlan);
    } catch (const std::exception &e) {
        outcome.error = failure(RouteError::Kind::File, file, words::planFailed, std::string(e.what()));
    }
    return outcome;
}

std::optional<TimelineNow> nowOnPlan(const VoyagePlan &plan, const LivePosition &live)
{
    if (live.utcSeconds < plan.timed.start() || live.utcSeconds > plan.timed.end())
        return std::nullopt;
    const std::optional<NearestOnTrace> nearest = nearestOnTrace(plan.trace, live.latitude, live.longitude);
    if (!nearest || nearest->offNm > onRouteNm)
        return std::nullopt;
    return TimelineNow{live.utcSeconds, nearest->distanceRunNm};
}

QColor satelliteColour(const pointing::SatelliteEntry &satellite, std::size_t index)
{
    if (const std::optional<calc::Satellite> region = pointing::region(satellite)) {
        switch (*region) {
        case calc::Satellite::AorE: return {0x1f, 0x5f, 0xbf};
        case calc::Satellite::AorW: return {0x1b, 0x8a, 0x4a};
        case calc::Satellite::Ior: return {0xd9, 0x73, 0x0d};
        case calc::Satellite::Por: return {0x7b, 0x3f, 0xb5};
        }
    }
    static const QColor others[] = {{0x00, 0x8b, 0x8b}, {0xb0, 0x30, 0x60}, {0x80, 0x6a, 0x00},
                                    {0x3a, 0x3a, 0x9a}, {0x5a, 0x7a, 0x1a}, {0x9a, 0x4a, 0x1a}};
    return others[index % std::size(others)];
}

Timeline timelineOf(const VoyagePlan &plan, const QString &separator)
{
    const AheadResult &ahead = plan.ahead;
    const std::size_t count = ahead.samples.size();
    const std::vector<pointing::SatelliteEntry> &satellites = ahead.installation.satellites;
    Timeline timeline;
    timeline.separator = separator;
    timeline.mask = ahead.installation.mask;
    timeline.time.reserve(count);
    timeline.distanceNm.reserve(count);
    for (const SampleAhead &sample : ahead.samples) {
        timeline.time.push_back(sample.where.time);
        timeline.distanceNm.push_back(sample.where.distanceRunNm);
    }
    for (std::size_t k = 0; k < satellites.size(); ++k) {
        TimelineSatellite line{fromUtf8(satellites[k].name), satelliteColour(satellites[k], k), {}, {}};
        line.elevation.reserve(count);
        bool blocking = false;  // a stretch is open, since line.blocked.back().first
        for (std::size_t i = 0; i < count; ++i) {
            const SatelliteAhead &a = ahead.satellite(i, k);
            line.elevation.push_back(float(a.shown.elevation));
            const bool blocked = a.verdict == pointing::Verdict::Blocked;
            if (blocked && !blocking)
                line.blocked.push_back({i, i});
            if (!blocked && blocking)
                line.blocked.back().end = i;
            blocking = blocked;
        }
        if (blocking)
            line.blocked.back().end = count - 1;
        timeline.satellites.push_back(std::move(line));
    }
    for (const AheadEvent &event : ahead.events) {
        if (event.kind == AheadEvent::Kind::NoSatellite)
            timeline.noSatellite.push_back({event.sample, event.endSample});
        else if (event.kind == AheadEvent::Kind::Handover)
            timeline.handovers.push_back(
                {event.sample, satelliteName(ahead, event.from), satelliteName(ahead, event.to)});
    }
    return timeline;
}

worldmap::MapData mapOf(const VoyagePlan &plan)
{
    const AheadResult &ahead = plan.ahead;
    worldmap::MapData data;
    const std::vector<pointing::SatelliteEntry> &satellites = ahead.installation.satellites;
    for (std::size_t k = 0; k < satellites.size(); ++k)
        data.satellites.push_back({fromUtf8(satellites[k].name), satellites[k].longitude,
                                   satelliteColour(satellites[k], k),
                                   k < plan.contours.size() ? plan.contours[k] : std::vector<worldmap::Contour>{}});
    worldmap::MapRoute route;
    route.name = fromUtf8(plan.timed.route.name);
    route.points.reserve(plan.trace.size());
    for (const TracePoint &p : plan.trace)
        route.points.push_back({p.longitude, p.latitude});
    data.view = worldmap::zoomTo(route.points);
    data.routes.push_back(std::move(route));
    data.markers = markersOf(plan);
    return data;
}

std::vector<worldmap::MapMarker> markersOf(const VoyagePlan &plan)
{
    const AheadResult &ahead = plan.ahead;
    std::vector<worldmap::MapMarker> markers;
    for (const AheadEvent &event : ahead.events) {
        const Sample &where = ahead.samples[event.sample].where;
        if (event.kind == AheadEvent::Kind::Handover)
            markers.push_back({{where.longitude, where.latitude},
                               satelliteName(ahead, event.from) + QStringLiteral(" → ") +
                                   satelliteName(ahead, event.to)});
        else if (event.kind == AheadEvent::Kind::NoSatellite)
            markers.push_back({{where.longitude, where.latitude},
                               QCoreApplication::translate("VoyagePlan", "brak satelity (%1)")
                                   .arg(durationText(ahead.samples[event.endSample].where.time - where.time))});
    }
    return markers;
}

worldmap::MapData mapOfRoute(const Route &route, const pointing::Installation &installation)
{
    worldmap::MapData data;
    for (std::size_t k = 0; k < installation.satellites.size(); ++k) {
        const pointing::SatelliteEntry &satellite = installation.satellites[k];
        data.satellites.push_back({fromUtf8(satellite.name), satellite.longitude, satelliteColour(satellite, k),
                                   contoursOf(satellite.longitude)});
    }
    worldmap::MapRoute line;
    line.name = fromUtf8(route.name);
    for (const std::vector<GeoPoint> &leg : legPolylines(route))
        for (const GeoPoint &p : leg)
            if (const worldmap::LonLat point{p.longitude, p.latitude};
                line.points.empty() || !(point == line.points.back()))  // a leg starts where the one before ends
                line.points.push_back(point);
    data.view = worldmap::zoomTo(line.points);
    data.routes.push_back(std::move(line));
    return data;
}

} // namespace voyage
