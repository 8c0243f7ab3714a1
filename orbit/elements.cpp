/*
 * Converts a satellite's elements to and from the text columns of a TLE, and UTC instants to and
 * from a day start plus a fraction. The calendar helpers at the top work in whole days since 1970,
 * and the Epoch methods and the epoch field of a TLE are built on them. To write a set, writeTle
 * first tries the stored source lines and otherwise hands over to formatTle, which turns each
 * value into fixed-width text and ends both lines with a checksum. A value that cannot be written
 * makes the whole result empty, so no half-filled line gets out.
 */
#include "orbit/elements.h"

#include "orbit/elementsfile.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace orbit {

namespace {

constexpr double secondsPerDay = 86400.0;
// The Julian date of 1970-01-01 0h UTC. It ends in .5 because Julian days begin at noon, so
// subtracting it from a day's 0h leaves a whole number.
constexpr double unixEpoch = 2440587.5;

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t y, int m, int d)
{
    // The year is counted from March, which puts the leap day at its very end; January and
    // February therefore belong to the year before.
    y -= m <= 2;
    // Division truncates toward zero, so a negative year is shifted first to get the floor. yoe
    // then stays within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Months counted from March (0 to 11) have lengths that (153 * month + 2) / 5 sums without a
    // table: April, month 1, starts at day 31, and January, month 10, at day 306.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 1970-01-01: era 4, doe 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    std::int64_t year;
    int month, day;
};
// The inverse of daysFromCivil, through the same eras and March-based years.
Civil civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 gives the year of the era
    // even on its last day. Day 135080 of an era gives 134991 / 365 = 369.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the calendar year they were moved out of.
    return {yoe + era * 400 + (m <= 2), m, d};
}

bool leap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, since it indexes the table; fromCalendar checks that before it calls.
int daysInMonth(std::int64_t y, int m)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : days[m - 1];
}

// Whole days since 1970. The Julian day must be finite for the cast to be defined, which formatTle
// checks first.
std::int64_t dayNumber(const Epoch &e) { return static_cast<std::int64_t>(std::floor(e.julianDay - unixEpoch)); }

// A value in fixed notation with `decimals` decimals, correctly rounded.
// Nothing where the value needs more than 63 characters.
std::optional<std::string> fixed(double value, int decimals)
{
    // std::to_chars ignores the locale, so the decimal mark is a point everywhere. It writes no
    // terminating zero, hence the string is built up to r.ptr.
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (r.ec != std::errc())
        return std::nullopt;
    return std::string(buffer, r.ptr);
}

std::string padLeft(std::string text, std::size_t width, char fill = ' ')
{
    if (text.size() < width)
        text.insert(0, width - text.size(), fill);
    return text;
}

// An angle in 8 columns, "ddd.dddd": nothing below `low` or beyond the
// columns.
std::optional<std::string> angle(double value, double high)
{
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
    if (!(value >= 0 && value <= high))
        return std::nullopt;
    const auto text = fixed(value, 4);
    if (!text || text->size() > 8)
        return std::nullopt;
    return padLeft(*text, 8);
}

// An assumed-decimal-point exponent field, " 12345-3": the sign, five digits
// of the mantissa 0.12345 and the power of ten. Zero is " 00000-0"; a value
// too small for the field is written as zero, too large is nothing.
std::optional<std::string> exponentField(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    if (value == 0)
        return std::string(" 00000-0");
    char buffer[64];
    // d.dddde±xx: the mantissa's five digits correctly rounded.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 4);
    const std::string text(buffer, r.ptr);
    const std::size_t e = text.find('e');
    // Drops the point: 0.00012345 prints as "1.2345e-04", giving the digits 12345.
    const std::string digits = text.substr(0, 1) + text.substr(2, 4);
    // One is added because the field's mantissa begins after the point: 1.2345e-04 is 0.12345e-3,
    // so the power is -3 and the field " 12345-3". The exponent is read after rounding, so
    // 9.99996e-05 correctly becomes " 10000-3".
    const int power = std::atoi(text.c_str() + e + 1) + 1;  // 0.ddddd × 10^power
    if (power > 9)
        return std::nullopt;
    if (power < -9)
        return std::string(" 00000-0");
    std::string field;
    field += value < 0 ? '-' : ' ';
    field += digits;
    // A power of zero takes the minus sign, as in the zero field: 0.5 is " 50000-0".
    field += power > 0 ? '+' : '-';
    field += static_cast<char>('0' + std::abs(power));
    return field;
}

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

