// The sampling alone, the baseline that inmarsat-lookangle --route is timed
// against: reads a route, times it to last the given days from its first
// waypoint at an even speed, and samples it every so many minutes.
//
//   route-sample FILE DAYS STEP_MINUTES
//
// Prints the speed that gives those days (for the tool's --speed), the
// samples, and how many samples round to the same calculator words as the
// one before (which a cache of the calculator's figures by words would save).
#include "nmea/fixwords.h"
#include "voyage/route.h"
#include "voyage/sampling.h"
#include "voyage/timing.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fputs("route-sample FILE DAYS STEP_MINUTES\n", stderr);
        return 2;
    }
    const auto route = voyage::readRoute(argv[1]);
    if (!route) {
        std::fprintf(stderr, "%s\n", route.error().text().c_str());
        return 1;
    }
    const double days = std::strtod(argv[2], nullptr), step = std::strtod(argv[3], nullptr);
    const auto atOneKnot = voyage::plan(*route, voyage::Departure{0, 1});
    double miles = 0;
    for (const double leg : atOneKnot->legNm)
        miles += leg;
    // Rounded up to the millionth that it is printed to, so that the tool,
    // given the printed speed, arrives within the days too.
    const double knots = std::ceil(miles / (days * 24) * 1e6) / 1e6;
    const auto timed = voyage::plan(*route, voyage::Departure{*voyage::parseTime("2027-09-01T06:00:00Z"), knots});
    const std::vector<voyage::Sample> samples = voyage::sample(*timed, step);
    std::size_t same = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const nmea::FixWords a = nmea::fixWords(samples[i - 1].latitude, samples[i - 1].longitude, ",");
        const nmea::FixWords b = nmea::fixWords(samples[i].latitude, samples[i].longitude, ",");
        same += a.latMinutes == b.latMinutes && a.latDegrees == b.latDegrees && a.latHemisphere == b.latHemisphere &&
                a.lonMinutes == b.lonMinutes && a.lonDegrees == b.lonDegrees && a.lonHemisphere == b.lonHemisphere;
    }
    std::printf("%.6f\n", knots);
    std::fprintf(stderr, "%zu samples over %.1f nm at %.2f kn, %zu (%.2f %%) with the words of the one before\n",
                 samples.size(), miles, knots, same, 100.0 * static_cast<double>(same) / static_cast<double>(samples.size()));
    return 0;
}
