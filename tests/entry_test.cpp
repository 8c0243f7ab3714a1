// Position entry, driven through the in-memory calculator window.
#include "calculator/memorywindow.h"
#include "calculator/positionreport.h"
#include "calculator/utf8.h"

#include <cstdio>
#include <optional>
#include <string>

#include <gtest/gtest.h>

using namespace calc;

namespace {

// Drives the calculator's position entry as a user would, by typing into the edits of an in-memory
// window and clicking a hemisphere button, which is what makes the window read the texts. The
// fixture keeps one state and one window on it; tests act through the window and then look at
// both, since some actions clear the window and leave the state alone. Tests that need a fresh
// start or another separator build their own pair. The last test compares a reused reporter with
// fresh windows, box by box.
class Entry : public ::testing::Test {
protected:
    // Must stay declared before the window: members are built in this order, and the window is
    // built on this state.
    CalculatorState state;
    MemoryWindow window{state};

    // The click comes last because it reads both edits. It only does so if that button is not
    // already checked, so two entries in a row with the same hemisphere need a reset, or a click
    // on another button, in between.
    void enter(Edit degreesEdit, const char *degrees, Edit minutesEdit, const char *minutes, Hemisphere h)
    {
        window.type(degreesEdit, degrees);
        window.type(minutesEdit, minutes);
        window.clickHemisphere(h);
    }
    void latitude(const char *degrees, const char *minutes, Hemisphere h)
    {
        enter(Edit::LatDegrees, degrees, Edit::LatMinutes, minutes, h);
    }
    void longitude(const char *degrees, const char *minutes, Hemisphere h)
    {
        enter(Edit::LonDegrees, degrees, Edit::LonMinutes, minutes, h);
    }
    // Names follow the order of allSatellites with one space between them, which is why the
    // expected strings list AOR-E first. No enabled box gives an empty string.
    std::string enabledBoxes() const
    {
        std::string names;
        for (Satellite s : allSatellites)
            if (window.satelliteEnabled(s))
                names += std::string(names.empty() ? "" : " ") + std::string(satelliteData(s).name);
        return names;
    }
    void expectOnlyTheEntryError() const
    {
        // The assertion guards the index after it. It leaves only this helper, so the calling test
        // carries on with its own checks.
        ASSERT_EQ(window.messages().size(), 1u);
        EXPECT_EQ(window.messages()[0], (MemoryWindow::Message{MessageKind::Error, std::string(texts::entryError)}));
    }
};

} // namespace

TEST_F(Entry, LatitudeIsScaledStoredAndShown)
{
    latitude("54", "30", Hemisphere::North);
    EXPECT_EQ(state.nsLetter, 'n');
    EXPECT_EQ(state.latDeg, CalcValue::makeReal(54));
    EXPECT_EQ(state.latMin, CalcValue::makeReal(30));
    // The total is in minutes times 1.1, counted in ten-thousandths: 54 × 60 + 30 = 3270, and 3270
    // × 1.1 = 3597, giving the count 35970000.
    EXPECT_EQ(state.latTotal, CalcValue::fixedFromCount(35970000));  // 3597
    EXPECT_EQ(window.positionLine(PositionLine::Latitude), "54 st. 30 min. North");
    EXPECT_EQ(window.focus(), Edit::LonDegrees);
    EXPECT_TRUE(window.messages().empty());

    // South is a different button from the checked North, so this click reads again without a
    // reset.
    latitude("54", "30,5", Hemisphere::South);
    EXPECT_EQ(state.nsLetter, 's');
    EXPECT_EQ(window.positionLine(PositionLine::Latitude), "54 st. 30,5 min. South");
}

