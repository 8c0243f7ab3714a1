// Two-line element sets: one set's lines, checked column by column.
#include "orbit/elementsfile.h"
#include "orbit/words.h"

#include <charconv>
#include <cmath>

namespace orbit {

namespace {

using language::Phrase;

// Compares with the ASCII range because std::isdigit depends on the locale and is undefined for a
// negative char.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// 1-based inclusive columns, as element set formats count them.
std::string_view columns(std::string_view line, int first, int last)
{
    // Columns 3 to 7 become substr(2, 5). A line that is too short would give a shorter view, and
    // the callers index fixed positions in it, so checkLine must have confirmed the 69 characters
    // first.
    return line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

// The result is still a view into the caller's text. parseTle trims both lines before the length
// check, so a line end such as "\r\n" doesn't count towards the 69 columns.
std::string_view trimEnd(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

ReadError fault(int line, const Phrase &phrase, std::vector<ReadError::Argument> arguments)
{
    return ReadError{{}, line, 0, phrase, std::move(arguments)};
}

// Parses one line's fields; the first fault found ends it.
class LineReader {
public:
    // Holds only a view, so the line must outlive the reader, and it must already have passed
    // checkLine, since the methods index columns without checking the length.
    LineReader(std::string_view text, int number) : text_(text), number_(number) {}

    // The first fault stays here and later ones don't replace it, though the remaining fields are
    // still read. A field method that returns nothing has set it, so while it is empty every
    // optional they returned holds a value.
    std::optional<ReadError> error;

    void blanks(std::initializer_list<int> cols)
    {
        for (int c : cols)
            if (!error && text_[static_cast<std::size_t>(c - 1)] != ' ')
                error = fault(number_, words::notBlank,
                              {std::to_string(c), std::string(1, text_[static_cast<std::size_t>(c - 1)])});
    }

    // Digits only, with blanks before them allowed where `leadingBlanks`.
    std::optional<long long> integer(int first, int last, const Phrase &name, bool leadingBlanks = true)
    {
        std::string_view f = columns(text_, first, last);
        if (leadingBlanks)
            while (!f.empty() && f.front() == ' ')
                f.remove_prefix(1);
        long long value = 0;
        // A field that is blank throughout is empty by now and is refused, not read as zero.
        bool ok = !f.empty();
        for (char c : f) {
            ok = ok && isDigit(c);
            // Also runs for a character that isn't a digit; the value is then meaningless, but ok
            // is already false and it is dropped. The widest field read this way has seven
            // columns, so it can't overflow.
            value = value * 10 + (c - '0');
        }
        if (!ok)
            return bad(first, last, name);
        return value;
    }

    // A decimal number "ddd.dddd", blanks before it allowed.
    std::optional<double> decimal(int first, int last, const Phrase &name)
    {
        std::string_view f = columns(text_, first, last);
        while (!f.empty() && f.front() == ' ')
            f.remove_prefix(1);
        int digits = 0, points = 0;
        for (char c : f) {
            if (isDigit(c))
                ++digits;
            else if (c == '.')
                ++points;
            else
                return bad(first, last, name);
        }
        // "51.6416" and "51" pass, while "." and "5.1.6" don't. The loop above refuses signs and
        // blanks after the number, so a value from here can't be negative.
        if (digits == 0 || points > 1)
            return bad(first, last, name);
        double value = 0;
        const auto r = std::from_chars(f.data(), f.data() + f.size(), value);
        if (r.ec != std::errc() || r.ptr != f.data() + f.size())
            return bad(first, last, name);
        return value;
    }

    // " 12345-3": a sign (blank, + or -), five digits of a mantissa after an
    // assumed decimal point, and the power of ten with its sign.
    std::optional<double> exponent(int first, const Phrase &name)
    {
        // Eight columns: the sign, five digits, the sign of the power and its single digit.
        const int last = first + 7;
        const std::string_view f = columns(text_, first, last);
        const bool ok = (f[0] == ' ' || f[0] == '+' || f[0] == '-') && isDigit(f[1]) && isDigit(f[2]) &&
                        isDigit(f[3]) && isDigit(f[4]) && isDigit(f[5]) && (f[6] == '+' || f[6] == '-') &&
                        isDigit(f[7]);
        if (!ok)
            return bad(first, last, name);
        // "0.ddddde±p" read as one number, so that it is the double nearest
        // to the decimal value.
        std::string number = "0.";
        number += f.substr(1, 5);
        number += 'e';
        number += f[6];
        number += f[7];
        double value = 0;
        // " 12345-3" becomes "0.12345e-3", that is 0.00012345. The result code needs no check, as
        // the form was verified above and a power of at most 9 is well within a double. The sign
        // is applied afterwards.
        std::from_chars(number.data(), number.data() + number.size(), value);
        return f[0] == '-' ? -value : value;
    }

    // Returns nullopt so that a method can record the fault and return in one statement, whichever
    // optional type it has. Callers that test a field themselves ignore the result.
    std::nullopt_t bad(int first, int last, const Phrase &name)
    {
        if (!error)
            error = fault(number_, words::badField,
                          {name, std::to_string(first), std::to_string(last), std::string(columns(text_, first, last))});
        return std::nullopt;
    }

private:
    std::string_view text_;
    int number_;
};

// The checks every line goes through before its fields: its number, its
// length, its checksum.
std::optional<ReadError> checkLine(std::string_view line, int number)
{
    const char expected = static_cast<char>('0' + number);
    // A line of one character gets past the test for the blank and is then refused for its length.
    // The test for an empty line must come first, before line[0] is read.
    if (line.empty() || line[0] != expected || (line.size() > 1 && line[1] != ' '))
        return fault(number, words::lineNumber, {std::string(line.substr(0, 2)), std::string(1, expected)});
    // Must precede the checksum test, which reads line[68], the last column.
    if (line.size() != 69)
        return fault(number, words::lineLength, {std::to_string(line.size())});
    const int sum = tleChecksum(line);
    if (!isDigit(line[68]) || line[68] - '0' != sum)
        return fault(number, words::badChecksum, {std::string(1, line[68]), std::to_string(sum)});
    return std::nullopt;
}

} // namespace

Result<Elements> parseTle(std::string_view line1, std::string_view line2, std::string_view name)
{
    line1 = trimEnd(line1);
    line2 = trimEnd(line2);
    if (auto e = checkLine(line1, 1))
        return *e;

    Elements el;
    el.name = std::string(trimEnd(name));
    namespace f = words::field;

    LineReader one(line1, 1);
    one.blanks({2, 9, 18, 33, 44, 53, 62, 64});
    const auto number1 = parseCatalogueNumber(columns(line1, 3, 7));
    if (!number1)
        one.bad(3, 7, f::catalogueNumber);
    const char classification = line1[7];
    if (classification != 'U' && classification != 'C' && classification != 'S')
        one.bad(8, 8, f::classification);
    const std::string_view designator = columns(line1, 10, 17);
    for (char c : designator)
        if (!(isDigit(c) || (c >= 'A' && c <= 'Z') || c == ' '))
            one.bad(10, 17, f::designator);
    // The epoch: YYDDD.DDDDDDDD.
    const std::string_view epoch = columns(line1, 19, 32);
    // The view has 14 characters, with the point at index 5 and digits everywhere else, as in
    // "24045.50000000". The arithmetic on single characters further down relies on this.
    bool epochForm = epoch[5] == '.';
    for (std::size_t i = 0; i < epoch.size(); ++i)
        epochForm = epochForm && (i == 5 || isDigit(epoch[i]));
    if (!epochForm)
        one.bad(19, 32, f::epoch);
    // The first derivative: a sign (blank, + or -) and ".dddddddd".
    const std::string_view dot = columns(line1, 34, 43);
    bool dotForm = (dot[0] == ' ' || dot[0] == '+' || dot[0] == '-') && dot[1] == '.';
    for (std::size_t i = 2; i < dot.size(); ++i)
        dotForm = dotForm && isDigit(dot[i]);
    if (!dotForm)
        one.bad(34, 43, f::meanMotionDot);
    const auto ddot = one.exponent(45, f::meanMotionDdot);
    const auto bstar = one.exponent(54, f::bstar);
    const char ephemeris = line1[62];
    if (!(isDigit(ephemeris) || ephemeris == ' '))
        one.bad(63, 63, f::ephemerisType);
    const auto set = one.integer(65, 68, f::elementSetNumber);
    if (one.error)
        return *one.error;

    const int yy = (epoch[0] - '0') * 10 + (epoch[1] - '0');
    // Two-digit years from 57 to 99 belong to the 1900s and 00 to 56 to the 2000s: 98 gives 1998,
    // 24 gives 2024.
    const int year = yy >= 57 ? 1900 + yy : 2000 + yy;
    const int day = (epoch[2] - '0') * 100 + (epoch[3] - '0') * 10 + (epoch[4] - '0');
    long long eighths = 0;
    // Gathers the eight digits after the point as an integer, so "50000000" divided by 1e8 is 0.5,
    // half a day.
    for (char c : epoch.substr(6))
        eighths = eighths * 10 + (c - '0');
    const auto when = Epoch::fromDayOfYear(year, day, static_cast<double>(eighths) / 1e8);
    // Three digits can spell any day from 000 to 999, so the form check alone doesn't make it a
    // day of that year.
    if (!when)
        return fault(1, words::noSuchDay, {std::to_string(day), std::to_string(year)});
    {
        // " .00016717" is read as "0.00016717". The sign column is left out because from_chars
        // doesn't accept a plus.
        std::string text = "0";
        text += dot.substr(1);
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        el.meanMotionDot = dot[0] == '-' ? -value : value;
    }
    el.catalogueNumber = *number1;
    el.classification = classification;
    el.designator = designatorFromTle(designator);
    el.epoch = *when;
    el.meanMotionDdot = *ddot;
    el.bstar = *bstar;
    el.ephemerisType = ephemeris == ' ' ? 0 : ephemeris - '0';
    el.elementSetNumber = static_cast<int>(*set);

    if (auto e = checkLine(line2, 2))
        return *e;
    LineReader two(line2, 2);
    two.blanks({2, 8, 17, 26, 34, 43, 52});
    const auto number2 = parseCatalogueNumber(columns(line2, 3, 7));
    if (!number2)
        two.bad(3, 7, f::catalogueNumber);
    const auto inclination = two.decimal(9, 16, f::inclination);
    const auto raan = two.decimal(18, 25, f::raan);
    // Seven digits after an assumed point, so blanks are refused: "0006703" is divided by 1e7
    // below to give 0.0006703, and the result stays below 1.
    const auto eccentricity = two.integer(27, 33, f::eccentricity, false);
    const auto perigee = two.decimal(35, 42, f::argumentOfPerigee);
    const auto anomaly = two.decimal(44, 51, f::meanAnomaly);
    const auto motion = two.decimal(53, 63, f::meanMotion);
    // Follows the mean motion directly, with no blank column between 63 and 64, so only the fixed
    // columns separate the two numbers.
    const auto revolution = two.integer(64, 68, f::revolutionNumber);
    if (two.error)
        return *two.error;
    if (*number2 != *number1)
        return fault(2, words::catalogueMismatch, {std::string(columns(line2, 3, 7)), std::string(columns(line1, 3, 7))});
    // Only the upper limits need testing, since decimal() accepts no minus sign. The limits
    // themselves, 180 and 360, are allowed.
    if (*inclination > 180)
        two.bad(9, 16, f::inclination);
    if (*raan > 360)
        two.bad(18, 25, f::raan);
    if (*perigee > 360)
        two.bad(35, 42, f::argumentOfPerigee);
    if (*anomaly > 360)
        two.bad(44, 51, f::meanAnomaly);
    if (two.error)
        return *two.error;
    // With no sign possible, this catches a mean motion of zero, which has the right form but
    // describes no orbit.
    if (!(*motion > 0))
        return fault(2, words::badMeanMotion, {std::string(columns(line2, 53, 63))});

    el.inclination = *inclination;
    el.raan = *raan;
    el.eccentricity = static_cast<double>(*eccentricity) / 1e7;
    el.argumentOfPerigee = *perigee;
    el.meanAnomaly = *anomaly;
    el.meanMotion = *motion;
    el.revolutionNumber = static_cast<int>(*revolution);
    // Keeps copies of the trimmed lines, so the elements don't depend on the caller's buffers.
    el.tle = {std::string(line1), std::string(line2)};
    return el;
}

} // namespace orbit
