#include "pointing/skypicture.h"

#include "pointing/texts.h"
#include "pointing/words.h"

#include <charconv>
#include <cmath>

namespace pointing {

namespace {

using language::fillIn;
using language::Language;

std::string degrees(double value, const std::string &separator, Language language)
{
    char text[32];
    double rounded = std::round(value * 10) / 10;
    if (rounded == 0)
        rounded = 0;  // no "-0,0"
    const auto end = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, 1).ptr;
    std::string result(text, end);
    result.replace(result.find('.'), 1, separator);
    return fillIn(words::skyDegrees, language, result);
}

std::string stateWords(const SkySatellite &s, const std::string &separator, double mask, Language language)
{
    switch (s.state) {
    case SkyState::Usable: return std::string(words::usable.in(language));
    case SkyState::Blocked: return fillIn(words::inZone, language, texts::quoted(s.blockedBy, language));
    case SkyState::BelowMask: return fillIn(words::belowMask, language, degrees(mask, separator, language));
    case SkyState::BelowHorizon: return std::string(words::belowHorizon.in(language));
    }
    return {};
}

} // namespace

std::string describeSatellite(const SkySatellite &s, const std::string &separator, Language language)
{
    const std::string elevation = degrees(s.elevation, separator, language);
    const std::string azimuth = degrees(s.azimuth, separator, language);
    if (s.relativeBearing)
        return fillIn(words::skySatelliteFromBow, language, s.name, elevation, azimuth,
                      degrees(*s.relativeBearing, separator, language));
    return fillIn(words::skySatellite, language, s.name, elevation, azimuth);
}

std::string describeSky(const SkyPicture &picture, const std::string &separator, Language language)
{
    const auto in = [&](double value) { return degrees(value, separator, language); };
    std::string text;
    if (picture.bowUp && picture.heading)
        text = fillIn(words::skyBowUpHeading, language, in(*picture.heading));
    else if (picture.bowUp)
        text = words::skyBowUp.in(language);
    else
        text = words::skyNorthUp.in(language);
    // The sentences after the first, each after a space.
    const auto add = [&](const std::string &sentence) { text += ' ' + sentence; };
    add(fillIn(words::skyMask, language, in(picture.mask)));
    if (picture.bowUp) {
        if (picture.zones.empty())
            add(std::string(words::skyNoZones.in(language)));
        for (const SkyZone &zone : picture.zones) {
            const std::string name = texts::quoted(zone.name, language);
            add(zone.elevation >= 90
                    ? fillIn(words::skyZoneWhole, language, name, in(zone.from), in(zone.to))
                    : fillIn(words::skyZoneBelow, language, name, in(zone.from), in(zone.to), in(zone.elevation)));
        }
    }
    for (const SkySatellite &s : picture.satellites) {
        if (picture.bowUp && !s.relativeBearing)
            continue;
        add(fillIn(s.recommended ? words::skySatelliteToUse : words::skySatelliteState, language,
                   describeSatellite(s, separator, language), stateWords(s, separator, picture.mask, language)));
    }
    return text;
}

} // namespace pointing
