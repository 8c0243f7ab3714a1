#include "voyage/voyagewindow.h"

#include "platform/controls.h"
#include "platform/handlers.h"
#include "platform/regionalseparator.h"
#include "pointing/judgement.h"
#include "ui_voyagewindow.h"
#include "voyage/planpage.h"
#include "voyage/plantexts.h"
#include "voyage/planworker.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QSaveFile>
#include <QTreeWidgetItem>

#include <cmath>

namespace voyage {

namespace {

QString fromUtf8(const std::string &text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

std::string utf8(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

QString fileName(const std::string &path) { return QFileInfo(fromUtf8(path)).fileName(); }

// Writes the whole file or nothing; the reason in words when it fails.
std::optional<QString> writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("Nie udało się zapisać pliku %1: %2.")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    return std::nullopt;
}

QString withSuffix(QString path, const QString &suffix)
{
    if (!path.isEmpty() && QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) != 0)
        path += u'.' + suffix;
    return path;
}

} // namespace

VoyageWindow::VoyageWindow(QWidget *parent)
    : platform::Form(parent), ui(std::make_unique<Ui::VoyageWindow>()), worker_(new PlanWorker(this)),
      separator_(platform::regionalDecimalSeparator())
{
    ui->setupUi(this);
    setCentredOnFirstShow();
    setDefaultButton(ui->computeButton);
    setCancelButton(ui->closeButton);
    resize(1120, 760);
    // The map and the events above, the timeline below; the map takes
    // most of what the window grows by.
    ui->mainSplitter->setStretchFactor(0, 3);
    ui->mainSplitter->setStretchFactor(1, 2);
    ui->mainSplitter->setSizes({400, 270});
    ui->topSplitter->setStretchFactor(0, 3);
    ui->topSplitter->setStretchFactor(1, 2);
    ui->topSplitter->setSizes({640, 460});
    QHeaderView *header = ui->eventsList->header();
    header->setStretchLastSection(true);
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    ui->progressBar->setRange(0, 1);
    ui->progressBar->setValue(0);
    ui->progressBar->setTextVisible(false);
    // A whole hour ahead, as a start for a departure typed in.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    ui->departureEdit->setDateTime(QDateTime::fromSecsSinceEpoch((now / 3600 + 1) * 3600, Qt::UTC));
    ui->timelineView->setHoverText([this](std::size_t sample) { return hoverText(sample); });
    ui->messageLabel->hide();

    progress_.setInterval(100);
    connect(&progress_, &QTimer::timeout, this, [this] { updateProgress(); });
    connect(worker_, &PlanWorker::finished, this,
            [this](const PlanOutcome &outcome) { platform::runHandler([&] { finished(outcome); }); });
    connect(ui->openButton, &QPushButton::clicked, this, platform::guarded([this] { chooseRoute(); }));
    connect(ui->computeButton, &QPushButton::clicked, this, platform::guarded([this] { recompute(); }));
    connect(ui->cancelButton, &QPushButton::clicked, this, platform::guarded([this] { cancel(); }));
    connect(ui->pdfButton, &QPushButton::clicked, this, platform::guarded([this] {
                if (const QString path = chooseExport(QStringLiteral("PDF"), QStringLiteral("pdf")); !path.isEmpty())
                    exportPdf(path);
            }));
    connect(ui->csvButton, &QPushButton::clicked, this, platform::guarded([this] {
                if (const QString path = chooseExport(QStringLiteral("CSV"), QStringLiteral("csv")); !path.isEmpty())
                    exportCsv(path);
            }));
    connect(ui->closeButton, &QPushButton::clicked, this, platform::guarded([this] { closeWindow(); }));
    connect(ui->ownTimesBox, &QCheckBox::toggled, this, [this] { updateControls(); });
    connect(ui->axisBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { ui->timelineView->setAxis(index == 1 ? TimelineAxis::Distance : TimelineAxis::Time); });
    connect(this, &platform::Form::regionalSettingsChanged, this,
            [this] { separator_ = platform::regionalDecimalSeparator(); });
    // Closing the window stops the work; the plan on the screen stays.
    setCloseHandler([this] { cancel(); });

    say(QStringLiteral("Otwórz plik trasy RTZ albo GPX („Otwórz trasę…”): okno pokaże, którego satelity "
                       "antena może używać na każdym odcinku podróży."),
        false);
    showRoute();
    updateControls();
}

// The work stops, and its thread is waited for, before anything else goes.
VoyageWindow::~VoyageWindow() { delete worker_; }

bool VoyageWindow::busy() const { return worker_->busy(); }

std::optional<Departure> VoyageWindow::typedDeparture() const
{
    return Departure{double(ui->departureEdit->dateTime().toSecsSinceEpoch()), ui->speedEdit->value()};
}

void VoyageWindow::openRoute(const QString &path)
{
    folder_ = QFileInfo(path).absolutePath();
    PlanRequest request;
    request.path = utf8(QDir::toNativeSeparators(path));
    // The departure and speed typed in: in place of the file's times when
    // the user ticked the box; while it is ticked only because the route
    // before had no times, for a route that has none either.
    if (ui->ownTimesBox->isChecked()) {
        if (ui->ownTimesBox->isEnabled())
            request.departure = typedDeparture();
        else
            request.departureWithoutTimes = typedDeparture();
    }
    request.stepMinutes = ui->stepEdit->value();
    say(QStringLiteral("Wczytywanie pliku %1…").arg(QDir::toNativeSeparators(path)), false);
    refreshing_ = false;
    start(std::move(request));
}

void VoyageWindow::recompute()
{
    if (!route_) {
        say(QStringLiteral("Najpierw otwórz plik trasy („Otwórz trasę…”)."));
        return;
    }
    PlanRequest request;
    request.route = route_;
    if (ui->ownTimesBox->isChecked())
        request.departure = typedDeparture();
    request.stepMinutes = ui->stepEdit->value();
    say(QStringLiteral("Obliczanie planu…"), false);
    refreshing_ = false;
    start(std::move(request));
}

void VoyageWindow::setInstallation(const pointing::Installation &installation)
{
    if (installation == installation_)
        return;
    installation_ = installation;
    if (running_) {  // the work under way, again with the new installation
        say(QStringLiteral("Ustawienia anteny się zmieniły: obliczanie na nowo…"), false);
        start(*running_);
        return;
    }
    if (!plan_)
        return;
    // The plan on the screen, as it was worked out, for the new installation.
    PlanRequest request;
    request.route = plan_->timed.route;
    request.departure = plan_->departure;
    request.stepMinutes = plan_->ahead.stepMinutes;
    say(QStringLiteral("Ustawienia anteny się zmieniły: obliczanie planu na nowo…"), false);
    refreshing_ = true;
    start(std::move(request));
}

void VoyageWindow::start(PlanRequest request)
{
    request.installation = installation_;
    request.separator = separator_;
    running_ = request;
    worker_->start(std::move(request));
    progress_.start();
    updateProgress();
    updateControls();
    emit busyChanged(true);
}

void VoyageWindow::cancel()
{
    if (!worker_->busy())
        return;
    worker_->cancel();
    running_.reset();
    progress_.stop();
    say(plan_ ? QStringLiteral("Obliczenia przerwane; widać poprzedni plan.") : QStringLiteral("Obliczenia przerwane."),
        false);
    updateControls();
    emit busyChanged(false);
}

void VoyageWindow::finished(const PlanOutcome &outcome)
{
    running_.reset();
    progress_.stop();
    if (outcome.route && !refreshing_) {
        route_ = outcome.route;
        routeHasTimes_ = outcome.routeHasTimes;
        if (!routeHasTimes_)
            ui->ownTimesBox->setChecked(true);
        else if (!ui->ownTimesBox->isEnabled())
            ui->ownTimesBox->setChecked(false);  // ticked only for the route before
    }
    const QString keep = plan_ ? QStringLiteral(" Widać poprzedni plan, bez zmian.") : QString();
    if (outcome.error) {
        QString text = fromUtf8(outcome.error->text());
        if (outcome.error->kind == RouteError::Kind::Usage && outcome.route && !routeHasTimes_)
            text += QStringLiteral(
                " Wpisz czas wyjścia z pierwszego punktu (UTC) i prędkość w węzłach, a potem "
                "kliknij „Przelicz”.");
        say(text + keep);
    } else if (outcome.plan) {
        showPlan(outcome.plan);
        if (outcome.plan->departure && !outcome.routeHasTimes)
            say(QStringLiteral("Trasa nie ma czasów w pliku: plan liczony od wyjścia %1 UTC z prędkością %2 w.")
                    .arg(utcMinuteText(outcome.plan->departure->time),
                         tenthsText(outcome.plan->departure->speedKnots, fromUtf8(separator_))),
                false);
        else
            say(QString(), false);
    }
    refreshing_ = false;
    showRoute();
    updateControls();
    emit busyChanged(false);
}

void VoyageWindow::showPlan(std::shared_ptr<const VoyagePlan> plan)
{
    plan_ = std::move(plan);
    const QString separator = fromUtf8(separator_);
    Timeline timeline = timelineOf(*plan_, separator);
    timeline.axis = ui->axisBox->currentIndex() == 1 ? TimelineAxis::Distance : TimelineAxis::Time;
    ui->timelineView->setTimeline(std::move(timeline));
    ui->mapView->setMapData(mapOf(*plan_));

    ui->eventsList->clear();
    QList<QTreeWidgetItem *> items;
    for (const AheadEvent &event : plan_->ahead.events) {
        const Sample &where = plan_->ahead.samples[event.sample].where;
        const QString what = eventText(plan_->ahead, event);
        auto *item = new QTreeWidgetItem(
            QStringList{utcMinuteText(where.time), worldmap::positionText({where.longitude, where.latitude}), what});
        item->setToolTip(2, what);
        items << item;
    }
    ui->eventsList->addTopLevelItems(items);
    if (items.isEmpty())
        ui->eventsList->addTopLevelItem(new QTreeWidgetItem(
            QStringList{QString(), QString(), QStringLiteral("brak zdarzeń: cały czas ten sam satelita")}));
    platform::setLabelText(ui->summaryLabel, QStringLiteral("Plan trasy %1: %2")
                                                 .arg(routeName(plan_->timed.route),
                                                      summaryText(plan_->ahead, separator)));

    // The typed departure and speed start from the file's, for a change.
    if (!plan_->departure) {
        const TimedRoute &timed = plan_->timed;
        double length = 0;
        for (const double leg : timed.legNm)
            length += leg;
        const double hours = (timed.end() - timed.start()) / 3600;
        ui->departureEdit->setDateTime(QDateTime::fromSecsSinceEpoch(std::llround(timed.start()), Qt::UTC));
        if (hours > 0)
            ui->speedEdit->setValue(length / hours);
    }
    showLive();
    emit planShown();
}

void VoyageWindow::setLivePosition(std::optional<LivePosition> live)
{
    live_ = live;
    showLive();
}

void VoyageWindow::showLive()
{
    std::optional<worldmap::LonLat> ship;
    if (live_)
        ship = worldmap::LonLat{live_->longitude, live_->latitude};
    if (ship != ui->mapView->mapData().ship) {
        worldmap::MapData data = ui->mapView->mapData();
        data.ship = ship;
        ui->mapView->setMapData(std::move(data));
    }
    ui->timelineView->setNow(plan_ && live_ ? nowOnPlan(*plan_, *live_) : std::nullopt);
}

void VoyageWindow::showRoute()
{
    if (!route_) {
        platform::setLabelText(ui->routeValue, QStringLiteral("nie wybrano pliku"));
        return;
    }
    const std::size_t points = route_->waypoints.size();
    const QString text =
        QStringLiteral("%1 — %2 %3, plik %4 (%5)")
            .arg(routeName(*route_), countText(points),
                 counted(points, QStringLiteral("punkt"), QStringLiteral("punkty"), QStringLiteral("punktów")),
                 fileName(route_->file),
                 routeHasTimes_ ? QStringLiteral("z czasami przejścia") : QStringLiteral("bez czasów przejścia"));
    platform::setLabelText(ui->routeValue, text);
    ui->routeValue->setToolTip(QDir::toNativeSeparators(fromUtf8(route_->file)));
}

void VoyageWindow::updateControls()
{
    const bool working = worker_->busy();
    // Ticked for good while the route read last has no times of its own.
    ui->ownTimesBox->setEnabled(!route_ || routeHasTimes_);
    const bool own = ui->ownTimesBox->isChecked();
    for (QWidget *w :
         std::initializer_list<QWidget *>{ui->departureCaption, ui->departureEdit, ui->speedCaption, ui->speedEdit})
        w->setEnabled(own);
    ui->computeButton->setEnabled(route_.has_value());
    ui->cancelButton->setEnabled(working);
    ui->progressBar->setEnabled(working);
    ui->pdfButton->setEnabled(plan_ != nullptr);
    ui->csvButton->setEnabled(plan_ != nullptr);
    if (!working) {
        ui->progressBar->setRange(0, 1);
        ui->progressBar->setValue(0);
        ui->progressBar->setTextVisible(false);
    }
}

void VoyageWindow::updateProgress()
{
    if (!worker_->busy())
        return;
    const std::size_t total = worker_->total();
    if (total == 0) {
        ui->progressBar->setRange(0, 0);  // reading and timing the route
        return;
    }
    const int scale = total > 1000000 ? 1000 : 1;  // within an int
    ui->progressBar->setRange(0, int(total / scale));
    ui->progressBar->setValue(int(worker_->done() / scale));
    ui->progressBar->setTextVisible(true);
}

void VoyageWindow::say(const QString &text, bool problem)
{
    ui->messageLabel->setVisible(!text.isEmpty());
    QFont font = ui->messageLabel->font();
    font.setBold(problem);
    ui->messageLabel->setFont(font);
    ui->messageLabel->setText(text);
    ui->messageLabel->setAccessibleName(problem ? QStringLiteral("Problem") : QStringLiteral("Komunikat"));
    ui->messageLabel->setAccessibleDescription(text);
}

QString VoyageWindow::hoverText(std::size_t sample) const
{
    if (!plan_ || sample >= plan_->ahead.samples.size())
        return QString();
    const AheadResult &ahead = plan_->ahead;
    const SampleAhead &s = ahead.samples[sample];
    const QString separator = fromUtf8(separator_);
    QStringList lines;
    lines << QStringLiteral("%1 UTC, %2 Mm od wyjścia")
                 .arg(utcMinuteText(s.where.time), countText(std::size_t(std::llround(s.where.distanceRunNm))));
    lines << QStringLiteral("%1, kurs nad dnem %2°")
                 .arg(worldmap::positionText({s.where.longitude, s.where.latitude}),
                      tenthsText(s.where.course, separator));
    const pointing::Installation &installation = ahead.installation;
    for (std::size_t k = 0; k < installation.satellites.size(); ++k) {
        const SatelliteAhead &a = ahead.satellite(sample, k);
        pointing::SatelliteJudgement judged;
        judged.verdict = a.verdict;
        if (a.zone >= 0)
            judged.zoneName = installation.zones[std::size_t(a.zone)].name;
        lines << QStringLiteral("%1: elewacja %2°, azymut %3°, od dziobu %4° — %5")
                     .arg(fromUtf8(installation.satellites[k].name), tenthsText(a.shown.elevation, separator),
                          tenthsText(a.shown.azimuth, separator), tenthsText(a.bearingFromBow, separator),
                          fromUtf8(pointing::verdictText(judged, installation.mask, separator_)));
    }
    lines << QStringLiteral("Satelita do użycia: %1").arg(satelliteName(ahead, s.recommended));
    return lines.join(u'\n');
}

void VoyageWindow::chooseRoute()
{
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Otwórz trasę"), folder_,
        QStringLiteral("Trasy RTZ i GPX (*.rtz *.RTZ *.gpx *.GPX);;RTZ (*.rtz *.RTZ);;GPX (*.gpx *.GPX);;"
                       "Wszystkie pliki (*)"));
    if (!path.isEmpty())
        openRoute(path);
}

