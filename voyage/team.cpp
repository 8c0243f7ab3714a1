#include "voyage/team.h"

#include <chrono>

namespace voyage {

namespace {

// How long a thread keeps looking before it sleeps: longer than the gap
// between two blocks of a look-ahead, far shorter than anything a person
// would notice.
constexpr auto awake = std::chrono::microseconds(500);

void pause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

} // namespace

Team::Team(unsigned threads)
{
    for (unsigned t = 1; t < threads; ++t)
        others_.emplace_back(&Team::serve, this, t);
}

Team::~Team()
{
    stopping_ = true;
    round_.fetch_add(1, std::memory_order_release);
    tell(newRound_);
    for (std::thread &other : others_)
        other.join();
}

// Sleeping is on a condition variable, not std::atomic's wait: with the
// MinGW-w64 C++ library of Debian 12, under Wine, a thread asleep in
// std::atomic's wait was at times never woken.
//
// A sleeper checks the value holding the mutex and lets go of it only as it
// sleeps; a value changed before the mutex is taken here is seen by the
// sleeper before it sleeps, or the telling wakes it.
void Team::tell(std::condition_variable &changed)
{
    { const std::lock_guard lock(sleeping_); }
    changed.notify_all();
}

unsigned Team::waitWhile(const std::atomic<unsigned> &value, unsigned seen, std::condition_variable &changed)
{
    const auto until = std::chrono::steady_clock::now() + awake;
    for (unsigned spins = 1;; ++spins) {
        if (const unsigned now = value.load(std::memory_order_acquire); now != seen)
            return now;
        if (spins % 64 == 0 && std::chrono::steady_clock::now() > until)
            break;
        pause();
    }
    std::unique_lock lock(sleeping_);
    changed.wait(lock, [&] { return value.load(std::memory_order_acquire) != seen; });
    return value.load(std::memory_order_acquire);
}

void Team::run(const std::function<void(unsigned)> &job, const std::function<void()> &first)
{
    if (!others_.empty()) {
        job_ = &job;
        running_.store(static_cast<unsigned>(others_.size()), std::memory_order_relaxed);
        round_.fetch_add(1, std::memory_order_release);
        tell(newRound_);
    }
    if (first)
        first();
    job(0);
    for (unsigned left; (left = running_.load(std::memory_order_acquire)) != 0;)
        waitWhile(running_, left, othersDone_);
}

void Team::serve(unsigned t)
{
    for (unsigned seen = 0;;) {
        seen = waitWhile(round_, seen, newRound_);
        if (stopping_)
            return;
        (*job_)(t);
        if (running_.fetch_sub(1, std::memory_order_acq_rel) == 1)
            tell(othersDone_);
    }
}

} // namespace voyage
