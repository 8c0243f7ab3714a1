#include "nmea/reader.h"

#include <array>
#include <cstddef>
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
    case HeadingSource::SignalK: return "Signal K";
    }
    return "";
}

namespace {

constexpr std::size_t kMaxSentence = 1024;     // bytes from '$' or '!' to the end of the line
constexpr std::size_t kMaxFields = 40;         // fields looked at; the rest are left unread
constexpr std::int64_t kDayMs = 24 * 3600 * 1000;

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

// A decimal without sign or exponent: digits, optionally a point and more
// digits, at least one digit in all.
std::optional<double> decimal(std::string_view text)
{
    if (text.empty() || text.size() > 32)
        return std::nullopt;
    std::uint64_t whole = 0;
    std::size_t i = 0;
    std::size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++digits)
        whole = whole * 10 + static_cast<std::uint64_t>(text[i] - '0');
    if (digits > 15)
        return std::nullopt;
    double value = static_cast<double>(whole);
    if (i < text.size()) {
        if (text[i] != '.')
            return std::nullopt;
        ++i;
        double scale = 0.1;
        for (; i < text.size(); ++i, ++digits, scale /= 10) {
            if (!isDigit(text[i]))
                return std::nullopt;
            value += (text[i] - '0') * scale;
        }
    }
    if (digits == 0)
        return std::nullopt;
    return value;
}