// The day numbers are subtracted before the fraction is added; adding it to the full Julian date
// first would cost it its last digits.
double Epoch::unixSeconds() const { return ((julianDay - unixEpoch) + fraction) * secondsPerDay; }

// Measures from the day's 0h and takes the fraction off last, so the large day count never absorbs
// it. The result is negative for a time before the epoch.
double Epoch::daysUntil(double utcSeconds) const
{
    return (utcSeconds - (julianDay - unixEpoch) * secondsPerDay) / secondsPerDay - fraction;
}

std::optional<Epoch> Epoch::fromDayOfYear(int year, int dayOfYear, double fraction)
{
    if (dayOfYear < 1 || dayOfYear > (leap(year) ? 366 : 365) || !(fraction >= 0 && fraction < 1))
        return std::nullopt;
    return Epoch{unixEpoch + static_cast<double>(daysFromCivil(year, 1, 1) + dayOfYear - 1), fraction};
}

// The month is tested before daysInMonth uses it as an index. A leap second, 23:59:60, is refused.
std::optional<Epoch> Epoch::fromCalendar(int year, int month, int day, int hour, int minute, double second)
{
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || !(second >= 0 && second < 60))
        return std::nullopt;
    const double fraction = ((hour * 60 + minute) * 60 + second) / secondsPerDay;
    // A second just below 60 at 23:59 can round up to a full day in the sum, which would break the
    // rule that a fraction stays below 1.
    if (!(fraction < 1))
        return std::nullopt;
    return Epoch{unixEpoch + static_cast<double>(daysFromCivil(year, month, day)), fraction};
}

Epoch Epoch::fromUnixSeconds(double utcSeconds)
{
    // Floor, not truncation, keeps the fraction non-negative before 1970: -1 s is day -1 with the
    // fraction 86399/86400.
    const double days = std::floor(utcSeconds / secondsPerDay);
    double fraction = (utcSeconds - days * secondsPerDay) / secondsPerDay;
    // A tiny negative time such as -1e-20 s falls on day -1, and its fraction rounds to exactly 1;
    // the largest double below 1 is taken instead.
    if (fraction >= 1)
        fraction = std::nextafter(1.0, 0.0);
    return Epoch{unixEpoch + days, fraction};
}

int Epoch::year() const { return static_cast<int>(civilFromDays(dayNumber(*this)).year); }

int Epoch::dayOfYear() const
{
    const std::int64_t days = dayNumber(*this);
    return static_cast<int>(days - daysFromCivil(civilFromDays(days).year, 1, 1) + 1);
}

// Numbers are compared exactly, without a tolerance, so the smallest edit makes writeTle give up
// the stored lines.
bool Elements::sameElements(const Elements &o) const
{
    return catalogueNumber == o.catalogueNumber && designator == o.designator && classification == o.classification &&
           epoch == o.epoch && meanMotion == o.meanMotion && meanMotionDot == o.meanMotionDot &&
           meanMotionDdot == o.meanMotionDdot && bstar == o.bstar && eccentricity == o.eccentricity &&
           inclination == o.inclination && raan == o.raan && argumentOfPerigee == o.argumentOfPerigee &&
           meanAnomaly == o.meanAnomaly && ephemerisType == o.ephemerisType &&
           elementSetNumber == o.elementSetNumber && revolutionNumber == o.revolutionNumber;
}

