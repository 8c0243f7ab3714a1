#include "navigation/texts.h"

#include "language/translation.h"

#include "calculator/exactlookangle.h"
#include "navigation/dataclock.h"

#include <cmath>

#include <QCoreApplication>
#include <QStringList>

namespace navigation {

namespace {

QString fixed(double value, int decimals, const QString &separator)
{
    QString text = QString::number(value, 'f', decimals);
    return text.replace(u'.', separator);
}

QString degreesAndMinutes(double degrees, int degreeDigits, QChar positive, QChar negative, const QString &separator)
{
    const QChar hemisphere = degrees < 0 ? negative : positive;
    // Thousandths of a minute, so that 59,9996′ carries into the degrees.
    const auto thousandths = static_cast<long long>(std::llround(std::abs(degrees) * 60000.0));
    const long long whole = thousandths / 60000;
    const double minutes = static_cast<double>(thousandths % 60000) / 1000.0;
    return QStringLiteral("%1° %2′ %3")
        .arg(whole, degreeDigits, 10, QChar(u'0'))
        .arg(fixed(minutes, 3, separator).rightJustified(6, u'0'))
        .arg(hemisphere);
}

} // namespace

QString tenthsOfDegree(double degrees, const QString &separator)
{
    return QCoreApplication::translate("navigation::Texts", "%1 st.")
        .arg(fixed(calc::roundToTenth(degrees), 1, separator));
}

QString wholeDegrees(int degrees) { return QCoreApplication::translate("navigation::Texts", "%1 st.").arg(degrees); }

QString latitudeText(double degrees, const QString &separator)
{
    return degreesAndMinutes(degrees, 2, u'N', u'S', separator);
}

QString longitudeText(double degrees, const QString &separator)
{
    return degreesAndMinutes(degrees, 3, u'E', u'W', separator);
}

std::optional<QString> timeText(const std::string &time)
{
    if (!secondsOfDay(time))
        return std::nullopt;
    return QStringLiteral("%1:%2:%3")
        .arg(QString::fromLatin1(time.substr(0, 2)), QString::fromLatin1(time.substr(2, 2)),
             QString::fromLatin1(time.substr(4, 2)));
}

std::optional<QString> dateText(const std::string &date)
{
    if (!daysOfDate(date))
        return std::nullopt;
    const int yy = std::stoi(date.substr(4, 2));
    return QCoreApplication::translate("navigation::Texts", "%1.%2.%3")
        .arg(QString::fromLatin1(date.substr(0, 2)), QString::fromLatin1(date.substr(2, 2)))
        .arg(yy >= 80 ? 1900 + yy : 2000 + yy);
}

QString ageText(qint64 milliseconds)
{
    const qint64 seconds = std::max<qint64>(0, milliseconds / 1000);
    if (seconds < 120)
        return QCoreApplication::translate("navigation::Texts", "%1 s temu").arg(seconds);
    if (seconds < 2 * 3600)
        return QCoreApplication::translate("navigation::Texts", "%1 min temu").arg(seconds / 60);
    return QCoreApplication::translate("navigation::Texts", "%1 h temu").arg(seconds / 3600);
}

QString sourceDisplay(const Source &source) { return QString::fromStdString(sourceText(source)); }

QString droppedText(const nmea::Counts &counts)
{
    return fromUtf8(nmea::droppedText(counts, language::current()));
}

QString headingText(const nmea::Heading &heading, const QString &separator)
{
    const QString degrees = tenthsOfDegree(heading.degrees, separator);
    const QString source = fromUtf8(nmea::name(heading.source));
    if (!heading.variation)
        return QStringLiteral("%1 (%2)").arg(degrees, source);
    return QCoreApplication::translate("navigation::Texts", "%1 (%2, deklinacja %3 %4)")
        .arg(degrees, source, tenthsOfDegree(std::abs(*heading.variation), separator),
             QString(*heading.variation < 0 ? u'W' : u'E'));
}

} // namespace navigation
