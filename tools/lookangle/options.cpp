#include "options.h"

#include "format.h"

#include "calculator/calcvalue.h"
#include "calculator/utf8.h"
#include "platform/regionalseparator.h"
#include "voyage/timing.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <variant>

namespace lookangle {

const char *const usage =
    "Użycie: inmarsat-lookangle [--separator C] [--satellite NAZWA]... [--json]\n"
    "                           [--exact] [--heading KURS] [--zone STREFA]...\n"
    "                           [--mask STOPNIE] [--satellite-list PLIK] [--]\n"
    "                           SZER_ST SZER_MIN N|S DŁ_ST DŁ_MIN W|E\n"
    "       inmarsat-lookangle [OPCJE] [--nmea-no-checksum] --nmea PLIK|-\n"
    "       inmarsat-lookangle [OPCJE] --route PLIK [--depart CZAS --speed WĘZŁY]\n"
    "                           [--step MINUTY]\n";

namespace {

const char *const help =
    "Kąty elewacji i azymutu anteny INMARSAT B dla jednej pozycji statku, tak jak\n"
    "pokazuje je okno obliczania azymutu i elewacji anteny.\n"
    "\n"
    "  SZER_ST SZER_MIN N|S   szerokość: stopnie (do 2 znaków), minuty (do 4), półkula\n"
    "  DŁ_ST DŁ_MIN W|E       długość: stopnie (do 3 znaków), minuty (do 4), półkula\n"
    "\n"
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
    "                         NAZWA DŁUGOŚĆ (stopnie na wschód, na zachód ujemne);\n"
    "                         puste wiersze i komentarze od # są pomijane; satelita\n"
    "                         o nazwie regionu ma też kąty kalkulatora\n"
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
    "          inmarsat-lookangle --route trasa.rtz --zone 160-200:Komin\n";

double headingWord(const std::string &word, const std::string &separator)
{
    const UsageError bad{"kurs musi być liczbą od 0 do 360: " + word};
    calc::Extended heading = 0;
    try {
        heading = calc::textToNumber(word, separator);
    } catch (const calc::CalcError &) {
        throw bad;
    }
    if (!(heading >= 0 && heading <= 360))
        throw bad;
    return static_cast<double>(heading);
}

// A number above 0 with a full stop before any fraction: "12", "12.5".
double positiveWord(const std::string &word, const std::string &what)
{
    const UsageError bad{what + " musi być liczbą większą od zera, z kropką przed ułamkiem (np. 12.5): " + word};
    const std::size_t point = word.find('.');
    const auto digits = [](std::string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const std::string_view text(word);
    if (!digits(text.substr(0, point)) || (point != std::string::npos && !digits(text.substr(point + 1))))
        throw bad;
    double value = 0;
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    if (result.ec != std::errc() || !(value > 0) || !std::isfinite(value))
        throw bad;
    return value;
}

calc::Hemisphere hemisphereWord(const std::string &word, bool latitude)
{
    if (word.size() == 1) {
        switch (word[0]) {
        case 'N': case 'n': if (latitude) return calc::Hemisphere::North; break;
        case 'S': case 's': if (latitude) return calc::Hemisphere::South; break;
        case 'W': case 'w': if (!latitude) return calc::Hemisphere::West; break;
        case 'E': case 'e': if (!latitude) return calc::Hemisphere::East; break;
        default: break;
        }
    }
    throw UsageError{"półkula musi być " + std::string(latitude ? "N lub S" : "W lub E") + ": " + word};
}

// What may not go together, in the order it is checked.
void checkCombinations(const Options &options, std::size_t positional, bool headingGiven, bool stepGiven)
{
    if (options.route) {
        if (options.nmea)
            throw UsageError{"--route i --nmea wykluczają się"};
        if (positional > 0)
            throw UsageError{"--route zastępuje sześć słów pozycji"};
        if (headingGiven)
            throw UsageError{"--heading nie działa z --route: kursem statku jest kurs odcinka trasy"};
        if (options.depart.has_value() != options.speed.has_value())
            throw UsageError{"--depart i --speed podaje się razem"};
    } else if (options.depart || options.speed || stepGiven) {
        throw UsageError{"--depart, --speed i --step działają tylko z --route"};
    }
    if (options.nmea && positional > 0)
        throw UsageError{"--nmea zastępuje sześć słów pozycji"};
    if (options.reader.acceptMissingChecksum && !options.nmea)
        throw UsageError{"--nmea-no-checksum działa tylko z --nmea"};
    if (!options.nmea && !options.route && positional != 6)
        throw UsageError{"potrzeba sześciu słów pozycji"};
}

} // namespace

bool parse(const std::vector<std::string> &args, Options &options)
{
    std::vector<std::string> positional;
    bool optionsEnded = false;
    bool separatorGiven = false;
    bool stepGiven = false;
    std::optional<std::string> heading;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            positional.push_back(arg);
            continue;
        }
        const auto value = [&](const std::string &name) -> std::string {
            if (arg.starts_with(name + "="))
                return arg.substr(name.size() + 1);
            if (i + 1 >= args.size())
                throw UsageError{"brak wartości opcji " + name};
            return args[++i];
        };
        const auto is = [&](const std::string &name) { return arg == name || arg.starts_with(name + "="); };
        const auto file = [&](const std::string &name) {
            std::string path = value(name);
            if (path.empty())
                throw UsageError{"brak nazwy pliku opcji " + name};
            return path;
        };
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help") {
            std::cout << usage << '\n' << help;
            return false;
        } else if (arg == "--version") {
            std::cout << program << ' ' << INMARSAT_VERSION << '\n';
            return false;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--exact") {
            options.exact = true;
        } else if (is("--heading")) {
            heading = value("--heading");
        } else if (is("--nmea")) {
            options.nmea = file("--nmea");
        } else if (arg == "--nmea-no-checksum") {
            options.reader.acceptMissingChecksum = true;
        } else if (is("--separator")) {
            options.separator = value("--separator");
            separatorGiven = true;
            if (!calc::isOneCharacter(options.separator))
                throw UsageError{"separator musi być jednym znakiem (UTF-8)"};
        } else if (is("--satellite-list")) {
            options.satelliteList = file("--satellite-list");
        } else if (is("--satellite")) {
            options.satellites.push_back(value("--satellite"));
        } else if (is("--zone")) {
            auto zone = pointing::parseZone(value("--zone"), options.zones.size() + 1);
            if (const auto *error = std::get_if<pointing::Error>(&zone))
                throw UsageError{error->message};
            options.zones.push_back(std::get<pointing::Zone>(std::move(zone)));
            if (const auto problem = pointing::zoneListProblem(options.zones))
                throw UsageError{*problem};
        } else if (is("--mask")) {
            const auto mask = pointing::parseMask(value("--mask"));
            if (const auto *error = std::get_if<pointing::Error>(&mask))
                throw UsageError{error->message};
            options.mask = std::get<double>(mask);
        } else if (is("--route")) {
            options.route = file("--route");
        } else if (is("--depart")) {
            const std::string word = value("--depart");
            options.depart = voyage::parseTime(word);
            if (!options.depart)
                throw UsageError{"czas wyjścia musi być czasem ISO 8601, np. 2027-01-05T10:00:00Z: " + word};
        } else if (is("--speed")) {
            options.speed = positiveWord(value("--speed"), "prędkość (węzły)");
        } else if (is("--step")) {
            options.stepMinutes = positiveWord(value("--step"), "krok (minuty)");
            stepGiven = true;
        } else {
            throw UsageError{"nieznana opcja: " + arg};
        }
    }
    checkCombinations(options, positional.size(), heading.has_value(), stepGiven);
    // Without a list of their own, the satellites are the four regions.
    if (!options.satelliteList)
        for (const std::string &name : options.satellites) {
            calc::Satellite satellite{};
            if (!calc::satelliteByName(name, satellite))
                throw UsageError{"nieznany satelita: " + name};
        }
    if (!separatorGiven)
        options.separator = platform::regionalDecimalSeparator();
    if (heading)
        options.heading = headingWord(*heading, options.separator);
    if (positional.size() == 6)
        options.words = {positional[0], positional[1], hemisphereWord(positional[2], true),
                         positional[3], positional[4], hemisphereWord(positional[5], false)};
    return true;
}

} // namespace lookangle