TEST_F(Entry, ValuesBeyondTheLimitsAreReplacedAndShown)
{
    // Both numbers are too large: 95 becomes 80 and 75 becomes 59,9. The total uses the
    // replacements: (80 × 60 + 59.9) × 1.1 = 5345.89.
    latitude("95", "75", Hemisphere::South);
    EXPECT_EQ(state.latDeg, CalcValue::makeInteger(80));
    EXPECT_EQ(state.latMin, CalcValue::fixedFromCount(599000));
    EXPECT_EQ(state.latTotal, CalcValue::fixedFromCount(53458900));
    EXPECT_EQ(window.editText(Edit::LatDegrees), "80");
    EXPECT_EQ(window.editText(Edit::LatMinutes), "59,9");
    EXPECT_EQ(window.positionLine(PositionLine::Latitude), "80 st. 59,9 min. South");

    // Exactly at the limits nothing is replaced.
    latitude("80", "60", Hemisphere::North);
    EXPECT_EQ(state.latDeg, CalcValue::makeReal(80));
    // Sixty minutes pass although anything above them is cut to 59.9, so the replacement is
    // smaller than the largest accepted value.
    EXPECT_EQ(state.latMin, CalcValue::makeReal(60));
    EXPECT_EQ(window.editText(Edit::LatMinutes), "60");

    // The write-back of "180" hops the focus to the minutes, where it stays.
    longitude("181", "60,5", Hemisphere::West);
    EXPECT_EQ(state.lonDeg, CalcValue::makeInteger(180));
    EXPECT_EQ(state.lonMin, CalcValue::fixedFromCount(599000));
    // The longitude total is plain minutes without the 1.1 of the latitude: 180 × 60 + 59.9 =
    // 10859.9.
    EXPECT_EQ(state.lonTotal, CalcValue::fixedFromCount(108599000));  // 10859.9
    EXPECT_EQ(window.editText(Edit::LonDegrees), "180");
    EXPECT_EQ(window.focus(), Edit::LonMinutes);
    EXPECT_EQ(window.positionLine(PositionLine::Longitude), "180 st. 59,9 min. West");
}

TEST_F(Entry, LongitudeEnablesTheSatellitesThatServeIt)
{
    // The rows probe the edges of each satellite's range, then odd but readable numbers: negative
    // minutes, fractional degrees, an exponent and negative degrees. The cut-off for AOR-E works
    // on the total in minutes, so 64° 30' E gives exactly 3870 and keeps the box, while 30,1 gives
    // 3870.1 and loses it.
    const struct {
        const char *degrees;
        const char *minutes;
        Hemisphere hemisphere;
        const char *enabled;
    } cases[] = {
        {"10", "0", Hemisphere::West, "AOR-E AOR-W IOR"},
        {"17", "0", Hemisphere::West, "AOR-E AOR-W"},
        {"104", "0", Hemisphere::West, "AOR-W POR"},
        {"125", "0", Hemisphere::West, "POR"},
        {"64", "30", Hemisphere::East, "AOR-E IOR"},     // 3870 is not beyond the cut-off
        {"64", "30,1", Hemisphere::East, "IOR"},         // enabled, then cut off
        {"27", "0", Hemisphere::East, "AOR-E IOR"},
        {"96", "0", Hemisphere::East, "IOR POR"},
        {"146", "0", Hemisphere::East, "IOR POR"},       // the last IOR longitude
        {"66", "-126", Hemisphere::East, "AOR-E IOR"},   // 66° is in range, 3834 below the cut-off
        {"9,5", "0", Hemisphere::West, "AOR-E AOR-W IOR"},
        {"1e2", "0", Hemisphere::West, "AOR-W"},
        {"-5", "0", Hemisphere::West, ""},
    };
    for (const auto &c : cases) {
        // The reset is needed twice over: enabled boxes add up from entry to entry, and a second
        // West in a row would find its button checked and read nothing.
        window.newPosition();
        longitude(c.degrees, c.minutes, c.hemisphere);
        EXPECT_EQ(enabledBoxes(), c.enabled) << c.degrees << " " << c.minutes;
    }
}

TEST_F(Entry, EnablingAccumulatesUntilTheReset)
{
    longitude("10", "00,0", Hemisphere::West);
    longitude("150", "00,0", Hemisphere::East);
    // IOR is left over from the first entry, since 150° E is past its last longitude; POR comes
    // from the second.
    EXPECT_EQ(enabledBoxes(), "AOR-W IOR POR");  // AOR-E cut off: 9000 > 3870

    // N after E leaves the stored longitude and the boxes as they were.
    const CalcValue lonTotal = state.lonTotal;
    latitude("10", "0", Hemisphere::North);
    // The four hemisphere buttons behave as one group, so North unchecks East even though the
    // longitude entered with East stays stored.
    EXPECT_FALSE(window.hemisphereChecked(Hemisphere::East));
    EXPECT_EQ(state.lonTotal, lonTotal);
    EXPECT_EQ(state.ewLetter, 'e');
    EXPECT_EQ(enabledBoxes(), "AOR-W IOR POR");
}

