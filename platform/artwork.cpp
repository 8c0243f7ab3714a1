/*
 * Puts PNG pictures from the program's resources onto a window's buttons and labels. applyArtwork
 * walks the child widgets and reads the picture names from their dynamic properties; button icons
 * come through a shared cache, while label pictures are read anew for each label. Widgets that
 * already have artwork are skipped, so it can run at every show.
 */
#include "platform/artwork.h"

#include <QAbstractButton>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace platform {

QPixmap builtInPicture(const QString &path)
{
    // As PNG, by Qt's own reader: a reader left to detect the format asks
    // every image-format plugin first, loading each of them.
    QImageReader reader(path, "PNG");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    Q_ASSERT(!image.isNull());  // built in
    return QPixmap::fromImage(image);
}

QIcon glyphIcon(const QString &name)
{
    // Filled at the first use of each name. It has no lock, so callers must stay on the GUI
    // thread.
    static QHash<QString, QIcon> icons;
    auto found = icons.find(name);
    if (found == icons.end()) {
        QIcon icon;
        icon.addPixmap(builtInPicture(QStringLiteral(":/glyph-%1.png").arg(name)), QIcon::Normal);
        icon.addPixmap(builtInPicture(QStringLiteral(":/glyph-%1-disabled.png").arg(name)), QIcon::Disabled);
        found = icons.insert(name, icon);
    }
    return *found;
}

void applyArtwork(QWidget *window)
{
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        const QString glyph = button->property("glyph").toString();
        if (!glyph.isEmpty() && button->icon().isNull())
            button->setIcon(glyphIcon(glyph));
    }
    for (QLabel *label : window->findChildren<QLabel *>()) {
        const QString picture = label->property("picture").toString();
        if (!picture.isEmpty() && label->pixmap().isNull())
            label->setPixmap(builtInPicture(picture));
    }
}

} // namespace platform
