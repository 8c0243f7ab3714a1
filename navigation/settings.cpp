#include "navigation/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace navigation {

namespace {

// A file that could not be read is said when the zones dialog opens, in the
// language of that moment, which the file itself may choose: so in both.
constexpr language::Phrase unreadableFile{"nie można odczytać pliku %1: %2", "cannot read the file %1: %2"};

} // namespace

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
        const std::string path = QDir::toNativeSeparators(file.fileName()).toStdString();
        const std::string why = file.errorString().toStdString();
        reading.problemsInBoth.push_back(
            language::both([&](language::Language l) { return language::fillIn(unreadableFile, l, path, why); }));
        reading.problems.push_back(reading.problemsInBoth.back().polish);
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
    // Readable by its owner only: it may hold the bridge page's access code.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit())
        return QCoreApplication::translate("navigation::Settings", "Nie można zapisać ustawień w pliku %1: %2")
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