TEST_F(Entry, ClickingTheCheckedButtonReadsNothing)
{
    latitude("54", "30", Hemisphere::North);
    window.type(Edit::LatDegrees, "10");
    // The result tells whether the click did anything. The 10 typed before it stays unread, and
    // the stored 54 remains.
    EXPECT_FALSE(window.clickHemisphere(Hemisphere::North));
    EXPECT_EQ(state.latDeg, CalcValue::makeReal(54));
    EXPECT_EQ(window.positionLine(PositionLine::Latitude), "54 st. 30 min. North");
}

TEST_F(Entry, AnUnreadableTextStoresNothing)
{
    // Stores a real latitude first, so that a failed read which wiped the state would be noticed,
    // not just one that wrote to it.
    latitude("54", "30", Hemisphere::North);
    for (const char *degrees : {"", "ab", "5.", "+", "e5"}) {
        window.newPosition();
        window.clearMessages();
        // Taken after the reset and before the typing, so the comparison covers the failed read
        // alone.
        const CalculatorState before = state;
        window.type(Edit::LatDegrees, degrees);
        window.clickHemisphere(Hemisphere::South);
        expectOnlyTheEntryError();
        EXPECT_EQ(state, before) << degrees;
        EXPECT_EQ(window.positionLine(PositionLine::Latitude), "-----");
        // Two-character texts such as "ab" have already moved the focus to the minutes, so the
        // failure must bring it back.
        EXPECT_EQ(window.focus(), Edit::LatDegrees);
        // The button has to come out unchecked, or the user could not click it again after
        // correcting the text.
        EXPECT_FALSE(window.hemisphereChecked(Hemisphere::South));
    }
}

TEST(EntryFromStart, AFailedFirstEntryLeavesTheStartState)
{
    // A very first entry that fails leaves the whole state as at start.
    const CalculatorState before;
    CalculatorState fresh;
    MemoryWindow first(fresh);
    // Only the minutes are spoiled; the degrees keep their starting text, so the failure comes
    // from this edit alone.
    first.type(Edit::LonMinutes, "5x");
    first.clickHemisphere(Hemisphere::East);
    EXPECT_EQ(fresh, before);
    ASSERT_EQ(first.messages().size(), 1u);
    EXPECT_EQ(first.messages()[0].text, texts::entryError);
    EXPECT_EQ(first.positionLine(PositionLine::Longitude), "-----");
    // The rejected text is not left for correction: the edit goes back to its starting text.
    EXPECT_EQ(first.editText(Edit::LonMinutes), "00,0");
    for (Satellite s : allSatellites)
        EXPECT_FALSE(first.satelliteEnabled(s));
}

TEST_F(Entry, AFailedMinutesReadKeepsTheWholeEarlierLatitude)
{
    latitude("54", "30", Hemisphere::North);
    longitude("18", "40", Hemisphere::East);
    const CalculatorState before = state;
    window.clearMessages();

    // These degrees are readable, yet 12 must not reach the state when the minutes after them
    // fail; otherwise new degrees would stand beside old minutes and an old total.
    window.type(Edit::LatDegrees, "12");
    window.type(Edit::LatMinutes, "30.5");  // a full stop with a comma separator
    // North can be clicked again because the East click in between unchecked it.
    window.clickHemisphere(Hemisphere::North);

    expectOnlyTheEntryError();
    EXPECT_EQ(state, before);
    EXPECT_EQ(window.positionLine(PositionLine::Latitude), "-----");
    // The longitude line and the boxes are cleared as well, though only the latitude was at fault
    // and the stored longitude survives.
    EXPECT_EQ(window.positionLine(PositionLine::Longitude), "-----");
    EXPECT_EQ(window.focus(), Edit::LatDegrees);
    EXPECT_EQ(enabledBoxes(), "");
}

