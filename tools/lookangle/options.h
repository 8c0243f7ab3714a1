// The tool's command line: what it asks for, and the words of wrong usage.
#pragma once

#include "calculator/positionreport.h"
#include "language/language.h"
#include "nmea/reader.h"
#include "pointing/configuration.h"

#include <optional>
#include <string>
#include <vector>

namespace lookangle {

// Wrong usage: its words, exit status 2.
struct UsageError {
    std::string what;
};

struct Options {
    // The language of the text, the messages and the help (--language).
    language::Language language = language::Language::Polish;
    std::string separator;  // the regional decimal separator, or --separator
    std::vector<std::string> satellites;  // --satellite: only these are printed
    bool json = false;
    bool exact = false;
    std::optional<double> heading;  // degrees, 0 to 360
    calc::PositionWords words;
    std::optional<std::string> nmea;  // a file of NMEA data, "-" for standard input
    nmea::ReaderOptions reader;

    // The antenna's installation: blockage zones, the elevation mask and a
    // file that replaces the list of satellites. Any of them judges each
    // satellite and chooses the one to use (on the true angles).
    std::vector<pointing::Zone> zones;
    std::optional<double> mask;
    std::optional<std::string> satelliteList;
    bool judging() const { return !zones.empty() || mask || satelliteList || atMoment(); }

    // Satellites that move: files of orbital elements, the moment judged
    // (UTC seconds; the computer's clock without it) and the day's swing.
    // Any of them judges the satellites at a moment, and adds the skew, the
    // magnetic azimuth and the declination.
    std::vector<std::string> elements;
    std::optional<double> time;
    bool day = false;
    bool atMoment() const { return !elements.empty() || time || day; }

    // A planned route to look ahead along.
    std::optional<std::string> route;
    std::optional<double> depart;  // UTC seconds
    std::optional<double> speed;   // knots
    double stepMinutes = 10;
};

// Reads the arguments; false when --help or --version was answered. Throws
// UsageError.
bool parse(const std::vector<std::string> &args, Options &options);

} // namespace lookangle
