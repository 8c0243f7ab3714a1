// The polarisation skew from a ship towards a satellite.
#include "calculator/polarisation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

TEST(PolarisationSkew, WorkedExample)
{
    // 40° N 0° E towards the satellite at 30° E: the feed turns 31°
    // anticlockwise, as seen from behind the antenna.
    EXPECT_NEAR(calc::polarisationSkew(40, 0, 30), -31.0, 0.05);
    // With the satellite's own offset of 3.5°.
    EXPECT_NEAR(calc::polarisationSkew(40, 0, 30, 3.5), -27.5, 0.05);
}

TEST(PolarisationSkew, SignInEachQuadrant)
{
    // North of the equator a satellite to the east turns the feed
    // anticlockwise, one to the west clockwise; south of it the other way.
    struct Case {
        const char *what;
        double latitude, longitude, satellite;
        int sign;
    };
    const Case cases[] = {
        {"north, satellite east", 40, 0, 30, -1},
        {"north, satellite west", 40, 0, -30, 1},
        {"south, satellite east", -40, 0, 30, 1},
        {"south, satellite west", -40, 0, -30, -1},
        {"Gdańsk towards 15.5° W", 54.5, 18.67, -15.5, 1},
        {"Sydney towards 178° E", -33.8, 151.25, 178, 1},
        {"Rio de Janeiro towards 54° W", -22.9, -43.2, -54, -1},
        {"Singapore towards 64.5° E", 1.3, 103.8, 64.5, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const double skew = calc::polarisationSkew(c.latitude, c.longitude, c.satellite);
        EXPECT_EQ(skew > 0 ? 1 : -1, c.sign) << skew;
        EXPECT_GT(std::abs(skew), 1.0);
        // Mirrored across the equator or the satellite's meridian, the skew
        // changes its sign.
        EXPECT_NEAR(calc::polarisationSkew(-c.latitude, c.longitude, c.satellite), -skew, 1e-9);
        EXPECT_NEAR(calc::polarisationSkew(c.latitude, 2 * c.satellite - c.longitude, c.satellite), -skew, 1e-9);
    }
}

// The formula for an eye at the Earth's centre, atan(sin Δλ / tan φ), is the
// limit of the exact skew; from the ship's place on the ellipsoid the two
// differ little wherever the satellite stands 5° or more above the horizon.
TEST(PolarisationSkew, AgreesInSizeWithTheCentreFormulaAboveFiveDegrees)
{
    double largest = 0.0;
    int places = 0;
    for (const double satellite : {-54.0, -15.5, 64.5, 178.0}) {
        const calc::EarthFixed ring = calc::geostationaryPoint(satellite);
        for (double latitude = -81; latitude <= 81; latitude += 1.5) {
            for (double longitude = -180; longitude < 180; longitude += 1.5) {
                const calc::Station station(latitude, longitude);
                if (station.lookAt(ring).elevation < 5.0)
                    continue;
                const double dLambda = (satellite - longitude) * kDegree;
                if (latitude == 0 && std::sin(dLambda) == 0)
                    continue;  // the sub-satellite point, below
                const double centre = std::atan(std::sin(dLambda) / std::tan(latitude * kDegree)) / kDegree;
                const double exact = calc::polarisationSkew(station, ring);
                const double gap = std::abs(std::abs(exact) - std::abs(centre));
                largest = std::max(largest, gap);
                ++places;
                ASSERT_LT(gap, 0.5) << latitude << "° " << longitude << "° towards " << satellite << "°: " << exact
                                    << " against " << centre;
            }
        }
    }
    EXPECT_GT(places, 20000);
    RecordProperty("places", places);
    RecordProperty("largest_gap_degrees", std::to_string(largest));
}

TEST(PolarisationSkew, AtAndNearTheSubSatellitePoint)
{
    // Straight below: "upright" has no direction; the skew is 0, the value
    // it takes all along the meridian, plus the offset.
    EXPECT_EQ(calc::polarisationSkew(0, 64.5, 64.5), 0.0);
    EXPECT_EQ(calc::polarisationSkew(0, 64.5, 64.5, 3.5), 3.5);
    // Next to it the skew is worked out from vectors a few millimetres
    // across, with some rounding: within 1e-6° along the meridian. Along the
    // equator the feed lies across the axis: ±90°, one line. Within some
    // 5e-8° of the point, where the line of sight is the vertical to 1e-9
    // rad, the skew is 0 whichever way.
    for (const double away : {1e-12, 1e-9, 1e-6, 0.01, 1.0, 30.0}) {
        SCOPED_TRACE(away);
        EXPECT_NEAR(calc::polarisationSkew(away, 64.5, 64.5), 0.0, 1e-6);
        EXPECT_NEAR(calc::polarisationSkew(-away, 64.5, 64.5), 0.0, 1e-6);
        const double alongEquator = away < 1e-8 ? 0.0 : 90.0;
        EXPECT_NEAR(std::abs(calc::polarisationSkew(0, 64.5 + away, 64.5)), alongEquator, 1e-6);
        EXPECT_NEAR(std::abs(calc::polarisationSkew(0, 64.5 - away, 64.5)), alongEquator, 1e-6);
    }

    // A satellite off the ring, above 30° N 20° E at 20 000 km: 0 below it and
    // along its meridian.
    const calc::Station anywhere(30, 20);
    const calc::EarthFixed up = anywhere.up();
    const calc::EarthFixed high{anywhere.position().x + 20000 * up.x, anywhere.position().y + 20000 * up.y,
                                anywhere.position().z + 20000 * up.z};
    EXPECT_NEAR(calc::polarisationSkew(anywhere, high), 0.0, 1e-9);
    for (const double latitude : {29.0, 29.999, 30.001, 35.0})
        EXPECT_NEAR(calc::polarisationSkew(calc::Station(latitude, 20), high), 0.0, 1e-9) << latitude;

    // From the pole to a satellite above it the line of sight is the axis,
    // and neither direction exists: 0 as well.
    EXPECT_EQ(calc::polarisationSkew(calc::Station(90, 0), {0, 0, 30000}, -2), -2.0);
}

TEST(PolarisationSkew, OffsetWrapsIntoALine)
{
    struct Case {
        double degrees, line;
    };
    const Case cases[] = {
        {0, 0},      {45, 45},   {89.9, 89.9}, {90, -90},  {-90, -90}, {100, -80},
        {-135, 45},  {180, 0},   {-180, 0},    {270, -90}, {-91, 89},  {1e-14, 1e-14},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.degrees);
        const double line = calc::polarisationLine(c.degrees);
        EXPECT_NEAR(line, c.line, 1e-9);
        EXPECT_GE(line, -90.0);
        EXPECT_LT(line, 90.0);
    }
    // An offset that carries a skew past 90°: near the equator west of the
    // satellite the skew is about 77.5°, and 30° more is about −72.5°.
    const double nearEquator = calc::polarisationSkew(1, 69, 64.5);
    ASSERT_GT(nearEquator, 70.0);
    EXPECT_NEAR(calc::polarisationSkew(1, 69, 64.5, 30.0), nearEquator + 30.0 - 180.0, 1e-9);
}

} // namespace
