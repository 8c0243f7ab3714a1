/*
 * Turns times, numbers, look-ahead events and plan summaries into display text. The small time and
 * number functions feed the phrase builders further down, so rounding is decided once, in them.
 * Phrases are looked up in the "PlanTexts" context at each call, with Polish as the source text,
 * so a string made before a change of language keeps its old wording and has to be made again.
 * Events and satellite indexes are places in the lists of one AheadResult and must be passed
 * together with that same result.
 */
#include "voyage/plantexts.h"

#include "language/translation.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

#include <cmath>

namespace voyage {

namespace {

// Rounds before the date is split off, so that date and clock move together: 23:59:45 becomes
// 00:00 of the next day in utcMinuteText, dayText and clockText alike.
QDateTime utcMinute(double utcSeconds)
{
    return QDateTime::fromSecsSinceEpoch(std::llround(utcSeconds / 60) * 60, Qt::UTC);
}

// Passes the length along, so the text does not end early at a null character inside it.
QString fromUtf8(const std::string &text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

} // namespace

QString utcMinuteText(double utcSeconds) { return utcMinute(utcSeconds).toString(QStringLiteral("dd.MM.yyyy HH:mm")); }

QString dayText(double utcSeconds, bool withYear)
{
    // The macro only marks these strings for the translation tools; the lookup itself is made
    // below at each call. That lets this static table outlive a change of language. QDate counts
    // months from 1, hence the index less one.
    static const char *const months[] = {
        QT_TRANSLATE_NOOP("PlanTexts", "sty"), QT_TRANSLATE_NOOP("PlanTexts", "lut"),
        QT_TRANSLATE_NOOP("PlanTexts", "mar"), QT_TRANSLATE_NOOP("PlanTexts", "kwi"),
        QT_TRANSLATE_NOOP("PlanTexts", "maj"), QT_TRANSLATE_NOOP("PlanTexts", "cze"),
        QT_TRANSLATE_NOOP("PlanTexts", "lip"), QT_TRANSLATE_NOOP("PlanTexts", "sie"),
        QT_TRANSLATE_NOOP("PlanTexts", "wrz"), QT_TRANSLATE_NOOP("PlanTexts", "paź"),
        QT_TRANSLATE_NOOP("PlanTexts", "lis"), QT_TRANSLATE_NOOP("PlanTexts", "gru")};
    const QDate date = utcMinute(utcSeconds).date();
    QString text = QStringLiteral("%1 %2").arg(date.day()).arg(
        QCoreApplication::translate("PlanTexts", months[date.month() - 1]));
    if (withYear)
        text += QStringLiteral(" %1").arg(date.year());
    return text;
}

QString clockText(double utcSeconds) { return utcMinute(utcSeconds).toString(QStringLiteral("HH:mm")); }

QString durationText(double seconds)
{
    // Rounding to whole minutes comes before the split into units, so a remainder can never show
    // as 60: 3570 s is 59.5 min, rounds to 60 and reads "1 h". Negative durations count as zero
    // and give "0 min".
    const long long minutes = std::llround(std::max(0.0, seconds) / 60);
    if (minutes < 60)
        return QStringLiteral("%1 min").arg(minutes);
    // For example, 273900 s is 4565 minutes: 3 days take 4320, the 245 left are 4 hours and 5
    // minutes, so the text is "3 d 4 h 05 min". With days the hours are shown even when 0, while
    // zero minutes are left out.
    const long long days = minutes / 1440, hours = minutes % 1440 / 60, rest = minutes % 60;
    QString text = days ? QStringLiteral("%1 d %2 h").arg(days).arg(hours) : QStringLiteral("%1 h").arg(hours);
    if (rest)
        text += QStringLiteral(" %1 min").arg(rest, 2, 10, QChar(u'0'));
    return text;
}

QString tenthsText(double value, const QString &separator)
{
    // Works on a whole number of tenths, so a carry reaches the integer part: 9.96 gives 100
    // tenths and "10,0". The sign is written separately, because -0.5 has the integer part 0 and
    // would lose it; -0.04 rounds to 0 tenths and gets no sign.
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
    // The test is on the exact value, not the rounded one: 7 gives "7", while 6.98 goes through
    // tenthsText and gives "7,0".
    return value == std::floor(value) ? QString::number(std::llround(value)) : tenthsText(value, separator);
}

QString countText(std::size_t count)
{
    // Spaces go in from the right, so each insertion leaves the positions still to come unchanged:
    // 1234567 becomes "1234 567", then "1 234 567". The space is a non-breaking one, which keeps a
    // number on one line.
    QString digits = QString::number(static_cast<qulonglong>(count));
    if (digits.size() > 4)  // Polish writes 1000 to 9999 without a space
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, QChar(0x00a0));
    return digits;
}

QString counted(std::size_t count, const QString &one, const QString &few, const QString &many)
{
    // The singular needs exactly 1, so 21 takes `many`. The last digit chooses `few`, unless the
    // last two are 12 to 14: 22 and 104 take `few`, but 12 and 112 take `many`, and so does 0.
    const std::size_t ones = count % 10, tens = count % 100;
    if (count == 1)
        return one;
    if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
        return few;
    return many;
}

QString routeName(const Route &route)
{
    return route.name.empty() ? QCoreApplication::translate("PlanTexts", "bez nazwy")
                              : QCoreApplication::translate("PlanTexts", "„%1”").arg(fromUtf8(route.name));
}

QString satelliteName(const AheadResult &result, std::optional<std::size_t> index)
{
    // An index past the end of the list reads the same as no index, so callers need no check of
    // their own.
    if (!index || *index >= result.installation.satellites.size())
        return QCoreApplication::translate("PlanTexts", "brak", "no satellite");
    return fromUtf8(result.installation.satellites[*index].name);
}

QString eventText(const AheadResult &result, const AheadEvent &event)
{
    switch (event.kind) {
    case AheadEvent::Kind::Handover:
        return QCoreApplication::translate("PlanTexts", "zmiana satelity %1 → %2")
            .arg(satelliteName(result, event.from), satelliteName(result, event.to));
    case AheadEvent::Kind::NoSatellite: {
        // Both sample numbers are used as they stand, so the event must come from this very
        // result.
        const double from = result.samples[event.sample].where.time;
        const double to = result.samples[event.endSample].where.time;
        // Where the voyage ends without a satellite there is no return of one to give a time for,
        // so the phrase names the end of the voyage and keeps only the duration.
        QString text = event.endsWithVoyage
            ? QCoreApplication::translate("PlanTexts", "brak satelity od %1 do końca podróży (%2)")
                  .arg(utcMinuteText(from), durationText(to - from))
            : QCoreApplication::translate("PlanTexts", "brak satelity od %1 do %2 (%3)")
                  .arg(utcMinuteText(from), utcMinuteText(to), durationText(to - from));
        // The reason at its start, then each other met along it.
        const language::Language language = language::current();
        // Each pass wraps the text so far, which gives "…: A; potem: B; C" for three reasons. The
        // two-argument arg() fills both places in one go, so a percent sign and digit inside a
        // reason are not taken for a place to fill.
        for (std::size_t r = 0; r < event.reasons.size(); ++r) {
            const QString reason = fromUtf8(event.reason(r, language));
            text = r == 0 ? QStringLiteral("%1: %2").arg(text, reason)
                : r == 1  ? QCoreApplication::translate("PlanTexts", "%1; potem: %2").arg(text, reason)
                          : QStringLiteral("%1; %2").arg(text, reason);
        }
        return text;
    }
    case AheadEvent::Kind::CalculatorOffers:
        return QCoreApplication::translate("PlanTexts", "kalkulator zaczyna podawać %1")
            .arg(satelliteName(result, event.satellite));
    case AheadEvent::Kind::CalculatorStops:
        return QCoreApplication::translate("PlanTexts", "kalkulator przestaje podawać %1")
            .arg(satelliteName(result, event.satellite));
    }
    return QString();
}

namespace {

// "15,5° W", "178° E": a longitude in whole degrees where it is whole.
QString longitudeText(double longitude, const QString &separator)
{
    // The sign becomes a letter, so the number itself is written without it: -15.5 gives "15,5°
    // W". Zero belongs to neither side and gets no letter.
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
    // The number of waypoints picks the whole phrase, because only the noun after %4 changes with
    // it. The file is shown without its directory, and the length is the sum of the legs rounded
    // to whole nautical miles.
    QString text = counted(points, QCoreApplication::translate("PlanTexts", "Plik %1 (%2 %3), %4 punkt, %5 Mm; "),
                           QCoreApplication::translate("PlanTexts", "Plik %1 (%2 %3), %4 punkty, %5 Mm; "),
                           QCoreApplication::translate("PlanTexts", "Plik %1 (%2 %3), %4 punktów, %5 Mm; "))
                       .arg(QFileInfo(QString::fromStdString(route.route.file)).fileName(),
                            fromUtf8(std::string(name(route.route.format))), fromUtf8(route.route.version),
                            countText(points), countText(std::size_t(std::llround(length))));
    // A departure given by the user takes the place of the file's times. The longer phrase says so
    // only where the file had a schedule to set aside; without a departure the times are the
    // file's own.
    if (departure)
        text += (route.route.schedule ? QCoreApplication::translate(
                                            "PlanTexts", "wyjście %1 UTC z prędkością %2 w zamiast czasów z pliku; ")
                                      : QCoreApplication::translate("PlanTexts", "wyjście %1 UTC z prędkością %2 w; "))
                    .arg(utcMinuteText(departure->time), tenthsText(departure->speedKnots, separator));
    else
        text += QCoreApplication::translate("PlanTexts", "czasy z pliku; ");
    return text + QCoreApplication::translate("PlanTexts", "krok %1 min.").arg(shortText(stepMinutes, separator));
}

QString installationText(const pointing::Installation &installation, const QString &separator)
{
    QString text =
        QCoreApplication::translate("PlanTexts", "Maska elewacji %1; ").arg(degreesText(installation.mask, separator));
    if (installation.zones.empty()) {
        text += QCoreApplication::translate("PlanTexts", "bez stref zasłoniętych; ");
    } else {
        QStringList zones;
        for (const pointing::Zone &zone : installation.zones)
            zones << QCoreApplication::translate("PlanTexts", "%1 %2–%3 poniżej %4")
                         .arg(fromUtf8(zone.name), degreesText(zone.from, separator), degreesText(zone.to, separator),
                              degreesText(zone.elevation, separator));
        text += QCoreApplication::translate("PlanTexts", "strefy zasłonięte (od dziobu): %1; ")
                    .arg(zones.join(QStringLiteral(", ")));
    }
    QStringList satellites;
    for (const pointing::SatelliteEntry &satellite : installation.satellites)
        satellites << fromUtf8(satellite.name) + u' ' + longitudeText(satellite.longitude, separator);
    return text + QCoreApplication::translate("PlanTexts", "satelity: %1.").arg(satellites.join(QStringLiteral(", ")));
}

QString summaryText(const AheadResult &result, const QString &separator)
{
    const AheadSummary &s = result.summary;
    QString text =
        counted(s.samples, QCoreApplication::translate("PlanTexts", "Od %1 do %2 UTC (%3), %4 próbka co %5 min; "),
                QCoreApplication::translate("PlanTexts", "Od %1 do %2 UTC (%3), %4 próbki co %5 min; "),
                QCoreApplication::translate("PlanTexts", "Od %1 do %2 UTC (%3), %4 próbek co %5 min; "))
            .arg(utcMinuteText(s.start), utcMinuteText(s.end), durationText(s.end - s.start), countText(s.samples),
                 shortText(result.stepMinutes, separator));
    // The number stands after a colon, so this phrase needs no plural forms.
    text += QCoreApplication::translate("PlanTexts", "zmian satelity: %1; ").arg(s.handovers);
    // Two forms are enough here, unlike in counted(): Polish says "razy" for 2 and for 5 alike,
    // and only 1 takes "raz". The count is made a string first because arg() with several
    // arguments takes strings.
    if (s.stretches)
        text += (s.stretches == 1 ? QCoreApplication::translate("PlanTexts", "bez satelity: %1 raz, razem %2; ")
                                  : QCoreApplication::translate("PlanTexts", "bez satelity: %1 razy, razem %2; "))
                    .arg(QString::number(s.stretches), durationText(s.secondsWithout));
    else
        text += QCoreApplication::translate("PlanTexts", "zawsze jest satelita do użycia; ");
    text += QCoreApplication::translate("PlanTexts", "na początku %1, na końcu %2.")
                .arg(satelliteName(result, s.first), satelliteName(result, s.last));
    return text;
}

} // namespace voyage