// The file to export into, named after the route's with that suffix; empty
// when the user chose none.
QString VoyageWindow::chooseExport(const QString &kind, const QString &suffix)
{
    if (!plan_)
        return QString();
    const QString suggested =
        QDir(folder_).filePath(QFileInfo(fromUtf8(plan_->timed.route.file)).completeBaseName() + u'.' + suffix);
    return withSuffix(QFileDialog::getSaveFileName(this, QStringLiteral("Eksport ") + kind, suggested,
                                                   QStringLiteral("%1 (*.%2)").arg(kind, suffix)),
                      suffix);
}

std::optional<QString> VoyageWindow::exportPdf(const QString &path)
{
    std::optional<QString> problem;
    if (!plan_) {
        problem = QStringLiteral("Nie ma planu do zapisania: najpierw otwórz trasę.");
    } else {
        const QByteArray pdf =
            planPdf(*plan_, ui->mapView->mapData(), ui->timelineView->timeline(), fromUtf8(separator_));
        problem = pdf.isEmpty() ? std::optional<QString>(QStringLiteral("Nie udało się utworzyć dokumentu PDF."))
                                : writeWhole(path, pdf);
    }
    say(problem ? *problem : QStringLiteral("Zapisano plan w pliku %1.").arg(QDir::toNativeSeparators(path)),
        problem.has_value());
    return problem;
}

std::optional<QString> VoyageWindow::exportCsv(const QString &path)
{
    std::optional<QString> problem;
    if (!plan_) {
        problem = QStringLiteral("Nie ma planu do zapisania: najpierw otwórz trasę.");
    } else {
        const std::string csv = samplesCsv(plan_->ahead, separator_);
        problem = writeWhole(path, QByteArray(csv.data(), qsizetype(csv.size())));
    }
    say(problem ? *problem
                : QStringLiteral("Zapisano %1 %2 w pliku %3.")
                      .arg(countText(plan_->ahead.samples.size()),
                           counted(plan_->ahead.samples.size(), QStringLiteral("próbkę"), QStringLiteral("próbki"),
                                   QStringLiteral("próbek")),
                           QDir::toNativeSeparators(path)),
        problem.has_value());
    return problem;
}

} // namespace voyage
