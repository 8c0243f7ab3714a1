// What the antenna's installation knows and the operator sets once: the
// satellites to choose from, the blockage zones around the ship (sectors
// relative to the bow, blocked below some elevation) and the elevation mask.
// Plain C++: the checks and the texts that the command-line tool and the
// settings file use. Every message is for the user (UTF-8), in the language
// the caller asks for, Polish unless told; the words are in words.h.
//
// Numbers in the texts are written with a full stop ("143.5", "-54"),
// whatever the regional settings: a file or a command line reads the same
// everywhere.
#pragma once

#include "calculator/satellites.h"
#include "orbit/elements.h"
#include "language/language.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pointing {

// Why a value or a text is refused: words for the user.
struct Error {
    std::string message;
};

// ---------------------------------------------------------------- satellites

// A satellite's polarisation: circular (the L-band ocean region satellites),
// or linear (a Ku-band VSAT's), which a feed must be turned to match; its
// own offset, where the satellite has one, adds to the skew.
struct Polarisation {
    bool linear = false;
    double offset = 0;  // degrees, −90..90; 0 unless linear

    friend bool operator==(const Polarisation &, const Polarisation &) = default;
};

struct SatelliteEntry {
    std::string name;       // "IOR", "I-4 F1"
    double longitude = 0;   // degrees east, negative west, −180..180
    std::string note;       // free text, e.g. the date it took its slot; may be empty
    Polarisation polarisation = {};
    // Where the satellite really is, when its orbital elements are known:
    // propagated to the moment judged (ephemeris.h). Without them it stands
    // above `longitude` on the geostationary ring.
    std::optional<orbit::Elements> elements = {};

    // The same satellite: the same name, longitude, note and polarisation,
    // and the same elements (orbit::Elements::sameElements) or none.
    friend bool operator==(const SatelliteEntry &a, const SatelliteEntry &b);
};

inline constexpr std::size_t maxSatellites = 16;
inline constexpr std::size_t maxNameCharacters = 32;   // satellite and zone names, in characters
inline constexpr std::size_t maxNoteCharacters = 80;

// AOR-E, AOR-W, IOR and POR at the longitudes of calc::satelliteLongitude,
// with the ocean in the note (in Polish: the note is data, kept so in the
// settings file).
std::vector<SatelliteEntry> defaultSatellites();

// A note as shown in `language`: the ocean note of a default satellite, in
// either language, in `language` ("Ocean Indyjski" is "Indian Ocean" in
// English, and back); any other note as it is.
std::string_view noteIn(std::string_view note, language::Language language);

// The ocean region a satellite stands for, by its name alone (as
// calc::satelliteByName reads it: "IOR", "ior"): such a satellite also gets the
// calculator's figures. Nothing for any other name, nor for a satellite with
// orbital elements (the calculator knows the four regions on their slots).
std::optional<calc::Satellite> region(const SatelliteEntry &satellite);

// A satellite's name: not empty, at most maxNameCharacters, UTF-8 without
// control characters or U+FEFF (a byte order mark), no space at either end,
// not starting with "#", and no word that reads as a number (so that a list
// line finds its longitude: write "I-4 F1", not "Inmarsat 4 F1"). Its
// longitude: −180..180. Its note: at most maxNoteCharacters, the same
// characters, no space at either end; it may be empty.
std::optional<std::string> satelliteProblem(const SatelliteEntry &satellite,
                                            language::Language language = language::Language::Polish);

// Every satellite as above, at least one and at most maxSatellites, and no
// name twice (letters compared without case, as region() compares them).
std::optional<std::string> satelliteListProblem(std::span<const SatelliteEntry> satellites,
                                                language::Language language = language::Language::Polish);

