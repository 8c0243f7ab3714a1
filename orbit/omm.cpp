// An OMM record's fields made into elements, checked field by field.
#include "orbit/omm.h"

#include "orbit/words.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace orbit::omm {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// `count` digits from `pos`, or -1.
int digits(std::string_view text, std::size_t pos, std::size_t count)
{
    if (pos + count > text.size())
        return -1;
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (!isDigit(text[i]))
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Looks up and converts the fields of one record, keeping only the first fault. Calls may go on
// after a fault: a null field gives an empty result without a new error, so toElements can run
// through them and test error once. It holds references, so the record and the file name must
// outlive it.
class Reader {
public:
    Reader(const Record &record, const std::string &file) : record_(record), file_(file) {}

    std::optional<ReadError> error;

    const Field *find(std::string_view key) const
    {
        // An empty value counts as absent, and of several fields with the same key the first one
        // with a value wins.
        for (const Field &f : record_.fields)
            if (f.key == key && !f.value.empty())
                return &f;
        return nullptr;
    }

    const Field *require(std::string_view key)
    {
        const Field *f = find(key);
        // A missing field has no line of its own, so the record's starting line is given.
        if (!f && !error)
            error = recordError(file_, record_, record_.line, words::missingField, {std::string(key)});
        return f;
    }

    void fail(const Field &f, const language::Phrase &fault, std::vector<ReadError::Argument> arguments)
    {
        if (!error)
            error = recordError(file_, record_, f.line, fault, std::move(arguments));
    }

    std::optional<double> number(const Field *f)
    {
        if (!f)
            return std::nullopt;
        std::string_view text = f->value;
        // std::from_chars takes a leading minus but not a plus.
        if (!text.empty() && text.front() == '+')
            text.remove_prefix(1);
        double value = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character it cannot use, so "1.5x" is caught by comparing
        // r.ptr with the end. It also reads "inf" and "nan", which isfinite refuses.
        if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(value)) {
            fail(*f, words::notNumber, {f->key, f->value});
            return std::nullopt;
        }
        return value;
    }

    std::optional<long long> integer(const Field *f, long long high)
    {
        if (!f)
            return std::nullopt;
        long long value = 0;
        // At most twelve digits keep value below 10^12, so it cannot overflow before it is
        // compared with high. A sign fails isDigit, so negative numbers are refused.
        bool ok = !f->value.empty() && f->value.size() <= 12;
        for (std::size_t i = 0; ok && i < f->value.size(); ++i) {
            ok = isDigit(f->value[i]);
            value = value * 10 + (f->value[i] - '0');
        }
        if (!ok || value > high) {
            fail(*f, words::notInteger, {f->key, f->value});
            return std::nullopt;
        }
        return value;
    }

    // A value in [low, high] (or [low, high) where `open`).
    void range(const Field *f, std::optional<double> value, double low, double high, const char *shown, bool open)
    {
        if (f && value && !(*value >= low && (open ? *value < high : *value <= high)))
            fail(*f, words::outOfRange, {f->key, f->value, std::string(shown)});
    }

    void expect(std::string_view key, std::string_view wanted)
    {
        const Field *f = find(key);
        if (f && f->value != wanted)
            fail(*f, words::unsupportedValue, {f->key, f->value, std::string(wanted)});
    }

private:
    const Record &record_;
    const std::string &file_;
};

} // namespace

ReadError recordError(const std::string &file, const Record &record, int line, const language::Phrase &fault,
                      std::vector<ReadError::Argument> arguments)
{
    // A record with lineIsRecord set gets record 0, so ReadError::text names the line alone; other
    // records keep their number in the message.
    ReadError e{file, line, record.lineIsRecord ? 0 : record.number, fault, std::move(arguments)};
    return e;
}

std::optional<Epoch> parseEpoch(std::string_view t)
{
    if (!t.empty() && t.back() == 'Z')
        t.remove_suffix(1);
    const int year = digits(t, 0, 4);
    if (year < 0 || t.size() < 9 || t[4] != '-')
        return std::nullopt;
    int month = 0, day = 0, dayOfYear = 0;
    std::size_t pos;
    // Index 8 tells the two forms apart: "2020-176T11" has the T there, "2020-06-24T11" the first
    // digit of the day.
    if (t.size() > 8 && t[8] == 'T') {  // YYYY-DDD
        dayOfYear = digits(t, 5, 3);
        if (dayOfYear < 0)
            return std::nullopt;
        pos = 9;
    } else {
        month = digits(t, 5, 2);
        day = digits(t, 8, 2);
        if (month < 0 || day < 0 || t.size() < 11 || t[7] != '-' || t[10] != 'T')
            return std::nullopt;
        pos = 11;
    }
    const int hour = digits(t, pos, 2);
    const int minute = digits(t, pos + 3, 2);
    const int second = digits(t, pos + 6, 2);
    // A second that is not negative means the text reaches at least pos + 8, so the reads of t[pos
    // + 2] and t[pos + 5] stay inside it.
    if (hour < 0 || minute < 0 || second < 0 || t[pos + 2] != ':' || t[pos + 5] != ':')
        return std::nullopt;
    pos += 8;
    // The fraction of the second to the nanosecond, counted in whole
    // nanoseconds so that the day's fraction is one rounding from exact.
    std::int64_t nanoseconds = 0;
    if (pos < t.size()) {
        if (t[pos] != '.' || pos + 1 == t.size())
            return std::nullopt;
        // The first digit counts 100,000,000 ns, so ".5" gives 500,000,000. After nine digits
        // scale is 0: further digits are still checked but add nothing.
        std::int64_t scale = 100000000;
        for (std::size_t i = pos + 1; i < t.size(); ++i) {
            if (!isDigit(t[i]))
                return std::nullopt;
            nanoseconds += (t[i] - '0') * scale;
            scale /= 10;
        }
    }
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    std::optional<Epoch> midnight =
        dayOfYear > 0 ? Epoch::fromDayOfYear(year, dayOfYear, 0) : Epoch::fromCalendar(year, month, day, 0, 0, 0);
    // Day 000 falls through to the calendar branch with month still 0, so this refuses it along
    // with a calendar month of 00.
    if (dayOfYear == 0 && month == 0)
        return std::nullopt;
    if (!midnight)
        return std::nullopt;
    // For 11:44:37.123456 the whole seconds are 42277 and total is 42,277,123,456,000, a fraction
    // of about 0.489319. total stays below 8.64e13, which a double holds exactly, so only the
    // division rounds.
    const std::int64_t total = ((hour * 60 + minute) * 60 + second) * std::int64_t(1000000000) + nanoseconds;
    midnight->fraction = static_cast<double>(total) / 86400e9;
    return midnight;
}