TEST_F(Entry, DegreeEditsHopToTheMinutes)
{
    window.focusEdit(Edit::LatDegrees);
    window.type(Edit::LatDegrees, "5");
    // The hop waits for a full edit: two characters for latitude degrees, three for longitude
    // degrees.
    EXPECT_EQ(window.focus(), Edit::LatDegrees);
    window.type(Edit::LatDegrees, "54");
    EXPECT_EQ(window.focus(), Edit::LatMinutes);

    window.focusEdit(Edit::LonDegrees);
    window.type(Edit::LonDegrees, "01");
    EXPECT_EQ(window.focus(), Edit::LonDegrees);
    window.type(Edit::LonDegrees, "018");
    EXPECT_EQ(window.focus(), Edit::LonMinutes);
    // The hop has just moved the focus away, so it is put back before the shorter text is typed.
    window.focusEdit(Edit::LonDegrees);
    window.type(Edit::LonDegrees, "01");  // deleting a character moves nothing
    EXPECT_EQ(window.focus(), Edit::LonDegrees);
}

// Bytes that start no UTF-8 sequence are characters of their own, as the
// window shows them; they used to count as nothing, so that a text of them
// passed any length limit whole.
TEST_F(Entry, BrokenUtf8CountsByteByByte)
{
    window.type(Edit::LatDegrees, "\xbd\xbd\xbd\xbd\xbd");
    // Each stray byte counts as one character, so the limit of two keeps two of the five.
    EXPECT_EQ(window.editText(Edit::LatDegrees), "\xbd\xbd");
    EXPECT_EQ(window.focus(), Edit::LatMinutes);  // two characters: the hop

    // The literal is split because a hex escape takes in every hex digit after it: "\xc5" followed
    // directly by 5 would be read as one escape. The three characters kept fill the edit, so the
    // euro sign and the 9 are dropped.
    window.type(Edit::LonDegrees, "\xc5\xbc\xc5" "5" "\xe2\x82\xac" "9");  // "ż", a cut-off "ż", "5", "€"
    EXPECT_EQ(window.editText(Edit::LonDegrees), "\xc5\xbc\xc5" "5");
    window.type(Edit::LonMinutes, "\xf0\x9f\x9b\xb0\xff" "12");  // a four-byte character (two places), a byte that is never UTF-8
    // The four places of the minutes edit go to the four-byte character (two), the stray byte
    // (one) and the 1 (one), which leaves no room for the 2.
    EXPECT_EQ(window.editText(Edit::LonMinutes), "\xf0\x9f\x9b\xb0\xff" "1");
    EXPECT_EQ(utf16Length("\x80\x80" "a"), 3u);
}

// The edits count UTF-16 code units, as the window's edits do: a character
// outside the Basic Multilingual Plane takes two places. Where the limit
// cuts such a character in half, the window's edit keeps the first half,
// which reaches the calculator as '?'.
TEST_F(Entry, ACharacterBeyondTheBasicPlaneTakesTwoPlaces)
{
    const std::string grin = "\xf0\x9f\x98\x80";  // U+1F600
    window.type(Edit::LatDegrees, grin + grin);
    // Two of these characters need four places and the edit has two, so exactly one fits and
    // nothing is split.
    EXPECT_EQ(window.editText(Edit::LatDegrees), grin);
    EXPECT_EQ(window.focus(), Edit::LatMinutes);  // the edit is full: the hop
    window.type(Edit::LonDegrees, "1" + grin + grin);
    EXPECT_EQ(window.editText(Edit::LonDegrees), "1" + grin);
    window.type(Edit::LatMinutes, "123" + grin);
    // Three digits leave one place for a character that needs two; half of it is kept and shows up
    // as the question mark.
    EXPECT_EQ(window.editText(Edit::LatMinutes), "123?");
    EXPECT_EQ(utf16Length(grin + "\xc5\xbc" "1"), 4u);

    // The command-line tool's words are measured the same way.
    EXPECT_THROW(reportPosition({grin + grin, "30", Hemisphere::North, "18", "40", Hemisphere::East}, ","), BadPositionWord);
}

