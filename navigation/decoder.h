// What the bytes of a source mean. A decoder turns them into fixes and true
// headings and counts what it read and dropped; it may answer the other side
// (gpsd's watch request, a Signal K subscription). The NMEA 0183 decoder
// reads devices, multiplexers, logs and gpsd, which passes on its
// receivers' sentences between lines of JSON of its own.
#pragma once

#include "nmea/reader.h"

#include <functional>
#include <string>
#include <string_view>

namespace navigation {

struct DecoderOutput {
    std::function<void(const nmea::Fix &)> fix;
    // A true heading, with the UTC time of the epoch it arrived in ("" when
    // none is known yet).
    std::function<void(const nmea::Heading &, const std::string &epochTime)> heading;
    // Bytes for the other side.
    std::function<void(std::string_view)> send;
    // Signal K's environment.mode as the server says it ("day", "night", …);
    // "" when it no longer says one.
    std::function<void(const std::string &)> mode = {};
};

class Decoder {
public:
    explicit Decoder(DecoderOutput output) : output_(std::move(output)) {}
    virtual ~Decoder() = default;
    Decoder(const Decoder &) = delete;
    Decoder &operator=(const Decoder &) = delete;

    // The transport has opened.
    virtual void opened() {}
    virtual void feed(std::string_view bytes) = 0;
    // The data fell quiet: what is complete may be reported now.
    virtual void flush() = 0;
    // The end of the data.
    virtual void finish() = 0;
    virtual nmea::Counts counts() const = 0;

protected:
    DecoderOutput output_;
};

class NmeaDecoder final : public Decoder {
public:
    // `gpsd`: the stream of a gpsd daemon, asked on opening to pass on NMEA.
    NmeaDecoder(DecoderOutput output, nmea::ReaderOptions options, bool gpsd);

    void opened() override;
    void feed(std::string_view bytes) override;
    void flush() override { reader_.flush(); }
    void finish() override { reader_.finish(); }
    nmea::Counts counts() const override { return reader_.counts(); }

private:
    nmea::Reader reader_;
    bool gpsd_;
    // gpsd: whether the current line started with '{', and is skipped.
    bool lineStart_ = true;
    bool skipping_ = false;
    std::string nmea_;
};

} // namespace navigation
