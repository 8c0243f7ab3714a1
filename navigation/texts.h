// The texts in which the navigation windows show their figures, in the
// windows' language of the moment, with the regional decimal separator.
#pragma once

#include "navigation/source.h"
#include "nmea/reader.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace navigation {

// A UTF-8 text of the plain parts as a QString.
inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// 21.34 → "21,3 st." ("21,3°" in English)
QString tenthsOfDegree(double degrees, const QString &separator);
// 21 → "21 st." ("21°").
QString wholeDegrees(int degrees);
// 54.5085 → "54° 30,510′ N"; -18.67 → "018° 40,200′ W" with longitude.
QString latitudeText(double degrees, const QString &separator);
QString longitudeText(double degrees, const QString &separator);
// "hhmmss.ss" as sent → "12:34:56"; nothing unless it holds the digits.
std::optional<QString> timeText(const std::string &time);
// "ddmmyy" → "16.12.2026" ("16/12/2026" in English; years 80 to 99 in the
// 1900s).
std::optional<QString> dateText(const std::string &date);
// Milliseconds → "2 s temu", "5 min temu", "3 h temu" ("2 s ago"…).
QString ageText(qint64 milliseconds);
// A source in its written form.
QString sourceDisplay(const Source &source);
// The sentences dropped and why, in the windows' language: "0", or "12
// (bez sumy kontrolnej: 10, uszkodzone: 2)", each reason that dropped any.
QString droppedText(const nmea::Counts &counts);
// A true heading and where it comes from: "87,0 st. (HDT)", "231,1 st.
// (HDG, deklinacja 1,3 st. E)"; in English "231,1° (HDG, variation 1,3° E)".
QString headingText(const nmea::Heading &heading, const QString &separator);

} // namespace navigation
