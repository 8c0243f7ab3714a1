// "Plan podróży": a planned route (RTZ or GPX) looked at ahead, satellite by
// satellite. The route file is opened, timed from its schedule or from the
// departure and speed typed in, and worked out at every step on a worker
// thread, with a progress bar and "Anuluj", while the window stays live.
// Then: the world map with the route, each satellite's point and coverage
// contours, the hand-overs and the ship's live position; the timeline of
// each satellite's elevation with the mask, the blocked stretches, the
// hand-overs and "teraz"; the list of events and a summary; and the plan
// exported as a one-page PDF or its samples as CSV.
//
// Nothing is lost and nothing half-done is shown: a new route replaces the
// plan on the screen only once it has been read and worked out whole; a
// broken file, a route without times, a cancel or a failed export leave the
// plan as it was and say why in words inside the window.
#pragma once

#include "platform/form.h"
#include "pointing/configuration.h"
#include "voyage/voyageplan.h"

#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class VoyageWindow;
}

namespace voyage {

class PlanWorker;

class VoyageWindow final : public platform::Form {
    Q_OBJECT
public:
    explicit VoyageWindow(QWidget *parent = nullptr);
    ~VoyageWindow() override;

    // Reads the route file (a path as the system names it) and works out
    // its plan with what the window holds: the installation, the step and,
    // when ticked or when the file has no times, the departure and speed.
    void openRoute(const QString &path);
    // "Przelicz": the route read last, with what the window holds now.
    void recompute();
    // The antenna's installation; a plan on the screen is worked out again
    // when it changes.
    void setInstallation(const pointing::Installation &installation);
    const pointing::Installation &installation() const { return installation_; }
    // The ship's position from a fresh fix, on each fix; nothing when there
    // is none or it is stale.
    void setLivePosition(std::optional<LivePosition> live);

    // The exports, as the buttons make them once a file is chosen; the
    // reason in words when nothing was written (also shown in the window).
    std::optional<QString> exportPdf(const QString &path);
    std::optional<QString> exportCsv(const QString &path);

    // The plan on the screen, if any, and whether one is being worked out.
    const VoyagePlan *plan() const { return plan_.get(); }
    bool busy() const;

signals:
    // A new plan is on the screen.
    void planShown();
    // The work started or ended (done, failed or cancelled).
    void busyChanged(bool busy);

private:
    void start(PlanRequest request);
    void finished(const PlanOutcome &outcome);
    void cancel();
    void showPlan(std::shared_ptr<const VoyagePlan> plan);
    void showPlanTexts();
    void putTextsInLanguage();
    void showRoute();
    void routeRead(const Route &route);
    void showUnplannedRoute();
    void showLive();
    void updateControls();
    void updateProgress();
    // The message above the map: `text` makes it in the windows' language,
    // now and again whenever the language changes; nothing hides it.
    void say(std::function<QString()> text, bool problem = true);
    enum class Export { NoPlan, NoPdf, NotWritten };
    static std::function<QString()> exportProblem(const QString &path, Export what,
                                                  const std::optional<QString> &reason = std::nullopt);
    void chooseRoute();
    QString chooseExport(const QString &kind, const QString &suffix);
    QString hoverText(std::size_t sample) const;
    std::optional<Departure> typedDeparture() const;

    std::unique_ptr<Ui::VoyageWindow> ui;
    PlanWorker *worker_ = nullptr;
    QTimer progress_;
    pointing::Installation installation_;
    std::string separator_;
    // The route read last (read whole), and whether the file gives its times.
    std::optional<Route> route_;
    bool routeHasTimes_ = false;
    bool refreshing_ = false;                 // the plan on the screen worked out again for a new installation
    std::optional<PlanRequest> running_;      // the work under way
    std::shared_ptr<const VoyagePlan> plan_;  // on the screen
    std::optional<LivePosition> live_;
    QString folder_;  // where the last route was opened from
    std::function<QString()> message_;  // the message shown, made in the language of the moment
    bool messageIsProblem_ = false;
};

} // namespace voyage
