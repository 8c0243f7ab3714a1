#include "voyage/voyagewindow.h"

#include "language/translation.h"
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

// Writes the whole file or nothing; the system's reason when it fails.
std::optional<QString> writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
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
    connect(worker_, &PlanWorker::routeRead, this,
            [this](const Route &route) { platform::runHandler([&] { routeRead(route); }); });
    connect(ui->ownTimesBox, &QCheckBox::toggled, this, [this] { updateControls(); });
    connect(ui->axisBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { ui->timelineView->setAxis(index == 1 ? TimelineAxis::Distance : TimelineAxis::Time); });
    connect(this, &platform::Form::regionalSettingsChanged, this,
            [this] { separator_ = platform::regionalDecimalSeparator(); });
    connect(this, &platform::Form::languageChanged, this, [this] {
        ui->retranslateUi(this);
        putTextsInLanguage();
    });
    // Closing the window stops the work; the plan on the screen stays.
    setCloseHandler([this] { cancel(); });

    say([] {
        return tr("Otwórz plik trasy RTZ albo GPX („Otwórz trasę…”): okno pokaże, którego satelity antena może "
                  "używać na każdym odcinku podróży.");
    },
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
    say([path = QDir::toNativeSeparators(path)] { return tr("Wczytywanie pliku %1…").arg(path); }, false);
    refreshing_ = false;
    start(std::move(request));
}

void VoyageWindow::recompute()
{
    if (!route_) {
        say([] { return tr("Najpierw otwórz plik trasy („Otwórz trasę…”)."); });
        return;
    }
    PlanRequest request;
    request.route = route_;
    if (ui->ownTimesBox->isChecked())
        request.departure = typedDeparture();
    request.stepMinutes = ui->stepEdit->value();
    say([] { return tr("Obliczanie planu…"); }, false);
    refreshing_ = false;
    start(std::move(request));
}

void VoyageWindow::setInstallation(const pointing::Installation &installation)
{
    if (installation == installation_)
        return;
    installation_ = installation;
    if (running_) {  // the work under way, again with the new installation
        say([] { return tr("Ustawienia anteny się zmieniły: obliczanie na nowo…"); }, false);
        start(*running_);
        return;
    }
    if (!plan_) {
        showUnplannedRoute();  // its satellites
        return;
    }
    // The plan on the screen, as it was worked out, for the new installation.
    PlanRequest request;
    request.route = plan_->timed.route;
    request.departure = plan_->departure;
    request.stepMinutes = plan_->ahead.stepMinutes;
    say([] { return tr("Ustawienia anteny się zmieniły: obliczanie planu na nowo…"); }, false);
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
    if (plan_)
        say([] { return tr("Obliczenia przerwane; widać poprzedni plan."); }, false);
    else
        say([] { return tr("Obliczenia przerwane."); }, false);
    showUnplannedRoute();  // the route being read no longer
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
    if (outcome.error) {
        // The error in the language of the moment it is read, with what to
        // do where the route has no times, and that the plan shown stays.
        const bool askForTimes = outcome.error->kind == RouteError::Kind::Usage && outcome.route && !routeHasTimes_;
        say([error = *outcome.error, askForTimes, keep = plan_ != nullptr] {
            QString text = fromUtf8(error.text(language::current()));
            if (askForTimes)
                text = tr("%1 Wpisz czas wyjścia z pierwszego punktu (UTC) i prędkość w węzłach, a potem kliknij "
                          "„Przelicz”.")
                           .arg(text);
            if (keep)
                text = tr("%1 Widać poprzedni plan, bez zmian.").arg(text);
            return text;
        });
    } else if (outcome.plan) {
        showPlan(outcome.plan);
        if (outcome.plan->departure && !outcome.routeHasTimes)
            say([departure = *outcome.plan->departure, this] {
                return tr("Trasa nie ma czasów w pliku: plan liczony od wyjścia %1 UTC z prędkością %2 w.")
                    .arg(utcMinuteText(departure.time), tenthsText(departure.speedKnots, fromUtf8(separator_)));
            },
                false);
        else
            say(nullptr, false);
    }
    refreshing_ = false;
    showRoute();
    showUnplannedRoute();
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
    showPlanTexts();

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

// The events and the summary in words, in the windows' language: the
// events' rows are kept, their texts made anew.
void VoyageWindow::showPlanTexts()
{
    if (!plan_)
        return;
    QList<QStringList> rows;
    for (const AheadEvent &event : plan_->ahead.events) {
        const Sample &where = plan_->ahead.samples[event.sample].where;
        rows << QStringList{utcMinuteText(where.time), worldmap::positionText({where.longitude, where.latitude}),
                            eventText(plan_->ahead, event)};
    }
    if (rows.isEmpty())
        rows << QStringList{QString(), QString(), tr("brak zdarzeń: cały czas ten sam satelita")};
    QTreeWidget *list = ui->eventsList;
    if (list->topLevelItemCount() != rows.size()) {
        list->clear();
        QList<QTreeWidgetItem *> items;
        for (qsizetype i = 0; i < rows.size(); ++i)
            items << new QTreeWidgetItem();
        list->addTopLevelItems(items);
    }
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = list->topLevelItem(i);
        for (int column = 0; column < 3; ++column)
            item->setText(column, rows[i][column]);
        if (!plan_->ahead.events.empty())
            item->setToolTip(2, rows[i][2]);
    }
    platform::setLabelText(ui->summaryLabel, tr("Plan trasy %1: %2")
                                                 .arg(routeName(plan_->timed.route),
                                                      summaryText(plan_->ahead, fromUtf8(separator_))));
}

