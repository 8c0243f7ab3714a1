// A fix in the calculator's words: what a user would type into its four
// edits and which hemisphere buttons they would click.
#pragma once

#include <string>
#include <string_view>

namespace nmea {

struct FixWords {
    std::string latDegrees;   // two digits, "05"
    std::string latMinutes;   // "mm" + separator + tenths, "30,5"
    char latHemisphere = 'N'; // 'N' or 'S'
    std::string lonDegrees;   // three digits, "018"
    std::string lonMinutes;
    char lonHemisphere = 'E'; // 'W' or 'E'
};

// Degrees zero-padded to the edit's length, minutes rounded to the nearest
// tenth (60,0 carries into the degrees), the hemisphere from the sign.
// `separator` is the regional decimal separator, one character in UTF-8.
FixWords fixWords(double latitude, double longitude, std::string_view separator);

} // namespace nmea
