// The command-line tool's own words as a whole: each phrase in both
// languages with the same places for its figures, no Polish in the English,
// and the usage and help naming the same options in both.
// (What the tool says with them is checked by lookangle_language_test.py.)
#include "lookangle/words.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace {

// The %1 to %9 a pattern holds.
std::set<char> places(std::string_view pattern)
{
    std::set<char> found;
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i)
        if (pattern[i] == '%' && pattern[i + 1] >= '1' && pattern[i + 1] <= '9')
            found.insert(pattern[++i]);
    return found;
}

// The options a text names: "--zone", "--nmea-no-checksum".
std::set<std::string> options(std::string_view text)
{
    std::set<std::string> found;
    const std::string copy(text);
    const std::regex option("--[a-z][a-z-]*");
    for (auto it = std::sregex_iterator(copy.begin(), copy.end(), option); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

} // namespace

TEST(LookangleWords, EveryPhraseHasItsPlacesInBothAndNoPolishInEnglish)
{
    for (const language::Phrase *phrase : lookangle::words::all) {
        SCOPED_TRACE(phrase->polish);
        EXPECT_FALSE(phrase->polish.empty());
        EXPECT_FALSE(phrase->english.empty());
        EXPECT_EQ(places(phrase->polish), places(phrase->english)) << phrase->english;
        for (std::string_view letter :
             {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż", "Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź", "Ż", "„", " st."})
            EXPECT_EQ(phrase->english.find(letter), std::string_view::npos) << letter << " in " << phrase->english;
    }
}

TEST(LookangleWords, UsageAndHelpNameEveryOptionInBothLanguages)
{
    using lookangle::words::help;
    using lookangle::words::usage;
    for (const language::Phrase *text : {&usage, &help}) {
        EXPECT_EQ(options(text->polish), options(text->english)) << text->english;
        EXPECT_TRUE(text->polish.ends_with('\n'));
        EXPECT_TRUE(text->english.ends_with('\n'));
    }
    // Every option of the usage is explained in the help.
    for (const std::string &option : options(usage.english))
        EXPECT_TRUE(options(help.english).contains(option)) << option;
}
