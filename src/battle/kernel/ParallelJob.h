#pragma once
// The host's job runner on the shared pool: the indices of a step are split into at most
// `workers` consecutive ranges (the first count mod n ranges one longer); the pool's
// workers run them, a costly range in a few pieces, while Complete only waits; the next
// step starts when the last range of the previous one has finished. Work too small to pay
// for the hand-over, and larger work that was measured to cost the battle thread less so,
// run on that thread in Complete instead, in index order: only there can a step that never
// returns keep Complete from its time-out. Results are the same either way.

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
    // A run whose work, estimated from earlier runs, stays below this runs inline: about
    // three times the cost of handing a job to the pool and taking it back, measured with
    // battle_jobs_bench (BM_StartCompleteRoundTrip, 16 ranges of empty work).
    static constexpr std::chrono::nanoseconds InlineBelow{15000};
    // A parallel run asks the pool for one worker per this much of a step's estimated work
    // (at least one, at most the ranges): on a busy machine a wake-up and hand-over costs
    // several microseconds, so a small job is better split among few threads.
    static constexpr std::chrono::nanoseconds HelperWork{20000};
    // A pooled run cuts each range into pieces of about this much estimated work, at most
    // MaxPiecesPerRange of them, each claimed by whichever thread is free.
    static constexpr std::chrono::nanoseconds PieceWork{4000};
    static constexpr int MaxPiecesPerRange = 4;
    // Parallel runs measure their work (a clock read around each piece) this seldom, and
    // inline runs of work far below the inline bound update the estimate this seldom.
    static constexpr int TimeEveryNthRun = 8;
    // Work above the inline bound runs inline or on the pool, whichever was faster; the
    // other way is tried again after this many runs, up to MaxProbeEvery while it loses.
    static constexpr int ProbeEveryNthRun = 32;
    static constexpr int MaxProbeEvery = 1024;

    explicit ParallelJob(std::vector<ParallelJobDelegate> steps, int workers = DefaultWorkers,
                         std::chrono::milliseconds timeout = DefaultTimeout, JobPool& pool = JobPool::Shared());
    ParallelJob(const ParallelJob&) = delete;
    ParallelJob& operator=(const ParallelJob&) = delete;
    // Waits a time-out at most for a run still in flight; then none of its indices begins.
    ~ParallelJob() override;

    void Start(int count) override;
    // Waits, running nothing, at most the time-out from this call, and raises the time-out
    // when the run has not finished by then; the job stays scheduled, and the next Complete
    // waits again for the same run. A run on the calling thread cannot be cut short: it
    // raises the time-out when it took longer itself. A failing index skips the rest of its range in that step; Complete raises an
    // AggregateException of the first failing range's failure (itself an aggregate when the
    // range failed in several steps), and the job stays scheduled: every later Complete
    // raises it again and every Start is refused.
    void Complete() override;
    bool IsRunning() const override;

    // Changes the inline bound of this job; zero sends every run to the pool.
    void SetInlineBelow(std::chrono::nanoseconds bound) { inlineBelow_ = bound; }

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

    void CompleteInline(std::chrono::steady_clock::time_point entered);
    [[noreturn]] void ThrowTimeout();

    std::shared_ptr<Run> run_;
    int workers_;
    std::chrono::milliseconds timeout_;
    bool scheduled_ = false;
    std::chrono::nanoseconds inlineBelow_ = InlineBelow;
    int count_ = 0;
    // Work per index of the last measured run; -1 before the first.
    int64_t nsPerIndex_ = -1;
    int runsSinceTimed_ = 0;
    bool timedRun_ = false;
    // Started to run inline: Complete runs it.
    bool deferred_ = false;
    // An inline run that took longer than the time-out: what the next Complete measures is
    // not the pool's.
    bool lateInline_ = false;
    // The battle thread's time per index in Start and Complete for the last run each way;
    // -1 before the first.
    int64_t inlineWallPerIndex_ = -1;
    int64_t poolWallPerIndex_ = -1;
    int runsSinceProbe_ = 0;
    int probeEvery_ = ProbeEveryNthRun;
    // The last run tried the other way; the way that was faster before it.
    bool probed_ = false;
    bool probedFrom_ = false;
    std::chrono::steady_clock::duration startCost_{};
    std::exception_ptr failure_;
};

}  // namespace Battle
