// Satellites that move: a list's polarisation, the ephemeris (propagated or
// interpolated), the judgement at a moment, and the facts beside the angles.
#include "orbit/frames.h"
#include "orbit/sgp4.h"
#include "pointing/configuration.h"
#include "pointing/ephemeris.h"
#include "pointing/judgement.h"
#include "pointing/satellitefacts.h"
#include "pointing/typedinstallation.h"
#include "calculator/polarisation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <variant>

using language::Language;
using pointing::SatelliteEntry;

namespace {

constexpr double day = 86400;
constexpr double epoch2026Dec01 = 1796083200;  // 2026-12-01T00:00:00Z

// A geostationary satellite above 64.5° E let drift to an inclination of
// `inclination` degrees, its elements of 1 December 2026.
orbit::Elements inclinedAt(double longitude, double inclination)
{
    orbit::Elements e;
    e.name = "TEST";
    e.catalogueNumber = 99001;
    e.designator = "26001A";
    e.epoch = orbit::Epoch::fromUnixSeconds(epoch2026Dec01);
    e.meanMotion = 1.00271;
    e.eccentricity = 0.0003;
    e.inclination = inclination;
    e.raan = 80;
    e.argumentOfPerigee = 270;
    // The mean anomaly that puts it over `longitude` at the epoch (the
    // sidereal angle then plus the longitude, less the node and perigee).
    const double gmst = orbit::gmstAt(epoch2026Dec01) * 180 / std::numbers::pi;
    e.meanAnomaly = std::fmod(gmst + longitude - e.raan - e.argumentOfPerigee + 720, 360);
    return e;
}

SatelliteEntry moving(const char *name, double longitude, double inclination)
{
    return {name, longitude, "", {}, inclinedAt(longitude, inclination)};
}

} // namespace

TEST(SatelliteList, PolarisationAfterTheLongitude)
{
    struct Case {
        const char *line;
        bool linear;
        double offset;
        const char *note;
    };
    const Case cases[] = {
        {"IOR 64.5 Ocean Indyjski", false, 0, "Ocean Indyjski"},
        {"E7B 7 linear", true, 0, ""},
        {"E7B 7 linear:3.5 Ku od 2010", true, 3.5, "Ku od 2010"},
        {"E7B 7 linear:-3.5", true, -3.5, ""},
        {"E7B 7 liniowa linear", false, 0, "liniowa linear"},  // only the word right after the longitude
    };
    for (const Case &c : cases) {
        const auto read = pointing::parseSatelliteList(c.line);
        ASSERT_TRUE(std::holds_alternative<std::vector<SatelliteEntry>>(read)) << c.line;
        const SatelliteEntry &s = std::get<0>(read).front();
        EXPECT_EQ(s.polarisation.linear, c.linear) << c.line;
        EXPECT_EQ(s.polarisation.offset, c.offset) << c.line;
        EXPECT_EQ(s.note, c.note) << c.line;
        EXPECT_EQ(pointing::satelliteText(s), c.line);  // written back as read
    }
    for (const char *bad : {"E7B 7 linear:", "E7B 7 linear:3,5", "E7B 7 linear:95", "E7B 7 linear:x"}) {
        const auto read = pointing::parseSatelliteList(bad);
        ASSERT_TRUE(std::holds_alternative<pointing::ListError>(read)) << bad;
        EXPECT_EQ(std::get<pointing::ListError>(read).line, 1u);
    }
    EXPECT_EQ(std::get<pointing::ListError>(pointing::parseSatelliteList("E7B 7 linear:x", Language::English)).message,
              "The polarisation offset “x” after “linear:” is not a number of degrees (a full stop before any fraction, "
              "e.g. 3.5).");
    // An offset that is not text is not repeated in the message.
    EXPECT_EQ(std::get<pointing::ListError>(pointing::parseSatelliteList("E7B 7 linear:\xff\x01", Language::English)).message,
              "The polarisation offset (text with forbidden characters) after “linear:” is not a number of degrees (a "
              "full stop before any fraction, e.g. 3.5).");
}

// Interpolated every half hour, a 5° inclined satellite stays within metres
// of where SGP4 puts it, over a month, at any minute.
TEST(Ephemeris, InterpolationStaysWithinMetresOfThePropagation)
{
    const std::vector<SatelliteEntry> list{moving("INC5", 64.5, 5), {"AOR-E", -15.5, ""}};
    pointing::Ephemeris exact(list), stepped(list, 1800);
    double worst = 0;
    for (double t = epoch2026Dec01; t < epoch2026Dec01 + 30 * day; t += 60 + 0.37) {
        const auto a = exact.at(0, t).position, b = stepped.at(0, t).position;
        worst = std::max(worst, std::hypot(a.x - b.x, a.y - b.y, a.z - b.z));
    }
    EXPECT_LT(worst, 0.05) << "km";
    // A satellite without elements is on the ring, whatever the step.
    const auto ring = calc::geostationaryPoint(-15.5);
    EXPECT_EQ(stepped.at(1, epoch2026Dec01).position.x, ring.x);
    EXPECT_FALSE(stepped.moves(1));
}

