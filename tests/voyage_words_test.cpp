// The route libraries' words in both languages: each kind of error reading
// a route file and timing a route, as the user reads it in Polish and in
// English; and the whole table of phrases.
#include "voyage/route.h"
#include "voyage/timing.h"
#include "voyage/words.h"

#include "phrasechecks.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>

using language::Language;
using voyage::RouteError;

namespace {

// An RTZ route: line 1 the declaration, line 2 <route>, line 3 <waypoints>,
// the waypoints from line 4, then on the line of </waypoints> what comes
// after them.
std::string rtz(const std::string &waypoints, const std::string &after = "")
{
    return "<?xml version=\"1.0\"?>\n<route version=\"1.1\">\n<waypoints>\n" + waypoints + "</waypoints>" + after +
           "</route>\n";
}

// Positions come in as text, not numbers, so that a row can write values a number could not hold,
// such as "54,5" or " 91 " with its spaces. Nothing is escaped, so the arguments must already be
// fit for an XML attribute. `inside` goes after the position, within the waypoint, and carries
// markup such as a leg element.
std::string waypoint(const std::string &id, const std::string &lat, const std::string &lon,
                     const std::string &inside = "")
{
    return "<waypoint id=\"" + id + "\"><position lat=\"" + lat + "\" lon=\"" + lon + "\"/>" + inside +
           "</waypoint>\n";
}

// Three waypoints a degree apart along the equator, on lines 4 to 6.
const std::string three = waypoint("1", "0", "0") + waypoint("2", "0", "1") + waypoint("3", "0", "2");

// Schedule elements, one a line, from the line after </waypoints> (after
// three waypoints: line 8).
std::string schedule(const std::string &elements)
{
    return "<schedules><schedule><calculated>\n" + elements + "</calculated></schedule></schedules>\n";
}

const std::string gpx = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n";

// The route's error, read and then timed (from the file, or with the
// user's departure and speed); nothing where there is none.
std::optional<RouteError> errorOf(const std::string &text, std::optional<voyage::Departure> departure)
{
    // The name is only a label for the messages, as the text is already in memory. The GPX rows go
    // under the same .rtz name and still expect GPX wording.
    const auto route = voyage::readRouteText(text, "trasa.rtz");
    // A reading error ends it here, so the dereference below always has a route behind it.
    if (!route)
        return route.error();
    // With no departure the times must come from the file's schedule; a departure given by a row
    // stands for what the user entered.
    const auto timed = voyage::plan(*route, departure);
    if (!timed)
        return timed.error();
    // A row that gets this far has produced no error, which the table test counts as a failure.
    return std::nullopt;
}

} // namespace

