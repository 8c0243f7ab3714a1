// The program's one setting: the source of the navigation data, kept as
// plain text in the user's own configuration folder
// (~/.config/inmarsat-b/inmarsat-b.conf on Linux).
#pragma once

#include "navigation/source.h"

#include <QString>

#include <optional>

namespace navigation {

QString settingsFilePath();

// Nothing when no source is saved, or when what is saved does not read as one.
std::optional<Source> savedSource();
// Saves the source; nothing forgets the saved one.
void saveSource(const std::optional<Source> &source);

} // namespace navigation
