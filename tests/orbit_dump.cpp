// Prints what the orbit library makes of an element file, for
// orbit_reference_test.py, which checks it against python3-sgp4:
//
//   orbit_dump FILE MINUTES...
//
// One JSON line per set: its elements, and at each time (minutes from its
// epoch) the TEME position and velocity, the earth-fixed position and the
// sidereal time, or the propagator's error. An unreadable file prints its
// error on standard error, with status 1.
#include "orbit/elementsfile.h"
#include "orbit/frames.h"
#include "orbit/sgp4.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void vector(const char *name, const orbit::Vector &v)
{
    std::printf(",\"%s\":[%.17g,%.17g,%.17g]", name, v.x, v.y, v.z);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "orbit_dump FILE MINUTES...\n");
        return 2;
    }
    const auto file = orbit::readElementsFile(argv[1]);
    if (!file) {
        std::fprintf(stderr, "%s\n", file.error().text(language::Language::English).c_str());
        return 1;
    }
    std::vector<double> minutes;
    for (int i = 2; i < argc; ++i)
        minutes.push_back(std::strtod(argv[i], nullptr));
    for (const orbit::Elements &e : file->sets) {
        std::printf("{\"number\":%d,\"jd\":%.17g,\"fraction\":%.17g,\"unix\":%.17g,\"n\":%.17g,\"e\":%.17g,"
                    "\"i\":%.17g,\"node\":%.17g,\"argp\":%.17g,\"m\":%.17g,\"bstar\":%.17g,\"ndot\":%.17g,"
                    "\"nddot\":%.17g,\"set\":%d,\"revs\":%d,\"states\":[",
                    e.catalogueNumber, e.epoch.julianDay, e.epoch.fraction, e.epoch.unixSeconds(), e.meanMotion,
                    e.eccentricity, e.inclination, e.raan, e.argumentOfPerigee, e.meanAnomaly, e.bstar,
                    e.meanMotionDot, e.meanMotionDdot, e.elementSetNumber, e.revolutionNumber);
        orbit::Sgp4 sgp4(e);
        for (std::size_t k = 0; k < minutes.size(); ++k) {
            const double utc = e.epoch.unixSeconds() + minutes[k] * 60;
            const orbit::State s = sgp4.propagate(minutes[k]);
            std::printf("%s{\"t\":%.17g,\"error\":%d", k ? "," : "", minutes[k], static_cast<int>(s.error));
            if (s.ok()) {
                vector("r", s.position);
                vector("v", s.velocity);
                vector("ecef", orbit::earthFixedPosition(sgp4, utc).position);
                std::printf(",\"gmst\":%.17g", orbit::gmstAt(utc));
            }
            std::printf("}");
        }
        std::printf("]}\n");
    }
    return 0;
}
