#include "calculator/calcvalue.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>

namespace calc {

namespace {

constexpr Extended kTenThousand = 10000.0L;
constexpr Extended kTwoTo63 = 9223372036854775808.0L;

[[noreturn]] void fail(std::string_view message) { throw CalcError(std::string(message)); }

void requireSet(const CalcValue &left, const CalcValue &right)
{
    if (left.isUnset() || right.isUnset())
        fail(messages::invalidVariantOperation);
}

bool isFixed(const CalcValue &v) { return v.kind() == CalcValue::Kind::Fixed; }
bool isInteger(const CalcValue &v) { return v.kind() == CalcValue::Kind::Integer; }

// The value in ten-thousandths: a fixed-point count as it is, any other
// value multiplied by 10000 in extended precision.
Extended scaled(const CalcValue &v)
{
    return isFixed(v) ? static_cast<Extended>(v.fixedCount()) : v.toReal() * kTenThousand;
}

// In the rounding mode every thread starts with, and the program never
// changes: to nearest, ties to even. rint is nearbyint that may also raise
// the inexact flag, which nothing reads; it compiles to one instruction,
// where nearbyint saves and restores the floating-point environment.
Extended roundTiesEven(Extended x) { return std::rint(x); }

std::int32_t checkedInt32(Extended rounded)
{
    if (!(rounded >= -2147483648.0L && rounded <= 2147483647.0L))
        fail(messages::invalidFloatOperation);
    return static_cast<std::int32_t>(rounded);
}

std::strong_ordering orderOf(Extended a, Extended b)
{
    return a < b ? std::strong_ordering::less
                 : a > b ? std::strong_ordering::greater : std::strong_ordering::equal;
}

// Exact ordering of d × 10000 against a count of ten-thousandths. The
// product may need more than 64 bits; its rounding error, recovered exactly
// with a fused multiply-add, decides when the rounded product ties.
std::strong_ordering compareScaled(double d, std::int64_t count)
{
    const Extended product = static_cast<Extended>(d) * kTenThousand;
    const Extended c = static_cast<Extended>(count);
    if (product != c)
        return orderOf(product, c);
    const Extended residual = std::fma(static_cast<Extended>(d), kTenThousand, -product);
    return orderOf(residual, 0.0L);
}

// Every power of ten that extended precision holds, each the compiler's
// correctly rounded literal (1e0L, 1e1L, ... 1e4932L, spelled with leading
// zeros), so that a text reads to the same value on every system whatever
// its C library's pow().
#define INMARSAT_POWER(digits) 1e##digits##L
#define INMARSAT_POWERS_1(p) INMARSAT_POWER(p##0), INMARSAT_POWER(p##1), INMARSAT_POWER(p##2), \
    INMARSAT_POWER(p##3), INMARSAT_POWER(p##4), INMARSAT_POWER(p##5), INMARSAT_POWER(p##6),  \
    INMARSAT_POWER(p##7), INMARSAT_POWER(p##8), INMARSAT_POWER(p##9)
#define INMARSAT_POWERS_10(p) INMARSAT_POWERS_1(p##0), INMARSAT_POWERS_1(p##1), INMARSAT_POWERS_1(p##2), \
    INMARSAT_POWERS_1(p##3), INMARSAT_POWERS_1(p##4), INMARSAT_POWERS_1(p##5), INMARSAT_POWERS_1(p##6),    \
    INMARSAT_POWERS_1(p##7), INMARSAT_POWERS_1(p##8), INMARSAT_POWERS_1(p##9)
#define INMARSAT_POWERS_100(p) INMARSAT_POWERS_10(p##0), INMARSAT_POWERS_10(p##1), INMARSAT_POWERS_10(p##2), \
    INMARSAT_POWERS_10(p##3), INMARSAT_POWERS_10(p##4), INMARSAT_POWERS_10(p##5), INMARSAT_POWERS_10(p##6),     \
    INMARSAT_POWERS_10(p##7), INMARSAT_POWERS_10(p##8), INMARSAT_POWERS_10(p##9)

constexpr Extended kPowersOfTen[] = {
    INMARSAT_POWERS_100(0), INMARSAT_POWERS_100(1), INMARSAT_POWERS_100(2), INMARSAT_POWERS_100(3),  // 0000-3999
    INMARSAT_POWERS_10(40), INMARSAT_POWERS_10(41), INMARSAT_POWERS_10(42), INMARSAT_POWERS_10(43),
    INMARSAT_POWERS_10(44), INMARSAT_POWERS_10(45), INMARSAT_POWERS_10(46), INMARSAT_POWERS_10(47),
    INMARSAT_POWERS_10(48),                                                                          // -4899
    INMARSAT_POWERS_1(490), INMARSAT_POWERS_1(491), INMARSAT_POWERS_1(492),                          // -4929
    INMARSAT_POWER(4930), INMARSAT_POWER(4931), INMARSAT_POWER(4932),
};

#undef INMARSAT_POWERS_100
#undef INMARSAT_POWERS_10
#undef INMARSAT_POWERS_1
#undef INMARSAT_POWER

static_assert(std::size(kPowersOfTen) == std::numeric_limits<Extended>::max_exponent10 + 1);

// 10^exponent for exponent >= 0; infinity beyond the extended range.
Extended powerOfTen(long exponent)
{
    if (exponent >= static_cast<long>(std::size(kPowersOfTen)))
        return std::numeric_limits<Extended>::infinity();
    return kPowersOfTen[exponent];
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::string messages::notAValidFloat(std::string_view text)
{
    std::string message = "'";
    message += text;
    message += "' is not a valid floating point value";
    return message;
}

CalcValue CalcValue::makeInteger(std::int32_t value)
{
    CalcValue v;
    v.kind_ = Kind::Integer;
    v.integer_ = value;
    return v;
}

CalcValue CalcValue::makeReal(Extended value)
{
    if (std::isnan(value))
        fail(messages::invalidFloatOperation);
    const double d = static_cast<double>(value);  // to nearest, ties to even
    if (std::isinf(d))
        fail(messages::floatOverflow);
    CalcValue v;
    v.kind_ = Kind::Real;
    v.real_ = d;
    return v;
}

CalcValue CalcValue::makeFixed(Extended scaledValue)
{
    const Extended rounded = roundTiesEven(scaledValue);
    if (!(rounded >= -kTwoTo63 && rounded < kTwoTo63))
        fail(messages::invalidFloatOperation);
    return fixedFromCount(static_cast<std::int64_t>(rounded));
}

CalcValue CalcValue::fixedFromCount(std::int64_t count)
{
    CalcValue v;
    v.kind_ = Kind::Fixed;
    v.count_ = count;
    return v;
}

CalcValue &CalcValue::arithmetic(Op op, const CalcValue &right)
{
    requireSet(*this, right);

    if (isFixed(*this) || isFixed(right)) {
        Extended result = 0;
        switch (op) {
        case Op::Add: result = scaled(*this) + scaled(right); break;
        case Op::Subtract: result = scaled(*this) - scaled(right); break;
        case Op::Multiply:
            if (isFixed(*this) && isFixed(right))
                result = static_cast<Extended>(count_) * static_cast<Extended>(right.count_) / kTenThousand;
            else if (isFixed(*this))
                result = static_cast<Extended>(count_) * right.toReal();
            else
                result = static_cast<Extended>(right.count_) * toReal();
            break;
        }
        *this = makeFixed(result);
        return *this;
    }

    if (isInteger(*this) && isInteger(right)) {
        const std::int64_t a = integer_;
        const std::int64_t b = right.integer_;
        const std::int64_t exact = op == Op::Add ? a + b : op == Op::Subtract ? a - b : a * b;
        if (exact >= std::numeric_limits<std::int32_t>::min() && exact <= std::numeric_limits<std::int32_t>::max()) {
            *this = makeInteger(static_cast<std::int32_t>(exact));
            return *this;
        }
        // 32-bit overflow: carried out again by the real rule below.
    }

    const Extended a = toReal();
    const Extended b = right.toReal();
    *this = makeReal(op == Op::Add ? a + b : op == Op::Subtract ? a - b : a * b);
    return *this;
}

CalcValue &CalcValue::operator+=(const CalcValue &right) { return arithmetic(Op::Add, right); }
CalcValue &CalcValue::operator-=(const CalcValue &right) { return arithmetic(Op::Subtract, right); }
CalcValue &CalcValue::operator*=(const CalcValue &right) { return arithmetic(Op::Multiply, right); }

CalcValue &CalcValue::operator/=(const CalcValue &right)
{
    requireSet(*this, right);

    if (isFixed(right)) {
        // Ratio rule: the quotient of two ten-thousandth scales is a real.
        if (right.count_ == 0)
            fail(messages::floatDivisionByZero);
        *this = makeReal(scaled(*this) / static_cast<Extended>(right.count_));
        return *this;
    }
    const Extended divisor = right.toReal();
    if (divisor == 0)
        fail(messages::floatDivisionByZero);
    if (isFixed(*this))
        *this = makeFixed(static_cast<Extended>(count_) / divisor);
    else
        *this = makeReal(toReal() / divisor);
    return *this;
}

CalcValue &CalcValue::intDivide(const CalcValue &right)
{
    requireSet(*this, right);
    const std::int32_t a = toInteger();
    const std::int32_t b = right.toInteger();
    if (b == 0)
        fail(messages::divisionByZero);
    if (a == std::numeric_limits<std::int32_t>::min() && b == -1)
        fail(messages::invalidFloatOperation);  // the quotient leaves the 32-bit range
    *this = makeInteger(a / b);
    return *this;
}

std::strong_ordering CalcValue::compare(const CalcValue &right) const
{
    requireSet(*this, right);
    if (isInteger(*this) && isInteger(right))
        return integer_ <=> right.integer_;
    if (isFixed(*this) && isFixed(right))
        return count_ <=> right.count_;
    if (isFixed(*this) || isFixed(right)) {
        const CalcValue &fixed = isFixed(*this) ? *this : right;
        const CalcValue &other = isFixed(*this) ? right : *this;
        std::strong_ordering otherToFixed = std::strong_ordering::equal;
        if (isInteger(other))
            otherToFixed = static_cast<std::int64_t>(other.integer_) * 10000 <=> fixed.count_;
        else
            otherToFixed = compareScaled(other.real_, fixed.count_);
        return isFixed(*this) ? 0 <=> otherToFixed : otherToFixed;
    }
    return orderOf(toReal(), right.toReal());
}

Extended CalcValue::toReal() const
{
    switch (kind_) {
    case Kind::Integer: return integer_;
    case Kind::Real: return real_;
    case Kind::Fixed: return static_cast<Extended>(count_) / kTenThousand;
    case Kind::Unset: break;
    }
    return 0;
}

std::int32_t CalcValue::toInteger() const
{
    switch (kind_) {
    case Kind::Integer: return integer_;
    case Kind::Real: return checkedInt32(roundTiesEven(real_));
    case Kind::Fixed: {
        // count / 10000 rounded to the nearest integer, ties to even, exactly.
        std::int64_t quotient = count_ / 10000;
        const std::int64_t remainder = count_ % 10000;
        const bool odd = quotient % 2 != 0;
        if (remainder > 5000 || (remainder == 5000 && odd))
            ++quotient;
        else if (remainder < -5000 || (remainder == -5000 && odd))
            --quotient;
        return checkedInt32(static_cast<Extended>(quotient));
    }
    case Kind::Unset: break;
    }
    return 0;
}

Extended textToNumber(std::string_view text, std::string_view separator)
{
    const auto bad = [text]() -> Extended { throw CalcError(messages::notAValidFloat(text)); };
    const std::size_t n = text.size();
    std::size_t i = 0;

    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // The digits accumulate as one integer. Past kSignificantDigits digits
    // (well beyond the 64-bit significand) a further digit can no longer
    // change the figure: a whole-number digit then only scales it by ten and
    // a decimal is left out, so that a very long run of digits does not
    // overflow the accumulated integer.
    constexpr int kSignificantDigits = 30;
    Extended mantissa = 0;
    int significantDigits = 0;
    bool tookNumber = false;
    long fractionDigits = 0;
    long scaleDigits = 0;
    const auto takeDigit = [&](char digit, bool decimal) {
        if (significantDigits < kSignificantDigits) {
            mantissa = mantissa * 10 + (digit - '0');
            if (mantissa != 0)
                ++significantDigits;
            if (decimal)
                ++fractionDigits;
        } else if (!decimal) {
            ++scaleDigits;
        }
    };
    while (i < n && isDigit(text[i])) {
        takeDigit(text[i], false);
        tookNumber = true;
        ++i;
    }
    if (!separator.empty() && text.substr(i).starts_with(separator)) {
        i += separator.size();
        tookNumber = true;
        while (i < n && isDigit(text[i])) {
            takeDigit(text[i], true);
            ++i;
        }
    }
    if (!tookNumber)
        return bad();

    long exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        while (i < n && isDigit(text[i]) && exponent < 500) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return bad();

    // Zero is zero whatever the exponent: 0e4999 must not become 0 × ∞.
    if (mantissa == 0)
        return negative ? -0.0L : 0.0L;
    const long power = exponent + scaleDigits - fractionDigits;
    Extended value = power >= 0 ? mantissa * powerOfTen(power) : mantissa / powerOfTen(-power);
    if (!std::isfinite(value))
        return bad();
    return negative ? -value : value;
}

CalcValue readReal(std::string_view text, std::string_view separator)
{
    return CalcValue::makeReal(textToNumber(text, separator));
}

std::string numberToText(Extended value, std::string_view separator)
{
    if (value == 0)
        return "0";
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    // A whole number of at most 15 digits, as the calculator's degrees are:
    // the general format gives its plain digits, so they are written without
    // formatting the number in full (the most costly step of a look angle).
    if (value == roundTiesEven(value) && std::fabs(value) < 1e15L)
        return std::to_string(static_cast<long long>(value));

    // 15 significant digits, rounded to nearest: "-d.dddddddddddddde+XX".
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14Le", value);
    std::string_view formatted(buffer);
    const bool negative = formatted.front() == '-';
    if (negative)
        formatted.remove_prefix(1);
    const std::size_t e = formatted.find('e');
    std::string digits;
    for (char c : formatted.substr(0, e))
        if (isDigit(c))
            digits += c;
    const int exponent = std::stoi(std::string(formatted.substr(e + 1)));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = negative ? "-" : "";
    if (exponent >= -4 && exponent <= 14) {
        if (exponent >= 0) {
            const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                text += digits + std::string(whole - digits.size(), '0');
            } else {
                text += digits.substr(0, whole);
                text += separator;
                text += digits.substr(whole);
            }
        } else {
            text += '0';
            text += separator;
            text += std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
    } else {
        text += digits.front();
        if (digits.size() > 1) {
            text += separator;
            text += digits.substr(1);
        }
        text += 'E';
        if (exponent < 0)
            text += '-';
        text += std::to_string(exponent < 0 ? -exponent : exponent);
    }
    return text;
}

} // namespace calc
