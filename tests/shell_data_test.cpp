// Checks of the built-in reference data: the ocean region screens' station
// lists and the dialling code directory.
#include "shell/directorydata.h"
#include "shell/regiondata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using shell::RegionId;

// Makes a run of spaces of a given length, so the expected strings below state their padding as a
// number instead of blanks that are hard to count.
std::string spaces(std::size_t count)
{
    // The parentheses pick the count-and-character constructor; braces would be read as a list of
    // two characters.
    return std::string(count, ' ');
}

// Strips spaces and tabs from both ends. The result is a view into the caller's characters, so it
// must not outlive them.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    // An empty or all-blank text has no character to keep, and substr() would throw if given npos
    // as its start.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    // Both positions are inclusive, hence the +1: "  004" has first 2 and last 4, which gives
    // length 3.
    return text.substr(first, last - first + 1);
}

// Cuts a line at each bar and keeps empty pieces, so two bars give three parts and an empty line
// gives one empty part. The parts are views into the line.
std::vector<std::string_view> splitAtBars(std::string_view line)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const auto bar = line.find('|', start);
        // For the last piece bar is npos; the length is then far too large and substr() cuts it at
        // the end of the line. A bar in last place leaves start equal to the size, which still
        // gives a valid empty part.
        parts.push_back(line.substr(start, bar - start));
        if (bar == std::string_view::npos)
            return parts;
        start = bar + 1;
    }
}

// True for exactly one capital and a colon, such as "A:". The size is tested first so both indexes
// exist, and the cast keeps isupper() from receiving a negative value.
bool isLetterItem(const std::string &item)
{
    return item.size() == 2 && std::isupper(static_cast<unsigned char>(item[0])) && item[1] == ':';
}

// ---- Ocean region screens -------------------------------------------------

struct ScreenExpectation {
    RegionId id;
    const char *caption;
    // Rows after the two heading lines.
    std::size_t stationRows;
    std::size_t rulerLength;
    // Exact number of spaces between a bar and the text that follows it.
    std::size_t spacesAfterBar;
};

// Rows are matched to regionScreens() by index, so both must keep the same order, and a new screen
// needs a row here. Captions are compared letter by letter, "Ragion" included.
const ScreenExpectation screenExpectations[] = {
    {RegionId::AorE, "Atlantic Ocean Region - East (AOR-E)", 15, 103, 3},
    {RegionId::AorW, "Atlantic Ocean Ragion - West (AOR-W)", 15, 103, 2},
    {RegionId::Ior, "Indian Ocean Region (IOR)", 20, 102, 2},
    {RegionId::Por, "Pacific Ocean Region (POR)", 19, 102, 2},
};

TEST(RegionScreens, OrderCaptionsAndListShape)
{
    const auto &screens = shell::regionScreens();
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const ScreenExpectation &expected = screenExpectations[i];
        const shell::RegionScreenData &screen = screens[i];
        SCOPED_TRACE(expected.caption);

        EXPECT_EQ(screen.id, expected.id);
        // Addresses are compared: the lookup by id has to return the element of the list itself,
        // not a copy.
        EXPECT_EQ(&shell::regionScreen(expected.id), &screen);
        EXPECT_STREQ(screen.caption, expected.caption);

        // Fatal on mismatch, because the next checks index the first two lines. AOR-E has 2 + 15 =
        // 17 lines.
        ASSERT_EQ(screen.lines.size(), 2 + expected.stationRows);
        EXPECT_TRUE(std::string_view(screen.lines[0]).starts_with("NAZWA STACJI"));
        EXPECT_EQ(std::string(screen.lines[1]), std::string(expected.rulerLength, '-'));
    }
}

TEST(RegionScreens, OnlyAorEIsMemoFirstAndBringsMenuBackOnClose)
{
    for (const shell::RegionScreenData &screen : shell::regionScreens()) {
        SCOPED_TRACE(screen.caption);
        const bool aorE = screen.id == RegionId::AorE;
        EXPECT_EQ(screen.memoFirstInTabOrder, aorE);
        EXPECT_EQ(screen.closeBringsMenuBack, aorE);
        // Telephone code, four spaces, then the telex part.
        EXPECT_NE(std::string_view(screen.accessCodes).find("    tlx : 58"), std::string_view::npos);
    }
}

TEST(RegionScreens, StationRowsSplitIntoStationOperatorAndCode)
{
    for (std::size_t i = 0; i < shell::regionScreens().size(); ++i) {
        const shell::RegionScreenData &screen = shell::regionScreens()[i];
        const std::string afterBar = spaces(screenExpectations[i].spacesAfterBar);
        // Starts at 2 to skip the heading and the ruler.
        for (std::size_t row = 2; row < screen.lines.size(); ++row) {
            const std::string_view line = screen.lines[row];
            SCOPED_TRACE(std::string(screen.caption) + ": " + std::string(line));

            const auto parts = splitAtBars(line);
            // Fatal on mismatch, since all three parts are indexed below.
            ASSERT_EQ(parts.size(), 3u);
            EXPECT_FALSE(trimmed(parts[0]).empty());
            EXPECT_FALSE(trimmed(parts[1]).empty());
            const std::string_view code = trimmed(parts[2]);
            EXPECT_EQ(code.size(), 3u);
            EXPECT_TRUE(std::all_of(code.begin(), code.end(),
                                    [](char c) { return c >= '0' && c <= '9'; }));
            // The operator and the code follow their bar after a fixed run of spaces.
            for (std::size_t part = 1; part < 3; ++part) {
                EXPECT_TRUE(parts[part].starts_with(afterBar));
                // With the check above, this fixes the run's exact length: where two spaces are
                // expected, "  004" passes and a third space would fail.
                EXPECT_NE(parts[part][afterBar.size()], ' ');
            }
        }
    }
}

