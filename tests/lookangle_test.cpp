// Look angles, from positions typed into the in-memory calculator window.
#include "calculator/memorywindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

using namespace calc;

namespace {

struct Position {
    const char *latDeg, *latMin;
    Hemisphere ns;
    const char *lonDeg, *lonMin;
    Hemisphere ew;
};

struct Shown {
    std::string elevation;
    std::string azimuth;
    bool warning;
    friend bool operator==(const Shown &, const Shown &) = default;
    friend std::ostream &operator<<(std::ostream &os, const Shown &s)
    {
        return os << "{" << s.elevation << " / " << s.azimuth << (s.warning ? ", warning}" : "}");
    }
};

void enter(MemoryWindow &window, const Position &p)
{
    window.type(Edit::LatDegrees, p.latDeg);
    window.type(Edit::LatMinutes, p.latMin);
    window.clickHemisphere(p.ns);
    window.type(Edit::LonDegrees, p.lonDeg);
    window.type(Edit::LonMinutes, p.lonMin);
    window.clickHemisphere(p.ew);
}

Shown tick(MemoryWindow &window, Satellite s)
{
    window.clearMessages();
    EXPECT_TRUE(window.clickSatellite(s)) << satelliteData(s).name << " is not enabled";
    bool warning = false;
    for (const auto &m : window.messages())
        warning = warning || (m.kind == MessageKind::Warning && m.text == texts::lowElevation);
    return {window.result(s, Result::Elevation), window.result(s, Result::Azimuth), warning};
}

Shown shown(int elevation, int azimuth, bool warning = false)
{
    return {std::to_string(elevation) + " st.", std::to_string(azimuth) + " st.", warning};
}

} // namespace

TEST(LookAngles, TheReferenceTable)
{
    const struct {
        Position position;
        Satellite satellite;
        Shown expected;
        double latTotal;
    } cases[] = {
        {{"54", "30", Hemisphere::North, "18", "40", Hemisphere::East}, Satellite::Ior, shown(15, 137), 3597},
        {{"10", "00", Hemisphere::South, "30", "00", Hemisphere::West}, Satellite::AorE, shown(72, 58), 660},
        {{"10", "00", Hemisphere::South, "5", "00", Hemisphere::West}, Satellite::AorE, shown(75, 311), 660},
        {{"33", "50", Hemisphere::South, "151", "15", Hemisphere::East}, Satellite::Por, shown(45, 41), 2233},
        {{"10", "00", Hemisphere::North, "150", "00", Hemisphere::West}, Satellite::Por, shown(58, 254), 660},
        {{"0", "00", Hemisphere::North, "15", "30", Hemisphere::West}, Satellite::AorE, shown(90, 90), 0},
        {{"9", "05", Hemisphere::North, "15", "30", Hemisphere::West}, Satellite::AorE, shown(80, 180), 599.5},
        {{"9", "00", Hemisphere::North, "95", "00", Hemisphere::West}, Satellite::AorE, shown(10, 96), 594},
        {{"15", "00", Hemisphere::North, "95", "00", Hemisphere::West}, Satellite::AorE, shown(9, 100, true), 990},
        {{"30", "00", Hemisphere::North, "95", "00", Hemisphere::West}, Satellite::AorE, shown(4, 109, true), 1980},
        {{"33", "00", Hemisphere::North, "95", "00", Hemisphere::West}, Satellite::AorE, shown(3, 111, true), 2178},
        {{"35", "00", Hemisphere::North, "95", "00", Hemisphere::West}, Satellite::AorE, shown(5, 112, true), 2310},
        {{"70", "00", Hemisphere::North, "90", "00", Hemisphere::West}, Satellite::AorE, shown(5, 131, true), 4620},
        {{"0", "00", Hemisphere::North, "98", "00", Hemisphere::East}, Satellite::Por, shown(10, 90), 0},
        // Both eastern POR windows hold 10680; the labels show the second.
        {{"1", "00", Hemisphere::North, "178", "00", Hemisphere::East}, Satellite::Por, shown(89, 179), 66},
        // Enabled, but just outside the satellite's windows: nothing shown, the warning.
        {{"54", "30", Hemisphere::North, "64", "29", Hemisphere::East}, Satellite::AorE, {"", "", true}, 3597},
        {{"54", "30", Hemisphere::North, "104", "-120", Hemisphere::West}, Satellite::Por, {"", "", true}, 3597},
    };
    for (const auto &c : cases) {
        CalculatorState state;
        MemoryWindow window(state);
        enter(window, c.position);
        const std::string where = std::string(c.position.latDeg) + "°" + c.position.latMin + "′ " +
                                  c.position.lonDeg + "°" + c.position.lonMin + "′ " +
                                  std::string(satelliteData(c.satellite).name);
        EXPECT_EQ(tick(window, c.satellite), c.expected) << where;
        EXPECT_FALSE(window.satelliteEnabled(c.satellite)) << where;
        // The stored latitude is never changed by a computation.
        EXPECT_DOUBLE_EQ(static_cast<double>(state.latTotal.toReal()), c.latTotal) << where;
    }
}

