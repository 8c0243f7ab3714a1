// The program's one settings file, in the user's own configuration folder
// (~/.config/inmarsat-b/inmarsat-b.conf on Linux, the inmarsat-b folder in
// %LOCALAPPDATA% on Windows): the source of the navigation data and the antenna's
// installation. Its text is settingsfile.h's.
#pragma once

#include "language/language.h"
#include "navigation/settingsfile.h"

#include <QString>

#include <optional>

namespace navigation {

QString settingsFilePath();

// What the file holds; a missing file gives the defaults and no problem, a
// file that cannot be read gives them with the reason among the problems.
SettingsReading loadSettings();
// Writes the whole file anew (through a temporary file, so that a failure
// leaves the old one whole); the reason in words when it fails.
std::optional<QString> saveSettings(const Settings &settings);

// The windows' language as last chosen; nothing when never chosen.
std::optional<language::Language> savedLanguage();

// The source alone, the rest of the file kept.
std::optional<Source> savedSource();
std::optional<QString> saveSource(const std::optional<Source> &source);

} // namespace navigation
