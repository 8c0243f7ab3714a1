// The voyage plan's pictures at 1200 × 800 once a route is loaded: Gdańsk to
// Vancouver by Suez, Singapore and across the antimeridian, timed for a
// month and looked at every minute (43 200 samples, the four satellites,
// three blockage zones). The timeline and the map with the plan's route,
// contours and markers, each repainted as the window repaints them and
// painted anew as after a new plan or a new size; against a bare fill of
// the same image, measured in the same run (scripts/bench.sh prints the
// ratios).
#include "voyage/timeline.h"
#include "voyage/voyageplan.h"
#include "worldmap/mappicture.h"
#include "worldmapvoyage.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "offscreenmain.h"  // main()

namespace {

constexpr int kWidth = 1200, kHeight = 800;

// The month's route, its times and the installation.
voyage::PlanRequest request()
{
    voyage::Route route;
    route.file = "gdansk-vancouver.rtz";
    route.name = "Gdańsk – Vancouver";
    for (const worldmap::LonLat &p : voyagefixture::kWaypoints)
        route.waypoints.push_back(
            {std::to_string(route.waypoints.size() + 1), "", p.lat, p.lon, voyage::LegGeometry::Loxodrome, 0});
    // A month of sailing at one speed.
    const double start = 1.8e9;
    const voyage::Expected<voyage::TimedRoute> probe = voyage::plan(route, voyage::Departure{start, 10});
    double length = 0;
    for (const double leg : probe->legNm)
        length += leg;
    voyage::PlanRequest request;
    request.route = route;
    request.departure = voyage::Departure{start, length / (30 * 24)};
    request.stepMinutes = 1;
    for (const char *zone : {"350-10@90:Maszt", "160-200@25:Komin", "120-140@30:Radar"})
        request.installation.zones.push_back(std::get<pointing::Zone>(pointing::parseZone(zone, 1)));
    return request;
}

voyage::PlanOutcome workOut(const voyage::PlanRequest &request)
{
    std::atomic<bool> cancel{false};
    std::atomic<std::size_t> done{0}, total{0};
    return voyage::computePlan(request, cancel, done, total);
}

// The plan, worked out once for all the pictures.
const voyage::VoyagePlan &plan()
{
    static const std::shared_ptr<const voyage::VoyagePlan> worked = [] {
        voyage::PlanOutcome outcome = workOut(request());
        if (!outcome.plan) {
            std::fprintf(stderr, "voyage-bench: %s\n", outcome.error ? outcome.error->text().c_str() : "cancelled");
            std::exit(1);
        }
        return outcome.plan;
    }();
    return *worked;
}

voyage::Timeline timeline()
{
    voyage::Timeline t = voyage::timelineOf(plan(), QStringLiteral(","));
    t.now = voyage::TimelineNow{t.time[t.time.size() / 3], t.distanceNm[t.time.size() / 3]};
    return t;
}

worldmap::MapData map()
{
    worldmap::MapData data = voyage::mapOf(plan());
    data.ship = worldmap::LonLat{70.0, 7.0};
    return data;
}

void BareFill(benchmark::State &state)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BareFill);

// What the worker thread does for it: the route timed, each sample looked
// at, the route's line and the contours.
void WorkOut(benchmark::State &state)
{
    const voyage::PlanRequest month = request();
    for (auto _ : state)
        benchmark::DoNotOptimize(workOut(month).plan);
}
BENCHMARK(WorkOut)->Unit(benchmark::kMillisecond);

// A repaint as the window makes it, for the mouse moving over the timeline
// or a new position of the ship: the painter has drawn this picture before.
template <typename Painter, typename Data> void Repaint(benchmark::State &state, const Data &data)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    Painter painter;
    {
        QPainter first(&image);
        painter.paint(first, image.rect(), data);
    }
    for (auto _ : state) {
        QPainter p(&image);
        painter.paint(p, image.rect(), data);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Painted anew: a new plan, a new size, or the other axis.
template <typename Paint, typename Data> void FirstPaint(benchmark::State &state, Paint paint, const Data &data)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&image);
        paint(p, image.rect(), data);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void TimelineRepaint(benchmark::State &state) { Repaint<voyage::TimelinePainter>(state, timeline()); }
void TimelineFirstPaint(benchmark::State &state) { FirstPaint(state, voyage::paintTimeline, timeline()); }
void MapRepaint(benchmark::State &state) { Repaint<worldmap::MapPainter>(state, map()); }
void MapFirstPaint(benchmark::State &state) { FirstPaint(state, worldmap::paintMap, map()); }

BENCHMARK(TimelineRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(TimelineFirstPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(MapRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(MapFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace
