// The base of every window: the window operations (show, make visible,
// hide, close, end the program), placement and outer size on first show,
// the caption's buttons,
// labels that take the size of their texts whenever the window shows,
// the default and cancel buttons, access keys without Alt while a button
// has the focus, and the close handler.
#pragma once

#include <QPoint>
#include <QAbstractButton>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>

namespace platform {

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    // Window operations. A window that one of them puts on the screen, also
    // out of the minimised state, becomes the active window, with the focus
    // where it was left (or where the constructor put it).
    void showWindow();   // visible, raised and activated
    void makeVisible();  // visible and activated; nothing when already on the screen,
                         // where it stays in the window order
    void hideWindow();
    void closeWindow();  // the close request, as the frame's close box gives it

    // The main window's close ends the program; other windows reach it
    // through mainWindow().
    void setMainWindow(bool main);
    static Form *mainWindow();
    // Runs on a close request, before the window is hidden.
    void setCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }

    // Placement on first show: centred on the screen, or at a fixed point.
    void setCentredOnFirstShow() { firstPosition_.reset(); centred_ = true; }
    void setFirstPosition(QPoint topLeft) { firstPosition_ = topLeft; centred_ = false; }
    // Placement and centring are of the frame's outer corner. The window's
    // size frame included; the client area is what is left of it once the
    // window system reports its frame, and moving keeps it.
    void setOuterSize(QSize size);

    // A caption with no buttons at all, as a dialog box's: no system menu,
    // no minimise, maximise or close box, a fixed size, and the window
    // system's own close request (Alt+F4 in many) is refused; a button of the
    // window is the way out.
    void setCaptionWithoutButtons();

    // Enter presses the default button unless the focus is on another push
    // button; Escape presses the cancel button.
    void setDefaultButton(QAbstractButton *button) { defaultButton_ = button; }
    void setCancelButton(QAbstractButton *button) { cancelButton_ = button; }

signals:
    // The system's regional settings changed.
    void regionalSettingsChanged();
    // The program's language changed: the window puts its texts in it. Its
    // labels then take the size of their new texts.
    void languageChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    void putOnScreen();
    void placeOnFirstShow();
    void fitFrameToOuterSize();
    void setClientSize(QSize size);
    void fitLabelsToText();
    QAbstractButton *buttonWithAccessKey(QChar key) const;

    bool mainWindow_ = false;
    static QPointer<Form> main_;
    bool placed_ = false;
    bool frameFitted_ = false;
    bool fitQueued_ = false;
    bool captionWithoutButtons_ = false;
    bool centred_ = false;
    std::optional<QPoint> firstPosition_;
    QSize outerSize_;
    std::function<void()> closeHandler_;
    QPointer<QAbstractButton> defaultButton_;
    QPointer<QAbstractButton> cancelButton_;
};

} // namespace platform
