// Routes planned ahead: reading RTZ and GPX (and refusing broken files in
// words, with their line), ISO 8601 times, the rules that time a route, and
// the samples along it. The samples' positions are checked against a
// reckoning of their own by voyage_samples_test.py; here the rules.
#include "voyage/route.h"
#include "voyage/sampling.h"
#include "voyage/timing.h"

#include <GeographicLib/Rhumb.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using voyage::Departure;
using voyage::Format;
using voyage::LegGeometry;
using voyage::Route;
using voyage::RouteError;
using voyage::Schedule;

namespace {

// 2027-01-05T10:00:00Z
constexpr double tenAM = 1799143200;

Route readOk(const std::string &text)
{
    const auto route = voyage::readRouteText(text, "test.rtz");
    if (!route) {
        ADD_FAILURE() << route.error().text();
        return {};
    }
    return *route;
}

// An RTZ 1.2 route around the waypoints' lines: line 1 the declaration,
// line 2 <route>, line 3 <waypoints>, the body from line 4.
std::string rtz(const std::string &waypoints, const std::string &after = "")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<route xmlns=\"http://www.cirm.org/RTZ/1/2\" version=\"1.2\"><routeInfo routeName=\"Próba\"/>\n"
           "<waypoints>\n" +
           waypoints + "</waypoints>\n" + after + "</route>\n";
}

std::string waypoint(const std::string &id, double lat, double lon, const std::string &leg = "")
{
    return "<waypoint id=\"" + id + "\"><position lat=\"" + std::to_string(lat) + "\" lon=\"" + std::to_string(lon) +
           "\"/>" + leg + "</waypoint>\n";
}

// A route along the equator from 0° E, a degree of longitude a leg apart
// unless said otherwise, with the times given.
Route equator(std::vector<double> longitudes, std::vector<voyage::ScheduledTime> times = {})
{
    Route route;
    route.file = "równik.rtz";
    for (std::size_t i = 0; i < longitudes.size(); ++i) {
        voyage::Waypoint w;
        w.id = std::to_string(i + 1);
        w.longitude = longitudes[i];
        w.line = static_cast<int>(10 + i);
        route.waypoints.push_back(w);
    }
    if (!times.empty()) {
        route.schedule = Schedule{};
        route.schedule->times = times;
    }
    return route;
}

voyage::ScheduledTime at(std::optional<double> eta, std::optional<double> etd = std::nullopt,
                         std::optional<double> speed = std::nullopt, int line = 0)
{
    return voyage::ScheduledTime{eta, etd, speed, line};
}

constexpr double hour = 3600;
// A degree of longitude along the equator on WGS-84, in nautical miles.
const double equatorDegreeNm = 6378137.0 * std::numbers::pi / 180 / 1852;

} // namespace

// ---- reading

TEST(RouteReader, ReadsRtzWaypointsLegsAndTheFirstSchedule)
{
    // RTZ 1.0 spelling (sheduleElement), names in any letter case, a leg on
    // the first waypoint (unused), the default leg where a waypoint has none.
    const Route route = readOk(R"(<?xml version="1.0" encoding="UTF-8"?>
<Route xmlns="http://www.cirm.org/RTZ/1/0" Version="1.0">
  <RouteInfo routeName="Gdańsk – Kilonia"/>
  <WayPoints>
    <defaultWaypoint><leg geometryType="orthodrome"/></defaultWaypoint>
    <waypoint id="7" name="Gdańsk"><position lat="54.4" lon="18.7"/><leg geometryType="Loxodrome"/></waypoint>
    <waypoint id="3"><Position LAT="+55.25" lon="15.0"/></waypoint>
    <waypoint id="9" name="Kiel"><position lat="54.5" lon="10.25"/><leg geometryType="LOXODROME"/></waypoint>
  </WayPoints>
  <schedules>
    <schedule id="1" name="Plan">
      <manual><sheduleElement waypointId="7" etd="2027-01-05T08:00:00Z"/></manual>
      <calculated>
        <sheduleElement waypointId="7" etd="2027-01-05T10:00:00Z"/>
        <sheduleElement waypointId="3" eta="2027-01-05T18:00:00Z" etd="2027-01-05T20:00:00Z" speed="12.5"/>
        <sheduleElement waypointId="9" eta="2027-01-06T08:00:00+01:00"/>
      </calculated>
    </schedule>
    <schedule id="2"><calculated><scheduleElement waypointId="7" etd="2030-01-01T00:00:00Z"/></calculated></schedule>
  </schedules>
</Route>
)");
    EXPECT_EQ(route.format, Format::Rtz);
    EXPECT_EQ(route.version, "1.0");
    EXPECT_EQ(route.name, "Gdańsk – Kilonia");
    ASSERT_EQ(route.waypoints.size(), 3u);
    EXPECT_EQ(route.waypoints[0].id, "7");
    EXPECT_EQ(route.waypoints[0].name, "Gdańsk");
    EXPECT_EQ(route.waypoints[0].line, 6);
    EXPECT_DOUBLE_EQ(route.waypoints[1].latitude, 55.25);
    EXPECT_DOUBLE_EQ(route.waypoints[1].longitude, 15.0);
    EXPECT_EQ(route.waypoints[1].legIn, LegGeometry::Orthodrome);  // the default
    EXPECT_EQ(route.waypoints[2].legIn, LegGeometry::Loxodrome);   // its own
    ASSERT_TRUE(route.schedule);
    EXPECT_EQ(route.schedule->source, Schedule::Source::RtzCalculated);
    EXPECT_EQ(route.schedule->name, "Plan");
    ASSERT_EQ(route.schedule->times.size(), 3u);
    EXPECT_EQ(route.schedule->times[0].etd, tenAM);
    EXPECT_EQ(route.schedule->times[1].eta, tenAM + 8 * hour);
    EXPECT_EQ(route.schedule->times[1].etd, tenAM + 10 * hour);
    EXPECT_EQ(route.schedule->times[1].speedKnots, 12.5);
    EXPECT_EQ(route.schedule->times[1].line, 15);
    EXPECT_EQ(route.schedule->times[2].eta, tenAM + 21 * hour);
}

