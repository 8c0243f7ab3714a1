#include "platform/application.h"

#include "platform/artwork.h"
#include "platform/handlers.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

namespace platform {

namespace {

// Faces of similar metrics for the window fonts, where the original face is
// missing: Liberation Sans for the sans-serif faces, Comic Neue for the
// handwriting face (Debian: fonts-liberation2, fonts-comic-neue).
void installFontSubstitutes()
{
    const struct {
        const char *face;
        QStringList standIns;
    } substitutes[] = {
        {"MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"}},
        {"Tahoma", {"Liberation Sans", "Arial", "DejaVu Sans"}},
        {"Comic Sans MS", {"Comic Neue", "Liberation Sans", "DejaVu Sans"}},
    };
    // Substitutes serve only where the face itself is missing; asking the
    // font database first would load every installed font at start-up.
    for (const auto &s : substitutes)
        QFont::insertSubstitutions(QString::fromLatin1(s.face), s.standIns);
}

} // namespace

void prepareApplication(QApplication &application)
{
    QApplication::setApplicationName(applicationTitle);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.shipradio.InmarsatB"));
    application.setQuitOnLastWindowClosed(false);
    installFontSubstitutes();
    // The sizes a window's frame and a task bar draw: every window hands
    // each size to the window system as it is made, so the large ones the
    // desktop takes from the installed icon theme are left out here.
    QIcon icon;
    for (int size : {16, 48, 64})
        icon.addPixmap(builtInPicture(QStringLiteral(":/icon-%1.png").arg(size)));
    icon.addPixmap(builtInPicture(QStringLiteral(":/icon.png")));
    QApplication::setWindowIcon(icon);
}

} // namespace platform
