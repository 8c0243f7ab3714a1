// The pointing words in both languages: each kind of message that the checks,
// the parsers, the verdicts, the recommender, the sky in words and the rows
// of the dialog make, said once in Polish and once in English; and the whole
// table of phrases checked for what a translation can get wrong.
#include "pointing/judgement.h"
#include "pointing/skypicture.h"
#include "pointing/texts.h"
#include "pointing/typedinstallation.h"
#include "pointing/words.h"

#include "phrasechecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

using namespace pointing;
using language::Language;

namespace {

// Given as a longitude, a sector start, an elevation and a mask. NaN compares false with every
// number, so a test such as `x < -180 || x > 180` lets it through; the cases using it expect each
// check to catch it on its own, and the mask message then to leave out the figure.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Gives "(none)" when the check found nothing, so a case that expected a message fails with a
// readable difference. Calling value() on an empty optional would throw instead and end the whole
// test at that row.
std::string problemOf(const std::optional<std::string> &problem) { return problem.value_or("(none)"); }

// Serves the parsers of one zone and of the mask, which return either the value or an Error; the
// compiler works out Value from the argument, so callers never name it.
template <typename Value> std::string errorOf(const std::variant<Value, Error> &result)
{
    // get_if gives null when the variant holds the other alternative, so a successful read falls
    // through to the marker below and nothing is thrown.
    if (const auto *error = std::get_if<Error>(&result))
        return error->message;
    // No expected text in the tables equals this marker, so input that is accepted where an error
    // was due shows up as a mismatch.
    return "(read)";
}

std::string listErrorOf(std::string_view text, Language language)
{
    // The result needs a name of its own: get_if returns a pointer into it, and that pointer is
    // read on the following lines.
    const auto result = parseSatelliteList(text, language);
    if (const auto *error = std::get_if<ListError>(&result))
        return std::to_string(error->line) + ": " + error->message;
    return "(read)";
}

// Every problem of the typed rows, one after another.
std::string typedProblems(const TypedInstallation &typed, std::string_view separator, Language language)
{
    // Empty text means that the rows were read without a problem. As all problems are joined, a
    // case fails as well when a row gives one problem more than expected, or gives them in another
    // order.
    std::string text;
    // The loop binds to a data member of what readTyped returns, and that keeps a returned
    // temporary alive until the loop ends. An accessor function returning a reference would not do
    // so before C++23.
    for (const TypedProblem &problem : readTyped(typed, separator, language).problems)
        text += (text.empty() ? "" : " | ") + problem.message;
    return text;
}

// A satellite judged to have `verdict`.
SatelliteJudgement judged(std::string name, Verdict verdict, std::string zone = {})
{
    // The verdict is set by hand and nothing here works it out. A usable satellite gets elevation
    // 3 even where the mask is 5 or 7.5, so the cases also show that the words follow the verdict
    // and not the elevation.
    SatelliteJudgement s;
    s.name = std::move(name);
    // Exact and shown values are set alike, so it makes no difference to the expected texts which
    // of the two is read. Only the sign matters: -2 goes with the verdict below the horizon, 3
    // with the others.
    s.exact.elevation = s.shown.elevation = verdict == Verdict::BelowHorizon ? -2 : 3;
    s.exact.aboveHorizon = s.shown.aboveHorizon = verdict != Verdict::BelowHorizon;
    s.verdict = verdict;
    // The zone's index and its name are set together or not at all. Without a name both stay as a
    // new SatelliteJudgement has them, which suits every verdict but Blocked, whose text quotes
    // the name.
    if (!zone.empty()) {
        s.zone = 0;
        s.zoneName = std::move(zone);
    }
    return s;
}

// Builds the judgement directly, so that each test picks the verdicts, the mask and whether zones
// were judged independently of one another. With zonesJudged false the texts must say that the
// heading is missing.
Judgement judgementOf(std::vector<SatelliteJudgement> satellites, double mask, bool zonesJudged)
{
    Judgement j;
    j.satellites = std::move(satellites);
    j.mask = mask;
    j.zonesJudged = zonesJudged;
    return j;
}

// Returns a new picture at each call, so a test can strip its own copy without touching another
// case. The expected sentences in the sky test depend on every figure here; change one and both
// languages must follow.
SkyPicture bridge()
{
    SkyPicture p;
    p.bowUp = true;
    // Has two decimals so that rounding is tested: 271.04 must be said as 271,0. In the same way
    // 23.44 becomes 23,4, 3.04 becomes 3,0 and the bearing 9.96 becomes 10,0.
    p.heading = 271.04;
    p.mask = 7.5;
    // The first sector runs through the bow, from 350 over 0 to 10, and must be said in that
    // order. Its elevation 90 gives "whole sector", while 25 in the second gives "below elevation
    // 25,0°", so both wordings are covered.
    p.zones = {{"Maszt", 350, 10, 90}, {"Komin", 160, 200.5, 25}};
    // One satellite for each state, and the last without a bearing, which the bow-up text must
    // pass over. The bearings are fields of their own and not worked out from azimuth and heading:
    // azimuth 135.2 at heading 271.04 would give about 224.2, yet the text must say the stored
    // 48,2.
    p.satellites = {
        {"IOR", 23.44, 135.2, 48.2, SkyState::Usable, "", true},
        {"AOR-E", 12, 80, 10, SkyState::Blocked, "Maszt", false},
        {"POR", 3.04, 30, 300, SkyState::BelowMask, "", false},
        {"AOR-W", -10, 280, 9.96, SkyState::BelowHorizon, "", false},
        {"X", 40, 10, std::nullopt, SkyState::Usable, "", false},  // no bearing: not drawn bow up
    };
    return p;
}

// One row of a table. The same function makes both texts, so the two languages are compared on
// identical input. std::function lets lambdas with different captures stand in one array.
struct Case {
    // Printed when a comparison fails; without it only the two texts would show, and not which row
    // they belong to.
    const char *what;
    std::function<std::string(Language)> make;
    std::string polish;
    std::string english;
};

} // namespace

