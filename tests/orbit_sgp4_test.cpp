// SGP4 against the published verification suite (tests/data/sgp4): every
// case at every listed time to 1 mm and 1 mm/s, and the cases that end in an
// error end in the same error at the same time.
#include "orbit/elementsfile.h"
#include "orbit/frames.h"
#include "orbit/sgp4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

using orbit::PropagationError;

namespace {

std::string dataFile(const std::string &name)
{
    std::ifstream in(std::string(ORBIT_TEST_DATA) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out.push_back(line);
    }
    return out;
}

struct Case {
    orbit::Elements elements;
    double start = 0, stop = 0, step = 0;
};

// The suite's cases, each line 2 followed by its start, stop and step in
// minutes. Three cases (33333 to 33335) carry wrong checksums on purpose,
// to test other readers' checks: they are put right here.
std::vector<Case> suiteCases()
{
    std::vector<Case> cases;
    const auto all = lines(dataFile("SGP4-VER.TLE"));
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        if (all[i].rfind("1 ", 0) != 0)
            continue;
        std::string line1 = all[i].substr(0, 69), line2 = all[i + 1].substr(0, 69);
        const std::string number = line1.substr(2, 5);
        if (number == "33333" || number == "33334" || number == "33335") {
            line1[68] = static_cast<char>('0' + orbit::tleChecksum(line1));
            line2[68] = static_cast<char>('0' + orbit::tleChecksum(line2));
        }
        const auto elements = orbit::parseTle(line1, line2);
        EXPECT_TRUE(elements.ok()) << line1 << "\n" << (elements ? "" : elements.error().text());
        if (!elements)
            continue;
        Case c;
        c.elements = *elements;
        std::istringstream times(all[i + 1].substr(69));
        times >> c.start >> c.stop >> c.step;
        cases.push_back(c);
        ++i;
    }
    return cases;
}

struct Expected {
    double t;
    orbit::Vector r, v;
};

// The expected results, case by case ("5 xx" opens a case).
std::vector<std::vector<Expected>> suiteResults()
{
    std::vector<std::vector<Expected>> results;
    for (const std::string &line : lines(dataFile("tcppver.out"))) {
        if (line.find("xx") != std::string::npos) {
            results.emplace_back();
            continue;
        }
        std::istringstream in(line);
        Expected e;
        if (in >> e.t >> e.r.x >> e.r.y >> e.r.z >> e.v.x >> e.v.y >> e.v.z)
            results.back().push_back(e);
    }
    return results;
}

// The times the suite lists for a case: the epoch, then from start to stop
// by step, and stop itself where the steps miss it.
std::vector<double> schedule(const Case &c)
{
    std::vector<double> times{0.0};
    double t = c.start;
    while (t <= c.stop) {
        if (!(t == 0 && c.start == 0))
            times.push_back(t);
        t += c.step;
    }
    if (t - c.stop < c.step - 1e-6)
        times.push_back(c.stop);
    return times;
}

double distance(const orbit::Vector &a, const orbit::Vector &b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

} // namespace

