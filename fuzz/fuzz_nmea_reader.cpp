// The NMEA reader on any bytes: read whole and in pieces cut at varying
// places, it must report the same fixes and counts; every fix lies on the
// globe, its words are ones that the calculator takes, and the fix times only
// go forward. The first byte's lowest bit chooses whether sentences without a
// checksum are read.
#include "calculator/positionreport.h"
#include "nmea/fixwords.h"
#include "nmea/reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

struct Run {
    std::vector<nmea::Fix> fixes;
    nmea::Counts counts;
};

// Feeds the data in pieces of 1 to `largest` bytes.
Run read(std::string_view data, std::size_t largest, nmea::ReaderOptions options)
{
    Run run;
    nmea::Reader reader([&](const nmea::Fix &fix) { run.fixes.push_back(fix); }, {}, options);
    std::uint32_t random = static_cast<std::uint32_t>(data.size()) * 2654435761u + 1;
    for (std::size_t at = 0; at < data.size();) {
        random = random * 1664525u + 1013904223u;
        const std::size_t piece = std::min<std::size_t>(data.size() - at, 1 + (random >> 16) % largest);
        reader.feed(data.substr(at, piece));
        at += piece;
    }
    reader.finish();
    run.counts = reader.counts();
    return run;
}

bool digits(const std::string &text)
{
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return !text.empty();
}

void checkFix(const nmea::Fix &fix)
{
    check(std::isfinite(fix.latitude) && std::fabs(fix.latitude) <= 90, "latitude on the globe");
    check(std::isfinite(fix.longitude) && std::fabs(fix.longitude) <= 180, "longitude on the globe");
    check(fix.time.size() >= 6 && digits(fix.time.substr(0, 6)), "time of six digits");
    check(!fix.date || (fix.date->size() == 6 && digits(*fix.date)), "date of six digits");
    if (fix.heading) {
        check(fix.heading->degrees >= 0 && fix.heading->degrees < 360, "heading in [0, 360)");
        check(fix.heading->variation.has_value() == (fix.heading->source == nmea::HeadingSource::HDG),
              "a variation with HDG alone");
    }

    const nmea::FixWords w = nmea::fixWords(fix.latitude, fix.longitude, ",");
    check(w.latDegrees.size() == 2 && digits(w.latDegrees), "two latitude digits");
    check(w.lonDegrees.size() == 3 && digits(w.lonDegrees), "three longitude digits");
    for (const std::string &m : {w.latMinutes, w.lonMinutes})
        check(m.size() == 4 && m[2] == ',' && digits(m.substr(0, 2)) && digits(m.substr(3)) && m < "60", "minutes mm,t");
    const auto value = [](const std::string &degrees, const std::string &minutes, char hemisphere, char negative) {
        const double v = std::stoi(degrees) + (std::stoi(minutes.substr(0, 2)) + (minutes[3] - '0') / 10.0) / 60;
        return hemisphere == negative ? -v : v;
    };
    check(std::fabs(value(w.latDegrees, w.latMinutes, w.latHemisphere, 'S') - fix.latitude) <= 0.05 / 60 + 1e-9,
          "latitude words within half a tenth of a minute");
    check(std::fabs(value(w.lonDegrees, w.lonMinutes, w.lonHemisphere, 'W') - fix.longitude) <= 0.05 / 60 + 1e-9,
          "longitude words within half a tenth of a minute");
    const calc::PositionWords words{w.latDegrees, w.latMinutes,
                                    w.latHemisphere == 'S' ? calc::Hemisphere::South : calc::Hemisphere::North,
                                    w.lonDegrees, w.lonMinutes,
                                    w.lonHemisphere == 'W' ? calc::Hemisphere::West : calc::Hemisphere::East};
    try {
        (void)calc::reportPosition(words, ",");
    } catch (const calc::BadPositionWord &) {
        check(false, "the calculator takes the fix's words");
    }
}

// Milliseconds of the day of a fix's time, "hhmmss[.s...]"; a leap second is
// the day's last millisecond.
std::int64_t milliseconds(const std::string &time)
{
    const auto two = [&](std::size_t at) { return (time[at] - '0') * 10 + (time[at + 1] - '0'); };
    std::int64_t ms = ((two(0) * 60 + two(2)) * 60 + two(4)) * std::int64_t(1000);
    std::int64_t scale = 100;
    for (std::size_t i = 7; i < time.size() && scale > 0; ++i, scale /= 10)
        ms += (time[i] - '0') * scale;
    return std::min<std::int64_t>(ms, 24 * 3600 * 1000 - 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const nmea::ReaderOptions options{.acceptMissingChecksum = size > 0 && (data[0] & 1) != 0};
    const Run whole = read(bytes, size + 1, options);
    const Run pieces = read(bytes, 7, options);
    const auto same = [](const nmea::Counts &a, const nmea::Counts &b) {
        return a.sentences == b.sentences && a.badChecksum == b.badChecksum && a.malformed == b.malformed &&
               a.missingChecksum == b.missingChecksum && a.late == b.late && a.fixes == b.fixes;
    };
    check(same(whole.counts, pieces.counts), "the same counts however the bytes are cut");
    check(options.acceptMissingChecksum ? whole.counts.missingChecksum == 0 : true, "no missing checksum when accepted");
    check(whole.counts.dropped() <= whole.counts.sentences, "no more dropped than read");
    check(whole.fixes.size() == whole.counts.fixes && pieces.fixes.size() == whole.fixes.size(), "one report per fix");
    for (std::size_t i = 0; i < whole.fixes.size(); ++i) {
        const nmea::Fix &a = whole.fixes[i], &b = pieces.fixes[i];
        check(a.time == b.time && a.date == b.date && a.latitude == b.latitude && a.longitude == b.longitude &&
                  a.source == b.source && a.estimated == b.estimated && a.course == b.course &&
                  a.heading.has_value() == b.heading.has_value() &&
                  (!a.heading || (a.heading->degrees == b.heading->degrees && a.heading->source == b.heading->source &&
                                  a.heading->variation == b.heading->variation)),
              "the same fixes however the bytes are cut");
        checkFix(a);
        if (i > 0) {
            // Forward by up to 12 hours, across midnight; further "back" than
            // a minute is the data starting over.
            const std::int64_t day = 24 * 3600 * 1000;
            const std::int64_t back = ((milliseconds(whole.fixes[i - 1].time) - milliseconds(a.time)) % day + day) % day;
            check(back > 60 * 1000, "a fix time never given twice and never a little back");
        }
    }
    return 0;
}
