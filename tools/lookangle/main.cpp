// inmarsat-lookangle: the calculator window's figures for one position,
// without a window, for scripts and checks.
#include "calculator/positionreport.h"
#include "calculator/satellites.h"
#include "calculator/utf8.h"
#include "platform/regionalseparator.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char *kProgram = "inmarsat-lookangle";

const char *const kUsage =
    "Użycie: inmarsat-lookangle [--separator C] [--satellite NAZWA]... [--json] [--]\n"
    "                           SZER_ST SZER_MIN N|S DŁ_ST DŁ_MIN W|E\n";

const char *const kHelp =
    "Kąty elewacji i azymutu anteny INMARSAT B dla jednej pozycji statku, tak jak\n"
    "pokazuje je okno obliczania azymutu i elewacji anteny.\n"
    "\n"
    "  SZER_ST SZER_MIN N|S   szerokość: stopnie (do 2 znaków), minuty (do 4), półkula\n"
    "  DŁ_ST DŁ_MIN W|E       długość: stopnie (do 3 znaków), minuty (do 4), półkula\n"
    "\n"
    "  --separator C          separator dziesiętny (domyślnie z ustawień regionalnych)\n"
    "  --satellite NAZWA      tylko ten satelita: AOR-E, AOR-W, IOR, POR (można powtarzać)\n"
    "  --json                 jeden obiekt JSON zamiast tekstu\n"
    "  --                     koniec opcji (np. przed ujemnymi stopniami: -- -5 ...)\n"
    "  --help, --version\n"
    "\n"
    "Przykład: inmarsat-lookangle 54 30 N 18 40 E\n";

struct UsageError {
    std::string what;
};

struct Options {
    std::string separator;
    std::vector<calc::Satellite> satellites;
    bool json = false;
    calc::PositionWords words;
};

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

// Returns false when --help or --version was answered.
bool parse(const std::vector<std::string> &args, Options &options)
{
    std::vector<std::string> positional;
    bool optionsEnded = false;
    bool separatorGiven = false;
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
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help") {
            std::cout << kUsage << '\n' << kHelp;
            return false;
        } else if (arg == "--version") {
            std::cout << kProgram << ' ' << INMARSAT_VERSION << '\n';
            return false;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--separator" || arg.starts_with("--separator=")) {
            options.separator = value("--separator");
            separatorGiven = true;
            if (calc::characterCount(options.separator) != 1)
                throw UsageError{"separator musi być jednym znakiem"};
        } else if (arg == "--satellite" || arg.starts_with("--satellite=")) {
            const std::string name = value("--satellite");
            calc::Satellite satellite{};
            if (!calc::satelliteByName(name, satellite))
                throw UsageError{"nieznany satelita: " + name};
            options.satellites.push_back(satellite);
        } else {
            throw UsageError{"nieznana opcja: " + arg};
        }
    }
    if (positional.size() != 6)
        throw UsageError{"potrzeba sześciu słów pozycji"};
    if (!separatorGiven)
        options.separator = platform::regionalDecimalSeparator();
    options.words = {positional[0], positional[1], hemisphereWord(positional[2], true),
                     positional[3], positional[4], hemisphereWord(positional[5], false)};
    return true;
}

bool wanted(const Options &options, calc::Satellite satellite)
{
    if (options.satellites.empty())
        return true;
    for (calc::Satellite s : options.satellites)
        if (s == satellite)
            return true;
    return false;
}

std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string jsonNumber(const std::optional<int> &n) { return n ? std::to_string(*n) : "null"; }

std::string jsonCoordinate(const calc::CoordinateShown &c)
{
    return "{\"degrees\":" + jsonString(c.degrees) + ",\"minutes\":" + jsonString(c.minutes) +
           ",\"line\":" + jsonString(c.line) + "}";
}

void printJson(const Options &options, const calc::PositionReport &report)
{
    std::string out = "{\"latitude\":" + jsonCoordinate(report.latitude) +
                      ",\"longitude\":" + jsonCoordinate(report.longitude) + ",\"satellites\":[";
    bool first = true;
    for (const calc::SatelliteShown &s : report.satellites) {
        if (!wanted(options, s.satellite))
            continue;
        out += first ? "" : ",";
        first = false;
        out += "{\"name\":" + jsonString(calc::satelliteData(s.satellite).name);
        out += ",\"available\":" + std::string(s.available ? "true" : "false");
        if (s.error)
            out += ",\"error\":" + jsonString(*s.error);
        else if (s.available)
            out += ",\"elevation\":" + jsonNumber(s.elevation) + ",\"azimuth\":" + jsonNumber(s.azimuth) +
                   ",\"warning\":" + (s.warning ? "true" : "false");
        out += "}";
    }
    std::cout << out << "]}\n";
}

void printText(const Options &options, const calc::PositionReport &report)
{
    std::cout << "Szerokość: " << report.latitude.line << '\n';
    std::cout << "Długość:   " << report.longitude.line << '\n';
    for (const calc::SatelliteShown &s : report.satellites) {
        if (!wanted(options, s.satellite))
            continue;
        std::string name(calc::satelliteData(s.satellite).name);
        name.resize(7, ' ');
        std::cout << name;
        if (!s.available) {
            std::cout << "niedostępny\n";
            continue;
        }
        if (s.error) {
            std::cout << "błąd: " << *s.error << '\n';
            continue;
        }
        const auto figure = [](const std::optional<int> &n) { return n ? std::to_string(*n) + " st." : "-"; };
        std::cout << "elewacja " << figure(s.elevation) << "  azymut " << figure(s.azimuth);
        if (s.warning)
            std::cout << "  " << calc::texts::lowElevation;
        std::cout << '\n';
    }
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);

    Options options;
    try {
        if (!parse(args, options))
            return 0;
    } catch (const UsageError &e) {
        std::cerr << kProgram << ": " << e.what << '\n' << kUsage;
        return 2;
    }

    try {
        const calc::PositionReport report = calc::reportPosition(options.words, options.separator);
        if (options.json)
            printJson(options, report);
        else
            printText(options, report);
    } catch (const calc::BadPositionWord &bad) {
        std::cerr << kProgram << ": " << calc::texts::entryError << " (" << bad.word << ")\n";
        return 1;
    }
    return 0;
}
