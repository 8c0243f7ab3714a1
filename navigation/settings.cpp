#include "navigation/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace navigation {

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/inmarsat-b/inmarsat-b.conf");
}

SettingsReading loadSettings()
{
    QFile file(settingsFilePath());
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        SettingsReading reading;
        reading.problems.push_back("nie można odczytać pliku " + QDir::toNativeSeparators(file.fileName()).toStdString() +
                                   ": " + file.errorString().toStdString());
        return reading;
    }
    // One byte more than is read at all, so that a larger file is known.
    const QByteArray text = file.read(qint64(largestSettingsFile) + 1);
    return readSettings(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

std::optional<QString> saveSettings(const Settings &settings)
{
    const QString path = settingsFilePath();
    QSaveFile file(path);
    const std::string text = writeSettings(settings);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit())
        return QStringLiteral("Nie można zapisać ustawień w pliku %1: %2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    return std::nullopt;
}

std::optional<language::Language> savedLanguage() { return loadSettings().settings.language; }

std::optional<Source> savedSource() { return loadSettings().settings.source; }

std::optional<QString> saveSource(const std::optional<Source> &source)
{
    Settings settings = loadSettings().settings;
    settings.source = source;
    return saveSettings(settings);
}

} // namespace navigation
