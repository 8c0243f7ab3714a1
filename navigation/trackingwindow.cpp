#include "navigation/trackingwindow.h"

#include "pointing/words.h"
#include "voyage/timing.h"

#include "language/translation.h"
#include "navigation/link.h"
#include "navigation/livepointing.h"
#include "navigation/texts.h"
#include "navigation/tracking.h"
#include "platform/controls.h"
#include "platform/handlers.h"
#include "platform/regionalseparator.h"
#include "ui_trackingwindow.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace navigation {

namespace {

const QString none = QStringLiteral("—");


QString calculatorFigure(const calc::SatelliteShown &shown, const std::optional<int> &value)
{
    if (shown.error)
        return TrackingWindow::tr("błąd");
    if (!shown.available)
        return TrackingWindow::tr("niedostępny");
    return value ? wholeDegrees(*value) : none;
}

} // namespace

// A figure that did not change is left alone: a window refreshed for each
// fix of a 10 Hz receiver lays out and paints only what moved.
void setFigure(QLabel *label, const QString &text, const QString &what, bool stale)
{
    const QString value = text == none ? TrackingWindow::tr("brak", "no figure") : text;
    const QString name = stale ? TrackingWindow::tr("%1: %2 (nieaktualne)").arg(what, value)
                               : QStringLiteral("%1: %2").arg(what, value);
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
    // The figures' words are made again by the refresh; the satellite to use
    // and the reasons are said anew by the judgement.
    connect(this, &platform::Form::languageChanged, this, [this] {
        ui->retranslateUi(this);
        pointing_.setLanguage(language::current());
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
    pointing_.setLanguage(language::current());  // judged before this window was made, perhaps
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
    setFigure(ui->sourceValue, link_.source() ? sourceDisplay(*link_.source()) : tr("nie wybrano", "no source"),
              tr("Źródło danych"));
    setFigure(ui->stateValue, link_.stateText(), tr("Stan połączenia"));
    setFigure(ui->droppedValue, navigation::droppedText(link_.counts()), tr("Zdania odrzucone"));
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
        for (auto [label, what] : {std::pair{ui->latitudeValue, tr("Szerokość geograficzna")},
                                   std::pair{ui->longitudeValue, tr("Długość geograficzna")},
                                   std::pair{ui->timeValue, tr("Czas UTC pozycji")}})
            setFigure(label, none, what);
        setFigure(ui->fixAgeValue, tr("brak pozycji"), tr("Pozycja odebrana"));
        setFigure(ui->staleNotice, tr("Brak pozycji z GPS: kąty anteny nie są obliczane."), tr("Uwaga"));
        return;
    }
    const nmea::Fix &fix = received->fix;
    setFigure(ui->latitudeValue, latitudeText(fix.latitude, sep), tr("Szerokość geograficzna"), stale);
    setFigure(ui->longitudeValue, longitudeText(fix.longitude, sep), tr("Długość geograficzna"), stale);
    QString time = timeText(fix.time).value_or(none);
    if (fix.date)
        if (const auto date = dateText(*fix.date))
            time += QStringLiteral(", ") + *date;
    time += QStringLiteral(" (%1)").arg(fromUtf8(nmea::name(fix.source)));
    if (fix.estimated)
        time += tr(", pozycja szacowana (zliczeniowa)");
    setFigure(ui->timeValue, time, tr("Czas UTC pozycji"), stale);
    const QString age = ageText(link_.now() - received->at);
    setFigure(ui->fixAgeValue, stale ? tr("%1 — NIEAKTUALNA", "the position's age").arg(age) : age,
              tr("Pozycja odebrana"));
    setFigure(ui->staleNotice,
              stale ? tr("UWAGA: pozycja nieaktualna (odebrana %1). Kąty poniżej dotyczą ostatniej odebranej pozycji.")
                          .arg(age)
                    : tr("Pozycja aktualna."),
              tr("Uwaga"));
}

void TrackingWindow::showHeading()
{
    const QString sep = QString::fromStdString(separator_);
    const auto &received = link_.lastHeading();
    if (!received) {
        setFigure(ui->headingValue, tr("brak", "no heading"), tr("Kurs rzeczywisty"));
        setFigure(ui->headingAgeValue, none, tr("Kurs odebrany"));
        return;
    }
    const bool stale = !link_.freshHeading();
    setFigure(ui->headingValue, headingText(received->heading, sep), tr("Kurs rzeczywisty"), stale);
    const QString age = ageText(link_.now() - received->at);
    setFigure(ui->headingAgeValue,
              stale ? tr("%1 — NIEAKTUALNY, kąty od dziobu nie są podawane", "the heading's age").arg(age) : age,
              tr("Kurs odebrany"));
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

// What a figure of a satellite's row is, for a screen reader: "IOR,
// elewacja rzeczywista".
QString TrackingWindow::figureName(const QString &satellite, Figure figure)
{
    switch (figure) {
    case Figure::Elevation: return tr("%1, elewacja rzeczywista").arg(satellite);
    case Figure::Azimuth: return tr("%1, azymut rzeczywisty").arg(satellite);
    case Figure::Bearing: return tr("%1, kąt od dziobu").arg(satellite);
    case Figure::Horizon: return tr("%1, nad horyzontem").arg(satellite);
    case Figure::State: return tr("%1, stan").arg(satellite);
    case Figure::CalcElevation: return tr("%1, elewacja według kalkulatora").arg(satellite);
    case Figure::CalcAzimuth: return tr("%1, azymut według kalkulatora").arg(satellite);
    case Figure::Magnetic: return tr("%1, azymut magnetyczny").arg(satellite);
    case Figure::Skew: return tr("%1, skręcenie polaryzacji").arg(satellite);
    }
    return satellite;
}

// One row for each satellite of the installation, under the headers.
void TrackingWindow::buildRows()
{
    for (const Row &row : rows_)
        for (QLabel *label : {row.name, row.elevation, row.azimuth, row.bearing, row.horizon, row.state,
                              row.calcElevation, row.calcAzimuth, row.magnetic, row.skew})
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
                label("horizon"), label("state"),         label("calcElevation"), label("calcAzimuth"),
                label("magneticAzimuth"), label("skew")};
        platform::setLabelText(row.name, fromUtf8(satellites[i].name));
        row.name->setFont(ui->satelliteHeader->font());
        const int line = int(i) + 1;
        int column = 0;
        for (QLabel *l : {row.name, row.elevation, row.azimuth, row.bearing, row.horizon, row.state, row.calcElevation,
                          row.calcAzimuth, row.magnetic, row.skew})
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

    ui->anglesGroup->setTitle(stale ? tr("Kąty anteny — dla NIEAKTUALNEJ pozycji") : tr("Kąty anteny"));
    ui->skyView->setPicture(pointing_.skyPicture());
    const auto &received = link_.lastFix();
    const auto &judgement = pointing_.judgement();
    const std::string &sep = separator_;
    const QString qsep = QString::fromStdString(sep);
    if (!received || !judgement || judgement->satellites.size() != rows_.size()) {
        setFigure(ui->recommendationValue, tr("Satelita do użycia: nie wiadomo, brak pozycji z GPS."),
                  tr("Satelita do użycia"));
        for (const Row &row : rows_) {
            const QString name = row.name->text();
            for (auto [label, figure] : {std::pair{row.elevation, Figure::Elevation},
                                         std::pair{row.azimuth, Figure::Azimuth},
                                         std::pair{row.bearing, Figure::Bearing},
                                         std::pair{row.horizon, Figure::Horizon},
                                         std::pair{row.state, Figure::State},
                                         std::pair{row.calcElevation, Figure::CalcElevation},
                                         std::pair{row.calcAzimuth, Figure::CalcAzimuth},
                                         std::pair{row.magnetic, Figure::Magnetic}, std::pair{row.skew, Figure::Skew}})
                setFigure(label, none, figureName(name, figure));
        }
        setFigure(ui->declinationValue, none, tr("Deklinacja magnetyczna"));
        showOrbits(stale);
        return;
    }
    const pointing::Recommendation &recommendation = pointing_.recommendation();
    const QString line = fromUtf8(recommendation.line);
    setFigure(ui->recommendationValue, stale ? tr("NIEAKTUALNE: %1", "the satellite to use").arg(line) : line,
              tr("Satelita do użycia"), stale);

    // The calculator's figures, for the satellites that are ocean regions.
    std::optional<double> heading;
    if (const auto fresh = link_.freshHeading())
        heading = fresh->degrees;
    const Tracking tracking = track(received->fix.latitude, received->fix.longitude, heading, sep);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row &row = rows_[i];
        const pointing::SatelliteJudgement &s = judgement->satellites[i];
        const QString name = row.name->text();
        const auto what = [&](Figure figure) { return figureName(name, figure); };
        setFigure(row.elevation, tenthsOfDegree(s.shown.elevation, qsep), what(Figure::Elevation), stale);
        setFigure(row.azimuth, tenthsOfDegree(s.shown.azimuth, qsep), what(Figure::Azimuth), stale);
        // A bearing from the bow only while the heading is fresh.
        setFigure(row.bearing, s.bearingFromBow && heading ? tenthsOfDegree(*s.bearingFromBow, qsep) : none,
                  what(Figure::Bearing), stale);
        setFigure(row.horizon, s.exact.aboveHorizon ? tr("tak") : tr("nie"), what(Figure::Horizon), stale);
        setFigure(row.state, fromUtf8(pointing::verdictText(s, installation.mask, sep, language::current())),
                  what(Figure::State), stale);
        std::optional<calc::SatelliteShown> shown;
        if (const auto region = pointing::region(installation.satellites[i]))
            for (const SatelliteTrack &t : tracking.satellites)
                if (t.satellite == *region)
                    shown = t.calculator;
        const bool regionRow = pointing::region(installation.satellites[i]).has_value();
        const QString notApplicable = tr("nie dotyczy");
        setFigure(row.calcElevation,
                  shown ? calculatorFigure(*shown, shown->elevation) : regionRow ? none : notApplicable,
                  what(Figure::CalcElevation), stale);
        setFigure(row.calcAzimuth, shown ? calculatorFigure(*shown, shown->azimuth) : regionRow ? none : notApplicable,
                  what(Figure::CalcAzimuth), stale);
        const pointing::Facts &facts = pointing_.facts();
        const pointing::SatelliteFacts *f = i < facts.satellites.size() ? &facts.satellites[i] : nullptr;
        setFigure(row.magnetic, f && f->magneticAzimuth ? tenthsOfDegree(*f->magneticAzimuth, qsep) : none,
                  what(Figure::Magnetic), stale);
        // The skew for a linear feed; a circular one needs none.
        setFigure(row.skew,
                  !installation.satellites[i].polarisation.linear ? tr("kołowa", "polarisation")
                  : f ? tenthsOfDegree(f->skew, qsep)
                      : none,
                  what(Figure::Skew), stale);
    }
    const pointing::Facts &facts = pointing_.facts();
    if (facts.declination) {
        const double d = facts.declination->degrees;
        QString text = QStringLiteral("%1 %2 (%3)").arg(tenthsOfDegree(std::abs(d), qsep), d < 0 ? QStringLiteral("W") : QStringLiteral("E"),
                                             fromUtf8(facts.declination->model));
        if (facts.declination->expired)
            text = tr("%1, model poza okresem ważności").arg(text);
        setFigure(ui->declinationValue, text, tr("Deklinacja magnetyczna"), stale);
    } else {
        setFigure(ui->declinationValue, none, tr("Deklinacja magnetyczna"));
    }
    showOrbits(stale);
}

