// CalcValue arithmetic on values of every kind and any payload.
//
// The input is a chain of records; each applies one operation to a running
// left value with a fresh right value. After each operation: a failure is
// one of the calculator's own messages and leaves the left value as it was;
// a result has the kind the kind rules give; exact cases are exact; and the
// number text of every value reads back as the same number.
#include "calculator/calcvalue.h"

#include <cmath>
#include <compare>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

using calc::CalcError;
using calc::CalcValue;
using Kind = CalcValue::Kind;
namespace messages = calc::messages;

namespace {

class Input {
public:
    Input(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    template <typename T>
    T take()
    {
        T value{};
        unsigned char bytes[sizeof(T)] = {};
        for (std::size_t i = 0; i < sizeof(T) && pos_ < size_; ++i)
            bytes[i] = data_[pos_++];
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

[[noreturn]] void fault(const std::string &what, const CalcValue &left, const CalcValue &right, char op)
{
    const auto describe = [](const CalcValue &v) {
        char text[96];
        switch (v.kind()) {
        case Kind::Unset: return std::string("unset");
        case Kind::Integer: std::snprintf(text, sizeof text, "integer %d", v.integerPayload()); break;
        case Kind::Real: std::snprintf(text, sizeof text, "real %.17g", v.realPayload()); break;
        case Kind::Fixed: std::snprintf(text, sizeof text, "fixed %lld/10000", static_cast<long long>(v.fixedCount())); break;
        }
        return std::string(text);
    };
    std::fprintf(stderr, "%s: %s %c %s\n", what.c_str(), describe(left).c_str(), op, describe(right).c_str());
    std::abort();
}

// A few values that the calculator meets, and then any payload at all.
CalcValue makeValue(Input &in)
{
    const std::uint8_t selector = in.take<std::uint8_t>();
    switch (selector % 8) {
    case 0: return {};
    case 1:
    case 2: return CalcValue::makeInteger(in.take<std::int32_t>());
    case 3: {
        const std::int32_t small[] = {0, 1, -1, 60, 80, 90, 180, 270, 930, 3870, 10800, 2147483647, -2147483647 - 1};
        return CalcValue::makeInteger(small[in.take<std::uint8_t>() % std::size(small)]);
    }
    case 4:
    case 5: {
        double d = in.take<double>();
        if (!std::isfinite(d))
            d = static_cast<double>(in.take<std::int16_t>()) / 8;
        return CalcValue::makeReal(d);
    }
    case 6: return CalcValue::fixedFromCount(in.take<std::int64_t>());
    default: {
        const std::int64_t counts[] = {0, 1, -1, 599000, 11000, 12000, 10000, -10000, 5000, 15000,
                                       std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()};
        return CalcValue::fixedFromCount(counts[in.take<std::uint8_t>() % std::size(counts)]);
    }
    }
}

bool either(const CalcValue &a, const CalcValue &b, Kind k) { return a.kind() == k || b.kind() == k; }

// The kind the rules give a successful result.
Kind expectedKind(char op, const CalcValue &a, const CalcValue &b)
{
    switch (op) {
    case '/':
        if (b.kind() == Kind::Fixed)
            return Kind::Real;  // ratio rule
        return a.kind() == Kind::Fixed ? Kind::Fixed : Kind::Real;
    case 'd': return Kind::Integer;
    default:
        if (either(a, b, Kind::Fixed))
            return Kind::Fixed;
        if (a.kind() == Kind::Integer && b.kind() == Kind::Integer)
            return Kind::Integer;  // or real on 32-bit overflow, checked apart
        return Kind::Real;
    }
}

bool allowedFailure(char op, std::string_view message)
{
    if (message == messages::invalidVariantOperation)
        return true;
    switch (op) {
    case '+':
    case '-':
    case '*': return message == messages::floatOverflow || message == messages::invalidFloatOperation;
    case '/':
        return message == messages::floatOverflow || message == messages::invalidFloatOperation ||
               message == messages::floatDivisionByZero;
    case 'd': return message == messages::divisionByZero || message == messages::invalidFloatOperation;
    default: return false;
    }
}

std::strong_ordering reversed(std::strong_ordering o) { return 0 <=> o; }

// The number text reads back as the number; whole numbers of the 32-bit
// range, the only ones the calculator writes, are plain decimal integers.
void checkText(const CalcValue &v, std::string_view separator)
{
    const long double x = v.toReal();
    const std::string text = calc::numberToText(x, separator);
    long double back = 0;
    try {
        back = calc::textToNumber(text, separator);
    } catch (const CalcError &) {
        fault(("number text does not read back: " + text), v, v, 't');
    }
    if (std::fabs(back - x) > std::fabs(x) * 1e-14L)
        fault(("number text reads back as another number: " + text), v, v, 't');
    if (x == std::nearbyint(x) && std::fabs(x) <= 2147483647.0L && text != std::to_string(static_cast<long long>(x)))
        fault(("a whole number is not written as a plain integer: " + text), v, v, 't');
}

void operate(char op, CalcValue &left, const CalcValue &right)
{
    switch (op) {
    case '+': left += right; break;
    case '-': left -= right; break;
    case '*': left *= right; break;
    case '/': left /= right; break;
    default: left.intDivide(right); break;
    }
}

void checkExact(char op, const CalcValue &a, const CalcValue &b, const CalcValue &result)
{
    __extension__ typedef __int128 Wide;
    const auto inInt64 = [](Wide w) { return w >= INT64_MIN && w <= INT64_MAX; };
    if (a.kind() == Kind::Integer && b.kind() == Kind::Integer && op != '/' && op != 'd') {
        const std::int64_t x = a.integerPayload();
        const std::int64_t y = b.integerPayload();
        const std::int64_t exact = op == '+' ? x + y : op == '-' ? x - y : x * y;
        const bool fits = exact >= INT32_MIN && exact <= INT32_MAX;
        if (fits != (result.kind() == Kind::Integer))
            fault("integer arithmetic: the 32-bit overflow rule is broken", a, b, op);
        if (fits ? result.integerPayload() != exact : result.realPayload() != static_cast<double>(exact))
            fault("integer arithmetic is not exact", a, b, op);
    }
    if (a.kind() == Kind::Fixed && b.kind() == Kind::Fixed && (op == '+' || op == '-')) {
        const Wide exact = op == '+' ? Wide(a.fixedCount()) + b.fixedCount() : Wide(a.fixedCount()) - b.fixedCount();
        if (!inInt64(exact) || result.fixedCount() != static_cast<std::int64_t>(exact))
            fault("fixed-point sum is not exact", a, b, op);
    }
    if (op == '*' && either(a, b, Kind::Fixed) && either(a, b, Kind::Integer)) {
        const CalcValue &f = a.kind() == Kind::Fixed ? a : b;
        const CalcValue &i = a.kind() == Kind::Fixed ? b : a;
        const Wide exact = Wide(f.fixedCount()) * i.integerPayload();
        if (!inInt64(exact) || result.fixedCount() != static_cast<std::int64_t>(exact))
            fault("fixed-point times integer is not exact", a, b, op);
    }
    if (op == 'd') {
        const std::int64_t x = a.toInteger();
        const std::int64_t y = b.toInteger();
        if (result.integerPayload() != x / y)
            fault("integer division is not the truncated quotient of the rounded operands", a, b, op);
    }
}

// A failure that the exact figures say must come.
void checkFailure(char op, const CalcValue &a, const CalcValue &b, std::string_view message)
{
    __extension__ typedef __int128 Wide;
    if (message == messages::invalidVariantOperation && !a.isUnset() && !b.isUnset())
        fault("an unset operand is reported where there is none", a, b, op);
    if (a.kind() == Kind::Fixed && b.kind() == Kind::Fixed && (op == '+' || op == '-')) {
        const Wide exact = op == '+' ? Wide(a.fixedCount()) + b.fixedCount() : Wide(a.fixedCount()) - b.fixedCount();
        if (exact >= INT64_MIN && exact <= INT64_MAX)
            fault("a fixed-point sum in range fails", a, b, op);
    }
}

void checkCompare(const CalcValue &a, const CalcValue &b)
{
    std::strong_ordering ab = std::strong_ordering::equal;
    std::strong_ordering ba = std::strong_ordering::equal;
    try {
        ab = a.compare(b);
    } catch (const CalcError &e) {
        if (e.what() != messages::invalidVariantOperation || (!a.isUnset() && !b.isUnset()))
            fault("comparison fails", a, b, '?');
        return;
    }
    if (a.isUnset() || b.isUnset())
        fault("comparison with an unset operand succeeds", a, b, '?');
    ba = b.compare(a);
    if (ab != reversed(ba))
        fault("comparison is not antisymmetric", a, b, '?');
    if (a.compare(a) != std::strong_ordering::equal)
        fault("a value is not equal to itself", a, a, '?');
    // Where the two values lie clearly apart, the order is that of their values.
    const long double x = a.toReal();
    const long double y = b.toReal();
    if (std::fabs(x - y) > (std::fabs(x) + std::fabs(y)) * 0x1p-60L && ab != (x < y ? std::strong_ordering::less
                                                                                     : std::strong_ordering::greater))
        fault("comparison disagrees with the values", a, b, '?');
}

void checkToInteger(const CalcValue &v)
{
    try {
        const std::int32_t i = v.toInteger();
        const long double x = v.toReal();
        if (std::fabs(static_cast<long double>(i) - x) > 0.5L)
            fault("to integer is not the nearest integer", v, v, 'i');
        if (std::fabs(static_cast<long double>(i) - x) == 0.5L && i % 2 != 0)
            fault("to integer breaks a tie away from even", v, v, 'i');
    } catch (const CalcError &e) {
        const long double x = v.toReal();
        if (e.what() != messages::invalidFloatOperation || (x > -2147483648.5L && x < 2147483647.5L))
            fault("to integer fails in range", v, v, 'i');
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input in(data, size);
    const std::string_view separator = (in.take<std::uint8_t>() & 1) ? "." : ",";
    CalcValue left = makeValue(in);
    while (!in.empty()) {
        const char op = "+-*/d"[in.take<std::uint8_t>() % 5];
        const CalcValue right = makeValue(in);
        checkCompare(left, right);
        checkToInteger(right);
        if (!right.isUnset())
            checkText(right, separator);

        const CalcValue before = left;
        try {
            operate(op, left, right);
        } catch (const CalcError &e) {
            if (!allowedFailure(op, e.what()))
                fault((std::string("unexpected failure: ") + e.what()), before, right, op);
            if (!(left == before))
                fault("a failed operation changed its left operand", before, right, op);
            checkFailure(op, before, right, e.what());
            continue;
        }
        if (before.isUnset() || right.isUnset())
            fault("an operation on an unset value succeeds", before, right, op);
        const Kind kind = expectedKind(op, before, right);
        const bool integerOverflow = kind == Kind::Integer && op != 'd' && left.kind() == Kind::Real;
        if (left.kind() != kind && !integerOverflow)
            fault("the result has the wrong kind", before, right, op);
        checkExact(op, before, right, left);
        if (left.kind() == Kind::Real && !std::isfinite(left.realPayload()))
            fault("a real result is not finite", before, right, op);
    }
    return 0;
}
