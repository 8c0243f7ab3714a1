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

void Form::showWindow()
{
    show();
    raise();
    activateWindow();
}

void Form::makeVisible()
{
    if (isVisible())
        return;
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void Form::hideWindow() { hide(); }

void Form::closeWindow() { close(); }

void Form::setOuterSize(QSize size)
{
    outerSize_ = size;
    resize(size);
}

void Form::fitLabelsToText()
{
    for (QLabel *label : findChildren<QLabel *>())
        if (!label->wordWrap() && label->pixmap().isNull() && !label->property("picture").isValid())
            label->adjustSize();
}

void Form::closeEvent(QCloseEvent *event)
{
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
    if (shownBefore_)
        return;
    shownBefore_ = true;
    if (firstPosition_) {
        move(*firstPosition_);
    } else if (centred_ && screen()) {
        const QSize outer = outerSize_.isValid() ? outerSize_ : frameGeometry().size();
        const QRect available = screen()->availableGeometry();
        move(available.center() - QPoint(outer.width() / 2, outer.height() / 2));
    }
    fitFrameToOuterSize();
}

void Form::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    fitFrameToOuterSize();
}

// Once the window system reports a frame, the client area shrinks so that
// the frame lands on the outer size.
void Form::fitFrameToOuterSize()
{
    if (frameFitted_ || !outerSize_.isValid() || !isVisible())
        return;
    const QSize frame = frameGeometry().size() - size();
    if (frame.width() <= 0 && frame.height() <= 0)
        return;
    frameFitted_ = true;
    resize(outerSize_ - frame);
}

void Form::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        emit regionalSettingsChanged();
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
