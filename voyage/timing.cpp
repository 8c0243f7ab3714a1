/*
 * Converts between text and UTC seconds since 1970, and gives each waypoint of a route an arrival
 * and a departure. The conversions count days in integers and never ask the system for its time
 * zone. plan() measures the legs first, then either runs them all at one speed from a given
 * departure or starts from the route's schedule. In the second case it fills gaps from leg speeds,
 * then spreads what is left between known times, and last checks the order, each step relying on
 * the times left by the one before.
 */
#include "voyage/timing.h"

#include "legline.h"
#include "voyage/words.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace voyage {

namespace {

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March, so that a leap day falls at the end: January and February
    // belong to the year before.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted to round down: -1 gives era
    // -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: 1 March gives 0, 1 January gives (153 * 10 + 2) / 5 = 306.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 1970-01-01 the era is 4 and doe 135080, together
    // 719468, so the result is 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month, day;
};

// The inverse of daysFromCivil(), through the same March-based eras.
Civil civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing: day 1460, the leap day ending year 3, gives 1459 /
    // 365 = 3 and not 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts from March as 0, so 10 and 11 are January and February, for which the return adds
    // the year back.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

bool leap(std::int64_t y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

unsigned daysIn(std::int64_t y, unsigned m)
{
    static constexpr unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : days[m - 1];
}

// Reads exactly `count` digits at `at`, moving past them.
bool digits(std::string_view text, std::size_t &at, std::size_t count, unsigned &value)
{
    // On failure `at` stays put, though `value` may already hold some of the digits.
    if (at + count > text.size())
        return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    at += count;
    return true;
}

bool literal(std::string_view text, std::size_t &at, std::string_view accepted)
{
    if (at >= text.size() || accepted.find(text[at]) == std::string_view::npos)
        return false;
    ++at;
    return true;
}

} // namespace

// Accepts the whole text or nothing. A time without a zone is read as UTC, and fractions of a
// second may have any number of digits.
std::optional<double> parseTime(std::string_view text)
{
    std::size_t at = 0;
    unsigned year, month, day, hour, minute, second;
    if (!(digits(text, at, 4, year) && literal(text, at, "-") && digits(text, at, 2, month) &&
          literal(text, at, "-") && digits(text, at, 2, day) && literal(text, at, "Tt") &&
          digits(text, at, 2, hour) && literal(text, at, ":") && digits(text, at, 2, minute) &&
          literal(text, at, ":") && digits(text, at, 2, second)))
        return std::nullopt;
    // The month is tested before daysIn() uses it as an index. A leap second, written as 60, is
    // refused.
    if (month < 1 || month > 12 || day < 1 || day > daysIn(year, month) || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    double fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        double scale = 0.1;
        const std::size_t first = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            fraction += (text[at] - '0') * scale;
            scale /= 10;
            ++at;
        }
        // A point needs at least one digit after it.
        if (at == first)
            return std::nullopt;
    }
    int offsetMinutes = 0;
    if (at < text.size()) {
        if (literal(text, at, "Zz")) {
            // UTC
        } else if (text[at] == '+' || text[at] == '-') {
            const int sign = text[at] == '-' ? -1 : 1;
            ++at;
            unsigned oh, om;
            if (!(digits(text, at, 2, oh) && literal(text, at, ":") && digits(text, at, 2, om)) || oh > 14 ||
                om > 59 || (oh == 14 && om != 0))
                return std::nullopt;
            offsetMinutes = sign * static_cast<int>(oh * 60 + om);
        } else {
            return std::nullopt;
        }
    }
    if (at != text.size())
        return std::nullopt;
    // Local time is ahead of UTC for a positive offset, hence the subtraction: 12:00:00+02:00
    // becomes 10:00 UTC.
    const std::int64_t seconds = daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second -
                                 static_cast<std::int64_t>(offsetMinutes) * 60;
    return static_cast<double>(seconds) + fraction;
}

// Rounds to the nearest whole second, so a fraction read by parseTime() is not kept.
std::string formatTime(double utcSeconds)
{
    const auto whole = static_cast<std::int64_t>(std::llround(utcSeconds));
    std::int64_t days = whole / 86400;
    std::int64_t rest = whole % 86400;
    // The remainder takes the sign of the dividend: -1 becomes 86399 on day -1, that is
    // 1969-12-31T23:59:59Z.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    const Civil c = civilFromDays(days);
    char text[48];
    // The quick way below has room for exactly four digits of the year.
    if (c.year < 0 || c.year > 9999) {
        std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02d:%02d:%02dZ", static_cast<long long>(c.year), c.month,
                      c.day, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                      static_cast<int>(rest % 60));
        return text;
    }
    // The same digits written one by one: a voyage's samples format many.
    const auto put = [&](int at, long long value, int digits) {
        // Fills from the last digit backwards, which leaves leading zeros.
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            text[at + i] = static_cast<char>('0' + value % 10);
    };
    // 20 characters and the terminating null.
    std::memcpy(text, "0000-00-00T00:00:00Z", 21);
    put(0, c.year, 4);
    put(5, c.month, 2);
    put(8, c.day, 2);
    put(11, rest / 3600, 2);
    put(14, rest / 60 % 60, 2);
    put(17, rest % 60, 2);
    return std::string(text, 20);
}

