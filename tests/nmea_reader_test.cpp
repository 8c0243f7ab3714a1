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
    unsigned char sum = 0;
    for (char c : body)
        sum ^= static_cast<unsigned char>(c);
    char tail[8];
    std::snprintf(tail, sizeof tail, "*%02X\r\n", sum);
    return start + body + tail;
}

// A test's name from its case's description.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case> &info)
{
    std::string name;
    for (const char *p = info.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

struct Result {
    std::vector<nmea::Fix> fixes;
    nmea::Counts counts;
};

// Feeds the data in one piece (or byte by byte) and finishes.
Result read(const std::string &data, bool byteByByte = false)
{
    Result result;
    nmea::Reader reader([&](const nmea::Fix &fix) { result.fixes.push_back(fix); });
    if (byteByByte) {
        for (char c : data)
            reader.feed(std::string_view(&c, 1));
    } else {
        reader.feed(data);
    }
    reader.finish();
    result.counts = reader.counts();
    return result;
}

const std::string rmc = s("GPRMC,123519.00,A,5430.1234,N,01840.5678,E,12.5,084.4,230394,003.1,W,A");
const std::string gga = s("GPGGA,123519.00,5430.1234,N,01840.5678,E,1,08,0.9,545.4,M,46.9,M,,");

// One sentence at a time: whether it is counted good, malformed or a bad
// checksum, and the position it gives, if any.
struct SentenceCase {
    const char *what;
    std::string data;
    enum { Good, Malformed, BadChecksum } verdict;
    bool position;
    PositionSource source = PositionSource::RMC;
    double latitude = 0, longitude = 0;
};

void PrintTo(const SentenceCase &c, std::ostream *os) { *os << c.what; }

class Sentences : public testing::TestWithParam<SentenceCase> {};

TEST_P(Sentences, AreCountedAndGiveTheirPosition)
{
    const SentenceCase &c = GetParam();
    const Result r = read(c.data);
    EXPECT_EQ(r.counts.sentences, 1u);
    EXPECT_EQ(r.counts.malformed, c.verdict == SentenceCase::Malformed ? 1u : 0u);
    EXPECT_EQ(r.counts.badChecksum, c.verdict == SentenceCase::BadChecksum ? 1u : 0u);
    ASSERT_EQ(r.fixes.size(), c.position ? 1u : 0u);
    if (c.position) {
        EXPECT_EQ(r.fixes[0].source, c.source);
        EXPECT_NEAR(r.fixes[0].latitude, c.latitude, 1e-9);
        EXPECT_NEAR(r.fixes[0].longitude, c.longitude, 1e-9);
    }
}

constexpr double lat = 54 + 30.1234 / 60, lon = 18 + 40.5678 / 60;

INSTANTIATE_TEST_SUITE_P(NmeaReader, Sentences, testing::Values(
    SentenceCase{"RMC with status A", rmc, SentenceCase::Good, true, PositionSource::RMC, lat, lon},
    SentenceCase{"RMC, another talker, south and west",
                 s("GNRMC,000000,A,0030.0000,S,17959.9999,W,,,010100,,"), SentenceCase::Good, true,
                 PositionSource::RMC, -0.5, -(179 + 59.9999 / 60)},
    SentenceCase{"RMC with status V and no position", s("GPRMC,123519,V,,,,,,,230394,,,N"), SentenceCase::Good, false},
    SentenceCase{"RMC with status A but no position", s("GPRMC,123519,A,,,,,,,230394,,,A"), SentenceCase::Malformed, false},
    SentenceCase{"RMC without a status", s("GPRMC,123519,,5430.1,N,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"RMC cut short", s("GPRMC,123519,A,5430.1,N,01840.5,E"), SentenceCase::Malformed, false},
    SentenceCase{"RMC with an impossible date", s("GPRMC,123519,A,5430.1,N,01840.5,E,,,310294,,"), SentenceCase::Malformed, false},
    SentenceCase{"GGA with quality 1", gga, SentenceCase::Good, true, PositionSource::GGA, lat, lon},
    SentenceCase{"GGA with quality 6 (estimated)", s("INGGA,235959.5,5430.1234,N,01840.5678,E,6,00,,,,,,,"),
                 SentenceCase::Good, true, PositionSource::GGA, lat, lon},
    SentenceCase{"GGA with quality 0", s("GPGGA,123519,,,,,0,00,99.99,,,,,,"), SentenceCase::Good, false},
    SentenceCase{"GGA before any time is known", s("GPGGA,,,,,,0,00,99.99,,,,,,"), SentenceCase::Good, false},
    SentenceCase{"GGA without quality", s("GPGGA,123519,5430.1,N,01840.5,E,,08,0.9,,,,,,"), SentenceCase::Malformed, false},
    SentenceCase{"GNS with one system fixed", s("GNGNS,123519.00,5430.1234,N,01840.5678,E,NAN,08,0.9,545.4,46.9,,,V"),
                 SentenceCase::Good, true, PositionSource::GNS, lat, lon},
    SentenceCase{"GNS with no system fixed", s("GNGNS,123519.00,,,,,NN,00,,,,,,V"), SentenceCase::Good, false},
    SentenceCase{"GNS with a mode of digits", s("GNGNS,123519.00,5430.1,N,01840.5,E,12,08,,,,,,"), SentenceCase::Malformed, false},
    SentenceCase{"GLL with status A", s("GLGLL,5430.1234,N,01840.5678,E,123519.00,A,A"), SentenceCase::Good, true,
                 PositionSource::GLL, lat, lon},
    SentenceCase{"GLL with status V", s("GPGLL,5430.1234,N,01840.5678,E,123519.00,V,N"), SentenceCase::Good, false},
    SentenceCase{"GLL without time and status", s("GPGLL,5430.1234,N,01840.5678,E"), SentenceCase::Malformed, false},
    SentenceCase{"latitude beyond 90", s("GPRMC,123519,A,9030.0,N,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"minutes of 60", s("GPRMC,123519,A,5460.0,N,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"longitude letter for a latitude", s("GPRMC,123519,A,5430.0,E,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"signed latitude", s("GPRMC,123519,A,-5430.0,N,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"letters in a coordinate", s("GPRMC,123519,A,54x0.0,N,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"time of 25 hours", s("GPRMC,253519,A,5430.0,N,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"course that is no number", s("GPRMC,123519,A,5430.0,N,01840.5,E,0.1,east,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"HDT", s("HEHDT,274.07,T"), SentenceCase::Good, false},
    SentenceCase{"HDT without its heading", s("HEHDT,,T"), SentenceCase::Malformed, false},
    SentenceCase{"HDT beyond 360", s("HEHDT,361.0,T"), SentenceCase::Malformed, false},
    SentenceCase{"THS not valid", s("HETHS,,V"), SentenceCase::Good, false},
    SentenceCase{"THS with an unknown mode", s("HETHS,12.0,X"), SentenceCase::Malformed, false},
    SentenceCase{"HDG, magnetic", s("HCHDG,98.3,0.0,E,12.6,W"), SentenceCase::Good, false},
    SentenceCase{"VTG", s("GPVTG,084.4,T,081.3,M,12.5,N,23.2,K,A"), SentenceCase::Good, false},
    SentenceCase{"ZDA", s("GPZDA,123519.00,23,03,1994,00,00"), SentenceCase::Good, false},
    SentenceCase{"ZDA on a 31st of April", s("GPZDA,123519.00,31,04,1994,00,00"), SentenceCase::Malformed, false},
    SentenceCase{"a sentence the reader does not use", s("GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00"),
                 SentenceCase::Good, false},
    SentenceCase{"a proprietary sentence", s("PGRME,15.0,M,45.0,M,25.0,M"), SentenceCase::Good, false},
    SentenceCase{"AIS, started with '!'", s("AIVDM,1,1,,A,13u?etPv2;0n:dDPwUM1U1Cb069D,0", '!'), SentenceCase::Good, false},
    SentenceCase{"no checksum", "$GPGGA,123519,5430.1234,N,01840.5678,E,1,08,0.9,,,,,,\r\n", SentenceCase::Good, true,
                 PositionSource::GGA, lat, lon},
    SentenceCase{"lower-case checksum", "$HEHDT,1.0,T*2e\r\n", SentenceCase::Good, false},
    SentenceCase{"wrong checksum", "$GPGGA,123519,5430.1234,N,01840.5678,E,1,08,0.9,,,,,,*00\r\n",
                 SentenceCase::BadChecksum, false},
    SentenceCase{"checksum of one digit", "$GPHDT,1.0,T*3\r\n", SentenceCase::Malformed, false},
    SentenceCase{"text after the checksum", "$GPHDT,1.0,T*34 \r\n", SentenceCase::Malformed, false},
    SentenceCase{"empty sentence", "$\r\n", SentenceCase::Malformed, false},
    SentenceCase{"lower-case address", s("gprmc,123519,A,5430.0,N,01840.5,E,,,230394,,"), SentenceCase::Malformed, false},
    SentenceCase{"binary byte", "$GPHDT,1.0,T\x01\r\n", SentenceCase::Malformed, false},
    SentenceCase{"byte beyond ASCII", "$GPHDT,1\xc3\xa9,T\r\n", SentenceCase::Malformed, false},
    SentenceCase{"over 1 KiB", "$GPTXT," + std::string(1100, 'A') + "\r\n", SentenceCase::Malformed, false}
), caseName<SentenceCase>);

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
        EXPECT_EQ(whole.fixes[i].time, bytes.fixes[i].time);
        EXPECT_EQ(whole.fixes[i].latitude, bytes.fixes[i].latitude);
        EXPECT_EQ(whole.fixes[i].heading.has_value(), bytes.fixes[i].heading.has_value());
    }
    EXPECT_EQ(whole.counts.sentences, 6u);  // the garbage line is no sentence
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
    ASSERT_EQ(r.fixes.size(), 1u);
    const nmea::Fix &fix = r.fixes[0];
    EXPECT_EQ(fix.time, "123519.000");
    EXPECT_EQ(fix.source, PositionSource::GGA);  // the first position of the epoch
    EXPECT_DOUBLE_EQ(fix.latitude, 54.5);
    EXPECT_EQ(fix.date, "230394");
    EXPECT_EQ(fix.course, 90.0);
    EXPECT_FALSE(fix.heading);  // course over ground is no heading
}

TEST(NmeaReader, AFixIsReportedWhenItsEpochCloses)
{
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
    const std::string last = s("GPGGA,123519,5430.0,N,01840.0,E,1,08,0.9,,,,,,");
    const Result r = read(last.substr(0, last.size() - 2));
    EXPECT_EQ(r.fixes.size(), 1u);
    EXPECT_EQ(r.counts.good(), 1u);
}

// A heading and the epochs it reaches: each step feeds one sentence, then
// the fixes reported so far are checked.
struct HeadingTimeline {
    const char *what;
    std::vector<std::string> sentences;
    std::vector<std::optional<double>> headings;  // of each fix, in order
};

void PrintTo(const HeadingTimeline &c, std::ostream *os) { *os << c.what; }

class Headings : public testing::TestWithParam<HeadingTimeline> {};

TEST_P(Headings, StayValidForThreeSecondsOfTheDataTime)
{
    std::string data;
    for (const std::string &sentence : GetParam().sentences)
        data += sentence;
    const Result r = read(data);
    ASSERT_EQ(r.fixes.size(), GetParam().headings.size());
    for (std::size_t i = 0; i < r.fixes.size(); ++i) {
        const auto &heading = r.fixes[i].heading;
        EXPECT_EQ(heading ? std::optional<double>(heading->degrees) : std::nullopt, GetParam().headings[i])
            << "fix " << i << " at " << r.fixes[i].time;
    }
}

std::string fixAt(const char *time) { return s(std::string("GPGGA,") + time + ",5430.0,N,01840.0,E,1,08,0.9,,,,,,"); }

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
    HeadingTimeline{"HDG and the course are no heading",
                    {s("HCHDG,98.3,0.0,E,12.6,W"), rmc, s("GPVTG,084.4,T,081.3,M,12.5,N,23.2,K,A")}, {std::nullopt}},
    HeadingTimeline{"before the first time it joins the first epoch",
                    {s("HEHDT,359.9,T"), fixAt("120000"), fixAt("120004")}, {359.9, std::nullopt}},
    HeadingTimeline{"360 reads as 0", {fixAt("120000"), s("HEHDT,360.0,T")}, {0.0}},
    HeadingTimeline{"a dropped heading is not taken", {fixAt("120000"), "$HEHDT,10.0,T*00\r\n"}, {std::nullopt}}
), caseName<HeadingTimeline>);

TEST(NmeaReader, ReportsEachHeadingWithItsEpochTime)
{
    std::vector<std::pair<double, std::string>> headings;
    nmea::Reader reader({}, [&](const nmea::Heading &h, const std::string &time) { headings.emplace_back(h.degrees, time); });
    reader.feed(s("HEHDT,1.0,T") + fixAt("120000.00") + s("HETHS,2.0,A") + s("HETHS,3.0,V"));
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_EQ(headings[0], std::make_pair(1.0, std::string()));
    EXPECT_EQ(headings[1], std::make_pair(2.0, std::string("120000.00")));
}

TEST(NmeaReader, NamesItsSources)
{
    EXPECT_EQ(nmea::name(PositionSource::GNS), "GNS");
    EXPECT_EQ(nmea::name(PositionSource::GLL), "GLL");
    EXPECT_EQ(nmea::name(HeadingSource::THS), "THS");
}

struct WordsCase {
    double latitude, longitude;
    const char *separator;
    nmea::FixWords words;
};

TEST(FixWords, PadDegreesAndRoundMinutesToATenth)
{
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
        EXPECT_EQ(w.latDegrees, c.words.latDegrees) << c.latitude;
        EXPECT_EQ(w.latMinutes, c.words.latMinutes) << c.latitude;
        EXPECT_EQ(w.latHemisphere, c.words.latHemisphere) << c.latitude;
        EXPECT_EQ(w.lonDegrees, c.words.lonDegrees) << c.longitude;
        EXPECT_EQ(w.lonMinutes, c.words.lonMinutes) << c.longitude;
        EXPECT_EQ(w.lonHemisphere, c.words.lonHemisphere) << c.longitude;
    }
}

} // namespace
