#include "platform/artwork.h"

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QPixmap>

namespace platform {

QIcon glyphIcon(const QString &name)
{
    static QHash<QString, QIcon> icons;
    auto found = icons.find(name);
    if (found == icons.end()) {
        // With their size given, the pictures load only when drawn.
        const QSize size(18, 18);
        QIcon icon;
        icon.addFile(QStringLiteral(":/glyph-%1.png").arg(name), size, QIcon::Normal);
        icon.addFile(QStringLiteral(":/glyph-%1-disabled.png").arg(name), size, QIcon::Disabled);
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
            label->setPixmap(QPixmap(picture));
    }
}

} // namespace platform
