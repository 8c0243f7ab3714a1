#include "nmea/reader.h"

#include "magnetic/model.h"

#include "nmea/words.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <utility>

namespace nmea {

std::string_view name(PositionSource source)
{
    switch (source) {
    case PositionSource::RMC: return "RMC";
    case PositionSource::GGA: return "GGA";
    case PositionSource::GNS: return "GNS";
    case PositionSource::GLL: return "GLL";
    case PositionSource::SignalK: return "Signal K";
    }
    return "";
}

std::string_view name(HeadingSource source)
{
    switch (source) {
    case HeadingSource::HDT: return "HDT";
    case HeadingSource::THS: return "THS";
    case HeadingSource::HDG: return "HDG";
    case HeadingSource::SignalK: return "Signal K";
    }
    return "";
}

std::string_view name(VariationSource source)
{
    switch (source) {
    case VariationSource::HDG: return "HDG";
    case VariationSource::RMC: return "RMC";
    case VariationSource::Model: return "WMM2025";
    case VariationSource::SignalK: return "Signal K";
    }
    return {};
}

Counts &Counts::operator+=(const Counts &other)
{
    sentences += other.sentences;
    fixes += other.fixes;
    badChecksum += other.badChecksum;
    malformed += other.malformed;
    missingChecksum += other.missingChecksum;
    late += other.late;
    return *this;
}

std::string droppedText(const Counts &counts, language::Language language)
{
    std::string text = std::to_string(counts.dropped());
    if (counts.dropped() == 0)
        return text;
    const char *between = " (";
    for (auto [count, reason] : {std::pair{counts.badChecksum, &words::badChecksum},
                                 std::pair{counts.missingChecksum, &words::missingChecksum},
                                 std::pair{counts.malformed, &words::malformed}, std::pair{counts.late, &words::late}})
        if (count > 0) {
            text += between + std::string(reason->in(language)) + ": " + std::to_string(count);
            between = ", ";
        }
    return text + ")";
}

namespace {

constexpr std::size_t kMaxSentence = 1024;  // bytes from '$' or '!' to the end of the line
constexpr std::size_t kMaxFields = 40;      // fields looked at; the rest are left unread
constexpr std::int64_t kDayMs = 24 * 3600 * 1000;
// How far behind the newest fix time a sentence's time is late; further back,
// the data has started over (a receiver reset, a log played again).
constexpr std::int64_t kLateWindowMs = 60 * 1000;
constexpr std::int64_t kHeadingValidMs = static_cast<std::int64_t>(headingValiditySeconds * 1000);

struct Fields {
    std::array<std::string_view, kMaxFields> at{};
    std::size_t count = 0;
    std::string_view operator[](std::size_t i) const { return i < count ? at[i] : std::string_view(); }
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Two digits as a number, -1 when they are not digits.
int twoDigits(std::string_view text, std::size_t at)
{
    if (!isDigit(text[at]) || !isDigit(text[at + 1]))
        return -1;
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// A decimal without sign or exponent: digits, or digits, a point and more
// digits; at most 18 digits.
std::optional<double> decimal(std::string_view text)
{
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9,
                                         1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    if (text.empty() || text.size() > 19)
        return std::nullopt;
    std::uint64_t digits = 0;
    std::size_t point = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c))
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        else if (c == '.' && point == std::string_view::npos && i > 0 && i + 1 < text.size())
            point = i;
        else
            return std::nullopt;
    }
    const std::size_t decimals = point == std::string_view::npos ? 0 : text.size() - point - 1;
    if (text.size() - (decimals > 0) > 18)
        return std::nullopt;
    return static_cast<double>(digits) / kPowers[decimals];
}

// "hhmmss" with an optional fraction of a second, as milliseconds of the day.
// A leap second, 23:59:60, is the day's last millisecond.
std::optional<std::int64_t> timeOfDay(std::string_view text)
{
    if (text.size() < 6 || text.size() > 16 || text.size() == 7)
        return std::nullopt;
    const int hours = twoDigits(text, 0), minutes = twoDigits(text, 2), seconds = twoDigits(text, 4);
    if (hours < 0 || minutes < 0 || seconds < 0 || hours > 23 || minutes > 59 || seconds > 60)
        return std::nullopt;
    if (seconds == 60 && (hours != 23 || minutes != 59))
        return std::nullopt;
    std::int64_t ms = ((hours * 60 + minutes) * 60 + seconds) * std::int64_t(1000);
    if (text.size() > 6) {
        if (text[6] != '.')
            return std::nullopt;
        std::int64_t scale = 100;
        for (std::size_t i = 7; i < text.size(); ++i, scale /= 10) {
            if (!isDigit(text[i]))
                return std::nullopt;
            ms += (text[i] - '0') * scale;  // digits past the millisecond add nothing
        }
    }
    return std::min(ms, kDayMs - 1);
}

// A latitude "ddmm.m..." or a longitude "dddmm.m..." and its hemisphere.
std::optional<double> coordinate(std::string_view text, std::string_view hemisphere, bool latitude)
{
    const std::size_t degreeDigits = latitude ? 2 : 3;
    if (text.size() < degreeDigits + 4 || text[degreeDigits + 2] != '.' || hemisphere.size() != 1)
        return std::nullopt;
    int degrees = 0;
    for (std::size_t i = 0; i < degreeDigits; ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        degrees = degrees * 10 + (text[i] - '0');
    }
    const std::optional<double> minutes = decimal(text.substr(degreeDigits));
    if (!minutes || !(*minutes < 60))
        return std::nullopt;
    const double value = degrees + *minutes / 60;
    if (value > (latitude ? 90 : 180))
        return std::nullopt;
    const char h = hemisphere[0];
    if (latitude ? h == 'N' : h == 'E')
        return value;
    if (latitude ? h == 'S' : h == 'W')
        return -value;
    return std::nullopt;
}

// A calendar day; February has 29 days in the years divisible by 4 (those
// of a two-digit year, from 2001 to 2099 and 2000 itself).
bool isDay(int day, int month, int year)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1)
        return false;
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
std::int64_t daysSinceUnixEpoch(int year, int month, int day)
{
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(year - era * 400);
    const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + unsigned(day) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// "ddmmyy".
bool isDate(std::string_view text)
{
    return text.size() == 6 && twoDigits(text, 4) >= 0 && isDay(twoDigits(text, 0), twoDigits(text, 2), 2000 + twoDigits(text, 4));
}

// A heading or a course: 0 <= x < 360.
std::optional<double> angle(std::string_view text)
{
    const std::optional<double> value = decimal(text);
    if (!value || !(*value < 360))
        return std::nullopt;
    return value;
}

bool isEastWest(std::string_view direction) { return direction == "E" || direction == "W"; }

// A magnetic variation or deviation and its direction, east positive: a
// blank value is none (unknown); false when the pair cannot be read.
bool eastWest(std::string_view value, std::string_view direction, std::optional<double> &out)
{
    out.reset();
    if (value.empty())
        return direction.empty() || isEastWest(direction);
    const std::optional<double> degrees = decimal(value);
    if (!degrees || *degrees > 180 || !isEastWest(direction))
        return false;
    out = direction[0] == 'W' ? -*degrees : *degrees;
    return true;
}

// Splits a sentence's body (between the start character and the checksum)
// at its commas.
void split(std::string_view body, Fields &fields)
{
    fields.count = 0;
    std::size_t start = 0;
    while (fields.count < kMaxFields) {
        const std::size_t comma = body.find(',', start);
        if (comma == std::string_view::npos) {
            fields.at[fields.count++] = body.substr(start);
            break;
        }
        fields.at[fields.count++] = body.substr(start, comma - start);
        start = comma + 1;
    }
}

// A sentence's address: the talker and the sentence type, or a proprietary
// 'P' and the maker's code; letters and digits.
bool isAddress(std::string_view address)
{
    if (address.size() < 2 || address.size() > 8)
        return false;
    for (char c : address)
        if (!(isDigit(c) || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

// What a sentence's status, FAA mode or fix quality allows, from worst to
// best: `Unreal` is a simulator or a position typed in by hand, whose time
// is not taken either.
enum class Validity : std::uint8_t { Malformed, Unreal, NoFix, Estimated, Fix };

// A status field: A valid, V not valid.
Validity statusValidity(std::string_view field)
{
    if (field == "A") return Validity::Fix;
    if (field == "V") return Validity::NoFix;
    return Validity::Malformed;
}

// An FAA mode indicator (NMEA 2.3 on).
Validity modeValidity(char mode)
{
    switch (mode) {
    case 'A': case 'D': case 'P': case 'R': case 'F': return Validity::Fix;  // autonomous, differential, precise, RTK
    case 'E': return Validity::Estimated;  // dead reckoning
    case 'N': case 'V': return Validity::NoFix;
    case 'M': case 'S': return Validity::Unreal;  // manual input, simulator
    default: return Validity::Malformed;
    }
}

Validity modeValidity(std::string_view field)
{
    return field.size() == 1 ? modeValidity(field[0]) : Validity::Malformed;
}

// GNS: one mode letter for each satellite system; a fix when one of them has
// one, no position at all when one of them is simulated or typed in.
Validity modesValidity(std::string_view field)
{
    if (field.empty())
        return Validity::Malformed;
    Validity best = Validity::NoFix;
    bool unreal = false;
    for (char c : field) {
        const Validity v = modeValidity(c);
        if (v == Validity::Malformed)
            return v;
        unreal = unreal || v == Validity::Unreal;
        best = std::max(best, v);
    }
    return unreal ? Validity::Unreal : best;
}

// GGA's fix quality: 0 none, 1 to 5 satellite fixes, 6 dead reckoning,
// 7 manual input, 8 simulator.
Validity qualityValidity(std::string_view field)
{
    if (field.size() != 1 || field[0] < '0' || field[0] > '8')
        return Validity::Malformed;
    static constexpr Validity kByDigit[] = {Validity::NoFix, Validity::Fix, Validity::Fix, Validity::Fix, Validity::Fix,
                                            Validity::Fix, Validity::Estimated, Validity::Unreal, Validity::Unreal};
    return kByDigit[field[0] - '0'];
}

// What a sentence type needs beyond what the table says.
enum class Extra : std::uint8_t { None, ZdaDate, HdtFlag, HdgCorrections };

// What each sentence type holds, by field number: the address is field 0, so
// 0 means that the type has no such field. A position is given when the
// status, mode and quality that the type has all allow one; it then needs
// its time and position, while a sentence without a fix may leave them empty.
// Every field that is there must read, whatever the sentence gives.
struct Layout {
    std::string_view type;
    PositionSource source = PositionSource::RMC;
    Extra extra = Extra::None;
    std::uint8_t fields = 0;        // fields it must have, the address included
    std::uint8_t time = 0;          // hhmmss.ss
    std::uint8_t position = 0;      // latitude, N/S, longitude, E/W
    std::uint8_t status = 0;        // A or V
    std::uint8_t mode = 0;          // FAA mode indicator, where one is sent
    bool modeRequired = false;      // or always
    std::uint8_t modes = 0;         // one mode letter per satellite system
    std::uint8_t quality = 0;       // GGA's fix quality
    std::uint8_t date = 0;          // ddmmyy
    std::uint8_t course = 0;        // course over ground, true
    std::uint8_t variation = 0;     // magnetic variation, E/W
    std::uint8_t heading = 0;       // true heading, or magnetic with HdgCorrections
    HeadingSource headingSource = HeadingSource::HDT;
};

constexpr Layout kLayouts[] = {
    // time, status, lat, N/S, lon, E/W, speed, course, date, variation, E/W, mode
    {.type = "RMC", .source = PositionSource::RMC, .fields = 10, .time = 1, .position = 3, .status = 2, .mode = 12,
     .date = 9, .course = 8, .variation = 10},
    // time, lat, N/S, lon, E/W, quality, ...
    {.type = "GGA", .source = PositionSource::GGA, .fields = 7, .time = 1, .position = 2, .quality = 6},
    // time, lat, N/S, lon, E/W, modes, ...
    {.type = "GNS", .source = PositionSource::GNS, .fields = 7, .time = 1, .position = 2, .modes = 6},
    // lat, N/S, lon, E/W, time, status, mode
    {.type = "GLL", .source = PositionSource::GLL, .fields = 7, .time = 5, .position = 1, .status = 6, .mode = 7},
    // course true, T, course magnetic, M, knots, N, km/h, K, mode (older
    // receivers leave out the letters and the mode)
    {.type = "VTG", .fields = 2, .mode = 9, .course = 1},
    // time, day, month, year, zone hours, zone minutes
    {.type = "ZDA", .extra = Extra::ZdaDate, .fields = 5, .time = 1},
    // heading, T
    {.type = "HDT", .extra = Extra::HdtFlag, .fields = 3, .heading = 1, .headingSource = HeadingSource::HDT},
    // heading, mode
    {.type = "THS", .fields = 3, .mode = 2, .modeRequired = true, .heading = 1, .headingSource = HeadingSource::THS},
    // magnetic heading, deviation, E/W, variation, E/W
    {.type = "HDG", .extra = Extra::HdgCorrections, .fields = 6, .heading = 1, .headingSource = HeadingSource::HDG},
};

constexpr std::uint32_t typeKey(std::string_view type)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(type[0])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(type[1])) << 8 | static_cast<unsigned char>(type[2]);
}

// The layout of a sentence with this address; none for the types the reader
// does not use and for proprietary sentences.
const Layout *layoutOf(std::string_view address)
{
    static constexpr auto kKeys = [] {
        std::array<std::uint32_t, std::size(kLayouts)> keys{};
        for (std::size_t i = 0; i < keys.size(); ++i)
            keys[i] = typeKey(kLayouts[i].type);
        return keys;
    }();
    if (address.size() != 5 || address[0] == 'P')
        return nullptr;
    const std::uint32_t key = typeKey(address.substr(2));
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (kKeys[i] == key)
            return &kLayouts[i];
    return nullptr;
}

enum class Verdict { Good, BadChecksum, MissingChecksum, Malformed };

// What one good sentence says; every member optional.
struct Reading {
    std::string_view timeText;
    std::optional<std::int64_t> timeMs;
    std::optional<std::string> date;
    bool hasPosition = false;
    bool estimated = false;
    double latitude = 0, longitude = 0;
    PositionSource positionSource = PositionSource::RMC;
    std::optional<double> course;
    bool variationRead = false;          // an RMC with a position: its variation, known or not
    std::optional<double> variation;
    std::optional<Heading> heading;      // a true heading
    std::optional<double> magnetic;      // HDG
    std::optional<double> deviation;
    std::optional<double> hdgVariation;
};

// The fields of a sentence whose type has a layout.
Verdict readFields(const Layout &l, const Fields &f, Reading &r)
{
    if (f.count < l.fields)
        return Verdict::Malformed;
    // Some receivers leave out the variation's direction when they have no
    // variation: their mode stands in its place, the last field.
    std::size_t mode = l.mode;
    const bool noDirection = l.variation && f.count == l.variation + 2u && f[l.variation].empty() &&
                             !f[l.variation + 1].empty() && !isEastWest(f[l.variation + 1]);
    if (noDirection)
        mode = l.variation + 1u;
    Validity v = Validity::Fix;
    if (l.status)
        v = std::min(v, statusValidity(f[l.status]));
    if (mode && (l.modeRequired || !f[mode].empty()))
        v = std::min(v, modeValidity(f[mode]));
    if (l.modes)
        v = std::min(v, modesValidity(f[l.modes]));
    if (l.quality)
        v = std::min(v, qualityValidity(f[l.quality]));
    if (v == Validity::Malformed)
        return Verdict::Malformed;
    const bool valid = v >= Validity::Estimated;
    const bool real = v != Validity::Unreal;

    if (l.time) {
        const std::string_view text = f[l.time];
        if (!text.empty()) {
            const std::optional<std::int64_t> ms = timeOfDay(text);
            if (!ms)
                return Verdict::Malformed;
            if (real) {
                r.timeMs = ms;
                r.timeText = text;
            }
        } else if (valid) {
            return Verdict::Malformed;
        }
    }
    if (l.position) {
        const std::size_t p = l.position;
        if (!f[p].empty() || !f[p + 1].empty() || !f[p + 2].empty() || !f[p + 3].empty() || valid) {
            const std::optional<double> latitude = coordinate(f[p], f[p + 1], true);
            const std::optional<double> longitude = coordinate(f[p + 2], f[p + 3], false);
            if (!latitude || !longitude)
                return Verdict::Malformed;
            if (valid) {
                r.hasPosition = true;
                r.estimated = v == Validity::Estimated;
                r.latitude = *latitude;
                r.longitude = *longitude;
                r.positionSource = l.source;
            }
        }
    }
    if (l.date && !f[l.date].empty()) {
        if (!isDate(f[l.date]))
            return Verdict::Malformed;
        if (real)
            r.date = std::string(f[l.date]);
    }
    if (l.course && !f[l.course].empty()) {
        const std::optional<double> course = angle(f[l.course]);
        if (!course)
            return Verdict::Malformed;
        if (valid)
            r.course = course;
    }
    if (l.variation) {
        std::optional<double> variation;
        if (!noDirection && !eastWest(f[l.variation], f[l.variation + 1], variation))
            return Verdict::Malformed;
        if (valid) {
            r.variationRead = true;
            r.variation = variation;
        }
    }
    std::optional<double> heading;
    if (l.heading && !f[l.heading].empty()) {
        heading = angle(f[l.heading]);
        if (!heading)
            return Verdict::Malformed;
    } else if (l.heading && l.mode && valid) {
        return Verdict::Malformed;  // a valid mode with nothing to go with it
    }

    if (heading && valid && l.extra != Extra::HdgCorrections)
        r.heading = Heading{*heading, l.headingSource, std::nullopt, std::nullopt};

    switch (l.extra) {
    case Extra::None:
        break;
    case Extra::HdtFlag:
        if (f[2] != "T")
            return Verdict::Malformed;
        break;
    case Extra::HdgCorrections:
        if (!eastWest(f[2], f[3], r.deviation) || !eastWest(f[4], f[5], r.hdgVariation))
            return Verdict::Malformed;
        r.magnetic = heading;
        break;
    case Extra::ZdaDate: {
        if (f[2].empty() && f[3].empty() && f[4].empty())
            break;
        if (f[2].size() != 2 || f[3].size() != 2 || f[4].size() != 4)
            return Verdict::Malformed;
        const int century = twoDigits(f[4], 0), year = twoDigits(f[4], 2);
        if (century < 0 || year < 0 || !isDay(twoDigits(f[2], 0), twoDigits(f[3], 0), century * 100 + year))
            return Verdict::Malformed;
        std::string date{f[2]};
        date += f[3];
        date += f[4].substr(2);
        r.date = std::move(date);
        break;
    }
    }
    return Verdict::Good;
}

// Checks a whole sentence, from its start character to the end of the line,
// and reads its fields.
Verdict readSentence(std::string_view line, bool acceptMissingChecksum, Fields &fields, Reading &r)
{
    const std::size_t star = line.find('*', 1);
    const std::size_t bodyEnd = star == std::string_view::npos ? line.size() : star;
    unsigned char computed = 0;
    for (std::size_t i = 1; i < bodyEnd; ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x20 || c > 0x7E)
            return Verdict::Malformed;
        computed ^= c;
    }
    if (star == std::string_view::npos) {
        if (!acceptMissingChecksum)
            return Verdict::MissingChecksum;
    } else {
        const std::string_view sum = line.substr(star + 1);
        if (sum.size() < 2 || hexValue(sum[0]) < 0 || hexValue(sum[1]) < 0)
            return Verdict::Malformed;
        for (char c : sum.substr(2))
            if (c != ' ' && c != '\t')
                return Verdict::Malformed;
        if (computed != hexValue(sum[0]) * 16 + hexValue(sum[1]))
            return Verdict::BadChecksum;
    }
    split(line.substr(1, bodyEnd - 1), fields);
    if (!isAddress(fields[0]))
        return Verdict::Malformed;
    const Layout *layout = layoutOf(fields[0]);
    return layout ? readFields(*layout, fields, r) : Verdict::Good;
}

// How far `to` lies after `from`, across midnight: (-12 h, 12 h].
std::int64_t signedGapMs(std::int64_t from, std::int64_t to)
{
    std::int64_t gap = ((to - from) % kDayMs + kDayMs) % kDayMs;
    return gap > kDayMs / 2 ? gap - kDayMs : gap;
}

// Whether a heading that belongs to `from` is still valid at `to`: its age
// is never negative (a time up to the late window before it is taken as its
// own), and it lasts headingValiditySeconds.
bool validAt(std::int64_t from, std::int64_t to)
{
    const std::int64_t age = signedGapMs(from, to);
    return age >= -kLateWindowMs && age <= kHeadingValidMs;
}

// The true heading from HDG: magnetic + deviation + variation, [0, 360),
// to a millionth of a degree (so that 229.8 + 1.3 is 231.1).
double trueFromMagnetic(double magnetic, double deviation, double variation)
{
    double degrees = std::fmod(magnetic + deviation + variation, 360.0);
    if (degrees < 0)
        degrees += 360;
    degrees = std::round(degrees * 1e6) / 1e6;
    return degrees >= 360 ? 0.0 : degrees;
}

} // namespace

