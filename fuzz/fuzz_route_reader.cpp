// The route reader on any bytes, as a route file the user opens: it reads a
// whole route or gives an error in words, never half of one. A route read
// has at least two waypoints on the globe; timed, by its own times or a
// departure and speed, its times never go back; sampled, every sample lies
// on the globe, in time order, with the distance run never shrinking.
#include "voyage/route.h"
#include "voyage/sampling.h"
#include "voyage/timing.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// Enough samples for a long voyage, few enough for a quick run.
constexpr std::size_t sampleBound = 20000;

void checkTimed(const voyage::TimedRoute &timed)
{
    const std::size_t n = timed.route.waypoints.size();
    check(timed.arrival.size() == n && timed.departure.size() == n && timed.legNm.size() == n - 1, "sizes");
    for (std::size_t i = 0; i < n; ++i) {
        check(timed.arrival[i] <= timed.departure[i], "leaves before it arrives");
        check(i == 0 || timed.departure[i - 1] <= timed.arrival[i], "arrives before it left the last one");
        check(i + 1 == n || (timed.legNm[i] >= 0 && timed.legNm[i] < 20040), "a leg's length");
    }
    double step = 10;
    while (voyage::sampleCount(timed, step) > sampleBound)
        step *= 4;
    const auto samples = voyage::sample(timed, step);
    check(!samples.empty() && samples.back().time == timed.end(), "the last sample is the arrival");
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const voyage::Sample &s = samples[i];
        check(std::abs(s.latitude) <= 90 && s.longitude > -180 && s.longitude <= 180, "a sample off the globe");
        check(s.course >= 0 && s.course < 360, "a course");
        check(s.leg >= 0 && static_cast<std::size_t>(s.leg) + 1 < n, "a leg");
        check(i == 0 || (s.time >= samples[i - 1].time && s.distanceRunNm >= samples[i - 1].distanceRunNm - 1e-6),
              "samples go back");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto route = voyage::readRouteText(std::string_view(reinterpret_cast<const char *>(data), size), "fuzz");
    if (!route) {
        check(!route.error().message.empty() && route.error().file == "fuzz", "an error without words");
        return 0;
    }
    check(route->waypoints.size() >= 2, "fewer than two waypoints");
    for (const voyage::Waypoint &w : route->waypoints)
        check(std::abs(w.latitude) <= 90 && w.longitude > -180 && w.longitude <= 180, "a waypoint off the globe");
    check(!route->schedule || route->schedule->times.size() == route->waypoints.size(), "schedule size");

    const auto own = voyage::plan(*route);
    if (own)
        checkTimed(*own);
    else
        check(!own.error().message.empty(), "a timing error without words");
    const auto user = voyage::plan(*route, voyage::Departure{1799143200, 12});
    check(user.ok(), "a departure and a speed always time a route");
    checkTimed(*user);
    voyage::legPolylines(*route, 100);
    return 0;
}
