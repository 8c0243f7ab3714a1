// Numbers and texts as the tool writes them: the same bytes on every system.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lookangle {

inline constexpr const char *program = "inmarsat-lookangle";

// A number with `decimals` decimals, with a full stop.
std::string fixed(double value, int decimals);
// Appends `value` with `decimals` decimals (0 to 9), with a full stop: the
// whole number nearest value × 10^decimals (halves away from zero), so that a
// figure already rounded to that many decimals is written as it is, quickly,
// and never with a minus before zero ("0.0000000").
void appendFixed(std::string &out, double value, int decimals);
// The same written at `at`, for a value whose |value × 10^decimals| is below
// 10^15: at most fixedRoom bytes, and where they end. Nothing for any other
// value (nullptr): appendFixed writes those.
inline constexpr std::size_t fixedRoom = 32;
char *writeFixed(char *at, double value, int decimals);
// The shortest text that reads back as the same number, with a full stop.
std::string shortest(double value);
// One decimal, with a full stop, or with `separator` in its place.
std::string tenths(double value);
std::string tenths(double value, const std::string &separator);

// A JSON string: valid UTF-8 (a byte that starts no valid character becomes
// U+FFFD), with the characters JSON reserves escaped.
std::string jsonString(std::string_view text);
std::string jsonNumber(const std::optional<int> &n);      // null when empty
std::string jsonTenths(const std::optional<double> &n);   // null when empty
std::string jsonBool(bool value);

// Letters A to Z compared without case, as the satellites' names are.
bool sameName(std::string_view a, std::string_view b);

// Writes the bytes to the standard output as they are.
void writeOut(const std::string &text);
// "inmarsat-lookangle: " and the message, on the standard error.
void complain(const std::string &message);

} // namespace lookangle