// The lambdas at the top turn an input into a function of the language, the table pairs each with
// its two texts, and the loop at the end runs them. A new kind of message needs only a new row.
TEST(PointingWords, EachKindOfMessageInBothLanguages)
{
    // The inner lambda captures by copy because it runs in the loop at the end, long after this
    // call has returned; captured by reference, name and note would be gone by then.
    const auto satellite = [](std::string name, double longitude, std::string note = {}) {
        return [=](Language l) { return problemOf(satelliteProblem({name, longitude, note}, l)); };
    };
    // Gives the numbers straight to the check, past the parser. That is the way to reach values
    // that are awkward to write as text, such as NaN for the sector start.
    const auto zone = [](std::string name, double from, double to, double elevation) {
        return [=](Language l) { return problemOf(zoneProblem({name, from, to, elevation}, l)); };
    };
    // The 3 is the number for a zone whose text has no name: "120-150" read with 3 is called "zone
    // 3". In the error cases it must not appear, as those messages quote the typed text or the
    // given name.
    const auto zoneText = [](std::string text) { return [=](Language l) { return errorOf(parseZone(text, 3, l)); }; };
    // Covers what cannot be read as a mask at all; a number that reads well but is out of range
    // goes to maskProblem directly. Note that "-1" is refused already as text, so its message
    // speaks of degrees and not of the range.
    const auto mask = [](std::string text) { return [=](Language l) { return errorOf(parseMask(text, l)); }; };
    // The mask 7.5 is fixed here, so "7,5°" and "7.5°" in the table differ by the separator alone.
    // The texts of the other verdicts hold no figure and the default separator does for them.
    const auto verdict = [](SatelliteJudgement s, std::string separator = ",") {
        return [=](Language l) { return verdictText(s, 7.5, separator, l); };
    };
    // The row under test comes second, after a good one, so "Zone 2" in the message shows that
    // rows are counted from 1 and that the right one is named. The satellite and the mask are
    // good, so every problem in the text comes from that row.
    const auto typedZone = [](TypedZone row) {
        return [=](Language l) {
            return typedProblems({{{"Maszt", "350", "10", ""}, row}, {{"IOR", "64,5", ""}}, "5"}, ",", l);
        };
    };
    // The good first satellite also serves the case of a repeated name: "ior" in the second row
    // must clash with "IOR", which shows that letter case is ignored. There are no zones, and that
    // must not count as a problem.
    const auto typedSatellite = [](TypedSatellite row) {
        return [=](Language l) { return typedProblems({{}, {{"IOR", "64,5", ""}, row}, "5"}, ",", l); };
    };
    // Zones are absent and the one satellite is good, so only the mask can be complained of. Its
    // messages carry no row number, unlike those for zones and satellites.
    const auto typedMask = [](std::string text) {
        return [=](Language l) { return typedProblems({{}, {{"IOR", "64,5", ""}}, text}, ",", l); };
    };
    // One more than the 16 allowed. The names S0 to S16 differ and the longitudes run from 0 to
    // 160, within range, so the count is the only thing wrong. The table's lambda refers to this
    // vector, so it must outlive the loop.
    std::vector<SatelliteEntry> seventeen;
    for (int i = 0; i < 17; ++i)
        seventeen.push_back({std::string("S").append(std::to_string(i)), 10.0 * i, ""});

    // Limits are tested one step past the edge: 33 characters for 32, 81 for 80, 9 zones for 8.
    // The parsers and checks write a full stop in figures, the typed rows the separator given:
    // -180.5 against -180,5. Take care with escapes such as \xBF: a hex escape swallows every hex
    // digit after it, so the "IOR" that follows is fine, but a name starting with A to F would
    // need a separate literal.
    const Case cases[] = {
        // A satellite and its list.
        {"empty name", satellite("", 0), "Nazwa satelity jest pusta.", "The satellite name is empty."},
        {"name not UTF-8", satellite("I\xff", 0), "Nazwa satelity nie jest poprawnym tekstem UTF-8.",
         "The satellite name is not valid UTF-8 text."},
        {"control character", satellite("I\tR", 0),
         "Nazwa satelity zawiera znaki sterujące (tabulator, koniec wiersza itp.).",
         "The satellite name holds control characters (tab, line end etc.)."},
        {"byte order mark", satellite("\xEF\xBB\xBFIOR", 0), "Nazwa satelity zawiera niewidoczny znak U+FEFF.",
         "The satellite name has an invisible U+FEFF."},
        {"blank at an end", satellite("IOR ", 0), "Nazwa satelity „IOR ” zaczyna się albo kończy spacją.",
         "The satellite name “IOR ” starts or ends with a space."},
        {"name too long", satellite(std::string(33, 'A'), 0), "Nazwa satelity ma za dużo znaków: najwyżej 32.",
         "The satellite name is longer than 32 characters."},
        {"comment", satellite("#1", 0),
         "Nazwa satelity nie może zaczynać się od „#”: tak zaczyna się komentarz na liście satelitów.",
         "A satellite name cannot start with “#”: that starts a comment in a satellite list."},
        {"number in the name", satellite("Inmarsat 4", 0),
         "W nazwie satelity „Inmarsat 4” słowo „4” jest liczbą, a na liście satelitów liczba po nazwie to długość "
         "geograficzna; połącz je z sąsiednim słowem, np. „I-4 F1”.",
         "In the satellite name “Inmarsat 4” the word “4” is a number, and in a satellite list the number after "
         "the name is the longitude; join it to the next word, e.g. “I-4 F1”."},
        {"longitude no number", satellite("IOR", notANumber), "Długość geograficzna satelity „IOR” nie jest liczbą.",
         "The longitude of satellite “IOR” is not a number."},
        {"longitude out of range", satellite("IOR", -180.5),
         "Długość geograficzna satelity „IOR” (-180.5) leży poza zakresem od -180 do 180 stopni (na wschód "
         "dodatnia, na zachód ujemna).",
         "The longitude of satellite “IOR” (-180.5) is outside the range -180 to 180 degrees (east positive, west "
         "negative)."},
        {"note not UTF-8", satellite("IOR", 64.5, "\xc3"), "Opis satelity „IOR” nie jest poprawnym tekstem UTF-8.",
         "The note of “IOR” is not valid UTF-8 text."},
        {"note with a blank", satellite("IOR", 64.5, " od 2009"),
         "Opis satelity „IOR” „ od 2009” zaczyna się albo kończy spacją.",
         "The note “ od 2009” of “IOR” starts or ends with a space."},
        {"note too long", satellite("IOR", 64.5, std::string(81, 'n')),
         "Opis satelity „IOR” ma za dużo znaków: najwyżej 80.", "The note of “IOR” is longer than 80 characters."},
        {"empty list", [](Language l) { return problemOf(satelliteListProblem({}, l)); }, "Lista satelitów jest pusta.",
         "The satellite list is empty."},
        {"too many", [&](Language l) { return problemOf(satelliteListProblem(seventeen, l)); },
         "Na liście może być najwyżej 16 satelitów.", "A list may hold at most 16 satellites."},
        {"twice", [](Language l) { return listErrorOf("IOR 64.5\nior 65", l); },
         "2: Satelita „ior” jest już na liście.", "2: Satellite “ior” is already on the list."},
        {"line starts with a number", [](Language l) { return listErrorOf("# x\n64.5 IOR", l); },
         "2: Wiersz zaczyna się od liczby: przed długością geograficzną brak nazwy satelity.",
         "2: The line starts with a number: no satellite name before the longitude."},
        {"line without a longitude", [](Language l) { return listErrorOf("IOR", l); },
         "1: Po nazwie satelity brak długości geograficznej (stopnie na wschód, na zachód ujemne, z kropką przed "
         "ułamkiem, np. 64.5 albo -54).",
         "1: No longitude after the satellite name (degrees east, west negative, with a full stop, e.g. 64.5 or "
         "-54)."},
        {"list without a satellite", [](Language l) { return listErrorOf("# nic\n\n", l); },
         "0: Na liście nie ma żadnego satelity.", "0: There is no satellite in the list."},

        // A zone, its text and its list.
        {"empty zone name", zone("", 0, 10, 90), "Nazwa strefy jest pusta.", "The zone name is empty."},
        {"zone name with a blank", zone(" Maszt", 0, 10, 90), "Nazwa strefy „ Maszt” zaczyna się albo kończy spacją.",
         "The zone name “ Maszt” starts or ends with a space."},
        {"start no number", zone("Maszt", notANumber, 10, 90), "Strefa „Maszt”: początek sektora nie jest liczbą.",
         "Zone “Maszt”: the sector start is not a number."},
        {"end out of range", zone("Maszt", 350, 360, 90),
         "Strefa „Maszt”: koniec sektora (360) leży poza zakresem: namiar od dziobu to od 0 do mniej niż 360 "
         "stopni (360 to 0).",
         "Zone “Maszt”: the sector end (360) is out of range: a bearing from the bow is 0 to less than 360 "
         "degrees (360 is 0)."},
        {"empty sector", zone("Maszt", 10.5, 10.5, 90),
         "Strefa „Maszt”: początek i koniec sektora są równe (10.5), a sektor nie może być pusty; cały widnokrąg "
         "to 0-359.9.",
         "Zone “Maszt”: the sector start and end are equal (10.5), and a sector cannot be empty; all round is "
         "0-359.9."},
        {"elevation no number", zone("Maszt", 350, 10, notANumber), "Strefa „Maszt”: elewacja nie jest liczbą.",
         "Zone “Maszt”: the elevation is not a number."},
        {"elevation out of range", zone("Maszt", 350, 10, 91),
         "Strefa „Maszt”: elewacja 91 leży poza zakresem od 0 do 90 stopni.",
         "Zone “Maszt”: the elevation 91 is outside the range 0 to 90 degrees."},
        {"too many zones", [](Language l) { return problemOf(zoneListProblem(std::vector<Zone>(9), l)); },
         "Stref blokady może być najwyżej 8.", "There may be at most 8 blockage zones."},
        {"no zone", zoneText(" "), "Nie podano strefy: OD-DO[@ELEWACJA][:NAZWA], np. 350-10@25:Maszt.",
         "No zone given: FROM-TO[@ELEVATION][:NAME], e.g. 350-10@25:Maszt."},
        {"no name after the colon", zoneText("350-10: "), "Strefa „350-10:”: po „:” brak nazwy strefy.",
         "Zone “350-10:”: no zone name after “:”."},
        {"no sector", zoneText("350:Maszt"),
         "Strefa „350:Maszt”: brak sektora OD-DO (namiary od dziobu w stopniach); strefę zapisuje się "
         "OD-DO[@ELEWACJA][:NAZWA], np. 350-10@25:Maszt.",
         "Zone “350:Maszt”: no FROM-TO sector (bearings from the bow in degrees); a zone is written "
         "FROM-TO[@ELEVATION][:NAME], e.g. 350-10@25:Maszt."},
        {"no start", zoneText("-10"), "Strefa „-10”: brak początku sektora.", "Zone “-10”: no sector start."},
        {"no end", zoneText("350-"), "Strefa „350-”: brak końca sektora.", "Zone “350-”: no sector end."},
        {"no elevation", zoneText("350-10@"), "Strefa „350-10@”: brak elewacji po „@”.",
         "Zone “350-10@”: no elevation after “@”."},
        {"start not degrees", zoneText("35O-10"),
         "Strefa „35O-10”: początek sektora „35O” nie jest liczbą stopni (z kropką przed ułamkiem, np. 12.5).",
         "Zone “35O-10”: the sector start “35O” is not a number of degrees (with a full stop, e.g. 12.5)."},
        {"end not degrees", zoneText("350-1,5"),
         "Strefa „350-1,5”: koniec sektora „1,5” nie jest liczbą stopni (z kropką przed ułamkiem, np. 12.5).",
         "Zone “350-1,5”: the sector end “1,5” is not a number of degrees (with a full stop, e.g. 12.5)."},
        {"elevation not degrees", zoneText("350-10@x\x01"),
         "Strefa (tekst z niedozwolonymi znakami): elewacja (tekst z niedozwolonymi znakami) nie jest liczbą "
         "stopni (z kropką przed ułamkiem, np. 12.5).",
         "Zone (text with forbidden characters): the elevation (text with forbidden characters) is not a number "
         "of degrees (with a full stop, e.g. 12.5)."},
        {"a zone's problem", zoneText("350-10@95:Maszt"),
         "Strefa „Maszt”: elewacja 95 leży poza zakresem od 0 do 90 stopni.",
         "Zone “Maszt”: the elevation 95 is outside the range 0 to 90 degrees."},
        {"a zone without a name", [](Language l) { return std::get<Zone>(parseZone("120-150", 3, l)).name; },
         "strefa 3", "zone 3"},

        // The mask.
        {"mask out of range", [](Language l) { return problemOf(maskProblem(30.5, l)); },
         "Maska elewacji musi leżeć w zakresie od 0 do 30 stopni, a nie 30.5.",
         "The elevation mask must be from 0 to 30 degrees, not 30.5."},
        {"mask no number", [](Language l) { return problemOf(maskProblem(notANumber, l)); },
         "Maska elewacji musi leżeć w zakresie od 0 do 30 stopni.", "The elevation mask must be from 0 to 30 degrees."},
        {"no mask", mask(""), "Nie podano maski elewacji (stopnie od 0 do 30).",
         "No elevation mask given (degrees from 0 to 30)."},
        {"mask not degrees", mask("5°"),
         "Maska elewacji „5°” nie jest liczbą stopni (z kropką przed ułamkiem, np. 12.5).",
         "The elevation mask “5°” is not a number of degrees (with a full stop, e.g. 12.5)."},
        {"mask with a minus", mask("-1"),
         "Maska elewacji „-1” nie jest liczbą stopni (z kropką przed ułamkiem, np. 12.5).",
         "The elevation mask “-1” is not a number of degrees (with a full stop, e.g. 12.5)."},

        // The verdicts.
        {"usable", verdict(judged("IOR", Verdict::Usable)), "do użycia", "usable"},
        {"below the horizon", verdict(judged("IOR", Verdict::BelowHorizon)), "pod horyzontem", "below the horizon"},
        {"below the mask", verdict(judged("IOR", Verdict::BelowMask)), "poniżej maski 7,5°", "below the 7,5° mask"},
        {"below the mask, point", verdict(judged("IOR", Verdict::BelowMask), "."), "poniżej maski 7.5°",
         "below the 7.5° mask"},
        {"blocked", verdict(judged("IOR", Verdict::Blocked, "Maszt")), "w strefie „Maszt”", "in zone “Maszt”"},

        // The default satellites' notes, shown in either language.
        {"note of a default satellite", [](Language l) { return std::string(noteIn(defaultSatellites()[2].note, l)); },
         "Ocean Indyjski", "Indian Ocean"},
        {"note shown back", [](Language l) { return std::string(noteIn("Atlantic Ocean, west region", l)); },
         "Ocean Atlantycki, region zachodni", "Atlantic Ocean, west region"},
        {"any other note", [](Language l) { return std::string(noteIn("od 2009", l)); }, "od 2009", "od 2009"},

        // The rows of the dialog, with the regional separator.
        {"row: zone name", typedZone({"", "120", "150", ""}), "Strefa 2: nazwa strefy jest pusta.",
         "Zone 2: the zone name is empty."},
        {"row: no start, end not degrees", typedZone({"Komin", " ", "1.5.0", ""}),
         "Strefa 2: brak początku sektora (Od). | Strefa 2: koniec sektora „1.5.0” nie jest liczbą stopni (np. "
         "12,5).",
         "Zone 2: no sector start (From). | Zone 2: the sector end “1.5.0” is not a number of degrees (e.g. 12,5)."},
        {"row: no end", typedZone({"Komin", "120", "", ""}), "Strefa 2: brak końca sektora (Do).",
         "Zone 2: no sector end (To)."},
        {"row: elevation not degrees", typedZone({"Komin", "120", "150", "x"}),
         "Strefa 2: elewacja „x” nie jest liczbą stopni (np. 12,5).",
         "Zone 2: the elevation “x” is not a number of degrees (e.g. 12,5)."},
        {"row: the sector, its name kept", typedZone({"Komin 1.5", "160.5", "160,5", ""}),
         "Strefa 2 („Komin 1.5”): początek i koniec sektora są równe (160,5), a sektor nie może być pusty; cały "
         "widnokrąg to 0-359,9.",
         "Zone 2 (“Komin 1.5”): the sector start and end are equal (160,5), and a sector cannot be empty; all "
         "round is 0-359,9."},
        {"row: nine zones",
         [](Language l) {
             // Nine equal rows, one past the limit. The single message expected, without a row
             // number and without " | ", shows that the count is reported for the list as a whole
             // and that the repeated name and sector add nothing.
             return typedProblems({std::vector<TypedZone>(9, {"A", "1", "2", ""}), {{"IOR", "64", ""}}, "5"}, ",", l);
         },
         "Stref blokady może być najwyżej 8.", "There may be at most 8 blockage zones."},
        {"row: no mask", typedMask(" "), "Nie podano maski elewacji (stopnie od 0 do 30).",
         "No elevation mask given (degrees from 0 to 30)."},
        {"row: mask not degrees", typedMask("5°"), "Maska elewacji „5°” nie jest liczbą stopni (np. 12,5).",
         "The elevation mask “5°” is not a number of degrees (e.g. 12,5)."},
        {"row: mask out of range", typedMask("30,5"),
         "Maska elewacji musi leżeć w zakresie od 0 do 30 stopni, a nie 30,5.",
         "The elevation mask must be from 0 to 30 degrees, not 30,5."},
        {"row: satellite name", typedSatellite({"#2", "1", ""}),
         "Satelita 2: nazwa satelity nie może zaczynać się od „#”: tak zaczyna się komentarz na liście satelitów.",
         "Satellite 2: a satellite name cannot start with “#”: that starts a comment in a satellite list."},
        {"row: no longitude", typedSatellite({"POR", "", ""}),
         "Satelita 2: brak długości geograficznej (stopnie na wschód, na zachód ujemne).",
         "Satellite 2: no longitude (degrees east, west negative)."},
        {"row: longitude not degrees", typedSatellite({"POR", "178E", ""}),
         "Satelita 2: długość geograficzna „178E” nie jest liczbą stopni (np. -15,5).",
         "Satellite 2: the longitude “178E” is not a number of degrees (e.g. -15,5)."},
        {"row: longitude out of range, note", typedSatellite({"POR", "-180,5", "x\ty"}),
         "Satelita 2: długość geograficzna satelity „POR” (-180,5) leży poza zakresem od -180 do 180 stopni (na "
         "wschód dodatnia, na zachód ujemna). | Satelita 2: opis satelity „POR” zawiera znaki sterujące "
         "(tabulator, koniec wiersza itp.).",
         "Satellite 2: the longitude of satellite “POR” (-180,5) is outside the range -180 to 180 degrees (east "
         "positive, west negative). | Satellite 2: the note of “POR” holds control characters (tab, line end "
         "etc.)."},
        {"row: twice", typedSatellite({"ior", "64", ""}), "Satelita 2: satelita „ior” jest już na liście.",
         "Satellite 2: satellite “ior” is already on the list."},
        {"row: no satellite",
         [](Language l) {
             // Zones and satellites are both empty and the mask is good. Only the missing
             // satellites are a problem, reported without a row number since there is no row to
             // name.
             return typedProblems({{}, {}, "5"}, ",", l);
         },
         "Lista satelitów jest pusta.", "The satellite list is empty."},
    };
    // EXPECT rather than ASSERT, so one run lists every wrong text in both languages and does not
    // stop at the first.
    for (const Case &c : cases) {
        EXPECT_EQ(c.make(Language::Polish), c.polish) << c.what;
        EXPECT_EQ(c.make(Language::English), c.english) << c.what;
    }
}

