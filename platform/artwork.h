// The button glyphs and pictures that a window's form names (the dynamic
// properties "glyph" on buttons, "picture" on labels), loaded when the
// window first shows and shared by every window.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class QWidget;

namespace platform {

// A PNG built into the program, read as PNG by Qt's own reader, without
// loading every image-format plugin to ask each whether it reads the file.
QPixmap builtInPicture(const QString &path);

// ":/glyph-NAME.png" with its greyed form ":/glyph-NAME-disabled.png".
QIcon glyphIcon(const QString &name);

// Gives the window's buttons and pictures their artwork, where they have none yet.
void applyArtwork(QWidget *window);

} // namespace platform
