#include "voyage/planworker.h"

#include <QThread>

#include <algorithm>

namespace voyage {

PlanWorker::PlanWorker(QObject *parent) : QObject(parent) {}

PlanWorker::~PlanWorker()
{
    for (const std::shared_ptr<Job> &job : jobs_)
        job->cancel = true;
    for (const std::shared_ptr<Job> &job : jobs_) {
        job->thread->wait();
        delete job->thread;
    }
    // Outcomes already posted go with this object's posted events.
}

void PlanWorker::start(PlanRequest request)
{
    cancel();
    auto job = std::make_shared<Job>();
    job->thread = QThread::create([this, job, request = std::move(request)] {
        const auto read = [this, job](const Route &route) {
            QMetaObject::invokeMethod(
                this,
                [this, job, route] {
                    if (job == current_)
                        emit routeRead(route);
                },
                Qt::QueuedConnection);
        };
        auto outcome = std::make_shared<PlanOutcome>(computePlan(request, job->cancel, job->done, job->total, read));
        // This object outlives the thread: its destructor waits for it.
        QMetaObject::invokeMethod(
            this, [this, job, outcome] { end(job, std::move(*outcome)); }, Qt::QueuedConnection);
    });
    job->thread->setObjectName(QStringLiteral("voyage plan"));
    jobs_.push_back(job);
    current_ = job;
    job->thread->start(QThread::LowPriority);
}

void PlanWorker::cancel()
{
    if (current_)
        current_->cancel = true;
    current_.reset();
}

std::size_t PlanWorker::done() const { return current_ ? current_->done.load() : 0; }
std::size_t PlanWorker::total() const { return current_ ? current_->total.load() : 0; }

void PlanWorker::end(const std::shared_ptr<Job> &job, PlanOutcome outcome)
{
    // The thread has handed over its outcome and is ending: waiting for it
    // takes no time.
    job->thread->wait();
    delete job->thread;
    job->thread = nullptr;
    jobs_.erase(std::remove(jobs_.begin(), jobs_.end(), job), jobs_.end());
    if (job != current_)
        return;  // cancelled, or superseded by a newer request
    current_.reset();
    if (!outcome.cancelled)
        emit finished(outcome);
}

} // namespace voyage
