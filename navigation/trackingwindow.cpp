#include "navigation/trackingwindow.h"

#include "navigation/link.h"
#include "navigation/texts.h"
#include "navigation/tracking.h"
#include "platform/controls.h"
#include "platform/handlers.h"
#include "platform/regionalseparator.h"
#include "ui_trackingwindow.h"

#include <QLabel>

namespace navigation {

namespace {

const QString none = QStringLiteral("—");


QString calculatorFigure(const calc::SatelliteShown &shown, const std::optional<int> &value)
{
    if (shown.error)
        return QStringLiteral("błąd");
    if (!shown.available)
        return QStringLiteral("niedostępny");
    return value ? QStringLiteral("%1 st.").arg(*value) : none;
}

} // namespace

void setFigure(QLabel *label, const QString &text, const QString &what, bool stale)
{
    platform::setLabelText(label, text);
    label->setAccessibleName(what + QStringLiteral(": ") + (text == none ? QStringLiteral("brak") : text) +
                             (stale ? QStringLiteral(" (nieaktualne)") : QString()));
}

TrackingWindow::TrackingWindow(Link &link, QWidget *parent)
    : platform::Form(parent), ui(std::make_unique<Ui::TrackingWindow>()), link_(link)
{
    ui->setupUi(this);
    setCentredOnFirstShow();
    setCancelButton(ui->closeButton);
    ticker_.setInterval(1000);
    // Room for two lines of the wrapped texts, so that the window neither
    // jumps nor clips them when the notice grows.
    for (QLabel *label : {ui->staleNotice, ui->anglesNote})
        label->setMinimumHeight(2 * label->fontMetrics().lineSpacing());

    connect(&ticker_, &QTimer::timeout, this, &TrackingWindow::refresh);
    connect(&link_, &Link::stateChanged, this, &TrackingWindow::refresh);
    connect(&link_, &Link::fixReceived, this, &TrackingWindow::refresh);
    connect(ui->closeButton, &QPushButton::clicked, this, platform::guarded([this] { closeWindow(); }));
    connect(ui->connectionButton, &QPushButton::clicked, this, [this] { emit connectionRequested(); });
}

TrackingWindow::~TrackingWindow() = default;

void TrackingWindow::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    ticker_.start();
    refresh();
}

void TrackingWindow::hideEvent(QHideEvent *event)
{
    ticker_.stop();
    platform::Form::hideEvent(event);
}

void TrackingWindow::refresh()
{
    if (!isVisible())
        return;  // showing refreshes
    setFigure(ui->sourceValue, link_.source() ? sourceDisplay(*link_.source()) : QStringLiteral("nie wybrano"),
              QStringLiteral("Źródło danych"));
    setFigure(ui->stateValue, link_.stateText(), QStringLiteral("Stan połączenia"));
    const bool stale = link_.lastFix() && !link_.freshFix();
    showFix(stale);
    showHeading();
    showAngles(stale);
}

void TrackingWindow::showFix(bool stale)
{
    const QString sep = QString::fromStdString(platform::regionalDecimalSeparator());
    const auto &received = link_.lastFix();
    if (!received) {
        for (auto [label, what] : {std::pair{ui->latitudeValue, QStringLiteral("Szerokość geograficzna")},
                                   std::pair{ui->longitudeValue, QStringLiteral("Długość geograficzna")},
                                   std::pair{ui->timeValue, QStringLiteral("Czas UTC pozycji")}})
            setFigure(label, none, what);
        setFigure(ui->fixAgeValue, QStringLiteral("brak pozycji"), QStringLiteral("Pozycja odebrana"));
        setFigure(ui->staleNotice, QStringLiteral("Brak pozycji z GPS: kąty anteny nie są obliczane."),
                  QStringLiteral("Uwaga"));
        return;
    }
    const nmea::Fix &fix = received->fix;
    setFigure(ui->latitudeValue, latitudeText(fix.latitude, sep), QStringLiteral("Szerokość geograficzna"), stale);
    setFigure(ui->longitudeValue, longitudeText(fix.longitude, sep), QStringLiteral("Długość geograficzna"), stale);
    QString time = timeText(fix.time).value_or(none);
    if (fix.date)
        if (const auto date = dateText(*fix.date))
            time += QStringLiteral(", ") + *date;
    time += QStringLiteral(" (%1)").arg(fromUtf8(nmea::name(fix.source)));
    setFigure(ui->timeValue, time, QStringLiteral("Czas UTC pozycji"), stale);
    const QString age = ageText(link_.now() - received->at);
    setFigure(ui->fixAgeValue, stale ? age + QStringLiteral(" — NIEAKTUALNA") : age, QStringLiteral("Pozycja odebrana"));
    setFigure(ui->staleNotice,
              stale ? QStringLiteral("UWAGA: pozycja nieaktualna (odebrana %1). Kąty poniżej dotyczą ostatniej "
                                     "odebranej pozycji.")
                          .arg(age)
                    : QStringLiteral("Pozycja aktualna."),
              QStringLiteral("Uwaga"));
}

