// The ship's navigation data in the program: the one connection, the
// tracking window and the connection dialog (made when first opened), the
// calculator's context menu and shortcuts, and a context menu on the main
// menu that opens the two windows.
#pragma once

#include "navigation/source.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class QMenu;
class QWidget;

namespace calc {
struct CalculatorState;
}

namespace navigation {

class CalculatorGps;
class ConnectionDialog;
class Link;
class TrackingWindow;

class Navigation : public QObject {
    Q_OBJECT
public:
    Navigation(QWidget &mainMenu, QWidget &calculator, const calc::CalculatorState &state, QObject *parent = nullptr);
    ~Navigation() override;

    // At start-up: the source given on the command line, which is then
    // remembered, or else the remembered one.
    void start(const std::optional<Source> &fromCommandLine);
    // Connects to `source` and remembers it; nothing disconnects and
    // forgets it.
    void connectTo(const std::optional<Source> &source);

    void showTracking();
    void showConnection();

    Link &link() { return *link_; }
    CalculatorGps &calculator() { return *calculator_; }
    // Made when first asked for.
    TrackingWindow &trackingWindow();
    ConnectionDialog &connectionDialog();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Link *link_ = nullptr;
    CalculatorGps *calculator_ = nullptr;
    QPointer<QWidget> mainMenu_;
    QPointer<QMenu> mainMenuMenu_;
    std::unique_ptr<TrackingWindow> tracking_;
    std::unique_ptr<ConnectionDialog> dialog_;
};

// "--nmea SOURCE" or "--nmea=SOURCE" among the program's arguments: the
// source, or the message why the text is none (UTF-8, Polish). Nothing when
// the option is not given.
struct SourceArgument {
    std::optional<Source> source;
    std::optional<std::string> error;
};
SourceArgument sourceFromArguments(const QStringList &arguments);

} // namespace navigation
