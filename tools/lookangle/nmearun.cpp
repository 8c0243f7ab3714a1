/*
 * Reads NMEA data from a file or the standard input and prints a result for each fix in it.
 * nmeaData feeds blocks from Input to the reader, which calls NmeaResults::fix for the fixes it
 * completes; fix gathers text in a buffer, and flush writes it out after each block. The
 * recommender and the data's clock live as long as the run, so fixes have to arrive in the data's
 * order. The counts go to the standard error at the end, apart from the results.
 */
#include "nmearun.h"

#include "format.h"
#include "installation.h"
#include "result.h"
#include "words.h"

#include "calculator/words.h"
#include "navigation/dataclock.h"
#include "navigation/tracking.h"
#include "nmea/fixwords.h"
#include "nmea/reader.h"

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

using language::fillIn;

// The moment a fix is judged at: its time of day on its date, or where the
// data gives no date, on the date of `fallback` (--time or the clock).
double momentOf(const nmea::Fix &fix, double fallback)
{
    // Without a readable time of day the fix's date is not used either, and the fallback is the
    // moment itself.
    const std::optional<double> time = navigation::secondsOfDay(fix.time);
    if (!time)
        return fallback;
    constexpr double day = 86400;
    constexpr double year2000 = 946684800;  // 2000-01-01T00:00:00Z
    // Rounds down to the start of the UTC day: 1000000000 becomes 11574 × 86400 = 999993600, and a
    // fix at 01:00:00 then gives 999997200. A date that cannot be read leaves this midnight in
    // place.
    double midnight = std::floor(fallback / day) * day;
    if (fix.date)
        if (const std::optional<long> days = navigation::daysOfDate(*fix.date))
            midnight = year2000 + static_cast<double>(*days) * day;
    return midnight + *time;
}

// The results for the fixes of NMEA data, one for each fix as it completes.
// With the installation, the satellite to use is chosen along the data's
// own time, as the tracking window chooses it.
class NmeaResults {
public:
    // Keeps references to the options and the installation, which must outlive this object.
    // Without an installation there is no judge, and fix() gives the position's figures alone.
    NmeaResults(const Options &options, const std::optional<pointing::Installation> &installation)
        : options_(options),
          installation_(installation),
          recommender_(pointing::Recommender::defaultLargestStep, options.separator, options.language),
          reporter_(options.separator)
    {
        if (installation_)
            judge_.emplace(options, *installation_);
    }

    void fix(const nmea::Fix &fix)
    {
        const nmea::FixWords w = nmea::fixWords(fix.latitude, fix.longitude, options_.separator);
        // A heading from the options goes before the one in the data, which is still printed with
        // the fix.
        std::optional<double> heading = options_.heading;
        if (!heading && fix.heading)
            heading = fix.heading->degrees;
        // Asked before the position is tried, so that the clock also sees a fix whose position is
        // refused below.
        const std::optional<double> time = clock_.seconds(fix);
        try {
            // Throws BadPositionWord for words it refuses. Nothing has been added to out_ by then,
            // so a refused fix leaves no half-written result.
            const calc::PositionReport report = reporter_.report(navigation::positionWords(w));
            Figures figures{report, TruePosition{fix.latitude, fix.longitude}, heading};
            std::optional<Pointing> judged;
            if (installation_) {
                judged.emplace(Pointing{*installation_, std::nullopt, {}});
                // The 0 stands in where no moment is asked for, as the judge then doesn't look at
                // it.
                const double moment = options_.atMoment() ? momentOf(fix, options_.time.value_or(clockNow())) : 0;
                judge_->judge(*judged, fix.latitude, fix.longitude, heading, moment);
                // The recommender runs on the data's own time rather than on `moment`, which may
                // come from --time or the computer's clock. A fix for which the clock gives no
                // time counts as 0.
                judged->recommendation = recommender_.update(*judged->judgement, time.value_or(0));
                // Points into `judged`, which is why that is declared outside the block: it has to
                // last until appendJson or appendText has run.
                figures.pointing = &*judged;
            }
            if (options_.json) {
                // One object on one line for each fix, so that a script can read the output line
                // by line.
                out_ += "{\"fix\":{\"time\":\"" + fix.time + "\",\"date\":";
                out_ += fix.date ? "\"" + *fix.date + "\"" : std::string("null");
                out_ += ",\"latitude\":" + fixed(fix.latitude, 7) + ",\"longitude\":" + fixed(fix.longitude, 7) +
                        ",\"source\":\"";
                out_ += nmea::name(fix.source);
                // Both endings first close the quotes of the source; the mode is given only for an
                // estimated fix.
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
                // appendJson goes on inside the object opened above, so it has to add members
                // without braces of their own.
                out_ += ',';
                appendJson(out_, options_, figures);
                out_ += "}\n";
            } else {
                const language::Language language = options_.language;
                // The blank line goes between results, not before the first, and a refused fix
                // doesn't count as one.
                if (results_ > 0)
                    out_ += '\n';
                std::string line = fix.date ? fillIn(words::fixDated, language, fix.time, *fix.date, nmea::name(fix.source))
                                            : fillIn(words::fix, language, fix.time, nmea::name(fix.source));
                if (fix.estimated)
                    line = fillIn(words::fixEstimated, language, line);
                out_ += line + '\n';
                std::string shown(words::noHeading.in(language));
                // Shows the heading in the data even where the options replace it; the wording
                // then says so.
                if (fix.heading) {
                    const std::string degrees = fillIn(words::degrees, language,
                                                       tenths(fix.heading->degrees, options_.separator));
                    const std::string_view source = nmea::name(fix.heading->source);
                    // The sign of the variation becomes a letter and the figure is written without
                    // it: -3.5 is shown as 3.5 with W, and 3.5 or 0 with E.
                    if (const std::optional<double> variation = fix.heading->variation)
                        shown = fillIn(options_.heading ? words::headingWithVariationReplaced
                                                        : words::headingWithVariation,
                                       language, degrees, source,
                                       fillIn(words::degrees, language, tenths(std::abs(*variation), options_.separator)),
                                       *variation < 0 ? "W" : "E");
                    else
                        shown = fillIn(options_.heading ? words::headingReplaced : words::heading, language, degrees,
                                       source);
                }
                out_ += fillIn(words::headingLine, language, shown) + '\n';
                appendText(out_, options_, figures);
            }
            ++results_;
        } catch (const calc::BadPositionWord &bad) {
            // A refused position costs only its own fix: the run goes on with the next one, and
            // the exit status becomes 1 at the end.
            complain(fillIn(words::badWord, options_.language, calc::words::entryError.in(options_.language), bad.word));
            failed_ = true;
        }
    }