// The open epoch, the newest fix time and the newest headings.
struct Reader::State {
    bool open = false;             // a timed sentence was read
    std::int64_t timeMs = 0;
    std::string timeText;          // the epoch's time as its first timed sentence sent it
    std::optional<std::string> date;
    std::optional<double> course;
    bool hasPosition = false;
    bool reported = false;
    Fix fix;                       // its time, position and source once hasPosition

    // The newest time that gave a position: the order of the fixes.
    std::optional<std::int64_t> newestFixMs;
    std::string newestFixText;

    // The magnetic variation of the newest RMC with a position, when it had one.
    std::optional<double> variation;
    // The newest position and date, for the magnetic model's declination.
    std::optional<std::pair<double, double>> newestPosition;
    std::optional<std::string> newestDate;

    // A heading and the time it belongs to (none when it came before any
    // timed sentence; it then joins the first epoch).
    struct Kept {
        std::optional<Heading> heading;
        std::optional<std::int64_t> ms;
        bool validAt(std::int64_t at) const { return heading && ms && nmea::validAt(*ms, at); }
    };
    Kept trueHeading;  // HDT, THS
    Kept magnetic;     // HDG, made true

    Fields fields;

    void sentence(Reader &reader);
    bool take(Reader &reader, Reading &r);
    void keep(Reader &reader, Kept &kept, const Heading &heading, bool tell);
    // The magnetic model's declination at the newest position, on the newest
    // date the data gave (at the open epoch's time) or the clock's; nothing
    // without a position or a date.
    std::optional<double> modelDeclination(const Reader &reader) const;
    void report(Reader &reader);
    // The time a heading read now belongs to: the open epoch's, or the newest
    // fix's when that is newer.
    bool fixIsNewer() const { return newestFixMs && signedGapMs(timeMs, *newestFixMs) > 0; }
};

