// What an antenna's controller shows beside each satellite's angles: the
// polarisation skew at the ship, the magnetic azimuth, the orbital
// elements' age and the point below the satellite; and over a day, how a
// satellite in an inclined orbit swings about its slot.
#pragma once

#include "calculator/exactlookangle.h"
#include "language/language.h"
#include "magnetic/model.h"
#include "pointing/configuration.h"
#include "pointing/ephemeris.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pointing {

// Elements older than this are marked old.
inline constexpr double oldElementsDays = 30;

struct SatelliteFacts {
    // The angle to turn a linear feed from upright to match the satellite's
    // polarisation, its own offset added: [−90, 90), clockwise seen from
    // behind the antenna (calc/polarisation.h). Given for every satellite;
    // the windows show it for linear ones.
    double skew = 0;
    // The azimuth from magnetic north: the true one less the declination.
    std::optional<double> magneticAzimuth;
    // With elements: their age at the moment (negative before their epoch),
    // and the point below the satellite.
    std::optional<double> elementsAgeDays;
    std::optional<calc::GeodeticPoint> subSatellite;
    // With elements far from one revolution a day: no geostationary satellite.
    bool notGeostationary = false;
};

struct Facts {
    // The magnetic model's declination at the ship then; nothing where the
    // model is missing.
    std::optional<magnetic::Declination> declination;
    std::vector<SatelliteFacts> satellites;  // in the list's order
};

// At a moment (UTC seconds since 1970), from the ship on the ellipsoid.
Facts factsAt(std::span<const SatelliteEntry> satellites, Ephemeris &ephemeris, double utcSeconds, double latitude,
              double longitude);

// "elementy sprzed 41 dni (stare)", "elementy sprzed 3 dni", "elementy na 2
// dni naprzód", "elementy z dzisiaj": whole days.
std::string elementsAgeText(double ageDays, language::Language language = language::Language::Polish);
// "I-4 F1 nie jest satelitą geostacjonarnym (14,2 obiegu na dobę): …"
std::string notGeostationaryText(const SatelliteEntry &satellite, std::string_view separator = ",",
                                 language::Language language = language::Language::Polish);

// Where its elements put a satellite: the point below it at the moment, and
// how far it swings north and south of the equator over the 24 hours centred
// on the moment (the largest latitude either way, worked out every two
// minutes): a geostationary satellite's drift that its slot on the list does
// not show. Nothing when the elements give no position at the moment.
struct SubSatelliteDay {
    calc::GeodeticPoint now;
    double latitudeSwing = 0;  // degrees, 0..90
};
std::optional<SubSatelliteDay> subSatelliteDay(const orbit::Elements &elements, double utcSeconds);
// "−124,7° (z elementów)", and for an inclined orbit, whose latitude swings
// a tenth of a degree or more, "−124,7°, szer. ±3,3° (z elementów)"; to a
// tenth, with `separator`.
std::string subSatelliteText(const SubSatelliteDay &day, std::string_view separator = ",",
                             language::Language language = language::Language::Polish);

// A satellite's day at the ship: its lowest and highest elevation over the
// 24 hours centred on the moment, to a tenth, and how many of those hours it
// stands below the mask (as judged: the elevation to a tenth below it), to
// a tenth of an hour; worked out every two minutes.
struct DaySwing {
    double lowest = 0;
    double highest = 0;
    double hoursBelowMask = 0;
};
DaySwing daySwing(Ephemeris &ephemeris, std::size_t index, double latitude, double longitude, double mask,
                  double utcSeconds);

// The satellite's path in the sky over the 24 hours centred on the moment,
// every 15 minutes (97 points): a thin figure of eight for an inclined
// geostationary satellite. Points where the elements give no position are
// left out.
std::vector<calc::LookAngle> skyPath(Ephemeris &ephemeris, std::size_t index, double latitude, double longitude,
                                     double utcSeconds);

} // namespace pointing
