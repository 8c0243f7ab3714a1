// A satellite's mean orbital elements, as a public catalogue gives them in a
// two-line element set (TLE) or a CCSDS Orbit Mean-Elements Message (OMM),
// for the SGP4 propagator (sgp4.h). Plain standard C++, no Qt.
//
// Units are those of the element sets themselves: angles in degrees, the mean
// motion in revolutions per day, BSTAR in 1/earth radii. The two derivatives
// of the mean motion are kept as the element sets write them (the first
// divided by two, in rev/day², the second divided by six, in rev/day³);
// SGP4 does not use them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orbit {

// A UTC instant kept as SGP4 keeps its epoch: the Julian date of the day's
// 0h and the fraction of that day, so that the microseconds of an element
// set's epoch are not lost in a Julian date of 2.4 million days.
struct Epoch {
    double julianDay = 2440587.5;  // a day's 0h UTC (ends in .5)
    double fraction = 0;           // [0, 1)

    // UTC seconds since 1970-01-01T00:00:00Z (leap seconds ignored, as
    // everywhere in the program).
    double unixSeconds() const;
    // The days from this epoch to the UTC time (seconds since 1970), as
    // precisely as a double holds the difference.
    double daysUntil(double utcSeconds) const;

    // The day `dayOfYear` of `year` (1 January is day 1) and the fraction
    // of that day, as a TLE writes its epoch; nothing for a day outside the
    // year or a fraction outside [0, 1).
    static std::optional<Epoch> fromDayOfYear(int year, int dayOfYear, double fraction);
    // From a calendar date and time of day (UTC); nothing for a date that
    // does not exist or a time outside the day.
    static std::optional<Epoch> fromCalendar(int year, int month, int day, int hour, int minute, double second);
    // The epoch of a UTC time in seconds since 1970.
    static Epoch fromUnixSeconds(double utcSeconds);

    // The calendar year and the day of that year (1 January is day 1).
    int year() const;
    int dayOfYear() const;

    bool operator==(const Epoch &) const = default;
};

struct Elements {
    std::string name;  // may be empty (a two-line set has none)
    // From 0 to 339999: the five digits of a TLE, or its Alpha-5 form above
    // 99999 ("A0000" is 100000, "Z9999" is 339999).
    int catalogueNumber = 0;
    // The international designator, "1998-067A" where it has that form (a
    // TLE's "98067A" is written so), else as the element set gives it.
    std::string designator;
    char classification = 'U';  // U, C or S
    Epoch epoch;
    double meanMotion = 0;      // rev/day
    double meanMotionDot = 0;   // rev/day², the first derivative divided by 2
    double meanMotionDdot = 0;  // rev/day³, the second derivative divided by 6
    double bstar = 0;           // 1/earth radii
    double eccentricity = 0;    // [0, 1)
    double inclination = 0;     // degrees
    double raan = 0;            // right ascension of the ascending node, degrees
    double argumentOfPerigee = 0;  // degrees
    double meanAnomaly = 0;        // degrees
    int ephemerisType = 0;
    int elementSetNumber = 0;
    int revolutionNumber = 0;      // at the epoch

    // The two lines this set was read from, where it came from a TLE; they
    // are written back as they stand while the elements are still what they
    // say (tleLines), so that a set round-trips byte for byte whatever
    // spelling its source chose. Empty for a set from an OMM.
    std::array<std::string, 2> tle;

    // The same elements, whatever the name and the lines they were read
    // from (the name is no part of a set's two lines).
    bool sameElements(const Elements &other) const;
};

// Alpha-5: "12345" → 12345, "A0000" → 100000, "Z9999" → 339999 (I and O are
// not used); leading blanks are allowed. Nothing for anything else.
std::optional<int> parseCatalogueNumber(std::string_view text);
// The five characters of a catalogue number; nothing above 339999 or below 0.
std::optional<std::string> formatCatalogueNumber(int number);

// "98067A" (a TLE's columns 10–17, trailing blanks dropped) → "1998-067A";
// years 57 to 99 are in the 1900s. Text of another form is kept as it is.
std::string designatorFromTle(std::string_view columns);
// The other way: "1998-067A" → "98067A"; text of another form as it is.
// Nothing where the result does not fit the 8 columns.
std::optional<std::string> designatorToTle(std::string_view designator);

// Near the geostationary orbit: a mean motion of 0.9 to 1.1 rev/day.
bool nearGeostationary(const Elements &elements);
// The elements' age in days at a UTC time (seconds since 1970); negative
// before the epoch.
double ageDays(const Elements &elements, double utcSeconds);

// The two 69-character lines (with their checksums) for the elements:
// - a set read from a TLE gives back the lines it was read from, while its
//   elements are what they say;
// - otherwise the lines are written anew, each value rounded as its columns
//   allow (e.g. the epoch to 1e-8 day, the eccentricity to 1e-7).
// Nothing where a value cannot be written: a catalogue number above 339999,
// a value outside its columns' range, a designator of more than 8 characters
// or of others than digits, capitals and spaces,
// an epoch outside 1957–2056.
std::optional<std::array<std::string, 2>> writeTle(const Elements &elements);
// The same, written anew whatever the set was read from.
std::optional<std::array<std::string, 2>> formatTle(const Elements &elements);

// The TLE checksum of a line's first 68 characters: the digits summed, each
// "-" counting 1, modulo 10.
int tleChecksum(std::string_view line);

} // namespace orbit
