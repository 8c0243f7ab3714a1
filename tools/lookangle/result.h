// One result: what the calculator window shows for a position, with the true
// angles, the bearings from the bow and, when the installation is judged,
// each satellite's verdict and the satellite to use; as JSON keys or text.
#pragma once

#include "installation.h"
#include "options.h"

#include "calculator/positionreport.h"

#include <optional>
#include <string>

namespace lookangle {

// The position for the true figures, degrees, north and east positive.
struct TruePosition {
    double latitude = 0;
    double longitude = 0;
};

// What one result is computed from.
struct Figures {
    const calc::PositionReport &report;
    std::optional<TruePosition> position;  // empty when the latitude lies beyond a pole
    std::optional<double> heading;
    const Pointing *pointing = nullptr;    // with --zone, --mask or --satellite-list
};

// The keys of one result, without the braces around them.
void appendJson(std::string &out, const Options &options, const Figures &figures);
// Its lines.
void appendText(std::string &out, const Options &options, const Figures &figures);

} // namespace lookangle
