// The element readers on any bytes, as an element file the user imports: it
// reads whole sets or gives an error in words naming the file, never half
// of a file. Every set read is one SGP4 takes; written as TLE lines (where
// its values fit the columns) it reads back as itself when it came from a
// TLE, and as the same set rounded to the columns otherwise; propagated, it
// gives a finite state or one of the algorithm's errors.
#include "orbit/elementsfile.h"
#include "orbit/frames.h"
#include "orbit/sgp4.h"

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

bool finite(const orbit::Vector &v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto file = orbit::readElements(std::string_view(reinterpret_cast<const char *>(data), size), "fuzz");
    if (!file) {
        check(file.error().file == "fuzz", "an error without its file");
        check(!file.error().text().empty() && !file.error().text(language::Language::English).empty(),
              "an error without words");
        return 0;
    }
    check(!file->sets.empty() && file->sets.size() <= orbit::maxSets, "the number of sets");
    for (const orbit::Elements &e : file->sets) {
        check(e.eccentricity >= 0 && e.eccentricity < 1, "an eccentricity SGP4 refuses");
        check(e.meanMotion > 0, "a mean motion SGP4 refuses");
        check(e.epoch.fraction >= 0 && e.epoch.fraction < 1, "an epoch's fraction");
        if (const auto lines = orbit::writeTle(e)) {
            check((*lines)[0].size() == 69 && (*lines)[1].size() == 69, "a written line's length");
            const auto back = orbit::parseTle((*lines)[0], (*lines)[1]);
            check(back.ok(), "written lines that do not read");
            if (file->format == orbit::Format::Tle)
                check(back->sameElements(e) && back->tle == e.tle, "a TLE set that does not round-trip");
            else
                check(back->catalogueNumber == e.catalogueNumber &&
                          std::fabs(back->eccentricity - e.eccentricity) <= 0.51e-7 &&
                          std::fabs(back->epoch.unixSeconds() - e.epoch.unixSeconds()) <= 0.0005,
                      "an OMM set written as other elements");
        } else {
            check(file->format != orbit::Format::Tle, "a TLE set that cannot be written back");
        }
        orbit::Sgp4 sgp4(e);
        for (double minutes : {0.0, 1440.0, -1440.0, 43200.0}) {
            const orbit::State s = sgp4.propagate(minutes);
            check(!s.ok() || (finite(s.position) && finite(s.velocity)), "a state that is not finite");
        }
        const auto p = orbit::earthFixedPosition(sgp4, e.epoch.unixSeconds() + 3600);
        check(!p.ok() || finite(p.position), "an earth-fixed position that is not finite");
    }
    return 0;
}