TEST(Judgement, AtAMomentASatelliteWithElementsIsWhereTheyPutIt)
{
    const std::vector<SatelliteEntry> list{moving("INC5", 64.5, 5), {"IOR", 64.5, ""}};
    pointing::Ephemeris ephemeris(list);
    const double t = epoch2026Dec01 + 3 * day + 6 * 3600;
    const pointing::Judgement j = pointing::judge(list, ephemeris, t, {}, 5, 70, 60, std::nullopt);
    orbit::Sgp4 sgp4(*list[0].elements);
    const orbit::EarthFixed place = orbit::earthFixedPosition(sgp4, t);
    const calc::LookAngle expected = calc::Station(70, 60).lookAt({place.position.x, place.position.y, place.position.z});
    EXPECT_EQ(j.satellites[0].exact.elevation, expected.elevation);
    EXPECT_EQ(j.satellites[0].exact.azimuth, expected.azimuth);
    // The one without elements as the judge without a moment has it.
    EXPECT_EQ(j.satellites[1].exact.elevation, pointing::judge(list, {}, 5, 70, 60, std::nullopt).satellites[1].exact.elevation);
}

// From 70° N a 5° inclined satellite swings about the 9° it stands at on
// the ring: several hours a day below a 10° mask; on the ring, none.
TEST(SatelliteFacts, DaySwingOfAnInclinedSatellite)
{
    const std::vector<SatelliteEntry> list{moving("INC5", 64.5, 5), {"IOR", 64.5, ""}};
    pointing::Ephemeris ephemeris(list);
    const double t = epoch2026Dec01 + 2 * day;
    const pointing::DaySwing inclined = pointing::daySwing(ephemeris, 0, 70, 64.5, 10, t);
    const pointing::DaySwing fixed = pointing::daySwing(ephemeris, 1, 70, 64.5, 10, t);
    EXPECT_NEAR(inclined.highest - inclined.lowest, 2 * 5 * 0.8, 2.5);  // about twice the inclination, foreshortened
    EXPECT_GT(inclined.hoursBelowMask, 4);
    EXPECT_LT(inclined.hoursBelowMask, 20);
    EXPECT_EQ(fixed.lowest, fixed.highest);
    EXPECT_EQ(fixed.hoursBelowMask, fixed.lowest < 10 ? 24 : 0);
    const auto path = pointing::skyPath(ephemeris, 0, 70, 64.5, t);
    EXPECT_EQ(path.size(), 97u);
}

TEST(SatelliteFacts, SkewMagneticAzimuthAndAge)
{
    std::vector<SatelliteEntry> list{moving("INC5", 30, 0.05), {"E7B", 30, "", {true, 3.5}}};
    pointing::Ephemeris ephemeris(list);
    const double t = epoch2026Dec01 + 41.5 * day;
    const pointing::Facts facts = pointing::factsAt(list, ephemeris, t, 40, 0);
    // The worked example: 40° N 0° E towards 30° E, −31.0°; with 3.5°, −27.5°.
    EXPECT_NEAR(facts.satellites[1].skew, -31.0 + 3.5, 0.05);
    // The moving one, where it has drifted by then.
    EXPECT_EQ(facts.satellites[0].skew, calc::polarisationSkew(calc::Station(40, 0), ephemeris.at(0, t).position));
    ASSERT_TRUE(facts.declination);
    const double azimuth = calc::Station(40, 0).lookAt(30).azimuth;
    EXPECT_NEAR(*facts.satellites[1].magneticAzimuth, azimuth - facts.declination->degrees, 1e-9);
    EXPECT_NEAR(*facts.satellites[0].elementsAgeDays, 41.5, 1e-6);
    EXPECT_FALSE(facts.satellites[1].elementsAgeDays);
    ASSERT_TRUE(facts.satellites[0].subSatellite);
    EXPECT_NEAR(facts.satellites[0].subSatellite->longitude, 30, 2.0);  // a slow drift from its slot
    EXPECT_NEAR(facts.satellites[0].subSatellite->latitude, 0, 0.5);  // the Moon and the Sun tilt its orbit
}

