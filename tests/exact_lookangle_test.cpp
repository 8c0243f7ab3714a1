// Exact look angles on the WGS-84 ellipsoid, checked against figures worked
// out independently by other methods.
#include "calculator/exactlookangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

using calc::Satellite;

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kA = 6378.137;               // equatorial radius, km
constexpr double kB = kA * (1 - 1 / 298.257223563);  // polar radius, km
constexpr double kGeo = 42164.17;             // geostationary radius, km

// The smaller angle between two directions, degrees: 359.9999 and 0 are close.
double angleGap(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

TEST(ExactLookAngle, SatelliteLongitudesFollowTheirSideOfGreenwich)
{
    EXPECT_DOUBLE_EQ(calc::satelliteLongitude(Satellite::AorE), -15.5);
    EXPECT_DOUBLE_EQ(calc::satelliteLongitude(Satellite::AorW), -54.0);
    EXPECT_DOUBLE_EQ(calc::satelliteLongitude(Satellite::Ior), 64.5);
    EXPECT_DOUBLE_EQ(calc::satelliteLongitude(Satellite::Por), 178.0);
}

// The classic spherical-Earth formulas: cos γ = cos φ cos Δλ,
// El = atan((cos γ − 0.15127) / sin γ), A = atan(tan |Δλ| / sin |φ|) placed in
// its quadrant by the hemisphere and the side of the satellite. They ignore
// the flattening, so they agree with the ellipsoid to about a tenth of a
// degree. Worked out by hand for each case below.
struct SphericalCase {
    const char *what;
    double latitude, longitude;
    Satellite satellite;
    double elevation, azimuth;
};

TEST(ExactLookAngle, AgreesWithTheSphericalEarthFormula)
{
    const SphericalCase cases[] = {
        {"Gdańsk (54°30' N, 18°40' E) to the satellite at 15.5° W", 54.5, 18 + 40 / 60.0, Satellite::AorE, 20.575, 219.819},
        {"Gdańsk to the satellite at 64.5° E", 54.5, 18 + 40 / 60.0, Satellite::Ior, 15.484, 128.336},
        {"Gdańsk to the satellite at 54° W, low in the west", 54.5, 18 + 40 / 60.0, Satellite::AorW, 1.264, 255.743},
        {"Sydney (33°50' S, 151°15' E) to the satellite at 178° E", -(33 + 50 / 60.0), 151.25, Satellite::Por, 41.363, 42.154},
        {"Rio de Janeiro (22.9° S, 43.2° W) to the satellite at 54° W", -22.9, -43.2, Satellite::AorW, 60.539, 333.885},
        {"Cape Town (33.9° S, 18.4° E) to the satellite at 15.5° W", -33.9, 18.4, Satellite::AorE, 36.566, 309.693},
        {"Singapore (1.3° N, 103.8° E) to the satellite at 64.5° E", 1.3, 103.8, Satellite::Ior, 44.487, 268.412},
        {"Honolulu (21.3° N, 157.9° W) to the satellite at 178° E, across the date line", 21.3, -157.9, Satellite::Por, 53.046, 230.921},
    };
    for (const SphericalCase &c : cases) {
        SCOPED_TRACE(c.what);
        const calc::LookAngle angle = calc::exactLookAngle(c.latitude, c.longitude, c.satellite);
        EXPECT_NEAR(angle.elevation, c.elevation, 0.1);
        EXPECT_LT(angleGap(angle.azimuth, c.azimuth), 0.1);
        EXPECT_TRUE(angle.aboveHorizon);
    }
}

// Cases that plane geometry settles exactly, ellipsoid included.
struct ExactCase {
    const char *what;
    double latitude, longitude, satelliteLongitude;
    double elevation, azimuth;
};

TEST(ExactLookAngle, MatchesCasesSettledByPlaneGeometry)
{
    // On the equator the ellipsoid's normal passes through the centre: the
    // triangle centre-station-satellite, with the station at the equatorial
    // radius a and the satellite 30° of longitude away, gives
    // El = atan((cos 30° − a/r) / sin 30°).
    const double equator30 = std::atan((std::cos(30 * kDegree) - kA / kGeo) / std::sin(30 * kDegree)) / kDegree;
    // At the pole the up direction is the axis and the station lies at the
    // polar radius b: El = −atan(b / r), whatever the longitude.
    const double pole = -std::atan(kB / kGeo) / kDegree;
    // At 45° N on the satellite's meridian: the classic formula with the
    // geocentric latitude ψ = atan((1 − e²) tan 45°) = 44.80758° and the
    // station's distance from the centre R = 6367.4895 km gives the
    // elevation above the plane square to the radius; the ellipsoid's normal
    // leans 45° − ψ further from the satellite:
    // El = atan((cos ψ − R/r) / sin ψ) − (45° − ψ) = 38.20260°.
    const ExactCase cases[] = {
        {"equator, 30° east of the satellite: due west", 0, 14.5, -15.5, equator30, 270},
        {"equator, 30° west of the satellite: due east", 0, 34, 64, equator30, 90},
        {"the subsatellite point: straight overhead", 0, -54, -54, 90, 0},
        {"45° N on the satellite's meridian: due south", 45, 178, 178, 38.2026026107, 180},
        {"45° S on the satellite's meridian: due north", -45, 64.5, 64.5, 38.2026026107, 0},
    };
    for (const ExactCase &c : cases) {
        SCOPED_TRACE(c.what);
        const calc::LookAngle angle = calc::exactLookAngle(c.latitude, c.longitude, c.satelliteLongitude);
        EXPECT_NEAR(angle.elevation, c.elevation, 1e-8);
        EXPECT_LT(angleGap(angle.azimuth, c.azimuth), 1e-8);
    }
    for (double longitude : {-170.0, 0.0, 35.0}) {
        SCOPED_TRACE("the North Pole, longitude " + std::to_string(longitude));
        const calc::LookAngle angle = calc::exactLookAngle(90, longitude, -15.5);
        EXPECT_NEAR(angle.elevation, pole, 1e-8);
        EXPECT_FALSE(angle.aboveHorizon);
    }
}

TEST(ExactLookAngle, HorizonLiesAt81Point3DegreesOfCentralAngleOnTheEquator)
{
    // cos γ = a / r: γ = acos(6378.137 / 42164.17) = 81.2995°.
    for (double side : {-1.0, 1.0}) {
        SCOPED_TRACE(side < 0 ? "west of the satellite" : "east of the satellite");
        const calc::LookAngle inside = calc::exactLookAngle(0, 178 + side * 81.2, 178);
        const calc::LookAngle outside = calc::exactLookAngle(0, 178 + side * 81.4, 178);
        EXPECT_TRUE(inside.aboveHorizon);
        EXPECT_GT(inside.elevation, 0.0);
        EXPECT_LT(inside.elevation, 0.15);
        EXPECT_FALSE(outside.aboveHorizon);
        EXPECT_LT(outside.elevation, 0.0);
        EXPECT_GT(outside.elevation, -0.15);
    }
    // The far side of the Earth.
    EXPECT_NEAR(calc::exactLookAngle(0, -2, 178).elevation, -90.0, 1e-8);
}

TEST(ExactLookAngle, LongitudeIsTakenModulo360)
{
    const calc::LookAngle east = calc::exactLookAngle(10, 190, 178);
    const calc::LookAngle west = calc::exactLookAngle(10, -170, 178);
    EXPECT_NEAR(east.elevation, west.elevation, 1e-9);
    EXPECT_LT(angleGap(east.azimuth, west.azimuth), 1e-9);
}

TEST(ExactLookAngle, RejectsALatitudeOffTheGlobe)
{
    EXPECT_THROW(calc::exactLookAngle(90.5, 0, Satellite::AorE), std::domain_error);
    EXPECT_THROW(calc::exactLookAngle(-91, 0, Satellite::AorE), std::domain_error);
    EXPECT_THROW(calc::exactLookAngle(std::nan(""), 0, Satellite::AorE), std::domain_error);
    EXPECT_NO_THROW(calc::exactLookAngle(-90, 0, Satellite::AorE));
}

TEST(ExactLookAngle, DisplayRoundsToOneDecimalAndKeepsBearingsBelow360)
{
    const calc::LookAngle shown = calc::roundedForDisplay(calc::exactLookAngle(54.5, 18 + 40 / 60.0, Satellite::AorE));
    EXPECT_DOUBLE_EQ(shown.elevation, 20.6);
    EXPECT_DOUBLE_EQ(shown.azimuth, 219.8);
    EXPECT_TRUE(shown.aboveHorizon);

    const calc::LookAngle justBelow = calc::roundedForDisplay({-0.04, 359.96, false});
    EXPECT_EQ(justBelow.elevation, 0.0);
    EXPECT_FALSE(std::signbit(justBelow.elevation));
    EXPECT_EQ(justBelow.azimuth, 0.0);
    EXPECT_FALSE(justBelow.aboveHorizon);

    EXPECT_DOUBLE_EQ(calc::roundToTenth(-3.25), -3.3);
    EXPECT_DOUBLE_EQ(calc::bearingToTenth(-0.5), 359.5);
    EXPECT_DOUBLE_EQ(calc::bearingToTenth(720.04), 0.0);
}

TEST(ExactLookAngle, RelativeBearingIsMeasuredClockwiseFromTheBow)
{
    struct Case {
        double azimuth, heading, bearing;
    };
    const Case cases[] = {
        {214, 90, 124},     // satellite on the starboard quarter
        {10, 350, 20},      // across north
        {90, 180, 270},     // abeam to port
        {0, 360, 0},        // heading 360 is north
        {360, 0, 0},        // the calculator's azimuth 360 is north
        {219.84, 90.5, 129.34},
        {180, 180, 0},      // dead ahead
        {0, 1e-14, 0},      // a difference just below zero: 0, never 360
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.azimuth) + " from " + std::to_string(c.heading));
        const double bearing = calc::relativeBearing(c.azimuth, c.heading);
        EXPECT_NEAR(bearing, c.bearing, 1e-9);
        EXPECT_GE(bearing, 0.0);
        EXPECT_LT(bearing, 360.0);
    }
}

} // namespace