TEST(Sgp4, EveryVerificationCaseToAMillimetre)
{
    // Where a case stops: the error at the first time the suite lists no
    // result for (python3-sgp4's test harness names the same errors).
    struct Stop {
        PropagationError error;
        double time;
    };
    const std::multimap<int, Stop> stops{
        {22312, {PropagationError::MeanEccentricity, 494.2028672}},
        {28350, {PropagationError::MeanEccentricity, 1560.0}},
        {28872, {PropagationError::Decayed, 55.0}},
        {29141, {PropagationError::Decayed, 440.0}},
        {33333, {PropagationError::SemiLatusRectum, 25.0}},
        {33334, {PropagationError::PerturbedEccentricity, 0.0}},
        {20413, {PropagationError::Decayed, 1844345.0}},  // its second case, far out
    };

    const auto cases = suiteCases();
    const auto results = suiteResults();
    ASSERT_EQ(cases.size(), 33u);
    ASSERT_EQ(results.size(), cases.size());

    int compared = 0, errorsSeen = 0;
    double worstPosition = 0, worstVelocity = 0;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case &c = cases[k];
        const int number = c.elements.catalogueNumber;
        SCOPED_TRACE("case " + std::to_string(number) + ", number " + std::to_string(k + 1) + " in the suite");
        orbit::Sgp4 sgp4(c.elements);
        const auto times = schedule(c);
        const auto &expected = results[k];

        std::optional<Stop> stop;
        for (auto [it, end] = stops.equal_range(number); it != end; ++it)
            if (it->second.time >= c.start || it->second.time == 0)
                stop = it->second;
        if (number == 20413 && c.start < 1e6)
            stop.reset();  // its first case runs to the end

        std::size_t listed = expected.size();
        if (stop && stop->time == 0) {
            // An error at the epoch: the suite repeats the last result of
            // the case before (its program printed what it had).
            ASSERT_EQ(expected.size(), 1u);
            EXPECT_EQ(distance(expected[0].r, results[k - 1].back().r), 0.0);
            listed = 0;
        }
        ASSERT_LE(listed, times.size());
        for (std::size_t i = 0; i < listed; ++i) {
            const Expected &e = expected[i];
            ASSERT_NEAR(e.t, times[i], 1e-6);
            const orbit::State s = sgp4.propagate(e.t);
            ASSERT_TRUE(s.ok()) << "at " << e.t << " min: " << orbit::describe(s.error, language::Language::English);
            const double dr = distance(s.position, e.r), dv = distance(s.velocity, e.v);
            EXPECT_LT(dr, 1e-6) << "position at " << e.t << " min";
            EXPECT_LT(dv, 1e-6) << "velocity at " << e.t << " min";
            worstPosition = std::max(worstPosition, dr);
            worstVelocity = std::max(worstVelocity, dv);
            ++compared;
        }
        if (stop) {
            ASSERT_LT(listed, times.size()) << "the suite lists every time, yet an error is expected";
            EXPECT_NEAR(times[listed], stop->time, 1e-6);
            const orbit::State s = sgp4.propagate(times[listed]);
            EXPECT_EQ(s.error, stop->error) << "at " << times[listed] << " min";
            ++errorsSeen;
        } else {
            EXPECT_EQ(listed, times.size()) << "the suite stops early, yet no error is expected";
        }
    }
    EXPECT_EQ(compared, 666);  // the suite's 700 lines less 33 headers and 1 repeated
    EXPECT_EQ(errorsSeen, 7);
    RecordProperty("worst_position_mm", std::to_string(worstPosition * 1e6));
    RecordProperty("worst_velocity_mm_per_s", std::to_string(worstVelocity * 1e6));
}

TEST(Sgp4, ResultsDoNotDependOnTheOrderOfTheTimes)
{
    // The resonance integration goes on from where the last time left it,
    // and starts again when a time lies behind it or across the epoch: a
    // propagator asked in any order gives what a fresh one gives.
    const auto cases = suiteCases();
    for (int number : {24208, 26900, 8195, 21897}) {  // 24-hour and 12-hour resonances
        SCOPED_TRACE(number);
        const Case *c = nullptr;
        for (const Case &each : cases)
            if (each.elements.catalogueNumber == number)
                c = &each;
        ASSERT_NE(c, nullptr);
        orbit::Sgp4 reused(c->elements);
        EXPECT_NE(reused.resonance(), orbit::Sgp4::Resonance::None);
        for (double t : {10000.0, 20000.0, 3000.0, -5000.0, -700.0, 15000.0, 0.0, 719.0, 721.0, -20000.0}) {
            orbit::Sgp4 fresh(c->elements);
            const auto a = reused.propagate(t), b = fresh.propagate(t);
            ASSERT_TRUE(a.ok() && b.ok());
            EXPECT_EQ(a.position.x, b.position.x) << t;
            EXPECT_EQ(a.position.y, b.position.y) << t;
            EXPECT_EQ(a.velocity.z, b.velocity.z) << t;
        }
    }
}