TEST(RouteReader, TakesTheManualScheduleWhenNoneIsCalculatedAndLoxodromeWithoutDefault)
{
    const Route route = readOk(rtz(waypoint("1", 0, 0) + waypoint("2", 0, 1, "<leg/>") +
                                       waypoint("3", 0, 2, "<leg geometryType=\"Orthodrome\"/>"),
                                   "<schedules><schedule id=\"5\"><calculated/><manual>"
                                   "<scheduleElement waypointId=\"1\" etd=\"2027-01-05T10:00:00Z\"/>"
                                   "</manual></schedule></schedules>\n"));
    ASSERT_EQ(route.waypoints.size(), 3u);
    EXPECT_EQ(route.waypoints[1].legIn, LegGeometry::Loxodrome);
    EXPECT_EQ(route.waypoints[2].legIn, LegGeometry::Orthodrome);
    ASSERT_TRUE(route.schedule);
    EXPECT_EQ(route.schedule->source, Schedule::Source::RtzManual);
    EXPECT_EQ(route.schedule->name, "5");
    EXPECT_EQ(route.schedule->times[0].etd, tenAM);
    EXPECT_FALSE(route.schedule->times[1].eta);
}

TEST(RouteReader, ReadsGpxRoutesAndTracks)
{
    const Route planned = readOk(R"(<?xml version="1.0"?>
<gpx version="1.1" creator="test" xmlns="http://www.topografix.com/GPX/1/1">
  <metadata><name>Z metadanych</name></metadata>
  <rte><name> Do Singapuru </name>
    <rtept lat="1.25" lon="103.8"><name>Singapur</name></rtept>
    <rtept lat="-1.5" lon="-180"/>
  </rte>
  <trk><trkseg><trkpt lat="9" lon="9"/><trkpt lat="9" lon="10"/></trkseg></trk>
</gpx>
)");
    EXPECT_EQ(planned.format, Format::GpxRoute);
    EXPECT_EQ(planned.name, "Do Singapuru");
    ASSERT_EQ(planned.waypoints.size(), 2u);
    EXPECT_EQ(planned.waypoints[0].name, "Singapur");
    EXPECT_EQ(planned.waypoints[1].id, "2");
    EXPECT_EQ(planned.waypoints[1].longitude, 180);  // -180 is 180
    EXPECT_EQ(planned.waypoints[1].legIn, LegGeometry::Loxodrome);
    EXPECT_FALSE(planned.schedule);

    const Route sailed = readOk(R"(<?xml version="1.0"?>
<gpx version="1.1" creator="test" xmlns="http://www.topografix.com/GPX/1/1">
  <metadata><name>Rejs</name></metadata>
  <trk>
    <trkseg><trkpt lat="54.0" lon="18.0"><time>2027-01-05T10:00:00Z</time></trkpt>
            <trkpt lat="54.1" lon="18.0"><time>2027-01-05T10:30:00.5Z</time></trkpt></trkseg>
    <trkseg><trkpt lat="54.2" lon="18.0"><time>2027-01-05T11:00:00Z</time></trkpt></trkseg>
  </trk>
</gpx>
)");
    EXPECT_EQ(sailed.format, Format::GpxTrack);
    EXPECT_EQ(sailed.name, "Rejs");
    ASSERT_EQ(sailed.waypoints.size(), 3u);
    ASSERT_TRUE(sailed.schedule);
    EXPECT_EQ(sailed.schedule->source, Schedule::Source::Gpx);
    EXPECT_EQ(sailed.schedule->times[1].eta, tenAM + 1800.5);
    EXPECT_EQ(sailed.schedule->times[2].eta, tenAM + hour);
    EXPECT_EQ(sailed.schedule->times[2].line, 7);
}