void TrackingWindow::showHeading()
{
    const QString sep = QString::fromStdString(platform::regionalDecimalSeparator());
    const auto &received = link_.lastHeading();
    if (!received) {
        setFigure(ui->headingValue, QStringLiteral("brak"), QStringLiteral("Kurs rzeczywisty"));
        setFigure(ui->headingAgeValue, none, QStringLiteral("Kurs odebrany"));
        return;
    }
    const bool stale = !link_.freshHeading();
    setFigure(ui->headingValue,
              tenthsOfDegree(received->heading.degrees, sep) +
                  QStringLiteral(" (%1)").arg(fromUtf8(nmea::name(received->heading.source))),
              QStringLiteral("Kurs rzeczywisty"), stale);
    const QString age = ageText(link_.now() - received->at);
    setFigure(ui->headingAgeValue,
              stale ? age + QStringLiteral(" — NIEAKTUALNY, kąty od dziobu nie są podawane") : age,
              QStringLiteral("Kurs odebrany"));
}

void TrackingWindow::showAngles(bool stale)
{
    struct Row {
        QLabel *elevation, *azimuth, *bearing, *horizon, *calcElevation, *calcAzimuth;
    };
    const Row rows[] = {
        {ui->trueElevationAore, ui->trueAzimuthAore, ui->bearingAore, ui->horizonAore, ui->calcElevationAore, ui->calcAzimuthAore},
        {ui->trueElevationAorw, ui->trueAzimuthAorw, ui->bearingAorw, ui->horizonAorw, ui->calcElevationAorw, ui->calcAzimuthAorw},
        {ui->trueElevationIor, ui->trueAzimuthIor, ui->bearingIor, ui->horizonIor, ui->calcElevationIor, ui->calcAzimuthIor},
        {ui->trueElevationPor, ui->trueAzimuthPor, ui->bearingPor, ui->horizonPor, ui->calcElevationPor, ui->calcAzimuthPor},
    };
    ui->anglesGroup->setTitle(stale ? QStringLiteral("Kąty anteny — dla NIEAKTUALNEJ pozycji")
                                    : QStringLiteral("Kąty anteny"));
    const auto &received = link_.lastFix();
    std::optional<Tracking> tracking;
    const std::string sep = platform::regionalDecimalSeparator();
    if (received) {
        std::optional<double> heading;
        if (const auto fresh = link_.freshHeading())
            heading = fresh->degrees;
        tracking = track(received->fix.latitude, received->fix.longitude, heading, sep);
    }
    const QString qsep = QString::fromStdString(sep);
    for (std::size_t i = 0; i < calc::allSatellites.size(); ++i) {
        const Row &row = rows[i];
        const QString name = fromUtf8(calc::satelliteData(calc::allSatellites[i]).name);
        const auto what = [&](const char *figure) { return name + QStringLiteral(", ") + QString::fromUtf8(figure); };
        if (!tracking) {
            for (auto [label, figure] : {std::pair{row.elevation, "elewacja rzeczywista"},
                                         std::pair{row.azimuth, "azymut rzeczywisty"},
                                         std::pair{row.bearing, "kąt od dziobu"},
                                         std::pair{row.horizon, "nad horyzontem"},
                                         std::pair{row.calcElevation, "elewacja według kalkulatora"},
                                         std::pair{row.calcAzimuth, "azymut według kalkulatora"}})
                setFigure(label, none, what(figure));
            continue;
        }
        const SatelliteTrack &t = tracking->satellites[i];
        setFigure(row.elevation, tenthsOfDegree(t.exact.elevation, qsep), what("elewacja rzeczywista"), stale);
        setFigure(row.azimuth, tenthsOfDegree(t.exact.azimuth, qsep), what("azymut rzeczywisty"), stale);
        setFigure(row.bearing, t.relativeBearing ? tenthsOfDegree(*t.relativeBearing, qsep) : none,
                  what("kąt od dziobu"), stale);
        setFigure(row.horizon, t.exact.aboveHorizon ? QStringLiteral("tak") : QStringLiteral("nie"),
                  what("nad horyzontem"), stale);
        setFigure(row.calcElevation, t.calculator ? calculatorFigure(*t.calculator, t.calculator->elevation) : none,
                  what("elewacja według kalkulatora"), stale);
        setFigure(row.calcAzimuth, t.calculator ? calculatorFigure(*t.calculator, t.calculator->azimuth) : none,
                  what("azymut według kalkulatora"), stale);
    }
}

} // namespace navigation