TEST(Utf8, OneValidCharacter)
{
    for (const char *one : {",", ".", "\xc2\xb7", "\xd9\xab", "\xe2\x80\xa4", "\xf0\x9f\x98\x80"})
        EXPECT_TRUE(isOneCharacter(one)) << one;
    // Besides stray bytes and sequences cut short, the list has overlong forms, a surrogate and a
    // value above U+10FFFF. The overlong ones matter for a separator: the payload bits of
    // "\xc0\xac" give 0x2C, a comma, but UTF-8 allows a comma only as its single byte.
    for (const char *notOne : {"", ",,", "\xff", "\x80", "\xc0\xac", "\xe0\x80\xac", "\xed\xa0\x80", "\xf4\x90\x80\x80",
                               "\xc5", "\xe2\x80", "\xc2\xb7."})
        EXPECT_FALSE(isOneCharacter(notOne)) << notOne;
}

TEST_F(Entry, TheResetClearsTheWindowButKeepsThePosition)
{
    latitude("54", "30", Hemisphere::North);
    longitude("18", "40", Hemisphere::East);
    window.clickSatellite(Satellite::AorE);
    // Copied after the satellite click, so whatever that click may have stored is part of what the
    // reset must keep.
    const CalculatorState before = state;

    window.newPosition();
    EXPECT_EQ(state, before);
    EXPECT_EQ(window.editText(Edit::LatDegrees), "00");
    EXPECT_EQ(window.editText(Edit::LatMinutes), "00,0");
    EXPECT_EQ(window.editText(Edit::LonDegrees), "000");
    EXPECT_EQ(window.editText(Edit::LonMinutes), "00,0");
    EXPECT_EQ(window.focus(), Edit::LatDegrees);
    EXPECT_EQ(window.positionLine(PositionLine::Latitude), "-----");
    for (Satellite s : allSatellites) {
        EXPECT_FALSE(window.satelliteChecked(s));
        EXPECT_FALSE(window.satelliteEnabled(s));
        EXPECT_EQ(window.result(s, Result::Elevation), "");
        EXPECT_EQ(window.result(s, Result::Azimuth), "");
    }
    for (Hemisphere h : {Hemisphere::North, Hemisphere::South, Hemisphere::West, Hemisphere::East})
        EXPECT_FALSE(window.hemisphereChecked(h));

    // W on the reset texts stores longitude 0; AOR-E then uses the latitude
    // entered before the reset.
    window.clickHemisphere(Hemisphere::West);
    EXPECT_EQ(state.lonTotal, CalcValue::makeReal(0));
    EXPECT_EQ(enabledBoxes(), "AOR-E AOR-W IOR");
    // The latitude edits show zeros now, but the result must come from the stored total 3597 of
    // 54° 30'. The 930 is the satellite's 15.5° in minutes, measured from the longitude 0 just
    // entered.
    window.clickSatellite(Satellite::AorE);
    EXPECT_EQ(window.result(Satellite::AorE, Result::Elevation), "29 st.");  // √(930² + 3597²) = 3715.3
}

TEST(EntryWithFullStop, OwnTextsUseTheRegionalSeparator)
{
    CalculatorState state;
    MemoryWindow window(state, ".");
    EXPECT_EQ(window.editText(Edit::LatMinutes), "00.0");
    EXPECT_EQ(window.editText(Edit::LonMinutes), "00.0");

    window.type(Edit::LatDegrees, "54");
    window.type(Edit::LatMinutes, "99.5");
    window.clickHemisphere(Hemisphere::North);
    // 99.5 is over the limit, so the window writes its replacement itself and has to use the full
    // stop, not the comma.
    EXPECT_EQ(window.editText(Edit::LatMinutes), "59.9");
    EXPECT_TRUE(window.messages().empty());

    // The texts it wrote itself read back without an error.
    window.newPosition();
    window.clickHemisphere(Hemisphere::North);
    window.clickHemisphere(Hemisphere::East);
    EXPECT_TRUE(window.messages().empty());
    EXPECT_EQ(state.latTotal, CalcValue::fixedFromCount(0));
    EXPECT_EQ(window.positionLine(PositionLine::Longitude), "000 st. 00.0 min. East");
}

