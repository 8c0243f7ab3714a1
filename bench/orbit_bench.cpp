// SGP4 on a geostationary satellite (its 24-hour resonance integrated as it
// goes): one propagation, timed over the same 100 000 times across 30 days
// that bench/sgp4_python_bench.py gives python3-sgp4's SatrecArray, and the
// earth-fixed position at a UTC time, which a voyage's look-ahead asks at
// every sample for every satellite. scripts/bench.sh runs both.
#include "orbit/elementsfile.h"
#include "orbit/frames.h"
#include "orbit/sgp4.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int times = 100000;
constexpr double span = 30 * 1440.0;  // minutes

orbit::Elements geostationary()
{
    const auto set = orbit::parseTle("1 28628U 05009A   24150.51041667 -.00000006  00000-0  00000+0 0  9998",
                                     "2 28628   3.3140  80.3870 0002920 256.6040 189.9530  1.00271740 70106");
    if (!set)
        std::abort();
    return *set;
}

std::vector<double> minutes()
{
    std::vector<double> out(times);
    for (int i = 0; i < times; ++i)
        out[static_cast<std::size_t>(i)] = span * i / (times - 1);
    return out;
}

// One propagation, the times in order as a voyage asks them.
void Propagate(benchmark::State &state)
{
    orbit::Sgp4 sgp4(geostationary());
    const auto t = minutes();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sgp4.propagate(t[i]));
        i = i + 1 == t.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Propagate);

// The same with the turn to earth-fixed coordinates at a UTC time.
void EarthFixed(benchmark::State &state)
{
    const orbit::Elements elements = geostationary();
    orbit::Sgp4 sgp4(elements);
    const auto t = minutes();
    const double epoch = elements.epoch.unixSeconds();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(orbit::earthFixedPosition(sgp4, epoch + t[i] * 60));
        i = i + 1 == t.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EarthFixed);

// The propagator prepared from the elements, once per satellite.
void Prepare(benchmark::State &state)
{
    const orbit::Elements elements = geostationary();
    for (auto _ : state)
        benchmark::DoNotOptimize(orbit::Sgp4(elements));
}
BENCHMARK(Prepare);

} // namespace

BENCHMARK_MAIN();
