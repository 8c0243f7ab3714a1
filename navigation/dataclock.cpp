#include "navigation/dataclock.h"

namespace navigation {

namespace {

bool digits(const std::string &text, std::size_t count)
{
    if (text.size() < count)
        return false;
    for (std::size_t i = 0; i < count; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

int two(const std::string &text, std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); }

// Days from 1 January 1970 to a day of the proleptic Gregorian calendar.
long daysFromCivil(long year, long month, long day)
{
    year -= month <= 2;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

} // namespace

std::optional<double> secondsOfDay(const std::string &time)
{
    if (!digits(time, 6))
        return std::nullopt;
    double seconds = two(time, 0) * 3600.0 + two(time, 2) * 60.0 + two(time, 4);
    if (time.size() > 7 && time[6] == '.') {
        double scale = 0.1;
        for (std::size_t i = 7; i < time.size() && time[i] >= '0' && time[i] <= '9'; ++i, scale /= 10)
            seconds += (time[i] - '0') * scale;
    }
    return seconds;
}

std::optional<long> daysOfDate(const std::string &date)
{
    if (date.size() != 6 || !digits(date, 6))
        return std::nullopt;
    const int yy = two(date, 4);
    return daysFromCivil(yy >= 80 ? 1900 + yy : 2000 + yy, two(date, 2), two(date, 0)) - daysFromCivil(2000, 1, 1);
}

std::optional<double> DataClock::seconds(const nmea::Fix &fix)
{
    const std::optional<double> time = secondsOfDay(fix.time);
    if (!time)
        return std::nullopt;
    double result;
    if (const std::optional<long> days = fix.date ? daysOfDate(*fix.date) : std::nullopt) {
        result = double(*days) * 86400 + *time;
        days_ = double(*days);
    } else {
        result = days_ * 86400 + *time;
        if (last_ && result < *last_ - 43200) {
            days_ += 1;
            result += 86400;
        }
    }
    last_ = result;
    return result;
}

} // namespace navigation
