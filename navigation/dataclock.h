// The data's own time, in seconds that go forward, for what counts time in
// the data rather than on the computer's clock (how long another satellite
// has stood higher): a fix's UTC time of day, on its date when a sentence
// gave one. Without a date, a time more than twelve hours before the last is
// taken as the next day's.
#pragma once

#include "nmea/reader.h"

#include <optional>

namespace navigation {

class DataClock {
public:
    // Nothing when the fix's time does not read.
    std::optional<double> seconds(const nmea::Fix &fix);

private:
    std::optional<double> last_;
    double days_ = 0;  // days added to undated times
};

// "hhmmss[.s…]" as seconds of the day; "ddmmyy" as days since 1 January 2000
// (years 80 to 99 in the 1900s, negative then).
std::optional<double> secondsOfDay(const std::string &time);
std::optional<long> daysOfDate(const std::string &date);

} // namespace navigation
