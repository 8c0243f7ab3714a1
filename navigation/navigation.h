// The ship's navigation data in the program: the one connection, the
// settings file, the live judgement of where the antenna can look, the
// tracking window, the connection dialog and the voyage plan (made when
// first opened), the
// calculator's context menu and shortcuts, and a context menu on the main
// menu that opens the windows.
#pragma once

#include "language/language.h"
#include "navigation/settingsfile.h"
#include "navigation/source.h"
#include "pointing/zonesdialog.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QTimer;
class QWidget;

namespace calc {
struct CalculatorState;
}
namespace nmea {
struct Fix;
}
namespace voyage {
struct LivePosition;
class VoyageWindow;
} // namespace voyage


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
    // What the settings file held that could not be read, in the windows'
    // language now; cleared once shown.
    std::vector<std::string> takeSettingsProblems();

    void showTracking();
    void showConnection();
    // "Strefy zasłonięte", with what the settings file held that could not
    // be read, said once.
    void showZones();
    void showVoyage();
    // Shows the voyage plan and opens the route file in it.
    void openVoyageRoute(const QString &path);
    // What "Licencje…" in the main menu's context menu opens.
    void setOpenLicences(std::function<void()> open) { openLicences_ = std::move(open); }
    // What "Strona dla mostka…" in the context menus opens.
    void setOpenBridgePage(std::function<void()> open);
    // The bridge page's settings, as the settings file keeps them; the
    // reason in words when they could not be kept.
    const BridgePageSettings &bridgePage() const { return settings_.bridgePage; }
    std::optional<QString> setBridgePage(const BridgePageSettings &page);
    // The language the user chose: every window in it at once, and kept.
    void chooseLanguage(language::Language language);

    Link &link() { return *link_; }
    LivePointing &pointing() { return *pointing_; }
    CalculatorGps &calculator() { return *calculator_; }
    // Made when first asked for.
    TrackingWindow &trackingWindow();
    ConnectionDialog &connectionDialog();
    pointing::ZonesDialog &zonesDialog();
    voyage::VoyageWindow &voyageWindow();
    // The voyage plan's window, when it has been made.
    voyage::VoyageWindow *madeVoyageWindow() { return voyage_.get(); }

signals:
    // The voyage plan's window has just been made.
    void voyageWindowMade();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<pointing::ZonesDialog::Live> zonesLive() const;
    // A settings file that could not be written, and what follows.
    static QString keptForThisRun(const QString &error);

    Link *link_ = nullptr;
    Settings settings_;
    std::vector<language::Both> settingsProblems_;
    LivePointing *pointing_ = nullptr;
    CalculatorGps *calculator_ = nullptr;
    QPointer<QWidget> mainMenu_;
    QPointer<QMenu> mainMenuMenu_;
    std::unique_ptr<TrackingWindow> tracking_;
    std::unique_ptr<ConnectionDialog> dialog_;
    std::unique_ptr<pointing::ZonesDialog> zones_;
    QTimer *zonesTicker_ = nullptr;  // the zones dialog's live data goes stale
    std::unique_ptr<voyage::VoyageWindow> voyage_;
    QTimer liveExpiry_;
    std::function<void()> openLicences_;  // tells the voyage plan when the newest fix goes stale
    std::function<void()> openBridgePage_;
    QAction *bridgePageEntry_ = nullptr;  // hidden until there is a page to open
};

// A fix's UTC time, seconds since 1970-01-01T00:00:00Z: on the fix's own
// date, or where its sentences gave none, on the day that puts it nearest
// to `nowUtc` (the computer's clock, in the same seconds). Nothing when its
// time or its date does not read.
std::optional<double> fixUtcSeconds(const nmea::Fix &fix, double nowUtc);

// The newest fresh fix as the voyage plan takes it, with its UTC time;
// nothing without a fresh fix or a time that reads.
std::optional<voyage::LivePosition> livePosition(const Link &link);

// "--nmea SOURCE" or "--nmea=SOURCE" among the program's arguments: the
// source, or the message why the text is none (UTF-8, in `language`).
// Nothing when the option is not given.
struct SourceArgument {
    std::optional<Source> source;
    std::optional<std::string> error;
};
SourceArgument sourceFromArguments(const QStringList &arguments,
                                   language::Language language = language::Language::Polish);

// "--web [ADDRESS:]PORT" or "--web=[ADDRESS:]PORT": the bridge page served
// for this run there, or the message why the text is none (UTF-8, in
// `language`). Nothing when the option is not given.
struct WebArgument {
    std::optional<bridgepage::ListenAddress> address;
    std::optional<std::string> error;
};
WebArgument webFromArguments(const QStringList &arguments, language::Language language = language::Language::Polish);

// "--route FILE" or "--route=FILE": the route file to open in the voyage
// plan at start-up, or the message why none is given (UTF-8, in
// `language`). Nothing when the option is not given.
struct RouteArgument {
    std::optional<QString> path;
    std::optional<std::string> error;
};
RouteArgument routeFromArguments(const QStringList &arguments,
                                 language::Language language = language::Language::Polish);

} // namespace navigation
