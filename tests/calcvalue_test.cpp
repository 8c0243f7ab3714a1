/*
 * Pins down the arithmetic of CalcValue, a number that is an integer, a real or a fixed-point
 * count of ten-thousandths, and the conversions between numbers and text. The operators change
 * their left operand in place, and the kinds of both operands decide the kind of the result, and
 * with it the rounding and the range. What cannot be computed or read is thrown as a CalcError,
 * whose message is part of what is tested. The text functions are handed the decimal separator
 * with each call.
 */
#include "calculator/calcvalue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using calc::CalcError;
using calc::CalcValue;
using Kind = calc::CalcValue::Kind;

namespace {

CalcValue integer(std::int32_t v) { return CalcValue::makeInteger(v); }
CalcValue real(double v) { return CalcValue::makeReal(v); }
// The count is in ten-thousandths: 11000 is 1.1 and 599000 is 59.9.
CalcValue fixed(std::int64_t count) { return CalcValue::fixedFromCount(count); }

// Gives back the message of the CalcError thrown. Without one it gives a text unlike the expected
// messages, so a failure that does not happen shows up as a mismatch.
std::string failureOf(const std::function<void()> &operation)
{
    try {
        operation();
    } catch (const CalcError &e) {
        return e.what();
    }
    return "(no failure)";
}

} // namespace

TEST(CalcValue, ScaledLatitudeAtTheLimitsIsExactFixedPoint)
{
    // (80 × 60 + 59.9) × 1.1 with the clamped, fixed-point minutes.
    CalcValue w = integer(80);
    w *= integer(60);
    w += fixed(599000);
    w *= fixed(11000);
    // 4800 + 59.9 is 4859.9, and 1.1 times that is 5345.89, or 53458900 ten-thousandths, so
    // nothing is lost. One fixed-point operand is enough to make the sum fixed-point.
    EXPECT_EQ(w.kind(), Kind::Fixed);
    EXPECT_EQ(w.fixedCount(), 53458900);

    // Typed minutes are real; the product is rounded to four decimals.
    CalcValue v = integer(80);
    v *= integer(60);
    v += real(59.93);
    v *= fixed(11000);
    EXPECT_EQ(v.kind(), Kind::Fixed);
    EXPECT_EQ(v.fixedCount(), 53459230);

    // A product of two fixed-point values is rounded to four decimals, ties to even.
    const struct {
        std::int64_t left, right, product;
    } products[] = {
        {5, 3000, 2},   // 0,0005 × 0,3 = 0,00015 → 0,0002
        {5, 5000, 2},   // 0,00025 → 0,0002
        {5, 7000, 4},   // 0,00035 → 0,0004
        {-5, 3000, -2},
    };
    for (const auto &p : products) {
        CalcValue product = fixed(p.left);
        product *= fixed(p.right);
        EXPECT_EQ(product, fixed(p.product)) << p.left << " × " << p.right;
    }
}

TEST(CalcValue, DividingByFixedPointGivesAnUnroundedReal)
{
    CalcValue w = fixed(53458900);
    w /= fixed(12000);
    EXPECT_EQ(w.kind(), Kind::Real);
    // Both counts carry the same scale, so it cancels and this is 5345.89 / 1.2. The comparison is
    // exact: the quotient must equal one computed in long double and rounded once to a double.
    EXPECT_EQ(w.realPayload(), static_cast<double>(53458900.0L / 12000.0L));
    EXPECT_NEAR(w.realPayload(), 4454.9083333333, 1e-9);
    w /= fixed(12000);
    EXPECT_EQ(w.kind(), Kind::Real);
    EXPECT_NEAR(w.realPayload(), 3712.4236111111, 1e-9);

    // Fixed-point divided by a non-fixed value stays fixed-point.
    CalcValue f = fixed(100000);
    f /= integer(3);
    EXPECT_EQ(f.kind(), Kind::Fixed);
    EXPECT_EQ(f.fixedCount(), 33333);
}