// Checks two texts of a recommendation together: the reason, and the whole line to show. Both draw
// on the same phrases, but the start is capitalised when it stands alone and lower case inside the
// line, as in "By elevation only" and "(by elevation only".
TEST(PointingWords, TheSatelliteToUseAndWhyNoneInBothLanguages)
{
    // Joins reason and line with " / ". When a satellite is usable and the zones were judged there
    // is no reason, so the expected text begins with " / ".
    const auto line = [](Judgement j, Language l) {
        // A new Recommender for each call, as it remembers its choice between updates; a shared
        // one would let one case affect the next. The result is kept as an object of its own
        // because the Recommender is gone at the end of this statement.
        const Recommendation r = Recommender(Recommender::defaultLargestStep, ",", l).update(j, 0);
        return r.reason + " / " + r.line;
    };
    // One satellite for each verdict that rules it out. The reason must name all three in list
    // order, each with its own wording, joined by commas.
    const Judgement none = judgementOf({judged("AOR-E", Verdict::Blocked, "Maszt"), judged("IOR", Verdict::BelowMask),
                                        judged("POR", Verdict::BelowHorizon)},
                                       7.5, true);
    // With the zones not judged and nothing usable, the remark on the missing heading must follow
    // the list after a semicolon. The whole mask 21 is said as "21°", without a decimal.
    const Judgement blind =
        judgementOf({judged("AOR-E", Verdict::BelowMask), judged("POR", Verdict::BelowHorizon)}, 21, false);
    // Differs from the next one in the zones not being judged, so the satellite is still named but
    // with the limit on that choice in brackets. The mask of 5 appears in neither text.
    const Judgement elevationOnly = judgementOf({judged("IOR", Verdict::Usable)}, 5, false);
    // Also used with reasonForNone in the table's last row: update gives an empty reason here, so
    // the word for a usable satellite can only be reached by calling that method directly.
    const Judgement usable = judgementOf({judged("IOR", Verdict::Usable)}, 5, true);

    const Case cases[] = {
        {"none usable", [&](Language l) { return line(none, l); },
         "AOR-E w strefie „Maszt”, IOR poniżej maski 7,5°, POR pod horyzontem / Brak satelity do użycia: AOR-E w "
         "strefie „Maszt”, IOR poniżej maski 7,5°, POR pod horyzontem",
         "AOR-E in zone “Maszt”, IOR below the 7,5° mask, POR below the horizon / No satellite to use: AOR-E in "
         "zone “Maszt”, IOR below the 7,5° mask, POR below the horizon"},
        {"none, the zones not judged", [&](Language l) { return line(blind, l); },
         "AOR-E poniżej maski 21°, POR pod horyzontem; bez kursu statku strefy blokady nie są oceniane / Brak "
         "satelity do użycia: AOR-E poniżej maski 21°, POR pod horyzontem; bez kursu statku strefy blokady nie są "
         "oceniane",
         "AOR-E below the 21° mask, POR below the horizon; no heading, so the blockage zones are not judged / No "
         "satellite to use: AOR-E below the 21° mask, POR below the horizon; no heading, so the blockage zones are "
         "not judged"},
        {"by elevation only", [&](Language l) { return line(elevationOnly, l); },
         "Tylko według elewacji: bez kursu statku strefy blokady nie są oceniane / Satelita do użycia: IOR (tylko "
         "według elewacji: bez kursu statku strefy blokady nie są oceniane)",
         "By elevation only: no heading, so the blockage zones are not judged / Satellite to use: IOR (by "
         "elevation only: no heading, so the blockage zones are not judged)"},
        {"one to use", [&](Language l) { return line(usable, l); }, " / Satelita do użycia: IOR",
         " / Satellite to use: IOR"},
        {"empty list", [&](Language l) { return line(Judgement{}, l); },
         "Lista satelitów jest pusta / Brak satelity do użycia: lista satelitów jest pusta",
         "The satellite list is empty / No satellite to use: the satellite list is empty"},
        {"the usable one in a reason",
         [&](Language l) { return Recommender(Recommender::defaultLargestStep, ".", l).reasonForNone(usable); },
         "IOR do użycia", "IOR usable"},
    };
    // The table's lambdas refer to the judgements above, which live until the end of the test.
    for (const Case &c : cases) {
        EXPECT_EQ(c.make(Language::Polish), c.polish) << c.what;
        EXPECT_EQ(c.make(Language::English), c.english) << c.what;
    }

    // The language changed between updates: the words follow, the choice stays.
    Recommender recommender;
    // A Recommender made without arguments speaks Polish; the steps below need that start for
    // setLanguage to be a real change.
    EXPECT_EQ(recommender.language(), Language::Polish);
    // Going from no choice to IOR counts as a change.
    EXPECT_TRUE(recommender.update(usable, 0).changed);
    // Must leave the remembered choice alone. Were it dropped here, the next update would report
    // IOR as newly chosen.
    recommender.setLanguage(Language::English);
    const Recommendation r = recommender.update(usable, 1);
    // The same judgement gives the same satellite, so nothing has changed although the line now
    // reads differently: the flag is about the choice and not about the words.
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(r.line, "Satellite to use: IOR");
}