TEST(LookAngles, OrderOfComputationDoesNotMatter)
{
    CalculatorState state;
    MemoryWindow window(state);
    enter(window, {"54", "30", Hemisphere::North, "18", "40", Hemisphere::East});
    EXPECT_EQ(tick(window, Satellite::AorE), shown(21, 214));
    EXPECT_EQ(state.arcDistance, CalcValue::makeReal(std::sqrt(2050.0L * 2050 + 3597.0L * 3597)));
    EXPECT_EQ(tick(window, Satellite::Ior), shown(15, 137));
    EXPECT_EQ(tick(window, Satellite::AorW), shown(5, 235, true));
    EXPECT_EQ(state.lonDiff, CalcValue::makeReal(4360));
    EXPECT_EQ(state.azimuthDeg, CalcValue::makeInteger(235));
    EXPECT_EQ(state.elevationDeg, 5);

    // Untick and tick again after a new longitude click: the same figures.
    window.clickHemisphere(Hemisphere::North);
    window.clickHemisphere(Hemisphere::East);
    EXPECT_TRUE(window.clickSatellite(Satellite::Ior));  // unticking computes nothing
    EXPECT_EQ(window.result(Satellite::Ior, Result::Azimuth), "137 st.");
    EXPECT_EQ(tick(window, Satellite::Ior), shown(15, 137));
}

TEST(LookAngles, NoWindowForTheLongitudeAlwaysWarns)
{
    CalculatorState state;
    MemoryWindow window(state);
    enter(window, {"54", "30", Hemisphere::North, "16", "00", Hemisphere::West});
    EXPECT_EQ(tick(window, Satellite::AorE).warning, false);  // 16°00′ W is AOR-E window 1
    // IOR is enabled up to 16° W, but its western window ends at 15°30′.
    const Shown ior = tick(window, Satellite::Ior);
    EXPECT_EQ(ior, (Shown{"", "", true}));
    EXPECT_FALSE(window.satelliteEnabled(Satellite::Ior));
}

TEST(LookAngles, WithoutALatitudeOnlyTheElevationIsComputed)
{
    CalculatorState state;
    MemoryWindow window(state);
    window.type(Edit::LonDegrees, "30");
    window.type(Edit::LonMinutes, "0");
    window.clickHemisphere(Hemisphere::West);
    // lonDiff 870 with the latitude counted as 0: 870 div 60 is 14.
    EXPECT_EQ(tick(window, Satellite::AorE), (Shown{"76 st.", "", false}));
    EXPECT_TRUE(state.azimuthDeg.isUnset());
}

TEST(LookAngles, TheAngleFactorIsOneOverPi)
{
    // At these positions the azimuth's angle lies just off a whole degree, so
    // that a factor of 1/π off by a few parts in 100 000 (0.3183) moves the
    // figure shown by one degree: to 257 and 283.
    const std::pair<Hemisphere, int> cases[] = {{Hemisphere::North, 256}, {Hemisphere::South, 284}};
    for (auto [hemisphere, azimuth] : cases) {
        CalculatorState state;
        MemoryWindow window(state);
        enter(window, {"11", "00", hemisphere, "12", "00", Hemisphere::West});
        EXPECT_EQ(tick(window, Satellite::AorW), shown(47, azimuth));
    }
}
