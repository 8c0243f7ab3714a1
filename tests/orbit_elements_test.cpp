// Element sets read from TLE and OMM files (XML, CSV, JSON), refused in
// words when damaged, and written back as TLE lines.
#include "orbit/elementsfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

using language::Language;
using orbit::Elements;
using orbit::readElements;

namespace {

// Two sets as a catalogue gives them: a geostationary satellite and one in
// low orbit.
const char *const geoLine1 = "1 28628U 05009A   24150.51041667 -.00000006  00000-0  00000+0 0  9998";
// The eccentricity has no point of its own: 0002920 reads as 0.000292. At the end, 70106 is
// revolution 7010 followed by the checksum 6.
const char *const geoLine2 = "2 28628   3.3140  80.3870 0002920 256.6040 189.9530  1.00271740 70106";
// The low-orbit pair is the sound base that most damaged lines below are made from. Its checksum
// is the sum of the digits, with a minus counted as 1, modulo 10: 195 here, hence the final 5.
const char *const leoLine1 = "1 25544U 98067A   20176.48873843  .00000879  00000-0  23768-4 0  9995";
const char *const leoLine2 = "2 25544  51.6443 306.7381 0002512  93.8040  22.8591 15.49423385232803";

// Works on its own copy and changes only column 69 (index 68), so the line must have at least 69
// characters. Expected lines below can therefore end in any digit, such as 0, and have the right
// one put in here.
std::string fixChecksum(std::string line)
{
    line[68] = static_cast<char>('0' + orbit::tleChecksum(line));
    return line;
}

// A line with the text at `column` (1-based) put over what stood there,
// and its checksum put right, so that only the change is wrong.
std::string overwrite(const char *line, int column, const std::string &text)
{
    std::string l = line;
    // Exactly as many characters are replaced as are put in, so the line keeps its 69 columns and
    // the other fields stay where they were. A 14-character text at column 19, for example, covers
    // the epoch's columns 19–32.
    l.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    return fixChecksum(l);
}

// Reads the text straight from memory; the name serves as the file name that the error message
// begins with. A text that is wrongly accepted gives "(read)", which matches no expected message,
// so the comparison fails and shows what happened.
std::string errorOf(std::string_view text, const std::string &name = "orbity.tle",
                    Language language = Language::Polish)
{
    const auto result = readElements(text, name);
    return result ? "(read)" : result.error().text(language);
}

std::string verificationFile()
{
    // Opened in binary so that the line ends arrive as they are stored. A file that can't be
    // opened yields an empty string here, which the count of 33 sets in the round-trip test turns
    // into a failure.
    std::ifstream in(std::string(ORBIT_TEST_DATA) + "/SGP4-VER.TLE", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(OrbitTle, ReadsTwoAndThreeLineFormsWithTheirBlanksAndLineEnds)
{
    // One text holds the variations together: a UTF-8 byte order mark, a name with the "0 " prefix
    // and one without, blanks after the 69 columns, CRLF and LF line ends, a blank line between
    // sets, a set with no name, and no line end at the very end.
    const std::string text = std::string("\xEF\xBB\xBF") + "0 ASTRA 1F   \r\n" + geoLine1 + "  \r\n" + geoLine2 +
                             "\r\n\r\n" + leoLine1 + "\n" + leoLine2 + "\nISS (ZARYA)\n" + leoLine1 + "\n" + leoLine2;
    const auto file = readElements(text, "a.tle");
    // The sets are reached through the result, so a refusal must stop the test here; the message
    // then says why it was refused.
    ASSERT_TRUE(file.ok()) << file.error().text();
    ASSERT_EQ(file->format, orbit::Format::Tle);
    ASSERT_EQ(file->sets.size(), 3u);
    const Elements &geo = file->sets[0];
    EXPECT_EQ(geo.name, "ASTRA 1F");
    EXPECT_EQ(geo.catalogueNumber, 28628);
    // The TLE writes 05009A: the two-digit year becomes 2005 and a dash is put before the launch
    // number.
    EXPECT_EQ(geo.designator, "2005-009A");
    EXPECT_EQ(geo.classification, 'U');
    // The epoch field 24150.51041667 splits into the year 24, the day 150 and the fraction of that
    // day.
    EXPECT_EQ(geo.epoch.year(), 2024);
    EXPECT_EQ(geo.epoch.dayOfYear(), 150);
    // Exact equality is meant, here and for the fields below: the reader has to give the same
    // double as the compiler gives for the decimal.
    EXPECT_EQ(geo.epoch.fraction, 0.51041667);
    EXPECT_EQ(geo.meanMotionDot, -0.00000006);
    EXPECT_EQ(geo.meanMotionDdot, 0.0);
    EXPECT_EQ(geo.bstar, 0.0);
    EXPECT_EQ(geo.inclination, 3.314);
    EXPECT_EQ(geo.raan, 80.387);
    EXPECT_EQ(geo.eccentricity, 0.000292);
    EXPECT_EQ(geo.argumentOfPerigee, 256.604);
    EXPECT_EQ(geo.meanAnomaly, 189.953);
    EXPECT_EQ(geo.meanMotion, 1.0027174);
    // The line ends in 9998, which is set number 999 and the checksum 8.
    EXPECT_EQ(geo.elementSetNumber, 999);
    EXPECT_EQ(geo.revolutionNumber, 7010);
    // About one revolution a day (1.0027) counts as near geostationary; the low orbit's 15.49
    // below does not.
    EXPECT_TRUE(orbit::nearGeostationary(geo));

    const Elements &leo = file->sets[1];
    // This set has no name line, so it must not inherit ASTRA 1F from the set before it.
    EXPECT_EQ(leo.name, "");
    EXPECT_EQ(leo.designator, "1998-067A");
    EXPECT_EQ(leo.bstar, 0.23768e-4);
    EXPECT_FALSE(orbit::nearGeostationary(leo));
    EXPECT_EQ(file->sets[2].name, "ISS (ZARYA)");
}

TEST(OrbitTle, EpochKeepsItsDigitsAndCountsYearsFrom1957)
{
    const auto set = orbit::parseTle("1 00005U 58002B   00179.78495062  .00000023  00000-0  28098-4 0  4753",
                                     "2 00005  34.2682 348.7242 1859667 331.7664  19.3264 10.82419157413667");
    ASSERT_TRUE(set.ok());
    // The day and its fraction are kept apart. The Julian day is the midnight that begins day 179
    // of 2000, 2451544.5 + 178, and the fraction keeps the eight decimals of the field, which a
    // single sum would blur.
    EXPECT_EQ(set->epoch.julianDay, 2451722.5);  // 2000-06-27
    EXPECT_EQ(set->epoch.fraction, 0.78495062);
    // 11135 whole days since 1970 are 962064000 seconds, and 0.78495062 of a day adds
    // 67819.733568. A double of this size can't hold more than about a tenth of a microsecond,
    // hence a tolerance and not equality.
    EXPECT_NEAR(set->epoch.unixSeconds(), 962131819.733568, 1e-5);
    // The age is the given time less the epoch, in days, so a time before the epoch gives a
    // negative age and not zero.
    EXPECT_NEAR(orbit::ageDays(*set, 962131819.733568 + 1.5 * 86400), 1.5, 1e-10);
    EXPECT_NEAR(orbit::ageDays(*set, 962131819.733568 - 86400), -1, 1e-10);

    struct Case {
        const char *epoch;
        int year, day;
    };
    // Both edges of the two-digit year: 57 to 99 belong to the 1900s and 00 to 56 to the 2000s.
    // Day 366 is accepted for 2000 and 2056 because both are leap years.
    for (const Case c : {Case{"57001.00000000", 1957, 1}, Case{"99365.50000000", 1999, 365},
                         Case{"00366.25000000", 2000, 366}, Case{"56366.99999999", 2056, 366}}) {
        const auto s = orbit::parseTle(overwrite(leoLine1, 19, c.epoch), leoLine2);
        ASSERT_TRUE(s.ok()) << c.epoch << ": " << s.error().text();
        EXPECT_EQ(s->epoch.year(), c.year) << c.epoch;
        EXPECT_EQ(s->epoch.dayOfYear(), c.day) << c.epoch;
    }
}

TEST(OrbitTle, CatalogueNumbersInTheirAlpha5Form)
{
    struct Case {
        const char *text;
        int number;
    };
    for (const Case c : {Case{"00005", 5}, Case{"99999", 99999}, Case{"A0000", 100000}, Case{"H9999", 179999},
                         Case{"J0000", 180000}, Case{"N9999", 229999}, Case{"P0000", 230000}, Case{"Z9999", 339999},
                         Case{"E8493", 148493}}) {
        EXPECT_EQ(orbit::parseCatalogueNumber(c.text), c.number) << c.text;
        EXPECT_EQ(orbit::formatCatalogueNumber(c.number), std::string(c.text)) << c.number;
    }
    // Blanks in front are read as padding, whereas a blank between digits, as in "12 45" below, is
    // refused.
    EXPECT_EQ(orbit::parseCatalogueNumber("   42"), 42);
    // Refused in turn: the two letters left out, a lower-case letter, a blank inside, nothing at
    // all, blanks alone, six digits, a letter with too few digits, and a sign.
    for (const char *bad : {"I0000", "O1234", "a0000", "12 45", "", "     ", "123456", "A123", "-1234"})
        EXPECT_EQ(orbit::parseCatalogueNumber(bad), std::nullopt) << bad;
    // Z9999, that is 339999, is the largest number the five columns can hold; one more has no
    // letter left.
    EXPECT_EQ(orbit::formatCatalogueNumber(340000), std::nullopt);
    EXPECT_EQ(orbit::formatCatalogueNumber(-1), std::nullopt);

    // In a set, and written back.
    const auto set = orbit::parseTle(overwrite(leoLine1, 3, "T0042"), overwrite(leoLine2, 3, "T0042"));
    // The number is changed in both lines, since a set whose two lines disagree is refused.
    ASSERT_TRUE(set.ok()) << set.error().text();
    EXPECT_EQ(set->catalogueNumber, 270042);
    Elements changed = *set;
    // With the lines it was read from cleared, the set has to be written from its values, so the
    // number goes through the formatter.
    changed.tle = {};
    const auto lines = orbit::writeTle(changed);
    ASSERT_TRUE(lines);
    // Index 2 with length 5 is columns 3–7, the catalogue number.
    EXPECT_EQ((*lines)[0].substr(2, 5), "T0042");
}

TEST(OrbitTle, DesignatorsBetweenTheTwoForms)
{
    struct Case {
        const char *tle, *designator;
    };
    // Each row is tried in both directions. The years turn at 57 here as in the epoch, and the
    // piece after the launch number may have one to three letters: 56999ZZZ fills the field's
    // eight columns.
    for (const Case c : {Case{"98067A", "1998-067A"}, Case{"05009A", "2005-009A"}, Case{"57001B", "1957-001B"},
                         Case{"56999ZZZ", "2056-999ZZZ"}, Case{"85108AA", "1985-108AA"}}) {
        EXPECT_EQ(orbit::designatorFromTle(c.tle), c.designator);
        EXPECT_EQ(orbit::designatorToTle(c.designator), std::string(c.tle));
    }
    // Anything else is kept as it stands, where it fits.
    EXPECT_EQ(orbit::designatorFromTle("        "), "");
    // The padding at the end goes, but the blank inside stays: the text isn't in the year, launch
    // and piece form, so it is not taken apart.
    EXPECT_EQ(orbit::designatorFromTle("9806 7A "), "9806 7A");
    EXPECT_EQ(orbit::designatorToTle(""), std::string());
    EXPECT_EQ(orbit::designatorToTle("UNKNOWN"), std::string("UNKNOWN"));
    EXPECT_EQ(orbit::designatorToTle("1956-001A"), std::nullopt);  // beyond the two-digit years
    // Nine characters are one more than the field has columns, while the seven of UNKNOWN fit.
    EXPECT_EQ(orbit::designatorToTle("NOT KNOWN"), std::nullopt);
}

// The exponent fields (the mean motion's second derivative and BSTAR): the
// sign, five digits after an assumed point and the power of ten with its own
// sign, positive powers as well as negative, read as the same double the
// decimal gives, and written so that they read back the same.
TEST(OrbitTle, ExponentFieldsWithEitherSignOfThePower)
{
    struct Case {
        const char *field;
        double value;
    };
    // The digits follow an assumed "0.", so " 12345+1" is 0.12345 × 10 = 1.2345 and "-99999+9" is
    // -0.99999 × 10^9, written here as -99999e4. A plus and a blank are both accepted as the sign
    // in front.
    const Case cases[] = {
        {" 12345+1", 1.2345},    {"-12345+1", -1.2345},   {" 12345-1", 0.012345}, {"+12345-5", 0.12345e-5},
        {" 50000+0", 0.5},       {"-99999+9", -99999e4},  {" 10000+2", 10},       {" 23768-4", 0.23768e-4},
        {" 00000+0", 0},         {"-00000-0", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        // The same field is put into both places, the second derivative at columns 45–52 and BSTAR
        // at 54–61. The outer call recomputes the checksum over both changes, so the inner call's
        // digit doesn't matter.
        const auto set = orbit::parseTle(overwrite(overwrite(leoLine1, 45, c.field).c_str(), 54, c.field), leoLine2);
        ASSERT_TRUE(set.ok()) << set.error().text();
        EXPECT_EQ(set->meanMotionDdot, c.value);
        EXPECT_EQ(set->bstar, c.value);
        // A zero needs no trip back here; the spelling it is given when written anew is checked in
        // ChangedElementsAreWrittenAnew.
        if (c.value == 0)
            continue;
        // Written anew (a blank for a plus, "-0" for a power of nought)
        // and read back as the same values.
        Elements changed = *set;
        // Clearing the kept lines forces writeTle to spell the fields itself. Otherwise it could
        // hand back the very text that was read, and the round trip would prove nothing.
        changed.tle = {};
        const auto lines = orbit::writeTle(changed);
        ASSERT_TRUE(lines);
        const auto back = orbit::parseTle((*lines)[0], (*lines)[1]);
        ASSERT_TRUE(back.ok()) << (*lines)[0];
        // The digits written must lead back to the identical double, not merely to a near one.
        EXPECT_EQ(back->meanMotionDdot, c.value) << (*lines)[0];
        EXPECT_EQ(back->bstar, c.value) << (*lines)[0];
    }
}

TEST(OrbitTle, EveryVerificationSetRoundTrips)
{
    // The suite's 33 sets in all their spellings (a blank designator and
    // ephemeris type, "+0" and "-0" exponents, Alpha-5-free numbers).
    std::istringstream in(verificationFile());
    // The first counts the sets read, the second those whose lines come out byte for byte the same
    // when formatted from the values alone.
    int sets = 0, canonical = 0;
    for (std::string line; std::getline(in, line);) {
        // Any line that doesn't begin with "1 " is passed over, so text between the sets does no
        // harm.
        if (line.rfind("1 ", 0) != 0)
            continue;
        std::string line2;
        std::getline(in, line2);
        // A line longer than 69 characters would be refused, so whatever follows column 69 is cut
        // off, and the checksum is then recomputed. These trimmed lines, not the file's own, are
        // what the output is compared with.
        const std::string l1 = fixChecksum(line.substr(0, 69)), l2 = fixChecksum(line2.substr(0, 69));
        const auto set = orbit::parseTle(l1, l2);
        ASSERT_TRUE(set.ok()) << l1 << ": " << set.error().text();
        ++sets;
        // Written back byte for byte.
        const auto back = orbit::writeTle(*set);
        ASSERT_TRUE(back);
        // The odd spellings survive because writeTle returns the lines the set was read from while
        // its values still match them; formatTle below ignores those lines.
        EXPECT_EQ((*back)[0], l1);
        EXPECT_EQ((*back)[1], l2);
        // Written anew, the lines read as the same elements; most are the
        // same bytes too.
        const auto anew = orbit::formatTle(*set);
        ASSERT_TRUE(anew) << l1;
        const auto again = orbit::parseTle((*anew)[0], (*anew)[1]);
        ASSERT_TRUE(again.ok()) << (*anew)[0] << "\n" << (*anew)[1] << "\n" << again.error().text();
        // Only the values are compared: the kept lines of the two sets can differ, as they do for
        // a zero BSTAR spelled "00000+0".
        EXPECT_TRUE(again->sameElements(*set)) << l1 << "\n" << (*anew)[0];
        // The comparison adds 1 when both lines are the same bytes and 0 otherwise.
        canonical += (*anew)[0] == l1 && (*anew)[1] == l2;
    }
    // Without this count the test would pass on an empty or missing file, because the loop would
    // then check nothing.
    EXPECT_EQ(sets, 33);
    // The others: 9998 and 20413 (twice) write a zero BSTAR "00000+0", 11801
    // leaves the ephemeris type blank.
    EXPECT_EQ(canonical, 29);
}

TEST(OrbitTle, ChangedElementsAreWrittenAnew)
{
    auto set = orbit::parseTle(geoLine1, geoLine2);
    ASSERT_TRUE(set.ok());
    // Only the value is changed; the lines read earlier are still in the set. writeTle has to
    // notice that they no longer match and must not return them.
    set.value().inclination = 3.5;
    const auto lines = orbit::writeTle(*set);
    ASSERT_TRUE(lines);
    // Columns 9–16 hold the inclination: four decimals, filled with blanks on the left to eight
    // characters.
    EXPECT_EQ((*lines)[1].substr(8, 8), "  3.5000");
    // Both lines anew: line 1 in this library's own spelling of a zero.
    EXPECT_EQ((*lines)[0], fixChecksum("1 28628U 05009A   24150.51041667 -.00000006  00000-0  00000-0 0  9990"));
}

TEST(OrbitTle, ValuesWithMoreDigitsAreRoundedAsTheColumnsAllow)
{
    Elements e;
    e.catalogueNumber = 41866;
    e.designator = "2016-071A";
    // The fraction of the day rounds to 1.00000000 at eight decimals. That must carry into the
    // day, and here into the year as well, giving 25001.00000000 and not 24366 with a fraction of
    // 1.
    e.epoch = *orbit::Epoch::fromCalendar(2024, 12, 31, 23, 59, 59.9999999);  // rounds into the next year
    e.meanMotion = 1.002712345678;
    e.meanMotionDot = -1.2345678e-7;
    e.meanMotionDdot = 1.234567e-12;  // 0.12346e-11: too small for the field, a zero
    // As a mantissa after the point this is 0.9999996 × 10^-4. Five digits round it to 1.00000, so
    // it is written as 0.10000 × 10^-3, the field "-10000-3".
    e.bstar = -9.999996e-5;  // the mantissa rounds up into the next power
    // Seven decimals are kept and the leading "0." is dropped: 0.0001235 becomes 0001235.
    e.eccentricity = 0.00012345678;
    e.inclination = 0.01234567;
    // Rounds to 360.0000 and is written so, not wrapped round to 0.
    e.raan = 359.99999;
    e.argumentOfPerigee = 12.345678;
    e.meanAnomaly = 0;
    e.elementSetNumber = 999;
    // Five digits fill the revolution field, so it follows the mean motion without a blank:
    // 1.00271235, then 12345, then the checksum.
    e.revolutionNumber = 12345;
    const auto lines = orbit::writeTle(e);
    ASSERT_TRUE(lines);
    EXPECT_EQ((*lines)[0], fixChecksum("1 41866U 16071A   25001.00000000 -.00000012  00000-0 -10000-3 0  9990"));
    EXPECT_EQ((*lines)[1], fixChecksum("2 41866   0.0123 360.0000 0001235  12.3457   0.0000  1.00271235123450"));
}

TEST(OrbitTle, ValuesTheColumnsCannotHoldAreNotWritten)
{
    const auto base = orbit::parseTle(leoLine1, leoLine2);
    ASSERT_TRUE(base.ok());
    struct Case {
        const char *what;
        void (*change)(Elements &);
    };
    // Each row puts one value just or far outside its field. The year 2057 would read back as
    // 1957, and 340000 is beyond Z9999. A node of -1 is refused and not turned into 359. The huge
    // derivative and mean motion check that scaling or printing a value far wider than its column
    // ends in a refusal too.
    const Case cases[] = {
        {"catalogue number", [](Elements &e) { e.catalogueNumber = 340000; }},
        {"designator", [](Elements &e) { e.designator = "NINECHARS"; }},
        {"designator's characters", [](Elements &e) { e.designator = "205-009A"; }},
        {"classification", [](Elements &e) { e.classification = 'X'; }},
        {"epoch", [](Elements &e) { e.epoch = *orbit::Epoch::fromCalendar(2057, 1, 1, 0, 0, 0); }},
        {"first derivative", [](Elements &e) { e.meanMotionDot = 1.5; }},
        {"first derivative beyond any integer", [](Elements &e) { e.meanMotionDot = -0.6e28; }},
        {"mean motion of many digits", [](Elements &e) { e.meanMotion = 1e300; }},
        {"BSTAR", [](Elements &e) { e.bstar = 1e10; }},
        {"inclination", [](Elements &e) { e.inclination = 180.5; }},
        {"node", [](Elements &e) { e.raan = -1; }},
        {"eccentricity", [](Elements &e) { e.eccentricity = 1; }},
        {"mean motion", [](Elements &e) { e.meanMotion = 100; }},
        {"revolutions", [](Elements &e) { e.revolutionNumber = 100000; }},
        {"element set number", [](Elements &e) { e.elementSetNumber = 10000; }},
        {"not a number", [](Elements &e) { e.meanAnomaly = std::nan(""); }},
    };
    for (const Case &c : cases) {
        // A fresh copy for each row, so that one value alone is wrong. It still carries the good
        // lines it was read from, and writeTle must not fall back on those.
        Elements e = *base;
        c.change(e);
        EXPECT_EQ(orbit::writeTle(e), std::nullopt) << c.what;
    }
}

TEST(OrbitTle, DamagedFilesAreRefusedNamingTheLineAndTheField)
{
    const std::string set = std::string(leoLine1) + "\n" + leoLine2 + "\n";
    struct Case {
        // Where the damage is to a field, overwrite puts the checksum right; otherwise the
        // checksum error would come first and hide the one wanted. The row that starts a line with
        // "3" leaves the checksum wrong on purpose: the line's number is judged before its
        // checksum.
        std::string text;
        const char *error;
    };
    // In the second row a blank pushed in at column 19 moves the rest right, and the old checksum
    // is cut off to keep 69 characters. The last character is now the 9 of the set number. The
    // remaining digits sum to 195 - 9 = 186, so the message reports 9 where 6 is due. In the third
    // row the checksum is right, and the shifted epoch is caught by the column that must be blank.
    const Case cases[] = {
        {set + leoLine1 + "\n" + std::string(leoLine2).replace(68, 1, "0") + "\n",
         "orbity.tle, wiersz 4: zła suma kontrolna (jest 0, powinna być 3)"},
        {set + std::string(leoLine1).insert(18, " ").erase(69) + "\n" + leoLine2,
         "orbity.tle, wiersz 3: zła suma kontrolna (jest 9, powinna być 6)"},
        {set + overwrite(leoLine1, 17, " 20176.4887384") + "\n" + leoLine2,  // the epoch shifted by a column
         "orbity.tle, wiersz 3: w kolumnie 18 powinna być spacja, a jest „2”"},
        {overwrite(leoLine1, 19, "20176,48873843") + "\n" + leoLine2,
         "orbity.tle, wiersz 1: pole „epoka” (kolumny 19–32) ma złą postać: „20176,48873843”"},
        {set + "3" + std::string(leoLine1).substr(1) + "\n" + leoLine2,
         "orbity.tle, wiersz 3: zły numer wiersza elementów (jest „3 ”, powinien być „1”)"},
        {set + leoLine1 + "\n", "orbity.tle, wiersz 3: po wierszu 1 elementów brak wiersza 2"},
        {set + leoLine1 + "\n" + leoLine1 + "\n" + leoLine2, "orbity.tle, wiersz 4: po wierszu 1 elementów brak wiersza 2"},
        {set + leoLine2 + "\n", "orbity.tle, wiersz 3: wiersz 2 elementów bez wiersza 1 przed nim"},
        {set + "ISS (ZARYA)\nMIR\n" + set, "orbity.tle, wiersz 3: po nazwie „ISS (ZARYA)” brak wiersza 1 elementów"},
        {set + "ISS (ZARYA)\n", "orbity.tle, wiersz 3: po nazwie „ISS (ZARYA)” brak wiersza 1 elementów"},
        {std::string(leoLine1) + "\n" + overwrite(leoLine2, 3, "25545"),
         "orbity.tle, wiersz 2: numer katalogowy 25545 nie zgadza się z numerem 25544 z wiersza 1"},
        {std::string(leoLine1) + "9\n" + leoLine2, "orbity.tle, wiersz 1: wiersz ma 70 znaków, a powinien mieć 69"},
        {std::string(leoLine1).substr(0, 60) + "\n" + leoLine2,
         "orbity.tle, wiersz 1: wiersz ma 60 znaków, a powinien mieć 69"},
        {overwrite(leoLine1, 19, "21366.00000000") + "\n" + leoLine2,
         "orbity.tle, wiersz 1: epoka: nie ma dnia 366 w roku 2021"},
        {overwrite(leoLine1, 19, "20000.00000000") + "\n" + leoLine2,
         "orbity.tle, wiersz 1: epoka: nie ma dnia 0 w roku 2020"},
        {overwrite(leoLine1, 54, " 23768 4") + "\n" + leoLine2,
         "orbity.tle, wiersz 1: pole „współczynnik oporu BSTAR” (kolumny 54–61) ma złą postać: „ 23768 4”"},
        {overwrite(leoLine1, 34, " 0.0000087") + "\n" + leoLine2,
         "orbity.tle, wiersz 1: pole „pierwsza pochodna ruchu średniego” (kolumny 34–43) ma złą postać: „ 0.0000087”"},
        {overwrite(leoLine1, 8, "X") + "\n" + leoLine2,
         "orbity.tle, wiersz 1: pole „klasyfikacja” (kolumny 8–8) ma złą postać: „X”"},
        {std::string(leoLine1) + "\n" + overwrite(leoLine2, 27, "00025x2"),
         "orbity.tle, wiersz 2: pole „mimośród” (kolumny 27–33) ma złą postać: „00025x2”"},
        {std::string(leoLine1) + "\n" + overwrite(leoLine2, 9, "181.6443"),
         "orbity.tle, wiersz 2: pole „nachylenie” (kolumny 9–16) ma złą postać: „181.6443”"},
        {std::string(leoLine1) + "\n" + overwrite(leoLine2, 53, " 0.00000000"),
         "orbity.tle, wiersz 2: ruch średni  0.00000000 obr./dobę spoza przedziału (0, 100)"},
        {std::string(leoLine1) + "\n" + overwrite(leoLine2, 53, "15.4942.385"),
         "orbity.tle, wiersz 2: pole „ruch średni” (kolumny 53–63) ma złą postać: „15.4942.385”"},
        {"", "orbity.tle: plik jest pusty"},
        {"\xEF\xBB\xBF \r\n\n  ", "orbity.tle: plik jest pusty"},
        {"Dzień dobry,\nto jest list.\n", "orbity.tle: to nie są elementy orbitalne (ani TLE, ani OMM w XML, CSV lub JSON)"},
        {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", "orbity.tle: to nie są elementy orbitalne (ani TLE, ani OMM w XML, CSV lub JSON)"},
        {"0 SAT\xB3\n" + set, "orbity.tle: tekst nie jest w UTF-8"},
    };
    // The whole message is compared, with its file name, line, columns and quoted text, so a
    // change of wording in the phrases has to be made here as well.
    for (const Case &c : cases)
        EXPECT_EQ(errorOf(c.text), c.error) << c.text;

    // The same in English.
    EXPECT_EQ(errorOf(set + leoLine1 + "\n" + std::string(leoLine2).replace(68, 1, "0"), "orbits.tle", Language::English),
              "orbits.tle, line 4: bad checksum (0, should be 3)");
    // The field's name and the quotation marks follow the language, while the damaged text is
    // quoted as it stood, its leading blank included.
    EXPECT_EQ(errorOf(overwrite(leoLine1, 54, " 23768 4") + "\n" + leoLine2, "orbits.tle", Language::English),
              "orbits.tle, line 1: field “drag term BSTAR” (columns 54–61) is malformed: “ 23768 4”");
}

TEST(OrbitTle, OversizedFilesAreRefusedWhole)
{
    std::string many;
    // The "<=" makes one set too many. With two lines to a set, the first line past the limit of
    // 10000 is 2 × 10000 + 1 = 20001, the line that the error names.
    for (std::size_t i = 0; i <= orbit::maxSets; ++i)
        many += std::string(leoLine1) + "\n" + leoLine2 + "\n";
    EXPECT_EQ(errorOf(many), "orbity.tle, wiersz 20001: plik ma więcej niż 10000 zestawów elementów");
    // The text is one byte over the limit and nothing but blanks, so it also shows that the size
    // is judged before the check for an empty file.
    EXPECT_EQ(errorOf(std::string(orbit::maxBytes + 1, ' ')), "orbity.tle: plik jest większy niż 4 MiB");
}

namespace {

// Builds one message that fills exactly eight lines, with the epoch on its 4th, the mean motion
// and eccentricity on its 5th and BSTAR on its 8th. The error tests below depend on those places,
// so moving a line break here changes the line numbers they expect. The arguments go in as they
// are: an ampersand must already be escaped, and an empty bstar leaves the element out altogether.
std::string omm(const std::string &name, const std::string &id, const std::string &epoch, const std::string &extra = "",
                const std::string &bstar = "<BSTAR>.1E-3</BSTAR>")
{
    return "<omm id=\"CCSDS_OMM_VERS\" version=\"2.0\">\n"
           "<header><CREATION_DATE/><ORIGINATOR/></header>\n"
           "<body><segment><metadata><OBJECT_NAME>" +
           name + "</OBJECT_NAME><OBJECT_ID>" + id +
           "</OBJECT_ID><CENTER_NAME>EARTH</CENTER_NAME><REF_FRAME>TEME</REF_FRAME>"
           "<TIME_SYSTEM>UTC</TIME_SYSTEM><MEAN_ELEMENT_THEORY>SGP4</MEAN_ELEMENT_THEORY></metadata>\n"
           "<data><meanElements><EPOCH>" +
           epoch +
           "</EPOCH>\n<MEAN_MOTION>1.00271740</MEAN_MOTION><ECCENTRICITY>.000292</ECCENTRICITY>\n"
           "<INCLINATION>3.3140</INCLINATION><RA_OF_ASC_NODE>80.3870</RA_OF_ASC_NODE>"
           "<ARG_OF_PERICENTER>256.6040</ARG_OF_PERICENTER><MEAN_ANOMALY>189.9530</MEAN_ANOMALY>" +
           extra +
           "</meanElements>\n"
           "<tleParameters><EPHEMERIS_TYPE>0</EPHEMERIS_TYPE><CLASSIFICATION_TYPE>U</CLASSIFICATION_TYPE>"
           "<NORAD_CAT_ID>28628</NORAD_CAT_ID><ELEMENT_SET_NO>999</ELEMENT_SET_NO><REV_AT_EPOCH>7010</REV_AT_EPOCH>\n" +
           bstar + "<MEAN_MOTION_DOT>-.6E-7</MEAN_MOTION_DOT><MEAN_MOTION_DDOT>0</MEAN_MOTION_DDOT></tleParameters>"
                   "</data></segment></body></omm>\n";
}

} // namespace

TEST(OrbitOmm, XmlDocumentsOfOneOrManyMessages)
{
    // The two messages differ where it matters: the second has a name with Polish letters and an
    // escaped ampersand, and a time that ends in Z.
    const std::string ndm = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ndm xmlns:xsi=\"http://www.w3.org/2001/"
                            "XMLSchema-instance\">\n" +
                            omm("INMARSAT 4-F1", "2005-009A", "2024-05-29T12:15:00.000288") +
                            omm("ŁÓDŹ &amp; CO", "1998-067A", "2020-06-24T11:44:37.123456Z") + "</ndm>\n";
    const auto file = readElements(ndm, "omm.xml");
    ASSERT_TRUE(file.ok()) << file.error().text();
    EXPECT_EQ(file->format, orbit::Format::OmmXml);
    ASSERT_EQ(file->sets.size(), 2u);
    const Elements &a = file->sets[0];
    EXPECT_EQ(a.name, "INMARSAT 4-F1");
    EXPECT_EQ(a.designator, "2005-009A");
    EXPECT_EQ(a.catalogueNumber, 28628);
    EXPECT_EQ(a.meanMotion, 1.0027174);
    EXPECT_EQ(a.eccentricity, 0.000292);
    // The file says .1E-3, without a nought before the point, which is a valid number here.
    EXPECT_EQ(a.bstar, 1e-4);
    EXPECT_EQ(a.meanMotionDot, -0.6e-7);
    EXPECT_EQ(a.elementSetNumber, 999);
    EXPECT_EQ(a.revolutionNumber, 7010);
    // No TLE lines stand behind a set from an OMM, so writing it as a TLE has to start from the
    // values.
    EXPECT_TRUE(a.tle[0].empty());
    // The epoch to the microsecond.
    const Elements &b = file->sets[1];
    EXPECT_EQ(b.name, "ŁÓDŹ & CO");
    EXPECT_NEAR(b.epoch.unixSeconds(), 1592999077.123456, 1e-6);
    EXPECT_EQ(b.epoch.julianDay, 2459024.5);
    // The fraction alone holds the time of day far more finely than Unix seconds can, so the
    // tolerance here is a nanosecond against the microsecond above.
    EXPECT_NEAR(b.epoch.fraction * 86400, 11 * 3600 + 44 * 60 + 37.123456, 1e-9);

    // A lone message, in a namespace, with the day of the year.
    std::string lone = omm("X", "2005-009A", "2024-150T12:15:00");
    // Only the root gets the prefix and its namespace; the elements inside keep their plain names
    // and must still be found.
    lone.replace(lone.find("<omm "), 5, "<n:omm xmlns:n=\"urn:ccsds\" ");
    lone.replace(lone.find("</omm>"), 6, "</n:omm>");
    const auto lonely = readElements(lone, "lone.xml");
    ASSERT_TRUE(lonely.ok()) << lonely.error().text();
    EXPECT_EQ(lonely->sets[0].epoch.year(), 2024);
    EXPECT_EQ(lonely->sets[0].epoch.dayOfYear(), 150);
    // The date 2024-150 is a year and a day of the year. A time of 12:15 is 44100 of the day's
    // 86400 seconds, which gives this fraction.
    EXPECT_EQ(lonely->sets[0].epoch.fraction, 0.5104166666666666);
}

TEST(OrbitOmm, DamagedXmlIsRefusedNamingTheMessageAndTheField)
{
    const auto document = [](const std::string &second) {
        return "<ndm>\n" + omm("A", "2005-009A", "2024-05-29T12:15:00") + second + "</ndm>\n";
    };
    struct Case {
        std::string text;
        const char *error;
    };
    // A missing field is reported at the line where its message begins (10), a wrong value at the
    // line where it stands: BSTAR at 10 + 7 = 17. Several rows build the same message twice, once
    // to change it and once to find the place of the change, which works because equal arguments
    // give equal text. The GCRF row shows that elements in another frame are refused, not read as
    // if they were TEME.
    const Case cases[] = {
        {document(omm("B", "2005-009A", "2024-05-29T12:15:00", "", "")),
         "omm.xml, komunikat OMM nr 2 (wiersz 10): brak pola BSTAR"},
        {document(omm("B", "2005-009A", "29.05.2024 12:15")),
         "omm.xml, komunikat OMM nr 2 (wiersz 13): pole EPOCH nie jest czasem w postaci 2020-06-24T11:44:37.123456: "
         "„29.05.2024 12:15”"},
        {document(omm("B", "2005-009A", "2023-02-29T12:15:00")),
         "omm.xml, komunikat OMM nr 2 (wiersz 13): pole EPOCH nie jest czasem w postaci 2020-06-24T11:44:37.123456: "
         "„2023-02-29T12:15:00”"},
        {document(omm("B", "2005-009A", "2024-05-29T12:15:00", "", "<BSTAR>1,5E-4</BSTAR>")),
         "omm.xml, komunikat OMM nr 2 (wiersz 17): pole BSTAR nie jest liczbą: „1,5E-4”"},
        {document(omm("B", "2005-009A", "2024-05-29T12:15:00").replace(
             omm("B", "2005-009A", "2024-05-29T12:15:00").find(">.000292<"), 9, ">1.000292<")),
         "omm.xml, komunikat OMM nr 2 (wiersz 14): mimośród 1.000292 spoza przedziału [0, 1)"},
        {document(omm("B", "2005-009A", "2024-05-29T12:15:00").replace(
             omm("B", "2005-009A", "2024-05-29T12:15:00").find(">1.00271740<"), 12, ">-1.0027174<")),
         "omm.xml, komunikat OMM nr 2 (wiersz 14): ruch średni -1.0027174 obr./dobę spoza przedziału (0, 100)"},
        {document(omm("B", "2005-009A", "2024-05-29T12:15:00").replace(
             omm("B", "2005-009A", "2024-05-29T12:15:00").find(">1.00271740<"), 12, ">5.5E100<")),
         "omm.xml, komunikat OMM nr 2 (wiersz 14): ruch średni 5.5E100 obr./dobę spoza przedziału (0, 100)"},
        {document(omm("B", "2005-009A", "2024-05-29T12:15:00").replace(
             omm("B", "2005-009A", "2024-05-29T12:15:00").find("TEME"), 4, "GCRF")),
         "omm.xml, komunikat OMM nr 2 (wiersz 12): pole REF_FRAME ma wartość „GCRF”, a czytane jest tylko „TEME”"},
        {document(omm("B", "2005-009A", "2024-05-29T12:15:00").replace(
             omm("B", "2005-009A", "2024-05-29T12:15:00").find(">3.3140<"), 8, ">193.31<")),
         "omm.xml, komunikat OMM nr 2 (wiersz 15): pole INCLINATION ma wartość 193.31 spoza przedziału [0, 180]"},
        {"<ndm>\n<omm><body>\n<segment></omm></ndm>", "omm.xml, wiersz 3: plik XML jest uszkodzony (kolumna 12)"},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE ndm [<!ENTITY a \"aaaa\">]>\n<ndm/>",
         "omm.xml, wiersz 2: plik XML z deklaracją DOCTYPE nie jest czytany"},
        {"<gpx version=\"1.1\"><rte/></gpx>",
         "omm.xml, wiersz 1: to nie jest OMM (element główny „gpx”, powinien być „ndm” lub „omm”)"},
        {"<ndm></ndm>", "omm.xml: w pliku nie ma żadnego zestawu elementów"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorOf(c.text, "omm.xml"), c.error) << c.text;
    EXPECT_EQ(errorOf(document(omm("B", "2005-009A", "2024-05-29T12:15:00", "", "")), "omm.xml", Language::English),
              "omm.xml, OMM message 2 (line 10): field BSTAR is missing");
}

TEST(OrbitOmm, CsvColumnsAreFoundByTheirNames)
{
    // The catalogue number comes first here and the name first in the header below, so nothing may
    // depend on a column's place. The quoted name holds a comma, and its doubled quotes stand for
    // single ones. The blank line between the rows is skipped.
    const std::string csv =
        "NORAD_CAT_ID,OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
        "ARG_OF_PERICENTER,MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,"
        "MEAN_MOTION_DOT,MEAN_MOTION_DDOT\r\n"
        "28628,\"INMARSAT 4-F1, \"\"IOR\"\"\",2005-009A,2024-05-29T12:15:00.000288,1.00271740,.000292,3.3140,"
        "80.3870,256.6040,189.9530,0,U,999,7010,0,-.6E-7,0\r\n"
        "\r\n"
        "25544,ISS (ZARYA),1998-067A,2020-06-24T11:44:37.123456,15.49423385,.0002512,51.6443,306.7381,93.8040,"
        "22.8591,0,U,999,23280,.23768E-4,.879E-5,0\r\n";
    const auto file = readElements(csv, "omm.csv");
    ASSERT_TRUE(file.ok()) << file.error().text();
    EXPECT_EQ(file->format, orbit::Format::OmmCsv);
    ASSERT_EQ(file->sets.size(), 2u);
    EXPECT_EQ(file->sets[0].name, "INMARSAT 4-F1, \"IOR\"");
    EXPECT_EQ(file->sets[0].catalogueNumber, 28628);
    EXPECT_EQ(file->sets[1].bstar, 0.23768e-4);
    EXPECT_EQ(file->sets[1].revolutionNumber, 23280);

    // OBJECT_ID, the derivatives and several others are left out without complaint; the columns
    // kept are ones a set can't do without.
    const std::string header = "OBJECT_NAME,NORAD_CAT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
                               "ARG_OF_PERICENTER,MEAN_ANOMALY,BSTAR\n";
    struct Case {
        std::string text;
        const char *error;
    };
    // The comma at the end of the second row matters: it makes the tenth field present but empty,
    // which is a missing value and not a row of the wrong length. An unclosed quote is reported at
    // the line where it opens. In the row with too few columns, the first one lacking is named.
    const Case cases[] = {
        {header + "A,1,2024-05-29T12:15:00,1.0027,.0003,3.3,80.4,256.6,189.9,0\nB,2,2024-05-29T12:15:00,1.0027,.0003\n",
         "omm.csv, wiersz 3: wiersz ma 5 pól, a nagłówek 10"},
        {header + "A,1,2024-05-29T12:15:00,1.0027,.0003,3.3,80.4,256.6,189.9,0\nB,2,2024-05-29T12:15:00,1.0027,"
                  ".0003,3.3,80.4,256.6,189.9,\n",
         "omm.csv, wiersz 3: brak pola BSTAR"},
        {header + "\"A,1,2024-05-29T12:15:00,1.0027,.0003,3.3,80.4,256.6,189.9,0\n",
         "omm.csv, wiersz 2: cudzysłów nie jest zamknięty"},
        {header + "A,1,2024-05-29 12:15:00,1.0027,.0003,3.3,80.4,256.6,189.9,0\n",
         "omm.csv, wiersz 2: pole EPOCH nie jest czasem w postaci 2020-06-24T11:44:37.123456: „2024-05-29 12:15:00”"},
        {header + "A,1.5,2024-05-29T12:15:00,1.0027,.0003,3.3,80.4,256.6,189.9,0\n",
         "omm.csv, wiersz 2: pole NORAD_CAT_ID nie jest liczbą całkowitą: „1.5”"},
        {"OBJECT_NAME,EPOCH,NORAD_CAT_ID\nA,2024-05-29T12:15:00,1\n", "omm.csv, wiersz 1: nagłówek nie ma kolumny MEAN_MOTION"},
        {header, "omm.csv: w pliku nie ma żadnego zestawu elementów"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorOf(c.text, "omm.csv"), c.error) << c.text;
}

TEST(OrbitOmm, JsonArraysOfObjects)
{
    const std::string json = R"([{"OBJECT_NAME":"INMARSAT 4-F1","OBJECT_ID":"2005-009A",
  "EPOCH":"2024-05-29T12:15:00.000288","MEAN_MOTION":1.0027174,"ECCENTRICITY":0.000292,
  "INCLINATION":3.314,"RA_OF_ASC_NODE":80.387,"ARG_OF_PERICENTER":256.604,"MEAN_ANOMALY":189.953,
  "EPHEMERIS_TYPE":0,"CLASSIFICATION_TYPE":"U","NORAD_CAT_ID":28628,"ELEMENT_SET_NO":999,
  "REV_AT_EPOCH":7010,"BSTAR":0,"MEAN_MOTION_DOT":-6e-8,"MEAN_MOTION_DDOT":0},
 {"OBJECT_NAME":"\u0141\u00f3d\u017a \"\ud83d\udef0\"","EPOCH":"2020-06-24T11:44:37.123456","MEAN_MOTION":"15.49423385",
  "ECCENTRICITY":".0002512","INCLINATION":"51.6443","RA_OF_ASC_NODE":"306.7381","ARG_OF_PERICENTER":"93.8040",
  "MEAN_ANOMALY":"22.8591","NORAD_CAT_ID":"25544","BSTAR":"2.3768E-5","MEAN_MOTION_DOT":null}])";
    const auto file = readElements(json, "omm.json");
    ASSERT_TRUE(file.ok()) << file.error().text();
    EXPECT_EQ(file->format, orbit::Format::OmmJson);
    ASSERT_EQ(file->sets.size(), 2u);
    EXPECT_EQ(file->sets[0].meanMotionDot, -6e-8);
    EXPECT_EQ(file->sets[0].designator, "2005-009A");
    EXPECT_EQ(file->sets[1].name, "Łódź \"🛰\"");
    EXPECT_EQ(file->sets[1].meanMotion, 15.49423385);
    // A null is treated as a value left out, and this field is then zero.
    EXPECT_EQ(file->sets[1].meanMotionDot, 0.0);

    struct Case {
        std::string text;
        const char *error;
    };
    // The column is that of the character which can't follow. In "01.0" the 0 is a complete
    // number, so the 1 after it, at column 51, is the error; in "A\q" it is the q at column 21. An
    // array of plain numbers is recognised as JSON and refused for its elements, while a lone
    // string isn't taken for orbital data at all.
    const Case cases[] = {
        {"[{\"EPOCH\": \"2024-05-29T12:15:00\",\n \"MEAN_MOTION\": 1.0027,, }]", "omm.json, wiersz 2: zła składnia JSON (kolumna 24)"},
        {"[{\"EPOCH\": \"2024-05-29T12:15:00\", \"MEAN_MOTION\": 01.0}]", "omm.json, wiersz 1: zła składnia JSON (kolumna 51)"},
        {"\"INMARSAT\"", "omm.json: to nie są elementy orbitalne (ani TLE, ani OMM w XML, CSV lub JSON)"},
        {"[1, 2]", "omm.json, wiersz 1: element tablicy JSON nie jest obiektem"},
        {"[{\"EPOCH\": {\"UTC\": \"2024-05-29T12:15:00\"}}]", "omm.json, komunikat OMM nr 1 (wiersz 1): pole EPOCH nie jest liczbą ani tekstem"},
        {"[{}, {\"EPOCH\": \"2024-05-29T12:15:00\"}]", "omm.json, komunikat OMM nr 1 (wiersz 1): brak pola EPOCH"},
        {"[{\"OBJECT_NAME\": \"A\\q\"}]", "omm.json, wiersz 1: zła składnia JSON (kolumna 21)"},
        {"[]", "omm.json: w pliku nie ma żadnego zestawu elementów"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorOf(c.text, "omm.json"), c.error) << c.text;
}

// A JSON number in each of the grammar's spellings, the exponent's "e" in
// either case, is read as the double its decimal names.
TEST(OrbitOmm, JsonNumbersInEverySpelling)
{
    // The spelling with a blank after it checks that the number ends at the blank. 1.2E+0 is the
    // one row with another value, which shows that a plus in the exponent is accepted.
    for (const char *bstar : {"1.2E-4", "1.2e-4", "12E-5", "1.2E-04", "0.00012", "1.2E-4 ", "0.12e-3", "1.2E+0"}) {
        SCOPED_TRACE(bstar);
        const std::string json =
            std::string(R"([{"OBJECT_NAME":"A","EPOCH":"2024-05-29T12:15:00","MEAN_MOTION":1.0027174E0,)") +
            R"("ECCENTRICITY":2.92E-4,"INCLINATION":3.314,"RA_OF_ASC_NODE":80.387,"ARG_OF_PERICENTER":256.604,)" +
            R"("MEAN_ANOMALY":189.953,"NORAD_CAT_ID":28628,"MEAN_MOTION_DOT":-6E-8,"BSTAR":)" + bstar + "}]";
        const auto file = readElements(json, "omm.json");
        ASSERT_TRUE(file.ok()) << file.error().text();
        const Elements &e = file->sets.at(0);
        EXPECT_EQ(e.bstar, std::string_view(bstar) == "1.2E+0" ? 1.2 : 1.2e-4);
        EXPECT_EQ(e.meanMotion, 1.0027174);
        EXPECT_EQ(e.eccentricity, 0.000292);
        EXPECT_EQ(e.meanMotionDot, -6e-8);
    }
    // What the grammar does not allow stays refused, whatever the case.
    for (const char *bad : {"1.2E", "1.2E-", "E-4", "1.2F-4", ".12E-3"}) {
        const std::string json = std::string(R"([{"EPOCH":"2024-05-29T12:15:00","BSTAR":)") + bad + "}]";
        // The column of the error differs from row to row, so only the start of the message is
        // compared.
        EXPECT_TRUE(errorOf(json, "omm.json").starts_with("omm.json, wiersz 1: zła składnia JSON")) << bad;
    }
}

TEST(OrbitOmm, AnOmmSetWrittenAsTleAndReadBack)
{
    // This message carries the same mean elements as geoLine2, so the second line written must
    // come out identical to that one.
    const auto file = readElements("<ndm>" + omm("A", "2005-009A", "2024-05-29T12:15:00.000288") + "</ndm>", "a.xml");
    ASSERT_TRUE(file.ok());
    const auto lines = orbit::writeTle(file->sets[0]);
    ASSERT_TRUE(lines);
    // The time 12:15:00.000288 is 0.51041667 of a day at eight decimals, and a BSTAR of 1e-4 is
    // 0.10000 × 10^-3, written " 10000-3".
    EXPECT_EQ((*lines)[0], fixChecksum("1 28628U 05009A   24150.51041667 -.00000006  00000-0  10000-3 0  9990"));
    EXPECT_EQ((*lines)[1], "2 28628   3.3140  80.3870 0002920 256.6040 189.9530  1.00271740 70106");
    const auto back = orbit::parseTle((*lines)[0], (*lines)[1]);
    ASSERT_TRUE(back.ok()) << back.error().text();
    // Eight decimals of a day are steps of 0.000864 s, so rounding can move the epoch by up to
    // 0.000432 s, just inside this tolerance.
    EXPECT_NEAR(back->epoch.unixSeconds(), file->sets[0].epoch.unixSeconds(), 0.0005);  // 1e-8 day
    EXPECT_EQ(back->meanMotion, file->sets[0].meanMotion);
}

TEST(OrbitFile, ReadsAFileByItsPathAndNamesItInErrors)
{
    // The Polish letters in the name check that the path is handled as UTF-8 all the way.
    const std::string path = ::testing::TempDir() + "orbit_ąę.tle";
    {
        // The path's bytes go through u8string so that the file system takes them as UTF-8
        // whatever the platform's own encoding. The inner block closes the stream, and so flushes
        // it, before the file is read back.
        std::ofstream out(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary);
        out << leoLine1 << "\n" << leoLine2 << "\n";
    }
    const auto file = orbit::readElementsFile(path);
    ASSERT_TRUE(file.ok()) << file.error().text();
    EXPECT_EQ(file->sets.size(), 1u);
    // Removing the file cleans up and also sets up the next check: the same path now can't be
    // opened.
    std::filesystem::remove(std::filesystem::path(std::u8string(path.begin(), path.end())));
    const auto missing = orbit::readElementsFile(path);
    ASSERT_FALSE(missing.ok());
    // The error names the file by the full path it was asked for, not by its last part alone.
    EXPECT_EQ(missing.error().text(), path + ": nie można otworzyć pliku");
}