TEST(Sgp4, ElementsTheAlgorithmRefusesGiveTheirErrorAtEveryTime)
{
    orbit::Elements e;
    e.meanMotion = 1.0027;
    e.eccentricity = 0.0002;
    e.inclination = 0.05;
    struct Case {
        double eccentricity, meanMotion;
        PropagationError error;
    };
    for (const Case c : {Case{1.0, 1.0, PropagationError::MeanEccentricity},
                         Case{-0.1, 1.0, PropagationError::MeanEccentricity},
                         Case{0.001, 0.0, PropagationError::MeanMotion},
                         Case{0.001, -2.0, PropagationError::MeanMotion},
                         Case{0.001, std::nan(""), PropagationError::MeanMotion},
                         Case{0.0003, 5.5e100, PropagationError::NotFinite}}) {
        e.eccentricity = c.eccentricity;
        e.meanMotion = c.meanMotion;
        orbit::Sgp4 sgp4(e);
        for (double t : {0.0, 100.0, -100.0}) {
            const auto s = sgp4.propagate(t);
            EXPECT_EQ(s.error, c.error) << c.eccentricity << " " << c.meanMotion;
            EXPECT_EQ(s.position.x, 0.0);
        }
    }
}

TEST(Sgp4, EveryErrorHasWordsInBothLanguages)
{
    for (PropagationError e : {PropagationError::MeanEccentricity, PropagationError::MeanMotion,
                               PropagationError::PerturbedEccentricity, PropagationError::SemiLatusRectum,
                               PropagationError::Decayed, PropagationError::NotFinite}) {
        const std::string pl = orbit::describe(e), en = orbit::describe(e, language::Language::English);
        EXPECT_FALSE(pl.empty());
        EXPECT_FALSE(en.empty());
        EXPECT_NE(pl, en);
    }
}

TEST(Frames, SiderealTimeAndTheEarthFixedTurn)
{
    // 2000-01-01 12:00 UT1: 18h 41m 50.54841s by the IAU 1982 model.
    const double j2000 = (18 * 3600 + 41 * 60 + 50.54841) / 86400.0 * 2 * std::numbers::pi;
    EXPECT_NEAR(orbit::gmst(2451545.0), j2000, 1e-12);
    EXPECT_NEAR(orbit::gmst(2451544.5, 0.5), j2000, 1e-12);
    EXPECT_NEAR(orbit::gmstAt(946728000.0), j2000, 1e-9);
    // One sidereal day later the same angle; half a solar day later about π
    // more.
    EXPECT_NEAR(orbit::gmstAt(946728000.0 + 86164.0905), j2000, 1e-7);

    // A point over 0° E at GMST 0 stays there; turned by 90° it lies on −y.
    const orbit::Vector p{42164, 0, 0};
    const auto q = orbit::temeToEarthFixed(p, std::numbers::pi / 2);
    EXPECT_NEAR(q.x, 0, 1e-9);
    EXPECT_NEAR(q.y, -42164, 1e-9);

    const auto g = orbit::toGeodetic({6378.137 + 35786, 0, 0});
    EXPECT_NEAR(g.latitude, 0, 1e-12);
    EXPECT_NEAR(g.longitude, 0, 1e-12);
    EXPECT_NEAR(g.heightKm, 35786, 1e-9);
    const auto pole = orbit::toGeodetic({0, 0, 6356.7523142 + 10});
    EXPECT_NEAR(pole.latitude, 90, 1e-9);
    EXPECT_NEAR(pole.heightKm, 10, 1e-6);
}

TEST(Frames, AGeostationarySatelliteStaysOverItsLongitude)
{
    // A set in the form catalogues give for a satellite kept on station at
    // about 95.7° E (python3-sgp4 puts it between 95.61° and 95.75° over
    // these three days); its height stays at the geostationary orbit's.
    const auto set = orbit::parseTle("1 28628U 05009A   24150.51041667 -.00000006  00000-0  00000+0 0  9998",
                                     "2 28628   3.3140  80.3870 0002920 256.6040 189.9530  1.00271740 70106");
    ASSERT_TRUE(set.ok()) << set.error().text();
    orbit::Sgp4 sgp4(*set);
    const double epoch = set->epoch.unixSeconds();
    double lowest = 360, highest = -360;
    for (double hours = 0; hours <= 72; hours += 1) {
        const auto p = orbit::earthFixedPosition(sgp4, epoch + hours * 3600);
        ASSERT_TRUE(p.ok());
        const auto g = orbit::toGeodetic(p.position);
        EXPECT_NEAR(g.heightKm, 35786, 30);
        EXPECT_LE(std::fabs(g.latitude), 3.4);  // the inclination bounds it
        lowest = std::min(lowest, g.longitude);
        highest = std::max(highest, g.longitude);
    }
    EXPECT_NEAR(lowest, 95.6088, 0.001);
    EXPECT_NEAR(highest, 95.7506, 0.001);
}
