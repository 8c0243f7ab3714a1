#include "navigation/navigation.h"

#include "navigation/calculatorgps.h"
#include "navigation/connectiondialog.h"
#include "navigation/link.h"
#include "navigation/livepointing.h"
#include "navigation/settings.h"
#include "navigation/trackingwindow.h"
#include "platform/handlers.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>

namespace navigation {

Navigation::Navigation(QWidget &mainMenu, QWidget &calculator, const calc::CalculatorState &state, QObject *parent)
    : QObject(parent), link_(new Link(this)), mainMenu_(&mainMenu)
{
    pointing_ = new LivePointing(*link_, settings_.installation, this);
    calculator_ = new CalculatorGps(calculator, state, *link_, this);
    calculator_->setOpenTracking([this] { showTracking(); });
    calculator_->setOpenConnection([this] { showConnection(); });

    mainMenuMenu_ = new QMenu(&mainMenu);
    mainMenuMenu_->setObjectName(QStringLiteral("navigationMenu"));
    QAction *tracking = mainMenuMenu_->addAction(QStringLiteral("Śledzenie &satelitów…"));
    QAction *connection = mainMenuMenu_->addAction(QStringLiteral("Połączenie &NMEA…"));
    connect(tracking, &QAction::triggered, this, platform::guarded([this] { showTracking(); }));
    connect(connection, &QAction::triggered, this, platform::guarded([this] { showConnection(); }));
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
    settingsProblems_ = std::move(reading.problems);
    pointing_->installationChanged();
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

std::optional<QString> Navigation::setInstallation(const pointing::Installation &installation)
{
    settings_.installation = installation;
    pointing_->installationChanged();
    return saveSettings(settings_);
}

std::vector<std::string> Navigation::takeSettingsProblems() { return std::exchange(settingsProblems_, {}); }

TrackingWindow &Navigation::trackingWindow()
{
    if (!tracking_) {
        tracking_ = std::make_unique<TrackingWindow>(*link_, *pointing_);
        connect(tracking_.get(), &TrackingWindow::connectionRequested, this, [this] { showConnection(); });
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

void Navigation::showTracking() { trackingWindow().showWindow(); }
void Navigation::showConnection() { connectionDialog().showWindow(); }

SourceArgument sourceFromArguments(const QStringList &arguments)
{
    SourceArgument result;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString text;
        if (arguments[i] == QStringLiteral("--nmea")) {
            if (i + 1 >= arguments.size()) {
                result.error = "Po --nmea brak źródła danych. Możliwe postacie: " + std::string(sourceForms()) + ".";
                return result;
            }
            text = arguments[++i];
        } else if (arguments[i].startsWith(QStringLiteral("--nmea="))) {
            text = arguments[i].mid(7);
        } else {
            continue;
        }
        auto parsed = parseSource(text.toStdString());
        if (auto *error = std::get_if<SourceError>(&parsed)) {
            result.error = error->message;
            result.source.reset();
            return result;
        }
        result.source = std::get<Source>(parsed);
    }
    if (arguments.contains(QStringLiteral("--nmea-no-checksum"))) {
        if (!result.source) {
            result.error = "--nmea-no-checksum odnosi się do źródła podanego w --nmea, a go nie podano.";
            return result;
        }
        result.source->acceptMissingChecksum = true;
    }
    return result;
}

} // namespace navigation
