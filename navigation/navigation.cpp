#include "navigation/navigation.h"

#include "bridgepage/words.h"
#include "help/guide.h"
#include "language/translation.h"
#include "navigation/calculatorgps.h"
#include "navigation/connectiondialog.h"
#include "navigation/dataclock.h"
#include "navigation/link.h"
#include "navigation/livepointing.h"
#include "navigation/settings.h"
#include "navigation/trackingwindow.h"
#include "platform/form.h"
#include "platform/handlers.h"
#include "platform/messageboxes.h"
#include "voyage/voyagewindow.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QMenu>
#include <QStringList>
#include <QTimer>

#include <cmath>

namespace navigation {

namespace {

// What the command line is told, in the language its caller asks for,
// which need not be the windows' language: so kept here in both.
constexpr language::Phrase nmeaMissing{"Po --nmea brak źródła danych. Możliwe postacie: %1.",
                                       "--nmea needs a data source. Possible forms: %1."};
constexpr language::Phrase checksumWithoutSource{
    "--nmea-no-checksum odnosi się do źródła podanego w --nmea, a go nie podano.",
    "--nmea-no-checksum applies to the source given in --nmea, and none is given."};
constexpr language::Phrase webMissing{"Po --web brak adresu strony dla mostka: %1.",
                                      "--web needs the bridge page's address: %1."};
constexpr language::Phrase routeMissing{"Po --route brak nazwy pliku trasy (RTZ albo GPX).",
                                        "--route needs a route file name (RTZ or GPX)."};

} // namespace

Navigation::Navigation(QWidget &mainMenu, QWidget &calculator, const calc::CalculatorState &state, QObject *parent)
    : QObject(parent), link_(new Link(this)), mainMenu_(&mainMenu)
{
    pointing_ = new LivePointing(*link_, settings_.installation, this);
    calculator_ = new CalculatorGps(calculator, state, *link_, this);
    calculator_->setOpenTracking([this] { showTracking(); });
    calculator_->setOpenConnection([this] { showConnection(); });
    calculator_->setOpenZones([this] { showZones(); });
    calculator_->setOpenVoyage([this] { showVoyage(); });
    calculator_->setChooseLanguage([this](language::Language chosen) { chooseLanguage(chosen); });

    mainMenuMenu_ = new QMenu(&mainMenu);
    mainMenuMenu_->setObjectName(QStringLiteral("navigationMenu"));
    QAction *tracking = mainMenuMenu_->addAction(QString());
    QAction *connection = mainMenuMenu_->addAction(QString());
    QAction *zones = mainMenuMenu_->addAction(QString());
    connect(tracking, &QAction::triggered, this, platform::guarded([this] { showTracking(); }));
    connect(connection, &QAction::triggered, this, platform::guarded([this] { showConnection(); }));
    connect(zones, &QAction::triggered, this, platform::guarded([this] { showZones(); }));
    QAction *voyage = mainMenuMenu_->addAction(QString());
    connect(voyage, &QAction::triggered, this, platform::guarded([this] { showVoyage(); }));
    bridgePageEntry_ = mainMenuMenu_->addAction(QString());
    bridgePageEntry_->setVisible(false);
    connect(bridgePageEntry_, &QAction::triggered, this, platform::guarded([this] {
                if (openBridgePage_)
                    openBridgePage_();
            }));
    mainMenuMenu_->addSeparator();
    QAction *guide = mainMenuMenu_->addAction(QString());
    connect(guide, &QAction::triggered, this, [this] {
        if (mainMenu_)
            help::showFor(*mainMenu_);
    });
    QAction *licences = mainMenuMenu_->addAction(QString());
    connect(licences, &QAction::triggered, this, platform::guarded([this] {
                if (openLicences_)
                    openLicences_();
            }));
    const auto nameEntries = [tracking, connection, zones, voyage, guide, licences, page = bridgePageEntry_] {
        tracking->setText(tr("Śledzenie &satelitów…"));
        connection->setText(tr("Połączenie &NMEA…"));
        zones->setText(tr("Strefy &zasłonięte…"));
        voyage->setText(tr("Plan &podróży…"));
        guide->setText(tr("Pomo&c") + QStringLiteral("\tF1"));
        page->setText(tr("Strona dla &mostka…"));
        licences->setText(tr("&Licencje…"));
    };
    nameEntries();
    if (auto *form = qobject_cast<platform::Form *>(&mainMenu))
        connect(form, &platform::Form::languageChanged, mainMenuMenu_, nameEntries);
    language::addLanguageMenu(mainMenuMenu_, [this](language::Language chosen) { chooseLanguage(chosen); });
    mainMenu.installEventFilter(this);
}

Navigation::~Navigation()
{
    if (mainMenu_)
        mainMenu_->removeEventFilter(this);
    delete mainMenuMenu_.data();
    // The windows go before the link that they show, and the judgement of
    // the newest fix before the settings it reads.
    tracking_.reset();
    dialog_.reset();
    zones_.reset();
    voyage_.reset();  // stops and waits for its work
    delete pointing_;
}

bool Navigation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mainMenu_ && event->type() == QEvent::ContextMenu) {
        mainMenuMenu_->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void Navigation::start(const std::optional<Source> &fromCommandLine)
{
    SettingsReading reading = loadSettings();
    settings_ = std::move(reading.settings);
    settingsProblems_ = std::move(reading.problemsInBoth);
    pointing_->installationChanged();
    if (voyage_)
        voyage_->setInstallation(settings_.installation);
    if (fromCommandLine)
        connectTo(fromCommandLine);
    else if (settings_.source)
        link_->start(*settings_.source);
}

std::optional<QString> Navigation::connectTo(const std::optional<Source> &source)
{
    settings_.source = source;
    if (source)
        link_->start(*source);
    else
        link_->stop();
    return saveSettings(settings_);
}

void Navigation::setOpenBridgePage(std::function<void()> open)
{
    openBridgePage_ = std::move(open);
    bridgePageEntry_->setVisible(bool(openBridgePage_));
    calculator_->setOpenBridgePage(openBridgePage_);
}

std::optional<QString> Navigation::setBridgePage(const BridgePageSettings &page)
{
    settings_.bridgePage = page;
    return saveSettings(settings_);
}

std::optional<QString> Navigation::setInstallation(const pointing::Installation &installation)
{
    settings_.installation = installation;
    pointing_->installationChanged();
    if (voyage_)
        voyage_->setInstallation(settings_.installation);
    return saveSettings(settings_);
}

std::vector<std::string> Navigation::takeSettingsProblems()
{
    std::vector<std::string> problems;
    for (const language::Both &problem : std::exchange(settingsProblems_, {}))
        problems.push_back(problem.in(language::current()));
    return problems;
}

QString Navigation::keptForThisRun(const QString &error)
{
    return tr("%1\nUstawienia obowiązują do końca pracy programu.").arg(error);
}

TrackingWindow &Navigation::trackingWindow()
{
    if (!tracking_) {
        tracking_ = std::make_unique<TrackingWindow>(*link_, *pointing_);
        connect(tracking_.get(), &TrackingWindow::connectionRequested, this, [this] { showConnection(); });
        connect(tracking_.get(), &TrackingWindow::zonesRequested, this, [this] { showZones(); });
    }
    return *tracking_;
}

ConnectionDialog &Navigation::connectionDialog()
{
    if (!dialog_) {
        dialog_ = std::make_unique<ConnectionDialog>(*link_);
        connect(dialog_.get(), &ConnectionDialog::connectRequested, this,
                [this](const Source &source) { connectTo(source); });
        connect(dialog_.get(), &ConnectionDialog::disconnectRequested, this, [this] { connectTo(std::nullopt); });
    }
    return *dialog_;
}

pointing::ZonesDialog &Navigation::zonesDialog()
{
    if (!zones_) {
        zones_ = std::make_unique<pointing::ZonesDialog>();
        connect(zones_.get(), &pointing::ZonesDialog::installationAccepted, this,
                [this](const pointing::Installation &installation) {
                    if (const auto error = setInstallation(installation))
                        platform::warningBox(keptForThisRun(*error));
                });
        // The live position and heading for the dialog's sky view, on every
        // fix and once a second, so that data gone stale leaves it.
        const auto live = [this] {
            if (zones_->isVisible())
                zones_->setLive(zonesLive());
        };
        zonesTicker_ = new QTimer(this);
        zonesTicker_->start(1000);
        connect(zonesTicker_, &QTimer::timeout, this, live);
        connect(link_, &Link::fixReceived, this, live);
    }
    return *zones_;
}

void Navigation::showZones()
{
    pointing::ZonesDialog &dialog = zonesDialog();
    dialog.editInBothLanguages(settings_.installation, std::exchange(settingsProblems_, {}));
    dialog.setLive(zonesLive());
}

std::optional<pointing::ZonesDialog::Live> Navigation::zonesLive() const
{
    const std::optional<nmea::Fix> fix = link_->freshFix();
    if (!fix)
        return std::nullopt;
    std::optional<double> heading;
    if (const auto fresh = link_->freshHeading())
        heading = fresh->degrees;
    return pointing::ZonesDialog::Live{fix->latitude, fix->longitude, heading};
}

voyage::VoyageWindow &Navigation::voyageWindow()
{
    if (!voyage_) {
        voyage_ = std::make_unique<voyage::VoyageWindow>();
        voyage_->setInstallation(settings_.installation);
        voyage_->setLivePosition(livePosition(*link_));
        // Each fix, and the newest one going stale when no other follows.
        liveExpiry_.setSingleShot(true);
        liveExpiry_.setInterval(int(positionStaleAfterMs) + 100);
        const auto live = [this] {
            voyage_->setLivePosition(livePosition(*link_));
            if (link_->freshFix())
                liveExpiry_.start();
        };
        connect(link_, &Link::fixReceived, voyage_.get(), live);
        connect(&liveExpiry_, &QTimer::timeout, voyage_.get(), live);
        emit voyageWindowMade();
    }
    return *voyage_;
}

void Navigation::showTracking() { trackingWindow().showWindow(); }
void Navigation::showConnection() { connectionDialog().showWindow(); }
void Navigation::showVoyage() { voyageWindow().showWindow(); }

void Navigation::openVoyageRoute(const QString &path)
{
    showVoyage();
    voyage_->openRoute(path);
}

void Navigation::chooseLanguage(language::Language language)
{
    language::apply(language);
    settings_.language = language;
    if (const auto error = saveSettings(settings_))
        platform::warningBox(keptForThisRun(*error));
}

std::optional<double> fixUtcSeconds(const nmea::Fix &fix, double nowUtc)
{
    constexpr double day = 86400, year2000 = 946684800;  // 2000-01-01T00:00:00Z
    const std::optional<double> time = secondsOfDay(fix.time);
    if (!time)
        return std::nullopt;
    if (fix.date) {
        const std::optional<long> days = daysOfDate(*fix.date);
        if (!days)
            return std::nullopt;
        return year2000 + double(*days) * day + *time;
    }
    const double seconds = std::floor(nowUtc / day) * day + *time;
    return seconds - nowUtc > day / 2 ? seconds - day : nowUtc - seconds > day / 2 ? seconds + day : seconds;
}

std::optional<voyage::LivePosition> livePosition(const Link &link)
{
    const std::optional<nmea::Fix> fix = link.freshFix();
    if (!fix)
        return std::nullopt;
    const std::optional<double> seconds = fixUtcSeconds(*fix, double(QDateTime::currentSecsSinceEpoch()));
    if (!seconds)
        return std::nullopt;
    return voyage::LivePosition{fix->latitude, fix->longitude, *seconds};
}

SourceArgument sourceFromArguments(const QStringList &arguments, language::Language language)
{
    SourceArgument result;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString text;
        if (arguments[i] == QStringLiteral("--nmea")) {
            if (i + 1 >= arguments.size()) {
                result.error = language::fillIn(nmeaMissing, language, sourceForms(language));
                return result;
            }
            text = arguments[++i];
        } else if (arguments[i].startsWith(QStringLiteral("--nmea="))) {
            text = arguments[i].mid(7);
        } else {
            continue;
        }
        auto parsed = parseSource(text.toStdString(), language);
        if (auto *error = std::get_if<SourceError>(&parsed)) {
            result.error = error->message;
            result.source.reset();
            return result;
        }
        result.source = std::get<Source>(parsed);
    }
    if (arguments.contains(QStringLiteral("--nmea-no-checksum"))) {
        if (!result.source) {
            result.error = std::string(checksumWithoutSource.in(language));
            return result;
        }
        result.source->acceptMissingChecksum = true;
    }
    return result;
}

