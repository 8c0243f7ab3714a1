// The stream of a Signal K server (its TCP port, 8375 by default): one JSON
// object a line. The server greets with a hello line; the decoder answers it
// with a subscription for the own vessel's position, true and magnetic
// heading, magnetic variation, GNSS time and environment.mode (day, dusk,
// night: passed on as it is, for the bridge page's colours; no value: ""),
// and then reads the deltas the
// server sends:
//
//   {"context":"vessels.urn:mrn:imo:mmsi:261000000","updates":[{
//     "timestamp":"2026-12-16T09:58:41.000Z",
//     "values":[{"path":"navigation.position",
//                "value":{"latitude":54.5,"longitude":18.67}}]}]}
//
// - Only the own vessel is read: a delta whose context is neither
//   "vessels.self" nor the hello line's "self" (an AIS target, say) is
//   passed over. A delta without a context is the own vessel's.
// - Angles come in radians and are given on in degrees, [0, 360).
//   headingTrue is a true heading; headingMagnetic becomes one only with a
//   magnetic variation known (the newest, east positive: true = magnetic +
//   variation), and is marked with the variation used. While a true
//   heading is current (within nmea::headingValiditySeconds of the data's
//   time), magnetic headings are not used, so that a gyro is never
//   interleaved with a compass.
// - A fix takes its time ("hhmmss.ss") and date ("ddmmyy") from its update's
//   timestamp, or else from the newest navigation.datetime; without either
//   its time is empty. It carries no heading or course: the link keeps the
//   heading on its own.
// - Counts: each line is a sentence. A line that is not JSON, not a hello
//   or a delta, or that holds a value of these paths that cannot be read (a
//   latitude outside ±90°, a heading that is no number), is counted as
//   malformed; what else the line holds is still read. A line longer than
//   longestLine is counted once and skipped to its end, never kept whole.
// Qt Core's JSON reader does the parsing.
#pragma once

#include "navigation/decoder.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class QJsonObject;

namespace navigation {

class SignalKDecoder final : public Decoder {
public:
    explicit SignalKDecoder(DecoderOutput output);

    void feed(std::string_view bytes) override;
    // Each line is complete in itself: nothing waits for more data.
    void flush() override {}
    void finish() override;
    nmea::Counts counts() const override { return counts_; }

    static constexpr std::size_t longestLine = 64 * 1024;
    // What the decoder sends once the server has said hello.
    static std::string_view subscription();

private:
    void readLine(std::string_view line);
    // False when the delta is not one.
    bool readDelta(const QJsonObject &delta);
    bool isSelf(const QJsonObject &delta) const;

    nmea::Counts counts_;
    std::string line_;
    bool overlong_ = false;
    bool subscribed_ = false;
    std::string self_;  // "vessels.urn:mrn:...", from the hello line

    // Milliseconds since 1970, UTC.
    std::optional<std::int64_t> gnssTime_;
    std::optional<double> variation_;  // radians, east positive
    bool trueHeadingSeen_ = false;
    std::optional<std::int64_t> trueHeadingAt_;
};

} // namespace navigation
