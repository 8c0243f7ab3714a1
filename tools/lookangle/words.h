// Every word the tool itself gives the user, in Polish and in English: its
// usage and help, its messages, the lines of its text output and its events.
// Each phrase is a whole sentence or a whole column, with %1 to %9 for the
// names and figures (language/language.h). The words of the libraries come
// from their own tables: the verdicts and the satellite to use (pointing),
// the calculator's messages and figures (calculator), the route files'
// errors (voyage), the element files' errors (orbit).
#pragma once

#include "language/language.h"

namespace lookangle::words {

using language::Phrase;

// ------------------------------------------------------------ usage and help

inline constexpr Phrase usage{
    "Użycie: inmarsat-lookangle [--language pl|en] [--separator C] [--satellite NAZWA]...\n"
    "                           [--json] [--exact] [--heading KURS] [--zone STREFA]...\n"
    "                           [--mask STOPNIE] [--satellite-list PLIK]\n"
    "                           [--elements PLIK]... [--time CZAS] [--day] [--]\n"
    "                           SZER_ST SZER_MIN N|S DŁ_ST DŁ_MIN W|E\n"
    "       inmarsat-lookangle [OPCJE] [--nmea-no-checksum] --nmea PLIK|-\n"
    "       inmarsat-lookangle [OPCJE] --route PLIK [--depart CZAS --speed WĘZŁY]\n"
    "                           [--step MINUTY]\n",
    "Usage: inmarsat-lookangle [--language pl|en] [--separator C] [--satellite NAME]...\n"
    "                          [--json] [--exact] [--heading DEG] [--zone ZONE]...\n"
    "                          [--mask DEG] [--satellite-list FILE]\n"
    "                          [--elements FILE]... [--time TIME] [--day] [--]\n"
    "                          LAT_DEG LAT_MIN N|S LON_DEG LON_MIN W|E\n"
    "       inmarsat-lookangle [OPTIONS] [--nmea-no-checksum] --nmea FILE|-\n"
    "       inmarsat-lookangle [OPTIONS] --route FILE [--depart TIME --speed KN]\n"
    "                          [--step MIN]\n"};

inline constexpr Phrase help{
    "Kąty elewacji i azymutu anteny INMARSAT B dla jednej pozycji statku, tak jak\n"
    "pokazuje je okno obliczania azymutu i elewacji anteny.\n"
    "\n"
    "  SZER_ST SZER_MIN N|S   szerokość: stopnie (do 2 znaków), minuty (do 4), półkula\n"
    "  DŁ_ST DŁ_MIN W|E       długość: stopnie (do 3 znaków), minuty (do 4), półkula\n"
    "\n"
    "  --language pl|en       język tekstu, komunikatów i pomocy: pl (polski,\n"
    "                         domyślnie) albo en (angielski); klucze JSON są te same\n"
    "  --separator C          separator dziesiętny (domyślnie z ustawień regionalnych)\n"
    "  --satellite NAZWA      tylko ten satelita: AOR-E, AOR-W, IOR, POR albo nazwa\n"
    "                         z listy --satellite-list (można powtarzać)\n"
    "  --json                 jeden obiekt JSON zamiast tekstu\n"
    "  --exact                obok kątów kalkulatora kąty dokładne (elipsoida WGS-84,\n"
    "                         z dokładnością 0,1 st.) i czy satelita jest nad horyzontem\n"
    "  --heading KURS         kurs rzeczywisty statku, 0 do 360 st. (separator jak\n"
    "                         w pozycji): dodaje namiar satelity od dziobu\n"
    "  --nmea PLIK            zamiast sześciu słów: pozycje z danych NMEA 0183 w pliku\n"
    "                         (- to wejście standardowe), jeden wynik na każdą pozycję;\n"
    "                         kurs rzeczywisty z danych (HDT, THS albo HDG ze znaną\n"
    "                         deklinacją) jak --heading\n"
    "  --nmea-no-checksum     czytaj też zdania bez sumy kontrolnej (*hh), np. ze starego\n"
    "                         urządzenia, które jej nie wysyła; domyślnie są odrzucane\n"
    "\n"
    "Instalacja anteny (liczby z kropką przed ułamkiem, np. 12.5); każda z tych opcji\n"
    "ocenia satelity na kątach dokładnych (jak --exact) i wskazuje satelitę do użycia:\n"
    "  --zone OD-DO[@ELEWACJA][:NAZWA]\n"
    "                         strefa blokady: sektor namiarów od dziobu od OD do DO\n"
    "                         zgodnie z ruchem wskazówek zegara, zasłonięty poniżej\n"
    "                         elewacji (bez @: cały); bez nazwy „strefa N” (N to jej\n"
    "                         miejsce); można powtarzać, np. --zone 350-10@25:Maszt\n"
    "  --mask STOPNIE         maska elewacji, od 0 do 30 st. (domyślnie 5)\n"
    "  --satellite-list PLIK  satelici zamiast AOR-E, AOR-W, IOR i POR: w każdym wierszu\n"
    "                         NAZWA DŁUGOŚĆ [linear|linear:PRZESUNIĘCIE] [OPIS]\n"
    "                         (stopnie na wschód, na zachód ujemne; linear: polaryzacja\n"
    "                         liniowa); puste wiersze i komentarze od # są pomijane;\n"
    "                         satelita o nazwie regionu ma też kąty kalkulatora\n"
    "\n"
    "Satelity w ruchu; każda z tych opcji ocenia satelity w jednej chwili, jak\n"
    "instalacja anteny, i dodaje skos polaryzacji, azymut magnetyczny i deklinację\n"
    "magnetyczną z modelu WMM2025:\n"
    "  --elements PLIK        elementy orbitalne: TLE (dwu- albo trzywierszowe) albo OMM\n"
    "                         (XML, CSV, JSON); zestaw o nazwie albo numerze katalogowym\n"
    "                         satelity z listy należy do niego, każdy inny dodaje\n"
    "                         satelitę; satelita z elementami nie ma kątów kalkulatora;\n"
    "                         można powtarzać\n"
    "  --time CZAS            chwila oceny, ISO 8601, np. 2027-01-05T10:00:00Z\n"
    "                         (domyślnie zegar komputera); z --nmea każda pozycja\n"
    "                         w swoim czasie, a ta data tam, gdzie dane jej nie podają\n"
    "  --day                  dla każdego satelity najniższa i najwyższa elewacja\n"
    "                         w ciągu doby wokół tej chwili i godziny poniżej maski\n"
    "\n"
    "Trasa (zamiast pozycji; kurs nad dnem odcinka trasy służy za kurs statku):\n"
    "  --route PLIK           trasa z pliku RTZ albo GPX: zmiany satelity, przerwy bez\n"
    "                         satelity, regiony podawane przez kalkulator, podsumowanie;\n"
    "                         z --json próbki i zdarzenia jako wiersze JSON\n"
    "  --depart CZAS          czas wyjścia z pierwszego punktu, ISO 8601, np.\n"
    "                         2027-01-05T10:00:00Z; razem z --speed zastępuje\n"
    "                         czasy z pliku\n"
    "  --speed WĘZŁY          prędkość na całej trasie, w węzłach\n"
    "  --step MINUTY          co ile minut próbka trasy (domyślnie 10)\n"
    "\n"
    "  --                     koniec opcji (np. przed ujemnymi stopniami: -- -5 ...)\n"
    "  --help, --version\n"
    "\n"
    "Przykład: inmarsat-lookangle 54 30 N 18 40 E\n"
    "          inmarsat-lookangle --exact --heading 90 54 30 N 18 40 E\n"
    "          inmarsat-lookangle --heading 90 --zone 200-250@30:Komin 54 30 N 18 40 E\n"
    "          gpspipe -r | inmarsat-lookangle --nmea - --json\n"
    "          inmarsat-lookangle --route trasa.rtz --zone 160-200:Komin\n"
    "          inmarsat-lookangle --elements geo.tle --day 70 00 N 10 00 E\n",
    "Elevation and azimuth of an INMARSAT B antenna for one ship's position, as the\n"
    "antenna's azimuth and elevation window shows them.\n"
    "\n"
    "  LAT_DEG LAT_MIN N|S    latitude: degrees (up to 2 characters), minutes (up to 4),\n"
    "                         hemisphere\n"
    "  LON_DEG LON_MIN W|E    longitude: degrees (up to 3 characters), minutes (up to 4),\n"
    "                         hemisphere\n"
    "\n"
    "  --language pl|en       language of the text, the messages and the help: pl\n"
    "                         (Polish, the default) or en (English); JSON keys stay\n"
    "  --separator C          decimal separator (by default the regional settings' one)\n"
    "  --satellite NAME       only this satellite: AOR-E, AOR-W, IOR, POR or a name\n"
    "                         from --satellite-list (may be repeated)\n"
    "  --json                 one JSON object instead of text\n"
    "  --exact                beside the calculator's angles the true ones (WGS-84\n"
    "                         ellipsoid, to 0.1°) and whether the satellite is above\n"
    "                         the horizon\n"
    "  --heading DEG          the ship's true heading, 0 to 360° (separator as in the\n"
    "                         position): adds each satellite's bearing from the bow\n"
    "  --nmea FILE            instead of the six words: positions from NMEA 0183 data\n"
    "                         in the file (- is standard input), one result a fix; the\n"
    "                         true heading from the data (HDT, THS, or HDG with a known\n"
    "                         variation) as --heading\n"
    "  --nmea-no-checksum     also read sentences without a checksum (*hh), e.g. from\n"
    "                         an old device that sends none; by default they are dropped\n"
    "\n"
    "The antenna's installation (numbers with a full stop, e.g. 12.5); each of these\n"
    "options judges the satellites on their true angles (as --exact) and names the\n"
    "satellite to use:\n"
    "  --zone FROM-TO[@ELEVATION][:NAME]\n"
    "                         blockage zone: the sector of bearings from the bow from\n"
    "                         FROM clockwise to TO, blocked below the elevation\n"
    "                         (without @: all of it); without a name \"zone N\" (N its\n"
    "                         place); may be repeated, e.g. --zone 350-10@25:Mast\n"
    "  --mask DEG             elevation mask, 0 to 30° (5 by default)\n"
    "  --satellite-list FILE  satellites instead of AOR-E, AOR-W, IOR and POR, one a\n"
    "                         line: NAME LONGITUDE [linear|linear:OFFSET] [NOTE]\n"
    "                         (degrees east, west negative; linear: linear\n"
    "                         polarisation); blank lines and # comments are skipped;\n"
    "                         a satellite named after a region also has the\n"
    "                         calculator's angles\n"
    "\n"
    "Satellites that move; each of these options judges the satellites at one\n"
    "moment, as the antenna's installation does, and adds the polarisation skew, the\n"
    "magnetic azimuth and the declination from the WMM2025 model:\n"
    "  --elements FILE        orbital elements: TLE (two- or three-line) or OMM (XML,\n"
    "                         CSV, JSON); a set with the name or catalogue number of a\n"
    "                         satellite of the list belongs to it, any other adds a\n"
    "                         satellite; a satellite with elements has no calculator\n"
    "                         angles; may be repeated\n"
    "  --time TIME            the moment judged, ISO 8601, e.g. 2027-01-05T10:00:00Z\n"
    "                         (by default the computer's clock); with --nmea each fix\n"
    "                         at its own time, on this date where the data gives none\n"
    "  --day                  for each satellite the lowest and highest elevation over\n"
    "                         the day around that moment, and the hours below the mask\n"
    "\n"
    "Route (instead of a position; the leg's course over ground is the ship's\n"
    "heading):\n"
    "  --route FILE           route from an RTZ or GPX file: hand-overs, stretches\n"
    "                         without a satellite, regions the calculator gives, a\n"
    "                         summary; with --json the samples and events as JSON lines\n"
    "  --depart TIME          departure from the first waypoint, ISO 8601, e.g.\n"
    "                         2027-01-05T10:00:00Z; with --speed it replaces the file's\n"
    "                         times\n"
    "  --speed KN             speed over the whole route, in knots\n"
    "  --step MIN             minutes between the route's samples (10 by default)\n"
    "\n"
    "  --                     end of the options (e.g. before negative degrees: -- -5 ...)\n"
    "  --help, --version\n"
    "\n"
    "Examples: inmarsat-lookangle 54 30 N 18 40 E\n"
    "          inmarsat-lookangle --exact --heading 90 54 30 N 18 40 E\n"
    "          inmarsat-lookangle --heading 90 --zone 200-250@30:Funnel 54 30 N 18 40 E\n"
    "          gpspipe -r | inmarsat-lookangle --nmea - --json\n"
    "          inmarsat-lookangle --route route.rtz --zone 160-200:Funnel\n"
    "          inmarsat-lookangle --elements geo.tle --day 70 00 N 10 00 E\n"};

// ----------------------------------------------------------------- wrong usage

// %1: the option.
inline constexpr Phrase noValue{"brak wartości opcji %1", "no value for the option %1"};
inline constexpr Phrase noFileName{"brak nazwy pliku opcji %1", "no file name for the option %1"};
inline constexpr Phrase unknownOption{"nieznana opcja: %1", "unknown option: %1"};
// %1: the word given.
inline constexpr Phrase badLanguage{"język musi być pl albo en: %1", "the language must be pl or en: %1"};
inline constexpr Phrase badSeparator{"separator musi być jednym znakiem (UTF-8)",
                                     "the separator must be one character (UTF-8)"};
inline constexpr Phrase badHeading{"kurs musi być liczbą od 0 do 360: %1",
                                   "the heading must be a number from 0 to 360: %1"};
inline constexpr Phrase badSpeed{
    "prędkość (węzły) musi być liczbą większą od zera, z kropką przed ułamkiem (np. 12.5): %1",
    "the speed (knots) must be a number above zero, with a full stop before any fraction (e.g. 12.5): %1"};
inline constexpr Phrase badStep{
    "krok (minuty) musi być liczbą większą od zera, z kropką przed ułamkiem (np. 12.5): %1",
    "the step (minutes) must be a number above zero, with a full stop before any fraction (e.g. 12.5): %1"};
inline constexpr Phrase badDeparture{"czas wyjścia musi być czasem ISO 8601, np. 2027-01-05T10:00:00Z: %1",
                                     "the departure must be an ISO 8601 time, e.g. 2027-01-05T10:00:00Z: %1"};
inline constexpr Phrase badTime{"chwila oceny musi być czasem ISO 8601, np. 2027-01-05T10:00:00Z: %1",
                                "the moment judged must be an ISO 8601 time, e.g. 2027-01-05T10:00:00Z: %1"};
inline constexpr Phrase badLatitudeHemisphere{"półkula musi być N lub S: %1", "the hemisphere must be N or S: %1"};
inline constexpr Phrase badLongitudeHemisphere{"półkula musi być W lub E: %1", "the hemisphere must be W or E: %1"};
inline constexpr Phrase unknownSatellite{"nieznany satelita: %1", "unknown satellite: %1"};
// %2: the list file.
inline constexpr Phrase unknownOnList{"nieznany satelita: %1 (nie ma go na liście %2)",
                                      "unknown satellite: %1 (not on the list %2)"};
inline constexpr Phrase unknownWithElements{
    "nieznany satelita: %1 (nie ma go ani na liście satelitów, ani w elementach orbitalnych)",
    "unknown satellite: %1 (neither on the satellite list nor in the orbital elements)"};

inline constexpr Phrase routeAndNmea{"--route i --nmea wykluczają się", "--route and --nmea cannot go together"};
inline constexpr Phrase routeAndWords{"--route zastępuje sześć słów pozycji",
                                      "--route takes the place of the six position words"};
inline constexpr Phrase routeAndHeading{"--heading nie działa z --route: kursem statku jest kurs odcinka trasy",
                                        "--heading does not work with --route: the ship's heading is the leg's course"};
inline constexpr Phrase routeAndTime{
    "--time nie działa z --route: każda próbka trasy jest oceniana w swoim czasie",
    "--time does not work with --route: each sample of the route is judged at its own time"};
inline constexpr Phrase routeAndDay{"--day nie działa z --route: dobę podaje się dla pozycji albo z --nmea",
                                    "--day does not work with --route: the day is given for a position or with --nmea"};
inline constexpr Phrase departAndSpeed{"--depart i --speed podaje się razem", "--depart and --speed go together"};
inline constexpr Phrase onlyWithRoute{"--depart, --speed i --step działają tylko z --route",
                                      "--depart, --speed and --step work only with --route"};
inline constexpr Phrase nmeaAndWords{"--nmea zastępuje sześć słów pozycji",
                                     "--nmea takes the place of the six position words"};
inline constexpr Phrase noChecksumWithoutNmea{"--nmea-no-checksum działa tylko z --nmea",
                                              "--nmea-no-checksum works only with --nmea"};
inline constexpr Phrase sixWords{"potrzeba sześciu słów pozycji", "six position words are needed"};
// %1: the step in minutes; %2: the samples it gives; %3: the most there may be.
inline constexpr Phrase tooManySamples{
    "co %1 min trasa ma %2 próbek, a może ich być najwyżej %3: podaj dłuższy krok (--step)",
    "every %1 min the route has %2 samples, and there may be at most %3: give a longer step (--step)"};

// ---------------------------------------------------------------- files

// %1: the file.
inline constexpr Phrase cannotOpen{"nie można otworzyć pliku %1", "cannot open the file %1"};
inline constexpr Phrase listCannotOpen{"nie można otworzyć pliku listy satelitów %1",
                                       "cannot open the satellite list file %1"};
inline constexpr Phrase listCannotRead{"nie można przeczytać pliku listy satelitów %1",
                                       "cannot read the satellite list file %1"};
inline constexpr Phrase listTooLarge{
    "Lista satelitów %1: plik jest za duży na listę satelitów (ponad 1 MiB).",
    "Satellite list %1: the file is too large for a satellite list (over 1 MiB)."};
// %1: the file; %2: what is wrong (pointing's words), or %2 the line and
// %3 what is wrong there.
inline constexpr Phrase listError{"Lista satelitów %1: %2", "Satellite list %1: %2"};
inline constexpr Phrase listLineError{"Lista satelitów %1, wiersz %2: %3", "Satellite list %1, line %2: %3"};
// %1: the element file that adds the last satellite; %2: the satellites it
// would make; %3: the most there may be.
inline constexpr Phrase tooManyWithElements{
    "Elementy orbitalne %1: satelitów byłoby %2, a może ich być najwyżej %3.",
    "Orbital elements %1: there would be %2 satellites, and there may be at most %3."};

// -------------------------------------------------------------- one result

inline constexpr Phrase latitudeLine{"Szerokość: %1", "Latitude:  %1"};
inline constexpr Phrase longitudeLine{"Długość:   %1", "Longitude: %1"};
// The moment judged, ISO 8601 UTC.
inline constexpr Phrase timeLine{"Czas UTC:  %1", "UTC time:  %1"};
// A figure to a tenth of a degree, with the regional separator.
inline constexpr Phrase degrees{"%1 st.", "%1°"};
// The columns of a satellite's line, two spaces apart. %1, %2: the
// calculator's figures with its unit (calculator/words.h), or "-".
inline constexpr Phrase calculatorFigures{"elewacja %1  azymut %2", "elevation %1  azimuth %2"};
inline constexpr Phrase fromBow{"od dziobu %1", "from the bow %1"};
// %1, %2: the true elevation and azimuth (degrees).
inline constexpr Phrase exactFigures{"dokładnie %1 / %2", "exact %1 / %2"};
inline constexpr Phrase exactNone{"dokładnie -", "exact -"};
inline constexpr Phrase aboveHorizon{"nad horyzontem", "above the horizon"};
inline constexpr Phrase belowHorizon{"pod horyzontem", "below the horizon"};
inline constexpr Phrase outsideCalculator{"poza kalkulatorem", "not in the calculator"};
inline constexpr Phrase unavailable{"niedostępny", "unavailable"};
// %1: the calculator's message.
inline constexpr Phrase calculatorError{"błąd: %1", "error: %1"};
// %1: the calculator's message; %2: the word it could not read.
inline constexpr Phrase badWord{"%1 (%2)", "%1 (%2)"};

// What a satellite judged at a moment shows beside its angles, on the line
// below them: these clauses, "; " between them.
inline constexpr Phrase magneticAzimuth{"azymut magnetyczny %1", "magnetic azimuth %1"};
inline constexpr Phrase skew{"skos polaryzacji %1", "polarisation skew %1"};
// %1, %2: the lowest and highest elevation (degrees); %3: the mask ("5°");
// %4: hours, to a tenth.
inline constexpr Phrase daySwing{"w ciągu doby elewacja od %1 do %2, poniżej maski %3 przez %4 h",
                                 "over the day elevation %1 to %2, below the %3 mask for %4 h"};
// %1: the declination (degrees, unsigned); %2: E or W; %3: the model.
inline constexpr Phrase declination{"Deklinacja magnetyczna: %1 %2 (%3)", "Declination: %1 %2 (%3)"};
inline constexpr Phrase declinationExpired{"Deklinacja magnetyczna: %1 %2 (%3, po terminie ważności modelu)",
                                           "Declination: %1 %2 (%3, past the model's validity)"};
inline constexpr Phrase noDeclination{"Deklinacja magnetyczna: brak (nie można odczytać modelu magnetycznego)",
                                      "Declination: none (the magnetic model cannot be read)"};

// A position beyond a pole: why no satellite is judged, and the line said.
inline constexpr Phrase offTheGlobeReason{"Pozycja leży poza zakresem szerokości geograficznej",
                                          "The position lies outside the range of latitude"};
inline constexpr Phrase offTheGlobeLine{"Brak satelity do użycia: pozycja leży poza zakresem szerokości geograficznej",
                                        "No satellite to use: the position lies outside the range of latitude"};

// ----------------------------------------------------------------- NMEA data

// %1: the fix's time as sent; %2: the sentence, or %2 its date and %3 the
// sentence.
inline constexpr Phrase fix{"Pozycja z NMEA: czas %1, zdanie %2", "Position from NMEA: time %1, sentence %2"};
inline constexpr Phrase fixDated{"Pozycja z NMEA: czas %1, data %2, zdanie %3",
                                 "Position from NMEA: time %1, date %2, sentence %3"};
// %1: the fix line above.
inline constexpr Phrase fixEstimated{"%1, pozycja szacowana (zliczeniowa)", "%1, estimated position (dead reckoning)"};
// %1: the heading line's contents.
inline constexpr Phrase headingLine{"Kurs:      %1", "Heading:   %1"};
// %1: the heading (degrees); %2: its sentence; %3, %4: the variation it was
// made true with (degrees, unsigned) and E or W.
inline constexpr Phrase heading{"%1 (%2)", "%1 (%2)"};
inline constexpr Phrase headingWithVariation{"%1 (%2, deklinacja %3 %4)", "%1 (%2, variation %3 %4)"};
inline constexpr Phrase headingReplaced{"%1 (%2), zastąpiony przez --heading", "%1 (%2), replaced by --heading"};
inline constexpr Phrase headingWithVariationReplaced{"%1 (%2, deklinacja %3 %4), zastąpiony przez --heading",
                                                     "%1 (%2, variation %3 %4), replaced by --heading"};
inline constexpr Phrase noHeading{"brak", "none"};
// %1 the sentences, %2 the fixes, %3 the sentences dropped: %4 with a bad
// checksum, %5 without one, %6 damaged, %7 late.
inline constexpr Phrase nmeaCounts{
    "zdań NMEA %1, pozycji %2, odrzuconych %3 (zła suma kontrolna %4, bez sumy kontrolnej %5, uszkodzonych %6, "
    "spóźnionych %7)",
    "NMEA sentences %1, fixes %2, dropped %3 (bad checksum %4, without a checksum %5, damaged %6, late %7)"};

// ---------------------------------------------------------------- the route

// An event's words after its time and position. %1, %2: satellites' names.
inline constexpr Phrase handover{"zmiana satelity: %1 → %2", "hand-over: %1 → %2"};
// %1: the time it ends; %2: how long (minutesOnly or hoursMinutes); %3: why
// (the reason, or reasonsThen).
inline constexpr Phrase noSatelliteUntil{"brak satelity do użycia do %1 (%2): %3", "no satellite to use until %1 (%2): %3"};
inline constexpr Phrase noSatelliteToTheEnd{"brak satelity do użycia do końca podróży, %1 (%2): %3",
                                            "no satellite to use to the end of the voyage, %1 (%2): %3"};
// %1: the reason at the start; %2: the other reasons met on the way, "; "
// between them.
inline constexpr Phrase reasonsThen{"%1; potem: %2", "%1; then: %2"};
inline constexpr Phrase calculatorOffers{"kalkulator zaczyna podawać %1", "the calculator starts giving %1"};
inline constexpr Phrase calculatorStops{"kalkulator przestaje podawać %1", "the calculator stops giving %1"};
// A length of time: %1 whole minutes; %1 hours and %2 minutes (two digits).
inline constexpr Phrase minutesOnly{"%1 min", "%1 min"};
inline constexpr Phrase hoursMinutes{"%1 h %2 min", "%1 h %2 min"};
// %1, %2: the start and the end; %3: the samples; %4: the step (minutes);
// %5: the hand-overs; %6: the stretches without a satellite; %7, %8 (or,
// with the stretches' length %7, %8 and %9): the satellite to use first and
// last.
inline constexpr Phrase summary{
    "Podsumowanie: od %1 do %2, próbek %3 co %4 min, zmian satelity %5, przerw bez satelity %6, satelita na "
    "początku %7, na końcu %8; kursem statku jest kurs nad dnem odcinka trasy",
    "Summary: from %1 to %2, samples: %3 every %4 min, hand-overs: %5, stretches without a satellite: %6, "
    "satellite to use at the start: %7, at the end: %8; the ship's heading is the leg's course over ground"};
inline constexpr Phrase summaryWithLength{
    "Podsumowanie: od %1 do %2, próbek %3 co %4 min, zmian satelity %5, przerw bez satelity %6 (razem %7), "
    "satelita na początku %8, na końcu %9; kursem statku jest kurs nad dnem odcinka trasy",
    "Summary: from %1 to %2, samples: %3 every %4 min, hand-overs: %5, stretches without a satellite: %6 (%7 in "
    "all), satellite to use at the start: %8, at the end: %9; the ship's heading is the leg's course over ground"};
// No satellite to use, at the start or the end.
inline constexpr Phrase noSatellite{"brak", "none"};

// Every phrase above, for the checks that run over all of them.
// clang-format off
inline constexpr const Phrase *all[] = {
    &usage, &help,
    &noValue, &noFileName, &unknownOption, &badLanguage, &badSeparator, &badHeading, &badSpeed, &badStep,
    &badDeparture, &badTime, &badLatitudeHemisphere, &badLongitudeHemisphere, &unknownSatellite, &unknownOnList,
    &unknownWithElements, &routeAndNmea, &routeAndWords, &routeAndHeading, &routeAndTime, &routeAndDay,
    &departAndSpeed, &onlyWithRoute, &nmeaAndWords, &noChecksumWithoutNmea, &sixWords, &tooManySamples,
    &cannotOpen, &listCannotOpen, &listCannotRead, &listTooLarge, &listError, &listLineError, &tooManyWithElements,
    &latitudeLine, &longitudeLine, &timeLine, &degrees, &calculatorFigures, &fromBow, &exactFigures, &exactNone,
    &aboveHorizon, &belowHorizon, &outsideCalculator, &unavailable, &calculatorError, &badWord,
    &magneticAzimuth, &skew, &daySwing, &declination, &declinationExpired, &noDeclination,
    &offTheGlobeReason, &offTheGlobeLine,
    &fix, &fixDated, &fixEstimated, &headingLine, &heading, &headingWithVariation, &headingReplaced,
    &headingWithVariationReplaced, &noHeading, &nmeaCounts,
    &handover, &noSatelliteUntil, &noSatelliteToTheEnd, &reasonsThen, &calculatorOffers, &calculatorStops,
    &minutesOnly, &hoursMinutes, &summary, &summaryWithLength, &noSatellite,
};
// clang-format on

} // namespace lookangle::words
