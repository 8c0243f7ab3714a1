// The sky view's paint at 400 × 400: a repaint as the tracking window makes
// it for each fix (the background kept, the satellites moved on), and the
// whole picture painted anew (as after a resize or new zones); against a
// bare fill of the same image, measured in the same run (scripts/bench.sh
// prints the ratio).
#include "pointing/skyview.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "offscreenmain.h"  // main()

namespace {

constexpr int kSize = 400;

pointing::SkyPicture bridge(double heading)
{
    using pointing::SkyState;
    pointing::SkyPicture p;
    p.bowUp = true;
    p.heading = heading;
    p.mask = 5;
    p.zones = {{"Maszt", 350, 10, 90}, {"Komin", 160, 200, 25}, {"Radar", 120, 140, 30}};
    const auto bearing = [&](double azimuth) { return std::fmod(azimuth - heading + 720, 360); };
    p.satellites = {{"AOR-E", 20.6, 219.8, bearing(219.8), SkyState::Blocked, "Radar", false},
                    {"AOR-W", 1.3, 255.8, bearing(255.8), SkyState::BelowMask, "", false},
                    {"IOR", 15.5, 128.3, bearing(128.3), SkyState::Usable, "", true},
                    {"POR", -39.6, 24.8, bearing(24.8), SkyState::BelowHorizon, "", false}};
    return p;
}

void BareFill(benchmark::State &state)
{
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BareFill);

// The widget, as a new fix turns the ship a tenth of a degree.
void Repaint(benchmark::State &state)
{
    pointing::SkyView view;
    view.resize(kSize, kSize);
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    double heading = 87;
    view.setPicture(bridge(heading));
    view.render(&image);
    for (auto _ : state) {
        heading += 0.1;
        view.setPicture(bridge(heading));
        view.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(Repaint);

void WholePicture(benchmark::State &state)
{
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    const pointing::SkyPicture picture = bridge(87);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        pointing::paintSky(p, image.size(), picture, QStringLiteral(","));
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(WholePicture);

} // namespace