// Each row goes through reading and then timing, and its message is compared as a whole in both
// languages. A change of wording, quotation marks, line number or quoted value in a phrase
// therefore needs the same change in its row here.
TEST(VoyageWords, EachErrorInBothLanguages)
{
    // One row: a document, the departure to time it with, and the one error expected from it in
    // both languages.
    struct Case {
        // Used in the failure trace alone; it takes no part in the comparison.
        const char *what;
        // Rows with spaces around a value show how it is quoted: " 91 " comes back as 91 and "
        // 0.0" as 0.0, so the spaces go but the digits stay as written.
        std::string text;
        // Empty in every row but the last, which gives a speed of 0. That last message has no line
        // number, as the fault is not in the file.
        std::optional<voyage::Departure> departure;
        // The whole sentence, with the file's name, the line where there is one, and the final
        // full stop. Where the fault is given in expat's own words, those words stay in English
        // here too.
        const char *polish;
        const char *english;
    };
    const Case cases[] = {
        // The XML underneath.
        {"tags that do not match", "<route>\n<waypoints>\n</route>\n", {},
         "Plik trasy trasa.rtz, wiersz 3: to nie jest poprawny XML (znacznik zamykający nie pasuje do otwierającego).",
         "Route file trasa.rtz, line 3: not valid XML (closing tag does not match the opening one)."},
        {"an XML fault in expat's own words", "<route xmlns:p=\"\"/>", {},
         "Plik trasy trasa.rtz, wiersz 1: to nie jest poprawny XML (must not undeclare prefix).",
         "Route file trasa.rtz, line 1: not valid XML (must not undeclare prefix)."},
        {"nested too deep", [] {
             std::string deep = "\n";
             // Seventy levels pass the limit of 64. The tags are never closed, so the depth has to
             // be reported while parsing, before the end of the text shows them unclosed.
             for (int i = 0; i < 70; ++i)
                 deep += "<route>";
             return deep;
         }(), {},
         "Plik trasy trasa.rtz, wiersz 2: elementy zagnieżdżone głębiej niż 64 poziomów.",
         "Route file trasa.rtz, line 2: elements nested deeper than 64 levels."},
        {"a DOCTYPE", "<?xml version=\"1.0\"?>\n<!DOCTYPE route>\n<route/>", {},
         "Plik trasy trasa.rtz, wiersz 2: deklaracja DOCTYPE, której plik trasy nie może mieć.",
         "Route file trasa.rtz, line 2: a DOCTYPE declaration, which a route file may not have."},
        // What the file holds.
        {"another document", "<html/>", {},
         "Plik trasy trasa.rtz, wiersz 1: to nie jest trasa RTZ ani GPX (główny element „html”).",
         "Route file trasa.rtz, line 1: not an RTZ or GPX route (root element “html”)."},
        {"RTZ without waypoints", "<route>\n</route>", {},
         "Plik trasy trasa.rtz, wiersz 1: trasa RTZ bez elementu „waypoints”.",
         "Route file trasa.rtz, line 1: RTZ route without a “waypoints” element."},
        {"GPX without a route", gpx + "<wpt lat=\"1\" lon=\"2\"/>\n</gpx>\n", {},
         "Plik trasy trasa.rtz, wiersz 2: plik GPX nie zawiera trasy (rte) ani śladu (trk).",
         "Route file trasa.rtz, line 2: the GPX file holds no route (rte) or track (trk)."},
        {"no waypoint", rtz(""), {},
         "Plik trasy trasa.rtz, wiersz 3: trasa nie ma żadnego punktu.",
         "Route file trasa.rtz, line 3: the route has no waypoints."},
        {"one waypoint", rtz(waypoint("1", "0", "0")), {},
         "Plik trasy trasa.rtz, wiersz 3: trasa ma tylko jeden punkt, a potrzeba co najmniej dwóch.",
         "Route file trasa.rtz, line 3: the route has only one waypoint; at least two are needed."},
        {"no position", rtz(three + "<waypoint id=\"4\"/>\n"), {},
         "Plik trasy trasa.rtz, wiersz 7: punkt trasy bez pozycji (elementu „position”).",
         "Route file trasa.rtz, line 7: waypoint without a position (a “position” element)."},
        {"an id twice", rtz(three + waypoint("2", "0", "3")), {},
         "Plik trasy trasa.rtz, wiersz 7: identyfikator punktu „2” powtarza się (pierwszy raz w wierszu 5).",
         "Route file trasa.rtz, line 7: waypoint id “2” repeated (first on line 5)."},
        {"no longitude", rtz(three + "<waypoint id=\"4\"><position lat=\"1\"/></waypoint>\n"), {},
         "Plik trasy trasa.rtz, wiersz 7: brak atrybutu „lon” w elemencie „position”.",
         "Route file trasa.rtz, line 7: no attribute “lon” in element “position”."},
        {"a decimal comma", rtz(three + waypoint("4", "54,5", "0")), {},
         "Plik trasy trasa.rtz, wiersz 7: „54,5” w atrybucie „lat” nie jest liczbą.",
         "Route file trasa.rtz, line 7: “54,5” in attribute “lat” is not a number."},
        {"latitude 91", rtz(three + waypoint("4", " 91 ", "0")), {},
         "Plik trasy trasa.rtz, wiersz 7: szerokość geograficzna 91 poza zakresem od -90 do 90.",
         "Route file trasa.rtz, line 7: latitude 91 outside the range -90 to 90."},
        {"longitude -180.5", rtz(three + waypoint("4", "0", "-180.5")), {},
         "Plik trasy trasa.rtz, wiersz 7: długość geograficzna -180.5 poza zakresem od -180 do 180.",
         "Route file trasa.rtz, line 7: longitude -180.5 outside the range -180 to 180."},
        {"an unknown leg", rtz(three + waypoint("4", "0", "3", "<leg geometryType=\"Nonsense\"/>")), {},
         "Plik trasy trasa.rtz, wiersz 7: nieznany rodzaj odcinka „Nonsense” (dozwolone: Loxodrome, Orthodrome).",
         "Route file trasa.rtz, line 7: unknown leg type “Nonsense” (allowed: Loxodrome, Orthodrome)."},
        // The schedule.
        {"a time in an attribute", rtz(three, schedule("<scheduleElement waypointId=\"1\" eta=\"jutro\"/>\n")), {},
         "Plik trasy trasa.rtz, wiersz 8: „jutro” w atrybucie „eta” nie jest poprawnym czasem (oczekiwany na przykład "
         "2027-01-05T10:00:00Z).",
         "Route file trasa.rtz, line 8: “jutro” in attribute “eta” is not a valid time (expected e.g. "
         "2027-01-05T10:00:00Z)."},
        {"a time in an element",
         gpx + "<trk><trkseg><trkpt lat=\"1\" lon=\"2\">\n<time>wczoraj</time></trkpt><trkpt lat=\"1\" lon=\"3\"/>"
               "</trkseg></trk></gpx>",
         {},
         "Plik trasy trasa.rtz, wiersz 4: „wczoraj” w elemencie „time” nie jest poprawnym czasem (oczekiwany na "
         "przykład 2027-01-05T10:00:00Z).",
         "Route file trasa.rtz, line 4: “wczoraj” in element “time” is not a valid time (expected e.g. "
         "2027-01-05T10:00:00Z)."},
        {"speed 0", rtz(three, schedule("<scheduleElement waypointId=\"2\" speed=\" 0.0\"/>\n")), {},
         "Plik trasy trasa.rtz, wiersz 8: prędkość 0.0 w. nie jest większa od zera.",
         "Route file trasa.rtz, line 8: speed 0.0 kn is not above zero."},
        {"a waypoint not on the route", rtz(three, schedule("<scheduleElement waypointId=\"8\"/>\n")), {},
         "Plik trasy trasa.rtz, wiersz 8: harmonogram wskazuje punkt „8”, którego trasa nie ma.",
         "Route file trasa.rtz, line 8: the schedule names waypoint “8”, which is not on the route."},
        {"a waypoint twice",
         rtz(three, schedule("<scheduleElement waypointId=\"1\"/>\n<scheduleElement waypointId=\"1\"/>\n")), {},
         "Plik trasy trasa.rtz, wiersz 9: drugi element harmonogramu dla punktu „1” (pierwszy w wierszu 8).",
         "Route file trasa.rtz, line 9: second schedule element for waypoint “1” (the first on line 8)."},
        {"an eta before the time on another line",
         rtz(three, schedule("<scheduleElement waypointId=\"1\" etd=\"2027-01-05T10:00:00Z\"/>\n"
                             "<scheduleElement waypointId=\"2\" eta=\"2027-01-05T09:59:00Z\"/>\n")),
         {},
         "Plik trasy trasa.rtz, wiersz 9: czas przybycia (eta) 2027-01-05T09:59:00Z jest wcześniejszy niż czas przed "
         "nim na trasie, 2027-01-05T10:00:00Z (wiersz 8).",
         "Route file trasa.rtz, line 9: arrival time (eta) 2027-01-05T09:59:00Z is earlier than the time before it "
         "on the route, 2027-01-05T10:00:00Z (line 8)."},
        {"an etd before the eta on its line",
         rtz(three, schedule("<scheduleElement waypointId=\"2\" eta=\"2027-01-05T10:00:00Z\" "
                             "etd=\"2027-01-05T09:00:00Z\"/>\n")),
         {},
         "Plik trasy trasa.rtz, wiersz 8: czas wyjścia (etd) 2027-01-05T09:00:00Z jest wcześniejszy niż czas przed nim "
         "na trasie, 2027-01-05T10:00:00Z.",
         "Route file trasa.rtz, line 8: departure time (etd) 2027-01-05T09:00:00Z is earlier than the time before it "
         "on the route, 2027-01-05T10:00:00Z."},
        // Timing: the file's times, then the user's.
        {"no times", rtz(three), {},
         "Plik trasy trasa.rtz: trasa nie ma czasów przejścia; podaj czas wyjścia i prędkość.",
         "Route file trasa.rtz: the route has no passage times; give the departure and speed."},
        {"no time at the start", rtz(three, schedule("<scheduleElement waypointId=\"2\" eta=\"2027-01-05T10:00:00Z\"/>\n"
                                                     "<scheduleElement waypointId=\"3\" eta=\"2027-01-05T20:00:00Z\"/>\n")),
         {},
         "Plik trasy trasa.rtz: harmonogram nie podaje czasu wyjścia z pierwszego punktu „1”; podaj czas wyjścia i "
         "prędkość.",
         "Route file trasa.rtz: the schedule gives no departure from the first waypoint “1”; give the departure and "
         "speed."},
        {"no time at the end, a waypoint's name",
         rtz(waypoint("1", "0", "0") + waypoint("2", "0", "1") + "<waypoint id=\"3\" name=\"Kilonia\"><position lat=\"0\" "
             "lon=\"2\"/></waypoint>\n",
             schedule("<scheduleElement waypointId=\"1\" etd=\"2027-01-05T10:00:00Z\"/>\n")),
         {},
         "Plik trasy trasa.rtz: harmonogram nie podaje czasu przybycia do ostatniego punktu „Kilonia”; podaj czas "
         "wyjścia i prędkość.",
         "Route file trasa.rtz: the schedule gives no arrival at the last waypoint “Kilonia”; give the departure and "
         "speed."},
        {"a speed too slow for the next time",
         rtz(three, schedule("<scheduleElement waypointId=\"1\" etd=\"2027-01-05T10:00:00Z\"/>\n"
                             "<scheduleElement waypointId=\"2\" speed=\"10\"/>\n"
                             "<scheduleElement waypointId=\"3\" eta=\"2027-01-05T12:00:00Z\"/>\n")),
         {},
         "Plik trasy trasa.rtz, wiersz 10: czasy harmonogramu nie zgadzają się z jego prędkościami: statek byłby przy "
         "punkcie „3” o 2027-01-05T12:00:00Z, a przy poprzednim o 2027-01-05T16:00:39Z.",
         "Route file trasa.rtz, line 10: the schedule's times disagree with its speeds: the ship would be at waypoint "
         "“3” at 2027-01-05T12:00:00Z, and at the one before at 2027-01-05T16:00:39Z."},
        {"the user's speed 0", rtz(three), voyage::Departure{1799143200, 0},
         "Plik trasy trasa.rtz: prędkość musi być większa od zera.",
         "Route file trasa.rtz: the speed must be above zero."},
    };
    for (const Case &c : cases) {
        // Names the row in any failure below; without it the rows could not be told apart, as they
        // share the same checks.
        SCOPED_TRACE(c.what);
        const std::optional<RouteError> error = errorOf(c.text, c.departure);
        // This has to come before `error` is dereferenced. Being an ASSERT, it leaves the whole
        // test, so the rows after a failing one are not tried.
        ASSERT_TRUE(error);
        // With no language given, the text must be the Polish one.
        EXPECT_EQ(error->text(), c.polish);
        EXPECT_EQ(error->text(Language::Polish), c.polish);
        EXPECT_EQ(error->text(Language::English), c.english);
        // `message` is the bare Polish message, without the file and line that text() puts before
        // it, so it is compared with messageIn() and not with the row's sentence.
        EXPECT_EQ(error->messageIn(Language::Polish), error->message);
    }
}