TEST(RegionScreens, StoredLinesKeepTheirTabsAndRunsOfSpaces)
{
    const auto &aorE = shell::regionScreen(RegionId::AorE).lines;
    // Index 13 is the twelfth station, after the two heading lines.
    EXPECT_EQ(std::string(aorE[13]),
              "Raisting\t" + spaces(16) + "|   T-Mobil(Niemcy)" + spaces(19) + "|   111");

    const auto &aorW = shell::regionScreen(RegionId::AorW).lines;
    EXPECT_EQ(std::string(aorW[5]), "Elk" + spaces(27) + "|  Telenor(Norwegia)  \t|  004");
    EXPECT_EQ(std::string(aorW[8]), "Laurentides" + spaces(13) + "\t|  France Telecom     \t|  011");

    EXPECT_EQ(std::string(shell::regionScreen(RegionId::Ior).lines.back()),
              "Yamaguchi\t|  KDD(Japonia)\t\t|  003");
    EXPECT_EQ(std::string(shell::regionScreen(RegionId::Por).lines[2]),
              "Bejing\t\t|  Beijing Marine(Chiny)\t|  868");
}

// ---- Dialling code directory ----------------------------------------------

TEST(DirectoryItems, LetterGroupsAndCounts)
{
    const std::vector<std::string> items = shell::directoryItems();
    ASSERT_EQ(items.size(), 274u);

    std::string letters;
    std::size_t emptyItems = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (isLetterItem(items[i])) {
            letters += items[i][0];
            // Every group but the first opens right after an empty item.
            EXPECT_TRUE(i == 0 || items[i - 1].empty()) << items[i];
        } else if (items[i].empty()) {
            ++emptyItems;
            // Guards the look at the next item; it also means the list can't end with an empty
            // item.
            ASSERT_LT(i + 1, items.size());
            EXPECT_TRUE(isLetterItem(items[i + 1])) << "empty item " << i;
        } else {
            // An entry belongs to the group it is listed under.
            EXPECT_EQ(items[i][0], letters.back()) << items[i];
        }
    }
    // There are 25 groups, with none for X, and therefore 24 empty items between them.
    EXPECT_EQ(letters, "ABCDEFGHIJKLMNOPQRSTUVWYZ");
    EXPECT_EQ(emptyItems, 24u);
    // 274 items less 25 letters and 24 empty items leaves 225 entries.
    EXPECT_EQ(items.size() - letters.size() - emptyItems, 225u);
    EXPECT_EQ(shell::directoryEntries().size(), 225u);

    EXPECT_EQ(items.front(), "A:");
    EXPECT_EQ(items[1], "Afghanistan (Islamic State of)" + spaces(34) + "93");
    EXPECT_EQ(items.back(), "Zimbabwe (Republic of)" + spaces(32) + "263");
}

TEST(DirectoryItems, OnlySaintKitsHoldsATab)
{
    const std::vector<std::string> items = shell::directoryItems();
    const std::string saintKits = "Saint Kits and Nevis" + spaces(40) + "1\t ";

    std::vector<std::string> withTab;
    std::copy_if(items.begin(), items.end(), std::back_inserter(withTab),
                 [](const std::string &item) { return item.find('\t') != std::string::npos; });
    // Comparing whole vectors checks both the text and that no second item has a tab.
    EXPECT_EQ(withTab, std::vector<std::string>{saintKits});

    const auto saint = std::find(items.begin(), items.end(), saintKits);
    // Fatal on failure, because the iterator is used to reach the item before it.
    ASSERT_NE(saint, items.end());
    EXPECT_EQ(*(saint - 1), "Saint Luda" + spaces(55) + "1");
}

TEST(DirectoryItems, OceanRegionCodesKeepStoredSpellings)
{
    const std::vector<std::string> items = shell::directoryItems();
    const std::string expected[] = {
        "Atlantic Ocean East Region (AOR-E)" + spaces(22) + "871",
        "Adantic Ocean West Region (AOR-W)" + spaces(19) + "874",
        "Indian Ocean Region (IOR)" + spaces(34) + "873",
        "Pacific Ocean Region (POR)" + spaces(26) + "872",
    };
    // Only presence is checked, not position or order.
    for (const std::string &item : expected)
        EXPECT_NE(std::find(items.begin(), items.end(), item), items.end()) << item;
}

} // namespace
