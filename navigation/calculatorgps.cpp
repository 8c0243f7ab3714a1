#include "navigation/calculatorgps.h"

#include "calculator/calcstate.h"
#include "calculator/exactlookangle.h"
#include "calculator/satellites.h"
#include "help/guide.h"
#include "language/translation.h"
#include "navigation/link.h"
#include "navigation/texts.h"
#include "navigation/tracking.h"
#include "nmea/fixwords.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handlers.h"
#include "platform/messageboxes.h"
#include "platform/regionalseparator.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace navigation {

namespace {

struct ResultLabels {
    calc::Satellite satellite;
    const char *elevation;
    const char *azimuth;
};
constexpr ResultLabels resultLabels[] = {
    {calc::Satellite::AorE, "elewacjaaore", "azymutaore"},
    {calc::Satellite::AorW, "elewacjaaorw", "azymutaorw"},
    {calc::Satellite::Ior, "elewacjaior", "azymutior"},
    {calc::Satellite::Por, "elewacjapor", "azymutpor"},
};

QString separator() { return QString::fromStdString(platform::regionalDecimalSeparator()); }


} // namespace

CalculatorGps::CalculatorGps(QWidget &calculator, const calc::CalculatorState &state, Link &link, QObject *parent)
    : QObject(parent), calculator_(&calculator), state_(state), link_(link)
{
    fixAction_ = new QAction(this);
    fixAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    trackingAction_ = new QAction(this);
    trackingAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connectionAction_ = new QAction(this);
    zonesAction_ = new QAction(this);
    voyageAction_ = new QAction(this);
    helpAction_ = new QAction(this);
    bridgePageAction_ = new QAction(this);
    bridgePageAction_->setVisible(false);
    nameActions();
    for (QAction *action : {fixAction_, trackingAction_, connectionAction_, zonesAction_, voyageAction_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        calculator.addAction(action);
    }
    connect(fixAction_, &QAction::triggered, this, platform::guarded([this] { enterFixPosition(); }));
    connect(trackingAction_, &QAction::triggered, this, platform::guarded([this] {
                if (openTracking_)
                    openTracking_();
            }));
    connect(connectionAction_, &QAction::triggered, this, platform::guarded([this] {
                if (openConnection_)
                    openConnection_();
            }));
    connect(zonesAction_, &QAction::triggered, this, platform::guarded([this] {
                if (openZones_)
                    openZones_();
            }));
    connect(voyageAction_, &QAction::triggered, this, platform::guarded([this] {
                if (openVoyage_)
                    openVoyage_();
            }));
    connect(bridgePageAction_, &QAction::triggered, this, platform::guarded([this] {
                if (openBridgePage_)
                    openBridgePage_();
            }));

    menu_ = new QMenu(&calculator);
    menu_->setObjectName(QStringLiteral("navigationMenu"));
    menu_->addAction(fixAction_);
    menu_->addSeparator();
    menu_->addAction(trackingAction_);
    menu_->addAction(connectionAction_);
    menu_->addAction(zonesAction_);
    menu_->addAction(voyageAction_);
    menu_->addAction(bridgePageAction_);
    menu_->addSeparator();
    menu_->addAction(helpAction_);
    connect(helpAction_, &QAction::triggered, this, [this] {
        if (calculator_)
            help::showFor(*calculator_);
    });
    language::addLanguageMenu(menu_, [this](language::Language chosen) {
        if (chooseLanguage_)
            chooseLanguage_(chosen);
    });
    calculator.installEventFilter(this);

    // After each hemisphere click the window's own handler has run first
    // (it was connected first) and the stored position may have changed.
    for (const char *name : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"})
        if (auto *button = control<platform::HemisphereButton>(name))
            connect(button, &platform::HemisphereButton::checkedOn, this, [this] { updateTooltips(); });
    if (auto *form = qobject_cast<platform::Form *>(&calculator)) {
        connect(form, &platform::Form::regionalSettingsChanged, this, [this] { updateTooltips(); });
        connect(form, &platform::Form::languageChanged, this, [this] {
            nameActions();
            updateTooltips();
        });
    }
    updateTooltips();
}

void CalculatorGps::nameActions()
{
    fixAction_->setText(tr("Pozycja z &GPS"));
    trackingAction_->setText(tr("Śledzenie &satelitów…"));
    connectionAction_->setText(tr("Połączenie &NMEA…"));
    zonesAction_->setText(tr("Strefy &zasłonięte…"));
    voyageAction_->setText(tr("Plan &podróży…"));
    helpAction_->setText(tr("Pomo&c") + QStringLiteral("\tF1"));
    bridgePageAction_->setText(tr("Strona dla &mostka…"));
}

void CalculatorGps::setOpenBridgePage(std::function<void()> open)
{
    openBridgePage_ = std::move(open);
    bridgePageAction_->setVisible(bool(openBridgePage_));
}

CalculatorGps::~CalculatorGps()
{
    if (calculator_)
        calculator_->removeEventFilter(this);
    delete menu_.data();
}

QMenu *CalculatorGps::menu() const { return menu_; }

template <typename Control>
Control *CalculatorGps::control(const char *name) const
{
    return calculator_ ? calculator_->findChild<Control *>(QString::fromLatin1(name)) : nullptr;
}

bool CalculatorGps::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == calculator_ && event->type() == QEvent::ContextMenu) {
        menu_->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void CalculatorGps::enterFixPosition()
{
    const std::optional<nmea::Fix> fix = link_.freshFix();
    if (!fix) {
        QString why;
        if (!link_.source())
            why = tr("Brak aktualnej pozycji z GPS: nie wybrano źródła danych nawigacyjnych (menu pod prawym "
                     "przyciskiem myszy, „Połączenie NMEA…”).\nPozycja w kalkulatorze nie została zmieniona.");
        else if (const auto age = link_.fixAge())
            why = tr("Brak aktualnej pozycji z GPS: ostatnia pozycja jest nieaktualna (odebrana %1).\nPozycja w "
                     "kalkulatorze nie została zmieniona.")
                      .arg(ageText(*age));
        else
            why = tr("Brak aktualnej pozycji z GPS: nie odebrano jeszcze żadnej pozycji (%1).\nPozycja w "
                     "kalkulatorze nie została zmieniona.")
                      .arg(link_.stateText());
        platform::warningBox(why);
        return;
    }
    // Every control is found before anything is touched: a window that
    // lacks one says so and keeps its position.
    QStringList missing;
    const auto find = [&](auto *&found, const char *name) {
        found = control<std::remove_reference_t<decltype(*found)>>(name);
        if (!found)
            missing << QString::fromLatin1(name);
    };
    QAbstractButton *newPosition, *north, *south, *west, *east;
    QLineEdit *latDegrees, *latMinutes, *lonDegrees, *lonMinutes;
    find(newPosition, "BitBtn2");
    find(latDegrees, "Edit1");
    find(latMinutes, "Edit2");
    find(lonDegrees, "Edit3");
    find(lonMinutes, "Edit4");
    find(north, "RadioButton1");
    find(south, "RadioButton2");
    find(west, "RadioButton3");
    find(east, "RadioButton4");
    if (!missing.isEmpty()) {
        platform::warningBox(tr("Nie można wpisać pozycji z GPS: w oknie kalkulatora brak pól %1.\n"
                                "Pozycja w kalkulatorze nie została zmieniona.")
                                 .arg(missing.join(QStringLiteral(", "))));
        return;
    }

    const nmea::FixWords words = nmea::fixWords(fix->latitude, fix->longitude, platform::regionalDecimalSeparator());
    // As a user enters another position: "Nowa pozycja" first. It takes away
    // the results of the old position and leaves all four hemisphere
    // buttons unchecked; that matters, because a click on a button that is
    // already checked raises nothing and the new words would not be read.
    // Then the words go into the edits, raising their change events (the
    // focus hops) as typing does, and the two hemisphere buttons are
    // clicked, each running the window's own handler.
    newPosition->click();
    latDegrees->setText(fromUtf8(words.latDegrees));
    latMinutes->setText(fromUtf8(words.latMinutes));
    (words.latHemisphere == 'S' ? south : north)->click();
    lonDegrees->setText(fromUtf8(words.lonDegrees));
    lonMinutes->setText(fromUtf8(words.lonMinutes));
    (words.lonHemisphere == 'W' ? west : east)->click();
}

void CalculatorGps::updateTooltips()
{
    const std::optional<StoredPosition> position = storedPosition(state_);
    const QString sep = separator();
    for (const ResultLabels &r : resultLabels) {
        QString tip;
        if (position) {
            const calc::LookAngle angle =
                calc::roundedForDisplay(calc::exactLookAngle(position->latitude, position->longitude, r.satellite));
            const QString name = fromUtf8(std::string(calc::satelliteData(r.satellite).name));
            const QString elevation = tenthsOfDegree(angle.elevation, sep);
            const QString azimuth = tenthsOfDegree(angle.azimuth, sep);
            tip = angle.aboveHorizon
                      ? tr("%1, kąty rzeczywiste (elipsoida WGS-84) dla pozycji zapisanej w kalkulatorze:\n"
                           "elewacja %2, azymut %3")
                            .arg(name, elevation, azimuth)
                      : tr("%1, kąty rzeczywiste (elipsoida WGS-84) dla pozycji zapisanej w kalkulatorze:\n"
                           "elewacja %2, azymut %3\nsatelita pod horyzontem")
                            .arg(name, elevation, azimuth);
        }
        for (const char *name : {r.elevation, r.azimuth})
            if (auto *label = control<QLabel>(name))
                label->setToolTip(tip);
    }
}

} // namespace navigation
