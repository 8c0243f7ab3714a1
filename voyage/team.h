// A few threads kept for work that is shared out block after block: the
// caller's thread and the team's others run the same job at once, each with
// its own number, and the call returns when all are done.
//
// Between two blocks the others wait a moment awake (spinning) before they
// sleep: a block that follows soon finds them running. On a virtual machine
// a processor that goes idle is handed back to the host, and waking it again
// can take longer than a block's work; threads started anew for each block
// pay that every time, and their start besides.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace voyage {

class Team {
public:
    // `threads` in all, the caller's among them (at least 1).
    explicit Team(unsigned threads);
    ~Team();
    Team(const Team &) = delete;
    Team &operator=(const Team &) = delete;

    unsigned size() const { return static_cast<unsigned>(others_.size()) + 1; }

    // job(0) on the caller's thread, after `first` (when given), and job(t)
    // for each other t at the same time; returns when all have returned.
    // Neither `first` nor the job may throw.
    void run(const std::function<void(unsigned)> &job, const std::function<void()> &first = {});

private:
    void serve(unsigned t);
    // Until `value` is no longer `seen`, then what it is: awake a moment,
    // then asleep until `changed` is told.
    unsigned waitWhile(const std::atomic<unsigned> &value, unsigned seen, std::condition_variable &changed);
    void tell(std::condition_variable &changed);

    std::vector<std::thread> others_;
    const std::function<void(unsigned)> *job_ = nullptr;
    std::atomic<unsigned> round_{0};    // one more for each job given out
    std::atomic<unsigned> running_{0};  // the others still at the job
    bool stopping_ = false;             // set before the last round: leave
    std::mutex sleeping_;               // held to sleep on, and to wake
    std::condition_variable newRound_, othersDone_;
};

} // namespace voyage
