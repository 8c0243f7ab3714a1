// Reading typed numbers: calc::textToNumber against a second, simpler
// reading of the same grammar.
//
// The first byte chooses the decimal separator (even: ",", odd: "."), the
// rest is the text. The second reading checks the shape of the text piece by
// piece (blanks, sign, digits with at most one separator, exponent, blanks),
// then lets std::strtold read a normalised copy ("-123.45e67"). Both must
// agree on which texts are bad, and on the value to within one unit in the
// last place of the double it is stored as: scaling by a power of ten in
// extended precision and reading the whole decimal text at once may round
// the last bit differently, never more.
#include "calculator/calcvalue.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool allDigits(std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; }

struct Reading {
    bool bad = true;
    long double value = 0;
};

// The grammar, read by splitting rather than scanning.
Reading secondReading(std::string_view text, std::string_view separator)
{
    Reading bad;
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return bad;  // empty or blanks only
    std::string_view body = text.substr(first, text.find_last_not_of(' ') - first + 1);

    bool negative = false;
    if (body.front() == '+' || body.front() == '-') {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }

    // Exponent: after the first "E" or "e".
    long exponent = 0;
    const std::size_t e = body.find_first_of("Ee");
    if (e != std::string_view::npos) {
        std::string_view digits = body.substr(e + 1);
        bool negativeExponent = false;
        if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
            negativeExponent = digits.front() == '-';
            digits.remove_prefix(1);
        }
        if (!allDigits(digits))
            return bad;
        // The run of exponent digits stops once the value reaches 500; a
        // digit after that point is left over, and so the text is bad.
        for (std::size_t k = 0; k < digits.size(); ++k) {
            if (exponent >= 500)
                return bad;
            exponent = exponent * 10 + (digits[k] - '0');
        }
        if (negativeExponent)
            exponent = -exponent;
        body = body.substr(0, e);
    }

    // Mantissa: digits, at most one separator, digits; not nothing at all.
    std::string_view whole = body;
    std::string_view fraction;
    bool separatorSeen = false;
    const std::size_t s = body.find(separator);
    if (s != std::string_view::npos) {
        separatorSeen = true;
        whole = body.substr(0, s);
        fraction = body.substr(s + separator.size());
    }
    if (!allDigits(whole) || !allDigits(fraction) || (whole.empty() && !separatorSeen))
        return bad;

    std::string normalised = negative ? "-" : "";
    normalised += whole.empty() ? "0" : std::string(whole);
    normalised += '.';
    normalised += fraction.empty() ? "0" : std::string(fraction);
    normalised += 'e';
    normalised += std::to_string(exponent);
    errno = 0;
    char *end = nullptr;
    const long double value = std::strtold(normalised.c_str(), &end);
    if (end != normalised.c_str() + normalised.size())
        std::abort();  // the normalised copy is always a whole number text
    if (std::isinf(value))
        return bad;  // beyond the extended range
    return {false, value};
}

// Near the top of the extended range one reading may just overflow where
// the other just does not.
bool atTheEdgeOfTheRange(long double value)
{
    return std::fabs(value) >= LDBL_MAX / (1.0L + 0x1p-56L);
}

// How many doubles lie between a and b (both finite or infinite).
std::uint64_t doublesApart(double a, double b)
{
    const auto ordered = [](double d) {
        std::int64_t bits;
        static_assert(sizeof bits == sizeof d);
        __builtin_memcpy(&bits, &d, sizeof d);
        // Map the sign-magnitude bits onto one increasing line.
        return bits < 0 ? -(bits & INT64_MAX) : bits;
    };
    const std::int64_t x = ordered(a);
    const std::int64_t y = ordered(b);
    return x > y ? static_cast<std::uint64_t>(x) - static_cast<std::uint64_t>(y)
                 : static_cast<std::uint64_t>(y) - static_cast<std::uint64_t>(x);
}

[[noreturn]] void disagree(std::string_view text, std::string_view separator, const char *what, long double code,
                           long double second)
{
    std::fprintf(stderr, "separator '%.*s', text '%.*s' (%zu bytes): %s\n  textToNumber: %.21Lg\n  second reading: %.21Lg\n",
                 static_cast<int>(separator.size()), separator.data(), static_cast<int>(text.size()), text.data(),
                 text.size(), what, code, second);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view separator = (data[0] & 1) ? "." : ",";
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);

    std::optional<long double> code;
    try {
        code = calc::textToNumber(text, separator);
    } catch (const calc::CalcError &e) {
        // what() ends at the first NUL byte of the text.
        if (std::string_view(e.what()) != calc::messages::notAValidFloat(text).c_str())
            disagree(text, separator, "unexpected message", 0, 0);
    }
    const Reading second = secondReading(text, separator);

    if (!code) {
        if (!second.bad && !atTheEdgeOfTheRange(second.value))
            disagree(text, separator, "textToNumber calls a good text bad", 0, second.value);
        return 0;
    }
    if (!std::isfinite(*code))
        disagree(text, separator, "textToNumber gave a value that is not finite", *code, second.value);
    if (second.bad) {
        if (!atTheEdgeOfTheRange(*code))
            disagree(text, separator, "textToNumber reads a bad text", *code, 0);
        return 0;
    }
    // As stored: rounded to a double (infinite beyond its range).
    const double a = static_cast<double>(*code);
    const double b = static_cast<double>(second.value);
    if (doublesApart(a, b) > 1)
        disagree(text, separator, "the values differ by more than one unit in the last place", *code, second.value);
    if (std::signbit(a) != std::signbit(b))
        disagree(text, separator, "the signs differ", *code, second.value);
    return 0;
}
