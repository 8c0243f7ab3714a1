// The regional decimal separator: the locale's decimal point when it is a
// single character, a full stop otherwise.
#pragma once

#include <QLocale>
#include <QString>

#include <string>

namespace platform {

inline std::string regionalDecimalSeparator(const QLocale &locale = QLocale::system())
{
    const QString point = locale.decimalPoint();
    if (point.toUcs4().size() == 1)
        return point.toStdString();
    return ".";
}

} // namespace platform
