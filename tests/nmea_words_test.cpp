// The NMEA reader's words in both languages: the sentences dropped and why,
// the same counts in Polish and in English; and the phrase table as a whole.
#include "nmea/reader.h"
#include "nmea/words.h"

#include "phrasechecks.h"

#include <gtest/gtest.h>

#include <set>

using language::Language;

namespace {

// The arguments come in the order in which the text lists the reasons. The fixed 100 sentences and
// 20 fixes must not leak into the dropped total: with four zeros the text is a bare 0.
nmea::Counts counts(std::uint64_t badChecksum, std::uint64_t missingChecksum, std::uint64_t malformed,
                    std::uint64_t late)
{
    nmea::Counts c;
    c.badChecksum = badChecksum;
    c.missingChecksum = missingChecksum;
    c.malformed = malformed;
    c.late = late;
    c.sentences = 100;
    c.fixes = 20;
    return c;
}

} // namespace

TEST(NmeaWords, DroppedSentencesInBothLanguages)
{
    struct Case {
        nmea::Counts counts;
        const char *polish;
        const char *english;
    };
    // The total is the sum of the four reasons, and a reason of zero is left out: 0, 10, 2, 0
    // gives 12 with two reasons named.
    const Case cases[] = {
        {counts(0, 0, 0, 0), "0", "0"},
        {counts(1, 0, 0, 0), "1 (błędna suma kontrolna: 1)", "1 (bad checksum: 1)"},
        {counts(0, 10, 2, 0), "12 (bez sumy kontrolnej: 10, uszkodzone: 2)", "12 (without a checksum: 10, damaged: 2)"},
        {counts(0, 0, 0, 3), "3 (spóźnione: 3)", "3 (late: 3)"},
        {counts(4, 3, 2, 1), "10 (błędna suma kontrolna: 4, bez sumy kontrolnej: 3, uszkodzone: 2, spóźnione: 1)",
         "10 (bad checksum: 4, without a checksum: 3, damaged: 2, late: 1)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.polish);
        EXPECT_EQ(nmea::droppedText(c.counts), c.polish);
        // Without a language the text is Polish, so this call must agree with the one above.
        EXPECT_EQ(nmea::droppedText(c.counts, Language::Polish), c.polish);
        EXPECT_EQ(nmea::droppedText(c.counts, Language::English), c.english);
    }
}

TEST(NmeaWords, EveryPhraseHasItsPlacesInBothAndNoPolishInEnglish)
{
    // Compared with an empty list, not just tested for emptiness, so that a failure prints the
    // problems found.
    EXPECT_EQ(phrases::problems(nmea::words::all), std::vector<std::string>());
}
