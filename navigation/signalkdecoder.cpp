#include "navigation/signalkdecoder.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <numbers>
#include <vector>

namespace navigation {

namespace {

const QString selfContext = QStringLiteral("vessels.self");
const QString positionPath = QStringLiteral("navigation.position");
const QString headingTruePath = QStringLiteral("navigation.headingTrue");
const QString headingMagneticPath = QStringLiteral("navigation.headingMagnetic");
const QString variationPath = QStringLiteral("navigation.magneticVariation");
const QString datetimePath = QStringLiteral("navigation.datetime");
const QString modePath = QStringLiteral("environment.mode");

// An ISO 8601 time, "2026-12-16T09:58:41.000Z", in milliseconds since 1970;
// one without its offset is taken as UTC, as Signal K's times are.
std::optional<std::int64_t> readTime(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!time.isValid())
        return std::nullopt;
    if (time.timeSpec() == Qt::LocalTime)
        time = QDateTime(time.date(), time.time(), Qt::UTC);
    return time.toMSecsSinceEpoch();
}

std::string twoDigits(int n) { return {char('0' + n / 10 % 10), char('0' + n % 10)}; }

// "hhmmss.ss" and "ddmmyy", as NMEA writes them.
std::string timeText(std::int64_t msecs)
{
    const QTime t = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC).time();
    return twoDigits(t.hour()) + twoDigits(t.minute()) + twoDigits(t.second()) + '.' + twoDigits(t.msec() / 10);
}

std::string dateText(std::int64_t msecs)
{
    const QDate d = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC).date();
    return twoDigits(d.day()) + twoDigits(d.month()) + twoDigits(d.year() % 100);
}

double degreesOf(double radians) { return radians * 180.0 / std::numbers::pi; }

// A direction in degrees, [0, 360).
double bearing(double radians)
{
    double degrees = std::fmod(degreesOf(radians), 360.0);
    if (degrees < 0)
        degrees += 360.0;
    return degrees >= 360.0 ? 0.0 : degrees;
}

std::optional<double> finiteNumber(const QJsonValue &value)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    return value.toDouble();
}

bool blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

} // namespace

SignalKDecoder::SignalKDecoder(DecoderOutput output) : Decoder(std::move(output)) {}

std::string_view SignalKDecoder::subscription()
{
    return "{\"context\":\"vessels.self\",\"subscribe\":["
           "{\"path\":\"navigation.position\",\"policy\":\"instant\"},"
           "{\"path\":\"navigation.headingTrue\",\"policy\":\"instant\"},"
           "{\"path\":\"navigation.headingMagnetic\",\"policy\":\"instant\"},"
           "{\"path\":\"navigation.magneticVariation\",\"policy\":\"instant\"},"
           "{\"path\":\"navigation.datetime\",\"policy\":\"instant\"},"
           "{\"path\":\"environment.mode\",\"policy\":\"instant\"}]}\r\n";
}

void SignalKDecoder::feed(std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t end = bytes.find_first_of("\r\n");
        const std::string_view piece = bytes.substr(0, end);
        if (!overlong_) {
            if (line_.size() + piece.size() > longestLine) {
                overlong_ = true;
                ++counts_.sentences;
                ++counts_.malformed;
                line_.clear();
            } else {
                line_.append(piece);
            }
        }
        if (end == std::string_view::npos)
            return;
        if (!overlong_)
            readLine(line_);
        line_.clear();
        overlong_ = false;
        bytes.remove_prefix(end + 1);
    }
}

void SignalKDecoder::finish()
{
    if (!overlong_)
        readLine(line_);
    line_.clear();
    overlong_ = false;
}

void SignalKDecoder::readLine(std::string_view line)
{
    if (blank(line))
        return;
    ++counts_.sentences;
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(line.data(), qsizetype(line.size())), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        ++counts_.malformed;
        return;
    }
    const QJsonObject object = document.object();
    if (object.contains(QStringLiteral("updates"))) {
        if (!readDelta(object))
            ++counts_.malformed;
        return;
    }
    // The hello line: {"name":..,"version":"2.23.0","self":"vessels.urn:..","roles":[..],"timestamp":..}
    if (object.contains(QStringLiteral("version")) || object.contains(QStringLiteral("self")) ||
        object.contains(QStringLiteral("roles"))) {
        QString self = object.value(QStringLiteral("self")).toString();
        if (!self.isEmpty() && !self.startsWith(QStringLiteral("vessels.")))
            self.prepend(QStringLiteral("vessels."));
        self_ = self.toStdString();
        if (!subscribed_ && output_.send) {
            subscribed_ = true;
            output_.send(subscription());
        }
        return;
    }
    ++counts_.malformed;
}

