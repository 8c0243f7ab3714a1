// Look angles towards any point in space, and the point on the ellipsoid
// below it.
#include "calculator/exactlookangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace {

using calc::EarthFixed;

// Checks look angles from a ground station to a point in Earth-fixed space, and the ellipsoid
// point beneath such a point. The expected values come from frameAt, which builds a place and its
// local axes from closed formulas, so the library's answers are compared with a separate
// calculation. The first test instead compares two overloads of lookAt with each other, bit for
// bit. Distances are in kilometres and angles in degrees; radians appear only inside the
// trigonometric calls.
constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kA = 6378.137;
// Eccentricity squared, f(2 − f), with the flattening f = 1 / 298.257223563 multiplied out.
constexpr double kE2 = (2 - 1 / 298.257223563) / 298.257223563;

// The remainder falls between −180 and 180, so bearings on either side of north count as close:
// 359.9 and 0.1 differ by 0.2, not 359.8.
double angleGap(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

// Stricter than ==, which takes 0.0 and −0.0 as equal and a NaN as unequal to itself.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The place on the ellipsoid and its east, north and up, from the textbook
// formulas.
struct Frame {
    EarthFixed place, east, north, up;
};

// The height is measured along the ellipsoid's normal, not along the line to the centre, so it
// adds to n in x and y but to n(1 − e²) in z.
Frame frameAt(double latitude, double longitude, double height = 0.0)
{
    const double phi = latitude * kDegree, lambda = longitude * kDegree;
    const double n = kA / std::sqrt(1 - kE2 * std::sin(phi) * std::sin(phi));
    return {{(n + height) * std::cos(phi) * std::cos(lambda), (n + height) * std::cos(phi) * std::sin(lambda),
             (n * (1 - kE2) + height) * std::sin(phi)},
            {-std::sin(lambda), std::cos(lambda), 0},
            {-std::sin(phi) * std::cos(lambda), -std::sin(phi) * std::sin(lambda), std::cos(phi)},
            {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)}};
}

TEST(EarthFixedLook, TowardsTheRingIsTheLookTowardsALongitudeToTheLastBit)
{
    // The steps 7.5 and 13.25 are exact in binary, so the loop lands on both poles and on the
    // equator without drift.
    for (double latitude = -90; latitude <= 90; latitude += 7.5) {
        for (double longitude = -180; longitude <= 180; longitude += 13.25) {
            const calc::Station station(latitude, longitude);
            // The last two satellites move with the station: one stands on its own meridian, the
            // other 81.3° east, close to the horizon for a station on the equator. Their sum may
            // pass 180, as 177.75 + 81.3 = 259.05 does, so both overloads must also agree on
            // longitudes outside the usual range.
            for (const double satellite : {-180.0, -54.0, -15.5, 0.0, 64.5, 178.0, longitude, longitude + 81.3}) {
                const calc::LookAngle byLongitude = station.lookAt(satellite);
                const calc::LookAngle byPoint = station.lookAt(calc::geostationaryPoint(satellite));
                ASSERT_TRUE(sameBits(byLongitude.elevation, byPoint.elevation)) << latitude << " " << longitude << " " << satellite;
                ASSERT_TRUE(sameBits(byLongitude.azimuth, byPoint.azimuth)) << latitude << " " << longitude << " " << satellite;
                ASSERT_EQ(byLongitude.aboveHorizon, byPoint.aboveHorizon);
            }
        }
    }
}