// The order of the calls decides which fault is reported when a record has several: an unsupported
// kind, the epoch, missing fields, malformed numbers, the classification, then the angles' ranges.
// The limits on eccentricity and mean motion come last, after the return on r.error.
Result<Elements> toElements(const Record &record, const std::string &file)
{
    Reader r(record, file);
    r.expect("CENTER_NAME", "EARTH");
    r.expect("REF_FRAME", "TEME");
    r.expect("TIME_SYSTEM", "UTC");
    r.expect("MEAN_ELEMENT_THEORY", "SGP4");

    Elements e;
    if (const Field *f = r.find("OBJECT_NAME"))
        e.name = f->value;
    if (const Field *f = r.find("OBJECT_ID"))
        e.designator = f->value;

    const Field *epoch = r.require("EPOCH");
    if (epoch) {
        if (const auto when = parseEpoch(epoch->value))
            e.epoch = *when;
        else
            r.fail(*epoch, words::badEpoch, {epoch->key, epoch->value});
    }
    // The required fields are looked up before any of them is converted, so a missing one is
    // reported ahead of a malformed number.
    const Field *motionField = r.require("MEAN_MOTION");
    const Field *eccField = r.require("ECCENTRICITY");
    const Field *inclField = r.require("INCLINATION");
    const Field *raanField = r.require("RA_OF_ASC_NODE");
    const Field *perigeeField = r.require("ARG_OF_PERICENTER");
    const Field *anomalyField = r.require("MEAN_ANOMALY");
    const Field *numberField = r.require("NORAD_CAT_ID");
    const Field *bstarField = r.require("BSTAR");

    const auto motion = r.number(motionField);
    const auto ecc = r.number(eccField);
    const auto incl = r.number(inclField);
    const auto raan = r.number(raanField);
    const auto perigee = r.number(perigeeField);
    const auto anomaly = r.number(anomalyField);
    // The limit of 999999999 fits a 32-bit int, so the cast further down loses nothing.
    const auto number = r.integer(numberField, 999999999);
    const auto bstar = r.number(bstarField);
    // find may give null here, which number passes on as an empty result: absence is no fault, but
    // a value that does not parse is.
    const auto dot = r.number(r.find("MEAN_MOTION_DOT"));
    const auto ddot = r.number(r.find("MEAN_MOTION_DDOT"));
    const auto ephemeris = r.integer(r.find("EPHEMERIS_TYPE"), 9);
    const auto set = r.integer(r.find("ELEMENT_SET_NO"), 999999999);
    const auto revolution = r.integer(r.find("REV_AT_EPOCH"), 999999999);
    if (const Field *f = r.find("CLASSIFICATION_TYPE")) {
        if (f->value == "U" || f->value == "C" || f->value == "S")
            e.classification = f->value[0];
        else
            r.fail(*f, words::unsupportedValue, {f->key, f->value, std::string("U, C, S")});
    }
    r.range(inclField, incl, 0, 180, "[0, 180]", false);
    r.range(raanField, raan, 0, 360, "[0, 360]", false);
    r.range(perigeeField, perigee, 0, 360, "[0, 360]", false);
    r.range(anomalyField, anomaly, 0, 360, "[0, 360]", false);
    // Past this point each required value is present, since a missing or malformed one has set
    // r.error. The dereferences below depend on this return.
    if (r.error)
        return *r.error;
    // Zero, a circular orbit, is accepted; 1, where the orbit is no longer closed, is refused.
    if (!(*ecc >= 0 && *ecc < 1))
        return recordError(file, record, eccField->line, words::badEccentricity, {eccField->value});
    if (!(*motion > 0 && *motion < 100))
        return recordError(file, record, motionField->line, words::badMeanMotion, {motionField->value});

    e.meanMotion = *motion;
    e.eccentricity = *ecc;
    e.inclination = *incl;
    e.raan = *raan;
    e.argumentOfPerigee = *perigee;
    e.meanAnomaly = *anomaly;
    e.catalogueNumber = static_cast<int>(*number);
    e.bstar = *bstar;
    // Optional numbers that were absent become 0 from here on, so the result does not show whether
    // the record gave them.
    e.meanMotionDot = dot.value_or(0);
    e.meanMotionDdot = ddot.value_or(0);
    e.ephemerisType = static_cast<int>(ephemeris.value_or(0));
    e.elementSetNumber = static_cast<int>(set.value_or(0));
    e.revolutionNumber = static_cast<int>(revolution.value_or(0));
    return e;
}

} // namespace orbit::omm
