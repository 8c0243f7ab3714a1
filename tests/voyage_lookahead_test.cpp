// The look-ahead along a route: each sample judged as a fix is, with the
// leg's course for the heading; the hand-overs with the live hysteresis
// along the voyage's time; the stretches without a satellite; where the
// calculator stops offering a region; the work in pieces or cancelled; the
// CSV. Its figures against a reckoning of their own: lookangle_route_test.py.
#include "voyage/lookahead.h"

#include "navigation/tracking.h"
#include "orbit/frames.h"
#include "voyage/team.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <numbers>
#include <set>
#include <thread>

using voyage::AheadEvent;
using voyage::AheadResult;

namespace {

// 2027-01-05T10:00:00Z
constexpr double tenAM = 1799143200;

// Rhumb-line legs through the points, sailed at `knots` from ten o'clock.
voyage::TimedRoute sailing(const std::vector<std::pair<double, double>> &points, double knots)
{
    voyage::Route route;
    route.file = "próba.gpx";
    for (const auto &[latitude, longitude] : points) {
        voyage::Waypoint w;
        w.id = std::to_string(route.waypoints.size() + 1);
        w.latitude = latitude;
        w.longitude = longitude;
        route.waypoints.push_back(w);
    }
    const auto timed = voyage::plan(route, voyage::Departure{tenAM, knots});
    EXPECT_TRUE(timed.ok());
    return *timed;
}

// Off Gdańsk: AOR-E stands at about 20.6° and 220°, IOR at 15.5° and 128°,
// AOR-W under the mask (1.3°) and POR below the horizon. Some ten miles
// north, east and south, at ten knots: about an hour on each leg.
const double tenMilesEast = 10.0 / 60 / std::cos(54.6 * std::numbers::pi / 180);
const std::vector<std::pair<double, double>> boxOffGdansk = {
    {54.5, 18.7}, {54.5 + 10.0 / 60, 18.7}, {54.5 + 10.0 / 60, 18.7 + tenMilesEast}, {54.5, 18.7 + tenMilesEast}};

// The first sample at or after `time`.
std::size_t firstAt(const AheadResult &result, double time)
{
    std::size_t i = 0;
    while (result.samples[i].where.time < time)
        ++i;
    return i;
}

// A superstructure abaft the beam on both sides: on a northerly course it
// hides both AOR-E and IOR, on an easterly one AOR-E alone, and on a
// southerly one neither.
pointing::Installation superstructure()
{
    pointing::Installation installation;
    installation.zones = {{"Nadbudówka", 100, 240, 90}};
    return installation;
}

std::vector<AheadEvent::Kind> kinds(const AheadResult &result)
{
    std::vector<AheadEvent::Kind> out;
    for (const AheadEvent &event : result.events)
        out.push_back(event.kind);
    return out;
}

std::size_t indexOf(const AheadResult &result, const std::string &name)
{
    for (std::size_t k = 0; k < result.installation.satellites.size(); ++k)
        if (result.installation.satellites[k].name == name)
            return k;
    ADD_FAILURE() << name;
    return 0;
}

// A nearly circular orbit (its node at 80°, its perigee at 270°) of
// `motion` revolutions a day, with the mean anomaly `anomaly` at `epoch`.
orbit::Elements elementsOf(const char *name, double epoch, double motion, double inclination, double anomaly)
{
    orbit::Elements e;
    e.name = name;
    e.catalogueNumber = 99002;
    e.designator = "26002A";
    e.epoch = orbit::Epoch::fromUnixSeconds(epoch);
    e.meanMotion = motion;
    e.eccentricity = 0.0002;
    e.inclination = inclination;
    e.raan = 80;
    e.argumentOfPerigee = 270;
    e.meanAnomaly = anomaly;
    return e;
}

} // namespace

