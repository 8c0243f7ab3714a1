#include "nmearun.h"

#include "format.h"
#include "installation.h"
#include "result.h"

#include "navigation/dataclock.h"
#include "navigation/tracking.h"
#include "nmea/fixwords.h"
#include "nmea/reader.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <cerrno>
#include <unistd.h>
#endif

namespace lookangle {

namespace {

// The results for the fixes of NMEA data, one for each fix as it completes.
// With the installation, the satellite to use is chosen along the data's
// own time, as the tracking window chooses it.
class NmeaResults {
public:
    NmeaResults(const Options &options, const std::optional<pointing::Installation> &installation)
        : options_(options),
          installation_(installation),
          recommender_(pointing::Recommender::defaultLargestStep, options.separator),
          reporter_(options.separator)
    {
    }

    void fix(const nmea::Fix &fix)
    {
        const nmea::FixWords w = nmea::fixWords(fix.latitude, fix.longitude, options_.separator);
        std::optional<double> heading = options_.heading;
        if (!heading && fix.heading)
            heading = fix.heading->degrees;
        const std::optional<double> time = clock_.seconds(fix);
        try {
            const calc::PositionReport report = reporter_.report(navigation::positionWords(w));
            Figures figures{report, TruePosition{fix.latitude, fix.longitude}, heading};
            std::optional<Pointing> judged;
            if (installation_) {
                const pointing::Installation &i = *installation_;
                judged.emplace(Pointing{i, pointing::judge(i.satellites, i.zones, i.mask, fix.latitude, fix.longitude,
                                                           heading),
                                        {}});
                judged->recommendation = recommender_.update(*judged->judgement, time.value_or(0));
                figures.pointing = &*judged;
            }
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
                    if (fix.heading->variationSource)
                        out_ += ",\"variation_source\":\"" + std::string(nmea::name(*fix.heading->variationSource)) + "\"";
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
            complain(std::string(calc::texts::entryError) + " (" + bad.word + ")");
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
    const std::optional<pointing::Installation> &installation_;
    pointing::Recommender recommender_;
    calc::PositionReporter reporter_;
    navigation::DataClock clock_;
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

} // namespace

int nmeaData(const Options &options)
{
    std::optional<pointing::Installation> installation;
    if (options.judging())
        installation = installationOf(options);
    Input input(*options.nmea);
    if (!input.opened()) {
        complain("nie można otworzyć pliku " + *options.nmea);
        return 1;
    }
    NmeaResults results(options, installation);
    nmea::ReaderOptions readerOptions = options.reader;
    // The magnetic model's date while the data gives none: the computer's.
    readerOptions.clock = [] {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    };
    nmea::Reader reader([&](const nmea::Fix &fix) { results.fix(fix); }, {}, readerOptions);
    std::vector<char> buffer(1 << 16);
    while (const std::size_t got = input.read(buffer.data(), buffer.size())) {
        reader.feed(std::string_view(buffer.data(), got));
        results.flush();
    }
    reader.finish();
    results.flush();
    const nmea::Counts &c = reader.counts();
    std::cerr << program << ": zdań NMEA " << c.sentences << ", pozycji " << c.fixes << ", odrzuconych " << c.dropped()
              << " (zła suma kontrolna " << c.badChecksum << ", bez sumy kontrolnej " << c.missingChecksum
              << ", uszkodzonych " << c.malformed << ", spóźnionych " << c.late << ")\n";
    return results.failed() ? 1 : 0;
}

} // namespace lookangle
