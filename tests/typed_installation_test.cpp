// Numbers as the operator types them into the "Strefy zasłonięte" dialog:
// the regional separator or a full stop, and nothing else that might pass
// for a number.
#include "pointing/typedinstallation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

using namespace pointing;

TEST(TypedNumber, ReadsTheRegionalSeparatorOrAFullStopAndNothingElse)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char *text;
        const char *separator;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"12,5", ",", 12.5},
        {"12.5", ",", 12.5},
        {"12,5", ".", std::nullopt},  // a comma where the separator is a full stop
        {"12\u066b5", "\u066b", 12.5}, // a separator of two bytes
        {" 7 ", ",", 7},
        {"\t350\t", ",", 350},
        {"-54,5", ",", -54.5},
        {"\u221254,5", ",", -54.5},    // the minus sign
        {"-0", ",", 0},
        {"", ",", std::nullopt},
        {"-", ",", std::nullopt},
        {",5", ",", std::nullopt},
        {"5,", ",", std::nullopt},
        {"1,2,3", ",", std::nullopt},
        {"1.2,3", ",", std::nullopt},
        {"--1", ",", std::nullopt},
        {"+1", ",", std::nullopt},
        {"1e5", ",", std::nullopt},
        {"0x10", ",", std::nullopt},
        {"35O", ",", std::nullopt},
        {"12 5", ",", std::nullopt},
        {"nan", ",", std::nullopt},
        {"inf", ",", std::nullopt},
    };
    for (const Case &c : cases) {
        const auto value = readTypedNumber(c.text, c.separator);
        EXPECT_EQ(value, c.value) << "\"" << c.text << "\" with \"" << c.separator << "\"";
        if (value && *value == 0) {
            EXPECT_FALSE(std::signbit(*value)) << c.text;  // never shown as "-0"
        }
    }
    // Beyond the doubles: infinite, which every range check refuses, or 0.
    EXPECT_EQ(readTypedNumber("1" + std::string(400, '0'), ","), infinity);
    EXPECT_EQ(readTypedNumber("-1" + std::string(400, '0'), ","), -infinity);
    EXPECT_EQ(readTypedNumber("0," + std::string(400, '0') + "1", ","), 0.0);
}

// What the dialog shows reads back as the same number.
TEST(TypedNumber, ShownAsItReadsBack)
{
    for (double degrees : {0.0, 5.0, 7.5, -54.0, 143.5, 359.9, 0.1 + 0.2, -180.0})
        for (const char *separator : {",", ".", "\u066b"}) {
            const std::string shown = typedDegrees(degrees, separator);
            EXPECT_EQ(readTypedNumber(shown, separator), degrees) << shown;
        }
    EXPECT_EQ(typedDegrees(7.5, ","), "7,5");
    EXPECT_EQ(typedDegrees(-54, ","), "-54");
}
