// The navigation data's words in both languages: each kind of message that
// a source text and a settings file give, the same case in Polish and in
// English; and the phrase table as a whole.
#include "navigation/settingsfile.h"
#include "navigation/source.h"
#include "navigation/words.h"

#include "phrasechecks.h"

#include <gtest/gtest.h>

#include <set>

using language::Language;

namespace {

// Gives the parser's error message, or a parenthesised account of what was read when the text was
// accepted after all. Such an account equals none of the expected messages, so a case that wrongly
// parses fails its comparison and shows the source that came out, instead of ending in an
// exception from std::get.
std::string sourceError(const std::string &text, Language language)
{
    const auto parsed = navigation::parseSource(text, language);
    // The pointer looks into parsed, so parsed has to live until the message has been copied into
    // the returned string.
    if (const auto *error = std::get_if<navigation::SourceError>(&parsed))
        return error->message;
    return "(read as " + navigation::sourceText(std::get<navigation::Source>(parsed)) + ")";
}

} // namespace

TEST(NavigationWords, SourceErrorsInBothLanguages)
{
    struct Case {
        std::string text;
        const char *polish;
        const char *english;
    };
    const Case cases[] = {
        {"  ", "Nie podano źródła danych NMEA.", "No NMEA data source given."},
        {"nmea0183",
         "Nieznane źródło danych NMEA „nmea0183”. Możliwe postacie: serial:PORT[@SZYBKOŚĆ], tcp:HOST:PORT, "
         "udp:[ADRES:]PORT, gpsd[:HOST[:PORT]], signalk[:HOST[:PORT]], file:ŚCIEŻKA.",
         "Unknown NMEA data source “nmea0183”. Possible forms: serial:PORT[@BAUD], tcp:HOST:PORT, "
         "udp:[ADDRESS:]PORT, gpsd[:HOST[:PORT]], signalk[:HOST[:PORT]], file:PATH."},
        {"serial:@4800", "Brak nazwy portu szeregowego, np. serial:/dev/ttyUSB0 albo serial:COM3.",
         "No serial port name, e.g. serial:/dev/ttyUSB0 or serial:COM3."},
        {"serial:/dev/ttyS0@fast", "Szybkość portu szeregowego musi być liczbą od 300 do 4000000, a nie „fast”.",
         "The baud rate must be a number from 300 to 4000000, not “fast”."},
        {"serial:my port", "Nieprawidłowa nazwa portu szeregowego: „my port”.", "Invalid serial port name: “my port”."},
        {"tcp", "Brak adresu: tcp:HOST:PORT, np. tcp:192.168.1.10:10110.",
         "No address: tcp:HOST:PORT, e.g. tcp:192.168.1.10:10110."},
        {"tcp:10.0.0.1", "Brak numeru portu: podaj go po dwukropku, np. tcp:192.168.1.10:10110.",
         "No port number: give it after a colon, e.g. tcp:192.168.1.10:10110."},
        {"tcp:10.0.0.1:", "Brak numeru portu po dwukropku (liczba od 1 do 65535).",
         "No port number after the colon (a number from 1 to 65535)."},
        {"gpsd:host:port", "Numer portu musi być liczbą od 1 do 65535, a nie „port”.",
         "The port number must be a number from 1 to 65535, not “port”."},
        {"tcp::10110", "Brak nazwy lub adresu komputera przed numerem portu.",
         "No host name or address before the port number."},
        {"tcp:bad host:1", "Nieprawidłowa nazwa lub adres komputera: „bad host”.",
         "Invalid host name or address: “bad host”."},
        {"tcp:[::1:10110", "Brak nawiasu „]” zamykającego adres IPv6.", "No “]” closing the IPv6 address."},
        {"tcp:[::1]x", "Po adresie IPv6 w nawiasach może stać tylko „:” i numer portu.",
         "Only “:” and a port number may follow an IPv6 address in brackets."},
        {"tcp:[host]:1", "W nawiasach kwadratowych podaje się tylko adres IPv6.",
         "Only an IPv6 address goes in square brackets."},
        {"tcp:[fe80::1%]:1", "Nieprawidłowy adres IPv6: „fe80::1%”.", "Invalid IPv6 address: “fe80::1%”."},
        {"signalk:::1", "Adres IPv6 należy ująć w nawiasy kwadratowe, np. tcp:[::1]:10110.",
         "Put an IPv6 address in square brackets, e.g. tcp:[::1]:10110."},
        {"udp:plotter:10110",
         "Źródło UDP słucha na adresie IP tego komputera albo grupy multicast, np. udp:239.192.0.1:10110, a nie na "
         "„plotter”.",
         "A UDP source listens on an IP address of this computer or a multicast group, e.g. udp:239.192.0.1:10110, "
         "not on “plotter”."},
        {"file: ", "Brak ścieżki pliku: file:ŚCIEŻKA.", "No file path: file:PATH."},
        {"file:a\x01"
         "b",
         "Ścieżka pliku zawiera znaki sterujące.", "The file path contains control characters."},
        // A "%1" the user typed stays as typed.
        {"udp:%2%1:1", "Źródło UDP słucha na adresie IP tego komputera albo grupy multicast, np. "
                       "udp:239.192.0.1:10110, a nie na „%2%1”.",
         "A UDP source listens on an IP address of this computer or a multicast group, e.g. udp:239.192.0.1:10110, "
         "not on “%2%1”."},
    };
    for (const Case &c : cases) {
        // Names the input in a failure message; the loop shares its EXPECT lines between the
        // cases, so the line number alone would not tell them apart.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(sourceError(c.text, Language::Polish), c.polish);
        EXPECT_EQ(sourceError(c.text, Language::English), c.english);
        // Called without a language, the parser has to answer in Polish, so callers that pass none
        // depend on this default. std::get throws if the text was accepted, which ends the test
        // here.
        EXPECT_EQ(std::get<navigation::SourceError>(navigation::parseSource(c.text)).message, c.polish);
    }
    // The list of forms has the same Polish default, and must be the very phrase of the table, not
    // a second copy of its wording.
    EXPECT_EQ(navigation::sourceForms(), navigation::words::sourceForms.polish);
    EXPECT_EQ(navigation::sourceForms(Language::English), navigation::words::sourceForms.english);
}

