// The satellites, blockage zones and elevation mask: their checks and texts,
// the verdict on each satellite, and the satellite to use with its hysteresis.
#include "pointing/judgement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace pointing;

namespace {

// 54°12′ N 18°36′ E, off Gdańsk. The true angles there, to a tenth: AOR-E
// 20.9° (unrounded 20.87°, a hair below what is shown) at azimuth 219.9°,
// AOR-W 1.4°, IOR 15.7° at 128.1°, POR below the horizon.
constexpr double latitude = 54.2, longitude = 18.6;

// NaN compares false with every number, so a check written as “below the lowest or above the
// highest” would let it through. The tests use it to see that it is refused by name.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The unrounded true azimuth from the test position, so that headings built from it carry no
// rounding of their own.
double azimuthOf(double satelliteLongitude)
{
    return calc::exactLookAngle(latitude, longitude, satelliteLongitude).azimuth;
}

// The heading that puts AOR-E at this bearing from the bow (before the
// bearing is rounded to a tenth).
double headingForAorE(double bearing) { return azimuthOf(-15.5) - bearing; }

// The reference points into the judgement passed in, which must outlive it. A name that is not
// there throws, so that a misspelt one stops the test instead of judging the wrong satellite.
// Capitals matter here.
const SatelliteJudgement &find(const Judgement &judgement, std::string_view name)
{
    for (const SatelliteJudgement &s : judgement.satellites)
        if (s.name == name)
            return s;
    throw std::logic_error("no such satellite");
}

// Turns a result into its message, or into "" when it holds a value, so that one comparison in a
// table covers both the good and the refused rows. It fits the variants that hold Error; the list
// parser's ListError is read separately.
template <typename T>
std::string errorOf(const T &result)
{
    if (const auto *error = std::get_if<Error>(&result))
        return error->message;
    return "";
}

} // namespace

// ------------------------------------------------------------------ satellites

TEST(Satellites, TheDefaultListIsTheFourRegionsAtTheCalculatorsLongitudes)
{
    const std::vector<SatelliteEntry> list = defaultSatellites();
    ASSERT_EQ(list.size(), 4u);
    // The two lists are paired by place, so the order of the default list is checked too. Later
    // tests rely on it when they take satellites[0] for AOR-E.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const calc::Satellite satellite = calc::allSatellites[i];
        EXPECT_EQ(list[i].name, calc::satelliteData(satellite).name);
        EXPECT_EQ(list[i].longitude, calc::satelliteLongitude(satellite));
        EXPECT_EQ(region(list[i]), satellite);
    }
    EXPECT_FALSE(satelliteListProblem(list));
    // Small letters do not hide a region. A satellite that is none of the four gives nullopt, not
    // the nearest region.
    EXPECT_EQ(region({"ior", 64.5, ""}), calc::Satellite::Ior);
    EXPECT_EQ(region({"I-4 F1", 143.5, ""}), std::nullopt);
}

TEST(Satellites, ChecksSayWhatIsWrong)
{
    struct Case {
        SatelliteEntry satellite;
        std::string message;  // empty: fine
    };
    // The ends of each range are tried from both sides: -180 and 180 pass while -180.01 and 180.5
    // do not, and 32 characters of a name pass while 33 do not. A lone 0xC5 starts a two-byte
    // UTF-8 character that never ends. “Inmarsat 4 F1” is refused because the list's parser would
    // take the 4 for the longitude.
    const Case cases[] = {
        {{"I-4 F1", 143.5, "od 2009"}, ""},
        {{"ZAŻÓŁĆ GĘŚLĄ JAŹŃ ŻÓŁW ŻÓŁTY ŻUK", -180, ""}, ""},  // 32 characters, more bytes
        {{"AOR-W", 180, ""}, ""},
        {{"", 10, ""}, "Nazwa satelity jest pusta."},
        {{"ZAŻÓŁĆ GĘŚLĄ JAŹŃ ŻÓŁW ŻÓŁTY ŻUKI", 10, ""}, "Nazwa satelity ma za dużo znaków: najwyżej 32."},
        {{" IOR", 64.5, ""}, "Nazwa satelity „ IOR” zaczyna się albo kończy spacją."},
        {{"I-4\tF1", 143.5, ""}, "Nazwa satelity zawiera znaki sterujące (tabulator, koniec wiersza itp.)."},
        {{"I-4 \xC5", 143.5, ""}, "Nazwa satelity nie jest poprawnym tekstem UTF-8."},
        {{"\xEF\xBB\xBFIOR", 64.5, ""}, "Nazwa satelity zawiera niewidoczny znak U+FEFF."},
        {{"#1", 10, ""}, "Nazwa satelity nie może zaczynać się od „#”: tak zaczyna się komentarz na liście satelitów."},
        {{"Inmarsat 4 F1", 143.5, ""},
         "W nazwie satelity „Inmarsat 4 F1” słowo „4” jest liczbą, a na liście satelitów liczba po nazwie to "
         "długość geograficzna; połącz je z sąsiednim słowem, np. „I-4 F1”."},
        {{"IOR", 180.5, ""},
         "Długość geograficzna satelity „IOR” (180.5) leży poza zakresem od -180 do 180 stopni (na wschód dodatnia, "
         "na zachód ujemna)."},
        {{"IOR", -180.01, ""},
         "Długość geograficzna satelity „IOR” (-180.01) leży poza zakresem od -180 do 180 stopni (na wschód "
         "dodatnia, na zachód ujemna)."},
        {{"IOR", notANumber, ""}, "Długość geograficzna satelity „IOR” nie jest liczbą."},
        {{"IOR", 64.5, std::string(81, 'x')}, "Opis satelity „IOR” ma za dużo znaków: najwyżej 80."},
        {{"IOR", 64.5, "a\nb"}, "Opis satelity „IOR” zawiera znaki sterujące (tabulator, koniec wiersza itp.)."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.satellite.name);
        // A satellite without a problem gives nullopt, which becomes "" here and so matches the
        // empty message of the good rows.
        EXPECT_EQ(satelliteProblem(c.satellite).value_or(""), c.message);
    }
}

TEST(Satellites, AListHasOneToSixteenSatellitesWithNoNameTwice)
{
    EXPECT_EQ(satelliteListProblem({}), "Lista satelitów jest pusta.");
    std::vector<SatelliteEntry> list = defaultSatellites();
    // The name differs from IOR in its capitals and the longitude is another one, so this shows
    // that names alone decide what is a duplicate, whatever their case.
    list.push_back({"Ior", 60, ""});
    EXPECT_EQ(satelliteListProblem(list), "Satelita „Ior” jest już na liście.");
    // The duplicate goes out first, so that the nameless satellite is the one problem left to
    // report.
    list.pop_back();
    list.push_back({"", 60, ""});
    EXPECT_EQ(satelliteListProblem(list), "Nazwa satelity jest pusta.");
    list.clear();
    // The longitudes run from -80 to 70 in tens and the names differ, so the number of satellites
    // is the one thing under test here. The seventeenth, at 90, is fine in itself as well.
    for (int i = 0; i < 16; ++i)
        list.push_back({"S-" + std::to_string(i), 10.0 * i - 80, ""});
    EXPECT_FALSE(satelliteListProblem(list));
    list.push_back({"S-16", 90, ""});
    EXPECT_EQ(satelliteListProblem(list), "Na liście może być najwyżej 16 satelitów.");
}