// Every figure in these texts has one decimal, even a whole one: 40 is said as 40.0, unlike in the
// verdict and recommendation texts. Both separators occur, as the caller chooses them apart from
// the language.
TEST(PointingWords, TheSkyInBothLanguages)
{
    // Made from the full picture by taking parts away. The two zones are left in on purpose:
    // without a heading the text must say that they are not shown, and name none of them.
    SkyPicture northUp = bridge();
    northUp.bowUp = false;
    northUp.heading.reset();
    // Keeps only IOR, the one marked as the satellite to use. Its bearing stays set, and the text
    // is expected to give it even north up and without a heading.
    northUp.satellites.resize(1);
    // Bow up with everything optional removed. The view sentence must then end after "bow up", the
    // missing zones must be mentioned, and the missing satellites must add nothing; the mask of
    // 7.5 stays and is still said.
    SkyPicture bowUpBare = bridge();
    bowUpBare.heading.reset();
    bowUpBare.zones.clear();
    bowUpBare.satellites.clear();

    // In Polish a sentence that ends on "st." takes its own full stop after
    // it, as it always has; "°" needs no such care.
    const Case cases[] = {
        {"satellite with its bearing", [](Language l) { return describeSatellite(bridge().satellites[0], ",", l); },
         "IOR: elewacja 23,4 st., azymut 135,2 st., od dziobu 48,2 st.",
         "IOR: elevation 23,4°, azimuth 135,2°, 48,2° from the bow"},
        {"satellite without", [](Language l) { return describeSatellite(bridge().satellites[4], ".", l); },
         "X: elewacja 40.0 st., azymut 10.0 st.", "X: elevation 40.0°, azimuth 10.0°"},
        {"bow up", [](Language l) { return describeSky(bridge(), ",", l); },
         "Widok nieba: dziób u góry, kurs 271,0 st.. Maska elewacji 7,5 st.. Strefa „Maszt” od 350,0 st. do 10,0 st. "
         "od dziobu, cała. Strefa „Komin” od 160,0 st. do 200,5 st. od dziobu, poniżej elewacji 25,0 st.. IOR: "
         "elewacja 23,4 st., azymut 135,2 st., od dziobu 48,2 st.; do użycia; satelita do użycia. AOR-E: elewacja "
         "12,0 st., azymut 80,0 st., od dziobu 10,0 st.; w strefie „Maszt”. POR: elewacja 3,0 st., azymut 30,0 "
         "st., od dziobu 300,0 st.; poniżej maski 7,5 st.. AOR-W: elewacja -10,0 st., azymut 280,0 st., od dziobu "
         "10,0 st.; pod horyzontem.",
         "Sky view: bow up, heading 271,0°. Elevation mask 7,5°. Zone “Maszt” from 350,0° to 10,0° from the bow, "
         "whole sector. Zone “Komin” from 160,0° to 200,5° from the bow, below elevation 25,0°. IOR: elevation "
         "23,4°, azimuth 135,2°, 48,2° from the bow; usable; satellite to use. AOR-E: elevation 12,0°, azimuth "
         "80,0°, 10,0° from the bow; in zone “Maszt”. POR: elevation 3,0°, azimuth 30,0°, 300,0° from the bow; "
         "below the 7,5° mask. AOR-W: elevation -10,0°, azimuth 280,0°, 10,0° from the bow; below the horizon."},
        {"bow up, no heading, no zones", [&](Language l) { return describeSky(bowUpBare, ",", l); },
         "Widok nieba: dziób u góry. Maska elewacji 7,5 st.. Brak stref zasłoniętych.",
         "Sky view: bow up. Elevation mask 7,5°. No blockage zones."},
        {"north up", [&](Language l) { return describeSky(northUp, ",", l); },
         "Widok nieba: północ u góry, brak kursu: strefy zasłonięte nie są pokazywane. Maska elewacji 7,5 st.. IOR: "
         "elewacja 23,4 st., azymut 135,2 st., od dziobu 48,2 st.; do użycia; satelita do użycia.",
         "Sky view: north up, no heading: blockage zones not shown. Elevation mask 7,5°. IOR: elevation 23,4°, "
         "azimuth 135,2°, 48,2° from the bow; usable; satellite to use."},
        {"names left out of a crowded picture",
         [](Language l) { return language::fillIn(words::skyUnlabelled, l, "AOR-W, I-4 F2"); },
         "Bez podpisu na rysunku (zabrakło miejsca): AOR-W, I-4 F2.",
         "Not labelled in the picture (no room): AOR-W, I-4 F2."},
    };
    // Some rows build a picture inside the call and describe a satellite in it. That is fine
    // because the temporary lives to the end of the full expression and the text comes back as a
    // string of its own.
    for (const Case &c : cases) {
        EXPECT_EQ(c.make(Language::Polish), c.polish) << c.what;
        EXPECT_EQ(c.make(Language::English), c.english) << c.what;
    }
}