// Every text the window makes itself, in the windows' language.
void VoyageWindow::putTextsInLanguage()
{
    showRoute();
    if (plan_) {
        showPlanTexts();
        worldmap::MapData data = ui->mapView->mapData();  // where the user moved it, with the ship
        data.markers = markersOf(*plan_);
        ui->mapView->setMapData(std::move(data));
    }
    say(message_, messageIsProblem_);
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
        platform::setLabelText(ui->routeValue, tr("nie wybrano pliku"));
        return;
    }
    const std::size_t points = route_->waypoints.size();
    const QString text = counted(points, tr("%1 — %2 punkt, plik %3 (%4)"), tr("%1 — %2 punkty, plik %3 (%4)"),
                                 tr("%1 — %2 punktów, plik %3 (%4)"))
                             .arg(routeName(*route_), countText(points), fileName(route_->file),
                                  routeHasTimes_ ? tr("z czasami przejścia") : tr("bez czasów przejścia"));
    platform::setLabelText(ui->routeValue, text);
    ui->routeValue->setToolTip(QDir::toNativeSeparators(fromUtf8(route_->file)));
}

// The route as soon as it is read, where no plan is on the screen: the map
// is not left empty while the plan is worked out or waits for its times.
void VoyageWindow::routeRead(const Route &route)
{
    if (!plan_)
        ui->mapView->setMapData(mapOfRoute(route, installation_));
}