TEST(RouteReader, RefusesABrokenFileInWordsWithItsLineAndNothingHalfRead)
{
    const std::string two = waypoint("1", 0, 0) + waypoint("2", 0, 1);  // lines 4 and 5
    const std::string gpx = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n";
    struct Case {
        const char *what;
        std::string text;
        int line;
        const char *words;
    };
    const Case cases[] = {
        {"not XML", "To nie jest plik trasy.\n", 1, "to nie jest poprawny XML"},
        {"empty", "", 1, "nie zawiera żadnego elementu"},
        {"cut short", rtz(two).substr(0, rtz(two).size() - 20), 6, "to nie jest poprawny XML"},
        {"mismatched tags", "<route>\n<waypoints>\n</route>\n", 3, "znacznik zamykający"},
        {"another document", "<?xml version=\"1.0\"?>\n<html><body/></html>", 2, "to nie jest trasa RTZ ani GPX (główny element „html”)"},
        {"no waypoints element", "<route version=\"1.0\">\n<routeInfo/>\n</route>", 1, "bez elementu „waypoints”"},
        {"no waypoint", rtz(""), 3, "trasa nie ma żadnego punktu"},
        {"one waypoint", rtz(waypoint("1", 0, 0)), 3, "tylko jeden punkt"},
        {"latitude 91", rtz(two + "<waypoint id=\"3\">\n<position lat=\"91\" lon=\"0\"/></waypoint>\n"), 7,
         "szerokość geograficzna 91 poza zakresem od -90 do 90"},
        {"longitude 180.5", rtz(two + "<waypoint id=\"3\"><position lat=\"0\" lon=\"180.5\"/></waypoint>\n"), 6,
         "długość geograficzna 180.5 poza zakresem"},
        {"decimal comma", rtz(two + "<waypoint id=\"3\"><position lat=\"54,5\" lon=\"0\"/></waypoint>\n"), 6,
         "„54,5” w atrybucie „lat” nie jest liczbą"},
        {"exponent", rtz(two + "<waypoint id=\"3\"><position lat=\"5e1\" lon=\"0\"/></waypoint>\n"), 6, "nie jest liczbą"},
        {"empty number", rtz(two + "<waypoint id=\"3\"><position lat=\"\" lon=\"0\"/></waypoint>\n"), 6, "nie jest liczbą"},
        {"not a number", rtz(two + "<waypoint id=\"3\"><position lat=\"NaN\" lon=\"0\"/></waypoint>\n"), 6, "nie jest liczbą"},
        {"number and text", rtz(two + "<waypoint id=\"3\"><position lat=\"12.5N\" lon=\"0\"/></waypoint>\n"), 6, "nie jest liczbą"},
        {"no longitude", rtz(two + "<waypoint id=\"3\"><position lat=\"1\"/></waypoint>\n"), 6, "brak atrybutu „lon”"},
        {"no position", rtz(two + "<waypoint id=\"3\"/>\n"), 6, "punkt trasy bez pozycji"},
        {"unknown geometry", rtz(two + waypoint("3", 0, 2, "\n<leg geometryType=\"Nonsense\"/>")), 7,
         "nieznany rodzaj odcinka „Nonsense” (dozwolone: Loxodrome, Orthodrome)"},
        {"unknown default geometry", rtz("<defaultWaypoint><leg geometryType=\"GreatCircle\"/></defaultWaypoint>\n" + two), 4,
         "nieznany rodzaj odcinka „GreatCircle”"},
        {"the same id twice", rtz(two + waypoint("1", 0, 2)), 6, "identyfikator punktu „1” powtarza się (pierwszy raz w wierszu 4)"},
        {"schedule for no waypoint",
         rtz(two, "<schedules><schedule><manual>\n<scheduleElement waypointId=\"8\" eta=\"2027-01-05T10:00:00Z\"/>"
                  "</manual></schedule></schedules>\n"),
         8, "harmonogram wskazuje punkt „8”, którego trasa nie ma"},
        {"a waypoint twice in the schedule",
         rtz(two, "<schedules><schedule><manual>\n<scheduleElement waypointId=\"1\"/>\n<scheduleElement waypointId=\"1\"/>"
                  "</manual></schedule></schedules>\n"),
         9, "drugi element harmonogramu dla punktu „1” (pierwszy w wierszu 8)"},
        {"a date that does not exist",
         rtz(two, "<schedules><schedule><calculated>\n<scheduleElement waypointId=\"1\" etd=\"2027-02-29T10:00:00Z\"/>"
                  "</calculated></schedule></schedules>\n"),
         8, "„2027-02-29T10:00:00Z” w atrybucie „etd” nie jest poprawnym czasem"},
        {"a time that goes backwards",
         rtz(two, "<schedules><schedule><calculated>\n<scheduleElement waypointId=\"1\" etd=\"2027-01-05T10:00:00Z\"/>\n"
                  "<scheduleElement waypointId=\"2\" eta=\"2027-01-05T09:59:00Z\"/></calculated></schedule></schedules>\n"),
         9, "czas przybycia (eta) 2027-01-05T09:59:00Z jest wcześniejszy niż czas przed nim na trasie, 2027-01-05T10:00:00Z (wiersz 8)"},
        {"leaving before arriving",
         rtz(two, "<schedules><schedule><calculated>\n<scheduleElement waypointId=\"2\" eta=\"2027-01-05T10:00:00Z\" "
                  "etd=\"2027-01-05T09:00:00Z\"/></calculated></schedule></schedules>\n"),
         8, "czas wyjścia (etd) 2027-01-05T09:00:00Z jest wcześniejszy niż czas przed nim na trasie, 2027-01-05T10:00:00Z"},
        {"speed 0",
         rtz(two, "<schedules><schedule><manual>\n<scheduleElement waypointId=\"2\" speed=\"0\"/>"
                  "</manual></schedule></schedules>\n"),
         8, "prędkość 0 w. nie jest większa od zera"},
        {"speed in words",
         rtz(two, "<schedules><schedule><manual>\n<scheduleElement waypointId=\"2\" speed=\"fast\"/>"
                  "</manual></schedule></schedules>\n"),
         8, "„fast” w atrybucie „speed” nie jest liczbą"},
        {"a DOCTYPE", "<?xml version=\"1.0\"?>\n<!DOCTYPE route [<!ENTITY a \"b\">]>\n<route/>", 2, "DOCTYPE"},
        {"billion laughs",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE gpx [\n<!ENTITY a \"aaaaaaaaaa\">\n<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n]>\n<gpx><rte><name>&c;</name></rte></gpx>",
         2, "DOCTYPE"},
        {"an external entity",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE route SYSTEM \"http://example.invalid/route.dtd\">\n<route>&x;</route>", 2, "DOCTYPE"},
        {"an undeclared entity", "<?xml version=\"1.0\"?>\n<route>\n&x;</route>", 3, "nieznana encja"},
        {"nesting too deep", std::string(100, ' ') + "\n" + [] {
             std::string deep;
             for (int i = 0; i < 70; ++i)
                 deep += "<route>";
             return deep;
         }(), 2, "zagnieżdżone głębiej niż 64"},
        {"GPX without a route or track", gpx + "<wpt lat=\"1\" lon=\"2\"/>\n</gpx>\n", 2, "nie zawiera trasy (rte) ani śladu (trk)"},
        {"GPX route of one point", gpx + "<rte>\n<rtept lat=\"1\" lon=\"2\"/>\n</rte>\n</gpx>\n", 3, "tylko jeden punkt"},
        {"GPX track time in words",
         gpx + "<trk><trkseg><trkpt lat=\"1\" lon=\"2\">\n<time>wczoraj</time></trkpt><trkpt lat=\"1\" lon=\"3\"/></trkseg></trk></gpx>",
         4, "„wczoraj” w elemencie „time” nie jest poprawnym czasem"},
        {"GPX track time going backwards",
         gpx + "<trk><trkseg>\n<trkpt lat=\"1\" lon=\"2\"><time>2027-01-05T10:00:00Z</time></trkpt>\n"
               "<trkpt lat=\"1\" lon=\"3\"><time>2027-01-05T09:00:00Z</time></trkpt></trkseg></trk></gpx>",
         5, "jest wcześniejszy niż czas przed nim na trasie, 2027-01-05T10:00:00Z (wiersz 4)"},
        {"GPX latitude out of range", gpx + "<rte><rtept lat=\"0\" lon=\"0\"/>\n<rtept lat=\"-90.001\" lon=\"0\"/></rte></gpx>", 4,
         "szerokość geograficzna -90.001 poza zakresem"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto route = voyage::readRouteText(c.text, "zła.rtz");
        ASSERT_FALSE(route.ok()) << "read " << route->waypoints.size() << " waypoints";
        const RouteError &e = route.error();
        EXPECT_EQ(e.kind, RouteError::Kind::File);
        EXPECT_EQ(e.file, "zła.rtz");
        EXPECT_EQ(e.line, c.line);
        EXPECT_NE(e.message.find(c.words), std::string::npos) << e.message;
        EXPECT_EQ(e.text(), "Plik trasy zła.rtz, wiersz " + std::to_string(c.line) + ": " + e.message + ".");
    }
}

TEST(RouteReader, SaysWhenAFileCannotBeOpened)
{
    const auto route = voyage::readRoute("/nie/ma/takiego/pliku.rtz");
    ASSERT_FALSE(route.ok());
    EXPECT_EQ(route.error().kind, RouteError::Kind::File);
    EXPECT_EQ(route.error().text(), "Plik trasy /nie/ma/takiego/pliku.rtz: nie można go otworzyć.");
}

// ---- ISO 8601 times

TEST(Times, ReadsIso8601WithZonesAndFractions)
{
    const struct {
        const char *text;
        double seconds;
    } cases[] = {
        {"2027-01-05T10:00:00Z", tenAM},
        {"2027-01-05t10:00:00z", tenAM},
        {"2027-01-05T10:00:00", tenAM},  // no zone: UTC
        {"2027-01-05T10:00:00.250Z", tenAM + 0.25},
        {"2027-01-05T12:30:00+02:30", tenAM},
        {"2027-01-05T00:00:00-10:00", tenAM},
        {"2027-01-06T00:00:00+14:00", tenAM},
        {"1970-01-01T00:00:00Z", 0},
        {"1969-12-31T23:59:59Z", -1},
        {"2028-02-29T00:00:00Z", 1835395200},
        {"2000-02-29T12:00:00Z", 951825600},
        {"2027-12-31T23:59:59Z", 1830297599},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const auto t = voyage::parseTime(c.text);
        ASSERT_TRUE(t);
        EXPECT_DOUBLE_EQ(*t, c.seconds);
    }
    for (const char *garbage : {"", "2027-01-05", "2027-01-05T10:00Z", "2027-1-05T10:00:00Z", "2027-01-05 10:00:00Z",
                                "2027-02-29T00:00:00Z", "1900-02-29T00:00:00Z", "2027-04-31T00:00:00Z",
                                "2027-13-01T00:00:00Z", "2027-00-10T00:00:00Z", "2027-01-05T24:00:00Z",
                                "2027-01-05T10:60:00Z", "2027-01-05T10:00:60Z", "2027-01-05T10:00:00.Z",
                                "2027-01-05T10:00:00+15:00", "2027-01-05T10:00:00+0200", "2027-01-05T10:00:00+02",
                                " 2027-01-05T10:00:00Z", "2027-01-05T10:00:00Z ", "2027-01-05T10:00:00ZZ",
                                "+2027-01-05T10:00:00Z", "２027-01-05T10:00:00Z", "wczoraj"}) {
        SCOPED_TRACE(garbage);
        EXPECT_FALSE(voyage::parseTime(garbage));
    }
}

TEST(Times, WritesUtcToTheSecond)
{
    EXPECT_EQ(voyage::formatTime(tenAM), "2027-01-05T10:00:00Z");
    EXPECT_EQ(voyage::formatTime(tenAM + 59.6), "2027-01-05T10:01:00Z");
    EXPECT_EQ(voyage::formatTime(-1), "1969-12-31T23:59:59Z");
    EXPECT_EQ(voyage::formatTime(1835395200), "2028-02-29T00:00:00Z");
    for (double t = -86400 * 400.0; t < 86400 * 365.0 * 80; t += 86400 * 13.7 + 3599) {
        const auto again = voyage::parseTime(voyage::formatTime(t));
        ASSERT_TRUE(again);
        ASSERT_EQ(*again, std::round(t));
    }
}

// ---- timing

TEST(Timing, TakesTheScheduleTimesAndLiesAtAWaypointBetweenEtaAndEtd)
{
    const auto timed = voyage::plan(equator({0, 1, 2}, {at({}, tenAM), at(tenAM + 5 * hour, tenAM + 7 * hour), at(tenAM + 12 * hour)}));
    ASSERT_TRUE(timed) << timed.error().text();
    EXPECT_FALSE(timed->fromUser);
    EXPECT_EQ(timed->arrival, (std::vector<double>{tenAM, tenAM + 5 * hour, tenAM + 12 * hour}));
    EXPECT_EQ(timed->departure, (std::vector<double>{tenAM, tenAM + 7 * hour, tenAM + 12 * hour}));
    ASSERT_EQ(timed->legNm.size(), 2u);
    EXPECT_NEAR(timed->legNm[0], equatorDegreeNm, 1e-6);
}

TEST(Timing, FillsTheGapsOfASchedule)
{
    const double leg = equatorDegreeNm;
    const struct {
        const char *what;
        std::vector<double> longitudes;
        std::vector<voyage::ScheduledTime> times;
        std::vector<double> arrival;  // hours after 10:00
    } cases[] = {
        {"by distance between two times", {0, 1, 3, 4}, {at(tenAM), at({}), at({}), at(tenAM + 8 * hour)}, {0, 2, 6, 8}},
        {"by speed forwards", {0, 1, 3}, {at({}, tenAM), at({}, {}, leg), at({}, {}, 2 * leg)}, {0, 1, 2}},
        {"by speed backwards", {0, 1, 3}, {at({}), at({}, {}, leg), at(tenAM + 4 * hour, {}, 2 * leg)}, {2, 3, 4}},
        {"by speed, then by distance", {0, 1, 2, 4}, {at({}, tenAM), at({}, {}, leg), at({}), at(tenAM + 4 * hour)}, {0, 1, 2, 4}},
        {"a time given wins over a speed", {0, 1}, {at(tenAM), at(tenAM + 3 * hour, {}, leg)}, {0, 3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto timed = voyage::plan(equator(c.longitudes, c.times));
        ASSERT_TRUE(timed) << timed.error().text();
        ASSERT_EQ(timed->arrival.size(), c.arrival.size());
        for (std::size_t i = 0; i < c.arrival.size(); ++i) {
            EXPECT_NEAR(timed->arrival[i], tenAM + c.arrival[i] * hour, 1e-3) << "waypoint " << i;
            EXPECT_EQ(timed->departure[i], timed->arrival[i]);
        }
    }
}

TEST(Timing, AUserDepartureAndSpeedTakeThePlaceOfTheFilesTimes)
{
    const double knots = equatorDegreeNm / 2;  // a leg in two hours
    const auto timed = voyage::plan(equator({0, 1, 2}, {at({}, tenAM), at(tenAM + hour), at(tenAM + 2 * hour)}),
                                    Departure{tenAM + 24 * hour, knots});
    ASSERT_TRUE(timed);
    EXPECT_TRUE(timed->fromUser);
    EXPECT_NEAR(timed->arrival[1], tenAM + 26 * hour, 1e-6);
    EXPECT_NEAR(timed->end(), tenAM + 28 * hour, 1e-6);
}

TEST(Timing, WithoutTimesItIsTheUsersTurnAndAnInconsistentScheduleIsTheFiles)
{
    const struct {
        const char *what;
        Route route;
        std::optional<Departure> departure;
        RouteError::Kind kind;
        int line;
        const char *words;
    } cases[] = {
        {"no schedule", equator({0, 1}), {}, RouteError::Kind::Usage, 0,
         "trasa nie ma czasów przejścia; podaj czas wyjścia i prędkość"},
        {"a schedule without times", equator({0, 1}, {at({}), at({}, {}, 10.0)}), {}, RouteError::Kind::Usage, 0,
         "trasa nie ma czasów przejścia"},
        {"no time at the start", equator({0, 1, 2}, {at({}), at(tenAM), at(tenAM + hour)}), {}, RouteError::Kind::Usage, 0,
         "harmonogram nie podaje czasu wyjścia z pierwszego punktu „1”; podaj czas wyjścia i prędkość"},
        {"no time at the end", equator({0, 1, 2}, {at(tenAM), at(tenAM + hour), at({})}), {}, RouteError::Kind::Usage, 0,
         "nie podaje czasu przybycia do ostatniego punktu „3”"},
        {"a speed of 0 from the user", equator({0, 1}), Departure{tenAM, 0}, RouteError::Kind::Usage, 0,
         "prędkość musi być większa od zera"},
        {"a speed too slow for the next time", equator({0, 1, 2}, {at({}, tenAM, {}, 8), at({}, {}, 1.0, 9), at(tenAM + hour, {}, {}, 10)}),
         {}, RouteError::Kind::File, 10, "czasy harmonogramu nie zgadzają się z jego prędkościami"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto timed = voyage::plan(c.route, c.departure);
        ASSERT_FALSE(timed.ok());
        EXPECT_EQ(timed.error().kind, c.kind);
        EXPECT_EQ(timed.error().line, c.line);
        EXPECT_EQ(timed.error().file, "równik.rtz");
        EXPECT_NE(timed.error().message.find(c.words), std::string::npos) << timed.error().message;
    }
}

// ---- samples

TEST(Sampling, StepsFromTheDepartureAndEndsAtTheArrival)
{
    const double knots = equatorDegreeNm;  // a degree an hour
    const struct {
        double hours;  // of the voyage
        double step;   // minutes
        std::vector<double> minutes;
    } cases[] = {
        {25.0 / 60, 10, {0, 10, 20, 25}},
        {0.5, 10, {0, 10, 20, 30}},  // the arrival falls on a step: once
        {0.5, 7.5, {0, 7.5, 15, 22.5, 30}},
        {0.5, 45, {0, 30}},
        {0, 10, {0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hours);
        const auto timed = voyage::plan(equator({0, c.hours}), Departure{tenAM, knots});
        ASSERT_TRUE(timed);
        const auto samples = voyage::sample(*timed, c.step);
        EXPECT_EQ(samples.size(), voyage::sampleCount(*timed, c.step));
        ASSERT_EQ(samples.size(), c.minutes.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            EXPECT_NEAR(samples[i].time, tenAM + c.minutes[i] * 60, 1e-6);
            EXPECT_NEAR(samples[i].longitude, c.minutes[i] / 60, 1e-9);
            EXPECT_NEAR(samples[i].distanceRunNm, c.minutes[i] / 60 * equatorDegreeNm, 1e-6);
        }
    }
    const auto timed = voyage::plan(equator({0, 1}), Departure{tenAM, knots});
    EXPECT_THROW(voyage::sample(*timed, 0), std::invalid_argument);
}

TEST(Sampling, LiesStillAtAWaypointFacingTheNextLeg)
{
    // East along the equator, a stop from 11:00 to 13:00, then north.
    Route route = equator({0, 1, 1}, {at({}, tenAM), at(tenAM + hour, tenAM + 3 * hour), at(tenAM + 4 * hour)});
    route.waypoints[2].latitude = 1;
    const auto timed = voyage::plan(route);
    ASSERT_TRUE(timed);
    const auto samples = voyage::sample(*timed, 30);
    ASSERT_EQ(samples.size(), 9u);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        SCOPED_TRACE(i);
        const auto &s = samples[i];
        if (i == 0) {
            EXPECT_EQ(s.waypoint, 0);
            EXPECT_NEAR(s.course, 90, 1e-9);
        } else if (i < 2) {
            EXPECT_EQ(s.waypoint, -1);
            EXPECT_EQ(s.leg, 0);
            EXPECT_NEAR(s.course, 90, 1e-9);
        } else if (i <= 6) {  // 11:00 to 13:00
            EXPECT_EQ(s.waypoint, 1);
            EXPECT_EQ(s.leg, 1);
            EXPECT_EQ(s.longitude, 1);
            EXPECT_EQ(s.latitude, 0);
            EXPECT_NEAR(s.course, 0, 1e-9);
            EXPECT_NEAR(s.distanceRunNm, equatorDegreeNm, 1e-6);
        } else if (i < 8) {
            EXPECT_EQ(s.waypoint, -1);
            EXPECT_EQ(s.leg, 1);
            EXPECT_GT(s.latitude, 0);
        } else {
            EXPECT_EQ(s.waypoint, 2);
            EXPECT_EQ(s.leg, 1);
            EXPECT_EQ(s.latitude, 1);
            EXPECT_NEAR(s.course, 0, 1e-9);  // as the last leg ended
        }
    }
}

TEST(Sampling, CrossesTheAntimeridianOnEitherGeometry)
{
    for (LegGeometry geometry : {LegGeometry::Loxodrome, LegGeometry::Orthodrome}) {
        SCOPED_TRACE(voyage::name(geometry));
        Route route = equator({179, -179});
        route.waypoints[0].latitude = route.waypoints[1].latitude = 30;
        route.waypoints[1].legIn = geometry;
        const auto timed = voyage::plan(route, Departure{tenAM, 10});
        ASSERT_TRUE(timed);
        EXPECT_LT(timed->legNm[0], 110);  // the short way, two degrees at 30° N
        const auto samples = voyage::sample(*timed, 10);
        bool west = false;
        double run = -1;
        for (const auto &s : samples) {
            EXPECT_GT(s.longitude, -180);
            EXPECT_LE(s.longitude, 180);
            EXPECT_TRUE(s.longitude >= 179 || s.longitude <= -179) << s.longitude;
            EXPECT_NEAR(s.course, 90, 1.0);
            EXPECT_GT(s.distanceRunNm, run);
            run = s.distanceRunNm;
            west = west || s.longitude < 0;
        }
        EXPECT_TRUE(west);
        EXPECT_EQ(samples.back().longitude, -179);
    }
}

TEST(Sampling, AGreatCircleTurnsAndARhumbLineDoesNot)
{
    // From Bishop Rock towards Cape Race.
    Route route = equator({-6.45, -53.0});
    route.waypoints[0].latitude = 49.87;
    route.waypoints[1].latitude = 46.6;
    for (LegGeometry geometry : {LegGeometry::Loxodrome, LegGeometry::Orthodrome}) {
        route.waypoints[1].legIn = geometry;
        const auto samples = voyage::sample(*voyage::plan(route, Departure{tenAM, 15}), 60);
        const double first = samples.front().course, last = samples.back().course;
        if (geometry == LegGeometry::Loxodrome) {
            EXPECT_NEAR(first, last, 1e-9);
        } else {
            EXPECT_LT(first, 290);  // leaving north of west
            EXPECT_GT(first, 270);
            EXPECT_LT(last, 250);   // arriving south of west
        }
    }
}

TEST(Sampling, KeepsToGeographicLibsRhumbLine)
{
    // The rhumb legs' points are worked out from the meridian distance and
    // the isometric latitude; they must be RhumbLine's own.
    const struct {
        const char *what;
        double lat1, lon1, lat2, lon2;
    } legs[] = {
        {"north-east", 36.5, 140.6, 40.7, 160.0},
        {"across 180 westwards", 48.0, -175.0, 50.5, 178.5},
        {"across the equator", 1.2, 103.85, -6.0, 105.75},
        {"south-west in the south", -33.9, 18.4, -45.0, -60.0},
        {"a parallel", 45.0, -10.0, 45.0, 30.0},
        {"almost a parallel", 45.0, -10.0, 45.000001, 30.0},
        {"a parallel half round the world", -20.0, 0.0, -20.0, 180.0},
        {"along a meridian southwards", 60.0, 5.0, 10.0, 5.0},
        {"high up, almost due east", 84.0, -170.0, 85.0, 10.0},
        {"to the pole", 80.0, 20.0, 90.0, 20.0},
    };
    const auto &rhumb = GeographicLib::Rhumb::WGS84();
    for (const auto &leg : legs) {
        SCOPED_TRACE(leg.what);
        Route route = equator({leg.lon1, leg.lon2});
        route.waypoints[0].latitude = leg.lat1;
        route.waypoints[1].latitude = leg.lat2;
        const auto timed = voyage::plan(route, Departure{tenAM, 20});
        ASSERT_TRUE(timed);
        double metres = 0, azimuth = 0;
        rhumb.Inverse(leg.lat1, leg.lon1, leg.lat2, leg.lon2, metres, azimuth);
        EXPECT_NEAR(timed->legNm[0] * 1852, metres, 1e-6);
        const auto line = rhumb.Line(leg.lat1, leg.lon1, azimuth);
        for (const auto &s : voyage::sample(*timed, 60)) {
            double lat = 0, lon = 0;
            line.Position(s.distanceRunNm * 1852, lat, lon);
            ASSERT_NEAR(s.latitude, lat, 1e-9) << s.distanceRunNm;
            if (std::abs(lat) < 90) {
                ASSERT_NEAR(std::remainder(s.longitude - lon, 360.0), 0, 1e-6) << s.distanceRunNm;
            }
            ASSERT_NEAR(std::remainder(s.course - azimuth, 360.0), 0, 1e-9);
        }
    }
}

TEST(Sampling, DrawsEachLegAlongItsOwnGeometry)
{
    Route route = equator({0, 3, 3});
    route.waypoints[2].latitude = 0.5;
    const auto lines = voyage::legPolylines(route, 25);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].size(), 9u);  // 180 nm in pieces of no more than 25 nm: 8
    EXPECT_EQ(lines[0].front().longitude, 0);
    EXPECT_EQ(lines[0].back().longitude, 3);
    for (const auto &p : lines[0])
        EXPECT_NEAR(p.latitude, 0, 1e-9);
    ASSERT_EQ(lines[1].size(), 3u);
    EXPECT_EQ(lines[1].back().latitude, 0.5);
}