// A point placed at a known elevation, azimuth and distance from the
// station, in the station's own frame, is seen there.
TEST(EarthFixedLook, SeesAPointWhereItWasPlaced)
{
    struct Case {
        double latitude, longitude;
        double elevation, azimuth, distanceKm;
    };
    const Case cases[] = {
        {54.5, 18.67, 20.0, 214.0, 38000},   // a geostationary distance
        {-33.9, 18.4, 45.0, 315.0, 1200},    // a low orbit
        {0, -54, 89.0, 10.0, 20000},
        {71.0, -8.0, 3.0, 0.5, 3000},        // just east of north
        {10.0, 170.0, -20.0, 100.0, 500},    // below the horizon
        {-89.5, 45.0, 60.0, 180.0, 800},
        {30.0, 60.0, 0.0, 90.0, 2500},       // on the horizon, due east
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.latitude << "°, " << c.longitude << "°: " << c.elevation << "°, "
                                        << c.azimuth << "°");
        const Frame f = frameAt(c.latitude, c.longitude);
        const double e = c.elevation * kDegree, a = c.azimuth * kDegree;
        // Splits the distance along the local axes, with azimuth clockwise from north. For
        // elevation 0, azimuth 90 and 2500 km this gives east 2500 and north and up 0, apart from
        // rounding.
        const double east = c.distanceKm * std::cos(e) * std::sin(a);
        const double north = c.distanceKm * std::cos(e) * std::cos(a);
        const double up = c.distanceKm * std::sin(e);
        const EarthFixed point{f.place.x + east * f.east.x + north * f.north.x + up * f.up.x,
                               f.place.y + east * f.east.y + north * f.north.y + up * f.up.y,
                               f.place.z + east * f.east.z + north * f.north.z + up * f.up.z};
        const calc::LookAngle look = calc::Station(c.latitude, c.longitude).lookAt(point);
        EXPECT_NEAR(look.elevation, c.elevation, 1e-9);
        EXPECT_LT(angleGap(look.azimuth, c.azimuth), 1e-9);
        // The case at elevation 0 expects false: a point on the horizon does not count as above
        // it.
        EXPECT_EQ(look.aboveHorizon, c.elevation > 0);
    }

    // Straight up, and straight down through the Earth.
    const calc::LookAngle overhead = calc::Station(40, -70).lookAt(frameAt(40, -70, 400).place);
    EXPECT_NEAR(overhead.elevation, 90.0, 1e-9);
    // Straight overhead no direction is nearer than another; the azimuth must be exactly 0, not a
    // bearing made from rounding residue.
    EXPECT_EQ(overhead.azimuth, 0.0);
    // 12000 km down the normal is beyond the Earth's centre, so the point lies on the far side.
    const calc::LookAngle below = calc::Station(40, -70).lookAt(frameAt(40, -70, -12000).place);
    EXPECT_NEAR(below.elevation, -90.0, 1e-9);
    EXPECT_FALSE(below.aboveHorizon);
}

TEST(EarthFixedLook, SubSatellitePointIsWhereTheNormalPassesThroughThePoint)
{
    // Points straight above places at known heights: below each lies that
    // place.
    struct Case {
        double latitude, longitude, heightKm;
    };
    const Case cases[] = {
        {0, -15.5, 35786},  {54.5, 18.67, 0},   {-33.9, 151.2, 400}, {63.4, -120.0, 20200},
        {89.99, 45.0, 800}, {-89.0, -170.0, 1200}, {12.0, 180.0, 35786}, {-45.0, -179.5, 0.001},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.latitude << "°, " << c.longitude << "°, " << c.heightKm << " km");
        const calc::GeodeticPoint below = calc::subSatellitePoint(frameAt(c.latitude, c.longitude, c.heightKm).place);
        // 1e-11 of a degree is about a micrometre on the ground, so an approximate latitude, such
        // as the geocentric one, would fail.
        EXPECT_NEAR(below.latitude, c.latitude, 1e-11);
        // Compared as a gap because 180 and −180 name the same meridian, and one case sits on it;
        // the two checks after this accept either end.
        EXPECT_LT(angleGap(below.longitude, c.longitude), 1e-11);
        EXPECT_GE(below.longitude, -180.0);
        EXPECT_LE(below.longitude, 180.0);
    }

    // The geostationary ring lies over the equator.
    for (const double longitude : {-179.0, -54.0, 0.0, 64.5, 178.0}) {
        const calc::GeodeticPoint below = calc::subSatellitePoint(calc::geostationaryPoint(longitude));
        // Exact equality: a point in the equatorial plane must not pick up a tiny latitude on the
        // way.
        EXPECT_EQ(below.latitude, 0.0);
        EXPECT_NEAR(below.longitude, longitude, 1e-12);
    }

    // On the axis: the poles, with longitude 0, and the centre.
    const calc::GeodeticPoint north = calc::subSatellitePoint({0, 0, 20000});
    const calc::GeodeticPoint south = calc::subSatellitePoint({0, 0, -7000});
    const calc::GeodeticPoint centre = calc::subSatellitePoint({0, 0, 0});
    EXPECT_EQ(north.latitude, 90.0);
    EXPECT_EQ(north.longitude, 0.0);
    EXPECT_EQ(south.latitude, -90.0);
    // At the centre no direction is down, so latitude 0 and longitude 0 are a fixed convention
    // rather than a computed result.
    EXPECT_EQ(centre.latitude, 0.0);
    EXPECT_EQ(centre.longitude, 0.0);
}

} // namespace