// Where no plan is on the screen, the route read last alone on the map, or
// the map without a route.
void VoyageWindow::showUnplannedRoute()
{
    if (plan_)
        return;
    worldmap::MapData data = route_ ? mapOfRoute(*route_, installation_) : worldmap::MapData{};
    data.ship = ui->mapView->mapData().ship;
    ui->mapView->setMapData(std::move(data));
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

void VoyageWindow::say(std::function<QString()> text, bool problem)
{
    message_ = std::move(text);
    messageIsProblem_ = problem;
    const QString shown = message_ ? message_() : QString();
    ui->messageLabel->setVisible(!shown.isEmpty());
    QFont font = ui->messageLabel->font();
    font.setBold(problem);
    ui->messageLabel->setFont(font);
    ui->messageLabel->setText(shown);
    ui->messageLabel->setAccessibleName(problem ? tr("Problem") : tr("Komunikat"));
    ui->messageLabel->setAccessibleDescription(shown);
}

QString VoyageWindow::hoverText(std::size_t sample) const
{
    if (!plan_ || sample >= plan_->ahead.samples.size())
        return QString();
    const AheadResult &ahead = plan_->ahead;
    const SampleAhead &s = ahead.samples[sample];
    const QString separator = fromUtf8(separator_);
    QStringList lines;
    lines << tr("%1 UTC, %2 Mm od wyjścia")
                 .arg(utcMinuteText(s.where.time), countText(std::size_t(std::llround(s.where.distanceRunNm))));
    lines << tr("%1, kurs nad dnem %2°")
                 .arg(worldmap::positionText({s.where.longitude, s.where.latitude}),
                      tenthsText(s.where.course, separator));
    const pointing::Installation &installation = ahead.installation;
    for (std::size_t k = 0; k < installation.satellites.size(); ++k) {
        const SatelliteAhead &a = ahead.satellite(sample, k);
        pointing::SatelliteJudgement judged;
        judged.verdict = a.verdict;
        if (a.zone >= 0)
            judged.zoneName = installation.zones[std::size_t(a.zone)].name;
        lines << tr("%1: elewacja %2°, azymut %3°, od dziobu %4° — %5")
                     .arg(fromUtf8(installation.satellites[k].name), tenthsText(a.shown.elevation, separator),
                          tenthsText(a.shown.azimuth, separator), tenthsText(a.bearingFromBow, separator),
                          fromUtf8(pointing::verdictText(judged, installation.mask, separator_, language::current())));
    }
    lines << tr("Satelita do użycia: %1").arg(satelliteName(ahead, s.recommended));
    return lines.join(u'\n');
}

void VoyageWindow::chooseRoute()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Otwórz trasę"), folder_,
        tr("Trasy RTZ i GPX (*.rtz *.RTZ *.gpx *.GPX);;RTZ (*.rtz *.RTZ);;GPX (*.gpx *.GPX);;Wszystkie pliki (*)"));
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
    return withSuffix(QFileDialog::getSaveFileName(this, tr("Eksport %1").arg(kind), suggested,
                                                   QStringLiteral("%1 (*.%2)").arg(kind, suffix)),
                      suffix);
}

// Why an export wrote nothing: there is no plan, the PDF could not be made,
// or the file could not be written (with the system's reason).
std::function<QString()> VoyageWindow::exportProblem(const QString &path, Export what,
                                                     const std::optional<QString> &reason)
{
    const QString file = QDir::toNativeSeparators(path);
    switch (what) {
    case Export::NoPlan: return [] { return tr("Nie ma planu do zapisania: najpierw otwórz trasę."); };
    case Export::NoPdf: return [] { return tr("Nie udało się utworzyć dokumentu PDF."); };
    case Export::NotWritten:
        return [file, reason = reason.value_or(QString())] {
            return tr("Nie udało się zapisać pliku %1: %2.").arg(file, reason);
        };
    }
    return nullptr;
}

std::optional<QString> VoyageWindow::exportPdf(const QString &path)
{
    std::function<QString()> problem;
    if (!plan_) {
        problem = exportProblem(path, Export::NoPlan);
    } else {
        const QByteArray pdf =
            planPdf(*plan_, ui->mapView->mapData(), ui->timelineView->timeline(), fromUtf8(separator_));
        if (pdf.isEmpty())
            problem = exportProblem(path, Export::NoPdf);
        else if (const std::optional<QString> reason = writeWhole(path, pdf))
            problem = exportProblem(path, Export::NotWritten, reason);
    }
    if (problem) {
        say(problem);
        return problem();
    }
    say([file = QDir::toNativeSeparators(path)] { return tr("Zapisano plan w pliku %1.").arg(file); }, false);
    return std::nullopt;
}

std::optional<QString> VoyageWindow::exportCsv(const QString &path)
{
    std::function<QString()> problem;
    if (!plan_) {
        problem = exportProblem(path, Export::NoPlan);
    } else {
        const std::string csv = samplesCsv(plan_->ahead, separator_, language::current());
        if (const std::optional<QString> reason = writeWhole(path, QByteArray(csv.data(), qsizetype(csv.size()))))
            problem = exportProblem(path, Export::NotWritten, reason);
    }
    if (problem) {
        say(problem);
        return problem();
    }
    say([file = QDir::toNativeSeparators(path), samples = plan_->ahead.samples.size()] {
        return counted(samples, tr("Zapisano %1 próbkę w pliku %2."), tr("Zapisano %1 próbki w pliku %2."),
                       tr("Zapisano %1 próbek w pliku %2."))
            .arg(countText(samples), file);
    },
        false);
    return std::nullopt;
}

} // namespace voyage