namespace {

const std::string &waypointName(const Waypoint &w)
{
    return w.name.empty() ? w.id : w.name;
}

template <typename... Arguments>
RouteError usage(const Route &route, const language::Phrase &phrase, const Arguments &...arguments)
{
    return routeError(RouteError::Kind::Usage, route.file, 0, words::both(phrase, arguments...));
}

} // namespace

// A given departure overrides the schedule altogether. Without one, the schedule must hold an
// entry for each waypoint, as it is read by the waypoint's index.
Expected<TimedRoute> plan(const Route &route, std::optional<Departure> departure)
{
    const std::size_t n = route.waypoints.size();
    TimedRoute timed;
    timed.route = route;
    for (std::size_t k = 0; k + 1 < n; ++k)
        timed.legNm.push_back(LegLine(route.waypoints[k], route.waypoints[k + 1]).metres() / metresPerNauticalMile);
    // The result is in seconds: 10 nautical miles at 20 knots give 1800. Leg k joins waypoints k
    // and k + 1.
    auto hours = [&](std::size_t leg, double knots) { return timed.legNm[leg] / knots * 3600; };

    if (departure) {
        // Written as a negation so that NaN is refused too.
        if (!(departure->speedKnots > 0) || !std::isfinite(departure->speedKnots) || !std::isfinite(departure->time))
            return usage(route, words::speedMustBeAboveZero);
        timed.fromUser = true;
        timed.arrival.assign(n, departure->time);
        timed.departure.assign(n, departure->time);
        for (std::size_t k = 0; k + 1 < n; ++k)
            timed.arrival[k + 1] = timed.departure[k + 1] = timed.departure[k] + hours(k, departure->speedKnots);
        return timed;
    }

    std::vector<std::optional<double>> arrival(n), leaving(n);
    std::vector<std::optional<double>> speed(n);
    std::vector<int> line(n, 0);
    bool any = false;
    if (route.schedule) {
        for (std::size_t i = 0; i < n; ++i) {
            const ScheduledTime &t = route.schedule->times[i];
            // A single given time serves as both arrival and departure, a stay of no length; so
            // the two are either both set or both empty.
            arrival[i] = t.eta ? t.eta : t.etd;
            leaving[i] = t.etd ? t.etd : t.eta;
            speed[i] = t.speedKnots;
            line[i] = t.line;
            any = any || arrival[i];
        }
    }
    // This also turns back a route without waypoints, before index 0 and n - 1 are used below.
    if (!any)
        return usage(route, words::noTimes);

    // Along a leg with a speed, from a waypoint with a time to one without:
    // forwards, then backwards.
    for (std::size_t i = 1; i < n; ++i) {
        // A waypoint's speed belongs to the leg that ends there. A time filled in here can serve
        // the next leg in turn.
        if (!arrival[i] && leaving[i - 1] && speed[i])
            arrival[i] = leaving[i] = *leaving[i - 1] + hours(i - 1, *speed[i]);
    }
    for (std::size_t i = n - 1; i > 0; --i) {
        if (!leaving[i - 1] && arrival[i] && speed[i])
            leaving[i - 1] = arrival[i - 1] = *arrival[i] - hours(i - 1, *speed[i]);
    }
    // With both ends known, the search for the next known time below always stops inside the
    // route.
    if (!leaving[0])
        return usage(route, words::noDepartureTime, waypointName(route.waypoints[0]));
    if (!arrival[n - 1])
        return usage(route, words::noArrivalTime, waypointName(route.waypoints[n - 1]));
    // Between two waypoints with times, at an even speed.
    for (std::size_t a = 0; a + 1 < n;) {
        std::size_t b = a + 1;
        while (!arrival[b])
            ++b;
        double total = 0;
        for (std::size_t k = a; k < b; ++k)
            total += timed.legNm[k];
        double run = 0;
        for (std::size_t i = a + 1; i < b; ++i) {
            run += timed.legNm[i - 1];
            // The share is by distance: with legs of 10 and 30 miles and 7200 s between the known
            // times, the middle waypoint comes 1800 s after the start. Where the distance is zero,
            // it gets the start's time.
            const double share = total > 0 ? run / total : 0;
            arrival[i] = leaving[i] = *leaving[a] + (*arrival[b] - *leaving[a]) * share;
        }
        a = b;
    }
    for (std::size_t i = 0; i < n; ++i) {
        timed.arrival.push_back(*arrival[i]);
        timed.departure.push_back(*leaving[i]);
    }
    // The file's own times are in order (the reader checks); times worked
    // out from a speed may not be.
    for (std::size_t i = 1; i < n; ++i) {
        // Equal times pass; only a step backwards is an error.
        if (timed.arrival[i] < timed.departure[i - 1] || timed.departure[i] < timed.arrival[i]) {
            return routeError(RouteError::Kind::File, route.file, line[i] ? line[i] : line[i - 1],
                              words::both(words::speedsDisagree, waypointName(route.waypoints[i]),
                                          formatTime(timed.arrival[i]), formatTime(timed.departure[i - 1])));
        }
    }
    return timed;
}

} // namespace voyage
