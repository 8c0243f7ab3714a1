#include "navigation/trackingwindow.h"

#include "navigation/link.h"
#include "navigation/livepointing.h"
#include "navigation/texts.h"
#include "navigation/tracking.h"
#include "platform/controls.h"
#include "platform/handlers.h"
#include "platform/regionalseparator.h"
#include "ui_trackingwindow.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>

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

// A figure that did not change is left alone: a window refreshed for each
// fix of a 10 Hz receiver lays out and paints only what moved.
void setFigure(QLabel *label, const QString &text, const QString &what, bool stale)
{
    const QString name = what + QStringLiteral(": ") + (text == none ? QStringLiteral("brak") : text) +
                         (stale ? QStringLiteral(" (nieaktualne)") : QString());
    if (label->text() != text)
        platform::setLabelText(label, text);
    if (label->accessibleName() != name)
        label->setAccessibleName(name);
}

TrackingWindow::TrackingWindow(Link &link, LivePointing &pointing, QWidget *parent)
    : platform::Form(parent), ui(std::make_unique<Ui::TrackingWindow>()), link_(link), pointing_(pointing)
{
    ui->setupUi(this);
    setCentredOnFirstShow();
    setCancelButton(ui->closeButton);
    ticker_.setInterval(1000);
    // Room for two lines of the wrapped texts, so that the window neither
    // jumps nor clips them when the notice grows.
    for (QLabel *label : {ui->staleNotice, ui->anglesNote, ui->recommendationValue})
        label->setMinimumHeight(2 * label->fontMetrics().lineSpacing());
    ui->skyView->setMinimumSize(220, 220);

    // A new fix shows at once, but no sooner than refreshGapMs after the
    // last refresh: a 10 Hz receiver's figures could not be read at its
    // pace anyway, and each refresh lays out and paints what moved.
    pending_.setSingleShot(true);
    connect(&pending_, &QTimer::timeout, this, &TrackingWindow::refresh);
    connect(&ticker_, &QTimer::timeout, this, &TrackingWindow::refresh);
    connect(&link_, &Link::stateChanged, this, &TrackingWindow::refresh);
    connect(&pointing_, &LivePointing::updated, this, [this] {
        if (pending_.isActive())
            return;
        const qint64 since = lastRefresh_.isValid() ? lastRefresh_.elapsed() : refreshGapMs;
        pending_.start(int(std::max<qint64>(0, refreshGapMs - since)));
    });
    connect(ui->closeButton, &QPushButton::clicked, this, platform::guarded([this] { closeWindow(); }));
    connect(ui->connectionButton, &QPushButton::clicked, this, [this] { emit connectionRequested(); });
    connect(ui->zonesButton, &QPushButton::clicked, this, [this] { emit zonesRequested(); });
    connect(this, &platform::Form::regionalSettingsChanged, this, [this] {
        readSeparator();
        refresh();
    });
}

// The regional separator is read when the window shows and when the
// settings change, not at every refresh.
void TrackingWindow::readSeparator()
{
    separator_ = platform::regionalDecimalSeparator();
    ui->skyView->setDecimalSeparator(separator_);
}

TrackingWindow::~TrackingWindow() = default;

void TrackingWindow::showEvent(QShowEvent *event)
{
    readSeparator();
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
    pending_.stop();
    lastRefresh_.start();
    setFigure(ui->sourceValue, link_.source() ? sourceDisplay(*link_.source()) : QStringLiteral("nie wybrano"),
              QStringLiteral("Źródło danych"));
    setFigure(ui->stateValue, link_.stateText(), QStringLiteral("Stan połączenia"));
    setFigure(ui->droppedValue, navigation::droppedText(link_.counts()), QStringLiteral("Zdania odrzucone"));
    const bool stale = link_.lastFix() && !link_.freshFix();
    showFix(stale);
    showHeading();
    showAngles(stale);
}

void TrackingWindow::showFix(bool stale)
{
    const QString sep = QString::fromStdString(separator_);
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
    if (fix.estimated)
        time += QStringLiteral(", pozycja szacowana (zliczeniowa)");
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
    const QString sep = QString::fromStdString(separator_);
    const auto &received = link_.lastHeading();
    if (!received) {
        setFigure(ui->headingValue, QStringLiteral("brak"), QStringLiteral("Kurs rzeczywisty"));
        setFigure(ui->headingAgeValue, none, QStringLiteral("Kurs odebrany"));
        return;
    }
    const bool stale = !link_.freshHeading();
    setFigure(ui->headingValue, headingText(received->heading, sep), QStringLiteral("Kurs rzeczywisty"), stale);
    const QString age = ageText(link_.now() - received->at);
    setFigure(ui->headingAgeValue,
              stale ? age + QStringLiteral(" — NIEAKTUALNY, kąty od dziobu nie są podawane") : age,
              QStringLiteral("Kurs odebrany"));
}

namespace {

// The object names' ending for a row: the ocean region's, as the windows
// have always named them ("trueElevationIor"), else the row's number.
QString rowSuffix(const pointing::SatelliteEntry &satellite, std::size_t index)
{
    if (const auto region = pointing::region(satellite)) {
        switch (*region) {
        case calc::Satellite::AorE: return QStringLiteral("Aore");
        case calc::Satellite::AorW: return QStringLiteral("Aorw");
        case calc::Satellite::Ior: return QStringLiteral("Ior");
        case calc::Satellite::Por: return QStringLiteral("Por");
        }
    }
    return QStringLiteral("Sat%1").arg(index + 1);
}

} // namespace

