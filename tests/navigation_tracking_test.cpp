// The look angles for a fix: true figures from the full precision, the
// calculator's from the fix's words, and the position the calculator stored.
#include "calculator/calcvalue.h"
#include "navigation/tracking.h"

#include <gtest/gtest.h>

#include <cmath>

using calc::Satellite;

TEST(Tracking, TrueFiguresFromTheFixAndCalculatorFiguresFromItsWords)
{
    // 54°30,51′ N 18°40,23′ E, heading 87°.
    const double latitude = 54.5085, longitude = 18.6705;
    const navigation::Tracking t = navigation::track(latitude, longitude, 87.0, ",");
    EXPECT_EQ(t.words.latDegrees, "54");
    EXPECT_EQ(t.words.latMinutes, "30,5");
    EXPECT_EQ(t.words.lonDegrees, "018");
    EXPECT_EQ(t.words.lonMinutes, "40,2");

    const calc::PositionReport typed =
        calc::reportPosition({"54", "30,5", calc::Hemisphere::North, "018", "40,2", calc::Hemisphere::East}, ",");
    ASSERT_EQ(t.satellites.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const navigation::SatelliteTrack &s = t.satellites[i];
        SCOPED_TRACE(std::string(calc::satelliteData(s.satellite).name));
        const calc::LookAngle exact = calc::exactLookAngle(latitude, longitude, s.satellite);
        EXPECT_DOUBLE_EQ(s.exact.elevation, calc::roundToTenth(exact.elevation));
        EXPECT_DOUBLE_EQ(s.exact.azimuth, calc::bearingToTenth(exact.azimuth));
        EXPECT_EQ(s.exact.aboveHorizon, exact.elevation > 0);
        ASSERT_TRUE(s.relativeBearing);
        EXPECT_DOUBLE_EQ(*s.relativeBearing, calc::bearingToTenth(calc::relativeBearing(exact.azimuth, 87.0)));
        ASSERT_TRUE(s.calculator);
        EXPECT_EQ(s.calculator->available, typed.satellites[i].available);
        EXPECT_EQ(s.calculator->elevation, typed.satellites[i].elevation);
        EXPECT_EQ(s.calculator->azimuth, typed.satellites[i].azimuth);
    }
    // POR is not available from the Baltic; the others are.
    EXPECT_FALSE(t.satellites[3].calculator->available);
    EXPECT_TRUE(t.satellites[0].calculator->available);

    const navigation::Tracking noHeading = navigation::track(-33.9, -18.4, std::nullopt, ".");
    for (const auto &s : noHeading.satellites)
        EXPECT_FALSE(s.relativeBearing);
    EXPECT_EQ(noHeading.words.latHemisphere, 'S');
    EXPECT_EQ(noHeading.words.lonHemisphere, 'W');
}

TEST(Tracking, StoredPositionNeedsBothCoordinatesAndTakesTheLetters)
{
    calc::CalculatorState state;
    EXPECT_FALSE(navigation::storedPosition(state));
    state.latDeg = calc::CalcValue::makeInteger(54);
    state.latMin = calc::CalcValue::makeReal(30.5);
    state.nsLetter = 's';
    EXPECT_FALSE(navigation::storedPosition(state));  // no longitude yet
    state.lonDeg = calc::CalcValue::makeInteger(18);
    state.lonMin = calc::CalcValue::makeReal(40.2);
    state.ewLetter = 'w';
    const auto p = navigation::storedPosition(state);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->latitude, -(54 + 30.5 / 60), 1e-12);
    EXPECT_NEAR(p->longitude, -(18 + 40.2 / 60), 1e-12);
}