// Two errors the table cannot hold: one from opening a file by its path, which readRouteText never
// does, and one built by hand with no English of its own.
TEST(VoyageWords, AFileThatCannotBeOpenedAndAnErrorGivenOnlyInPolish)
{
    // The path must not exist on the machine that runs the test.
    const auto route = voyage::readRoute("/nie/ma/takiego/pliku.rtz");
    ASSERT_FALSE(route.ok());
    // The path is shown in full, and no line is named, since nothing was read.
    EXPECT_EQ(route.error().text(Language::Polish), "Plik trasy /nie/ma/takiego/pliku.rtz: nie można go otworzyć.");
    EXPECT_EQ(route.error().text(Language::English), "Route file /nie/ma/takiego/pliku.rtz: it cannot be opened.");

    // As a caller makes one of its own: its Polish stands for both.
    const RouteError own{RouteError::Kind::Usage, "a.rtz", 3, "nie wybrano pliku trasy"};
    // The frame around the message, with the file and line, still turns English; only the message
    // inside it stays as the caller wrote it.
    EXPECT_EQ(own.text(Language::English), "Route file a.rtz, line 3: nie wybrano pliku trasy.");
}

// Checks the table of phrases itself, so it also reaches phrases that no row above brings up.
TEST(VoyageWords, EveryPhraseHasTheSamePlacesInBothAndNoPolishInEnglish)
{
    // Comparing with an empty list, rather than asking whether the result is empty, makes a
    // failure print each problem found.
    EXPECT_EQ(phrases::problems(voyage::words::all), std::vector<std::string>());
}