void Reader::State::sentence(Reader &reader)
{
    ++reader.counts_.sentences;
    Reading r;
    const Verdict verdict = reader.overlong_ ? Verdict::Malformed
                                             : readSentence(reader.line_, reader.options_.acceptMissingChecksum, fields, r);
    switch (verdict) {
    case Verdict::Malformed: ++reader.counts_.malformed; break;
    case Verdict::BadChecksum: ++reader.counts_.badChecksum; break;
    case Verdict::MissingChecksum: ++reader.counts_.missingChecksum; break;
    case Verdict::Good:
        if (!take(reader, r))
            ++reader.counts_.late;
        break;
    }
    reader.line_.clear();
    reader.overlong_ = false;
}

// Adds a good sentence to the epochs; false when its time is late.
bool Reader::State::take(Reader &reader, Reading &r)
{
    if (r.timeMs && !(open && *r.timeMs == timeMs)) {
        if (newestFixMs && signedGapMs(*r.timeMs, *newestFixMs) >= 0 &&
            signedGapMs(*r.timeMs, *newestFixMs) <= kLateWindowMs)
            return false;
        report(reader);
        open = true;
        timeMs = *r.timeMs;
        timeText.assign(r.timeText);
        date.reset();
        course.reset();
        hasPosition = false;
        reported = false;
        for (Kept *kept : {&trueHeading, &magnetic})
            if (kept->heading && !kept->ms)
                kept->ms = timeMs;
    }
    if (r.date) {
        newestDate = r.date;
        date = std::move(r.date);
    }
    if (r.course)
        course = r.course;
    if (r.hasPosition) {
        newestFixMs = timeMs;
        newestFixText = timeText;
        if (!hasPosition) {
            hasPosition = true;
            fix.time.assign(r.timeText);
            fix.latitude = r.latitude;
            fix.longitude = r.longitude;
            fix.source = r.positionSource;
            fix.estimated = r.estimated;
        }
        newestPosition = std::pair{r.latitude, r.longitude};
    }
    if (r.variationRead)
        variation = r.variation;
    if (r.heading)
        keep(reader, trueHeading, *r.heading, true);
    if (r.magnetic) {
        std::optional<double> used = r.hdgVariation ? r.hdgVariation : variation;
        VariationSource from = r.hdgVariation ? VariationSource::HDG : VariationSource::RMC;
        if (!used) {
            used = modelDeclination(reader);
            from = VariationSource::Model;
        }
        if (used) {
            const bool trueValid = open && trueHeading.validAt(fixIsNewer() ? *newestFixMs : timeMs);
            keep(reader, magnetic,
                 Heading{trueFromMagnetic(*r.magnetic, r.deviation.value_or(0), *used), HeadingSource::HDG, used, from},
                 !trueValid);
        }
    }
    return true;
}

