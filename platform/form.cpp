#include "platform/form.h"

#include "platform/artwork.h"
#include "platform/handlers.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <cstdint>

namespace platform {

QPointer<Form> Form::main_;

Form::Form(QWidget *parent) : QWidget(parent, Qt::Window) {}

void Form::setMainWindow(bool main)
{
    mainWindow_ = main;
    if (main)
        main_ = this;
}

Form *Form::mainWindow() { return main_; }

// A window the user asked for comes out of the minimised state too: with no
// taskbar, the menu entry is the only way back to it.
void Form::putOnScreen()
{
    placeOnFirstShow();
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
}

void Form::showWindow()
{
    putOnScreen();
    raise();
    activateWindow();
}

// A window that was not on the screen is mapped on top of the others by any
// window manager, so taking the keyboard with it moves nothing in the window
// order; one that is already on the screen is left where it is.
void Form::makeVisible()
{
    if (isVisible() && !isMinimized())
        return;
    putOnScreen();
    activateWindow();
}

void Form::hideWindow() { hide(); }

void Form::closeWindow() { close(); }

void Form::setOuterSize(QSize size)
{
    outerSize_ = size;
    setClientSize(size);
}

void Form::setClientSize(QSize size)
{
    if (captionWithoutButtons_)
        setFixedSize(size);
    else
        resize(size);
}

void Form::setCaptionWithoutButtons()
{
    // A dialog's window type, Motif hints without a system menu or any box,
    // and a fixed size, which is what keeps window managers that give every
    // resizable window a maximise box from adding one.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    captionWithoutButtons_ = true;
    setClientSize(size());
}

// Before the window exists on the window system, a position is that of the
// frame's outer corner; once it exists, that of the client area.
void Form::placeOnFirstShow()
{
    if (placed_)
        return;
    placed_ = true;
    std::optional<QPoint> corner = firstPosition_;
    if (!corner && centred_ && screen()) {
        const QSize outer = outerSize_.isValid() ? outerSize_ : size();
        const QRect available = screen()->availableGeometry();
        corner = available.topLeft() +
                 QPoint((available.width() - outer.width()) / 2, (available.height() - outer.height()) / 2);
    }
    if (!corner)
        return;
    if (QWindow *handle = windowHandle(); handle && testAttribute(Qt::WA_WState_Created))
        handle->setFramePosition(*corner);
    else
        move(*corner);
}

void Form::fitLabelsToText()
{
    for (QLabel *label : findChildren<QLabel *>())
        if (!label->wordWrap() && label->pixmap().isNull() && !label->property("picture").isValid())
            label->adjustSize();
}

void Form::closeEvent(QCloseEvent *event)
{
    if (captionWithoutButtons_ && event->spontaneous()) {
        event->ignore();
        return;
    }
    event->accept();
    if (mainWindow_) {
        endProgram();
        return;
    }
    if (closeHandler_)
        runHandler(closeHandler_);
}

void Form::showEvent(QShowEvent *event)
{
    // Sized on showing rather than at creation, so that a window that is
    // never opened loads none of its fonts.
    applyArtwork(this);
    fitLabelsToText();
    QWidget::showEvent(event);
    placeOnFirstShow();  // shown other than through the window operations
    fitFrameToOuterSize();
}

void Form::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    fitFrameToOuterSize();
}

// The window manager reports the frame in a property of the client window;
// the frame is read once Qt has taken note of the change.
bool Form::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    constexpr std::uint8_t propertyNotify = 28;
    if (!frameFitted_ && !fitQueued_ && eventType == "xcb_generic_event_t" &&
        (static_cast<const std::uint8_t *>(message)[0] & 0x7f) == propertyNotify) {
        fitQueued_ = true;
        QMetaObject::invokeMethod(this, [this] {
            fitQueued_ = false;
            fitFrameToOuterSize();
        }, Qt::QueuedConnection);
    }
    return QWidget::nativeEvent(eventType, message, result);
}

// Once the window system reports a frame, the client area shrinks so that
// the frame lands on the outer size; this happens once, so that moving the
// window never changes its size.
void Form::fitFrameToOuterSize()
{
    if (frameFitted_ || !outerSize_.isValid() || !isVisible())
        return;
    const QSize frame = frameGeometry().size() - size();
    if (frame.width() <= 0 && frame.height() <= 0)
        return;
    frameFitted_ = true;
    setClientSize(outerSize_ - frame);
}

void Form::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        emit regionalSettingsChanged();
    if (event->type() == QEvent::LanguageChange) {
        emit languageChanged();
        if (isVisible())
            fitLabelsToText();
    }
    QWidget::changeEvent(event);
}

QAbstractButton *Form::buttonWithAccessKey(QChar key) const
{
    const QString accessKey = QStringLiteral("&") + key.toUpper();
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        if (button->isEnabled() && button->isVisible() &&
            button->text().contains(accessKey, Qt::CaseInsensitive))
            return button;
    }
    return nullptr;
}

void Form::keyPressEvent(QKeyEvent *event)
{
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const auto press = [event](QAbstractButton *button) {
        event->accept();
        if (button && button->isEnabled() && button->isVisible())
            button->click();
    };

    if (modifiers == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (auto *focused = qobject_cast<QPushButton *>(focusWidget()))
                press(focused);
            else
                press(defaultButton_);
            return;
        case Qt::Key_Escape:
            press(cancelButton_);
            return;
        default:
            break;
        }
        // While a button, a radio button or a check box has the focus, an
        // access key works without Alt.
        const QString text = event->text();
        if (text.size() == 1 && text[0].isLetterOrNumber() && qobject_cast<QAbstractButton *>(focusWidget())) {
            if (QAbstractButton *button = buttonWithAccessKey(text[0])) {
                press(button);
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace platform