TEST(LookAhead, JudgesEachSampleAsAFixWithTheLegsCourseForTheHeading)
{
    const voyage::TimedRoute route = sailing(boxOffGdansk, 10);
    const auto result = voyage::lookAhead(route, superstructure(), 10, ",");
    ASSERT_TRUE(result);
    const std::size_t count = voyage::sampleCount(route, 10);
    ASSERT_EQ(result->samples.size(), count);
    const std::size_t satellites = result->installation.satellites.size();
    ASSERT_EQ(result->satellites.size(), count * satellites);
    for (std::size_t i = 0; i < result->samples.size(); ++i) {
        const voyage::Sample &where = result->samples[i].where;
        const pointing::Judgement judged = pointing::judge(result->installation.satellites, result->installation.zones,
                                                           result->installation.mask, where.latitude, where.longitude,
                                                           where.course);
        const navigation::Tracking tracking = navigation::track(where.latitude, where.longitude, where.course, ",");
        for (std::size_t k = 0; k < satellites; ++k) {
            const voyage::SatelliteAhead &a = result->satellite(i, k);
            const pointing::SatelliteJudgement &j = judged.satellites[k];
            EXPECT_EQ(a.shown.elevation, j.shown.elevation);
            EXPECT_EQ(a.shown.azimuth, j.shown.azimuth);
            EXPECT_EQ(a.bearingFromBow, *j.bearingFromBow);
            EXPECT_EQ(a.verdict, j.verdict);
            EXPECT_EQ(a.zone, j.zone ? static_cast<int>(*j.zone) : -1);
            // The calculator's figures as the tracking window gives them for
            // the same position: the four default satellites are the regions.
            const auto &calculator = tracking.satellites[k].calculator;
            ASSERT_EQ(a.calculator.has_value(), calculator && calculator->available) << i << " " << k;
            if (a.calculator) {
                EXPECT_EQ(a.calculator->elevation, calculator->elevation);
                EXPECT_EQ(a.calculator->azimuth, calculator->azimuth);
            }
        }
    }
}

TEST(LookAhead, AStretchWithoutASatelliteAndAHandOverWithTheLiveHysteresis)
{
    const voyage::TimedRoute route = sailing(boxOffGdansk, 10);
    const auto result = voyage::lookAhead(route, superstructure(), 1, ",");
    ASSERT_TRUE(result);
    const std::size_t aorE = indexOf(*result, "AOR-E"), ior = indexOf(*result, "IOR");
    // North: nothing to use, from the first sample.
    EXPECT_FALSE(result->samples.front().recommended);
    ASSERT_EQ(kinds(*result), (std::vector{AheadEvent::Kind::NoSatellite, AheadEvent::Kind::Handover}));
    const AheadEvent &stretch = result->events[0];
    EXPECT_EQ(stretch.sample, 0u);
    // It ends where the ship has turned east (a sample at the waypoint faces
    // the next leg) and IOR comes out from behind the superstructure.
    EXPECT_EQ(stretch.endSample, firstAt(*result, route.arrival[1]));
    EXPECT_FALSE(stretch.endsWithVoyage);
    EXPECT_EQ(result->samples[stretch.endSample].recommended, ior);
    EXPECT_EQ(stretch.reasons,
              std::vector<std::string>{"AOR-E w strefie „Nadbudówka”, AOR-W poniżej maski 5°, IOR w strefie "
                                       "„Nadbudówka”, POR pod horyzontem"});
    // South: AOR-E, five degrees higher, comes out too; it takes over once it
    // has stood three degrees higher for a minute: at the second sample.
    const AheadEvent &handover = result->events[1];
    EXPECT_EQ(handover.sample, firstAt(*result, route.arrival[2]) + 1);
    EXPECT_EQ(handover.from, ior);
    EXPECT_EQ(handover.to, aorE);

    const voyage::AheadSummary &summary = result->summary;
    EXPECT_EQ(summary.samples, result->samples.size());
    EXPECT_EQ(summary.start, tenAM);
    EXPECT_EQ(summary.end, route.end());
    EXPECT_EQ(summary.handovers, 1u);
    EXPECT_EQ(summary.stretches, 1u);
    EXPECT_EQ(summary.secondsWithout, result->samples[stretch.endSample].where.time - tenAM);
    EXPECT_FALSE(summary.first);
    EXPECT_EQ(summary.last, aorE);
}

