// The ship's navigation data: an NMEA 0183 reader in plain C++. It takes the
// bytes of a serial line, a socket or a log in any pieces, checks each
// sentence, and gathers the sentences that share one UTC time into an epoch;
// an epoch with a position is a fix.
//
// - A sentence starts with '$' or '!' and ends at CR or LF; one cut off by
//   the next '$' or '!' is dropped. It must end in a "*hh" checksum (either
//   case), after which spaces and tabs are ignored; a sentence without one
//   is dropped and counted apart, unless the source is known to send none
//   (ReaderOptions). The two-letter talker (GP, GN, GL, HE, HC, II, ...) is
//   ignored.
// - Every field the reader uses is read whole and strictly: a latitude is
//   ddmm.m..., a longitude dddmm.m... (minutes under 60), a time hhmmss[.s...],
//   a date ddmmyy (a day of its month), a heading or course 0 <= x < 360.
//   Lines over 1 KiB, binary bytes, missing or broken fields: the sentence is
//   dropped and counted as malformed.
// - Position: RMC and GLL (status A), GGA (quality 1 to 6), GNS (a system in
//   a fixed mode), unless the FAA mode indicator says N (no fix), S
//   (simulator) or M (manual input); mode E and GGA quality 6 are dead
//   reckoning: a position marked as estimated. The first position of an epoch
//   gives the fix its position and source.
// - Fix times only go forward: a sentence whose time lies up to a minute
//   behind the newest fix time (as two receivers on one multiplexer send
//   them) is dropped and counted as late, so that no fix time is given twice
//   and none goes back. Midnight wraps; a time further back is taken as the
//   data starting over.
// - True heading: HDT, and THS in mode A or E. HDG is magnetic: it gives a
//   true heading (magnetic + deviation + variation) with the variation from
//   the HDG sentence, else from the newest RMC, else the declination of the
//   World Magnetic Model at the newest position and date (or the clock's
//   date, ReaderOptions::clock, before any sentence gave one); without a
//   position yet, none. A true heading from HDT or THS, while valid, wins
//   over it. Course over ground
//   (RMC, VTG) is kept as course, never taken for a heading.
// - A heading belongs to the newest epoch time when it arrives and stays
//   valid for 3 s of the data's own time; after that it is stale and a fix
//   carries none.
#pragma once

#include "language/language.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace nmea {

enum class PositionSource { RMC, GGA, GNS, GLL, SignalK };
enum class HeadingSource { HDT, THS, HDG, SignalK };

std::string_view name(PositionSource source);  // "RMC", ...
std::string_view name(HeadingSource source);   // "HDT", "THS", "HDG", "Signal K"

// How long a heading stays valid, in seconds of the data's own time.
inline constexpr double headingValiditySeconds = 3.0;

// Where the variation that made a magnetic heading true came from: the HDG
// sentence itself, the newest RMC, the magnetic model, or Signal K.
enum class VariationSource { HDG, RMC, Model, SignalK };
// "HDG", "RMC", "WMM2025" (the model's name), "Signal K".
std::string_view name(VariationSource source);

struct Heading {
    double degrees = 0;  // true heading, [0, 360)
    HeadingSource source = HeadingSource::HDT;
    // The magnetic variation it was corrected by, degrees, east positive;
    // set only for a heading made true from a magnetic one (HDG, Signal K).
    std::optional<double> variation;
    std::optional<VariationSource> variationSource = {};  // with the variation
};

struct Fix {
    std::string time;                 // the epoch's UTC time as sent, "hhmmss.ss"
    std::optional<std::string> date;  // "ddmmyy", when a sentence of the epoch gave one
    double latitude = 0;              // degrees, north positive
    double longitude = 0;             // degrees, east positive
    PositionSource source = PositionSource::RMC;
    bool estimated = false;           // dead reckoning (FAA mode E, GGA quality 6)
    std::optional<Heading> heading;   // the newest true heading still valid at this epoch
    std::optional<double> course;     // course over ground, degrees true, when sent
};

struct Counts {
    std::uint64_t sentences = 0;        // every sentence read, good or dropped
    std::uint64_t fixes = 0;            // fixes reported
    std::uint64_t badChecksum = 0;      // dropped: the checksum did not match
    std::uint64_t malformed = 0;        // dropped: too long, binary bytes, bad fields
    std::uint64_t missingChecksum = 0;  // dropped: no "*hh" at the end
    std::uint64_t late = 0;             // dropped: a time older than the newest fix's
    std::uint64_t dropped() const { return badChecksum + malformed + missingChecksum + late; }
    std::uint64_t good() const { return sentences - dropped(); }
    Counts &operator+=(const Counts &other);
};

// The sentences dropped and why, for the user: "0", or "12 (bez sumy
// kontrolnej: 10, uszkodzone: 2)", each reason that dropped any.
std::string droppedText(const Counts &counts, language::Language language = language::Language::Polish);

struct ReaderOptions {
    // Read sentences without a "*hh" checksum (an old device that sends
    // none) instead of dropping them; they are still read strictly.
    bool acceptMissingChecksum = false;
    // The computer's clock, UTC seconds since 1970: the date for the magnetic
    // model before the data has given one. None: no model declination
    // without a date from the data.
    std::function<double()> clock = {};
};

class Reader {
public:
    using FixHandler = std::function<void(const Fix &)>;
    // A heading as soon as it is read, with the time of the epoch it
    // belongs to (empty before the first timed sentence). An HDG heading
    // is reported only while no HDT or THS heading is valid.
    using HeadingHandler = std::function<void(const Heading &, const std::string &epochTime)>;

    explicit Reader(FixHandler onFix = {}, HeadingHandler onHeading = {}, ReaderOptions options = {});
    ~Reader();
    // One reader per stream: its open epoch is its own.
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;
    Reader(Reader &&) noexcept;
    Reader &operator=(Reader &&) noexcept;

    // The next bytes of the data, cut anywhere.
    void feed(std::string_view bytes);

    // Reports the open epoch's fix now, if it has a position and was not
    // reported yet; the epoch stays open, so that a heading that follows
    // still belongs to it and a later position with the same time gives no
    // second fix. A live connection calls this once its data falls quiet.
    void flush();

    // The end of the data: a last line without CR/LF is read and the open
    // epoch's fix is reported.
    void finish();

    const Counts &counts() const { return counts_; }

private:
    struct State;
    FixHandler onFix_;
    HeadingHandler onHeading_;
    ReaderOptions options_;
    Counts counts_;
    std::string line_;  // the sentence being gathered
    bool overlong_ = false;
    // The open epoch and the newest headings; defined in reader.cpp.
    std::unique_ptr<State> state_;
};

} // namespace nmea