WebArgument webFromArguments(const QStringList &arguments, language::Language language)
{
    WebArgument result;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString text;
        if (arguments[i] == QStringLiteral("--web")) {
            if (i + 1 >= arguments.size()) {
                result.error = language::fillIn(webMissing, language, bridgepage::words::listenForm.in(language));
                return result;
            }
            text = arguments[++i];
        } else if (arguments[i].startsWith(QStringLiteral("--web="))) {
            text = arguments[i].mid(6);
        } else {
            continue;
        }
        auto parsed = bridgepage::parseListen(text.toStdString(), language);
        if (auto *error = std::get_if<std::string>(&parsed)) {
            result.error = std::move(*error);
            result.address.reset();
            return result;
        }
        result.address = std::get<bridgepage::ListenAddress>(parsed);
    }
    return result;
}

RouteArgument routeFromArguments(const QStringList &arguments, language::Language language)
{
    RouteArgument result;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--route")) {
            if (i + 1 >= arguments.size()) {
                result.error = std::string(routeMissing.in(language));
                return result;
            }
            result.path = arguments[++i];
        } else if (arguments[i].startsWith(QStringLiteral("--route="))) {
            result.path = arguments[i].mid(8);
        } else {
            continue;
        }
        if (result.path->isEmpty()) {
            result.error = std::string(routeMissing.in(language));
            result.path.reset();
            return result;
        }
    }
    return result;
}

} // namespace navigation
