// The texts of the pointing settings on any bytes: a blockage zone, a
// satellite list, an elevation mask. What is read passes its checks and
// reads back the same from the text written for it; what is refused says so,
// in Polish and in English alike, in a message that is UTF-8 (it goes into
// JSON and the windows) and, for a list, names a line that the text has. A
// list that is read is also judged from a position and handed to the
// recommender, whose words are checked in both languages.
#include "pointing/judgement.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace pointing;
using language::Language;

namespace {

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// Well-formed UTF-8 after the table of the Unicode standard (its section
// 3.9): the ranges of the second byte depend on the first.
bool wellFormed(std::string_view text)
{
    const auto in = [](unsigned char c, unsigned lo, unsigned hi) { return c >= lo && c <= hi; };
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = [&](std::size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0; };
        const unsigned char c = b(0);
        std::size_t n = 0;
        unsigned lo = 0x80, hi = 0xBF;
        if (c < 0x80)
            n = 1;
        else if (in(c, 0xC2, 0xDF))
            n = 2;
        else if (in(c, 0xE0, 0xEF))
            n = 3, lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
        else if (in(c, 0xF0, 0xF4))
            n = 4, lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
        else
            return false;
        if (n > 1 && !in(b(1), lo, hi))
            return false;
        for (std::size_t k = 2; k < n; ++k)
            if (!in(b(k), 0x80, 0xBF))
                return false;
        i += n;
    }
    return true;
}

void checkMessage(const std::string &message)
{
    check(!message.empty(), "an empty message");
    check(wellFormed(message), "a message that is not UTF-8");
}

void zone(std::string_view text, std::size_t position)
{
    const auto result = parseZone(text, position);
    const auto english = parseZone(text, position, Language::English);
    if (const auto *error = std::get_if<Error>(&result)) {
        checkMessage(error->message);
        check(std::holds_alternative<Error>(english), "a zone refused in Polish only");
        checkMessage(std::get<Error>(english).message);
        return;
    }
    check(std::holds_alternative<Zone>(english), "a zone refused in English only");
    const Zone &z = std::get<Zone>(result);
    check(!zoneProblem(z), "a zone read that its check refuses");
    check(inSector(z.from, z.from, z.to) && inSector(z.to, z.from, z.to), "a sector without its edges");
    const auto again = parseZone(zoneText(z), position + 1);
    check(std::holds_alternative<Zone>(again) && std::get<Zone>(again) == z, "a zone's text reads back otherwise");
}

void satelliteList(std::string_view text, std::uint8_t seed)
{
    const auto result = parseSatelliteList(text);
    const auto english = parseSatelliteList(text, Language::English);
    if (const auto *error = std::get_if<ListError>(&result)) {
        checkMessage(error->message);
        const auto lines = static_cast<std::size_t>(std::ranges::count(text, '\n')) + 1;
        check(error->line <= lines, "an error on a line that the text does not have");
        const auto *englishError = std::get_if<ListError>(&english);
        check(englishError && englishError->line == error->line, "a list refused otherwise in English");
        checkMessage(englishError->message);
        return;
    }
    check(std::holds_alternative<std::vector<SatelliteEntry>>(english) && std::get<0>(english) == std::get<0>(result),
          "a list read otherwise in English");
    const std::vector<SatelliteEntry> &list = std::get<0>(result);
    check(!satelliteListProblem(list), "a list read that its check refuses");
    const auto again = parseSatelliteList(satelliteListText(list));
    check(std::holds_alternative<std::vector<SatelliteEntry>>(again) && std::get<0>(again) == list,
          "a list's text reads back otherwise");

    // Judged from somewhere: the verdicts agree with the figures, and the
    // recommendation is a usable satellite or says why there is none.
    const double latitude = seed % 181 - 90.0, longitude = seed * 7 % 360 - 180.0;
    const std::vector<Zone> zones = {{"Maszt", 350, 10, 40}};
    const Judgement j = judge(list, zones, defaultMask, latitude, longitude, seed * 1.5);
    check(j.satellites.size() == list.size(), "a satellite not judged");
    for (const SatelliteJudgement &s : j.satellites) {
        check(s.verdict != Verdict::Usable || (s.exact.aboveHorizon && s.shown.elevation >= defaultMask && !s.zone),
              "a usable verdict on an unusable satellite");
        checkMessage(verdictText(s, j.mask));
        checkMessage(verdictText(s, j.mask, ",", Language::English));
    }
    for (Language l : {Language::Polish, Language::English}) {
        Recommender recommender(Recommender::defaultLargestStep, ",", l);
        const Recommendation r = recommender.update(j, 0);
        if (r.index) {
            check(*r.index < j.satellites.size() && j.satellites[*r.index].verdict == Verdict::Usable,
                  "an unusable satellite recommended");
            check(r.reason.empty(), "a reason beside a satellite judged with its zones");
        } else {
            checkMessage(r.reason);
        }
        checkMessage(r.line);
    }
}

void mask(std::string_view text)
{
    const auto result = parseMask(text);
    const auto english = parseMask(text, Language::English);
    if (const auto *error = std::get_if<Error>(&result)) {
        checkMessage(error->message);
        check(std::holds_alternative<Error>(english), "a mask refused in Polish only");
        checkMessage(std::get<Error>(english).message);
        return;
    }
    check(std::holds_alternative<double>(english), "a mask refused in English only");
    const double m = std::get<double>(result);
    check(!maskProblem(m), "a mask read that its check refuses");
    const auto again = parseMask(degreesText(m));
    check(std::holds_alternative<double>(again) && std::get<double>(again) == m, "a mask's text reads back otherwise");
}

} // namespace

// The first byte chooses the text (its remainder by 3) and a zone's place in
// its list or where a list is judged from (the rest); the other bytes are the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    switch (data[0] % 3) {
    case 0: zone(text, data[0] / 3); break;
    case 1: satelliteList(text, data[0]); break;
    default: mask(text); break;
    }
    return 0;
}
