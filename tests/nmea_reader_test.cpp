// The NMEA 0183 reader: framing, checksums, what each sentence type gives,
// epochs and the heading's validity; and a fix in the calculator's words.
#include "nmea/fixwords.h"
#include "nmea/reader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

using nmea::HeadingSource;
using nmea::PositionSource;

// A sentence with its correct checksum and CR LF: "GPRMC,..." becomes
// "$GPRMC,...*hh\r\n".
std::string s(const std::string &body, char start = '$')
{
    // The checksum is the exclusive or of the bytes between the start character and '*', neither
    // of them included. That is why start is a separate parameter: "HEHDT,1.0,T" gives 2E whether
    // '$' or '!' stands before it.
    unsigned char sum = 0;
    for (char c : body)
        sum ^= static_cast<unsigned char>(c);
    // '*', two digits, CR, LF and the closing zero take six of the eight bytes. The sum is one
    // byte, so %02X writes exactly two digits, with a leading zero below 10 hexadecimal; the
    // reader refuses a checksum of one digit.
    char tail[8];
    std::snprintf(tail, sizeof tail, "*%02X\r\n", sum);
    return start + body + tail;
}

// A test's name from its case's description.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case> &info)
{
    // GoogleTest accepts letters, digits and underscores in these names and wants them distinct
    // within a suite. "GGA with quality 6 (estimated)" becomes "GGA_with_quality_6__estimated_".
    // Two descriptions that differ just in punctuation would collide, so a new case needs words of
    // its own. It serves both tables below, since their case types share a member called what.
    std::string name;
    for (const char *p = info.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// What one run of the reader gave: the fixes in the order they were reported, and the counts as
// they stood after finish().
struct Result {
    std::vector<nmea::Fix> fixes;
    nmea::Counts counts;
};

// Feeds the data in one piece (or byte by byte) and finishes.
Result read(const std::string &data, bool byteByByte = false, nmea::ReaderOptions options = {})
{
    Result result;
    // The callback holds a reference to result, which therefore has to exist before the reader and
    // outlive its last call. The empty second argument leaves headings unreported; they are still
    // seen through the fixes they are attached to.
    nmea::Reader reader([&](const nmea::Fix &fix) { result.fixes.push_back(fix); }, {}, options);
    if (byteByByte) {
        // The view points at the loop's own variable and is good for this one call. A sentence fed
        // this way comes together only if the reader keeps the bytes it has had so far.
        for (char c : data)
            reader.feed(std::string_view(&c, 1));
    } else {
        reader.feed(data);
    }
    // A fix is held back until its epoch closes, so without finish() the last fix of the data
    // would be missing. The counts are taken afterwards for the same reason: finish() may still
    // report a fix or read an unfinished last line.
    reader.finish();
    result.counts = reader.counts();
    return result;
}

// These two share the time 123519.00 and the position, so one after the other they make a single
// fix. The RMC also carries a date, a course of 84.4 and a variation of 3.1 west, that is -3.1,
// which several heading cases below rely on.
const std::string rmc = s("GPRMC,123519.00,A,5430.1234,N,01840.5678,E,12.5,084.4,230394,003.1,W,A");
const std::string gga = s("GPGGA,123519.00,5430.1234,N,01840.5678,E,1,08,0.9,545.4,M,46.9,M,,");

// A sentence of exactly `size` bytes from '$' to the end of its checksum.
std::string ofSize(std::size_t size)
{
    // One byte for '$' and three for "*hh" are the 4 taken off; CR and LF are not counted. For
    // 1024 the head has 15 bytes and 1005 letters follow: 1 + 15 + 1005 + 3 = 1024. A size under
    // 19 would make the unsigned subtraction wrap round to a huge number.
    const std::string head = "GPTXT,01,01,02,";
    return s(head + std::string(size - head.size() - 4, 'X'));
}

// This lifts the need for a checksum and nothing else: in the cases below a checksum that is
// present and wrong is still counted as bad, and a sentence with a lost digit or a binary byte is
// still malformed.
const nmea::ReaderOptions acceptMissing{.acceptMissingChecksum = true};

// One sentence at a time (or a line that holds more): whether it is counted
// good, malformed, a bad or a missing checksum, and the position it gives,
// if any.
struct SentenceCase {
    // Used twice: as the text printed on failure and, through caseName, as the name of the test.
    const char *what;
    std::string data;
    // The verdict on the one sentence in the data that the case is about. If the data holds more,
    // the others must be good, since the test expects at most one drop.
    enum { Good, Malformed, BadChecksum, MissingChecksum } verdict;
    bool position;
    // Compared only when position is true. The refused cases that write it out do so merely
    // because the initialisers go by position and they need to reach options at the end.
    PositionSource source = PositionSource::RMC;
    double latitude = 0, longitude = 0;
    bool estimated = false;
    // How many sentences the reader must count, good and dropped together. It is 2 for the cut-off
    // sentence, where the next one's start character ends the first and begins another.
    std::uint64_t sentences = 1;
    nmea::ReaderOptions options = {};
};

// GoogleTest finds this function by the type of its argument. Without it a failing case would be
// shown as the raw bytes of the struct.
void PrintTo(const SentenceCase &c, std::ostream *os) { *os << c.what; }

class Sentences : public testing::TestWithParam<SentenceCase> {};

TEST_P(Sentences, AreCountedAndGiveTheirPosition)
{
    const SentenceCase &c = GetParam();
    const Result r = read(c.data, false, c.options);
    EXPECT_EQ(r.counts.sentences, c.sentences);
    // The three drop counters are compared in every case, including the two that must stay zero,
    // so a sentence dropped for the wrong reason fails even though good() would come out right.
    EXPECT_EQ(r.counts.malformed, c.verdict == SentenceCase::Malformed ? 1u : 0u);
    EXPECT_EQ(r.counts.badChecksum, c.verdict == SentenceCase::BadChecksum ? 1u : 0u);
    EXPECT_EQ(r.counts.missingChecksum, c.verdict == SentenceCase::MissingChecksum ? 1u : 0u);
    // For the cut-off RMC with a whole HDT behind it this is 2 - 1 = 1: the reader must pick up
    // again at the second '$' and lose nothing of the HDT.
    EXPECT_EQ(r.counts.good(), c.sentences - (c.verdict == SentenceCase::Good ? 0u : 1u));
    // Stops the test on a mismatch, since the lines below read the first fix.
    ASSERT_EQ(r.fixes.size(), c.position ? 1u : 0u);
    if (c.position) {
        EXPECT_EQ(r.fixes[0].source, c.source);
        // The degrees come from dividing minutes by 60 and may differ in the last bits, hence a
        // tolerance. A billionth of a degree is about a tenth of a millimetre, far finer than the
        // four decimals of a minute in the data.
        EXPECT_NEAR(r.fixes[0].latitude, c.latitude, 1e-9);
        EXPECT_NEAR(r.fixes[0].longitude, c.longitude, 1e-9);
        EXPECT_EQ(r.fixes[0].estimated, c.estimated);
    }
}

// The position of rmc and gga in degrees. NMEA writes degrees and minutes run together, so
// 5430.1234 is 54 degrees 30.1234 minutes, or about 54.50206, and 01840.5678 is 18.67613.
constexpr double lat = 54 + 30.1234 / 60, lon = 18 + 40.5678 / 60;

// Good does not mean that a position comes out. A sentence that openly reports no fix (status V,
// quality 0, mode N) is good and gives none; one that claims a fix and leaves its coordinates
// blank is malformed. Simulated and manually entered positions are good but not used. Limits come
// in pairs: 9000.0000 passes and 9000.1 does not, 1024 bytes pass and 1025 do not, second 60
// passes in 235960.50 and fails in 123560. Checksums written out by hand are right unless the case
// is about a wrong or damaged one.
INSTANTIATE_TEST_SUITE_P(NmeaReader, Sentences, testing::Values(
    SentenceCase{"RMC with status A", rmc, SentenceCase::Good, true, PositionSource::RMC, lat, lon},
    SentenceCase{"RMC, another talker, south and west",
                 s("GNRMC,000000,A,0030.0000,S,17959.9999,W,,,010100,,"), SentenceCase::Good, true,
                 PositionSource::RMC, -0.5, -(179 + 59.9999 / 60)},
    SentenceCase{"RMC at the pole and the date line", s("GPRMC,123519,A,9000.0000,N,18000.0000,W,,,230394,,"),
                 SentenceCase::Good, true, PositionSource::RMC, 90, -180},
    SentenceCase{"RMC with status V and no position", s("GPRMC,123519,V,,,,,,,230394,,,N"), SentenceCase::Good, false},
    SentenceCase{"RMC with status A but no position", s("GPRMC,123519,A,,,,,,,230394,,,A"), SentenceCase::Malformed, false},
    SentenceCase{"RMC without a status", s("GPRMC,123519,,5430.1,N,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"RMC cut short", s("GPRMC,123519,A,5430.1,N,01840.5,E"), SentenceCase::Malformed, false},
    SentenceCase{"RMC without its date field", s("GPRMC,123519,A,5430.1,N,01840.5,E,0.0,0.0"), SentenceCase::Malformed, false},
    SentenceCase{"RMC with an impossible date", s("GPRMC,123519,A,5430.1,N,01840.5,E,,,310294,,"), SentenceCase::Malformed, false},
    SentenceCase{"RMC on the last day of March", s("GPRMC,123519,A,5430.0,N,01840.5,E,,,310394,,"), SentenceCase::Good, true,
                 PositionSource::RMC, 54.5, 18 + 40.5 / 60},
    SentenceCase{"RMC on 29 February of a leap year", s("GPRMC,123519,A,5430.0,N,01840.5,E,,,290296,,"), SentenceCase::Good, true,
                 PositionSource::RMC, 54.5, 18 + 40.5 / 60},
    SentenceCase{"RMC on 29 February of another year", s("GPRMC,123519,A,5430.0,N,01840.5,E,,,290295,,"), SentenceCase::Malformed, false},
    SentenceCase{"RMC in mode N (no fix) gives no position", s("GPRMC,123519,A,0000.0000,N,00000.0000,E,,,230394,,,N"),
                 SentenceCase::Good, false},
    SentenceCase{"RMC in mode S (simulator) gives no position", s("GPRMC,123519,A,1200.0000,S,10000.0000,E,,,230394,,,S"),
                 SentenceCase::Good, false},
    SentenceCase{"RMC in mode E (dead reckoning) is estimated", s("GPRMC,123519,A,5430.1234,N,01840.5678,E,,,230394,,,E"),
                 SentenceCase::Good, true, PositionSource::RMC, lat, lon, true},
    SentenceCase{"RMC in an unknown mode", s("GPRMC,123519,A,5430.1234,N,01840.5678,E,,,230394,,,X"), SentenceCase::Malformed, false},
    SentenceCase{"RMC with a variation but no direction", s("GPRMC,123519,A,5430.1234,N,01840.5678,E,,,230394,3.1,,A"),
                 SentenceCase::Malformed, false},
    SentenceCase{"RMC with a direction but a blank variation", s("GPRMC,123519,A,5430.1234,N,01840.5678,E,,,230394,,E"),
                 SentenceCase::Good, true, PositionSource::RMC, lat, lon},
    SentenceCase{"RMC whose mode stands in the variation's direction", s("GPRMC,123519,A,5430.1234,N,01840.5678,E,,,230394,,D"),
                 SentenceCase::Good, true, PositionSource::RMC, lat, lon},
    SentenceCase{"RMC whose mode N stands in the variation's direction",
                 s("GPRMC,123519,A,5430.1234,N,01840.5678,E,,,230394,,N"), SentenceCase::Good, false},
    SentenceCase{"RMC with a variation and a mode in its direction",
                 s("GPRMC,123519,A,5430.1234,N,01840.5678,E,,,230394,3.1,A"), SentenceCase::Malformed, false},
    SentenceCase{"GGA with quality 1", gga, SentenceCase::Good, true, PositionSource::GGA, lat, lon},
    SentenceCase{"GGA with quality 6 (estimated)", s("INGGA,235959.5,5430.1234,N,01840.5678,E,6,00,,,,,,,"),
                 SentenceCase::Good, true, PositionSource::GGA, lat, lon, true},
    SentenceCase{"GGA with quality 7 (manual input)", s("GPGGA,123519,5430.1234,N,01840.5678,E,7,00,,,,,,,"), SentenceCase::Good, false},
    SentenceCase{"GGA with quality 8 (simulator)", s("GPGGA,123519,1200.0000,S,10000.0000,E,8,00,,,,,,,"), SentenceCase::Good, false},
    SentenceCase{"GGA with an undefined quality", s("GPGGA,123519,5430.1234,N,01840.5678,E,9,08,0.9,,,,,,"), SentenceCase::Malformed, false},
    SentenceCase{"GGA with quality 0", s("GPGGA,123519,,,,,0,00,99.99,,,,,,"), SentenceCase::Good, false},
    SentenceCase{"GGA before any time is known", s("GPGGA,,,,,,0,00,99.99,,,,,,"), SentenceCase::Good, false},
    SentenceCase{"GGA without quality", s("GPGGA,123519,5430.1,N,01840.5,E,,08,0.9,,,,,,"), SentenceCase::Malformed, false},
    SentenceCase{"GGA with a latitude digit lost", s("GPGGA,123519,407.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"),
                 SentenceCase::Malformed, false},
    SentenceCase{"GNS with one system fixed", s("GNGNS,123519.00,5430.1234,N,01840.5678,E,NAN,08,0.9,545.4,46.9,,,V"),
                 SentenceCase::Good, true, PositionSource::GNS, lat, lon},
    SentenceCase{"GNS with GPS differential and GLONASS without a fix", s("GNGNS,123519.00,5430.1234,N,01840.5678,E,DN,08,,,,,,"),
                 SentenceCase::Good, true, PositionSource::GNS, lat, lon},
    SentenceCase{"GNS in dead reckoning", s("GNGNS,123519.00,5430.1234,N,01840.5678,E,EN,08,,,,,,"),
                 SentenceCase::Good, true, PositionSource::GNS, lat, lon, true},
    SentenceCase{"GNS with a simulated system", s("GNGNS,123519.00,1200.0000,S,10000.0000,E,AS,08,,,,,,"), SentenceCase::Good, false},
    SentenceCase{"GNS with no system fixed", s("GNGNS,123519.00,,,,,NN,00,,,,,,V"), SentenceCase::Good, false},
    SentenceCase{"GNS with a mode of digits", s("GNGNS,123519.00,5430.1,N,01840.5,E,12,08,,,,,,"), SentenceCase::Malformed, false},
    SentenceCase{"GLL with status A", s("GLGLL,5430.1234,N,01840.5678,E,123519.00,A,A"), SentenceCase::Good, true,
                 PositionSource::GLL, lat, lon},
    SentenceCase{"GLL with status V", s("GPGLL,5430.1234,N,01840.5678,E,123519.00,V,N"), SentenceCase::Good, false},
    SentenceCase{"GLL with status A in mode N", s("GPGLL,5430.1234,N,01840.5678,E,123519.00,A,N"), SentenceCase::Good, false},
    SentenceCase{"GLL without time and status", s("GPGLL,5430.1234,N,01840.5678,E"), SentenceCase::Malformed, false},
    SentenceCase{"latitude beyond 90", s("GPRMC,123519,A,9000.1,N,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"longitude beyond 180", s("GPRMC,123519,A,5430.0,N,18000.1,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"minutes of 60", s("GPRMC,123519,A,5460.0,N,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"latitude with three degree digits", s("GPRMC,123519,A,05430.0,N,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"longitude with two degree digits", s("GPRMC,123519,A,5430.0,N,1840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"latitude without minutes' decimals", s("GPRMC,123519,A,5430,N,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"longitude letter for a latitude", s("GPRMC,123519,A,5430.0,E,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"latitude letter for a longitude", s("GPRMC,123519,A,5430.0,N,01840.5,N,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"signed latitude", s("GPRMC,123519,A,-5430.0,N,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"letters in a coordinate", s("GPRMC,123519,A,54x0.0,N,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"two points in a coordinate", s("GPRMC,123519,A,5430.0.1,N,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"time of 25 hours", s("GPRMC,253519,A,5430.0,N,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"time of 60 minutes", s("GPRMC,126019,A,5430.0,N,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"time of 60 seconds", s("GPRMC,123560,A,5430.0,N,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"a leap second", s("GPRMC,235960.50,A,5430.0,N,01840.5,E,,,311216,,"), SentenceCase::Good, true,
                 PositionSource::RMC, 54.5, 18 + 40.5 / 60},
    SentenceCase{"time of five digits", s("GPRMC,12351,A,5430.0,N,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"time with a point but no decimals", s("GPRMC,123519.,A,5430.0,N,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"course that is no number", s("GPRMC,123519,A,5430.0,N,01840.5,E,0.1,east,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"course of 360", s("GPRMC,123519,A,5430.0,N,01840.5,E,0.1,360.0,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"course without a digit before its point", s("GPRMC,123519,A,5430.0,N,01840.5,E,0.1,.5,230394,,"),
                 SentenceCase::Malformed, false},
    SentenceCase{"HDT", s("HEHDT,274.07,T"), SentenceCase::Good, false},
    SentenceCase{"HDT without its heading yet", s("HEHDT,,T"), SentenceCase::Good, false},
    SentenceCase{"HDT whose flag is empty", s("HEHDT,274.07,"), SentenceCase::Malformed, false},
    SentenceCase{"HDT beyond 360", s("HEHDT,361.0,T"), SentenceCase::Malformed, false},
    SentenceCase{"HDT of 360", s("HEHDT,360.0,T"), SentenceCase::Malformed, false},
    SentenceCase{"THS not valid", s("HETHS,,V"), SentenceCase::Good, false},
    SentenceCase{"THS in simulator mode", s("HETHS,12.0,S"), SentenceCase::Good, false},
    SentenceCase{"THS autonomous without its heading", s("HETHS,,A"), SentenceCase::Malformed, false},
    SentenceCase{"THS with an unknown mode", s("HETHS,12.0,X"), SentenceCase::Malformed, false},
    SentenceCase{"HDG, magnetic", s("HCHDG,98.3,0.0,E,12.6,W"), SentenceCase::Good, false},
    SentenceCase{"HDG without any field", s("HCHDG,,,,,"), SentenceCase::Good, false},
    SentenceCase{"HDG with a variation but no direction", s("HCHDG,98.3,,,12.6,"), SentenceCase::Malformed, false},
    SentenceCase{"HDG with a blank deviation and its direction", s("HCHDG,98.3,,E,12.6,W"), SentenceCase::Good, false},
    SentenceCase{"VTG", s("GPVTG,084.4,T,081.3,M,12.5,N,23.2,K,A"), SentenceCase::Good, false},
    SentenceCase{"ZDA", s("GPZDA,123519.00,23,03,1994,00,00"), SentenceCase::Good, false},
    SentenceCase{"ZDA on a 31st of April", s("GPZDA,123519.00,31,04,1994,00,00"), SentenceCase::Malformed, false},
    SentenceCase{"a sentence the reader does not use", s("GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00"),
                 SentenceCase::Good, false},
    SentenceCase{"a proprietary sentence", s("PGRME,15.0,M,45.0,M,25.0,M"), SentenceCase::Good, false},
    SentenceCase{"AIS, started with '!'", s("AIVDM,1,1,,A,13u?etPv2;0n:dDPwUM1U1Cb069D,0", '!'), SentenceCase::Good, false},
    SentenceCase{"no checksum", "$GPGGA,123519,5430.1234,N,01840.5678,E,1,08,0.9,,,,,,\r\n", SentenceCase::MissingChecksum, false},
    SentenceCase{"no checksum, accepted for this source", "$GPGGA,123519,5430.1234,N,01840.5678,E,1,08,0.9,,,,,,\r\n",
                 SentenceCase::Good, true, PositionSource::GGA, lat, lon, false, 1, acceptMissing},
    SentenceCase{"no checksum, accepted, a latitude digit lost",
                 "$GPGGA,123519,407.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,\r\n", SentenceCase::Malformed, false,
                 PositionSource::RMC, 0, 0, false, 1, acceptMissing},
    SentenceCase{"no checksum, accepted, a binary byte", "$GPHDT,1.0,T\x01\r\n", SentenceCase::Malformed, false,
                 PositionSource::RMC, 0, 0, false, 1, acceptMissing},
    SentenceCase{"wrong checksum where none is needed", "$GPGGA,123519,5430.1234,N,01840.5678,E,1,08,0.9,,,,,,*00\r\n",
                 SentenceCase::BadChecksum, false, PositionSource::RMC, 0, 0, false, 1, acceptMissing},
    SentenceCase{"lower-case checksum", "$HEHDT,1.0,T*2e\r\n", SentenceCase::Good, false},
    SentenceCase{"lower-case f in a checksum", "$HEHDT,11.0,T*1f\r\n", SentenceCase::Good, false},
    SentenceCase{"wrong checksum", "$GPGGA,123519,5430.1234,N,01840.5678,E,1,08,0.9,,,,,,*00\r\n",
                 SentenceCase::BadChecksum, false},
    SentenceCase{"checksum of one digit", "$GPHDT,1.0,T*3\r\n", SentenceCase::Malformed, false},
    SentenceCase{"spaces after the checksum", "$GPHDT,1.0,T*34  \r\n", SentenceCase::Good, false},
    SentenceCase{"a tab after the checksum", "$GPHDT,1.0,T*34\t\r\n", SentenceCase::Good, false},
    SentenceCase{"a third checksum digit", "$GPHDT,1.0,T*345\r\n", SentenceCase::Malformed, false},
    SentenceCase{"empty sentence", "$*00\r\n", SentenceCase::Malformed, false},
    SentenceCase{"a start character alone", "$\r\n", SentenceCase::MissingChecksum, false},
    SentenceCase{"lower-case address", s("gprmc,123519,A,5430.0,N,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"binary byte", "$GPHDT,1.0,T\x01\r\n", SentenceCase::Malformed, false},
    SentenceCase{"byte beyond ASCII", "$GPHDT,1\xc3\xa9,T\r\n", SentenceCase::Malformed, false},
    SentenceCase{"a sentence cut off by the next one's start", rmc.substr(0, rmc.size() - 2) + s("HEHDT,1.0,T"),
                 SentenceCase::Malformed, false, PositionSource::RMC, 0, 0, false, 2},
    SentenceCase{"a line of 1 KiB", ofSize(1024), SentenceCase::Good, false},
    SentenceCase{"a line of 1025 bytes", ofSize(1025), SentenceCase::Malformed, false},
    SentenceCase{"over 1 KiB", "$GPTXT," + std::string(1100, 'A') + "\r\n", SentenceCase::Malformed, false}
), caseName<SentenceCase>);

// The same bytes go in whole and then one at a time, so that every possible cut is met, among them
// one between the checksum's digits and one between CR and LF. The outcome must not depend on how
// a port or a socket happens to divide the data.
TEST(NmeaReader, TakesTheDataInPiecesCutAnywhere)
{
    // Garbage between sentences, and a sentence cut off by the next one's start.
    const std::string data = "garbage \x01\xff\r\n$GPGGA,123519.00,5430.1234,N,0" + s("GPZDA,123519.00,23,03,1994,00,00") + rmc + gga +
                             s("HEHDT,274.07,T") + s("GPRMC,123520.00,A,5431.0,N,01841.0,E,12.5,084.4,230394,003.1,W,A");
    const Result whole = read(data);
    const Result bytes = read(data, true);
    ASSERT_EQ(whole.fixes.size(), 2u);
    ASSERT_EQ(bytes.fixes.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // Times and latitudes are compared exactly, without a tolerance: both runs read the same
        // digits and must arrive at the same values.
        EXPECT_EQ(whole.fixes[i].time, bytes.fixes[i].time);
        EXPECT_EQ(whole.fixes[i].latitude, bytes.fixes[i].latitude);
        EXPECT_EQ(whole.fixes[i].heading.has_value(), bytes.fixes[i].heading.has_value());
    }
    EXPECT_EQ(whole.counts.sentences, 6u);  // the garbage line is no sentence
    // The six sentences are the cut-off GGA, the ZDA that cuts it off, the RMC, the whole GGA, the
    // HDT and the last RMC. The first is malformed and five are good. Their times, 123519.00 and
    // 123520.00, make two epochs and so two fixes.
    EXPECT_EQ(whole.counts.malformed, 1u);
    EXPECT_EQ(bytes.counts.good(), 5u);
    EXPECT_EQ(bytes.counts.fixes, 2u);
}

TEST(NmeaReader, SentencesOfOneTimeMakeOneFix)
{
    // ZDA opens the epoch, RMC gives the position, GGA with the same time
    // (written with another number of decimals) adds nothing, VTG's course
    // is kept as course.
    const Result r = read(s("GPZDA,123519.00,23,03,1994,00,00") + s("GPGGA,123519.000,5430.0,N,01840.0,E,1,08,0.9,,,,,,") + rmc +
                          s("GPVTG,090.0,T,087.0,M,12.5,N,23.2,K,A") + s("GPGSV,1,1,00"));
    // Five sentences go in and one fix comes out, so 123519.00 and 123519.000 have to be compared
    // as times and not as text.
    ASSERT_EQ(r.fixes.size(), 1u);
    const nmea::Fix &fix = r.fixes[0];
    // The time is kept as the sentence that gave the position wrote it. Three decimals are the
    // GGA's; the ZDA that opened the epoch has two.
    EXPECT_EQ(fix.time, "123519.000");
    EXPECT_EQ(fix.source, PositionSource::GGA);  // the first position of the epoch
    // 5430.0 is 54.5 degrees. The RMC's 5430.1234 would give 54.50206, so this also shows that the
    // later position did not replace the first.
    EXPECT_DOUBLE_EQ(fix.latitude, 54.5);
    EXPECT_EQ(fix.date, "230394");
    // The RMC said 84.4 and the VTG after it 90.0. Unlike the position, the course is taken from
    // the newest sentence of the epoch.
    EXPECT_EQ(fix.course, 90.0);
    EXPECT_FALSE(fix.heading);  // course over ground is no heading
}

TEST(NmeaReader, AFixIsReportedWhenItsEpochCloses)
{
    // The reader is driven directly here, not through read(), because the fixes have to be looked
    // at between one feed and the next.
    std::vector<nmea::Fix> fixes;
    nmea::Reader reader([&](const nmea::Fix &fix) { fixes.push_back(fix); });
    reader.feed(rmc);
    EXPECT_TRUE(fixes.empty());  // a heading of the same epoch may follow
    // A sentence without a fix but with another time closes the epoch and
    // does not take its fix away.
    reader.feed(s("GPRMC,123520.00,V,,,,,,,230394,,,N"));
    ASSERT_EQ(fixes.size(), 1u);
    EXPECT_EQ(fixes[0].time, "123519.00");
    EXPECT_EQ(fixes[0].course, 84.4);
    // flush() reports the open epoch once; a position of the same time after
    // it gives no second fix.
    reader.feed(s("GPGGA,123521,5430.0,N,01840.0,E,1,08,0.9,,,,,,"));
    // The second flush() finds nothing new to report. The epoch stays closed for its time as well:
    // the RMC for 123521 that follows is counted as a sentence but makes no fix, so two fixes come
    // from four sentences.
    reader.flush();
    reader.flush();
    reader.feed(s("GPRMC,123521,A,5430.0,N,01840.0,E,,,230394,,"));
    reader.finish();
    ASSERT_EQ(fixes.size(), 2u);
    EXPECT_EQ(fixes[1].time, "123521");
    EXPECT_EQ(reader.counts().fixes, 2u);
    EXPECT_EQ(reader.counts().sentences, 4u);
}

TEST(NmeaReader, FinishReadsALastLineWithoutEnd)
{
    // Without its CR LF the sentence ends in its checksum digits. finish() must take the end of
    // the data as the end of the line, check the sentence as usual, and then report its fix.
    const std::string last = s("GPGGA,123519,5430.0,N,01840.0,E,1,08,0.9,,,,,,");
    const Result r = read(last.substr(0, last.size() - 2));
    EXPECT_EQ(r.fixes.size(), 1u);
    EXPECT_EQ(r.counts.good(), 1u);
}

// A heading and the epochs it reaches: each step feeds one sentence, then
// the fixes reported so far are checked: their headings and, where a case
// gives them, their times, the headings' sources and the late sentences.
struct HeadingTimeline {
    const char *what;
    // The test joins these and feeds them as one block, so their order alone sets which epoch a
    // heading falls in.
    std::vector<std::string> sentences;
    // Its length is also the number of fixes expected. An entry of nullopt asks for a fix without
    // a heading, which is not the same as no fix.
    std::vector<std::optional<double>> headings;  // of each fix, in order
    // Left empty, the times are not checked, and the same goes for sources. When filled in, either
    // needs one entry for each fix, as at() throws on a shorter list.
    std::vector<std::string> times = {};          // of each fix, when given
    std::vector<std::string> sources = {};        // each fix's heading: "HDT", "HDG 1.3" (its variation), "-"
    // Compared in every case, so a case that leaves it out states that no sentence came late.
    std::uint64_t late = 0;
};

void PrintTo(const HeadingTimeline &c, std::ostream *os) { *os << c.what; }

// Turns a heading into short text, so that its source and variation can be compared in one go and
// read easily on failure. %g drops needless zeros: a variation of 4 degrees west reads "HDG -4",
// and 1.3 east "HDG 1.3".
std::string describe(const std::optional<nmea::Heading> &heading)
{
    if (!heading)
        return "-";
    std::string text(nmea::name(heading->source));
    if (heading->variation) {
        char variation[32];
        std::snprintf(variation, sizeof variation, " %g", *heading->variation);
        text += variation;
    }
    return text;
}

class Headings : public testing::TestWithParam<HeadingTimeline> {};

TEST_P(Headings, StayValidForThreeSecondsOfTheDataTime)
{
    const HeadingTimeline &c = GetParam();
    std::string data;
    for (const std::string &sentence : c.sentences)
        data += sentence;
    const Result r = read(data);
    // Stops here on a wrong number of fixes, since the loop uses the fix's index in the expected
    // headings too.
    ASSERT_EQ(r.fixes.size(), c.headings.size());
    for (std::size_t i = 0; i < r.fixes.size(); ++i) {
        const auto &heading = r.fixes[i].heading;
        // The comparison is exact. For a computed heading the reader must therefore give the very
        // number in the table, 231.1 for 229.8 + 1.3, and not one that is off in its last bits.
        EXPECT_EQ(heading ? std::optional<double>(heading->degrees) : std::nullopt, c.headings[i])
            << "fix " << i << " at " << r.fixes[i].time;
        if (!c.times.empty()) {
            EXPECT_EQ(r.fixes[i].time, c.times.at(i)) << "fix " << i;
        }
        if (!c.sources.empty()) {
            EXPECT_EQ(describe(heading), c.sources.at(i)) << "fix " << i << " at " << r.fixes[i].time;
        }
    }
    EXPECT_EQ(r.counts.late, c.late);
}

// The time is passed as text so that a case can choose its decimals, "120000" or "123519.0". The
// GGA carries no date, which matters wherever a variation has to come from the magnetic model.
std::string fixAt(const char *time) { return s(std::string("GPGGA,") + time + ",5430.0,N,01840.0,E,1,08,0.9,,,,,,"); }
// Stands for a second receiver, with another sentence type and a slightly different position. Its
// mode field is AA, two systems with a fix; the S at the end is a different field and does not
// make it a simulator.
std::string otherFixAt(const char *time) { return s(std::string("GNGNS,") + time + ",5430.1,N,01840.1,E,AA,14,0.7,8.0,22.1,,,S"); }
// Moves the data's time on without giving a position, and so closes an epoch that holds a fix. It
// does carry a date.
std::string noFixAt(const char *time) { return s(std::string("GPRMC,") + time + ",V,,,,,,,230394,,,N"); }

// A heading is valid up to and including three seconds: taken at 120000 it serves 120003 but not
// 120003.5. Across midnight, 235959 to 000001 counts as two seconds. Age is measured against the
// data's times, so the tests need no waiting. HDG is corrected and brought back into the circle:
// 3.0 - 2.5 - 4.0 = -3.5 becomes 356.5, and 90.0 + 1.0 - 3.1 is 87.9. In the last case HDT from
// 120000 is stale at 120004, and the HDG given in the epoch of 120001, just three seconds old,
// takes over with 21.0.
INSTANTIATE_TEST_SUITE_P(NmeaReader, Headings, testing::Values(
    HeadingTimeline{"after the position in its epoch",
                    {fixAt("120000"), s("HEHDT,10.0,T"), fixAt("120001")}, {10.0, 10.0}},
    HeadingTimeline{"stale after three seconds",
                    {fixAt("120000"), s("HEHDT,10.0,T"), fixAt("120003"), fixAt("120003.5"), fixAt("120010")},
                    {10.0, 10.0, std::nullopt, std::nullopt}},
    HeadingTimeline{"across midnight",
                    {fixAt("235959"), s("HEHDT,10.0,T"), fixAt("000001"), fixAt("000003")}, {10.0, 10.0, std::nullopt}},
    HeadingTimeline{"the newest heading wins, THS as well",
                    {fixAt("120000"), s("HEHDT,10.0,T"), s("HETHS,20.5,E"), fixAt("120001")}, {20.5, 20.5}},
    HeadingTimeline{"THS in manual or invalid mode is no heading",
                    {fixAt("120000"), s("HETHS,20.5,M"), s("HETHS,21.0,V"), s("HETHS,21.5,S")}, {std::nullopt}},
    HeadingTimeline{"an HDT without its heading yet is no heading",
                    {fixAt("120000"), s("HEHDT,,T"), fixAt("120001")}, {std::nullopt, std::nullopt}},
    HeadingTimeline{"the course is no heading",
                    {rmc, s("GPVTG,084.4,T,081.3,M,12.5,N,23.2,K,A")}, {std::nullopt}},
    HeadingTimeline{"before the first time it joins the first epoch",
                    {s("HEHDT,359.9,T"), fixAt("120000"), fixAt("120004")}, {359.9, std::nullopt}},
    HeadingTimeline{"360 is no heading", {fixAt("120000"), s("HEHDT,359.9,T"), s("HEHDT,360.0,T")}, {359.9}},
    HeadingTimeline{"a dropped heading is not taken", {fixAt("120000"), "$HEHDT,10.0,T*00\r\n"}, {std::nullopt}},
    // Two receivers and a gyrocompass on one multiplexer.
    HeadingTimeline{"a time older than the newest fix is late: no fix twice, the heading kept",
                    {fixAt("123519.0"), otherFixAt("123519.5"), s("HEHDT,10.0,T"), fixAt("123519.0"), fixAt("123520.0")},
                    {std::nullopt, 10.0, 10.0}, {"123519.0", "123519.5", "123520.0"}, {}, 1},
    HeadingTimeline{"two receivers whose seconds interleave give the fixes of both",
                    {fixAt("120000.0"), otherFixAt("120000.5"), fixAt("120001.0"), otherFixAt("120001.5")},
                    {std::nullopt, std::nullopt, std::nullopt, std::nullopt}, {"120000.0", "120000.5", "120001.0", "120001.5"}},
    HeadingTimeline{"a fix's time is late after a newer sentence without a fix",
                    {fixAt("120000"), noFixAt("120001"), s("GPRMC,120000,A,5430.0,N,01840.0,E,,,230394,,,A"), fixAt("120002")},
                    {std::nullopt, std::nullopt}, {"120000", "120002"}, {}, 1},
    HeadingTimeline{"a sentence without a fix does not hold back the fixes",
                    {fixAt("120000"), noFixAt("120005"), fixAt("120001"), fixAt("120002")},
                    {std::nullopt, std::nullopt, std::nullopt}, {"120000", "120001", "120002"}},
    HeadingTimeline{"a heading 0.1 s out of order is kept",
                    {fixAt("120000.0"), noFixAt("120001.1"), s("HEHDT,10.0,T"), fixAt("120001.0"), fixAt("120003.5")},
                    {std::nullopt, 10.0, 10.0}},
    HeadingTimeline{"late across midnight",
                    {fixAt("000000.2"), fixAt("235959.9"), fixAt("000001.0")}, {std::nullopt, std::nullopt},
                    {"000000.2", "000001.0"}, {}, 1},
    HeadingTimeline{"a time over a minute back is the data starting over, its heading stale",
                    {fixAt("120000"), s("HEHDT,10.0,T"), fixAt("120001"), fixAt("110000"), fixAt("110001")},
                    {10.0, 10.0, std::nullopt, std::nullopt}, {"120000", "120001", "110000", "110001"}},
    HeadingTimeline{"a simulator's time takes no part",
                    {fixAt("120000"), s("GPRMC,080000,A,1200.0,S,10000.0,E,,,230394,,,S"), s("HEHDT,10.0,T"),
                     fixAt("120000"), fixAt("120001")},
                    {10.0, 10.0}, {"120000", "120001"}},
    // A magnetic compass: true = magnetic + deviation + variation, east positive.
    HeadingTimeline{"HDG with its variation", {fixAt("120000"), s("HCHDG,229.8,,,1.3,E"), fixAt("120001")},
                    {231.1, 231.1}, {}, {"HDG 1.3", "HDG 1.3"}},
    HeadingTimeline{"HDG with deviation and variation west, across north",
                    {fixAt("120000"), s("HCHDG,3.0,2.5,W,4.0,W"), fixAt("120001")},
                    {356.5, 356.5}, {}, {"HDG -4", "HDG -4"}},
    HeadingTimeline{"HDG takes the newest RMC's variation", {rmc, s("HCHDG,90.0,1.0,E,,"), fixAt("123520")},
                    {87.9, 87.9}, {}, {"HDG -3.1", "HDG -3.1"}},
    HeadingTimeline{"HDG without a variation, a date or a clock is no heading",
                    {fixAt("120000"), s("HCHDG,90.0,0.0,E,,"), fixAt("120001")}, {std::nullopt, std::nullopt}},
    // Without a variation from the data, the magnetic model's at the newest
    // position and date: 2.6° E at 54° 30′ N 18° 40′ E on 23 March 1994.
    HeadingTimeline{"a blank RMC variation is unknown, not 0: the model's declination",
                    {rmc, s("GPRMC,123520,A,5430.0,N,01840.0,E,,,230394,,,A"), s("HCHDG,90.0,,,,"), fixAt("123521")},
                    {std::nullopt, 92.6, 92.6}, {}, {"-", "HDG 2.6", "HDG 2.6"}},
    HeadingTimeline{"HDT wins over HDG while it is valid",
                    {fixAt("120000"), s("HEHDT,10.0,T"), fixAt("120001"), s("HCHDG,20.0,,,1.0,E"), fixAt("120002"),
                     fixAt("120004")},
                    {10.0, 10.0, 10.0, 21.0}, {}, {"HDT", "HDT", "HDT", "HDG 1"}}
), caseName<HeadingTimeline>);

// Where the variation came from, and the model's date from the clock when
// the data gives none.
TEST(NmeaReader, VariationSourcesAndTheClocksDateForTheModel)
{
    struct Case {
        const char *what;
        std::vector<std::string> sentences;
        // Seconds since 1970 in UTC, or nothing to leave the reader's default in place.
        std::optional<double> clock;
        std::optional<nmea::VariationSource> source;
        std::optional<double> variation;
    };
    // The cases go down the order of preference: the HDG's own variation, then the RMC's, then the
    // model, which needs a position and a date. The values are compared exactly, so the model's
    // must arrive rounded to a tenth, 6.9 for 6.94.
    const Case cases[] = {
        {"HDG's own", {fixAt("120000"), s("HCHDG,229.8,,,1.3,E"), fixAt("120001")}, {}, nmea::VariationSource::HDG, 1.3},
        {"the RMC's", {rmc, s("HCHDG,90.0,1.0,E,,"), fixAt("123520")}, {}, nmea::VariationSource::RMC, -3.1},
        // 2027-01-05T10:00:00Z at 54° 30′ N 18° 40′ E: 6.9° E (scripts/wmm.py: 6.94).
        {"the model on the clock's date", {fixAt("120000"), s("HCHDG,90.0,0.0,E,,"), fixAt("120001")}, 1799143200.0,
         nmea::VariationSource::Model, 6.9},
        {"no position yet: none", {s("HCHDG,90.0,0.0,E,,"), noFixAt("120001")}, 1799143200.0, {}, {}},
    };
    for (const Case &c : cases) {
        // Overwritten at each fix, so the checks see the heading of the final one; it stays empty
        // if no fix is reported.
        std::optional<nmea::Heading> last;
        nmea::ReaderOptions options;
        // A fixed clock makes the model's answer the same on whatever day the test is run.
        if (c.clock)
            options.clock = [t = *c.clock] { return t; };
        nmea::Reader reader([&](const nmea::Fix &fix) { last = fix.heading; }, {}, options);
        for (const std::string &sentence : c.sentences)
            reader.feed(sentence);
        reader.finish();
        // An empty heading and a heading without the value both compare as nullopt, which lets one
        // line serve the cases with and without a variation.
        EXPECT_EQ(last ? last->variationSource : std::nullopt, c.source) << c.what;
        EXPECT_EQ(last ? last->variation : std::nullopt, c.variation) << c.what;
    }
    EXPECT_EQ(nmea::name(nmea::VariationSource::Model), "WMM2025");
}

TEST(NmeaReader, ReportsEachHeadingWithItsEpochTime)
{
    std::vector<std::pair<double, std::string>> headings;
    // Only the heading callback is given here; an empty fix callback must be accepted as well.
    nmea::Reader reader({}, [&](const nmea::Heading &h, const std::string &time) { headings.emplace_back(h.degrees, time); });
    // HDG is not reported while THS is valid, and is once THS is stale.
    reader.feed(s("HEHDT,1.0,T") + fixAt("120000.00") + s("HETHS,2.0,A") + s("HETHS,3.0,V") + s("HCHDG,4.0,,,1.0,E") +
                fixAt("120004.00") + s("HCHDG,5.0,,,1.0,E"));
    // Five headings go in and three come out. The HDT comes before any time is known and is
    // reported with an empty time. THS 2.0 is reported at 120000.00, THS 3.0 in mode V is not, and
    // HDG 4.0 gives way to the valid THS. At 120004.00 the THS is four seconds old, so HDG 5.0 +
    // 1.0 is reported as 6.0.
    ASSERT_EQ(headings.size(), 3u);
    EXPECT_EQ(headings[0], std::make_pair(1.0, std::string()));
    EXPECT_EQ(headings[1], std::make_pair(2.0, std::string("120000.00")));
    EXPECT_EQ(headings[2], std::make_pair(6.0, std::string("120004.00")));
}

TEST(NmeaReader, NamesItsSources)
{
    EXPECT_EQ(nmea::name(PositionSource::GNS), "GNS");
    EXPECT_EQ(nmea::name(PositionSource::GLL), "GLL");
    EXPECT_EQ(nmea::name(HeadingSource::THS), "THS");
    EXPECT_EQ(nmea::name(HeadingSource::HDG), "HDG");
}

TEST(NmeaReader, CountsAddUp)
{
    // A link adds the counts of its connections' readers.
    nmea::Counts total{.sentences = 20, .fixes = 3, .badChecksum = 1, .malformed = 2, .missingChecksum = 3, .late = 4};
    total += nmea::Counts{.sentences = 10, .fixes = 2, .badChecksum = 1, .malformed = 1, .missingChecksum = 1, .late = 1};
    EXPECT_EQ(total.sentences, 30u);
    EXPECT_EQ(total.fixes, 5u);
    EXPECT_EQ(total.badChecksum, 2u);
    EXPECT_EQ(total.malformed, 3u);
    EXPECT_EQ(total.missingChecksum, 4u);
    EXPECT_EQ(total.late, 5u);
    // Late sentences count as dropped along with the other three kinds: 2 + 3 + 4 + 5 = 14. good()
    // is what remains of the total, 30 - 14 = 16, so a new kind of drop has to enter dropped() or
    // it would pass as good.
    EXPECT_EQ(total.dropped(), 14u);
    EXPECT_EQ(total.good(), 16u);
}

// A position in degrees, south and west negative, and the words it must become. The separator is
// text and not a single character, because one of the cases uses one of two bytes.
struct WordsCase {
    double latitude, longitude;
    const char *separator;
    nmea::FixWords words;
};

TEST(FixWords, PadDegreesAndRoundMinutesToATenth)
{
    // Rounding comes before the split into degrees and the choice of letter. 59.96 minutes round
    // to 60.0, which must become the next degree with 00.0, not "60.0"; 59.94 stay at 59.9. A
    // latitude of -0.01 minutes rounds to nothing and is then N, while -59.94 minutes keep their S
    // although the degrees read "00". Degrees are padded to two digits for latitude and three for
    // longitude. The literals with the two-byte separator are split because the "0" after it would
    // otherwise be read as part of the hexadecimal escape.
    const WordsCase cases[] = {
        {54.5, 18.675, ",", {"54", "30,0", 'N', "018", "40,5", 'E'}},
        {-5.5 - 0.04 / 60, -150.0, ".", {"05", "30.0", 'S', "150", "00.0", 'W'}},
        {1 + 59.96 / 60, 179 + 59.95 / 60, ",", {"02", "00,0", 'N', "180", "00,0", 'E'}},  // 60,0 carries
        {-(59.94 / 60), 0.0, ",", {"00", "59,9", 'S', "000", "00,0", 'E'}},
        {-0.01 / 60, -0.04 / 60, ",", {"00", "00,0", 'N', "000", "00,0", 'E'}},  // rounds to nothing: no sign
        {9.999999, -9.999999, "\xd9\xab", {"10", "00\xd9\xab" "0", 'N', "010", "00\xd9\xab" "0", 'W'}},
        {90, -180, ",", {"90", "00,0", 'N', "180", "00,0", 'W'}},
    };
    for (const WordsCase &c : cases) {
        const nmea::FixWords w = nmea::fixWords(c.latitude, c.longitude, c.separator);
        // Field by field, so that a failure shows which word is wrong; the number printed with it
        // identifies the case.
        EXPECT_EQ(w.latDegrees, c.words.latDegrees) << c.latitude;
        EXPECT_EQ(w.latMinutes, c.words.latMinutes) << c.latitude;
        EXPECT_EQ(w.latHemisphere, c.words.latHemisphere) << c.latitude;
        EXPECT_EQ(w.lonDegrees, c.words.lonDegrees) << c.longitude;
        EXPECT_EQ(w.lonMinutes, c.words.lonMinutes) << c.longitude;
        EXPECT_EQ(w.lonHemisphere, c.words.lonHemisphere) << c.longitude;
    }
}

} // namespace
