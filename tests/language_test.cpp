/*
 * Checks language codes, the filling of numbered places in a pattern, and texts kept in both
 * languages. The filling is tried first on plain patterns, then on a phrase that supplies one
 * pattern for each language, and last inside a text made for both.
 */
#include "language/language.h"

#include <gtest/gtest.h>

using language::fillIn;
using language::Language;

TEST(Language, CodesReadBackAndNothingElseIsALanguage)
{
    for (Language l : {Language::Polish, Language::English})
        EXPECT_EQ(language::fromCode(language::code(l)), l);
    // Reading is exact: capitals, a region added or a space in front are refused, not tidied up.
    for (const char *text : {"", "PL", "en_GB", "de", "english", " pl"})
        EXPECT_EQ(language::fromCode(text), std::nullopt) << text;
}

TEST(Language, FillPutsEachArgumentInItsPlaceOnce)
{
    struct Case {
        const char *pattern;
        std::string expected;
    };
    // A percent sign counts only before a digit or another percent sign; elsewhere it stays as
    // written.
    const Case cases[] = {
        {"Strefa %1: %2", "Strefa Maszt: 50%2"},    // an argument's own "%2" stays
        {"%2 before %1", "50%2 before Maszt"},      // order is the pattern's
        {"100%% at %1", "100% at Maszt"},
        {"%1%1", "MasztMaszt"},
        {"a %3 b", "a  b"},                          // no third argument: empty
        {"ends with %", "ends with %"},
        {"%x stays", "%x stays"},
        {"„%1”", "„Maszt”"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fillIn(c.pattern, "Maszt", std::string("50%2")), c.expected) << c.pattern;
}

TEST(Language, APhraseIsFilledInTheLanguageAsked)
{
    constexpr language::Phrase phrase{"Satelita %1 poniżej maski %2°", "Satellite %1 below the %2° mask"};
    EXPECT_EQ(fillIn(phrase, Language::Polish, "IOR", "5"), "Satelita IOR poniżej maski 5°");
    EXPECT_EQ(fillIn(phrase, Language::English, "IOR", "5"), "Satellite IOR below the 5° mask");
}

TEST(Language, BothKeepsATextMadeInEachLanguage)
{
    constexpr language::Phrase phrase{"wiersz %1: nieznany klucz", "line %1: unknown key"};
    // The lambda is given the language, so one phrase and one argument yield both texts.
    const language::Both text = language::both([&](Language l) { return fillIn(phrase, l, "7"); });
    EXPECT_EQ(text.in(Language::Polish), "wiersz 7: nieznany klucz");
    EXPECT_EQ(text.in(Language::English), "line 7: unknown key");
}