// The satellite in use lost, and another chosen at once: every challenger's
// clock starts again against the new one. Off Casablanca a mast from 100° to
// 200° off the bow, and three satellites: C highest (55°, due south), A
// (42°, south-east) and B lowest (26°, south-west). Short legs, one sample
// a minute: heading 040° only A and B are clear, and A is taken; heading
// 090° C comes clear, 13° higher than A, for one sample; heading 000° it
// hides A and C, and B is taken; heading 270° all three are clear. C then
// takes over only once it has stood higher than B for a minute, not at
// once on the minute it stood higher than A.
TEST(LookAhead, AChallengersClockStartsAgainWhenTheSatelliteInUseIsLost)
{
    pointing::Installation installation;
    installation.satellites = {{"A", 30, ""}, {"B", -50, ""}, {"C", 0, ""}};
    installation.zones = {{"Maszt", 100, 200, 90}};
    // At 12 knots, 0.2 miles a minute: leg by leg 90, 60, 60 and 390 s.
    const auto next = [](std::pair<double, double> from, double course, double miles) {
        const double radians = course * std::numbers::pi / 180;
        return std::pair{from.first + miles * std::cos(radians) / 60,
                         from.second + miles * std::sin(radians) / 60 / std::cos(from.first * std::numbers::pi / 180)};
    };
    std::vector<std::pair<double, double>> points{{30, 0}};
    for (const auto &[course, miles] : {std::pair{40.0, 0.3}, {90.0, 0.2}, {0.0, 0.2}, {270.0, 1.3}})
        points.push_back(next(points.back(), course, miles));
    const auto result = voyage::lookAhead(sailing(points, 12), installation, 1, ",");
    ASSERT_TRUE(result);
    ASSERT_GE(result->samples.size(), 7u);
    for (std::size_t i = 0; i < result->samples.size(); ++i)
        ASSERT_EQ(result->samples[i].where.leg, i < 2 ? 0 : i < 4 ? int(i) - 1 : 3) << i;
    const std::size_t a = 0, b = 1, c = 2;
    EXPECT_EQ(result->samples[0].recommended, a);
    EXPECT_EQ(result->samples[2].recommended, a);  // C higher for no minute yet
    ASSERT_EQ(kinds(*result), (std::vector{AheadEvent::Kind::Handover, AheadEvent::Kind::Handover}));
    EXPECT_EQ(result->events[0].sample, 3u);  // A hidden: B at once
    EXPECT_EQ(result->events[0].from, a);
    EXPECT_EQ(result->events[0].to, b);
    EXPECT_EQ(result->events[1].sample, 5u);  // a minute after C came clear again
    EXPECT_EQ(result->events[1].from, b);
    EXPECT_EQ(result->events[1].to, c);
}

TEST(LookAhead, AStretchMayLastToTheArrivalAndKeepsEachReasonMet)
{
    // North only, with a mask that AOR-E falls under on the way: the reason
    // changes, the stretch does not.
    pointing::Installation installation = superstructure();
    installation.mask = 20.5;
    const auto result = voyage::lookAhead(sailing({{54.2, 18.7}, {54.8, 18.7}}, 12), installation, 5, ".");
    ASSERT_TRUE(result);
    ASSERT_EQ(kinds(*result), std::vector{AheadEvent::Kind::NoSatellite});
    const AheadEvent &stretch = result->events[0];
    EXPECT_EQ(stretch.endSample, result->samples.size() - 1);
    EXPECT_TRUE(stretch.endsWithVoyage);
    ASSERT_EQ(stretch.reasons.size(), 2u);
    EXPECT_EQ(stretch.reasons[0].substr(0, stretch.reasons[0].find(',')), "AOR-E w strefie „Nadbudówka”");
    EXPECT_EQ(stretch.reasons[1].substr(0, stretch.reasons[1].find(',')), "AOR-E poniżej maski 20.5°");
    EXPECT_EQ(result->summary.secondsWithout, result->summary.end - result->summary.start);
}