// Where the elements put a satellite, whatever its slot on the list says:
// geostationary sets made to stand near a longitude at the epoch, one on the
// equator and three inclined, whose latitude swings by about their
// inclination over the day; and one in low orbit, which passes over the
// latitudes up to its inclination in a day. The figures are python3-sgp4's
// for the same sets (WGS-72 and its own sidereal time, the point on the
// WGS-84 ellipsoid).
TEST(SatelliteFacts, SubSatellitePointNowAndTheDaysLatitudeSwing)
{
    struct Case {
        double slot, inclination;
        double latitude, longitude, swing, longitudeADayLater;
    };
    const Case cases[] = {
        {64.5, 0, 0.0032, 64.5070, 0.0107, 64.5043},
        {-124.7, 3.3, -2.3467, -124.7799, 3.2956, -124.7818},
        {143.5, 5, 3.6214, 143.5793, 4.9989, 143.5756},
        {-179.9, 1.5, 0.2455, -179.9413, 1.4927, -179.9439},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + " " + std::to_string(c.inclination));
        const orbit::Elements elements = inclinedAt(c.slot, c.inclination);
        const auto place = pointing::subSatelliteDay(elements, epoch2026Dec01);
        ASSERT_TRUE(place);
        EXPECT_NEAR(place->now.latitude, c.latitude, 0.005);
        EXPECT_NEAR(place->now.longitude, c.longitude, 0.005);
        EXPECT_NEAR(place->latitudeSwing, c.swing, 0.005);
        const auto later = pointing::subSatelliteDay(elements, epoch2026Dec01 + day);
        ASSERT_TRUE(later);
        EXPECT_NEAR(later->now.longitude, c.longitudeADayLater, 0.005);
    }

    orbit::Elements low = inclinedAt(0, 51.6);
    low.meanMotion = 15.5;
    const auto leo = pointing::subSatelliteDay(low, epoch2026Dec01);
    ASSERT_TRUE(leo);
    EXPECT_NEAR(leo->now.latitude, -8.0231, 0.005);
    EXPECT_NEAR(leo->now.longitude, 3.7545, 0.005);
    EXPECT_NEAR(leo->latitudeSwing, 51.7554, 0.005);  // the ellipsoid's normal: above the inclination

    // Elements that give no position then: nothing.
    orbit::Elements decayed = low;
    decayed.meanMotion = 17.5;  // below the ground
    EXPECT_FALSE(pointing::subSatelliteDay(decayed, epoch2026Dec01));
}

TEST(SatelliteFacts, SubSatellitePointInWords)
{
    struct Case {
        double longitude, swing;
        const char *separator, *polish, *english;
    };
    const Case cases[] = {
        {-124.66, 3.34, ",", "−124,7°, szer. ±3,3° (z elementów)", "−124,7°, lat. ±3,3° (from elements)"},
        {-124.66, 0.04, ".", "−124.7° (z elementów)", "−124.7° (from elements)"},
        {64.5, 0.06, ",", "64,5°, szer. ±0,1° (z elementów)", "64,5°, lat. ±0,1° (from elements)"},
        {-0.04, 0, ",", "0,0° (z elementów)", "0,0° (from elements)"},
        {179.96, 51.83, ".", "180.0°, szer. ±51.8° (z elementów)", "180.0°, lat. ±51.8° (from elements)"},
        {-5.06, 0, ",", "−5,1° (z elementów)", "−5,1° (from elements)"},
    };
    for (const Case &c : cases) {
        const pointing::SubSatelliteDay place{{0, c.longitude}, c.swing};
        EXPECT_EQ(pointing::subSatelliteText(place, c.separator, Language::Polish), c.polish);
        EXPECT_EQ(pointing::subSatelliteText(place, c.separator, Language::English), c.english);
    }
}

TEST(SatelliteFacts, ElementsAgeInWords)
{
    struct Case {
        double days;
        const char *polish, *english;
    };
    const Case cases[] = {
        {0.4, "elementy z dzisiaj", "elements of today"},
        {1.9, "elementy sprzed 1 dnia", "elements 1 day old"},
        {3.2, "elementy sprzed 3 dni", "elements 3 days old"},
        {30.9, "elementy sprzed 30 dni (stare)", "elements 30 days old (old)"},
        {41, "elementy sprzed 41 dni (stare)", "elements 41 days old (old)"},
        {-1.5, "elementy na 1 dzień naprzód", "elements 1 day ahead"},
        {-4, "elementy na 4 dni naprzód", "elements 4 days ahead"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(pointing::elementsAgeText(c.days, Language::Polish), c.polish);
        EXPECT_EQ(pointing::elementsAgeText(c.days, Language::English), c.english);
    }
}

// A polarisation as the dialog's cell holds it, in either language's words.
TEST(TypedPolarisation, EitherLanguagesWords)
{
    struct Case {
        const char *typed;
        std::optional<pointing::Polarisation> read;
    };
    const Case cases[] = {
        {"", pointing::Polarisation{}},
        {" kołowa ", pointing::Polarisation{}},
        {"circular", pointing::Polarisation{}},
        {"liniowa", pointing::Polarisation{true, 0}},
        {"linear 3,5", pointing::Polarisation{true, 3.5}},
        {"liniowa -3.5", pointing::Polarisation{true, -3.5}},
        {"linear:3.5", pointing::Polarisation{true, 3.5}},
        {"liniowa 95", std::nullopt},
        {"kołowa 3", std::nullopt},
        {"skośna", std::nullopt},
        {"liniowa x", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pointing::readTypedPolarisation(c.typed, ","), c.read) << c.typed;
    EXPECT_EQ(pointing::typedPolarisation({true, 3.5}, ",", Language::Polish), "liniowa 3,5");
    EXPECT_EQ(pointing::typedPolarisation({true, 0}, ",", Language::English), "linear");
    EXPECT_EQ(pointing::typedPolarisation({}, ",", Language::English), "");
}
