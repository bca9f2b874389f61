#pragma once
// The host's job runner on the shared pool: the indices of a step are split into at most
// `workers` consecutive ranges (the first count mod n ranges one longer); the pool's
// workers run them, a costly range in a few pieces; the next step starts when the last range
// of the previous one has finished. The thread waiting in Complete only waits: a step that
// never returns must not keep it past the time-out. Results are the same whoever runs a
// range.

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "battle/kernel/IParallelJob.h"
#include "battle/kernel/JobPool.h"

namespace Battle {

class ParallelJob final : public IParallelJob {
public:
    static constexpr int DefaultWorkers = JobPool::WorkerCount;
    static constexpr std::chrono::milliseconds DefaultTimeout{5000};
    // A requested worker count below 1 gives this many.
    static constexpr int WorkersWhenUnset = 8;
    // A run asks the pool for one worker per this much of a step's estimated work (at least
    // one, at most the ranges): on a busy machine a wake-up and hand-over costs several
    // microseconds, so a small job is better split among few threads.
    static constexpr std::chrono::nanoseconds HelperWork{20000};
    // A run cuts each range into pieces of about this much estimated work, at most
    // MaxPiecesPerRange of them, each claimed by whichever worker is free.
    static constexpr std::chrono::nanoseconds PieceWork{4000};
    static constexpr int MaxPiecesPerRange = 4;
    // Runs measure their work (a clock read around each piece) this seldom.
    static constexpr int TimeEveryNthRun = 8;

    explicit ParallelJob(std::vector<ParallelJobDelegate> steps, int workers = DefaultWorkers,
                         std::chrono::milliseconds timeout = DefaultTimeout, JobPool& pool = JobPool::Shared());
    ParallelJob(const ParallelJob&) = delete;
    ParallelJob& operator=(const ParallelJob&) = delete;
    // Waits for a run still in flight (one that timed out), whose steps read the job's data,
    // for at most the time-out; a run still going then is abandoned: none of its indices
    // begins any more, and a step call that never returns keeps its pool worker.
    ~ParallelJob() override;

    void Start(int count) override;
    // Waits until the time-out after Start has passed, running nothing itself. A failing
    // index skips the rest of its range in that step; Complete raises an AggregateException
    // of the first failing range's failure (itself an aggregate when the range failed in
    // several steps), and the job stays scheduled: every later Complete raises it again and
    // every Start is refused. After a time-out the job stays scheduled too, and a later
    // Complete waits afresh.
    void Complete() override;
    bool IsRunning() const override;

    // The host's quit handling calls this: the shared pool's threads end, and a Complete
    // waiting on it ends with an OperationCanceledException.
    static void CancelAtQuit();

    // The factory every host registers: ParallelJob(steps, 16).
    static std::shared_ptr<ParallelJobFactory> Factory();

    struct Range {
        int start;
        int length;
        bool operator==(const Range&) const = default;
    };
    // Consecutive ranges over 0 .. count - 1, at most `workers` of them.
    static std::vector<Range> Split(int count, int workers);
    // The same into a reused list, so a restart allocates nothing.
    static void SplitInto(int count, int workers, std::vector<Range>& ranges);

private:
    class Run;

    std::shared_ptr<Run> run_;
    int workers_;
    std::chrono::milliseconds timeout_;
    bool scheduled_ = false;
    int count_ = 0;
    // Work per index of the last measured run; -1 before the first.
    int64_t nsPerIndex_ = -1;
    int runsSinceTimed_ = 0;
    bool timedRun_ = false;
    std::chrono::steady_clock::time_point deadline_{};
    std::exception_ptr failure_;
};

}  // namespace Battle