// The distance run counts every leg before the sample's own: at an even
// speed, without a stop, it is the speed times the time since the
// departure, on every leg and at every waypoint, to the whole route at the
// arrival. The timeline's distance axis is drawn from it.
TEST(LookAhead, TheDistanceRunCountsEveryLegBefore)
{
    const voyage::TimedRoute route = sailing(boxOffGdansk, 10);
    const auto result = voyage::lookAhead(route, pointing::Installation{}, 7, ",");
    ASSERT_TRUE(result);
    std::set<int> legs;
    for (const voyage::SampleAhead &sample : result->samples) {
        EXPECT_NEAR(sample.where.distanceRunNm, 10 * (sample.where.time - tenAM) / 3600, 1e-6)
            << "leg " << sample.where.leg << " at " << voyage::formatTime(sample.where.time);
        legs.insert(sample.where.leg);
    }
    EXPECT_EQ(legs, (std::set<int>{0, 1, 2}));
    EXPECT_NEAR(result->samples.back().where.distanceRunNm, route.legNm[0] + route.legNm[1] + route.legNm[2], 1e-6);
}

// The reasons kept in English as well, one for one, so that a plan worked
// out in one language is said in the other.
TEST(LookAhead, KeepsEachReasonInEnglishAsWell)
{
    pointing::Installation installation = superstructure();
    installation.mask = 20.5;
    const auto result = voyage::lookAhead(sailing({{54.2, 18.7}, {54.8, 18.7}}, 12), installation, 5, ",");
    ASSERT_TRUE(result);
    ASSERT_EQ(result->events.size(), 1u);
    const AheadEvent &stretch = result->events[0];
    ASSERT_EQ(stretch.reasons.size(), 2u);
    ASSERT_EQ(stretch.englishReasons.size(), 2u);
    EXPECT_EQ(stretch.reason(0, language::Language::Polish), stretch.reasons[0]);
    EXPECT_EQ(stretch.reason(0, language::Language::English),
              "AOR-E in zone “Nadbudówka”, AOR-W below the 20,5° mask, IOR below the 20,5° mask, "
              "POR below the horizon");
    EXPECT_EQ(stretch.reason(1, language::Language::Polish), stretch.reasons[1]);
    EXPECT_EQ(stretch.reason(1, language::Language::English),
              "AOR-E below the 20,5° mask, AOR-W below the 20,5° mask, IOR below the 20,5° mask, "
              "POR below the horizon");
}

TEST(LookAhead, SaysWhereTheCalculatorStopsOfferingARegion)
{
    // Eastward along the equator across 64°30′ E, where the calculator stops
    // offering AOR-E: at the first sample whose longitude, rounded to a
    // tenth of a minute, lies east of it.
    const auto result = voyage::lookAhead(sailing({{0, 64.2}, {0, 64.8}}, 12), pointing::Installation{}, 1, ",");
    ASSERT_TRUE(result);
    const std::size_t aorE = indexOf(*result, "AOR-E");
    std::vector<const AheadEvent *> calculator;
    for (const AheadEvent &event : result->events)
        if (event.kind == AheadEvent::Kind::CalculatorOffers || event.kind == AheadEvent::Kind::CalculatorStops)
            calculator.push_back(&event);
    ASSERT_EQ(calculator.size(), 1u);
    EXPECT_EQ(calculator[0]->kind, AheadEvent::Kind::CalculatorStops);
    EXPECT_EQ(calculator[0]->satellite, aorE);
    const std::size_t at = calculator[0]->sample;
    const auto tenthsOfMinute = [&](std::size_t i) { return std::llround(result->samples[i].where.longitude * 600); };
    EXPECT_GT(tenthsOfMinute(at), 64 * 600 + 300);
    EXPECT_LE(tenthsOfMinute(at - 1), 64 * 600 + 300);
    EXPECT_TRUE(result->satellite(at - 1, aorE).calculator);
    EXPECT_FALSE(result->satellite(at, aorE).calculator);
}