// "hhmmss" with an optional fraction of a second, as milliseconds of the day.
std::optional<std::int64_t> timeOfDay(std::string_view text)
{
    if (text.size() < 6 || text.size() > 16)
        return std::nullopt;
    for (std::size_t i = 0; i < 6; ++i)
        if (!isDigit(text[i]))
            return std::nullopt;
    const auto two = [&](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    const int hours = two(0), minutes = two(2), seconds = two(4);
    if (hours > 23 || minutes > 59 || seconds > 60)  // 60: a leap second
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
    return ms;
}

// A latitude or longitude: "ddmm.mmmm" or "dddmm.mmmm" and its hemisphere.
std::optional<double> coordinate(std::string_view text, std::string_view hemisphere, bool latitude)
{
    const std::size_t point = text.find('.');
    const std::size_t wholeDigits = point == std::string_view::npos ? text.size() : point;
    if (wholeDigits < 3 || wholeDigits > (latitude ? 4u : 5u))
        return std::nullopt;
    const std::optional<double> value = decimal(text);
    if (!value)
        return std::nullopt;
    int degrees = 0;
    for (std::size_t i = 0; i + 2 < wholeDigits; ++i)
        degrees = degrees * 10 + (text[i] - '0');
    const double minutes = *value - degrees * 100.0;
    const double result = degrees + minutes / 60;
    if (!(minutes < 60) || result > (latitude ? 90 : 180))
        return std::nullopt;
    if (hemisphere.size() != 1)
        return std::nullopt;
    const char h = hemisphere[0];
    if (latitude ? h == 'N' : h == 'E')
        return result;
    if (latitude ? h == 'S' : h == 'W')
        return -result;
    return std::nullopt;
}

// "ddmmyy", checked as a calendar day of its month (February up to 29).
bool isDate(std::string_view text)
{
    if (text.size() != 6)
        return false;
    for (char c : text)
        if (!isDigit(c))
            return false;
    const int day = (text[0] - '0') * 10 + (text[1] - '0');
    const int month = (text[2] - '0') * 10 + (text[3] - '0');
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 1 && month <= 12 && day >= 1 && day <= kDays[month - 1];
}

// A true heading or a course, [0, 360]; 360 reads as 0.
std::optional<double> angle(std::string_view text)
{
    const std::optional<double> value = decimal(text);
    if (!value || *value > 360)
        return std::nullopt;
    return *value == 360 ? 0.0 : *value;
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

// The sentence types that the reader takes data from.
enum class Type { Other, RMC, GGA, GNS, GLL, VTG, ZDA, HDT, THS };

Type typeOf(std::string_view address)
{
    if (address.size() != 5 || address[0] == 'P')
        return Type::Other;
    const std::string_view type = address.substr(2);
    if (type == "RMC") return Type::RMC;
    if (type == "GGA") return Type::GGA;
    if (type == "GNS") return Type::GNS;
    if (type == "GLL") return Type::GLL;
    if (type == "VTG") return Type::VTG;
    if (type == "ZDA") return Type::ZDA;
    if (type == "HDT") return Type::HDT;
    if (type == "THS") return Type::THS;
    return Type::Other;
}

enum class Verdict { Good, BadChecksum, Malformed };

// What one good sentence says; every member optional.
struct Reading {
    std::string_view timeText;
    std::optional<std::int64_t> timeMs;
    std::optional<std::string> date;
    bool hasPosition = false;
    double latitude = 0, longitude = 0;
    PositionSource positionSource = PositionSource::RMC;
    std::optional<double> course;
    std::optional<Heading> heading;
};

// Reads the time field, which may be empty only in a sentence without a fix.
bool readTime(std::string_view field, bool required, Reading &r)
{
    if (field.empty())
        return !required;
    r.timeMs = timeOfDay(field);
    r.timeText = field;
    return r.timeMs.has_value();
}

bool readPosition(const Fields &f, std::size_t at, PositionSource source, Reading &r)
{
    const auto latitude = coordinate(f[at], f[at + 1], true);
    const auto longitude = coordinate(f[at + 2], f[at + 3], false);
    if (!latitude || !longitude)
        return false;
    r.hasPosition = true;
    r.latitude = *latitude;
    r.longitude = *longitude;
    r.positionSource = source;
    return true;
}

// An optional angle: empty gives nothing, anything else must read.
bool readCourse(std::string_view field, Reading &r)
{
    if (field.empty())
        return true;
    r.course = angle(field);
    return r.course.has_value();
}

Verdict readFields(Type type, const Fields &f, Reading &r)
{
    const auto verdict = [](bool ok) { return ok ? Verdict::Good : Verdict::Malformed; };
    switch (type) {
    case Type::RMC: {
        // time, status, lat, N/S, lon, E/W, speed, course, date, ...
        if (f.count < 10 || f[2].size() != 1 || (f[2][0] != 'A' && f[2][0] != 'V'))
            return Verdict::Malformed;
        const bool fix = f[2][0] == 'A';
        if (!readTime(f[1], fix, r) || !readCourse(f[8], r))
            return Verdict::Malformed;
        if (!f[9].empty()) {
            if (!isDate(f[9]))
                return Verdict::Malformed;
            r.date = std::string(f[9]);
        }
        return verdict(!fix || readPosition(f, 3, PositionSource::RMC, r));
    }
    case Type::GGA: {
        // time, lat, N/S, lon, E/W, quality, ...
        if (f.count < 7 || f[6].size() != 1 || !isDigit(f[6][0]))
            return Verdict::Malformed;
        const bool fix = f[6][0] >= '1';
        if (!readTime(f[1], fix, r))
            return Verdict::Malformed;
        return verdict(!fix || readPosition(f, 2, PositionSource::GGA, r));
    }
    case Type::GNS: {
        // time, lat, N/S, lon, E/W, mode (one letter for each system), ...
        if (f.count < 7 || f[6].empty())
            return Verdict::Malformed;
        bool fix = false;
        for (char c : f[6]) {
            if (c < 'A' || c > 'Z')
                return Verdict::Malformed;
            fix = fix || c != 'N';
        }
        if (!readTime(f[1], fix, r))
            return Verdict::Malformed;
        return verdict(!fix || readPosition(f, 2, PositionSource::GNS, r));
    }
    case Type::GLL: {
        // lat, N/S, lon, E/W, time, status, [mode]
        if (f.count < 7 || f[6].size() != 1 || (f[6][0] != 'A' && f[6][0] != 'V'))
            return Verdict::Malformed;
        const bool fix = f[6][0] == 'A';
        if (!readTime(f[5], fix, r))
            return Verdict::Malformed;
        return verdict(!fix || readPosition(f, 1, PositionSource::GLL, r));
    }
    case Type::VTG:
        // course true, T, course magnetic, M, ... (older receivers leave out the letters)
        return verdict(f.count >= 2 && readCourse(f[1], r));
    case Type::ZDA: {
        // time, day, month, year, zone hours, zone minutes
        if (f.count < 5 || !readTime(f[1], false, r))
            return Verdict::Malformed;
        if (f[2].empty() && f[3].empty() && f[4].empty())
            return Verdict::Good;
        if (f[2].size() != 2 || f[3].size() != 2 || f[4].size() != 4)
            return Verdict::Malformed;
        std::string date{f[2]};
        date += f[3];
        date += f[4].substr(2);
        if (!isDate(date) || !isDigit(f[4][0]) || !isDigit(f[4][1]))
            return Verdict::Malformed;
        r.date = std::move(date);
        return Verdict::Good;
    }
    case Type::HDT: {
        // heading, T
        if (f.count < 3 || f[2] != "T")
            return Verdict::Malformed;
        const auto heading = angle(f[1]);
        if (!heading)
            return Verdict::Malformed;
        r.heading = Heading{*heading, HeadingSource::HDT, {}};
        return Verdict::Good;
    }
    case Type::THS: {
        // heading, mode: A autonomous, E estimated, M manual, S simulator, V not valid
        if (f.count < 3 || f[2].size() != 1)
            return Verdict::Malformed;
        const char mode = f[2][0];
        if (mode == 'M' || mode == 'S' || mode == 'V')
            return verdict(f[1].empty() || angle(f[1]).has_value());
        if (mode != 'A' && mode != 'E')
            return Verdict::Malformed;
        const auto heading = angle(f[1]);
        if (!heading)
            return Verdict::Malformed;
        r.heading = Heading{*heading, HeadingSource::THS, {}};
        return Verdict::Good;
    }
    case Type::Other:
        return Verdict::Good;
    }
    return Verdict::Good;
}

// Checks a whole sentence, from its start character to the end of the line,
// and reads its fields.
Verdict readSentence(std::string_view line, Fields &fields, Reading &r)
{
    for (char c : line)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
            return Verdict::Malformed;
    std::string_view body = line.substr(1);
    const std::size_t star = body.find('*');
    if (star != std::string_view::npos) {
        const std::string_view sum = body.substr(star + 1);
        body = body.substr(0, star);
        if (sum.size() != 2 || hexValue(sum[0]) < 0 || hexValue(sum[1]) < 0)
            return Verdict::Malformed;
        unsigned char computed = 0;
        for (char c : body)
            computed ^= static_cast<unsigned char>(c);
        if (computed != hexValue(sum[0]) * 16 + hexValue(sum[1]))
            return Verdict::BadChecksum;
    }
    split(body, fields);
    if (!isAddress(fields[0]))
        return Verdict::Malformed;
    return readFields(typeOf(fields[0]), fields, r);
}

// How far a heading read at `from` lies behind `to`, across midnight.
std::int64_t ageMs(std::int64_t from, std::int64_t to)
{
    return ((to - from) % kDayMs + kDayMs) % kDayMs;
}

} // namespace

// The open epoch, the newest heading and the sentence being gathered.
struct Reader::State {
    bool open = false;             // a timed sentence was read
    std::int64_t timeMs = 0;
    std::string timeText;          // the epoch's time as its first timed sentence sent it
    std::optional<std::string> date;
    std::optional<double> course;
    bool hasPosition = false;
    bool reported = false;
    Fix fix;                       // its time, position and source once hasPosition

    // The newest true heading and the time of the epoch it arrived in (none
    // when it came before any timed sentence; it then joins the first epoch).
    std::optional<Heading> heading;
    std::optional<std::int64_t> headingMs;

    Fields fields;

    void sentence(Reader &reader);
    void take(Reader &reader, Reading &r);
    void report(Reader &reader);
};

void Reader::State::sentence(Reader &reader)
{
    ++reader.counts_.sentences;
    Reading r;
    const Verdict verdict = reader.overlong_ ? Verdict::Malformed : readSentence(reader.line_, fields, r);
    reader.line_.clear();
    reader.overlong_ = false;
    if (verdict == Verdict::Malformed)
        ++reader.counts_.malformed;
    else if (verdict == Verdict::BadChecksum)
        ++reader.counts_.badChecksum;
    else
        take(reader, r);
}

void Reader::State::take(Reader &reader, Reading &r)
{
    if (r.timeMs && (!open || *r.timeMs != timeMs)) {
        report(reader);
        open = true;
        timeMs = *r.timeMs;
        timeText.assign(r.timeText);
        date.reset();
        course.reset();
        hasPosition = false;
        reported = false;
        if (heading && !headingMs)
            headingMs = timeMs;
    }
    if (r.date)
        date = std::move(r.date);
    if (r.course)
        course = r.course;
    if (r.hasPosition && !hasPosition && open) {
        hasPosition = true;
        fix.time.assign(r.timeText);
        fix.latitude = r.latitude;
        fix.longitude = r.longitude;
        fix.source = r.positionSource;
    }
    if (r.heading) {
        heading = r.heading;
        headingMs = open ? std::optional<std::int64_t>(timeMs) : std::nullopt;
        if (reader.onHeading_)
            reader.onHeading_(*heading, open ? timeText : std::string());
    }
}

void Reader::State::report(Reader &reader)
{
    if (!open || !hasPosition || reported)
        return;
    reported = true;
    ++reader.counts_.fixes;
    fix.date = date;
    fix.course = course;
    if (heading && headingMs && ageMs(*headingMs, timeMs) <= static_cast<std::int64_t>(headingValiditySeconds * 1000))
        fix.heading = heading;
    else
        fix.heading.reset();
    if (reader.onFix_)
        reader.onFix_(fix);
}

Reader::Reader(FixHandler onFix, HeadingHandler onHeading, ReaderOptions)
    : onFix_(std::move(onFix)), onHeading_(std::move(onHeading)), state_(std::make_unique<State>())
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