// The closing mark is the same in both languages and only the opening one differs, low in Polish
// and high in English, so a mix-up is easy to miss by eye.
TEST(PointingWords, QuotesAreEachLanguagesOwn)
{
    // Called without a language, quoted uses the Polish marks; callers that show English must pass
    // it.
    EXPECT_EQ(texts::quoted("Maszt"), "„Maszt”");
    EXPECT_EQ(texts::quoted("Maszt", Language::English), "“Maszt”");
    // The default notes are kept in Polish, whatever the language shown.
    for (const SatelliteEntry &s : defaultSatellites())
        EXPECT_EQ(noteIn(s.note, Language::Polish), s.note) << s.name;
}

// Every phrase: both columns filled, the same places for the figures, no
// Polish letter or quotation mark left in the English, and the English not
// much longer than the Polish (the windows have fixed sizes).
TEST(PointingWords, EveryPhraseIsWholeInBothLanguages)
{
    // Characters, not bytes: "ą" is one.
    const auto length = [](std::string_view text) {
        // In UTF-8 every byte after the first of a character has the form 10xxxxxx, so masking
        // with 0xC0 gives 0x80 for those and they are not counted. "ą" is C4 85: C4 gives C0 and
        // counts, 85 gives 80 and does not.
        return std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    };
    // Compared with an empty list rather than asked for its size, so that a failure prints the
    // problems themselves.
    EXPECT_EQ(phrases::problems(words::all), std::vector<std::string>());
    // The English may be about 30% longer, plus 3 characters so that short words are not held too
    // tightly. In whole numbers, "do użycia" has 9 characters: 9 * 13 / 10 is 11, plus 3 is 14,
    // and "usable" with 6 fits. The multiplication must come first, as 13 / 10 alone would be 1.
    for (const language::Phrase *phrase : words::all)
        EXPECT_LE(length(phrase->english), length(phrase->polish) * 13 / 10 + 3)
            << phrase->polish << " / " << phrase->english;
}