TEST(LookAhead, InPiecesTheSameAsAtOnceAndCancelledWithNothing)
{
    const voyage::TimedRoute route = sailing(boxOffGdansk, 10);
    const auto whole = voyage::lookAhead(route, superstructure(), 1, ",");
    ASSERT_TRUE(whole);
    voyage::LookAhead ahead(route, superstructure(), 1, ",");
    const std::size_t count = voyage::sampleCount(route, 1);
    EXPECT_EQ(ahead.total(), count);
    std::size_t calls = 1;
    while (!ahead.advance(7))
        ++calls;
    EXPECT_EQ(calls, (count + 6) / 7);
    EXPECT_TRUE(ahead.advance(7));  // done stays done
    EXPECT_EQ(voyage::samplesCsv(ahead.result()), voyage::samplesCsv(*whole));
    EXPECT_EQ(kinds(ahead.result()), kinds(*whole));

    std::atomic<bool> cancel = true;
    std::atomic<std::size_t> done = 0;
    EXPECT_FALSE(voyage::lookAhead(route, superstructure(), 1, ",", &cancel, &done));
    cancel = false;
    EXPECT_TRUE(voyage::lookAhead(route, superstructure(), 1, ",", &cancel, &done));
    EXPECT_EQ(done, count);
}

// A voyage of several blocks of samples, worked out by the threads while the
// samples before are taken in order: the same on one thread or four, at
// once or in pieces that end inside the blocks.
TEST(LookAhead, ALongVoyageTheSameOnAnyThreadsAndInAnyPieces)
{
    const voyage::TimedRoute route = sailing({{5, 50}, {-5, 75}, {0, 100}}, 12);
    const std::size_t count = voyage::sampleCount(route, 1);
    ASSERT_GT(count, 3 * 4096u);
    const auto one = voyage::lookAhead(route, superstructure(), 1, ",", nullptr, nullptr, 1);
    ASSERT_TRUE(one);
    EXPECT_GT(one->events.size(), 0u);
    const std::string csv = voyage::samplesCsv(*one);
    for (const unsigned threads : {2u, 4u})
        for (const std::size_t piece : {std::size_t{1000}, count}) {
            voyage::LookAhead ahead(route, superstructure(), 1, ",", threads);
            while (!ahead.advance(piece)) {
            }
            EXPECT_EQ(voyage::samplesCsv(ahead.result()), csv) << threads << " threads, pieces of " << piece;
            EXPECT_EQ(kinds(ahead.result()), kinds(*one));
        }
}

// Round after round, each thread of the team runs the job once, the caller's
// as number 0 after `first`: rounds in quick succession, which find the
// others still awake, and rounds after a pause, which find them asleep.
TEST(Team, RunsEachThreadOnceARoundAwakeOrAsleep)
{
    for (const unsigned size : {1u, 2u, 4u}) {
        voyage::Team team(size);
        ASSERT_EQ(team.size(), size);
        std::vector<int> rounds(size);
        std::vector<std::thread::id> ids(size);
        bool firstBeforeZero = true;
        for (int round = 0; round < 300; ++round) {
            if (round % 100 == 50)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            bool first = false;
            team.run(
                [&](unsigned t) {
                    ++rounds[t];
                    ids[t] = std::this_thread::get_id();
                    if (t == 0)
                        firstBeforeZero = firstBeforeZero && first;
                },
                [&] { first = true; });
        }
        EXPECT_TRUE(firstBeforeZero) << size;
        EXPECT_EQ(rounds, std::vector<int>(size, 300)) << size;
        EXPECT_EQ(ids[0], std::this_thread::get_id());
        EXPECT_EQ(std::set<std::thread::id>(ids.begin(), ids.end()).size(), size);
    }
}

TEST(LookAhead, RefusesAStepNotAboveZeroOrTooManySamples)
{
    const voyage::TimedRoute route = sailing(boxOffGdansk, 10);
    EXPECT_THROW(voyage::LookAhead(route, superstructure(), 0, ","), std::invalid_argument);
    EXPECT_THROW(voyage::LookAhead(route, superstructure(), -1, ","), std::invalid_argument);
    // Three hours a hundredth of a second apart.
    EXPECT_THROW(voyage::LookAhead(route, superstructure(), 1.0 / 6000, ","), std::invalid_argument);
}

