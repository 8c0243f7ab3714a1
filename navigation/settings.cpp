#include "navigation/settings.h"

#include <QSettings>
#include <QStandardPaths>

namespace navigation {

namespace {
const QString key = QStringLiteral("nmea/source");
}

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/inmarsat-b/inmarsat-b.conf");
}

std::optional<Source> savedSource()
{
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    const QString text = settings.value(key).toString();
    if (text.isEmpty())
        return std::nullopt;
    auto parsed = parseSource(text.toStdString());
    if (const Source *source = std::get_if<Source>(&parsed))
        return *source;
    return std::nullopt;
}

void saveSource(const std::optional<Source> &source)
{
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    if (source)
        settings.setValue(key, QString::fromStdString(sourceText(*source)));
    else
        settings.remove(key);
}

} // namespace navigation
