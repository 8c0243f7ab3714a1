// The calculator's dynamically typed number and its text conversions.
//
// A CalcValue is unset, a 32-bit integer, a double, or a fixed-point number
// with four decimals (a 64-bit count of ten-thousandths). Arithmetic picks the
// kind of each result from the kinds of its operands; every real intermediate
// is computed in 80-bit extended precision (long double on x86 with GCC,
// Clang or MinGW-w64) and rounded to nearest, ties to even, when stored.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

static_assert(std::numeric_limits<long double>::digits == 64,
              "The calculator needs the 80-bit extended long double (x87): "
              "build with GCC, Clang or MinGW-w64, not with MSVC.");

namespace calc {

using Extended = long double;

// The one exception type of the calculator; what() is the message shown.
class CalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace messages {
inline constexpr std::string_view invalidVariantOperation = "Invalid variant operation";
inline constexpr std::string_view divisionByZero = "Division by zero";
inline constexpr std::string_view floatDivisionByZero = "Floating point division by zero";
inline constexpr std::string_view floatOverflow = "Floating point overflow";
inline constexpr std::string_view invalidFloatOperation = "Invalid floating point operation";
// "'%s' is not a valid floating point value", %s being the text.
std::string notAValidFloat(std::string_view text);
} // namespace messages

class CalcValue {
public:
    enum class Kind { Unset, Integer, Real, Fixed };

    CalcValue() = default;  // unset

    static CalcValue makeInteger(std::int32_t value);
    // Rounded to the nearest double; fails with "Floating point overflow"
    // when the number lies beyond the range of a double.
    static CalcValue makeReal(Extended value);
    // `scaled` is the value times 10000; it is rounded to the nearest count.
    static CalcValue makeFixed(Extended scaled);
    static CalcValue fixedFromCount(std::int64_t count);

    Kind kind() const { return kind_; }
    bool isUnset() const { return kind_ == Kind::Unset; }
    std::int32_t integerPayload() const { return integer_; }
    double realPayload() const { return real_; }
    std::int64_t fixedCount() const { return count_; }

    CalcValue &operator+=(const CalcValue &right);
    CalcValue &operator-=(const CalcValue &right);
    CalcValue &operator*=(const CalcValue &right);
    CalcValue &operator/=(const CalcValue &right);
    // Integer division: both operands rounded to 32-bit integers (ties to
    // even), quotient truncated toward zero; the result is an integer.
    CalcValue &intDivide(const CalcValue &right);

    // Exact comparison of the two values; fails on an unset operand.
    std::strong_ordering compare(const CalcValue &right) const;

    Extended toReal() const;        // unset gives 0
    std::int32_t toInteger() const; // ties to even; unset gives 0

    friend bool operator==(const CalcValue &, const CalcValue &) = default;

private:
    enum class Op { Add, Subtract, Multiply };
    CalcValue &arithmetic(Op op, const CalcValue &right);

    Kind kind_ = Kind::Unset;
    std::int32_t integer_ = 0;
    double real_ = 0.0;
    std::int64_t count_ = 0;
};

// Reads a typed number: optional blanks, sign, digits with at most one
// decimal separator, an optional exponent, optional blanks. `separator` is
// the regional decimal separator (one character, UTF-8). Fails with the
// "not a valid floating point value" message on a bad text.
Extended textToNumber(std::string_view text, std::string_view separator);

// Reads a typed number and stores it as a real (make real).
CalcValue readReal(std::string_view text, std::string_view separator);

// General format with at most 15 significant digits.
std::string numberToText(Extended value, std::string_view separator);

} // namespace calc
