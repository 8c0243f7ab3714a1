#include "navigation/tracking.h"

#include <cmath>
#include <stdexcept>

namespace navigation {

namespace {
calc::Hemisphere hemisphere(char letter)
{
    switch (letter) {
    case 'S': return calc::Hemisphere::South;
    case 'W': return calc::Hemisphere::West;
    case 'E': return calc::Hemisphere::East;
    default: return calc::Hemisphere::North;
    }
}
} // namespace

calc::PositionWords positionWords(const nmea::FixWords &words)
{
    return {words.latDegrees, words.latMinutes, hemisphere(words.latHemisphere),
            words.lonDegrees, words.lonMinutes, hemisphere(words.lonHemisphere)};
}

Tracking track(double latitude, double longitude, std::optional<double> heading, const std::string &separator)
{
    Tracking result;
    result.words = nmea::fixWords(latitude, longitude, separator);
    std::optional<calc::PositionReport> report;
    try {
        report = calc::reportPosition(positionWords(result.words), separator);
    } catch (const calc::BadPositionWord &) {
    }
    for (std::size_t i = 0; i < calc::allSatellites.size(); ++i) {
        SatelliteTrack t;
        t.satellite = calc::allSatellites[i];
        const calc::LookAngle angle = calc::exactLookAngle(latitude, longitude, t.satellite);
        t.exact = calc::roundedForDisplay(angle);
        if (heading)
            t.relativeBearing = calc::bearingToTenth(calc::relativeBearing(angle.azimuth, *heading));
        if (report)
            for (const calc::SatelliteShown &shown : report->satellites)
                if (shown.satellite == t.satellite)
                    t.calculator = shown;
        result.satellites.push_back(t);
    }
    return result;
}

std::optional<StoredPosition> storedPosition(const calc::CalculatorState &state)
{
    const bool latitudeStored = state.nsLetter == 'n' || state.nsLetter == 's';
    const bool longitudeStored = state.ewLetter == 'w' || state.ewLetter == 'e';
    if (!latitudeStored || !longitudeStored || state.latDeg.isUnset() || state.latMin.isUnset() ||
        state.lonDeg.isUnset() || state.lonMin.isUnset())
        return std::nullopt;
    StoredPosition p;
    p.latitude = static_cast<double>(state.latDeg.toReal() + state.latMin.toReal() / 60);
    p.longitude = static_cast<double>(state.lonDeg.toReal() + state.lonMin.toReal() / 60);
    if (state.nsLetter == 's')
        p.latitude = -p.latitude;
    if (state.ewLetter == 'w')
        p.longitude = -p.longitude;
    if (!std::isfinite(p.latitude) || !std::isfinite(p.longitude) || std::abs(p.latitude) > 90)
        return std::nullopt;
    return p;
}

} // namespace navigation
