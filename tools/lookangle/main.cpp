// inmarsat-lookangle: the calculator window's figures for one position,
// without a window, for scripts and checks.
#include "console.h"

#include "calculator/exactlookangle.h"
#include "calculator/positionreport.h"
#include "calculator/satellites.h"
#include "calculator/utf8.h"
#include "nmea/fixwords.h"
#include "nmea/reader.h"
#include "platform/regionalseparator.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <cerrno>
#include <unistd.h>
#endif

namespace {

constexpr const char *kProgram = "inmarsat-lookangle";

const char *const kUsage =
    "Użycie: inmarsat-lookangle [--separator C] [--satellite NAZWA]... [--json]\n"
    "                           [--exact] [--heading KURS] [--]\n"
    "                           SZER_ST SZER_MIN N|S DŁ_ST DŁ_MIN W|E\n"
    "       inmarsat-lookangle [OPCJE] [--nmea-no-checksum] --nmea PLIK|-\n";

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
    "  --nmea PLIK            zamiast sześciu słów: pozycje z danych NMEA 0183 w pliku\n"
    "                         (- to wejście standardowe), jeden wynik na każdą pozycję;\n"
    "                         kurs rzeczywisty z danych (HDT, THS albo HDG ze znaną\n"
    "                         deklinacją) jak --heading\n"
    "  --nmea-no-checksum     czytaj też zdania bez sumy kontrolnej (*hh), np. ze starego\n"
    "                         urządzenia, które jej nie wysyła; domyślnie są odrzucane\n"
    "  --                     koniec opcji (np. przed ujemnymi stopniami: -- -5 ...)\n"
    "  --help, --version\n"
    "\n"
    "Przykład: inmarsat-lookangle 54 30 N 18 40 E\n"
    "          inmarsat-lookangle --exact --heading 90 54 30 N 18 40 E\n"
    "          gpspipe -r | inmarsat-lookangle --nmea - --json\n";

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
    std::optional<std::string> nmea;  // a file of NMEA data, "-" for standard input
    nmea::ReaderOptions reader;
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
        } else if (arg == "--nmea" || arg.starts_with("--nmea=")) {
            options.nmea = value("--nmea");
            if (options.nmea->empty())
                throw UsageError{"brak nazwy pliku opcji --nmea"};
        } else if (arg == "--nmea-no-checksum") {
            options.reader.acceptMissingChecksum = true;
        } else if (arg == "--separator" || arg.starts_with("--separator=")) {
            options.separator = value("--separator");
            separatorGiven = true;
            if (!calc::isOneCharacter(options.separator))
                throw UsageError{"separator musi być jednym znakiem (UTF-8)"};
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
    if (options.nmea && !positional.empty())
        throw UsageError{"--nmea zastępuje sześć słów pozycji"};
    if (options.reader.acceptMissingChecksum && !options.nmea)
        throw UsageError{"--nmea-no-checksum działa tylko z --nmea"};
    if (!options.nmea && positional.size() != 6)
        throw UsageError{"potrzeba sześciu słów pozycji"};
    if (!separatorGiven)
        options.separator = platform::regionalDecimalSeparator();
    if (heading)
        options.heading = headingWord(*heading, options.separator);
    if (!options.nmea)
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

// The position for the true figures, degrees, north and east positive;
// empty when the latitude lies beyond a pole.
struct StoredPosition {
    double latitude = 0;
    double longitude = 0;
};

// What one result is computed from: the calculator's report, the position
// for the true figures and the ship's heading, if known.
struct Figures {
    const calc::PositionReport &report;
    std::optional<StoredPosition> position;
    std::optional<double> heading;
};

// The position as the window stored it (after its replacements).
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

Extra extraFigures(const Options &options, const Figures &figures, const calc::SatelliteShown &s)
{
    Extra extra;
    if (figures.heading && s.azimuth)
        extra.relativeBearing = calc::bearingToTenth(calc::relativeBearing(*s.azimuth, *figures.heading));
    if (options.exact && figures.position) {
        const calc::LookAngle angle =
            calc::exactLookAngle(figures.position->latitude, figures.position->longitude, s.satellite);
        extra.exact = calc::roundedForDisplay(angle);
        if (figures.heading)
            extra.exactRelativeBearing = calc::bearingToTenth(calc::relativeBearing(angle.azimuth, *figures.heading));
    }
    return extra;
}

// A number with `decimals` decimals, with a full stop.
std::string fixed(double value, int decimals)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return std::string(text, result.ptr);
}

// The shortest text that reads back as the same number, with a full stop.
std::string shortest(double value)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// One decimal, with a full stop; the caller swaps in another separator.
std::string tenths(double value) { return fixed(value, 1); }