TEST(CalcValue, KindsOfResults)
{
    struct Case {
        const char *what;
        CalcValue left;
        CalcValue right;
        char op;
        Kind kind;
    };
    // For +, - and * a fixed-point operand makes the result fixed-point, otherwise a real one
    // makes it real. Division follows another rule: a fixed-point divisor gives a real, a
    // fixed-point dividend with another divisor stays fixed-point, and two integers give a real
    // even where the quotient is whole, as in 6 / 3. 'd' stands for intDivide(), which gives an
    // integer whatever it is handed here.
    const Case cases[] = {
        {"int + int", integer(2), integer(3), '+', Kind::Integer},
        {"int / int", integer(6), integer(3), '/', Kind::Real},
        {"int + real", integer(1), real(0), '+', Kind::Real},
        {"real * int", real(2), integer(3), '*', Kind::Real},
        {"fixed + int", fixed(0), integer(1), '+', Kind::Fixed},
        {"int * fixed", integer(3), fixed(11000), '*', Kind::Fixed},
        {"real - fixed", real(1.5), fixed(5000), '-', Kind::Fixed},
        {"fixed / real", fixed(10000), real(4), '/', Kind::Fixed},
        {"real / fixed", real(10), fixed(12000), '/', Kind::Real},
        {"int div fixed", integer(7), fixed(20000), 'd', Kind::Integer},
        {"real div real", real(7.5), real(2), 'd', Kind::Integer},
    };
    for (const Case &c : cases) {
        CalcValue v = c.left;
        switch (c.op) {
        case '+': v += c.right; break;
        case '-': v -= c.right; break;
        case '*': v *= c.right; break;
        case '/': v /= c.right; break;
        case 'd': v.intDivide(c.right); break;
        }
        EXPECT_EQ(v.kind(), c.kind) << c.what;
    }

    CalcValue sum = integer(1);
    sum += real(0);
    EXPECT_EQ(sum, real(1));
    CalcValue fixedSum = fixed(0);
    fixedSum += integer(1);
    EXPECT_EQ(fixedSum, fixed(10000));
}

TEST(CalcValue, IntegerOverflowFallsBackToReal)
{
    CalcValue v = integer(2147483647);
    // One more than the largest 32-bit integer: the sum goes on as a real instead of wrapping
    // round.
    v += integer(1);
    EXPECT_EQ(v.kind(), Kind::Real);
    EXPECT_EQ(v.realPayload(), 2147483648.0);

    CalcValue largest = integer(2147483646);
    largest += integer(1);
    EXPECT_EQ(largest, integer(2147483647));  // still fits

    CalcValue m = integer(-32768);
    m *= integer(65536);
    // -32768 × 65536 is the smallest 32-bit integer. It is written as a difference because
    // 2147483648 by itself does not fit a 32-bit int.
    EXPECT_EQ(m, integer(-2147483647 - 1));  // still fits
}

TEST(CalcValue, RoundsToIntegerTiesToEven)
{
    // 0.49999999999999994 is the largest double below one half: adding 0.5 and cutting off the
    // fraction would wrongly give 1.
    const std::pair<double, std::int32_t> cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {89.5, 90}, {90.5, 90}, {0.49999999999999994, 0}, {-0.5, 0},
    };
    for (auto [value, expected] : cases)
        EXPECT_EQ(real(value).toInteger(), expected) << value;

    EXPECT_EQ(fixed(25000).toInteger(), 2);
    EXPECT_EQ(fixed(35000).toInteger(), 4);
    EXPECT_EQ(fixed(-25000).toInteger(), -2);
    EXPECT_EQ(fixed(-35001).toInteger(), -4);
    EXPECT_EQ(fixed(599000).toInteger(), 60);
    EXPECT_EQ(CalcValue().toInteger(), 0);
    // A tie whose even neighbour is 2147483648, one past the largest integer, so the conversion
    // fails.
    EXPECT_EQ(failureOf([] { real(2147483647.5).toInteger(); }), "Invalid floating point operation");
}

