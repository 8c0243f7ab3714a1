#include "pointing/skypicture.h"

#include <charconv>
#include <cmath>

namespace pointing {

namespace {

std::string degrees(double value, const std::string &separator)
{
    char text[32];
    double rounded = std::round(value * 10) / 10;
    if (rounded == 0)
        rounded = 0;  // no "-0,0"
    const auto end = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, 1).ptr;
    std::string result(text, end);
    result.replace(result.find('.'), 1, separator);
    return result + " st.";
}

std::string stateWords(const SkySatellite &s, const std::string &separator, double mask)
{
    switch (s.state) {
    case SkyState::Usable: return "do użycia";
    case SkyState::Blocked: return "w strefie „" + s.blockedBy + "”";
    case SkyState::BelowMask: return "poniżej maski " + degrees(mask, separator);
    case SkyState::BelowHorizon: return "pod horyzontem";
    }
    return {};
}

} // namespace

std::string describeSatellite(const SkySatellite &s, const std::string &separator)
{
    std::string text = s.name + ": elewacja " + degrees(s.elevation, separator) + ", azymut " +
                       degrees(s.azimuth, separator);
    if (s.relativeBearing)
        text += ", od dziobu " + degrees(*s.relativeBearing, separator);
    return text;
}

std::string describeSky(const SkyPicture &picture, const std::string &separator)
{
    std::string text = "Widok nieba: ";
    if (picture.bowUp && picture.heading)
        text += "dziób u góry, kurs " + degrees(*picture.heading, separator) + ".";
    else if (picture.bowUp)
        text += "dziób u góry.";
    else
        text += "północ u góry, brak kursu: strefy zasłonięte nie są pokazywane.";
    text += " Maska elewacji " + degrees(picture.mask, separator) + ".";
    if (picture.bowUp) {
        if (picture.zones.empty())
            text += " Brak stref zasłoniętych.";
        for (const SkyZone &zone : picture.zones) {
            text += " Strefa „" + zone.name + "” od " + degrees(zone.from, separator) + " do " +
                    degrees(zone.to, separator) + " od dziobu";
            text += zone.elevation >= 90 ? ", cała." : ", poniżej elewacji " + degrees(zone.elevation, separator) + ".";
        }
    }
    for (const SkySatellite &s : picture.satellites) {
        if (picture.bowUp && !s.relativeBearing)
            continue;
        text += ' ';
        text += describeSatellite(s, separator);
        text += "; ";
        text += stateWords(s, separator, picture.mask);
        text += s.recommended ? "; satelita do użycia." : ".";
    }
    return text;
}

} // namespace pointing
