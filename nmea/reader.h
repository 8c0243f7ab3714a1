// The ship's navigation data: an NMEA 0183 reader in plain C++. It takes the
// bytes of a serial line, a socket or a log in any pieces, checks each
// sentence, and gathers the sentences that share one UTC time into an epoch;
// an epoch with a position is a fix.
//
// - A sentence starts with '$' or '!' and ends at CR or LF. A wrong "*hh"
//   checksum drops it; a missing one is accepted. The two-letter talker
//   (GP, GN, GL, HE, HC, II, ...) is ignored.
// - Lines over 1 KiB, binary bytes, empty or malformed fields: the sentence
//   is dropped and counted, never more.
// - Position: RMC (status A), GGA (quality 1 or more), GNS (mode not all N),
//   GLL (status A). The first of them in an epoch gives the fix its
//   position and source.
// - True heading: HDT, and THS with mode A or E. Course over ground (RMC,
//   VTG) is kept as course, never taken for a heading; HDG is magnetic and
//   not read as a heading.
// - A heading belongs to the epoch in which it arrives and stays valid for
//   3 s of the data's own time; after that it is stale and a fix carries
//   none.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace nmea {

enum class PositionSource { RMC, GGA, GNS, GLL, SignalK };
enum class HeadingSource { HDT, THS, SignalK };

std::string_view name(PositionSource source);  // "RMC", ...
std::string_view name(HeadingSource source);   // "HDT", "THS"

// How long a heading stays valid, in seconds of the data's own time.
inline constexpr double headingValiditySeconds = 3.0;

struct Heading {
    double degrees = 0;  // true heading, [0, 360)
    HeadingSource source = HeadingSource::HDT;
    std::optional<double> variation;
};

struct Fix {
    std::string time;                 // the epoch's UTC time as sent, "hhmmss.ss"
    std::optional<std::string> date;  // "ddmmyy", when a sentence of the epoch gave one
    double latitude = 0;              // degrees, north positive
    double longitude = 0;             // degrees, east positive
    PositionSource source = PositionSource::RMC;
    std::optional<Heading> heading;   // the newest true heading still valid at this epoch
    std::optional<double> course;     // course over ground, degrees true, when sent
};

struct Counts {
    std::uint64_t sentences = 0;    // every sentence read, good or dropped
    std::uint64_t fixes = 0;        // fixes reported
    std::uint64_t badChecksum = 0;  // dropped: the checksum did not match
    std::uint64_t malformed = 0;    // dropped: too long, binary bytes, bad fields
    std::uint64_t good() const { return sentences - badChecksum - malformed; }
    std::uint64_t dropped() const { return badChecksum + malformed; }
    Counts &operator+=(const Counts &other)
    {
        sentences += other.sentences;
        fixes += other.fixes;
        badChecksum += other.badChecksum;
        malformed += other.malformed;
        return *this;
    }
};

struct ReaderOptions {
    bool acceptMissingChecksum = false;
};

class Reader {
public:
    using FixHandler = std::function<void(const Fix &)>;
    // A true heading as soon as it is read, with the time of the epoch it
    // belongs to (empty before the first timed sentence).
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
    Counts counts_;
    std::string line_;  // the sentence being gathered
    bool overlong_ = false;
    // The open epoch and the newest heading; defined in reader.cpp.
    std::unique_ptr<State> state_;
};

} // namespace nmea
