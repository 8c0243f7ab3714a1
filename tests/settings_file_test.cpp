// The settings file: what a hand-edited or damaged file gives (the lines that
// read are kept, each that does not is named with its number), and that what
// the program writes reads back the same.
#include "navigation/settingsfile.h"
#include "orbit/elementsfile.h"

#include <gtest/gtest.h>

#include <cmath>

using navigation::readSettings;
using navigation::Settings;

namespace {

// Looks for the part anywhere inside a message, so a test can give only the beginning or the
// telling words of a problem. An empty list mentions nothing. Parts with a line number carry the
// colon too: "wiersz 1:" does not match a message about "wiersz 10:".
bool mentions(const std::vector<std::string> &problems, const std::string &part)
{
    for (const std::string &p : problems)
        if (p.find(part) != std::string::npos)
            return true;
    return false;
}

// Puts each problem on its own line, for the text of a failed expectation; no problems give an
// empty text.
std::string joined(const std::vector<std::string> &problems)
{
    std::string text;
    for (const std::string &p : problems)
        text += p + "\n";
    return text;
}

} // namespace

TEST(SettingsFile, ReadsEverythingItWrites)
{
    Settings settings;
    // If the source did not parse, std::get throws and the test ends here, instead of going on to
    // compare settings without the source.
    settings.source = std::get<navigation::Source>(navigation::parseSource("serial:/dev/ttyUSB0@38400"));
    settings.source->acceptMissingChecksum = true;
    settings.installation.mask = 7.5;
    // The first zone runs through north, from 350 to 10. The second name holds a colon, the same
    // sign that parts the name from the numbers in a zone line, so the name must survive the
    // reader's split.
    settings.installation.zones = {{"Maszt", 350, 10, 90}, {"Komin: rufa", 160, 200, 25.5}};
    // The names hold digits, and one a space, so the reader has to tell the longitude 143.5 from
    // the "4" and "F1" before it. One satellite has a note behind the longitude, the other none.
    settings.installation.satellites = {{"I-4 F1", 143.5, "od 2009"}, {"IOR", 64.5, ""}};
    // Only the text passes from the writer to the reader, so a field that either of them dropped
    // would show as a difference below.
    const navigation::SettingsReading back = readSettings(navigation::writeSettings(settings));
    EXPECT_TRUE(back.problems.empty()) << joined(back.problems);
    EXPECT_EQ(back.settings, settings);

    // Nothing chosen: the defaults, and no satellite lines for them.
    const std::string empty = navigation::writeSettings(Settings{});
    EXPECT_EQ(empty.find("satellite="), std::string::npos);
    EXPECT_EQ(readSettings(empty).settings, Settings{});
}

TEST(SettingsFile, KeepsWhatReadsAndNamesEachLineThatDoesNot)
{
    const std::string text =
        "\xEF\xBB\xBF# a comment\r\n"
        "[nmea]\r\n"
        "source=\"file:/home/radio/rejs, 1.nmea\"\n"  // as an older version quoted it
        "colour=blue\n"                                 // 4
        "checksum=maybe\n"                              // 5
        "garbage without an equals sign\n"              // 6
        "[pointing]\n"
        "mask=45\n"                                     // 8: beyond 30
        "zone=350-10:Maszt\n"
        "zone=10-10:Nic\n"                              // 10: from = to
        "zone=160-200@25:Komin\n"
        "satellite=I-4 F1 143.5 od 2009\n"
        "satellite=Zły 200\n"                           // 13
        "satellite=i-4 f1 10\n"                         // 14: the same name again
        "[kolory]\n"                                    // 15
        "tło=czarne\n"
        "[nmea]\n"
        "source=tcp:10.0.0.1:1\n";                      // 18: a second source
    const navigation::SettingsReading r = readSettings(text);
    // The source is dereferenced right below, so the test has to stop here when there is none.
    ASSERT_TRUE(r.settings.source);
    EXPECT_EQ(navigation::sourceText(*r.settings.source), "file:/home/radio/rejs, 1.nmea");
    EXPECT_FALSE(r.settings.source->acceptMissingChecksum);
    // A mask of 45 is refused as a whole and not cut down to the limit of 30, so the default
    // stays.
    EXPECT_EQ(r.settings.installation.mask, pointing::defaultMask);
    // Of three zone lines only 10-10 is left out. The zone before it has no elevation and the one
    // after it has "@25"; both forms read.
    ASSERT_EQ(r.settings.installation.zones.size(), 2u);
    EXPECT_EQ(r.settings.installation.zones[0].name, "Maszt");
    EXPECT_EQ(r.settings.installation.zones[1].name, "Komin");
    // "Zły" is refused for its longitude of 200, and "i-4 f1" because names are compared without
    // regard to case. The first line with the name is the one kept.
    ASSERT_EQ(r.settings.installation.satellites.size(), 1u);
    EXPECT_EQ(r.settings.installation.satellites[0].name, "I-4 F1");
    for (const char *part : {"wiersz 4: nieznany klucz „colour”", "wiersz 5: checksum", "wiersz 6: nie rozumiem",
                             "wiersz 8: maska", "wiersz 10: strefa", "wiersz 13: satelita", "wiersz 14: satelita",
                             "wiersz 15: nieznana część", "wiersz 18: source podano drugi raz"})
        EXPECT_TRUE(mentions(r.problems, part)) << part << "\n" << joined(r.problems);
    EXPECT_EQ(r.problems.size(), 9u) << joined(r.problems);
}