// One row for each satellite of the installation, under the headers.
void TrackingWindow::buildRows()
{
    for (const Row &row : rows_)
        for (QLabel *label : {row.name, row.elevation, row.azimuth, row.bearing, row.horizon, row.state,
                              row.calcElevation, row.calcAzimuth})
            delete label;
    rows_.clear();
    const auto &satellites = pointing_.installation().satellites;
    for (std::size_t i = 0; i < satellites.size(); ++i) {
        const QString suffix = rowSuffix(satellites[i], i);
        const auto label = [&](const char *name) {
            auto *l = new QLabel(none, ui->anglesGroup);
            l->setObjectName(QString::fromLatin1(name) + suffix);
            return l;
        };
        Row row{label("name"),    label("trueElevation"), label("trueAzimuth"),    label("bearing"),
                label("horizon"), label("state"),         label("calcElevation"), label("calcAzimuth")};
        platform::setLabelText(row.name, fromUtf8(satellites[i].name));
        row.name->setFont(ui->satelliteHeader->font());
        const int line = int(i) + 1;
        int column = 0;
        for (QLabel *l : {row.name, row.elevation, row.azimuth, row.bearing, row.horizon, row.state, row.calcElevation,
                          row.calcAzimuth})
            ui->anglesLayout->addWidget(l, line, column++);
        rows_.push_back(row);
    }
}

void TrackingWindow::showAngles(bool stale)
{
    const pointing::Installation &installation = pointing_.installation();
    bool same = rows_.size() == installation.satellites.size();
    for (std::size_t i = 0; same && i < rows_.size(); ++i)
        same = rows_[i].name->text() == fromUtf8(installation.satellites[i].name);
    if (!same)
        buildRows();

    ui->anglesGroup->setTitle(stale ? QStringLiteral("Kąty anteny — dla NIEAKTUALNEJ pozycji")
                                    : QStringLiteral("Kąty anteny"));
    ui->skyView->setPicture(pointing_.skyPicture());
    const auto &received = link_.lastFix();
    const auto &judgement = pointing_.judgement();
    const std::string &sep = separator_;
    const QString qsep = QString::fromStdString(sep);
    if (!received || !judgement || judgement->satellites.size() != rows_.size()) {
        setFigure(ui->recommendationValue, QStringLiteral("Satelita do użycia: nie wiadomo, brak pozycji z GPS."),
                  QStringLiteral("Satelita do użycia"));
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const Row &row = rows_[i];
            const QString name = row.name->text();
            for (auto [label, figure] : {std::pair{row.elevation, "elewacja rzeczywista"},
                                         std::pair{row.azimuth, "azymut rzeczywisty"},
                                         std::pair{row.bearing, "kąt od dziobu"},
                                         std::pair{row.horizon, "nad horyzontem"},
                                         std::pair{row.state, "stan"},
                                         std::pair{row.calcElevation, "elewacja według kalkulatora"},
                                         std::pair{row.calcAzimuth, "azymut według kalkulatora"}})
                setFigure(label, none, name + QStringLiteral(", ") + QString::fromUtf8(figure));
        }
        return;
    }
    const pointing::Recommendation &recommendation = pointing_.recommendation();
    setFigure(ui->recommendationValue,
              (stale ? QStringLiteral("NIEAKTUALNE: ") : QString()) + fromUtf8(recommendation.line),
              QStringLiteral("Satelita do użycia"), stale);

    // The calculator's figures, for the satellites that are ocean regions.
    std::optional<double> heading;
    if (const auto fresh = link_.freshHeading())
        heading = fresh->degrees;
    const Tracking tracking = track(received->fix.latitude, received->fix.longitude, heading, sep);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row &row = rows_[i];
        const pointing::SatelliteJudgement &s = judgement->satellites[i];
        const QString name = row.name->text();
        const auto what = [&](const char *figure) { return name + QStringLiteral(", ") + QString::fromUtf8(figure); };
        setFigure(row.elevation, tenthsOfDegree(s.shown.elevation, qsep), what("elewacja rzeczywista"), stale);
        setFigure(row.azimuth, tenthsOfDegree(s.shown.azimuth, qsep), what("azymut rzeczywisty"), stale);
        // A bearing from the bow only while the heading is fresh.
        setFigure(row.bearing, s.bearingFromBow && heading ? tenthsOfDegree(*s.bearingFromBow, qsep) : none,
                  what("kąt od dziobu"), stale);
        setFigure(row.horizon, s.exact.aboveHorizon ? QStringLiteral("tak") : QStringLiteral("nie"),
                  what("nad horyzontem"), stale);
        setFigure(row.state, fromUtf8(pointing::verdictText(s, installation.mask, sep)), what("stan"), stale);
        std::optional<calc::SatelliteShown> shown;
        if (const auto region = pointing::region(installation.satellites[i]))
            for (const SatelliteTrack &t : tracking.satellites)
                if (t.satellite == *region)
                    shown = t.calculator;
        const bool regionRow = pointing::region(installation.satellites[i]).has_value();
        setFigure(row.calcElevation,
                  shown ? calculatorFigure(*shown, shown->elevation) : regionRow ? none : QStringLiteral("nie dotyczy"),
                  what("elewacja według kalkulatora"), stale);
        setFigure(row.calcAzimuth,
                  shown ? calculatorFigure(*shown, shown->azimuth) : regionRow ? none : QStringLiteral("nie dotyczy"),
                  what("azymut według kalkulatora"), stale);
    }
}

} // namespace navigation