std::optional<double> Reader::State::modelDeclination(const Reader &reader) const
{
    if (!newestPosition)
        return std::nullopt;
    std::optional<double> utc;
    if (newestDate) {
        const int day = twoDigits(*newestDate, 0), month = twoDigits(*newestDate, 2), yy = twoDigits(*newestDate, 4);
        const int year = yy >= 80 ? 1900 + yy : 2000 + yy;
        utc = double(daysSinceUnixEpoch(year, month, day)) * 86400.0 + (open ? double(timeMs) / 1000.0 : 0.0);
    } else if (reader.options_.clock) {
        utc = reader.options_.clock();
    }
    if (!utc || !std::isfinite(*utc))
        return std::nullopt;
    const std::optional<magnetic::Declination> declination =
        magnetic::declinationAt(newestPosition->first, newestPosition->second, *utc);
    if (!declination)
        return std::nullopt;
    return std::round(declination->degrees * 10) / 10;  // to a tenth, as a compass's variation is given
}

void Reader::State::keep(Reader &reader, Kept &kept, const Heading &heading, bool tell)
{
    kept.heading = heading;
    kept.ms.reset();
    const std::string *time = nullptr;
    if (open) {
        const bool newer = fixIsNewer();
        kept.ms = newer ? *newestFixMs : timeMs;
        time = newer ? &newestFixText : &timeText;
    }
    if (tell && reader.onHeading_)
        reader.onHeading_(heading, time ? *time : std::string());
}