    // Writes the results gathered so far.
    void flush()
    {
        // Many blocks complete no fix; nothing is written for them.
        if (out_.empty())
            return;
        writeOut(out_);
        // Needed for a pipe, where stdout is buffered in full and the results would otherwise wait
        // until the buffer fills.
        std::fflush(stdout);
        out_.clear();
    }

    bool failed() const { return failed_; }

private:
    const Options &options_;
    const std::optional<pointing::Installation> &installation_;
    std::optional<Judge> judge_;
    pointing::Recommender recommender_;
    calc::PositionReporter reporter_;
    // Carries over from fix to fix, as does the recommender; a new one for each fix would lose the
    // order of the data.
    navigation::DataClock clock_;
    // Results since the last flush; several fixes in one block go out in a single write.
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
        // With "-" the members keep their defaults: opened() is true and read() takes descriptor
        // 0.
        if (path == "-") {
#ifdef _WIN32
            // Text mode would turn CR LF into LF and take a Ctrl-Z byte for the end of the data.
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
            // The last block of a file is usually short; gcount gives what did arrive, and 0 at
            // the end.
            return static_cast<std::size_t>(file_.gcount());
        }
#ifdef _WIN32
        // Reads the descriptor rather than std::cin or stdin, which could wait for a full buffer.
        // An error counts as the end of the data.
        const int got = _read(0, buffer, static_cast<unsigned>(size));
        return got > 0 ? static_cast<std::size_t>(got) : 0;
#else
        // A signal may interrupt the wait before any byte arrives; that is tried again, as a 0
        // would end the run. Other errors do end the data.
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
    // Made before the input is opened, so that a wrong list or an unknown satellite stops the run
    // before any data is read. It stays empty when nothing is to be judged.
    std::optional<pointing::Installation> installation;
    if (options.judging())
        installation = installationOf(options, options.time ? *options.time : clockNow());
    Input input(*options.nmea);
    if (!input.opened()) {
        complain(fillIn(words::cannotOpen, options.language, *options.nmea));
        return 1;
    }
    NmeaResults results(options, installation);
    nmea::ReaderOptions readerOptions = options.reader;
    // The magnetic model's date while the data gives none: --time's, or the
    // computer's.
    readerOptions.clock = [time = options.time] { return time ? *time : clockNow(); };
    // The callback refers to `results`, which is declared first and therefore outlives the reader.
    nmea::Reader reader([&](const nmea::Fix &fix) { results.fix(fix); }, {}, readerOptions);
    std::vector<char> buffer(1 << 16);
    // A block may end in the middle of a sentence, since it is cut by size and by what has
    // arrived. A read of 0 bytes ends the loop.
    while (const std::size_t got = input.read(buffer.data(), buffer.size())) {
        reader.feed(std::string_view(buffer.data(), got));
        results.flush();
    }
    // The end of the data can complete a last fix, hence one more flush after it.
    reader.finish();
    results.flush();
    const nmea::Counts &c = reader.counts();
    const auto count = [](std::uint64_t n) { return std::to_string(n); };
    complain(fillIn(words::nmeaCounts, options.language, count(c.sentences), count(c.fixes), count(c.dropped()),
                    count(c.badChecksum), count(c.missingChecksum), count(c.malformed), count(c.late)));
    // Sentences dropped by the reader are only counted; the status is 1 when a fix's position was
    // refused.
    return results.failed() ? 1 : 0;
}

} // namespace lookangle