TEST(LookAhead, WritesTheSamplesAsCsvWithPolishHeadersAndQuotesWhereNeeded)
{
    pointing::Installation installation = superstructure();
    installation.satellites = {{"IOR", 64.5, ""}, {"Sat \"7\", zapas", -25, ""}};
    installation.zones[0].name = "Dźwig, rufa";
    const auto result = voyage::lookAhead(sailing(boxOffGdansk, 10), installation, 60, ",");
    ASSERT_TRUE(result);
    const std::string csv = voyage::samplesCsv(*result);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < csv.size();) {
        const std::size_t end = csv.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
        lines.push_back(csv.substr(at, end - at));
        at = end + 2;
    }
    ASSERT_EQ(lines.size(), 1 + result->samples.size());
    EXPECT_EQ(lines[0],
              "czas UTC,szerokość,długość,kurs nad dnem,IOR elewacja,IOR azymut,IOR od dziobu,IOR stan,IOR strefa,"
              "IOR kalkulator elewacja,IOR kalkulator azymut,\"Sat \"\"7\"\", zapas elewacja\","
              "\"Sat \"\"7\"\", zapas azymut\",\"Sat \"\"7\"\", zapas od dziobu\",\"Sat \"\"7\"\", zapas stan\","
              "\"Sat \"\"7\"\", zapas strefa\",\"Sat \"\"7\"\", zapas kalkulator elewacja\","
              "\"Sat \"\"7\"\", zapas kalkulator azymut\",satelita do użycia");
    // Northbound at the start: both behind the crane; the second is no
    // region, so the calculator gives it nothing; nothing to use.
    const auto tenth = [](double value) {
        const std::string text = std::to_string(std::llround(value * 10));
        return text.substr(0, text.size() - 1) + "." + text.back();
    };
    std::string expected = "2027-01-05T10:00:00Z,54.5000000,18.7000000,0.0";
    for (std::size_t k = 0; k < 2; ++k) {
        const voyage::SatelliteAhead &a = result->satellite(0, k);
        expected += "," + tenth(a.shown.elevation) + "," + tenth(a.shown.azimuth) + "," + tenth(a.bearingFromBow) +
                    ",\"w strefie „Dźwig, rufa”\",\"Dźwig, rufa\",";
        expected += k == 0 ? std::to_string(*a.calculator->elevation) + "," + std::to_string(*a.calculator->azimuth)
                           : ",";
    }
    EXPECT_EQ(lines[1], expected + ",");
}

TEST(LookAhead, WritesTheCsvHeadersInEitherLanguageAndTheSamplesAlike)
{
    pointing::Installation installation = superstructure();
    installation.satellites = {{"IOR", 64.5, ""}, {"Sat, 7", -25, ""}};
    const auto result = voyage::lookAhead(sailing(boxOffGdansk, 10), installation, 60, ",");
    ASSERT_TRUE(result);
    const struct {
        language::Language language;
        const char *header;
    } cases[] = {
        {language::Language::Polish,
         "czas UTC,szerokość,długość,kurs nad dnem,IOR elewacja,IOR azymut,IOR od dziobu,IOR stan,IOR strefa,"
         "IOR kalkulator elewacja,IOR kalkulator azymut,\"Sat, 7 elewacja\",\"Sat, 7 azymut\",\"Sat, 7 od dziobu\","
         "\"Sat, 7 stan\",\"Sat, 7 strefa\",\"Sat, 7 kalkulator elewacja\",\"Sat, 7 kalkulator azymut\","
         "satelita do użycia\r\n"},
        {language::Language::English,
         "UTC time,latitude,longitude,course over ground,IOR elevation,IOR azimuth,IOR from the bow,IOR state,"
         "IOR zone,IOR calculator elevation,IOR calculator azimuth,\"Sat, 7 elevation\",\"Sat, 7 azimuth\","
         "\"Sat, 7 from the bow\",\"Sat, 7 state\",\"Sat, 7 zone\",\"Sat, 7 calculator elevation\","
         "\"Sat, 7 calculator azimuth\",satellite to use\r\n"},
    };
    const std::string polish = voyage::samplesCsv(*result);
    for (const auto &c : cases) {
        const std::string csv = voyage::samplesCsv(*result, ",", c.language);
        const std::size_t body = csv.find("\r\n") + 2;
        EXPECT_EQ(csv.substr(0, body), c.header);
        EXPECT_EQ(csv.substr(body), polish.substr(polish.find("\r\n") + 2));
    }
}