TEST(CalcValue, IntegerDivisionRoundsBeforeDividing)
{
    // The left side becomes an integer first: 659.5 goes to 660 and gives 11, while 659.4 goes to
    // 659 and gives 10. The quotient is then cut towards zero, so -7 by 2 is -3. Dividing by 1
    // shows the rounding alone.
    const struct {
        CalcValue left;
        std::int32_t right;
        std::int32_t quotient;
    } cases[] = {
        {real(599.5), 60, 10}, {real(659.4), 60, 10}, {real(659.5), 60, 11},
        {integer(-7), 2, -3},  {real(179.5), 1, 180}, {real(180.5), 1, 180},
    };
    for (const auto &c : cases) {
        CalcValue v = c.left;
        v.intDivide(integer(c.right));
        EXPECT_EQ(v, integer(c.quotient)) << static_cast<double>(c.left.toReal());
    }
}

TEST(CalcValue, ComparesExactValuesAcrossKinds)
{
    // 59.9 must stay below 60: rounded to an integer first, as intDivide() does, the two would be
    // equal.
    EXPECT_TRUE(fixed(599000).compare(integer(60)) < 0);
    EXPECT_TRUE(real(60).compare(integer(60)) == 0);
    EXPECT_TRUE(real(60.0000001).compare(integer(60)) > 0);
    EXPECT_TRUE(fixed(600000).compare(integer(60)) == 0);
    EXPECT_TRUE(integer(61).compare(fixed(600000)) > 0);
    // 0.1 as a double lies just above 1/10; the count 1000 is exactly 1/10.
    EXPECT_TRUE(real(0.1).compare(fixed(1000)) > 0);
    EXPECT_TRUE(fixed(1000).compare(real(0.1)) < 0);
    EXPECT_TRUE(real(2147483648.0).compare(integer(2147483647)) > 0);
}

TEST(CalcValue, FailuresCarryTheirMessages)
{
    // Dividing by zero has one message for intDivide() and another for /=, and 0.4 counts as zero
    // to intDivide() because it is rounded first. A quotient of 2147483648 fails there, whereas
    // integer addition goes on as a real. A product with a fixed-point factor must fit a 64-bit
    // count, so 1e300 is refused although a double holds it.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { CalcValue w = CalcValue(); w *= integer(60); }, "Invalid variant operation"},
        {[] { CalcValue w = integer(1); w /= CalcValue(); }, "Invalid variant operation"},
        {[] { (void)CalcValue().compare(integer(0)); }, "Invalid variant operation"},
        {[] { CalcValue w = integer(1); w.intDivide(integer(0)); }, "Division by zero"},
        {[] { CalcValue w = integer(1); w.intDivide(real(0.4)); }, "Division by zero"},
        {[] { CalcValue w = integer(1); w /= integer(0); }, "Floating point division by zero"},
        {[] { CalcValue w = real(1); w /= fixed(0); }, "Floating point division by zero"},
        {[] { CalcValue w = real(1e308); w *= integer(10); }, "Floating point overflow"},
        {[] { CalcValue::makeReal(1e400L); }, "Floating point overflow"},
        {[] { CalcValue::makeFixed(9223372036854775808.0L); }, "Invalid floating point operation"},  // 2^63
        {[] { CalcValue w = real(1e300); w *= fixed(10000); }, "Invalid floating point operation"},
        {[] { CalcValue w = integer(-2147483647 - 1); w.intDivide(integer(-1)); }, "Invalid floating point operation"},
    };
    for (const auto &[operation, message] : cases)
        EXPECT_EQ(failureOf(operation), message);

    // A failed operation stores nothing.
    CalcValue w = real(5);
    EXPECT_EQ(failureOf([&] { w /= integer(0); }), "Floating point division by zero");
    EXPECT_EQ(w, real(5));
    // An empty value converts to zero, but arithmetic and comparison with it fail, as the first
    // cases show.
    EXPECT_EQ(CalcValue().toReal(), 0);
}