bool SignalKDecoder::isSelf(const QJsonObject &delta) const
{
    const QJsonValue context = delta.value(QStringLiteral("context"));
    if (context.isUndefined())
        return true;
    const QString text = context.toString();
    return text == selfContext || (!self_.empty() && text.toStdString() == self_);
}

bool SignalKDecoder::readDelta(const QJsonObject &delta)
{
    const QJsonValue context = delta.value(QStringLiteral("context"));
    const QJsonValue updates = delta.value(QStringLiteral("updates"));
    if ((!context.isUndefined() && !context.isString()) || !updates.isArray())
        return false;
    if (!isSelf(delta))
        return true;  // another vessel's, an AIS target's

    bool good = true;
    // The variation and the GNSS time first, for the headings and fixes of
    // the whole delta.
    struct Value {
        QString path;
        QJsonValue value;
        std::optional<std::int64_t> time;
    };
    std::vector<Value> values;
    for (const QJsonValue &u : updates.toArray()) {
        const QJsonObject update = u.toObject();
        const QJsonValue list = update.value(QStringLiteral("values"));
        if (!u.isObject() || (!list.isUndefined() && !list.isArray())) {
            good = false;
            continue;
        }
        const std::optional<std::int64_t> time = readTime(update.value(QStringLiteral("timestamp")));
        for (const QJsonValue &v : list.toArray()) {
            const QJsonValue path = v.toObject().value(QStringLiteral("path"));
            const QJsonValue value = v.toObject().value(QStringLiteral("value"));
            if (!path.isString()) {
                good = false;
            } else if (value.isNull()) {
                // No value now: a variation or a mode is no longer known.
                if (path.toString() == variationPath)
                    variation_.reset();
                else if (path.toString() == modePath && output_.mode)
                    output_.mode({});
            } else if (path.toString() == modePath) {
                if (value.isString() && output_.mode)
                    output_.mode(value.toString().toStdString());
                else if (!value.isString())
                    good = false;
            } else if (path.toString() == variationPath) {
                const std::optional<double> variation = finiteNumber(value);
                if (variation && std::abs(*variation) <= std::numbers::pi)
                    variation_ = variation;
                else
                    good = false;
            } else if (path.toString() == datetimePath) {
                if (const auto at = readTime(value))
                    gnssTime_ = at;
                else
                    good = false;
            } else if (path.toString() == positionPath || path.toString() == headingTruePath ||
                       path.toString() == headingMagneticPath) {
                values.push_back({path.toString(), value, time});
            }
        }
    }

    for (const Value &v : values) {
        const std::optional<std::int64_t> time = v.time ? v.time : gnssTime_;
        const std::string timeOfDay = time ? timeText(*time) : std::string();
        if (v.path == positionPath) {
            const QJsonObject position = v.value.toObject();
            const std::optional<double> latitude = finiteNumber(position.value(QStringLiteral("latitude")));
            const std::optional<double> longitude = finiteNumber(position.value(QStringLiteral("longitude")));
            if (!latitude || !longitude || std::abs(*latitude) > 90 || std::abs(*longitude) > 180) {
                good = false;
                continue;
            }
            nmea::Fix fix;
            fix.time = timeOfDay;
            if (time)
                fix.date = dateText(*time);
            fix.latitude = *latitude;
            fix.longitude = *longitude;
            fix.source = nmea::PositionSource::SignalK;
            ++counts_.fixes;
            if (output_.fix)
                output_.fix(fix);
        } else if (v.path == headingTruePath || v.path == headingMagneticPath) {
            const std::optional<double> radians = finiteNumber(v.value);
            if (!radians) {
                good = false;
                continue;
            }
            nmea::Heading heading;
            heading.source = nmea::HeadingSource::SignalK;
            if (v.path == headingTruePath) {
                trueHeadingSeen_ = true;
                trueHeadingAt_ = time;
                heading.degrees = bearing(*radians);
            } else {
                const bool trueHeadingCurrent =
                    trueHeadingSeen_ &&
                    (!time || !trueHeadingAt_ ||
                     *time - *trueHeadingAt_ <= std::int64_t(nmea::headingValiditySeconds * 1000));
                if (!variation_ || trueHeadingCurrent)
                    continue;
                heading.degrees = bearing(*radians + *variation_);
                heading.variation = degreesOf(*variation_);
            }
            if (output_.heading)
                output_.heading(heading, timeOfDay);
        }
    }
    return good;
}

} // namespace navigation