void Reader::State::report(Reader &reader)
{
    if (!open || !hasPosition || reported)
        return;
    reported = true;
    ++reader.counts_.fixes;
    fix.date = date;
    fix.course = course;
    if (trueHeading.validAt(timeMs))
        fix.heading = trueHeading.heading;
    else if (magnetic.validAt(timeMs))
        fix.heading = magnetic.heading;
    else
        fix.heading.reset();
    if (reader.onFix_)
        reader.onFix_(fix);
}

Reader::Reader(FixHandler onFix, HeadingHandler onHeading, ReaderOptions options)
    : onFix_(std::move(onFix)), onHeading_(std::move(onHeading)), options_(options),
      state_(std::make_unique<State>())
{
    line_.reserve(kMaxSentence);
}

Reader::~Reader() = default;
Reader::Reader(Reader &&) noexcept = default;
Reader &Reader::operator=(Reader &&) noexcept = default;

void Reader::feed(std::string_view bytes)
{
    State &state = *state_;
    for (const char c : bytes) {
        if (c == '$' || c == '!') {
            if (!line_.empty()) {
                overlong_ = true;  // cut off by the next start: dropped
                state.sentence(*this);
            }
            line_.push_back(c);
        } else if (c == '\r' || c == '\n') {
            if (!line_.empty())
                state.sentence(*this);
        } else if (!line_.empty()) {
            if (line_.size() < kMaxSentence)
                line_.push_back(c);
            else
                overlong_ = true;
        }
    }
}

void Reader::flush()
{
    state_->report(*this);
}

void Reader::finish()
{
    if (!line_.empty())
        state_->sentence(*this);
    flush();
}

} // namespace nmea