std::string tenths(double value, const std::string &separator)
{
    std::string text = tenths(value);
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

// A JSON string: valid UTF-8 (a byte that starts no valid character becomes
// U+FFFD), with the characters JSON reserves escaped.
std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = calc::validCharacterLength(text, at);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++at;
            continue;
        }
        const char c = text[at];
        if (length > 1) {
            out.append(text.substr(at, length));
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
        at += length;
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

// The keys of one result, without the braces around them.
void appendJson(std::string &out, const Options &options, const Figures &figures)
{
    const calc::PositionReport &report = figures.report;
    out += "\"latitude\":" + jsonCoordinate(report.latitude) +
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
        const Extra extra = extraFigures(options, figures, s);
        if (figures.heading && s.available && !s.error)
            out += ",\"relative_bearing\":" + jsonTenths(extra.relativeBearing);
        if (options.exact) {
            if (s.available) {
                out += ",\"exact\":";
                if (extra.exact) {
                    out += "{\"elevation\":" + tenths(extra.exact->elevation) +
                           ",\"azimuth\":" + tenths(extra.exact->azimuth);
                    if (figures.heading)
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
    out += "]";
}

void appendText(std::string &out, const Options &options, const Figures &figures)
{
    const calc::PositionReport &report = figures.report;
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
        if (figures.heading)
            text += "  od dziobu " + degreesText(extra.exactRelativeBearing);
        return text + horizon(extra);
    };
    out += "Szerokość: " + report.latitude.line + '\n';
    out += "Długość:   " + report.longitude.line + '\n';
    for (const calc::SatelliteShown &s : report.satellites) {
        if (!wanted(options, s.satellite))
            continue;
        std::string name(calc::satelliteData(s.satellite).name);
        name.resize(7, ' ');
        out += name;
        const Extra extra = extraFigures(options, figures, s);
        if (!s.available) {
            out += "niedostępny" + (options.exact ? horizon(extra) : "") + '\n';
            continue;
        }
        if (s.error) {
            out += "błąd: " + *s.error + exactColumns(extra) + '\n';
            continue;
        }
        const auto figure = [](const std::optional<int> &n) { return n ? std::to_string(*n) + " st." : "-"; };
        out += "elewacja " + figure(s.elevation) + "  azymut " + figure(s.azimuth);
        if (figures.heading)
            out += "  od dziobu " + degreesText(extra.relativeBearing);
        out += exactColumns(extra);
        if (s.warning) {
            out += "  ";
            out += calc::texts::lowElevation;
        }
        out += '\n';
    }
}

void writeOut(const std::string &text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

int typedPosition(const Options &options)
{
    try {
        const calc::PositionReport report = calc::reportPosition(options.words, options.separator);
        const Figures figures{report, storedPosition(options, report), options.heading};
        std::string out;
        if (options.json) {
            out += '{';
            appendJson(out, options, figures);
            out += "}\n";
        } else {
            appendText(out, options, figures);
        }
        writeOut(out);
    } catch (const calc::BadPositionWord &bad) {
        std::cerr << kProgram << ": " << calc::texts::entryError << " (" << bad.word << ")\n";
        return 1;
    }
    return 0;
}

// The results for the fixes of NMEA data, one for each fix as it completes.
class NmeaResults {
public:
    explicit NmeaResults(const Options &options) : options_(options) {}

    void fix(const nmea::Fix &fix)
    {
        const nmea::FixWords w = nmea::fixWords(fix.latitude, fix.longitude, options_.separator);
        const calc::PositionWords words{w.latDegrees, w.latMinutes,
                                        w.latHemisphere == 'S' ? calc::Hemisphere::South : calc::Hemisphere::North,
                                        w.lonDegrees, w.lonMinutes,
                                        w.lonHemisphere == 'W' ? calc::Hemisphere::West : calc::Hemisphere::East};
        std::optional<double> heading = options_.heading;
        if (!heading && fix.heading)
            heading = fix.heading->degrees;
        try {
            const calc::PositionReport report = calc::reportPosition(words, options_.separator);
            const Figures figures{report, StoredPosition{fix.latitude, fix.longitude}, heading};
            if (options_.json) {
                out_ += "{\"fix\":{\"time\":\"" + fix.time + "\",\"date\":";
                out_ += fix.date ? "\"" + *fix.date + "\"" : std::string("null");
                out_ += ",\"latitude\":" + fixed(fix.latitude, 7) + ",\"longitude\":" + fixed(fix.longitude, 7) +
                        ",\"source\":\"";
                out_ += nmea::name(fix.source);
                out_ += fix.estimated ? "\",\"mode\":\"estimated\"}" : "\"}";
                out_ += ",\"heading\":";
                if (fix.heading) {
                    out_ += "{\"degrees\":" + shortest(fix.heading->degrees) + ",\"source\":\"";
                    out_ += nmea::name(fix.heading->source);
                    out_ += '"';
                    if (fix.heading->variation)
                        out_ += ",\"variation\":" + shortest(*fix.heading->variation);
                    out_ += '}';
                } else {
                    out_ += "null";
                }
                out_ += ',';
                appendJson(out_, options_, figures);
                out_ += "}\n";
            } else {
                if (results_ > 0)
                    out_ += '\n';
                out_ += "Pozycja z NMEA: czas " + fix.time;
                if (fix.date)
                    out_ += ", data " + *fix.date;
                out_ += ", zdanie ";
                out_ += nmea::name(fix.source);
                if (fix.estimated)
                    out_ += ", pozycja szacowana (zliczeniowa)";
                out_ += '\n';
                out_ += "Kurs:      ";
                if (fix.heading) {
                    out_ += tenths(fix.heading->degrees, options_.separator) + " st. (";
                    out_ += nmea::name(fix.heading->source);
                    if (const std::optional<double> variation = fix.heading->variation)
                        out_ += ", deklinacja " + tenths(std::abs(*variation), options_.separator) + " st. " +
                                (*variation < 0 ? "W" : "E");
                    out_ += options_.heading ? "), zastąpiony przez --heading\n" : ")\n";
                } else {
                    out_ += "brak\n";
                }
                appendText(out_, options_, figures);
            }
            ++results_;
        } catch (const calc::BadPositionWord &bad) {
            std::cerr << kProgram << ": " << calc::texts::entryError << " (" << bad.word << ")\n";
            failed_ = true;
        }
    }

    // Writes the results gathered so far.
    void flush()
    {
        if (out_.empty())
            return;
        writeOut(out_);
        std::fflush(stdout);
        out_.clear();
    }

    bool failed() const { return failed_; }

private:
    const Options &options_;
    std::string out_;
    std::uint64_t results_ = 0;
    bool failed_ = false;
};

// Reads NMEA data as it comes: a pipe or a terminal gives what it has, so
// that each fix is printed as soon as its epoch closes.
class Input {
public:
    explicit Input(const std::string &path)
    {
        if (path == "-") {
#ifdef _WIN32
            _setmode(_fileno(stdin), _O_BINARY);
#endif
            return;
        }
        file_.open(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary);
        opened_ = file_.is_open();
        useFile_ = true;
    }

    bool opened() const { return opened_; }

    // The next bytes, none at the end of the data.
    std::size_t read(char *buffer, std::size_t size)
    {
        if (useFile_) {
            file_.read(buffer, static_cast<std::streamsize>(size));
            return static_cast<std::size_t>(file_.gcount());
        }
#ifdef _WIN32
        const int got = _read(0, buffer, static_cast<unsigned>(size));
        return got > 0 ? static_cast<std::size_t>(got) : 0;
#else
        for (;;) {
            const ssize_t got = ::read(0, buffer, size);
            if (got >= 0)
                return static_cast<std::size_t>(got);
            if (errno != EINTR)
                return 0;
        }
#endif
    }

private:
    std::ifstream file_;
    bool useFile_ = false;
    bool opened_ = true;
};

int nmeaData(const Options &options)
{
    Input input(*options.nmea);
    if (!input.opened()) {
        std::cerr << kProgram << ": nie można otworzyć pliku " << *options.nmea << '\n';
        return 1;
    }
    NmeaResults results(options);
    nmea::Reader reader([&](const nmea::Fix &fix) { results.fix(fix); }, {}, options.reader);
    std::vector<char> buffer(1 << 16);
    while (const std::size_t got = input.read(buffer.data(), buffer.size())) {
        reader.feed(std::string_view(buffer.data(), got));
        results.flush();
    }
    reader.finish();
    results.flush();
    const nmea::Counts &c = reader.counts();
    std::cerr << kProgram << ": zdań NMEA " << c.sentences << ", pozycji " << c.fixes << ", odrzuconych "
              << c.dropped() << " (zła suma kontrolna " << c.badChecksum << ", bez sumy kontrolnej " << c.missingChecksum
              << ", uszkodzonych " << c.malformed << ", spóźnionych " << c.late << ")\n";
    return results.failed() ? 1 : 0;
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
    return options.nmea ? nmeaData(options) : typedPosition(options);
}
