/*
 * Turns numbers and texts into the bytes the tool prints, without regard to the locale. Numbers go
 * through std::to_chars or, on the quick path, through whole-number arithmetic in writeFixed, with
 * fixed() taking the values too large for it. The JSON helpers build on the same functions, and
 * writeOut and complain send finished text to the standard output and error.
 */
#include "format.h"

#include "calculator/utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace lookangle {

std::string fixed(double value, int decimals)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return std::string(text, result.ptr);
}

// `decimals` indexes both tables unchecked, so it must be 0 to 9. 12.3456 with 2 decimals is
// scaled to 1234.56 and rounded to 1235, then written as 1235 / 100 = 12, a full stop and the
// remainder 35.
char *writeFixed(char *at, double value, int decimals)
{
    static constexpr double scales[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const double scaled = value * scales[decimals];
    // Written as a negated comparison because a NaN fails each comparison, and so is turned away
    // here before the cast to long long.
    if (!(std::fabs(scaled) < 1e15))  // also a NaN
        return nullptr;
    // The nearest whole number, halves away from zero, as std::llround
    // gives it: below 2^52 the fraction is exact.
    long long whole = static_cast<long long>(scaled);
    const double fraction = scaled - static_cast<double>(whole);
    if (fraction >= 0.5)
        ++whole;
    else if (fraction <= -0.5)
        --whole;
    static constexpr unsigned long long powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000,
                                                    100000000, 1000000000};
    // The sign is taken from the rounded number: -0.004 with 2 decimals rounds to 0 and gets no
    // minus.
    const unsigned long long magnitude = whole < 0 ? 0ULL - static_cast<unsigned long long>(whole)
                                                   : static_cast<unsigned long long>(whole);
    // The whole degrees, then the decimals with their leading zeros.
    if (whole < 0)
        *at++ = '-';
    at = std::to_chars(at, at + 16, magnitude / powers[decimals]).ptr;
    if (decimals > 0) {
        *at = '.';
        // Filled from the last digit back, so that leading zeros come by themselves: 5.07 leaves
        // the remainder 7, written as '7' and then '0'.
        unsigned long long fraction = magnitude % powers[decimals];
        for (int i = decimals; i > 0; --i, fraction /= 10)
            at[i] = static_cast<char>('0' + fraction % 10);
        at += decimals + 1;
    }
    return at;
}

void appendFixed(std::string &out, double value, int decimals)
{
    char text[fixedRoom];
    if (char *end = writeFixed(text, value, decimals))
        out.append(text, end);
    else
        out += fixed(value, decimals);
}

std::string shortest(double value)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string tenths(double value) { return fixed(value, 1); }

std::string tenths(double value, const std::string &separator)
{
    std::string text = tenths(value);
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

// Walks the text one character at a time. A byte that starts no valid character is replaced alone
// and the walk goes on at the next byte, so that one broken byte doesn't swallow the good text
// after it.
std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = calc::validCharacterLength(text, at);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++at;
            continue;
        }
        const char c = text[at];
        if (length > 1) {
            out.append(text.substr(at, length));
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
        at += length;
    }
    return out + "\"";
}

std::string jsonNumber(const std::optional<int> &n) { return n ? std::to_string(*n) : "null"; }
std::string jsonTenths(const std::optional<double> &n) { return n ? tenths(*n) : "null"; }
std::string jsonBool(bool value) { return value ? "true" : "false"; }

// Folds a to z alone, whatever the locale; other bytes, such as those of an accented letter in
// UTF-8, have to match exactly.
bool sameName(std::string_view a, std::string_view b)
{
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return upper(x) == upper(y); });
}

// The bytes may stay in stdout's buffer; a caller that wants them seen at once flushes it.
void writeOut(const std::string &text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void complain(const std::string &message)
{
    std::cerr << program << ": " << message << '\n';
}

} // namespace lookangle
