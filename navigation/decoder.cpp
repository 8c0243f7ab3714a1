#include "navigation/decoder.h"

namespace navigation {

NmeaDecoder::NmeaDecoder(DecoderOutput output, nmea::ReaderOptions options, bool gpsd)
    : Decoder(std::move(output)), reader_(output_.fix, output_.heading, options), gpsd_(gpsd)
{
}

void NmeaDecoder::opened()
{
    if (gpsd_ && output_.send)
        output_.send("?WATCH={\"enable\":true,\"nmea\":true}\n");
}

// gpsd answers the watch request with lines of JSON of its own and then
// passes on the NMEA of its receivers; only the NMEA is read.
void NmeaDecoder::feed(std::string_view bytes)
{
    if (!gpsd_) {
        reader_.feed(bytes);
        return;
    }
    nmea_.clear();
    for (char c : bytes) {
        if (c == '\n' || c == '\r') {
            if (!skipping_)
                nmea_ += c;
            skipping_ = false;
            lineStart_ = true;
            continue;
        }
        if (lineStart_) {
            lineStart_ = false;
            skipping_ = c == '{';
        }
        if (!skipping_)
            nmea_ += c;
    }
    reader_.feed(nmea_);
}

} // namespace navigation
