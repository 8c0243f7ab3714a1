// The ship's navigation data in the program: the one connection, the
// settings file, the live judgement of where the antenna can look, the
// tracking window and the connection dialog (made when first opened), the
// calculator's context menu and shortcuts, and a context menu on the main
// menu that opens the windows.
#pragma once

#include "navigation/settingsfile.h"
#include "navigation/source.h"
#include "pointing/zonesdialog.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMenu;
class QTimer;
class QWidget;

namespace calc {
struct CalculatorState;
}


namespace navigation {

class CalculatorGps;
class ConnectionDialog;
class Link;
class LivePointing;
class TrackingWindow;

class Navigation : public QObject {
    Q_OBJECT
public:
    Navigation(QWidget &mainMenu, QWidget &calculator, const calc::CalculatorState &state, QObject *parent = nullptr);
    ~Navigation() override;

    // At start-up: reads the settings file, then connects to the source
    // given on the command line, which is then remembered, or else to the
    // remembered one.
    void start(const std::optional<Source> &fromCommandLine);
    // Connects to `source` and remembers it; nothing disconnects and
    // forgets it. The reason in words when it could not be remembered.
    std::optional<QString> connectTo(const std::optional<Source> &source);

    // The antenna's installation, as the settings file keeps it.
    const pointing::Installation &installation() const { return settings_.installation; }
    std::optional<QString> setInstallation(const pointing::Installation &installation);
    // What the settings file held that could not be read; cleared once shown.
    std::vector<std::string> takeSettingsProblems();

    void showTracking();
    void showConnection();
    // "Strefy zasłonięte", with what the settings file held that could not
    // be read, said once.
    void showZones();

    Link &link() { return *link_; }
    LivePointing &pointing() { return *pointing_; }
    CalculatorGps &calculator() { return *calculator_; }
    // Made when first asked for.
    TrackingWindow &trackingWindow();
    ConnectionDialog &connectionDialog();
    pointing::ZonesDialog &zonesDialog();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<pointing::ZonesDialog::Live> livePosition() const;

    Link *link_ = nullptr;
    Settings settings_;
    std::vector<std::string> settingsProblems_;
    LivePointing *pointing_ = nullptr;
    CalculatorGps *calculator_ = nullptr;
    QPointer<QWidget> mainMenu_;
    QPointer<QMenu> mainMenuMenu_;
    std::unique_ptr<TrackingWindow> tracking_;
    std::unique_ptr<ConnectionDialog> dialog_;
    std::unique_ptr<pointing::ZonesDialog> zones_;
    QTimer *zonesTicker_ = nullptr;  // the zones dialog's live data goes stale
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
