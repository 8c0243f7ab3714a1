#include "pointing/satellitefacts.h"

#include "calculator/polarisation.h"
#include "orbit/frames.h"
#include "pointing/words.h"

#include <algorithm>
#include <cmath>

namespace pointing {

namespace {
constexpr double day = 86400;
}

Facts factsAt(std::span<const SatelliteEntry> satellites, Ephemeris &ephemeris, double utcSeconds, double latitude,
              double longitude)
{
    Facts facts;
    facts.declination = magnetic::declinationAt(latitude, longitude, utcSeconds);
    const calc::Station station(latitude, longitude);
    facts.satellites.resize(satellites.size());
    for (std::size_t i = 0; i < satellites.size(); ++i) {
        const SatelliteEntry &satellite = satellites[i];
        SatelliteFacts &f = facts.satellites[i];
        const Ephemeris::Place place = ephemeris.at(i, utcSeconds);
        const double offset = satellite.polarisation.linear ? satellite.polarisation.offset : 0.0;
        f.skew = calc::polarisationSkew(station, place.position, offset);
        if (facts.declination)
            f.magneticAzimuth = magnetic::magneticAzimuth(station.lookAt(place.position).azimuth,
                                                          facts.declination->degrees);
        if (satellite.elements) {
            f.elementsAgeDays = orbit::ageDays(*satellite.elements, utcSeconds);
            f.notGeostationary = !orbit::nearGeostationary(*satellite.elements);
            if (place.ok())
                f.subSatellite = calc::subSatellitePoint(place.position);
        }
    }
    return facts;
}

std::string elementsAgeText(double ageDays, language::Language language)
{
    const long long days = std::llround(std::trunc(ageDays));
    std::string text;
    if (days == 0)
        text = std::string(words::elementsFresh.in(language));
    else if (days == 1)
        text = std::string(words::elementsAgeOne.in(language));
    else if (days == -1)
        text = std::string(words::elementsAheadOne.in(language));
    else if (days > 0)
        text = language::fillIn(words::elementsAge, language, std::to_string(days));
    else
        text = language::fillIn(words::elementsAhead, language, std::to_string(-days));
    if (ageDays > oldElementsDays)
        text = language::fillIn(words::elementsOld, language, text);
    return text;
}

std::string notGeostationaryText(const SatelliteEntry &satellite, std::string_view separator,
                                 language::Language language)
{
    const double motion = satellite.elements ? satellite.elements->meanMotion : 0.0;
    std::string figure = std::to_string(std::round(motion * 10) / 10);
    figure = figure.substr(0, figure.find('.') + 2);
    if (const auto point = figure.find('.'); point != std::string::npos)
        figure.replace(point, 1, separator);
    return language::fillIn(words::notGeostationary, language, satellite.name, figure);
}

std::optional<SubSatelliteDay> subSatelliteDay(const orbit::Elements &elements, double utcSeconds)
{
    orbit::Sgp4 propagator(elements);
    const auto below = [&](double at) -> std::optional<calc::GeodeticPoint> {
        const orbit::EarthFixed place = orbit::earthFixedPosition(propagator, at);
        if (!place.ok())
            return std::nullopt;
        return calc::subSatellitePoint({place.position.x, place.position.y, place.position.z});
    };
    const auto now = below(utcSeconds);
    if (!now)
        return std::nullopt;
    SubSatelliteDay result{*now, std::abs(now->latitude)};
    constexpr int intervals = 720;  // two minutes each
    for (int k = 0; k <= intervals; ++k)
        if (const auto point = below(utcSeconds - day / 2 + k * (day / intervals)))
            result.latitudeSwing = std::max(result.latitudeSwing, std::abs(point->latitude));
    return result;
}

std::string subSatelliteText(const SubSatelliteDay &day, std::string_view separator, language::Language language)
{
    // To a tenth, a minus sign before the west, and no "−0,0".
    const auto degrees = [&](double value) {
        const long long tenths = std::llround(value * 10);
        std::string text = std::to_string(std::llabs(tenths) / 10) + std::string(separator) +
                           std::to_string(std::llabs(tenths) % 10) + "°";
        return tenths < 0 ? "−" + text : text;
    };
    if (std::llround(day.latitudeSwing * 10) == 0)
        return language::fillIn(words::fromElements, language, degrees(day.now.longitude));
    return language::fillIn(words::fromElementsSwinging, language, degrees(day.now.longitude),
                            degrees(day.latitudeSwing));
}

DaySwing daySwing(Ephemeris &ephemeris, std::size_t index, double latitude, double longitude, double mask,
                  double utcSeconds)
{
    constexpr int intervals = 720;  // two minutes each
    constexpr double step = day / intervals;
    const calc::Station station(latitude, longitude);
    DaySwing swing{90, -90, 0};
    int below = 0;
    for (int k = 0; k <= intervals; ++k) {
        const Ephemeris::Place place = ephemeris.at(index, utcSeconds - day / 2 + k * step);
        const double elevation = place.ok() ? calc::roundToTenth(station.lookAt(place.position).elevation) : -90.0;
        swing.lowest = std::min(swing.lowest, elevation);
        swing.highest = std::max(swing.highest, elevation);
        // Each moment stands for the two minutes about it; the ends for one.
        if (elevation < mask)
            below += k == 0 || k == intervals ? 1 : 2;
    }
    swing.hoursBelowMask = std::round(below * (step / 2) / 3600 * 10) / 10;
    return swing;
}

std::vector<calc::LookAngle> skyPath(Ephemeris &ephemeris, std::size_t index, double latitude, double longitude,
                                     double utcSeconds)
{
    constexpr int points = 96;
    const calc::Station station(latitude, longitude);
    std::vector<calc::LookAngle> path;
    path.reserve(points + 1);
    for (int k = 0; k <= points; ++k) {
        const Ephemeris::Place place = ephemeris.at(index, utcSeconds - day / 2 + k * day / points);
        if (place.ok())
            path.push_back(station.lookAt(place.position));
    }
    return path;
}

} // namespace pointing