// "; teraz nad −124,7°, szer. ±3,3° (z elementów)": the point below the
// satellite at `moment` and its latitude swing over the day (kept for a
// minute: it changes slowly); nothing where its elements give no position
// then.
QString TrackingWindow::whereNow(std::size_t index, double moment)
{
    const orbit::Elements &elements = *pointing_.installation().satellites[index].elements;
    std::optional<Whereabouts> &kept = whereabouts_[index];
    if (!kept || kept->catalogueNumber != elements.catalogueNumber ||
        kept->epoch != elements.epoch.unixSeconds() || std::abs(kept->at - moment) >= 60)
        kept = Whereabouts{elements.catalogueNumber, elements.epoch.unixSeconds(), moment,
                           pointing::subSatelliteDay(elements, moment)};
    if (!kept->day)
        return {};
    pointing::SubSatelliteDay day = *kept->day;
    // The point of the moment itself, where the judgement worked it out.
    const pointing::Facts &facts = pointing_.facts();
    if (moment == pointing_.judgedAt() && index < facts.satellites.size() && facts.satellites[index].subSatellite)
        day.now = *facts.satellites[index].subSatellite;
    return tr("; teraz nad %1", "the point below the satellite")
        .arg(fromUtf8(pointing::subSatelliteText(day, separator_, language::current())));
}

