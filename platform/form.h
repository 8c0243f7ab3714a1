// The base of every window: the window operations (show, make visible,
// hide, close, end the program), placement and outer size on first show,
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

    // Window operations.
    void showWindow();   // visible, raised and activated
    void makeVisible();  // visible, not raised; nothing when already visible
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
    // The window's size frame included; the client area is what is left of
    // it once the window system reports its frame.
    void setOuterSize(QSize size);

    // Enter presses the default button unless the focus is on another push
    // button; Escape presses the cancel button.
    void setDefaultButton(QAbstractButton *button) { defaultButton_ = button; }
    void setCancelButton(QAbstractButton *button) { cancelButton_ = button; }

signals:
    // The system's regional settings changed.
    void regionalSettingsChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitFrameToOuterSize();
    void fitLabelsToText();
    QAbstractButton *buttonWithAccessKey(QChar key) const;

    bool mainWindow_ = false;
    static QPointer<Form> main_;
    bool shownBefore_ = false;
    bool frameFitted_ = false;
    bool centred_ = false;
    std::optional<QPoint> firstPosition_;
    QSize outerSize_;
    std::function<void()> closeHandler_;
    QPointer<QAbstractButton> defaultButton_;
    QPointer<QAbstractButton> cancelButton_;
};

} // namespace platform
