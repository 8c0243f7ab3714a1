// The world map's repaint at 1200 × 800: the coastlines, four satellites with
// their contours and a route of 43 200 points (a month at a point a minute),
// zoomed to the route and showing the whole world; against a bare fill of
// the same image, measured in the same run (scripts/bench.sh prints the
// ratio).
#include "worldmap/mappicture.h"
#include "worldmapvoyage.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "offscreenmain.h"  // main()

namespace {

constexpr int kWidth = 1200, kHeight = 800;
constexpr std::size_t kRoutePoints = 43200;

void BareFill(benchmark::State &state)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(worldmap::colours::sea);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BareFill);

// A repaint as the window makes it: the painter has drawn this view before.
void Repaint(benchmark::State &state, worldmap::MapData data)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    worldmap::MapPainter painter;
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

// The first paint of a view: the land, contours and route projected, and
// the route thinned, as after each step of a zoom or a drag.
void FirstPaint(benchmark::State &state, worldmap::MapData data)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&image);
        worldmap::paintMap(p, image.rect(), data);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

worldmap::MapData world()
{
    worldmap::MapData data = voyagefixture::map(kRoutePoints);
    data.view = worldmap::worldView(0.0);
    return data;
}

BENCHMARK_CAPTURE(Repaint, route, voyagefixture::map(kRoutePoints))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, world, world())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstPaint, route, voyagefixture::map(kRoutePoints))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstPaint, world, world())->Unit(benchmark::kMillisecond);

} // namespace