// The satellites from orbital elements: their elements' age, where they are
// now, their day at the ship, and what keeps one from being judged as a
// geostationary one.
void TrackingWindow::showOrbits(bool stale)
{
    const pointing::Installation &installation = pointing_.installation();
    const pointing::Facts &facts = pointing_.facts();
    const auto &swings = pointing_.daySwings();
    const auto &judgement = pointing_.judgement();
    const QString qsep = QString::fromStdString(separator_);
    QStringList lines;
    const bool known = link_.lastFix() && judgement && facts.satellites.size() == installation.satellites.size();
    // Where the satellites are: at the moment judged, else now.
    const double moment = known ? pointing_.judgedAt() : double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    whereabouts_.resize(installation.satellites.size());
    for (std::size_t i = 0; i < installation.satellites.size(); ++i) {
        const pointing::SatelliteEntry &satellite = installation.satellites[i];
        if (!satellite.elements)
            continue;
        const QString name = fromUtf8(satellite.name);
        if (!known) {
            lines << tr("%1: elementy orbitalne z %2").arg(name, fromUtf8(voyage::formatTime(satellite.elements->epoch.unixSeconds()))) +
                         whereNow(i, moment);
            continue;
        }
        const pointing::SatelliteFacts &f = facts.satellites[i];
        QString line = QStringLiteral("%1: %2").arg(name, fromUtf8(pointing::elementsAgeText(f.elementsAgeDays.value_or(0),
                                                                               language::current()))) +
                       whereNow(i, moment);
        if (i < swings.size() && swings[i])
            line += tr("; w ciągu doby elewacja od %1 do %2, %3 h poniżej maski")
                        .arg(tenthsOfDegree(swings[i]->lowest, qsep), tenthsOfDegree(swings[i]->highest, qsep),
                             QString::number(swings[i]->hoursBelowMask, 'f', 1).replace(u'.', qsep));
        if (const auto error = judgement->satellites[i].noPosition)
            line += QStringLiteral("; ") + fromUtf8(language::fillIn(pointing::words::noPosition, language::current(),
                                                                     satellite.name,
                                                                     orbit::describe(*error, language::current())));
        else if (f.notGeostationary)
            line += QStringLiteral("; ") + fromUtf8(pointing::notGeostationaryText(satellite, separator_, language::current()));
        lines << line;
    }
    ui->orbitsValue->setVisible(!lines.isEmpty());
    setFigure(ui->orbitsValue, lines.join(u'\n'), tr("Satelity z elementów orbitalnych"), stale);
}

} // namespace navigation
