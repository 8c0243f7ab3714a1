// The bridge page's state: what the program knows now (the fix, the heading,
// the sky view's picture, the satellite to use, the voyage plan's next
// events), as the JSON object the page reads from /state.json and /events.
// Plain C++: the Qt side gathers the plain data, this writes it.
#pragma once

#include "language/language.h"
#include "pointing/skypicture.h"

#include <optional>
#include <string>
#include <vector>

namespace bridgepage {

struct FixState {
    double latitude = 0, longitude = 0;
    std::string text;       // as the program says it, in its language
    double time = 0;        // the fix's UTC time, unix seconds
    double ageSeconds = 0;  // at the moment sent
    bool fresh = false;
};

struct HeadingState {
    double trueHeading = 0;
    bool fresh = false;
};

struct HandoverState {
    double time = 0;  // unix seconds
    std::string from, to, where;
};

struct GapState {
    double time = 0, durationSeconds = 0;
    std::string where, why;
};

struct VoyageState {
    std::optional<HandoverState> handover;
    std::optional<GapState> gap;
};

struct SatelliteWords {
    std::string stateText;  // "w strefie „Maszt”", "poniżej maski 5°"
    bool fromElements = false;
};

struct BridgeState {
    language::Language language = language::Language::Polish;
    std::string separator = ".";  // the regional decimal separator, for the page's figures
    double sentAt = 0;  // the program's clock, unix seconds
    std::optional<FixState> fix;
    std::optional<HeadingState> heading;
    pointing::SkyPicture sky;
    std::vector<SatelliteWords> words;  // one for each of sky.satellites
    std::optional<std::string> recommended;
    std::string recommendationText;
    std::optional<VoyageState> voyage;
    std::optional<std::string> mode;  // "day", "dusk", "night"
};

// The state as one line of JSON (no line breaks, so that it goes as one
// event's data): UTF-8 (bytes that are not become U+FFFD), angles to a
// tenth, positions to 1e-5 degree, times to a tenth of a second; null where
// a figure is not finite.
std::string stateJson(const BridgeState &state);
// {"sentAt":1766059200.5}
std::string beatJson(double sentAt);

// A JSON string, quotes included.
std::string jsonString(std::string_view text);
// A number with `decimals` places, "null" when not finite.
std::string jsonNumber(double value, int decimals);

} // namespace bridgepage