// A reporter keeps its windows from report to report and ticks every box on
// one copy of the entry; each box must still show what ticking it alone on a
// fresh window shows. Positions over the globe, with both separators: boxes
// enabled and not, low elevations with their warning, the date line.
TEST(Report, EachBoxShowsWhatItShowsAloneOnAFreshWindow)
{
    // Turns a result label into a number for comparison: stoi stops at the first character that is
    // no digit, so "29 st." gives 29. An empty label means no result and must not reach stoi,
    // which throws on it.
    const auto number = [](const std::string &label) -> std::optional<int> {
        if (label.empty())
            return std::nullopt;
        return std::stoi(label);
    };
    for (const std::string separator : {",", "."}) {
        // One reporter and one report serve every position of this separator, so anything left
        // over from an earlier position would show up as a difference.
        PositionReporter reporter(separator);
        PositionReport report;
        int shown = 0, warned = 0, unavailable = 0;
        for (const char *latDegrees : {"00", "07", "45", "71", "80"})
            for (Hemisphere ns : {Hemisphere::North, Hemisphere::South})
                for (int lon = 0; lon <= 180; lon += 3)
                    for (Hemisphere ew : {Hemisphere::West, Hemisphere::East}) {
                        char lonDegrees[8], minutes[16];
                        std::snprintf(lonDegrees, sizeof lonDegrees, "%03d", lon);
                        // The minutes vary with the longitude and are used for the latitude too.
                        // For 33 they are 33 × 7 % 60 = 51 and 33 % 10 = 3, written "51,3" or
                        // "51.3". They stay below 60, so no minutes are replaced.
                        std::snprintf(minutes, sizeof minutes, "%02d%s%d", lon * 7 % 60, separator.c_str(), lon % 10);
                        const PositionWords words{latDegrees, minutes, ns, lonDegrees, minutes, ew};
                        reporter.report(words, report);
                        // Must hold before the loop below indexes the report by the position in
                        // allSatellites.
                        ASSERT_EQ(report.satellites.size(), allSatellites.size());
                        for (std::size_t i = 0; i < allSatellites.size(); ++i) {
                            const Satellite satellite = allSatellites[i];
                            // A new state and window for each satellite, so no box ticked earlier
                            // can affect this one. The entry follows the usual order: latitude
                            // texts and click, then longitude texts and click.
                            CalculatorState state;
                            MemoryWindow alone(state, separator);
                            alone.type(Edit::LatDegrees, words.latDegrees);
                            alone.type(Edit::LatMinutes, words.latMinutes);
                            alone.clickHemisphere(ns);
                            alone.type(Edit::LonDegrees, words.lonDegrees);
                            alone.type(Edit::LonMinutes, words.lonMinutes);
                            alone.clickHemisphere(ew);
                            const SatelliteShown &got = report.satellites[i];
                            const std::string where = std::string(latDegrees) + " " + minutes + " " + lonDegrees + " " +
                                                      std::string(satelliteData(satellite).name);
                            EXPECT_EQ(got.satellite, satellite) << where;
                            EXPECT_EQ(got.available, alone.satelliteEnabled(satellite)) << where;
                            // A disabled box has no result to compare, so it is only counted.
                            if (!alone.satelliteEnabled(satellite)) {
                                ++unavailable;
                                continue;
                            }
                            alone.clickSatellite(satellite);
                            // Warnings are looked for only after the tick, and one among the
                            // messages is enough to set the flag.
                            bool warning = false;
                            for (const auto &message : alone.messages())
                                warning = warning || message.kind == MessageKind::Warning;
                            EXPECT_EQ(got.elevation, number(alone.result(satellite, Result::Elevation))) << where;
                            EXPECT_EQ(got.azimuth, number(alone.result(satellite, Result::Azimuth))) << where;
                            EXPECT_EQ(got.warning, warning) << where;
                            EXPECT_FALSE(got.error) << where;
                            ++shown;
                            warned += warning;
                        }
                    }
        // The table reaches every case it is for.
        EXPECT_GT(shown, 1000);
        EXPECT_GT(warned, 50);
        EXPECT_GT(unavailable, 1000);
    }
}
