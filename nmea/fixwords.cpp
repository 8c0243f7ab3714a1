#include "nmea/fixwords.h"

#include <cmath>
#include <cstdint>

namespace nmea {

namespace {

struct Coordinate {
    std::string degrees;
    std::string minutes;
    bool negative = false;
};

// `value` in degrees, |value| at most `limit`: whole degrees padded to
// `width` digits and minutes to a tenth, rounded as a whole so that
// 59,95 minutes become the next degree's 00,0.
Coordinate coordinate(double value, double limit, int width, std::string_view separator)
{
    double magnitude = std::fabs(value);
    if (!(magnitude <= limit))  // also a NaN
        magnitude = std::isnan(value) ? 0 : limit;
    const auto tenths = static_cast<std::int64_t>(std::llround(magnitude * 600));
    Coordinate c;
    c.negative = value < 0 && tenths != 0;
    c.degrees = std::to_string(tenths / 600);
    if (c.degrees.size() < static_cast<std::size_t>(width))
        c.degrees.insert(0, static_cast<std::size_t>(width) - c.degrees.size(), '0');
    const auto minuteTenths = static_cast<int>(tenths % 600);
    c.minutes.push_back(static_cast<char>('0' + minuteTenths / 100));
    c.minutes.push_back(static_cast<char>('0' + minuteTenths / 10 % 10));
    c.minutes.append(separator);
    c.minutes.push_back(static_cast<char>('0' + minuteTenths % 10));
    return c;
}

} // namespace

FixWords fixWords(double latitude, double longitude, std::string_view separator)
{
    Coordinate lat = coordinate(latitude, 90, 2, separator);
    Coordinate lon = coordinate(longitude, 180, 3, separator);
    FixWords words;
    words.latDegrees = std::move(lat.degrees);
    words.latMinutes = std::move(lat.minutes);
    words.latHemisphere = lat.negative ? 'S' : 'N';
    words.lonDegrees = std::move(lon.degrees);
    words.lonMinutes = std::move(lon.minutes);
    words.lonHemisphere = lon.negative ? 'W' : 'E';
    return words;
}

} // namespace nmea
