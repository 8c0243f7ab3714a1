// The command-line tool's own words as a whole: each phrase in both
// languages with the same places for its figures, no Polish in the English,
// and the usage and help naming the same options in both.
// (What the tool says with them is checked by lookangle_language_test.py.)
#include "lookangle/words.h"

#include "phrasechecks.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace {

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
    EXPECT_EQ(phrases::problems(lookangle::words::all), std::vector<std::string>());
    for (const language::Phrase *phrase : lookangle::words::all)  // degrees are "°" in English
        EXPECT_EQ(phrase->english.find(" st."), std::string_view::npos) << phrase->english;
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