TEST(SettingsFile, DamagedBeyondReading)
{
    // The text is a std::string because one case holds zero bytes, at which a plain C string would
    // end.
    struct Case {
        std::string text;
        const char *problem;  // nullptr: none
    };
    // The length 5 is given for the binary case; without it the string would stop at the first
    // zero byte and repeat the empty case. The last text is one byte over the limit and nothing
    // but a comment, so its size is the only thing that can be wrong with it.
    const Case cases[] = {
        {"", nullptr},
        {std::string("\0\0\0\xff\xfe", 5), "wiersz 1: nie rozumiem"},
        {"source=tcp:10.0.0.1:1\n", "nie należy do żadnej części"},
        {"[pointing]\nsatellite=\nsatellite=7\n", "żaden satelita nie dał się odczytać"},
        {std::string(navigation::largestSettingsFile + 1, '#'), "nie został odczytany"},
    };
    for (const Case &c : cases) {
        const navigation::SettingsReading r = readSettings(c.text);
        // Whatever the damage, the installation is the default one and not a half-filled one. This
        // holds also for the case in which both satellite lines fail.
        EXPECT_EQ(r.settings.installation, pointing::Installation{});
        EXPECT_FALSE(r.settings.source);
        if (c.problem)
            EXPECT_TRUE(mentions(r.problems, c.problem)) << c.problem << "\n" << joined(r.problems);
        else
            EXPECT_TRUE(r.problems.empty()) << joined(r.problems);
    }

    // Nine zones: the ninth is left out, in words.
    std::string nine = "[pointing]\n";
    for (int i = 0; i < 9; ++i)
        nine += "zone=" + std::to_string(i * 10) + "-" + std::to_string(i * 10 + 5) + "\n";
    const navigation::SettingsReading r = readSettings(nine);
    EXPECT_EQ(r.settings.installation.zones.size(), pointing::maxZones);
    EXPECT_TRUE(mentions(r.problems, "wiersz 10: stref może być najwyżej 8"));
}

TEST(SettingsFile, TheProgramsLanguageReadsBackAndIsWrittenOnlyWhenChosen)
{
    Settings settings;
    settings.source = std::get<navigation::Source>(navigation::parseSource("tcp:192.168.1.10:10110"));
    settings.installation.zones = {{"Maszt", 350, 10, 90}};
    // Without a language, the file as it has always been written.
    const std::string withoutLanguage = "# inmarsat-b: ustawienia programu (opis w inmarsat-b(1))\n"
                                        "[nmea]\n"
                                        "source=tcp:192.168.1.10:10110\n"
                                        "[pointing]\n"
                                        "mask=5\n"
                                        "zone=350-10@90:Maszt\n";
    // The whole text is compared, so a new line, another order of the sections or another form of
    // a number in the written file fails here.
    EXPECT_EQ(navigation::writeSettings(settings), withoutLanguage);
    // A file without the key gives no language at all, which is different from a file in which
    // Polish was chosen.
    EXPECT_EQ(readSettings(withoutLanguage).settings.language, std::nullopt);

    for (language::Language l : {language::Language::Polish, language::Language::English}) {
        settings.language = l;
        const std::string text = navigation::writeSettings(settings);
        // The line breaks at both ends tie the section to its place: it starts on a line of its
        // own, holds just the language and comes directly before [nmea].
        EXPECT_NE(text.find("\n[program]\nlanguage=" + std::string(language::code(l)) + "\n[nmea]\n"),
                  std::string::npos)
            << text;
        const navigation::SettingsReading back = readSettings(text);
        EXPECT_TRUE(back.problems.empty()) << joined(back.problems);
        EXPECT_EQ(back.settings, settings);
    }
}

