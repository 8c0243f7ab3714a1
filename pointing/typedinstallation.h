// The installation as the operator types it into the "Strefy zasłonięte"
// dialog: the texts of each row of the zones and the satellites, and the
// mask, read with the regional decimal separator or a full stop, and every
// problem in words that name the row ("Strefa 2: …", "Satelita 3: …") and
// the field, so that the dialog can point at it. Plain C++.
#pragma once

#include "language/language.h"
#include "pointing/configuration.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pointing {

struct TypedZone {
    std::string name, from, to;
    std::string elevation;  // empty: 90, the whole sector
};

struct TypedSatellite {
    std::string name, longitude, note;
    // Empty or "kołowa" ("circular"): circular; "liniowa" ("linear"),
    // optionally with its offset in degrees: "liniowa 3,5", "linear:3.5".
    std::string polarisation = {};
    // Not typed: kept with the row (imported from an element file).
    std::optional<orbit::Elements> elements = {};
};

struct TypedInstallation {
    std::vector<TypedZone> zones;
    std::vector<TypedSatellite> satellites;
    std::string mask;
};

// Where a problem lies: the row (0-based) and the column of a zone or a
// satellite as the dialog's tables order them, or the mask, or the
// satellite list as a whole (when it is empty).
struct TypedProblem {
    enum class Place { Zone, Satellite, Mask, SatelliteList };
    enum Column : std::size_t {
        name = 0, from = 1, to = 2, elevation = 3, longitude = 1, note = 2, polarisation = 3, elements = 4
    };
    Place place = Place::Mask;
    std::size_t row = 0;
    std::size_t column = 0;
    std::string message;  // UTF-8, naming the row, in the language readTyped was given
};

struct TypedReading {
    // The rows that read and pass their checks, in their order: what the
    // sky view can show while the rest is being typed. A satellite whose
    // name an earlier row has already is left out.
    std::vector<Zone> zones;
    std::vector<SatelliteEntry> satellites;
    std::optional<double> mask;
    // Every problem, zones first, then the mask, then the satellites.
    std::vector<TypedProblem> problems;

    // Everything exactly as typed, when there is no problem.
    std::optional<Installation> installation() const;
};

// Names and notes are read without the spaces at their ends. `separator` is
// the regional decimal separator (UTF-8); the problems are in `language`.
TypedReading readTyped(const TypedInstallation &typed, std::string_view separator,
                       language::Language language = language::Language::Polish);

// A number as it is typed: an optional minus (also "−"), digits, and
// `separator` or a full stop before any fraction, blanks at the ends
// ignored. Nothing when the text is not such a number.
std::optional<double> readTypedNumber(std::string_view text, std::string_view separator);

// Degrees as degreesText writes them, with `separator` before the fraction.
std::string typedDegrees(double degrees, std::string_view separator);

// What the operator would type for the installation, to fill the dialog;
// the polarisation in the language's words ("" for circular, "liniowa 3,5").
TypedInstallation typedOf(const Installation &installation, std::string_view separator,
                          language::Language language = language::Language::Polish);

// A polarisation as typed, in either language's words: nothing when it is no
// polarisation (its words are then the row's problem).
std::optional<Polarisation> readTypedPolarisation(std::string_view text, std::string_view separator);
// The words the dialog shows for a polarisation: "" for circular,
// "liniowa", "liniowa 3,5" ("linear", "linear 3,5").
std::string typedPolarisation(const Polarisation &polarisation, std::string_view separator,
                              language::Language language = language::Language::Polish);

} // namespace pointing
