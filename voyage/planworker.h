// Works out voyage plans on a thread of their own, one at a time, so that
// the window's event loop keeps turning: a new request or cancel() leaves
// the running one to stop at its next piece, and only the newest request's
// outcome is delivered, on the thread that owns the worker. The thread never
// touches a widget. Destroying the worker cancels and waits for every
// thread it started.
#pragma once

#include "voyage/voyageplan.h"

#include <QObject>

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

class QThread;

namespace voyage {

class PlanWorker final : public QObject {
    Q_OBJECT
public:
    explicit PlanWorker(QObject *parent = nullptr);
    ~PlanWorker() override;

    // Starts working out `request`; a request still running is cancelled.
    void start(PlanRequest request);
    // Cancels the running request: its outcome is never delivered.
    void cancel();
    bool busy() const { return current_ != nullptr; }

    // The running request's progress: samples worked out of those in all
    // (0 in all while the route is read and timed).
    std::size_t done() const;
    std::size_t total() const;

signals:
    // The newest request's route, read whole, while it is still being
    // timed and worked out (its outcome follows).
    void routeRead(const voyage::Route &route);
    // The newest request's outcome, unless it was cancelled.
    void finished(const voyage::PlanOutcome &outcome);

private:
    struct Job {
        std::atomic<bool> cancel{false};
        std::atomic<std::size_t> done{0}, total{0};
        QThread *thread = nullptr;
    };
    void end(const std::shared_ptr<Job> &job, PlanOutcome outcome);

    std::vector<std::shared_ptr<Job>> jobs_;  // started and not yet ended, the cancelled ones too
    std::shared_ptr<Job> current_;
};

} // namespace voyage