TEST(NavigationWords, SettingsProblemsInBothLanguages)
{
    std::string nineZones = "[pointing]\n";
    for (int i = 0; i < 9; ++i)
        nineZones += "zone=" + std::to_string(i * 10) + "-" + std::to_string(i * 10 + 5) + "\n";
    // The expected text is that of the last problem a file gives. A case whose text causes several
    // problems must therefore put the one it is about at the end.
    struct Case {
        std::string text;
        const char *polish;   // the last problem, whole
        const char *english;
        bool beginning = false;  // only how the problem begins: the rest the pointing checks say
    };
    const Case cases[] = {
        {"[kolory]\n", "wiersz 1: nieznana część „[kolory]”; jej wiersze pominięto",
         "line 1: unknown section “[kolory]”; its lines skipped"},
        {"[nmea]\ngarbage\n", "wiersz 2: nie rozumiem „garbage”", "line 2: cannot read “garbage”"},
        {"mask=5\n", "wiersz 1: wiersz „mask=5” nie należy do żadnej części ([nmea] albo [pointing])",
         "line 1: line “mask=5” is in no section ([nmea] or [pointing])"},
        {"[nmea]\ncolour=blue\n", "wiersz 2: nieznany klucz „colour”", "line 2: unknown key “colour”"},
        {"[nmea]\nchecksum=optional\n\nchecksum=required\n", "wiersz 4: checksum podano drugi raz; wzięto pierwszy",
         "line 4: checksum given twice; the first taken"},
        {"[program]\nlanguage=de\n", "wiersz 2: language może być „pl” albo „en”, a nie „de”",
         "line 2: language may be “pl” or “en”, not “de”"},
        {"[nmea]\nsource=tcp:10.0.0.1\n",
         "wiersz 2: źródło danych „tcp:10.0.0.1”: Brak numeru portu: podaj go po dwukropku, np. "
         "tcp:192.168.1.10:10110.",
         "line 2: data source “tcp:10.0.0.1”: No port number: give it after a colon, e.g. tcp:192.168.1.10:10110."},
        {"[nmea]\nchecksum=maybe\n", "wiersz 2: checksum może być „required” albo „optional”, a nie „maybe”",
         "line 2: checksum may be “required” or “optional”, not “maybe”"},
        {"[pointing]\nmask=45\n", "wiersz 2: maska „45”: ", "line 2: mask “45”: ", true},
        {"[pointing]\nzone=10-10:Nic\n", "wiersz 2: strefa „10-10:Nic”: ", "line 2: zone “10-10:Nic”: ", true},
        {nineZones, "wiersz 10: stref może być najwyżej 8; tę pominięto", "line 10: at most 8 zones; this one skipped"},
        {"[pointing]\nsatellite=IOR 64.5\nsatellite=Zły 200\n", "wiersz 3: satelita „Zły 200”: ",
         "line 3: satellite “Zły 200”: ", true},
        {"[pointing]\nsatellite=IOR 64.5\nsatellite=ior 10\n", "wiersz 3: satelita „ior 10”: ",
         "line 3: satellite “ior 10”: ", true},
        {"[pointing]\nsatellite=\n", "żaden satelita nie dał się odczytać; wzięto cztery regiony oceaniczne",
         "no satellite could be read; the four ocean regions taken"},
        {std::string(navigation::largestSettingsFile + 1, '#'),
         "plik ustawień jest większy niż 256 KiB i nie został odczytany",
         "the settings file is larger than 256 KiB and was not read"},
    };
    for (const Case &c : cases) {
        // The oversized case is more than 256 KiB long, so the trace shows just the first 60
        // bytes.
        SCOPED_TRACE(c.text.substr(0, 60));
        const navigation::SettingsReading r = navigation::readSettings(c.text);
        // These two checks stop the test when they fail, because the code below could not go on:
        // back() needs at least one problem, and the loop uses one index for both lists.
        ASSERT_FALSE(r.problemsInBoth.empty());
        ASSERT_EQ(r.problems.size(), r.problemsInBoth.size());
        // The plain list is the Polish side of the bilingual one, in the same order. This covers
        // the earlier problems too, while the English wording is checked for the last one.
        for (std::size_t i = 0; i < r.problems.size(); ++i)
            EXPECT_EQ(r.problems[i], r.problemsInBoth[i].polish);
        const language::Both &last = r.problemsInBoth.back();
        if (c.beginning) {
            EXPECT_TRUE(last.polish.starts_with(c.polish)) << last.polish;
            EXPECT_TRUE(last.english.starts_with(c.english)) << last.english;
            // The end of the message comes from another part of the program, so its wording is
            // left open; but it must be there. A message that stopped after the prefix would name
            // the value and not say why it was refused.
            EXPECT_GT(last.english.size(), std::string_view(c.english).size()) << last.english;  // and why
        } else {
            EXPECT_EQ(last.in(Language::Polish), c.polish);
            EXPECT_EQ(last.in(Language::English), c.english);
        }
    }
}

