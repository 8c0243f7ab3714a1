// Windows' serial port names: which are ports, and which number.
#include "navigation/comport.h"

#include <gtest/gtest.h>

TEST(ComPort, ReadsComNamesAndDevicePathsOnly)
{
    const struct {
        const char *name;
        std::optional<int> number;
    } cases[] = {
        {"COM1", 1},
        {"COM3", 3},
        {"com3", 3},
        {"Com12", 12},
        {"COM256", 256},
        {"\\\\.\\COM3", 3},
        {"\\\\.\\com10", 10},
        {"COM0", std::nullopt},
        {"COM03", std::nullopt},
        {"COM257", std::nullopt},
        {"COM1000", std::nullopt},
        {"COM", std::nullopt},
        {"COM3:", std::nullopt},
        {"COM 3", std::nullopt},
        {"COM-3", std::nullopt},
        {"LPT1", std::nullopt},
        {"\\\\.\\", std::nullopt},
        {"\\\\?\\COM3", std::nullopt},
        {"/dev/ttyUSB0", std::nullopt},
        {"C:\\COM3", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(navigation::comPortNumber(c.name), c.number) << c.name;
}