// A satellite list as a file holds it, one satellite a line:
//
//   # comment
//   NAME LONGITUDE [linear|linear:OFFSET] [NOTE]
//
// Words are separated by spaces or tabs. LONGITUDE is the first word that is
// a number after the first word (degrees east, negative west, a full stop
// before the fraction: "-15.5", "178"); NAME is the text before it, NOTE the
// text after it, both without the blanks at their ends; where the word after
// LONGITUDE is "linear" or "linear:OFFSET" (degrees, −90..90, a full stop
// before any fraction), the satellite's polarisation is linear, with that
// offset, and the note follows it. A line whose first
// character other than a blank is "#" is a comment (a "#" later in a line is
// part of the name or the note); blank lines are skipped; CR LF line ends and
// a UTF-8 byte order mark are allowed. The list must pass
// satelliteListProblem.
struct ListError {
    std::size_t line = 0;   // 1-based; 0 when the list as a whole is wrong (nothing in it)
    std::string message;    // without the line number
};
std::variant<std::vector<SatelliteEntry>, ListError>
parseSatelliteList(std::string_view text, language::Language language = language::Language::Polish);

// "I-4 F1 143.5 od 2009", "Eutelsat 7B 7 linear:3.5": the line that
// parseSatelliteList reads back as the same satellite (for one that passes
// satelliteProblem); the elements are not part of it.
std::string satelliteText(const SatelliteEntry &satellite);
// Those lines, each ended by "\n".
std::string satelliteListText(std::span<const SatelliteEntry> satellites);

// --------------------------------------------------------------------- zones

// A blockage zone: the sector from `from` clockwise to `to`, degrees from the
// bow (0 ≤ bearing < 360; 350 to 10 runs through the bow), in which a
// satellite is blocked when its elevation is below `elevation` (90: all of the
// sector).
struct Zone {
    std::string name;         // "Maszt", "Komin"
    double from = 0;
    double to = 0;
    double elevation = 90;    // 0..90

    friend bool operator==(const Zone &, const Zone &) = default;
};

inline constexpr std::size_t maxZones = 8;

// The name as for a satellite's (without the rule on numbers: "Antena 2" is a
// zone name), both bearings in [0, 360), `from` ≠ `to`, the elevation 0..90.
std::optional<std::string> zoneProblem(const Zone &zone, language::Language language = language::Language::Polish);
// The same without the name's check, the words calling the zone `called`
// ("Strefa 2 („Maszt”): …" for `called` "2 („Maszt”)"); zoneProblem calls it
// by its quoted name.
std::optional<std::string> sectorProblem(const Zone &zone, std::string_view called,
                                         language::Language language = language::Language::Polish);
// Every zone as above, and at most maxZones (none is fine).
std::optional<std::string> zoneListProblem(std::span<const Zone> zones,
                                           language::Language language = language::Language::Polish);

// Whether a bearing lies in the sector from `from` clockwise to `to`, both
// edges included: 350 to 10 holds 355, 0 and 10; 10 to 350 holds 180 and not 0.
bool inSector(double bearing, double from, double to);

// "FROM-TO[@ELEVATION][:NAME]", e.g. "350-10@25:Maszt" or "120-150": numbers
// of degrees with a full stop before any fraction; without "@" the elevation
// is 90; without ":" the name is "strefa N" ("zone N" in English), N being
// `position`, the zone's 1-based place in its list. The name is everything after the first ":",
// without spaces at its ends. The zone must pass zoneProblem.
std::variant<Zone, Error> parseZone(std::string_view text, std::size_t position,
                                    language::Language language = language::Language::Polish);

// "350-10@25:Maszt": the text that parseZone reads back as the same zone, the
// elevation and the name always written.
std::string zoneText(const Zone &zone);

// ---------------------------------------------------------------------- mask

// The elevation mask: no satellite below it is used.
inline constexpr double defaultMask = 5;
inline constexpr double lowestMask = 0;
inline constexpr double highestMask = 30;

std::optional<std::string> maskProblem(double mask, language::Language language = language::Language::Polish);
// Degrees with a full stop before any fraction: "5", "7.5".
std::variant<double, Error> parseMask(std::string_view text, language::Language language = language::Language::Polish);

// ------------------------------------------------------------ installation

// Everything the operator sets once for the antenna.
struct Installation {
    std::vector<SatelliteEntry> satellites = defaultSatellites();
    std::vector<Zone> zones;
    double mask = defaultMask;

    friend bool operator==(const Installation &, const Installation &) = default;
};

// Degrees as the texts above write them: the shortest form that reads back
// as the same number, a full stop before any fraction ("143.5", "-54", "90").
std::string degreesText(double degrees);

} // namespace pointing
