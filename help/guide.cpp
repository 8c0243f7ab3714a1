#include "help/guide.h"

#include "help/helpwindow.h"
#include "help/sections.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QWidget>

namespace help {
namespace {
Guide *theGuide = nullptr;
}

Guide::Guide(QApplication &application) : application_(application)
{
    theGuide = this;
    application_.installEventFilter(this);
}

Guide::~Guide()
{
    application_.removeEventFilter(this);
    window_.reset();
    if (theGuide == this)
        theGuide = nullptr;
}

Guide *Guide::instance() { return theGuide; }

void Guide::showFor(const QWidget &window)
{
    const char *windowClass = window.window()->metaObject()->className();
    const std::string_view section = sectionFor(windowClass);
    showSection(QString::fromLatin1(section.data(), static_cast<qsizetype>(section.size())));
}

void Guide::showSection(const QString &section)
{
    if (!window_) {
        window_ = std::make_unique<HelpWindow>();
        // First in the middle of the screen, and no bigger than it.
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect room = screen->availableGeometry();
            window_->resize(window_->size().boundedTo(room.size() * 0.9));
            window_->move(room.center() - window_->rect().center());
        }
    }
    window_->showSection(section);
    // Out of the minimised state too, where the reader left it.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

bool Guide::eventFilter(QObject *watched, QEvent *event)
{
    // Each key press reaches the application's filters once, on its way to
    // the widget with the focus.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            showFor(*static_cast<QWidget *>(watched));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void showFor(const QWidget &window)
{
    if (Guide *guide = Guide::instance())
        guide->showFor(window);
}

} // namespace help