TEST(SettingsFile, ALanguageThatDoesNotReadIsLeftOutInWords)
{
    // The problems are the full list expected, in order, and not parts of messages, so an
    // additional message fails the case as well.
    struct Case {
        const char *text;
        std::optional<language::Language> language;
        std::vector<std::string> problems;
    };
    // Spaces around the key and the value, a carriage return at the end and quotes are all dropped
    // before the value is compared; its case is not, so "EN" is refused. The key counts only
    // within [program]: in [nmea] it is unknown, and before the first header it belongs nowhere,
    // even though [program] follows.
    const Case cases[] = {
        {"[program]\nlanguage=en\n", language::Language::English, {}},
        {"[program]\n  language = pl \r\n", language::Language::Polish, {}},
        {"[program]\nlanguage=\"en\"\n", language::Language::English, {}},
        {"[program]\nlanguage=de\n", std::nullopt, {"wiersz 2: language może być „pl” albo „en”, a nie „de”"}},
        {"[program]\nlanguage=EN\n", std::nullopt, {"wiersz 2: language może być „pl” albo „en”, a nie „EN”"}},
        {"[program]\nlanguage=\n", std::nullopt, {"wiersz 2: language może być „pl” albo „en”, a nie „”"}},
        {"[program]\nlanguage=en\nlanguage=pl\n", language::Language::English,
         {"wiersz 3: language podano drugi raz; wzięto pierwszy"}},
        // As with every key that stands once: the first line counts, also when it did not read.
        {"[program]\nlanguage=de\nlanguage=pl\n", std::nullopt,
         {"wiersz 2: language może być „pl” albo „en”, a nie „de”",
          "wiersz 3: language podano drugi raz; wzięto pierwszy"}},
        {"[program]\ncolour=blue\nlanguage=en\n", language::Language::English, {"wiersz 2: nieznany klucz „colour”"}},
        {"[nmea]\nlanguage=en\n", std::nullopt, {"wiersz 2: nieznany klucz „language”"}},
        {"language=en\n[program]\n", std::nullopt,
         {"wiersz 1: wiersz „language=en” nie należy do żadnej części ([nmea] albo [pointing])"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const navigation::SettingsReading r = readSettings(c.text);
        EXPECT_EQ(r.settings.language, c.language);
        EXPECT_EQ(r.problems, c.problems);
        // The rest of the file reads as without the part.
        EXPECT_EQ(r.settings.installation, pointing::Installation{});
        EXPECT_FALSE(r.settings.source);
    }
}

// A satellite's polarisation and its orbital elements, kept with it; the
// elements of a satellite not on the list, or lines that do not read, are
// left out in words.
TEST(SettingsFile, PolarisationAndElementsReadBack)
{
    const std::string line1 = "1 26900U 01039A   06106.74503247  .00000045  00000-0  10000-3 0  8290";
    // This line goes on past the 69 columns of an element line; the tests below cut it with
    // substr(0, 69) before it goes into the file.
    const std::string line2 = "2 26900   0.0164 266.5378 0003319  86.1794 182.2590  1.00273847 16981   9300.";
    Settings settings;
    // The polarisation stands between the longitude and the note. The elements come on a line of
    // their own, which names the satellite and sets the two element lines apart with bars.
    navigation::SettingsReading tle = readSettings("[pointing]\nsatellite=I-4 F1 143.5 linear:3.5 od 2009\n"
                                                   "elements=I-4 F1|" + line1 + "|" + line2.substr(0, 69) + "\n");
    ASSERT_TRUE(tle.problems.empty()) << joined(tle.problems);
    const pointing::SatelliteEntry &s = tle.settings.installation.satellites.front();
    EXPECT_TRUE(s.polarisation.linear);
    EXPECT_EQ(s.polarisation.offset, 3.5);
    ASSERT_TRUE(s.elements);
    EXPECT_EQ(s.elements->catalogueNumber, 26900);
    // Two checks of the round trip: the settings read back equal, and writing those again gives
    // the same text, so that saving a file repeatedly does not slowly change it.
    EXPECT_EQ(readSettings(navigation::writeSettings(tle.settings)).settings, tle.settings);
    EXPECT_EQ(navigation::writeSettings(readSettings(navigation::writeSettings(tle.settings)).settings),
              navigation::writeSettings(tle.settings));

    const navigation::SettingsReading bad = readSettings(
        "[pointing]\nsatellite=IOR 64.5\nelements=POR|" + line1 + "|" + line2.substr(0, 69) + "\nelements=IOR|x|y\n"
        "elements=IOR\n");
    ASSERT_EQ(bad.problems.size(), 3u) << joined(bad.problems);
    EXPECT_TRUE(bad.problems[0].starts_with("wiersz 4: elementy orbitalne satelity „IOR”: ")) << bad.problems[0];
    EXPECT_EQ(bad.problems[1], "wiersz 5: elementy orbitalne satelity „IOR”: postać: NAZWA|WIERSZ 1|WIERSZ 2 (dwa "
                               "wiersze TLE)");
    EXPECT_EQ(bad.problems[2], "wiersz 3: elementy orbitalne satelity „POR”, którego nie ma na liście; pominięto");
    EXPECT_EQ(bad.problemsInBoth[2].english,
              "line 3: orbital elements of satellite “POR”, which is not on the list; left out");
    EXPECT_FALSE(bad.settings.installation.satellites.front().elements);
}

// An angle of the elements just short of a full turn is written as
// "360.0000", as the element lines' columns round it, and the file the
// program wrote reads back with the satellite's elements in it.
TEST(SettingsFile, ElementsWithAnAngleRoundedUpToAFullTurnReadBack)
{
    // The elements each case starts from. Every case changes one angle in a copy, so the cases do
    // not affect each other.
    const auto base = orbit::parseTle("1 26900U 01039A   06106.74503247  .00000045  00000-0  10000-3 0  8290",
                                      "2 26900   0.0164 266.5378 0003319  86.1794 182.2590  1.00273847 16981");
    ASSERT_TRUE(base.ok()) << base.error().text();
    struct Case {
        const char *angle;
        double orbit::Elements::*field;
        std::size_t column;  // where it stands on line 2, from 0
    };
    const Case cases[] = {{"node", &orbit::Elements::raan, 17},
                          {"argument of perigee", &orbit::Elements::argumentOfPerigee, 34},
                          {"mean anomaly", &orbit::Elements::meanAnomaly, 43}};
    for (const Case &c : cases) {
        // With four decimals anything from 359.99995 up is written as 360.0000: 359.99996 lies
        // just above that edge, and 360.0 is the full turn itself.
        for (double degrees : {359.99996, 359.99999, 360.0}) {
            SCOPED_TRACE(std::string(c.angle) + " " + std::to_string(degrees));
            orbit::Elements elements = *base;
            // The copy would otherwise carry along what was kept from the lines it was read from,
            // which no longer fits once the angle below is changed.
            elements.tle = {};
            elements.*c.field = degrees;
            Settings settings;
            settings.installation.satellites = {{"I-4 F1", 143.5, "", {}, elements}};
            const std::string text = navigation::writeSettings(settings);
            // Finds the bar in front of the second element line. One more than its position is
            // column 0 of that line, and the case's column is added to that.
            const std::size_t line2 = text.find("|2 26900 ");
            ASSERT_NE(line2, std::string::npos) << text;
            EXPECT_EQ(text.substr(line2 + 1 + c.column, 8), "360.0000") << text;

            const navigation::SettingsReading back = readSettings(text);
            EXPECT_TRUE(back.problems.empty()) << joined(back.problems);
            ASSERT_EQ(back.settings.installation.satellites.size(), 1u);
            const auto &read = back.settings.installation.satellites[0].elements;
            ASSERT_TRUE(read);
            // The angle may come back as 0 or as 360, and both are right. The remainder takes off
            // whole turns: 0 - 359.99996 becomes 0.00004, within the 0.0001 allowed for the
            // rounding to four decimals.
            EXPECT_NEAR(std::remainder((*read).*c.field - degrees, 360.0), 0, 1e-4);
            // The mean motion stands behind the angles on the line, so it would come out wrong if
            // a rounded angle had pushed the columns along.
            EXPECT_EQ(read->meanMotion, base->meanMotion);
        }
    }
}

TEST(SettingsFile, TheBridgePageReadsBackAndBadValuesAreNamedWithoutTheCode)
{
    Settings settings;
    // A reference into the settings: each change to the page below, also setting it back to its
    // defaults, changes what the next writeSettings writes.
    navigation::BridgePageSettings &page = settings.bridgePage;
    page.on = true;
    page.listen.address = "0.0.0.0";
    page.listen.port = 8080;
    page.token = "00112233445566778899aabbccddeeff";
    const navigation::SettingsReading back = readSettings(navigation::writeSettings(settings));
    EXPECT_TRUE(back.problems.empty()) << joined(back.problems);
    EXPECT_EQ(back.settings, settings);
    // Over HTTPS: the certificate's and the key's files.
    page.certificate = "/etc/inmarsat-b/page.crt";
    // The value has single backslashes and a space; both must come back as they are, neither taken
    // as an escape nor as the end of the path.
    page.key = "C:\\Users\\radio\\page key.pem";
    EXPECT_EQ(readSettings(navigation::writeSettings(settings)).settings, settings);
    // Off, at an address of its own, without a code: kept as it is.
    page = {};
    page.listen.address = "192.168.1.5";
    page.listen.port = 80;
    EXPECT_EQ(readSettings(navigation::writeSettings(settings)).settings, settings);
    // Never turned on: no section at all.
    EXPECT_EQ(navigation::writeSettings(Settings{}).find("[bridge]"), std::string::npos);

    struct Case {
        const char *line;
        const char *problem;  // Polish; the English for the first of each kind below
    };
    // An access code of the right length is still refused when its letters are capitals; only the
    // lower-case form written above reads.
    const Case cases[] = {
        {"page=yes", "wiersz 2: page może być „on” albo „off”, a nie „yes”"},
        {"listen=8080x", "wiersz 2: adres strony „8080x”: „8080x” nie jest numerem portu"},
        {"listen=bridge:8080", "wiersz 2: adres strony „bridge:8080”: „bridge” nie jest adresem IPv4"},
        {"token=00112233445566778899AABBCCDDEEFF", "wiersz 2: kod dostępu nie jest 32 cyframi szesnastkowymi; pominięto"},
        {"token=0011", "wiersz 2: kod dostępu nie jest"},
        {"colour=red", "wiersz 2: nieznany klucz „colour”"},
    };
    for (const Case &c : cases) {
        // The bad line always comes second, hence "wiersz 2" in each case, with a good line after
        // it.
        const navigation::SettingsReading r = readSettings(std::string("[bridge]\n") + c.line + "\npage=on\n");
        EXPECT_TRUE(mentions(r.problems, c.problem)) << c.problem << "\n" << joined(r.problems);
        // An address that fails is dropped whole: from "bridge:8080" not even the readable port is
        // taken over.
        EXPECT_EQ(r.settings.bridgePage.listen, bridgepage::ListenAddress{});
        EXPECT_EQ(r.settings.bridgePage.token, "");
        // The code is a secret: not repeated in the message.
        EXPECT_FALSE(mentions(r.problems, "0011")) << joined(r.problems);
    }
    // The first page line counts, so the page stays on although "off" follows.
    const navigation::SettingsReading twice = readSettings("[bridge]\npage=on\npage=off\n");
    EXPECT_TRUE(twice.settings.bridgePage.on);
    EXPECT_TRUE(mentions(twice.problems, "wiersz 3: page podano drugi raz")) << joined(twice.problems);
    // Port 0 is a number but outside 1–65535, so it gets the same message as a text that is no
    // number. The problems come in the order of the lines, 2 and then 3.
    const navigation::SettingsReading english = readSettings("[bridge]\nlisten=0\ntoken=x\n");
    ASSERT_EQ(english.problemsInBoth.size(), 2u);
    EXPECT_EQ(english.problemsInBoth[0].english,
              "line 2: page address “0”: “0” is not a port number (1–65535); possible form: [ADDRESS:]PORT, e.g. 8080 "
              "or 0.0.0.0:8080.");
    EXPECT_EQ(english.problemsInBoth[1].english, "line 3: the access code is not 32 hexadecimal digits; left out");
}