// A satellite from orbital elements is where they put it at each sample's
// time: seen from 70° N, one of 5° inclination rises and sinks once a day
// about the 9.6° it would stand at on the ring, and below a 9° mask the
// antenna loses it for some hours each day, which the look-ahead's stretches
// and the samples' elevations follow; on its slot the same satellite would
// never be lost. The calculator gives no figures for it.
TEST(LookAhead, ASatelliteFromElementsSwingsDaily)
{
    const orbit::Elements e =
        elementsOf("IOR", tenAM - 86400, 1.0027379, 5,
                   std::fmod(orbit::gmstAt(tenAM - 86400) * 180 / std::numbers::pi + 64.5 - 350 + 720, 360));
    pointing::Installation installation;
    installation.mask = 9;
    installation.satellites = {{"IOR", 64.5, "", {}, e}};
    // Three days crawling north-east a few miles off 70° N 64.5° E.
    const voyage::TimedRoute route = sailing({{70.0, 64.5}, {70.1, 64.6}}, 0.1);
    ASSERT_GT(route.end() - route.start(), 2 * 86400);
    const auto moving = voyage::lookAhead(route, installation, 5, ",");
    installation.satellites.front().elements.reset();
    const auto fixed = voyage::lookAhead(route, installation, 5, ",");
    ASSERT_TRUE(moving && fixed);

    double lowest = 90, highest = -90;
    for (std::size_t i = 0; i < moving->samples.size(); ++i) {
        const double elevation = moving->satellite(i, 0).shown.elevation;
        lowest = std::min(lowest, elevation);
        highest = std::max(highest, elevation);
        EXPECT_FALSE(moving->satellite(i, 0).calculator);
    }
    EXPECT_LT(lowest, 7.0);
    EXPECT_GT(highest, 12.0);
    std::size_t stretches = 0;
    for (const AheadEvent &event : moving->events)
        stretches += event.kind == AheadEvent::Kind::NoSatellite;
    EXPECT_GE(stretches, 2u);  // one a day
    for (const AheadEvent &event : fixed->events)
        EXPECT_NE(event.kind, AheadEvent::Kind::NoSatellite);
}

// A satellite from elements far from one revolution a day, here one in low
// orbit, moves too fast to be propagated every half hour and interpolated
// between, as the near-geostationary ones are: at every sample it is where
// SGP4 puts it at the sample's own time, as seen from the sample's position.
TEST(LookAhead, ASatelliteInLowOrbitIsPropagatedAtEachSample)
{
    const orbit::Elements e = elementsOf("NISKI", tenAM - 3600, 15.5, 51.6, 0);
    ASSERT_FALSE(orbit::nearGeostationary(e));
    pointing::Installation installation;
    installation.satellites = {{"NISKI", 18, "", {}, e}, {"IOR", 64.5, ""}};
    const auto result = voyage::lookAhead(sailing(boxOffGdansk, 10), installation, 5, ",");
    ASSERT_TRUE(result);
    ASSERT_GT(result->samples.size(), 30u);

    orbit::Sgp4 sgp4(e);
    double worstElevation = 0, worstAzimuth = 0;
    for (std::size_t i = 0; i < result->samples.size(); ++i) {
        const voyage::Sample &where = result->samples[i].where;
        const orbit::EarthFixed place = orbit::earthFixedPosition(sgp4, where.time);
        ASSERT_TRUE(place.ok());
        const calc::LookAngle expected = calc::Station(where.latitude, where.longitude)
                                             .lookAt({place.position.x, place.position.y, place.position.z});
        const calc::LookAngle &shown = result->satellite(i, 0).shown;
        worstElevation = std::max(worstElevation, std::abs(shown.elevation - expected.elevation));
        // The azimuth straight overhead says little; elsewhere it counts.
        if (expected.elevation < 85)
            worstAzimuth = std::max(worstAzimuth, std::abs(std::remainder(shown.azimuth - expected.azimuth, 360.0)));
    }
    // The figures are to a tenth.
    EXPECT_LE(worstElevation, 0.051);
    EXPECT_LE(worstAzimuth, 0.051);
}
