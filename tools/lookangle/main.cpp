// inmarsat-lookangle: the calculator window's figures for one position,
// without a window, for scripts and checks.
#include "console.h"

#include "calculator/exactlookangle.h"
#include "calculator/positionreport.h"
#include "calculator/satellites.h"
#include "calculator/utf8.h"
#include "platform/regionalseparator.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char *kProgram = "inmarsat-lookangle";

const char *const kUsage =
    "Użycie: inmarsat-lookangle [--separator C] [--satellite NAZWA]... [--json]\n"
    "                           [--exact] [--heading KURS] [--]\n"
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
    "  --exact                obok kątów kalkulatora kąty dokładne (elipsoida WGS-84,\n"
    "                         z dokładnością 0,1 st.) i czy satelita jest nad horyzontem\n"
    "  --heading KURS         kurs rzeczywisty statku, 0 do 360 st. (separator jak\n"
    "                         w pozycji): dodaje namiar satelity od dziobu\n"
    "  --                     koniec opcji (np. przed ujemnymi stopniami: -- -5 ...)\n"
    "  --help, --version\n"
    "\n"
    "Przykład: inmarsat-lookangle 54 30 N 18 40 E\n"
    "          inmarsat-lookangle --exact --heading 90 54 30 N 18 40 E\n";

struct UsageError {
    std::string what;
};

struct Options {
    std::string separator;
    std::vector<calc::Satellite> satellites;
    bool json = false;
    bool exact = false;
    std::optional<double> heading;  // degrees, 0 to 360
    calc::PositionWords words;
};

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
        } else if (arg == "--exact") {
            options.exact = true;
        } else if (arg == "--heading" || arg.starts_with("--heading=")) {
            heading = value("--heading");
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
    if (heading)
        options.heading = headingWord(*heading, options.separator);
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

// The position as the window stored it (after its replacements), degrees,
// north and east positive; empty when the latitude lies beyond a pole.
struct StoredPosition {
    double latitude = 0;
    double longitude = 0;
};

std::optional<StoredPosition> storedPosition(const Options &options, const calc::PositionReport &report)
{
    const auto degrees = [&](const calc::CoordinateShown &c, bool negative) {
        const calc::Extended value = calc::textToNumber(c.degrees, options.separator) +
                                     calc::textToNumber(c.minutes, options.separator) / 60;
        return static_cast<double>(negative ? -value : value);
    };
    const StoredPosition position{degrees(report.latitude, options.words.latHemisphere == calc::Hemisphere::South),
                                  degrees(report.longitude, options.words.lonHemisphere == calc::Hemisphere::West)};
    if (!(position.latitude >= -90 && position.latitude <= 90))
        return std::nullopt;
    return position;
}

// The new figures beside the calculator's: exact look angles and bearings
// from the bow, rounded to one decimal.
struct Extra {
    std::optional<double> relativeBearing;  // from the calculator's azimuth
    std::optional<calc::LookAngle> exact;   // empty when the position is off the globe
    std::optional<double> exactRelativeBearing;
};

Extra extraFigures(const Options &options, const std::optional<StoredPosition> &position,
                   const calc::SatelliteShown &s)
{
    Extra extra;
    if (options.heading && s.azimuth)
        extra.relativeBearing = calc::bearingToTenth(calc::relativeBearing(*s.azimuth, *options.heading));
    if (options.exact && position) {
        const calc::LookAngle angle = calc::exactLookAngle(position->latitude, position->longitude, s.satellite);
        extra.exact = calc::roundedForDisplay(angle);
        if (options.heading)
            extra.exactRelativeBearing = calc::bearingToTenth(calc::relativeBearing(angle.azimuth, *options.heading));
    }
    return extra;
}

// One decimal, with a full stop; the caller swaps in another separator.
std::string tenths(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
    return std::string(text, result.ptr);
}

std::string tenths(double value, const std::string &separator)
{
    std::string text = tenths(value);
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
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
std::string jsonTenths(const std::optional<double> &n) { return n ? tenths(*n) : "null"; }

std::string jsonCoordinate(const calc::CoordinateShown &c)
{
    return "{\"degrees\":" + jsonString(c.degrees) + ",\"minutes\":" + jsonString(c.minutes) +
           ",\"line\":" + jsonString(c.line) + "}";
}

void printJson(const Options &options, const calc::PositionReport &report)
{
    const std::optional<StoredPosition> position = storedPosition(options, report);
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
        const Extra extra = extraFigures(options, position, s);
        if (options.heading && s.available && !s.error)
            out += ",\"relative_bearing\":" + jsonTenths(extra.relativeBearing);
        if (options.exact) {
            if (s.available) {
                out += ",\"exact\":";
                if (extra.exact) {
                    out += "{\"elevation\":" + tenths(extra.exact->elevation) +
                           ",\"azimuth\":" + tenths(extra.exact->azimuth);
                    if (options.heading)
                        out += ",\"relative_bearing\":" + jsonTenths(extra.exactRelativeBearing);
                    out += "}";
                } else {
                    out += "null";
                }
            }
            out += ",\"above_horizon\":";
            out += extra.exact ? (extra.exact->aboveHorizon ? "true" : "false") : "null";
        }
        out += "}";
    }
    std::cout << out << "]}\n";
}

void printText(const Options &options, const calc::PositionReport &report)
{
    const std::optional<StoredPosition> position = storedPosition(options, report);
    const auto degreesText = [&](const std::optional<double> &n) {
        return n ? tenths(*n, options.separator) + " st." : std::string("-");
    };
    const auto horizon = [](const Extra &extra) -> std::string {
        if (!extra.exact)
            return "";
        return extra.exact->aboveHorizon ? "  nad horyzontem" : "  pod horyzontem";
    };
    const auto exactColumns = [&](const Extra &extra) -> std::string {
        if (!options.exact)
            return "";
        if (!extra.exact)
            return "  dokładnie -";
        std::string text = "  dokładnie " + degreesText(extra.exact->elevation) + " / " +
                           degreesText(extra.exact->azimuth);
        if (options.heading)
            text += "  od dziobu " + degreesText(extra.exactRelativeBearing);
        return text + horizon(extra);
    };
    std::cout << "Szerokość: " << report.latitude.line << '\n';
    std::cout << "Długość:   " << report.longitude.line << '\n';
    for (const calc::SatelliteShown &s : report.satellites) {
        if (!wanted(options, s.satellite))
            continue;
        std::string name(calc::satelliteData(s.satellite).name);
        name.resize(7, ' ');
        std::cout << name;
        const Extra extra = extraFigures(options, position, s);
        if (!s.available) {
            std::cout << "niedostępny" << (options.exact ? horizon(extra) : "") << '\n';
            continue;
        }
        if (s.error) {
            std::cout << "błąd: " << *s.error << exactColumns(extra) << '\n';
            continue;
        }
        const auto figure = [](const std::optional<int> &n) { return n ? std::to_string(*n) + " st." : "-"; };
        std::cout << "elewacja " << figure(s.elevation) << "  azymut " << figure(s.azimuth);
        if (options.heading)
            std::cout << "  od dziobu " << degreesText(extra.relativeBearing);
        std::cout << exactColumns(extra);
        if (s.warning)
            std::cout << "  " << calc::texts::lowElevation;
        std::cout << '\n';
    }
}

} // namespace

int main(int argc, char *argv[])
{
    console::useUtf8Output();
    const std::vector<std::string> args = console::arguments(argc, argv);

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