TEST(NavigationWords, SettingsFileHeadingInItsLanguage)
{
    // No language is chosen here. The heading is then Polish and no [program] section is written,
    // so the file does not turn the default into a choice.
    navigation::Settings settings;
    EXPECT_TRUE(navigation::writeSettings(settings).starts_with(
        "# inmarsat-b: ustawienia programu (opis w inmarsat-b(1))\n[pointing]\n"));
    // Choosing Polish gives the same heading as no choice, but the choice itself is now written as
    // language=pl, ahead of [pointing], and so survives a later change of the default.
    settings.language = Language::Polish;
    EXPECT_TRUE(navigation::writeSettings(settings).starts_with(
        "# inmarsat-b: ustawienia programu (opis w inmarsat-b(1))\n[program]\nlanguage=pl\n"));
    settings.language = Language::English;
    EXPECT_TRUE(navigation::writeSettings(settings).starts_with(
        "# inmarsat-b: program settings (see inmarsat-b(1))\n[program]\nlanguage=en\n"));
}

// The check returns a list of complaints rather than a yes or no, so comparing it with an empty
// list makes a failure print what is wrong with which phrase. It runs over the whole table, so a
// phrase added there is checked without a new case here.
TEST(NavigationWords, EveryPhraseHasItsPlacesInBothAndNoPolishInEnglish)
{
    // Polish quotes „so”, English “so”: the closing mark is the same.
    EXPECT_EQ(phrases::problems(navigation::words::all), std::vector<std::string>());
}
