// What the calculator window would show for one position: the position
// lines and, for every satellite, whether its box is enabled and what ticking
// it shows. Used by the command-line companion.
#pragma once

#include "calculator/calculatorlogic.h"
#include "calculator/memorywindow.h"

#include <optional>
#include <string>
#include <vector>

namespace calc {

struct PositionWords {
    std::string latDegrees, latMinutes;
    Hemisphere latHemisphere = Hemisphere::North;
    std::string lonDegrees, lonMinutes;
    Hemisphere lonHemisphere = Hemisphere::East;
};

struct CoordinateShown {
    std::string degrees;  // the edit texts after any replacement
    std::string minutes;
    std::string line;     // the position line
};

struct SatelliteShown {
    Satellite satellite = Satellite::AorE;
    bool available = false;
    std::optional<int> elevation;  // the label's whole number; empty when the label stays empty
    std::optional<int> azimuth;
    bool warning = false;
    std::optional<std::string> error;  // a computation that failed
};

struct PositionReport {
    CoordinateShown latitude;
    CoordinateShown longitude;
    std::vector<SatelliteShown> satellites;  // AOR-E, AOR-W, IOR, POR
};

// A position word the window would not take: longer than its edit allows,
// or a text that does not read as a number.
struct BadPositionWord {
    std::string word;
};

// Enters the latitude, then the longitude, on a fresh state, and computes
// every available satellite on the state as the entry left it. Throws
// BadPositionWord for a word that cannot be read.
PositionReport reportPosition(const PositionWords &words, const std::string &separator);

// The same for position after position, on windows it keeps and sets back
// to their fresh state each time, which saves most of the cost of one
// report where many are made (a voyage's samples).
class PositionReporter {
public:
    explicit PositionReporter(std::string separator);
    PositionReporter(const PositionReporter &) = delete;
    PositionReporter &operator=(const PositionReporter &) = delete;

    PositionReport report(const PositionWords &words);
    // The same into `report`, whose texts and list are reused. Throws as
    // report(words); `report` is then left half-written.
    void report(const PositionWords &words, PositionReport &report);

private:
    std::string separator_;
    CalculatorState freshState_, state_, ownState_;
    MemoryWindow fresh_;      // as created, never used
    MemoryWindow window_;     // the words entered
    MemoryWindow ownWindow_;  // one satellite computed on a copy of window_
};

} // namespace calc