std::optional<int> parseCatalogueNumber(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (text.empty() || text.size() > 5)
        return std::nullopt;
    int value = 0;
    std::size_t i = 0;
    // A letter stands for the two leading digits and needs the full five characters; plain digits
    // may be fewer.
    if (isUpper(text[0])) {
        if (text.size() != 5 || text[0] == 'I' || text[0] == 'O')
            return std::nullopt;
        // A=10 … Z=33, I and O left out.
        int letter = text[0] - 'A' + 10;
        if (text[0] > 'I')
            --letter;
        if (text[0] > 'O')
            --letter;
        value = letter;
        i = 1;
    }
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::optional<std::string> formatCatalogueNumber(int number)
{
    if (number < 0 || number > 339999)
        return std::nullopt;
    if (number < 100000)
        return padLeft(std::to_string(number), 5, '0');
    // The 24 letters stand for 10 to 33: 100000 gives index 0, "A0000", and 339999 gives index 23,
    // "Z9999".
    static constexpr char letters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";
    return letters[number / 10000 - 10] + padLeft(std::to_string(number % 10000), 4, '0');
}

std::string designatorFromTle(std::string_view columns)
{
    while (!columns.empty() && columns.back() == ' ')
        columns.remove_suffix(1);
    // YYNNNP, P one to three letters.
    const bool standard = columns.size() >= 6 && columns.size() <= 8 && isDigit(columns[0]) && isDigit(columns[1]) &&
                          isDigit(columns[2]) && isDigit(columns[3]) && isDigit(columns[4]) &&
                          [&] {
                              for (std::size_t i = 5; i < columns.size(); ++i)
                                  if (!isUpper(columns[i]))
                                      return false;
                              return true;
                          }();
    if (!standard)
        return std::string(columns);
    // The two-digit year splits at 57: "98067A" becomes "1998-067A" and "24001B" becomes
    // "2024-001B".
    const int yy = (columns[0] - '0') * 10 + (columns[1] - '0');
    return std::to_string(yy >= 57 ? 1900 + yy : 2000 + yy) + "-" + std::string(columns.substr(2, 3)) +
           std::string(columns.substr(5));
}

std::optional<std::string> designatorToTle(std::string_view d)
{
    // YYYY-NNNP, P one to three letters, in the years a TLE can write.
    const bool standard = d.size() >= 9 && d.size() <= 11 && d[4] == '-' && isDigit(d[0]) && isDigit(d[1]) &&
                          isDigit(d[2]) && isDigit(d[3]) && isDigit(d[5]) && isDigit(d[6]) && isDigit(d[7]) &&
                          [&] {
                              for (std::size_t i = 8; i < d.size(); ++i)
                                  if (!isUpper(d[i]))
                                      return false;
                              return true;
                          }();
    if (standard) {
        const int year = std::atoi(std::string(d.substr(0, 4)).c_str());
        // Outside these hundred years two digits would read back as another century: 2057 would be
        // written 57, which designatorFromTle takes for 1957.
        if (year < 1957 || year > 2056)
            return std::nullopt;
        return std::string(d.substr(2, 2)) + std::string(d.substr(5, 3)) + std::string(d.substr(8));
    }
    // An empty designator passes here and below, and formatTle fills its columns with blanks.
    if (d.size() > 8)
        return std::nullopt;
    // Otherwise as it is, where its characters are those a TLE's columns hold.
    for (char c : d)
        if (!(isDigit(c) || isUpper(c) || c == ' '))
            return std::nullopt;
    return std::string(d);
}

bool nearGeostationary(const Elements &elements) { return elements.meanMotion >= 0.9 && elements.meanMotion <= 1.1; }

double ageDays(const Elements &elements, double utcSeconds) { return elements.epoch.daysUntil(utcSeconds); }

int tleChecksum(std::string_view line)
{
    int sum = 0;
    // Stops before column 69, so a line gives the same sum with or without its own checksum digit.
    for (std::size_t i = 0; i < line.size() && i < 68; ++i) {
        if (isDigit(line[i]))
            sum += line[i] - '0';
        else if (line[i] == '-')
            sum += 1;
    }
    return sum % 10;
}

std::optional<std::array<std::string, 2>> formatTle(const Elements &e)
{
    const auto number = formatCatalogueNumber(e.catalogueNumber);
    const auto designator = designatorToTle(e.designator);
    if (!number || !designator || !(e.classification == 'U' || e.classification == 'C' || e.classification == 'S'))
        return std::nullopt;

    // The epoch to 1e-8 day, carried into the next day where it rounds up.
    if (!std::isfinite(e.epoch.julianDay) || !(e.epoch.fraction >= 0 && e.epoch.fraction < 1))
        return std::nullopt;
    std::int64_t day = dayNumber(e.epoch);
    // Counts units of 1e-8 day. A fraction of 0.999999996 rounds to 100000000, which needs nine
    // digits, so it becomes 0 of the next day.
    auto eighths = static_cast<std::int64_t>(std::llround(e.epoch.fraction * 1e8));
    if (eighths >= 100000000) {
        eighths -= 100000000;
        ++day;
    }
    // Taken after the carry, so that an epoch rounded up at the end of 31 December is written as
    // day 001 of the new year.
    const std::int64_t year = civilFromDays(day).year;
    if (year < 1957 || year > 2056)
        return std::nullopt;
    const std::int64_t doy = day - daysFromCivil(year, 1, 1) + 1;
    const std::string epoch = padLeft(std::to_string(year % 100), 2, '0') + padLeft(std::to_string(doy), 3, '0') +
                              "." + padLeft(std::to_string(eighths), 8, '0');

    // The first derivative: sign and ".dddddddd".
    if (!(std::fabs(e.meanMotionDot) < 1))
        return std::nullopt;
    // Tested again after rounding: 0.999999996 is below 1 but rounds to a digit too many for the
    // field. Unlike the epoch, it has nothing to carry into.
    const auto dotDigits = static_cast<std::int64_t>(std::llround(std::fabs(e.meanMotionDot) * 1e8));
    if (dotDigits >= 100000000)
        return std::nullopt;
    // A negative value that rounds to zero gets a blank, so that no "-.00000000" is written.
    const std::string dot = std::string(1, e.meanMotionDot < 0 && dotDigits != 0 ? '-' : ' ') + "." +
                            padLeft(std::to_string(dotDigits), 8, '0');
    const auto ddot = exponentField(e.meanMotionDdot);
    const auto bstar = exponentField(e.bstar);
    if (!ddot || !bstar || e.ephemerisType < 0 || e.ephemerisType > 9 || e.elementSetNumber < 0 ||
        e.elementSetNumber > 9999)
        return std::nullopt;

    // The parts and the blanks between them add up to 68 characters whatever the values, as each
    // part is padded or refused beforehand. The checksum then becomes the 69th.
    std::string line1 = "1 " + *number + e.classification + " " + *designator;
    line1 += std::string(8 - designator->size(), ' ');
    line1 += " " + epoch + " " + dot + " " + *ddot + " " + *bstar + " " +
             static_cast<char>('0' + e.ephemerisType) + " " + padLeft(std::to_string(e.elementSetNumber), 4);
    line1 += static_cast<char>('0' + tleChecksum(line1));

    const auto inclination = angle(e.inclination, 180);
    const auto raan = angle(e.raan, 360);
    const auto perigee = angle(e.argumentOfPerigee, 360);
    const auto anomaly = angle(e.meanAnomaly, 360);
    if (!inclination || !raan || !perigee || !anomaly)
        return std::nullopt;
    if (!(e.eccentricity >= 0 && e.eccentricity < 1))
        return std::nullopt;
    // The columns hold seven digits with the point left out: 0.0006703 is written 0006703.
    const auto eccDigits = static_cast<std::int64_t>(std::llround(e.eccentricity * 1e7));
    if (eccDigits >= 10000000)
        return std::nullopt;
    if (!(e.meanMotion > 0))
        return std::nullopt;
    const auto motion = fixed(e.meanMotion, 8);
    // Eleven columns hold at most 99.99999999. A positive motion too small for eight decimals
    // would print as zero and is refused like zero itself.
    if (!motion || motion->size() > 11 || *motion == "0.00000000" || e.revolutionNumber < 0 || e.revolutionNumber > 99999)
        return std::nullopt;

    // The mean motion and the revolution number stand side by side without a blank, so only their
    // padding keeps the columns apart.
    std::string line2 = "2 " + *number + " " + *inclination + " " + *raan + " " +
                        padLeft(std::to_string(eccDigits), 7, '0') + " " + *perigee + " " + *anomaly + " " +
                        padLeft(*motion, 11) + padLeft(std::to_string(e.revolutionNumber), 5);
    line2 += static_cast<char>('0' + tleChecksum(line2));
    return std::array<std::string, 2>{line1, line2};
}

std::optional<std::array<std::string, 2>> writeTle(const Elements &e)
{
    if (!e.tle[0].empty() && !e.tle[1].empty()) {
        // The stored lines are parsed again and compared rather than trusted, since a caller may
        // have changed an element after reading. On any difference, or if they no longer parse,
        // the lines are written anew.
        const auto again = parseTle(e.tle[0], e.tle[1]);
        if (again && again->sameElements(e))
            return again->tle;
    }
    return formatTle(e);
}

} // namespace orbit