TEST(SatelliteList, ReadsNamesLongitudesAndNotesAroundCommentsAndBlankLines)
{
    // A name runs up to the first word that is a number, so “I-4 F1” keeps both its words, and
    // what follows the longitude is the note. A # opens a comment only as the first visible
    // character of its line; within a note it is plain text. Line ends with and without a carriage
    // return are mixed on purpose.
    const std::string text = "\xEF\xBB\xBF# Satelity L-band\r\n"
                             "\r\n"
                             "I-4 F1   143.5  od 2009, # nie komentarz\r\n"
                             "   # wcięty komentarz\n"
                             "\tAlphasat\t25\n"
                             "I-4 F3 -97.6\n"
                             "IOR 64.5 Ocean Indyjski\n"
                             "  \t \n"
                             "Mały 0." + std::string(400, '0') + "1\n"  // below the doubles
                             "Zero -0";  // no line end at the end
    const auto result = parseSatelliteList(text);
    // The text after << is evaluated only when the check fails. That matters, because std::get
    // would throw if the result held a list.
    ASSERT_TRUE(std::holds_alternative<std::vector<SatelliteEntry>>(result)) << std::get<ListError>(result).message;
    // “Mały” has a fraction too small for a double, which is read as 0 and not refused.
    const std::vector<SatelliteEntry> expected = {
        {"I-4 F1", 143.5, "od 2009, # nie komentarz"},
        {"Alphasat", 25, ""},
        {"I-4 F3", -97.6, ""},
        {"IOR", 64.5, "Ocean Indyjski"},
        {"Mały", 0, ""},
        {"Zero", 0, ""},
    };
    EXPECT_EQ(std::get<0>(result), expected);
    // -0 and 0 compare equal, so the comparison of the lists cannot see the sign, and it is
    // checked separately. A negative zero could otherwise be written back as “-0”.
    EXPECT_FALSE(std::signbit(std::get<0>(result).back().longitude));
}