TEST(TextToNumber, ReadsTheTypedGrammar)
{
    // Blanks around the number are skipped, digits may be missing on either side of the separator
    // or on both, and an exponent without digits counts as none: "," is 0 and "5e+" is 5.
    const std::pair<const char *, long double> good[] = {
        {" 12,5 ", 12.5L}, {"+7", 7}, {"1e2", 100}, {"59,9", 599.0L / 10}, {"  5", 5}, {"5  ", 5},
        {",5", 0.5L}, {"5,", 5}, {",", 0}, {"-,", 0}, {"5e", 5}, {"1E1", 10}, {"5e+", 5},
        {"-5", -5}, {"1e-2", 1.0L / 100}, {"1e400", 1e400L}, {"00,0", 0},
    };
    for (auto [text, value] : good)
        EXPECT_EQ(calc::textToNumber(text, ","), value) << text;

    // Blanks inside the number, tabs and a second separator are refused. 1e5000 is well formed but
    // beyond the range of a long double, and gets the same message as a malformed text, which is
    // quoted back untrimmed.
    const char *bad[] = {"12.5", "1 000", "", "-", "\t5", "5.5", "5,5,5", "e5", "+", "5x", "1e5000", " ", "٫5"};
    for (const char *text : bad) {
        EXPECT_EQ(failureOf([text] { calc::textToNumber(text, ","); }),
                  std::string("'") + text + "' is not a valid floating point value");
    }
}

TEST(TextToNumber, ZeroAndLongDigitRunsAtTheEdgesOfTheRange)
{
    // Zero times a power of ten beyond the extended range is still zero.
    EXPECT_EQ(calc::textToNumber("0e4999", ","), 0);
    // Zero and minus zero compare equal, so the sign needs a look of its own.
    EXPECT_TRUE(std::signbit(calc::textToNumber("-0,0e4999", ",")));
    EXPECT_EQ(calc::readReal("0e4999", ","), real(0));
    EXPECT_THROW(calc::textToNumber("1e4999", ","), CalcError);  // overflows: bad

    // A run of digits longer than the extended range holds: the figure is
    // that of its leading digits, not an overflow.
    const std::string zeros(5000, '0');
    EXPECT_EQ(calc::textToNumber("1," + zeros, ","), 1);
    EXPECT_EQ(calc::textToNumber("1" + zeros + "e-4999", ","), 10);
    EXPECT_EQ(calc::readReal("12" + zeros + ",5e-4999", ","), real(120));
    EXPECT_EQ(calc::readReal("," + zeros + "7e4999", ","), real(7e-2));
    EXPECT_EQ(calc::readReal(std::string(40, '9') + "e-40", ","), real(1));
}

TEST(TextToNumber, UsesTheSeparatorItIsGiven)
{
    EXPECT_EQ(calc::textToNumber("30.5", "."), 30.5L);
    EXPECT_THROW(calc::textToNumber("30,5", "."), CalcError);
    // The separator is a string, not a single char: this one takes two bytes in UTF-8.
    EXPECT_EQ(calc::textToNumber("3٫5", "٫"), 3.5L);
    // A number beyond a double is read, but storing it fails.
    EXPECT_EQ(failureOf([] { calc::readReal("1e400", ","); }), "Floating point overflow");
    EXPECT_EQ(calc::readReal("59,9", ","), real(59.9));
}

TEST(NumberToText, GeneralFormatWithFifteenDigits)
{
    // Fifteen significant digits at most, with trailing zeros dropped. Plain notation reaches from
    // 0.0001 up to fifteen digits before the separator; 1e15 and 0.00001 lie outside and get an
    // exponent with neither a plus sign nor padding. Minus zero loses its sign.
    const std::pair<long double, const char *> cases[] = {
        {0, "0"},        {7, "7"},           {90, "90"},        {180, "180"},      {359, "359"},
        {-5, "-5"},      {12.5L, "12,5"},    {0.001L, "0,001"}, {0.0001L, "0,0001"},
        {0.00001L, "1E-5"}, {1e15L, "1E15"}, {123456789012345.0L, "123456789012345"},
        {1.0L / 3, "0,333333333333333"}, {2.5e20L, "2,5E20"}, {-0.0L, "0"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(calc::numberToText(value, ","), text) << static_cast<double>(value);
    EXPECT_EQ(calc::numberToText(12.5L, "."), "12.5");
}
