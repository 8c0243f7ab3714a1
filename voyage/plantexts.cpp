#include "voyage/plantexts.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

#include <cmath>

namespace voyage {

namespace {

QDateTime utcMinute(double utcSeconds)
{
    return QDateTime::fromSecsSinceEpoch(std::llround(utcSeconds / 60) * 60, Qt::UTC);
}

QString fromUtf8(const std::string &text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

} // namespace

QString utcMinuteText(double utcSeconds) { return utcMinute(utcSeconds).toString(QStringLiteral("dd.MM.yyyy HH:mm")); }

QString dayText(double utcSeconds, bool withYear)
{
    static const char *const months[] = {"sty", "lut", "mar", "kwi", "maj", "cze",
                                         "lip", "sie", "wrz", "paź", "lis", "gru"};
    const QDate date = utcMinute(utcSeconds).date();
    QString text = QStringLiteral("%1 %2").arg(date.day()).arg(QString::fromUtf8(months[date.month() - 1]));
    if (withYear)
        text += QStringLiteral(" %1").arg(date.year());
    return text;
}

QString clockText(double utcSeconds) { return utcMinute(utcSeconds).toString(QStringLiteral("HH:mm")); }

QString durationText(double seconds)
{
    const long long minutes = std::llround(std::max(0.0, seconds) / 60);
    if (minutes < 60)
        return QStringLiteral("%1 min").arg(minutes);
    const long long days = minutes / 1440, hours = minutes % 1440 / 60, rest = minutes % 60;
    QString text = days ? QStringLiteral("%1 d %2 h").arg(days).arg(hours) : QStringLiteral("%1 h").arg(hours);
    if (rest)
        text += QStringLiteral(" %1 min").arg(rest, 2, 10, QChar(u'0'));
    return text;
}

QString tenthsText(double value, const QString &separator)
{
    const long long tenths = std::llround(value * 10);
    const QString text = QStringLiteral("%1%2%3%4")
                             .arg(tenths < 0 ? QStringLiteral("-") : QString())
                             .arg(std::llabs(tenths) / 10)
                             .arg(separator)
                             .arg(std::llabs(tenths) % 10);
    return text;
}

QString shortText(double value, const QString &separator)
{
    return value == std::floor(value) ? QString::number(std::llround(value)) : tenthsText(value, separator);
}

QString countText(std::size_t count)
{
    QString digits = QString::number(static_cast<qulonglong>(count));
    if (digits.size() > 4)  // Polish writes 1000 to 9999 without a space
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, QChar(0x00a0));
    return digits;
}

QString counted(std::size_t count, const QString &one, const QString &few, const QString &many)
{
    const std::size_t ones = count % 10, tens = count % 100;
    if (count == 1)
        return one;
    if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
        return few;
    return many;
}

QString routeName(const Route &route)
{
    return route.name.empty() ? QStringLiteral("bez nazwy") : QStringLiteral("„%1”").arg(fromUtf8(route.name));
}

QString satelliteName(const AheadResult &result, std::optional<std::size_t> index)
{
    if (!index || *index >= result.installation.satellites.size())
        return QStringLiteral("brak");
    return fromUtf8(result.installation.satellites[*index].name);
}

QString eventText(const AheadResult &result, const AheadEvent &event)
{
    switch (event.kind) {
    case AheadEvent::Kind::Handover:
        return QStringLiteral("zmiana satelity %1 → %2")
            .arg(satelliteName(result, event.from), satelliteName(result, event.to));
    case AheadEvent::Kind::NoSatellite: {
        const double from = result.samples[event.sample].where.time;
        const double to = result.samples[event.endSample].where.time;
        QString text = QStringLiteral("brak satelity od %1 %2 (%3)")
                           .arg(utcMinuteText(from),
                                event.endsWithVoyage ? QStringLiteral("do końca podróży")
                                                     : QStringLiteral("do ") + utcMinuteText(to),
                                durationText(to - from));
        for (std::size_t r = 0; r < event.reasons.size(); ++r)
            text += (r == 0       ? QStringLiteral(": ")
                         : r == 1 ? QStringLiteral("; potem: ")
                                  : QStringLiteral("; ")) +
                fromUtf8(event.reasons[r]);
        return text;
    }
    case AheadEvent::Kind::CalculatorOffers:
        return QStringLiteral("kalkulator zaczyna podawać %1").arg(satelliteName(result, event.satellite));
    case AheadEvent::Kind::CalculatorStops:
        return QStringLiteral("kalkulator przestaje podawać %1").arg(satelliteName(result, event.satellite));
    }
    return QString();
}

namespace {

// "15,5° W", "178° E": a longitude in whole degrees where it is whole.
QString longitudeText(double longitude, const QString &separator)
{
    return shortText(std::abs(longitude), separator) +
        (longitude == 0      ? QStringLiteral("°")
             : longitude < 0 ? QStringLiteral("° W")
                             : QStringLiteral("° E"));
}

QString degreesText(double value, const QString &separator) { return shortText(value, separator) + u'°'; }

} // namespace

QString routeText(const TimedRoute &route, const std::optional<Departure> &departure, double stepMinutes,
                  const QString &separator)
{
    double length = 0;
    for (const double leg : route.legNm)
        length += leg;
    const std::size_t points = route.route.waypoints.size();
    QString text =
        QStringLiteral("Plik %1 (%2 %3), %4 %5, %6 Mm; ")
            .arg(QFileInfo(QString::fromStdString(route.route.file)).fileName(),
                 fromUtf8(std::string(name(route.route.format))), fromUtf8(route.route.version), countText(points),
                 counted(points, QStringLiteral("punkt"), QStringLiteral("punkty"), QStringLiteral("punktów")),
                 countText(std::size_t(std::llround(length))));
    if (departure)
        text += QStringLiteral("wyjście %1 UTC z prędkością %2 w%3; ")
                    .arg(utcMinuteText(departure->time), tenthsText(departure->speedKnots, separator),
                         route.route.schedule ? QStringLiteral(" zamiast czasów z pliku") : QString());
    else
        text += QStringLiteral("czasy z pliku; ");
    return text + QStringLiteral("krok %1 min.").arg(shortText(stepMinutes, separator));
}

QString installationText(const pointing::Installation &installation, const QString &separator)
{
    QString text = QStringLiteral("Maska elewacji %1; ").arg(degreesText(installation.mask, separator));
    if (installation.zones.empty()) {
        text += QStringLiteral("bez stref zasłoniętych; ");
    } else {
        QStringList zones;
        for (const pointing::Zone &zone : installation.zones)
            zones << QStringLiteral("%1 %2–%3 poniżej %4")
                         .arg(fromUtf8(zone.name), degreesText(zone.from, separator), degreesText(zone.to, separator),
                              degreesText(zone.elevation, separator));
        text += QStringLiteral("strefy zasłonięte (od dziobu): %1; ").arg(zones.join(QStringLiteral(", ")));
    }
    QStringList satellites;
    for (const pointing::SatelliteEntry &satellite : installation.satellites)
        satellites << fromUtf8(satellite.name) + u' ' + longitudeText(satellite.longitude, separator);
    return text + QStringLiteral("satelity: %1.").arg(satellites.join(QStringLiteral(", ")));
}

QString summaryText(const AheadResult &result, const QString &separator)
{
    const AheadSummary &s = result.summary;
    QString text =
        QStringLiteral("Od %1 do %2 UTC (%3), %4 %5 co %6 min; ")
            .arg(utcMinuteText(s.start), utcMinuteText(s.end), durationText(s.end - s.start), countText(s.samples),
                 counted(s.samples, QStringLiteral("próbka"), QStringLiteral("próbki"), QStringLiteral("próbek")),
                 shortText(result.stepMinutes, separator));
    text += QStringLiteral("zmian satelity: %1; ").arg(s.handovers);
    if (s.stretches)
        text += QStringLiteral("bez satelity: %1 %2, razem %3; ")
                    .arg(s.stretches)
                    .arg(counted(s.stretches, QStringLiteral("raz"), QStringLiteral("razy"), QStringLiteral("razy")),
                         durationText(s.secondsWithout));
    else
        text += QStringLiteral("zawsze jest satelita do użycia; ");
    text += QStringLiteral("na początku %1, na końcu %2.")
                .arg(satelliteName(result, s.first), satelliteName(result, s.last));
    return text;
}

} // namespace voyage
