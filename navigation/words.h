// Every phrase the navigation data's plain part says to the user, in Polish
// and English: why a source text is no source, and what a settings file held
// that could not be read. %1 to %9 are the names and figures.
#pragma once

#include "language/language.h"

#include <array>

namespace navigation::words {

using language::Phrase;

// A text the user typed or a file held, in the language's quotation marks.
inline constexpr Phrase quoted{"„%1”", "“%1”"};

// The source texts.
inline constexpr Phrase sourceForms{
    "serial:PORT[@SZYBKOŚĆ], tcp:HOST:PORT, udp:[ADRES:]PORT, gpsd[:HOST[:PORT]], signalk[:HOST[:PORT]], "
    "file:ŚCIEŻKA",
    "serial:PORT[@BAUD], tcp:HOST:PORT, udp:[ADDRESS:]PORT, gpsd[:HOST[:PORT]], signalk[:HOST[:PORT]], "
    "file:PATH"};
inline constexpr Phrase noSource{"Nie podano źródła danych NMEA.", "No NMEA data source given."};
// %1 the text, %2 the forms.
inline constexpr Phrase unknownSource{"Nieznane źródło danych NMEA %1. Możliwe postacie: %2.",
                                      "Unknown NMEA data source %1. Possible forms: %2."};
inline constexpr Phrase noPort{"Brak numeru portu po dwukropku (liczba od 1 do 65535).",
                               "No port number after the colon (a number from 1 to 65535)."};
inline constexpr Phrase badPort{"Numer portu musi być liczbą od 1 do 65535, a nie %1.",
                                "The port number must be a number from 1 to 65535, not %1."};
inline constexpr Phrase portRequired{"Brak numeru portu: podaj go po dwukropku, np. tcp:192.168.1.10:10110.",
                                     "No port number: give it after a colon, e.g. tcp:192.168.1.10:10110."};
inline constexpr Phrase noHost{"Brak nazwy lub adresu komputera przed numerem portu.",
                               "No host name or address before the port number."};
inline constexpr Phrase badHost{"Nieprawidłowa nazwa lub adres komputera: %1.", "Invalid host name or address: %1."};
inline constexpr Phrase tcpNoAddress{"Brak adresu: tcp:HOST:PORT, np. tcp:192.168.1.10:10110.",
                                     "No address: tcp:HOST:PORT, e.g. tcp:192.168.1.10:10110."};
inline constexpr Phrase ipv6Unclosed{"Brak nawiasu „]” zamykającego adres IPv6.", "No “]” closing the IPv6 address."};
inline constexpr Phrase afterIpv6{"Po adresie IPv6 w nawiasach może stać tylko „:” i numer portu.",
                                  "Only “:” and a port number may follow an IPv6 address in brackets."};
inline constexpr Phrase bracketsForIpv6{"W nawiasach kwadratowych podaje się tylko adres IPv6.",
                                        "Only an IPv6 address goes in square brackets."};
inline constexpr Phrase badIpv6{"Nieprawidłowy adres IPv6: %1.", "Invalid IPv6 address: %1."};
inline constexpr Phrase ipv6NeedsBrackets{"Adres IPv6 należy ująć w nawiasy kwadratowe, np. tcp:[::1]:10110.",
                                          "Put an IPv6 address in square brackets, e.g. tcp:[::1]:10110."};
inline constexpr Phrase udpAddress{
    "Źródło UDP słucha na adresie IP tego komputera albo grupy multicast, np. udp:239.192.0.1:10110, a nie na %1.",
    "A UDP source listens on an IP address of this computer or a multicast group, e.g. udp:239.192.0.1:10110, "
    "not on %1."};
// %1 and %2 the lowest and highest speed, %3 the text.
inline constexpr Phrase badBaud{"Szybkość portu szeregowego musi być liczbą od %1 do %2, a nie %3.",
                                "The baud rate must be a number from %1 to %2, not %3."};
inline constexpr Phrase noSerialPort{"Brak nazwy portu szeregowego, np. serial:/dev/ttyUSB0 albo serial:COM3.",
                                     "No serial port name, e.g. serial:/dev/ttyUSB0 or serial:COM3."};
inline constexpr Phrase badSerialPort{"Nieprawidłowa nazwa portu szeregowego: %1.", "Invalid serial port name: %1."};
inline constexpr Phrase noFilePath{"Brak ścieżki pliku: file:ŚCIEŻKA.", "No file path: file:PATH."};
inline constexpr Phrase controlInPath{"Ścieżka pliku zawiera znaki sterujące.",
                                      "The file path contains control characters."};

// The settings file: its first line, as written.
inline constexpr Phrase settingsHeading{"# inmarsat-b: ustawienia programu (opis w inmarsat-b(1))",
                                        "# inmarsat-b: program settings (see inmarsat-b(1))"};
// What could not be read; %1 is the line's number, %2 what it held (quoted)
// or its key.
inline constexpr Phrase settingsTooLarge{"plik ustawień jest większy niż %1 KiB i nie został odczytany",
                                         "the settings file is larger than %1 KiB and was not read"};
inline constexpr Phrase unknownSection{"wiersz %1: nieznana część %2; jej wiersze pominięto",
                                       "line %1: unknown section %2; its lines skipped"};
inline constexpr Phrase unreadableLine{"wiersz %1: nie rozumiem %2", "line %1: cannot read %2"};
inline constexpr Phrase outsideSections{"wiersz %1: wiersz %2 nie należy do żadnej części ([nmea] albo [pointing])",
                                        "line %1: line %2 is in no section ([nmea] or [pointing])"};
inline constexpr Phrase unknownKey{"wiersz %1: nieznany klucz %2", "line %1: unknown key %2"};
inline constexpr Phrase givenTwice{"wiersz %1: %2 podano drugi raz; wzięto pierwszy",
                                   "line %1: %2 given twice; the first taken"};
// %3 why, a sentence of its own.
inline constexpr Phrase badSource{"wiersz %1: źródło danych %2: %3", "line %1: data source %2: %3"};
inline constexpr Phrase badChecksumOption{"wiersz %1: checksum może być „required” albo „optional”, a nie %2",
                                          "line %1: checksum may be “required” or “optional”, not %2"};
inline constexpr Phrase badLanguage{"wiersz %1: language może być „pl” albo „en”, a nie %2",
                                    "line %1: language may be “pl” or “en”, not %2"};
inline constexpr Phrase badMask{"wiersz %1: maska %2: %3", "line %1: mask %2: %3"};
inline constexpr Phrase badZone{"wiersz %1: strefa %2: %3", "line %1: zone %2: %3"};
// %2 the most zones.
inline constexpr Phrase tooManyZones{"wiersz %1: stref może być najwyżej %2; tę pominięto",
                                     "line %1: at most %2 zones; this one skipped"};
inline constexpr Phrase badSatellite{"wiersz %1: satelita %2: %3", "line %1: satellite %2: %3"};
inline constexpr Phrase badElements{"wiersz %1: elementy orbitalne satelity %2: %3",
                                     "line %1: orbital elements of satellite %2: %3"};
inline constexpr Phrase elementsWithoutSatellite{
    "wiersz %1: elementy orbitalne satelity %2, którego nie ma na liście; pominięto",
    "line %1: orbital elements of satellite %2, which is not on the list; left out"};
inline constexpr Phrase elementsForm{"postać: NAZWA|WIERSZ 1|WIERSZ 2 (dwa wiersze TLE)",
                                     "form: NAME|LINE 1|LINE 2 (the two lines of a TLE)"};
inline constexpr Phrase noSatelliteRead{"żaden satelita nie dał się odczytać; wzięto cztery regiony oceaniczne",
                                        "no satellite could be read; the four ocean regions taken"};
// The bridge page: on or off, where it listens, its access token (never
// quoted: it is a secret).
inline constexpr Phrase badPageSwitch{"wiersz %1: page może być „on” albo „off”, a nie %2",
                                      "line %1: page may be “on” or “off”, not %2"};
inline constexpr Phrase badListen{"wiersz %1: adres strony %2: %3", "line %1: page address %2: %3"};
inline constexpr Phrase badToken{"wiersz %1: kod dostępu nie jest 32 cyframi szesnastkowymi; pominięto",
                                 "line %1: the access code is not 32 hexadecimal digits; left out"};

// Every phrase above, for the checks that go through them all.
inline constexpr std::array all{
    &quoted,          &sourceForms,     &noSource,          &unknownSource,   &noPort,           &badPort,
    &portRequired,    &noHost,          &badHost,           &tcpNoAddress,    &ipv6Unclosed,     &afterIpv6,
    &bracketsForIpv6, &badIpv6,         &ipv6NeedsBrackets, &udpAddress,      &badBaud,          &noSerialPort,
    &badSerialPort,   &noFilePath,      &controlInPath,     &settingsHeading, &settingsTooLarge, &unknownSection,
    &unreadableLine,  &outsideSections, &unknownKey,        &givenTwice,      &badSource,        &badChecksumOption,
    &badLanguage,     &badMask,         &badZone,           &tooManyZones,    &badSatellite,     &noSatelliteRead,
    &badPageSwitch,   &badListen,       &badToken,
};

} // namespace navigation::words