TEST(SatelliteList, ABadLineIsNamedByItsNumber)
{
    std::string seventeen;
    for (int i = 1; i <= 17; ++i)
        seventeen += "S-" + std::to_string(i) + " " + std::to_string(i) + "\n";
    struct Case {
        std::string text;
        // Counted from 1 over every line, comments and blank ones included, so that it matches
        // what an editor shows. 0 means that the text as a whole is at fault, as when it holds no
        // satellite.
        std::size_t line;
        std::string message;
    };
    // With a comma “64,5” is not a number, so it counts as one more word of the name and the
    // longitude is found missing. A 1 with 400 zeros is beyond the doubles; it becomes infinity
    // and is refused by the range check, which prints it as “inf”.
    const Case cases[] = {
        {"IOR 64.5\n# POR\nPOR\n", 3,
         "Po nazwie satelity brak długości geograficznej (stopnie na wschód, na zachód ujemne, z kropką przed "
         "ułamkiem, np. 64.5 albo -54)."},
        {"IOR 64,5\n", 1,
         "Po nazwie satelity brak długości geograficznej (stopnie na wschód, na zachód ujemne, z kropką przed "
         "ułamkiem, np. 64.5 albo -54)."},
        {"\n\n64.5 IOR\n", 3, "Wiersz zaczyna się od liczby: przed długością geograficzną brak nazwy satelity."},
        {"IOR 64.5\r\nPOR 181\r\n", 2,
         "Długość geograficzna satelity „POR” (181) leży poza zakresem od -180 do 180 stopni (na wschód dodatnia, na "
         "zachód ujemna)."},
        {"IOR 64.5\nior 60\n", 2, "Satelita „ior” jest już na liście."},
        {"X 1" + std::string(400, '0') + "\n", 1,
         "Długość geograficzna satelity „X” (inf) leży poza zakresem od -180 do 180 stopni (na wschód dodatnia, na "
         "zachód ujemna)."},
        {"I-4\x01 F1 143.5\n", 1, "Nazwa satelity zawiera znaki sterujące (tabulator, koniec wiersza itp.)."},
        {"I-4 F1 143.5 \xFF\n", 1, "Opis satelity „I-4 F1” nie jest poprawnym tekstem UTF-8."},
        // A byte order mark only starts the text; before a later name it would
        // not be read back from the list written.
        {"\xEF\xBB\xBFIOR 64.5\n\xEF\xBB\xBFPOR 178\n", 2, "Nazwa satelity zawiera niewidoczny znak U+FEFF."},
        {seventeen, 17, "Na liście może być najwyżej 16 satelitów."},
        {"# nic\n\n", 0, "Na liście nie ma żadnego satelity."},
        {"", 0, "Na liście nie ma żadnego satelity."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = parseSatelliteList(c.text);
        ASSERT_TRUE(std::holds_alternative<ListError>(result));
        EXPECT_EQ(std::get<ListError>(result).line, c.line);
        EXPECT_EQ(std::get<ListError>(result).message, c.message);
    }
}

TEST(SatelliteList, WritesWhatItReadsBack)
{
    // These are the entries that are easy to spoil: two spaces inside a name, a # in a note, a
    // letter outside ASCII, a very small longitude and the end of the range. The lists are
    // compared exactly, so the writer has to give enough digits for the same double to come back.
    const std::vector<SatelliteEntry> lists[] = {
        defaultSatellites(),
        {{"I-4 F1", 143.5, "od 2009 r."}, {"A  B", -0.1, "x  # y"}, {"Ω", 1e-5, ""}, {"W", -180, ""}},
    };
    for (const auto &list : lists) {
        const std::string text = satelliteListText(list);
        const auto back = parseSatelliteList(text);
        ASSERT_TRUE(std::holds_alternative<std::vector<SatelliteEntry>>(back)) << text;
        EXPECT_EQ(std::get<0>(back), list) << text;
    }
    EXPECT_EQ(satelliteText({"AOR-E", -15.5, "Ocean Atlantycki"}), "AOR-E -15.5 Ocean Atlantycki");
    // Without a note the text ends at the longitude, with no space after it.
    EXPECT_EQ(satelliteText({"POR", 178, ""}), "POR 178");
}

// ------------------------------------------------------------------------ zones

TEST(Zones, ASectorHoldsItsEdgesAndMayRunThroughTheBow)
{
    struct Case {
        double bearing, from, to;
        bool inside;
    };
    // When from is not above to, the sector is the plain range between them. When it is above, the
    // sector runs through 0: 350-10 holds 350 up to 360 and 0 up to 10, while 10-350 is the other
    // way round and leaves the bow out. 0-359.9 is the whole horizon for bearings kept in tenths,
    // since none falls between 359.9 and 0.
    const Case cases[] = {
        {120, 120, 150, true},   {150, 120, 150, true},  {135, 120, 150, true},
        {119.9, 120, 150, false}, {150.1, 120, 150, false},
        {350, 350, 10, true},    {10, 350, 10, true},    {0, 350, 10, true},   {359.9, 350, 10, true},
        {349.9, 350, 10, false}, {10.1, 350, 10, false}, {180, 350, 10, false},
        {0, 10, 350, false},     {10, 10, 350, true},    {350, 10, 350, true}, {180, 10, 350, true},
        {0, 0, 359.9, true},     {359.9, 0, 359.9, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(inSector(c.bearing, c.from, c.to), c.inside) << c.bearing << " in " << c.from << "-" << c.to;
}

TEST(Zones, ChecksSayWhatIsWrong)
{
    struct Case {
        const char *name;
        double from, to, elevation;
        const char *message;
    };
    // Bearings run from 0 to less than 360, so 360 is refused although it is the same direction as
    // 0. Elevations include both 0 and 90. Equal edges are refused, as they could mean either
    // nothing or the whole circle.
    const Case cases[] = {
        {"Maszt", 350, 10, 25, ""},
        {"Komin", 0, 359.9, 0, ""},
        {"Antena 2", 10, 20, 90, ""},  // a number is fine in a zone's name
        {"", 10, 20, 90, "Nazwa strefy jest pusta."},
        {"Maszt", 360, 10, 90,
         "Strefa „Maszt”: początek sektora (360) leży poza zakresem: namiar od dziobu to od 0 do mniej niż 360 stopni "
         "(360 to 0)."},
        {"Maszt", 350, -0.5, 90,
         "Strefa „Maszt”: koniec sektora (-0.5) leży poza zakresem: namiar od dziobu to od 0 do mniej niż 360 stopni "
         "(360 to 0)."},
        {"Maszt", notANumber, 10, 90, "Strefa „Maszt”: początek sektora nie jest liczbą."},
        {"Maszt", 10, 10, 90,
         "Strefa „Maszt”: początek i koniec sektora są równe (10), a sektor nie może być pusty; cały widnokrąg to "
         "0-359.9."},
        {"Maszt", 10, 20, 90.5, "Strefa „Maszt”: elewacja 90.5 leży poza zakresem od 0 do 90 stopni."},
        {"Maszt", 10, 20, -1, "Strefa „Maszt”: elewacja -1 leży poza zakresem od 0 do 90 stopni."},
    };
    for (const Case &c : cases) {
        const Zone zone{c.name, c.from, c.to, c.elevation};
        // The trace writes out the refused zones as well, so zoneText has to cope with an empty
        // name and with NaN.
        SCOPED_TRACE(zoneText(zone));
        EXPECT_EQ(zoneProblem(zone).value_or(""), c.message);
    }
    // Eight zones of the same name are accepted: unlike satellites, zones may repeat a name, and
    // the number alone is limited. The ninth is a copy of a good one, so nothing else can be the
    // fault.
    std::vector<Zone> zones(8, Zone{"Maszt", 10, 20, 90});
    EXPECT_FALSE(zoneListProblem(zones));
    EXPECT_FALSE(zoneListProblem({}));
    zones.push_back(zones.back());
    EXPECT_EQ(zoneListProblem(zones), "Stref blokady może być najwyżej 8.");
}

TEST(Zones, ParsesItsTextOrSaysWhatIsWrong)
{
    struct Good {
        std::string text;
        // The place of the zone in its list, counted from 1. It gives a nameless zone its name, so
        // “120-150” in third place becomes “strefa 3”.
        std::size_t position;
        Zone zone;
    };
    // Without “@” the elevation is 90, so the zone blocks up to the zenith. The first colon ends
    // the figures and the rest is the name, which may hold further colons and an “@”, as in
    // “Antena: VSAT@2”. Spaces around each part are dropped, but those within a name stay.
    const Good good[] = {
        {"350-10@25:Maszt", 1, {"Maszt", 350, 10, 25}},
        {"120-150", 3, {"strefa 3", 120, 150, 90}},
        {" 0.5 - 359.9 @ 12.25 :  Komin rufowy ", 1, {"Komin rufowy", 0.5, 359.9, 12.25}},
        {"10-20:Antena: VSAT@2", 1, {"Antena: VSAT@2", 10, 20, 90}},
        {"10-20@0:Niska", 1, {"Niska", 10, 20, 0}},
        {"010-020@090", 2, {"strefa 2", 10, 20, 90}},
    };
    for (const Good &g : good) {
        SCOPED_TRACE(g.text);
        const auto result = parseZone(g.text, g.position);
        ASSERT_TRUE(std::holds_alternative<Zone>(result)) << errorOf(result);
        EXPECT_EQ(std::get<Zone>(result), g.zone);
        // And back: the written text reads as the same zone, at any place.
        const auto again = parseZone(zoneText(g.zone), 7);
        // The place given here is 7, so a name that zoneText left out would come back as “strefa
        // 7” and show up in the comparison below.
        ASSERT_TRUE(std::holds_alternative<Zone>(again)) << zoneText(g.zone);
        EXPECT_EQ(std::get<Zone>(again), g.zone);
    }
    EXPECT_EQ(zoneText({"Maszt", 350, 10, 25}), "350-10@25:Maszt");

    const std::string form = "OD-DO[@ELEWACJA][:NAZWA], np. 350-10@25:Maszt";
    struct Bad {
        std::string text;
        std::string message;
    };
    // Faults in the form quote the text as typed, because the zone is not read yet; faults in the
    // values use the zone's name, or “strefa 1” when it has none. The first hyphen splits the
    // sector, so “-10-20” lacks its start and “10-20-30” has “20-30” for its end. Bytes that are
    // not UTF-8 are not repeated in a message: a fixed phrase stands in their place.
    const Bad bad[] = {
        {"", "Nie podano strefy: " + form + "."},
        {"350", "Strefa „350”: brak sektora OD-DO (namiary od dziobu w stopniach); strefę zapisuje się " + form + "."},
        {"Maszt", "Strefa „Maszt”: brak sektora OD-DO (namiary od dziobu w stopniach); strefę zapisuje się " + form +
                      "."},
        {"10-10:Maszt",
         "Strefa „Maszt”: początek i koniec sektora są równe (10), a sektor nie może być pusty; cały widnokrąg to "
         "0-359.9."},
        {"350-360",
         "Strefa „strefa 1”: koniec sektora (360) leży poza zakresem: namiar od dziobu to od 0 do mniej niż 360 "
         "stopni (360 to 0)."},
        {"350,5-10",
         "Strefa „350,5-10”: początek sektora „350,5” nie jest liczbą stopni (z kropką przed ułamkiem, np. 12.5)."},
        {"-10-20", "Strefa „-10-20”: brak początku sektora."},
        {"10-", "Strefa „10-”: brak końca sektora."},
        {"10-20-30", "Strefa „10-20-30”: koniec sektora „20-30” nie jest liczbą stopni (z kropką przed ułamkiem, "
                     "np. 12.5)."},
        {"10-20@", "Strefa „10-20@”: brak elewacji po „@”."},
        {"10-20@95:Maszt", "Strefa „Maszt”: elewacja 95 leży poza zakresem od 0 do 90 stopni."},
        {"10-20@1e1", "Strefa „10-20@1e1”: elewacja „1e1” nie jest liczbą stopni (z kropką przed ułamkiem, np. 12.5)."},
        {"10-20:", "Strefa „10-20:”: po „:” brak nazwy strefy."},
        {"10-20:  ", "Strefa „10-20:”: po „:” brak nazwy strefy."},
        {"10-20:" + std::string(33, 'x'), "Nazwa strefy ma za dużo znaków: najwyżej 32."},
        {"1\xFF-20", "Strefa (tekst z niedozwolonymi znakami): początek sektora (tekst z niedozwolonymi znakami) nie "
                     "jest liczbą stopni (z kropką przed ułamkiem, np. 12.5)."},
    };
    for (const Bad &b : bad) {
        SCOPED_TRACE(b.text);
        EXPECT_EQ(errorOf(parseZone(b.text, 1)), b.message);
    }
}

// ----------------------------------------------------------------------- mask

TEST(Mask, ReadsDegreesFromZeroToThirty)
{
    struct Case {
        std::string text;
        double mask;          // when read
        std::string message;  // when refused
    };
    // “-1” is refused as no number, because the reader takes no sign, while 30.1 is read and then
    // found out of range; hence the two different messages. A comma is not accepted here as a
    // decimal separator.
    const Case cases[] = {
        {"5", 5, ""},
        {"0", 0, ""},
        {"30", 30, ""},
        {" 7.5 ", 7.5, ""},
        {"30.1", 0, "Maska elewacji musi leżeć w zakresie od 0 do 30 stopni, a nie 30.1."},
        {"-1", 0, "Maska elewacji „-1” nie jest liczbą stopni (z kropką przed ułamkiem, np. 12.5)."},
        {"5,5", 0, "Maska elewacji „5,5” nie jest liczbą stopni (z kropką przed ułamkiem, np. 12.5)."},
        {"", 0, "Nie podano maski elewacji (stopnie od 0 do 30)."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = parseMask(c.text);
        EXPECT_EQ(errorOf(result), c.message);
        // A refused text holds no number and std::get<double> would throw, so the mask of those
        // rows, a mere 0, is not compared.
        if (c.message.empty()) {
            EXPECT_EQ(std::get<double>(result), c.mask);
        }
    }
    EXPECT_EQ(defaultMask, 5);
    EXPECT_FALSE(maskProblem(defaultMask));
    // NaN must be caught by maskProblem itself, since a mask need not come from parseMask.
    EXPECT_TRUE(maskProblem(notANumber));
}

// ------------------------------------------------------------------ judgement

TEST(Judgement, AnglesAreTheTrueOnesForAnyListOfSatellites)
{
    const std::vector<SatelliteEntry> list = {{"I-4 F1", 143.5, ""}, {"Alphasat", 25, ""}, {"I-4 F3", -97.6, ""}};
    const double heading = 87.3;
    const Judgement j = judge(list, {}, defaultMask, latitude, longitude, heading);
    ASSERT_EQ(j.satellites.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const SatelliteJudgement &s = j.satellites[i];
        const calc::LookAngle exact = calc::exactLookAngle(latitude, longitude, list[i].longitude);
        EXPECT_EQ(s.name, list[i].name);
        // Compared for equality and not for nearness: the judgement has to use the same
        // calculation as the calculator, not one that comes close.
        EXPECT_EQ(s.exact.elevation, exact.elevation);
        EXPECT_EQ(s.exact.azimuth, exact.azimuth);
        EXPECT_EQ(s.shown.elevation, calc::roundToTenth(exact.elevation));
        EXPECT_EQ(s.shown.azimuth, calc::bearingToTenth(exact.azimuth));
        // The bearing is taken from the unrounded azimuth and rounded once. From a rounded one it
        // could be a tenth off: azimuth 10.04° and heading 0.06° give 9.98°, shown as 10.0°, but
        // 10.0° less 0.06° gives 9.94°, shown as 9.9°.
        EXPECT_EQ(s.bearingFromBow, calc::bearingToTenth(calc::relativeBearing(exact.azimuth, heading)));
    }
    EXPECT_EQ(j.satellites[0].verdict, Verdict::BelowHorizon);  // 143.5° E is beyond the horizon from the Baltic
    EXPECT_EQ(j.satellites[1].verdict, Verdict::Usable);
    // No zones were given, so none has gone unjudged.
    EXPECT_TRUE(j.zonesJudged);
}

// AOR-E stands at 20.9° (20.87° unrounded); the zone is put around its
// bearing from the bow.
TEST(Judgement, ZoneEdgesAreIncludedAndTheZonesElevationIsNot)
{
    const double elevation = 20.9;
    // The rows below are built on this figure. Should the angles change, the test stops here
    // instead of failing row after row.
    ASSERT_EQ(judge(defaultSatellites(), {}, 0, latitude, longitude, 0).satellites[0].shown.elevation, elevation);
    struct Case {
        const char *what;
        double bearing;  // of AOR-E from the bow, before rounding
        Zone zone;
        bool blocked;
    };
    // A block needs the shown bearing in the sector and the shown elevation strictly below the
    // zone's. A bearing of 10.04° is shown as 10.0° and is inside 350-10, while 10.06° is shown as
    // 10.1° and is outside. At 20.9° a zone up to 21.0° blocks, but one up to 20.9° or 20.88° does
    // not, even though the unrounded 20.87° is below both.
    const Case cases[] = {
        {"on from", 350, {"Maszt", 350, 10, 90}, true},
        {"on to", 10, {"Maszt", 350, 10, 90}, true},
        {"through the bow", 0, {"Maszt", 350, 10, 90}, true},
        {"just before the bow", 359.9, {"Maszt", 350, 10, 90}, true},
        {"a tenth before from", 349.9, {"Maszt", 350, 10, 90}, false},
        {"a tenth after to", 10.1, {"Maszt", 350, 10, 90}, false},
        {"shown on to although past it", 10.04, {"Maszt", 350, 10, 90}, true},
        {"shown past to", 10.06, {"Maszt", 350, 10, 90}, false},
        {"the other way round", 0, {"Maszt", 10, 350, 90}, false},
        {"the other way round, on its edge", 350, {"Maszt", 10, 350, 90}, true},
        {"elevation at the zone's", 0, {"Maszt", 350, 10, elevation}, false},
        {"elevation a tenth below the zone's", 0, {"Maszt", 350, 10, elevation + 0.1}, true},
        {"elevation a tenth above the zone's", 0, {"Maszt", 350, 10, elevation - 0.1}, false},
        {"unrounded below the zone's, shown above it", 0, {"Maszt", 350, 10, 20.88}, false},
        {"a zone down to the horizon", 0, {"Maszt", 350, 10, 0}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Zone> zones = {c.zone};
        // The mask is 0, so nothing but the zone can make AOR-E unusable. The heading may be
        // negative: a bearing of 350° needs about 219.9 - 350 = -130.1°, and judge brings the
        // bearing back into the circle.
        const Judgement j = judge(defaultSatellites(), zones, 0, latitude, longitude, headingForAorE(c.bearing));
        const SatelliteJudgement &s = j.satellites[0];
        EXPECT_EQ(s.verdict, c.blocked ? Verdict::Blocked : Verdict::Usable);
        EXPECT_EQ(s.zone.has_value(), c.blocked);
        EXPECT_EQ(s.zoneName, c.blocked ? "Maszt" : "");
    }
}

TEST(Judgement, TheFirstBlockingZoneInTheListNamesTheBlock)
{
    struct Case {
        std::vector<Zone> zones;
        // The place in the whole list of zones, counted from 0, with the zones that do not block
        // included; nullopt when none does.
        std::optional<std::size_t> zone;
    };
    // AOR-E is put straight ahead at 20.9°. The zones up to 90° and 30° block it there, the one up
    // to 15° covers the bearing but is too low, and “Żuraw” lies to the side.
    const Zone maszt{"Maszt", 350, 10, 90}, komin{"Komin", 355, 20, 30}, low{"Dźwig", 340, 30, 15};
    const Zone aside{"Żuraw", 100, 200, 90};
    // Maszt and Komin both block, and whichever stands first is named. The order in the list
    // decides, not the height or the width of the zone.
    const Case cases[] = {
        {{maszt, komin}, 0},
        {{komin, maszt}, 0},
        {{low, maszt}, 1},  // the first covers the bearing but not the elevation
        {{aside, low, komin}, 2},
        {{aside, low}, std::nullopt},
    };
    for (const Case &c : cases) {
        const Judgement j = judge(defaultSatellites(), c.zones, 0, latitude, longitude, headingForAorE(0));
        const SatelliteJudgement &s = j.satellites[0];
        EXPECT_EQ(s.zone, c.zone);
        EXPECT_EQ(s.zoneName, c.zone ? c.zones[*c.zone].name : "");
        EXPECT_EQ(s.verdict, c.zone ? Verdict::Blocked : Verdict::Usable);
    }
}

TEST(Judgement, ASatelliteAtTheMaskIsUsable)
{
    // AOR-E is shown at 20.9°, a hair above its unrounded 20.87°: the shown
    // figure decides.
    struct Case {
        double mask;
        Verdict verdict;
    };
    // The satellite is usable when the shown figure is not below the mask. 20.88 shows the
    // difference: the unrounded 20.87° would fail it, but 20.9° passes. 20.95 is above the shown
    // figure and refuses the satellite.
    const Case cases[] = {
        {20.9, Verdict::Usable},
        {20.88, Verdict::Usable},
        {20.95, Verdict::BelowMask},
        {20.8, Verdict::Usable},
        {21, Verdict::BelowMask},
        {0, Verdict::Usable},
    };
    for (const Case &c : cases) {
        // No heading is given, as the mask does not depend on one.
        const Judgement j = judge(defaultSatellites(), {}, c.mask, latitude, longitude, std::nullopt);
        EXPECT_EQ(find(j, "AOR-E").verdict, c.verdict) << c.mask;
    }
}

TEST(Judgement, TheHorizonIsTheUnroundedElevations)
{
    // Both shown at 0.0°: one a hair above the horizon (0.03°), the other a
    // hair below (−0.03°), as the windows and the tool say.
    const std::vector<SatelliteEntry> list = {{"Nad", 93.6, ""}, {"Pod", 93.7, ""}};
    // With a mask of 0 a shown 0.0° passes the mask in both cases, so the horizon alone can tell
    // the two satellites apart.
    const Judgement j = judge(list, {}, 0, latitude, longitude, std::nullopt);
    for (const SatelliteJudgement &s : j.satellites)
        ASSERT_EQ(s.shown.elevation, 0.0) << s.name;
    EXPECT_EQ(j.satellites[0].verdict, Verdict::Usable);
    EXPECT_EQ(j.satellites[1].verdict, Verdict::BelowHorizon);
    // -0.03° rounds to a negative zero, which would be printed with a minus sign. The sign has to
    // be dropped in the shown figure, while the exact one keeps it for the horizon.
    EXPECT_FALSE(std::signbit(j.satellites[1].shown.elevation));
}

TEST(Judgement, TheHorizonComesBeforeTheMaskAndTheMaskBeforeTheZones)
{
    const std::vector<Zone> everywhere = {{"Wszędzie", 0, 359.9, 90}};
    // A mask of 16° splits the list between the three reasons: POR is below the horizon, IOR at
    // 15.7° is below the mask, and AOR-E at 20.9° passes both and is then stopped by the zone.
    const Judgement j = judge(defaultSatellites(), everywhere, 16, latitude, longitude, 0);
    EXPECT_EQ(find(j, "POR").verdict, Verdict::BelowHorizon);
    EXPECT_EQ(find(j, "IOR").verdict, Verdict::BelowMask);  // 15.7°
    EXPECT_EQ(find(j, "AOR-E").verdict, Verdict::Blocked);
    // Every one of them lies in the zone all the same.
    for (const SatelliteJudgement &s : j.satellites)
        EXPECT_EQ(s.zoneName, "Wszędzie") << s.name;

    EXPECT_EQ(verdictText(find(j, "POR"), j.mask), "pod horyzontem");
    // The words use the mask passed in and not the one of the judgement, which was 16 here. The
    // decimal separator is a comma unless the caller gives another.
    EXPECT_EQ(verdictText(find(j, "IOR"), 7.5), "poniżej maski 7,5°");
    EXPECT_EQ(verdictText(find(j, "IOR"), 7.5, "."), "poniżej maski 7.5°");
    EXPECT_EQ(verdictText(find(j, "AOR-E"), j.mask), "w strefie „Wszędzie”");
}

TEST(Judgement, WithoutAHeadingTheZonesAreNotJudged)
{
    const std::vector<Zone> everywhere = {{"Wszędzie", 0, 359.9, 90}};
    const Judgement j = judge(defaultSatellites(), everywhere, defaultMask, latitude, longitude, std::nullopt);
    // False means that there are zones but no heading to place them by. The verdicts then rest on
    // elevation alone, and callers must say so.
    EXPECT_FALSE(j.zonesJudged);
    for (const SatelliteJudgement &s : j.satellites) {
        EXPECT_FALSE(s.bearingFromBow);
        EXPECT_FALSE(s.zone);
    }
    EXPECT_EQ(find(j, "AOR-E").verdict, Verdict::Usable);
    EXPECT_EQ(find(j, "AOR-W").verdict, Verdict::BelowMask);

    Recommender recommender;
    const Recommendation r = recommender.update(j, 0);
    EXPECT_EQ(r.name, "AOR-E");
    // A place in the judgement's satellites, and so in the list that was judged.
    EXPECT_EQ(r.index, 0u);
    EXPECT_TRUE(r.elevationOnly);
    EXPECT_EQ(r.reason, "Tylko według elewacji: bez kursu statku strefy blokady nie są oceniane");
    // The reason is put in brackets within the sentence, so its first letter becomes small there;
    // on its own it starts with a capital.
    EXPECT_EQ(r.line,
              "Satelita do użycia: AOR-E (tylko według elewacji: bez kursu statku strefy blokady nie są oceniane)");

    // Without zones there is nothing that a heading would change.
    const Judgement noZones = judge(defaultSatellites(), {}, defaultMask, latitude, longitude, std::nullopt);
    EXPECT_TRUE(noZones.zonesJudged);
    const Recommendation plain = Recommender().update(noZones, 0);
    EXPECT_FALSE(plain.elevationOnly);
    EXPECT_EQ(plain.reason, "");
    EXPECT_EQ(plain.line, "Satelita do użycia: AOR-E");
}

TEST(Judgement, RefusesAPositionOrHeadingThatIsNoNumber)
{
    // The latitude of 91° is the fault in this call; in the next two it is the heading, which must
    // be finite as well as a number.
    EXPECT_THROW(judge(defaultSatellites(), {}, 5, 91, 0, 0), std::domain_error);
    EXPECT_THROW(judge(defaultSatellites(), {}, 5, 54, 18, notANumber), std::domain_error);
    EXPECT_THROW(judge(defaultSatellites(), {}, 5, 54, 18, std::numeric_limits<double>::infinity()),
                 std::domain_error);
}

// A judgement judged into again is what a fresh one would be: nothing of the
// last stays (a zone, a bearing from the bow, a longer list, the mask), and
// a position or heading refused leaves it as it was.
TEST(Judgement, JudgedIntoAgainIsAsFresh)
{
    // Compares two judgements field by field. The sizes are checked with ASSERT, which leaves the
    // lambda when they differ, so the loop cannot read past the end of the shorter list. A new
    // field of the judgement needs a line here too, or a stale value in it would go unnoticed.
    const auto same = [](const Judgement &a, const Judgement &b) {
        EXPECT_EQ(a.mask, b.mask);
        EXPECT_EQ(a.zonesJudged, b.zonesJudged);
        ASSERT_EQ(a.satellites.size(), b.satellites.size());
        for (std::size_t i = 0; i < a.satellites.size(); ++i) {
            const SatelliteJudgement &x = a.satellites[i], &y = b.satellites[i];
            EXPECT_EQ(x.name, y.name);
            EXPECT_EQ(x.exact.elevation, y.exact.elevation);
            EXPECT_EQ(x.exact.azimuth, y.exact.azimuth);
            EXPECT_EQ(x.shown.elevation, y.shown.elevation);
            EXPECT_EQ(x.shown.azimuth, y.shown.azimuth);
            EXPECT_EQ(x.bearingFromBow, y.bearingFromBow);
            EXPECT_EQ(x.verdict, y.verdict);
            EXPECT_EQ(x.zone, y.zone);
            EXPECT_EQ(x.zoneName, y.zoneName);
        }
    };
    const std::vector<Zone> everywhere = {{"Wszędzie", 0, 359.9, 90}};
    const std::vector<SatelliteEntry> two = {{"AOR-E", -15.5, ""}, {"IOR", 64.5, ""}};
    Judgement j;
    judge(defaultSatellites(), everywhere, 16, latitude, longitude, 0, j);  // all in the zone
    // This call has fewer satellites, no zones, no heading, another mask and another place, so
    // anything left over from the call before would show: the third and fourth satellite, a zone's
    // name or a bearing from the bow.
    judge(two, {}, 5, -33.9, 151.2, std::nullopt, j);
    same(j, judge(two, {}, 5, -33.9, 151.2, std::nullopt));
    // Now the list grows from two to four again and the heading is back, so the change is tried in
    // the other direction too.
    judge(defaultSatellites(), {}, 0, latitude, longitude, 90, j);
    same(j, judge(defaultSatellites(), {}, 0, latitude, longitude, 90));

    // These calls carry a shorter list, a zone and another mask, so a judge that wrote anything
    // before it refused would be caught by the comparison that follows. The arguments have to be
    // checked before the first write.
    EXPECT_THROW(judge(two, everywhere, 5, 91, 0, 0, j), std::domain_error);
    EXPECT_THROW(judge(two, everywhere, 5, 54, 18, notANumber, j), std::domain_error);
    same(j, judge(defaultSatellites(), {}, 0, latitude, longitude, 90));
}

// ------------------------------------------------------------- recommendation

TEST(Recommendation, NoUsableSatelliteSaysWhyForEachOne)
{
    // AOR-E in the zone, AOR-W and IOR below a mask of 15.8°, POR below the horizon.
    const std::vector<Zone> zones = {{"Dźwig", 100, 200, 90}, {"Maszt", 350, 10, 25}};
    // AOR-E stands 5° from the bow, outside the first zone's 100-200 and within 350-10, where its
    // 20.9° is below the zone's 25°. The mask of 15.8° lies just above IOR's 15.7°.
    const Judgement j = judge(defaultSatellites(), zones, 15.8, latitude, longitude, headingForAorE(5));
    const std::string why =
        "AOR-E w strefie „Maszt”, AOR-W poniżej maski 15,8°, IOR poniżej maski 15,8°, POR pod horyzontem";
    Recommender recommender;
    const Recommendation r = recommender.update(j, 0);
    EXPECT_FALSE(r.index);
    EXPECT_EQ(r.name, "");
    // The heading is known and the zones were judged, so nothing is held back although no
    // satellite is left.
    EXPECT_FALSE(r.elevationOnly);
    EXPECT_EQ(r.reason, why);
    EXPECT_EQ(r.line, "Brak satelity do użycia: " + why);

    // The separator is the second argument, so the usual largest step has to be given in front of
    // it.
    Recommender withPoint(Recommender::defaultLargestStep, ".");
    EXPECT_EQ(withPoint.update(j, 0).reason,
              "AOR-E w strefie „Maszt”, AOR-W poniżej maski 15.8°, IOR poniżej maski 15.8°, POR pod horyzontem");

    // Without the heading the zone cannot be judged, and AOR-E is usable;
    // above a mask of 21° nothing is, and the words say both.
    const Judgement blind = judge(defaultSatellites(), zones, 21, latitude, longitude, std::nullopt);
    const Recommendation b = Recommender().update(blind, 0);
    EXPECT_FALSE(b.index);
    EXPECT_TRUE(b.elevationOnly);
    // The note on the missing heading follows the list of reasons after a semicolon: a heading
    // could only add blocks, and the reader should know that zones were left out. A whole mask is
    // written without a fraction, “21°”.
    EXPECT_EQ(b.reason, "AOR-E poniżej maski 21°, AOR-W poniżej maski 21°, IOR poniżej maski 21°, POR pod "
                        "horyzontem; bez kursu statku strefy blokady nie są oceniane");

    // An empty judgement gets a reason of its own, as there is no satellite to give one for.
    const Recommendation empty = Recommender().update(Judgement{}, 0);
    EXPECT_FALSE(empty.index);
    EXPECT_EQ(empty.reason, "Lista satelitów jest pusta");
    EXPECT_EQ(empty.line, "Brak satelity do użycia: lista satelitów jest pusta");
}

namespace {

// A sky of satellites at these elevations (shown figures), all usable
// unless a verdict is given.
struct Sky {
    // A satellite made up for these tests. The verdict is stated and not worked out from the
    // elevation, so one at 30° can be blocked or below the mask as a row needs.
    struct Star {
        std::string name;
        double elevation;
        Verdict verdict = Verdict::Usable;
    };
    std::vector<Star> stars;

    // Builds the judgement by hand, without a position, a mask or zones, so that these tests
    // depend on the recommender alone. What is not set here keeps the default of its type.
    Judgement judgement() const
    {
        Judgement j;
        for (const Star &star : stars) {
            SatelliteJudgement s;
            s.name = star.name;
            // The exact and the shown elevation get the same figure, so rounding plays no part in
            // what the recommender compares.
            s.exact.elevation = s.shown.elevation = star.elevation;
            s.exact.aboveHorizon = s.shown.aboveHorizon = star.elevation > 0;
            s.verdict = star.verdict;
            j.satellites.push_back(s);
        }
        return j;
    }
};

// Feeds the skies at times t0, t0 + 1, …, t1 and gives the name chosen at
// each second.
std::vector<std::string> run(Recommender &recommender, const Sky &sky, int t0, int t1)
{
    std::vector<std::string> names;
    // Both ends are included, so 1 to 61 is 61 updates spanning 60 s. The recommender keeps its
    // choice and its clocks between calls, and one run carries on from the last.
    for (int t = t0; t <= t1; ++t)
        names.push_back(recommender.update(sky.judgement(), t).name);
    return names;
}

} // namespace

TEST(Recommendation, FirstTheHighestUsableOneAndOfEqualsTheFirst)
{
    struct Case {
        Sky sky;
        std::string chosen;
    };
    // Only usable satellites compete: B and C at 30° are passed over for D at 20°. Of two at the
    // same height the first in the list is taken, so the result does not depend on chance.
    const Case cases[] = {
        {{{{"A", 10}, {"B", 30}, {"C", 20}}}, "B"},
        {{{{"A", 20}, {"B", 20}}}, "A"},
        {{{{"A", 10}, {"B", 30, Verdict::Blocked}, {"C", 30, Verdict::BelowMask}, {"D", 20}}}, "D"},
        {{{{"A", -5, Verdict::BelowHorizon}, {"B", 6}}}, "B"},
    };
    for (const Case &c : cases) {
        // A new recommender has no choice to defend, so the first update picks at once, without
        // the minute's wait, and reports it as a change.
        Recommender recommender;
        const Recommendation r = recommender.update(c.sky.judgement(), 0);
        EXPECT_EQ(r.name, c.chosen);
        // ASSERT, because the next line dereferences the index.
        ASSERT_TRUE(r.index);
        EXPECT_EQ(c.sky.stars[*r.index].name, c.chosen);
        EXPECT_TRUE(r.changed);
        EXPECT_EQ(r.reason, "");
    }
}

TEST(Recommendation, AnotherOneTakesOverAfterStandingThreeDegreesHigherForSixtySeconds)
{
    struct Case {
        double current, challenger;  // elevations
        int seconds;                 // how long the challenger stands there
        bool taken;
    };
    // Three degrees and sixty seconds are both enough when met exactly. The difference is taken on
    // tenths: 41 less 11 is 30, whereas 4.1 - 1.1 in doubles falls just short of 3. A lead of 15°
    // does not shorten the wait, and a lead of 2.9° is not enough even after an hour.
    const Case cases[] = {
        {20, 23, 59, false},
        {20, 23, 60, true},
        {1.1, 4.1, 60, true},  // 3.0 on the tenths, though 4.1 − 1.1 < 3 in doubles
        {20, 22.9, 3600, false},
        {20, 35, 59, false},
        {20, 35, 60, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.challenger) + " for " + std::to_string(c.seconds) + " s");
        Recommender recommender;
        // At 0 s B is one degree lower, which makes A the choice and leaves B's clock stopped.
        ASSERT_EQ(recommender.update(Sky{{{"A", c.current}, {"B", c.current - 1}}}.judgement(), 0).name, "A");
        const Sky sky{{{"A", c.current}, {"B", c.challenger}}};
        // B's clock starts with the update at 1 s, when it first stands higher. After 60 s the
        // last update is at 61 s, and that is the one that hands over.
        const std::vector<std::string> names = run(recommender, sky, 1, 1 + c.seconds);
        // Kept until the last second, then taken over or not.
        for (std::size_t i = 0; i + 1 < names.size(); ++i)
            ASSERT_EQ(names[i], "A") << "at " << 1 + i << " s";
        EXPECT_EQ(names.back(), c.taken ? "B" : "A");
    }
}

TEST(Recommendation, AChallengerThatFallsBackStartsAgain)
{
    Recommender recommender;
    recommender.update(Sky{{{"A", 20}, {"B", 10}}}.judgement(), 0);
    const Sky higher{{{"A", 20}, {"B", 23}}}, notEnough{{{"A", 20}, {"B", 22.9}}};
    const Sky blocked{{{"A", 20}, {"B", 30, Verdict::Blocked}}};
    // B gathers 29 s here, and then a single second at 22.9° wipes them out.
    run(recommender, higher, 1, 30);
    run(recommender, notEnough, 31, 31);
    // The clock starts afresh at 32 s, so at 91 s B has stood for 59 s and A is kept.
    EXPECT_EQ(run(recommender, higher, 32, 91).back(), "A");
    // Being blocked stops the clock as well, although B stands at 30° at that moment.
    EXPECT_EQ(run(recommender, blocked, 92, 92).back(), "A");
    EXPECT_EQ(run(recommender, higher, 93, 152).back(), "A");
    // 60 s after the restart at 93 s. The minute has to be unbroken: together B has stood higher
    // for far longer than that.
    const Recommendation r = recommender.update(higher.judgement(), 153);
    EXPECT_EQ(r.name, "B");
    EXPECT_TRUE(r.changed);
    // The flag marks the one update in which the choice changes, not the state after it.
    EXPECT_FALSE(recommender.update(higher.judgement(), 154).changed);
}

TEST(Recommendation, EachChallengerHasItsOwnClock)
{
    // B stands 3° higher from 1 s, C 5° higher only from 31 s: B has stood
    // long enough first. When both have, the higher one is taken.
    Recommender recommender;
    recommender.update(Sky{{{"A", 20}, {"B", 10}, {"C", 10}}}.judgement(), 0);
    run(recommender, Sky{{{"A", 20}, {"B", 23}, {"C", 10}}}, 1, 30);
    // At 61 s B has its 60 s and C, counting from 31 s, has 30 s. B is therefore taken although C
    // is higher; with one clock for whichever satellite is highest, C's arrival would have set B
    // back.
    const std::vector<std::string> names = run(recommender, Sky{{{"A", 20}, {"B", 23}, {"C", 25}}}, 31, 61);
    EXPECT_EQ(names[names.size() - 2], "A");
    EXPECT_EQ(names.back(), "B");

    Recommender both;
    both.update(Sky{{{"A", 20}, {"B", 10}, {"C", 10}}}.judgement(), 0);
    // Both clocks start at 1 s and run out together at 61 s, and then the elevation decides: 24°
    // before 23°.
    EXPECT_EQ(run(both, Sky{{{"A", 20}, {"B", 23}, {"C", 24}}}, 1, 61).back(), "C");
}

TEST(Recommendation, ACurrentOneThatCannotBeUsedIsLeftAtOnce)
{
    struct Case {
        const char *what;
        Sky sky;
        std::string chosen;
    };
    // In each row A, the choice so far, is lost in another way. When it is gone from the list, B
    // stands in its former place, so the choice has to be followed by name and not by index. Going
    // from a satellite to none counts as a change too.
    const Case cases[] = {
        {"blocked", {{{"A", 30, Verdict::Blocked}, {"B", 10}, {"C", 12}}}, "C"},
        {"below the mask", {{{"A", 4, Verdict::BelowMask}, {"B", 3, Verdict::BelowMask}, {"C", 12}}}, "C"},
        {"below the horizon", {{{"A", -1, Verdict::BelowHorizon}, {"B", 10}}}, "B"},
        {"gone from the list", {{{"B", 10}, {"C", 12}}}, "C"},
        {"nothing usable", {{{"A", 30, Verdict::Blocked}, {"B", 3, Verdict::BelowMask}}}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Recommender recommender;
        recommender.update(Sky{{{"A", 30}, {"B", 10}, {"C", 12}}}.judgement(), 0);
        // One second after the first choice, far too soon for any clock: the wait protects a
        // satellite that can be used, not one that cannot.
        const Recommendation r = recommender.update(c.sky.judgement(), 1);
        EXPECT_EQ(r.name, c.chosen);
        EXPECT_TRUE(r.changed);
    }
}

TEST(Recommendation, AfterNoneTheFirstUsableOneIsTakenAtOnce)
{
    Recommender recommender;
    EXPECT_EQ(recommender.update(Sky{{{"A", 3, Verdict::BelowMask}}}.judgement(), 0).name, "");
    // B is taken after one second, since there is no usable choice for it to outlast.
    const Recommendation r = recommender.update(Sky{{{"A", 3, Verdict::BelowMask}, {"B", 8}}}.judgement(), 1);
    EXPECT_EQ(r.name, "B");
    EXPECT_TRUE(r.changed);
}

TEST(Recommendation, TimeGoingBackOrAGapRestartsTheClocksButKeepsTheChoice)
{
    // B stands 3° higher at every update; the times of the updates after 0,
    // and when B takes over.
    struct Case {
        const char *what;
        std::vector<double> times;
        // The longest time in seconds between two updates that still counts as continuous; a
        // longer one restarts the clocks.
        double largestStep;
        std::optional<double> takenAt;
    };
    std::vector<double> steady, back, gap, tenSeconds, samples;
    for (int t = 1; t <= 61; ++t)
        steady.push_back(t);
    // The first stretch gives B 39 s, not yet a minute. The step from 40 back to 35 restarts its
    // clock, so it takes over at 35 + 60 = 95 s and not at 61 s.
    for (int t = 1; t <= 40; ++t)
        back.push_back(t);
    for (int t = 35; t <= 95; ++t)
        back.push_back(t);  // from 35 again: 60 s more
    // From 20 to 31 is a step of 11 s, one more than the steps of 10 s that pass below. The clock
    // starts again at 31 s and runs out at 91 s.
    for (int t = 1; t <= 20; ++t)
        gap.push_back(t);
    for (int t = 31; t <= 91; ++t)
        gap.push_back(t);  // 11 s without data
    for (int t = 1; t <= 61; t += 10)
        tenSeconds.push_back(t);  // steps of 10 s are no gap
    // With no limit on the step, B's clock starts at 300 s and 600 s is the first update at least
    // a minute later. With the usual limit each sample restarts the clock, and B is never taken.
    for (int t = 300; t <= 1200; t += 300)
        samples.push_back(t);
    // No step is longer than infinity, so a route sampled at long intervals is not seen as full of
    // gaps.
    const double noGap = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"every second", steady, Recommender::defaultLargestStep, 61},
        {"backwards", back, Recommender::defaultLargestStep, 95},
        {"a gap of 11 s", gap, Recommender::defaultLargestStep, 91},
        {"steps of 10 s", tenSeconds, Recommender::defaultLargestStep, 61},
        {"a route sampled every 5 min", samples, noGap, 600},
        {"a route sampled every 5 min, as if live", samples, Recommender::defaultLargestStep, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Recommender recommender(c.largestStep);
        recommender.update(Sky{{{"A", 20}, {"B", 10}}}.judgement(), 0);
        std::optional<double> takenAt;
        for (double t : c.times) {
            const Recommendation r = recommender.update(Sky{{{"A", 20}, {"B", 23}}}.judgement(), t);
            // Keeps the first time that B is chosen; later updates name it as well and must not
            // move the time.
            if (r.name == "B" && !takenAt)
                takenAt = t;
            if (!takenAt) {
                EXPECT_EQ(r.name, "A") << "at " << t << " s";
            }
        }
        EXPECT_EQ(takenAt, c.takenAt);
    }
}

// The ship yaws ±2° about a heading that puts AOR-E (20.9°) on the edge of
// the mast's sector, so that AOR-E is blocked every few seconds. IOR (15.7°)
// takes over at the first block and keeps the link: AOR-E, though 5°
// higher, never stands clear for a minute. When the ship steadies clear of
// the mast, AOR-E takes over again after 60 s.
TEST(Recommendation, YawingAtAZoneEdgeHandsOverOnceAndDoesNotFlap)
{
    const std::vector<Zone> zones = {{"Maszt", 350, 10, 90}};
    const std::vector<SatelliteEntry> list = defaultSatellites();
    Recommender recommender;
    std::vector<std::pair<int, std::string>> handOvers;
    int t = 0;
    for (; t < 604; ++t) {  // ending blocked, at 8.6° from the bow
        // AOR-E at 10° ± 2° from the bow, with a period of 8 s: 12° at t = 0.
        const double bearing = 10 + 2 * std::cos(2 * std::numbers::pi * t / 8);
        // Within each 8 s AOR-E is at 10.0° or nearer the bow from the second to the sixth second,
        // and so blocked. That leaves three clear updates in a row, so its clock never gets beyond
        // 2 s. IOR is near 278° from the bow and stays clear of the sector throughout.
        const Recommendation r =
            recommender.update(judge(list, zones, defaultMask, latitude, longitude, headingForAorE(bearing)), t);
        if (r.changed)
            handOvers.emplace_back(t, r.name);
    }
    // The last yawing update was blocked, so AOR-E's clock starts with the first steady one, at
    // 604 s. Its lead of 20.9 - 15.7 = 5.2° is enough, and it takes over at 664 s.
    const int steadied = t;
    // Runs a minute beyond the hand-over, so that a further, unwanted one would be recorded too.
    for (; t < steadied + 120; ++t) {
        const Recommendation r =
            recommender.update(judge(list, zones, defaultMask, latitude, longitude, headingForAorE(12)), t);
        if (r.changed)
            handOvers.emplace_back(t, r.name);
    }
    // AOR-E first (12° from the bow), IOR once AOR-E reaches the edge at
    // 2 s (10.0° is in the sector), AOR-E again after a clear minute.
    const std::vector<std::pair<int, std::string>> expected = {{0, "AOR-E"}, {2, "IOR"}, {steadied + 60, "AOR-E"}};
    // The whole list is compared, so one hand-over too many fails the test just as a missing or
    // late one does.
    EXPECT_EQ(handOvers, expected);
}
