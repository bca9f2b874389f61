#include "battle/kernel/ParallelJob.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Battle {

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint64_t Pack(int step, int part) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(step)) << 32) | static_cast<uint32_t>(part);
}
constexpr int StepOf(uint64_t word) { return static_cast<int>(word >> 32); }
constexpr int PartOf(uint64_t word) { return static_cast<int>(static_cast<uint32_t>(word)); }

constexpr std::chrono::milliseconds CancelPoll{20};

// Calls add(start, length) for `parts` consecutive parts of `count` indices from `first`,
// the first count mod parts one longer.
template <typename Add>
void ForEachPart(int first, int count, int parts, Add add) {
    const int length = count / parts;
    const int longer = count % parts;
    int start = first;
    for (int p = 0; p < parts; ++p) {
        const int len = length + (p < longer ? 1 : 0);
        add(start, len);
        start += len;
    }
}

}  // namespace

// State shared by the job and the pool tasks running it; a task keeps it alive. Each range
// may be cut into a few consecutive pieces, claimed through one word (step, next piece), so
// whichever worker comes first runs the next piece; the battle thread waiting in Complete
// only waits. A range whose indices cost more than the others is thus shared out instead of
// keeping every other worker waiting at the end of the step. Pool tasks are only
// invitations to claim; one that finds nothing left returns at once.
class ParallelJob::Run final : public IPoolWork, public std::enable_shared_from_this<Run> {
public:
    // Room for the largest split and cut is made here, so that a count or a cut that grows
    // during a battle allocates nothing.
    Run(std::vector<ParallelJobDelegate> steps, JobPool& pool, int workers)
        : steps_(std::move(steps)),
          pool_(pool),
          piecesLeft_(static_cast<size_t>(workers)),
          failedThisStep_(static_cast<size_t>(workers)),
          rangeFailures_(static_cast<size_t>(workers)) {
        ranges_.reserve(static_cast<size_t>(workers));
        pieces_.reserve(static_cast<size_t>(workers) * MaxPiecesPerRange);
    }

    bool HasSteps() const { return !steps_.empty(); }
    int Workers() const { return static_cast<int>(rangeFailures_.size()); }
    int StepCount() const { return static_cast<int>(steps_.size()); }

    // invite: how many pool tasks each step asks for (at least one, at most the ranges);
    // pieces: into how many pieces each range is cut (at most its length).
    void Begin(int count, int workers, bool timed, int invite, int pieces) {
        Close();
        SplitFor(count, workers);
        const int ranges = static_cast<int>(ranges_.size());
        Cut(pieces);
        // More helpers than the pool finds worth it make the run slower, not faster.
        invite_ = std::clamp(std::min(invite, pool_.Helpers()), 1, ranges);
        parts_.store(static_cast<int>(pieces_.size()), std::memory_order_relaxed);
        ClearFailures();
        timed_ = timed;
        workNs_.store(0, std::memory_order_relaxed);
        ResetPiecesLeft();
        remaining_.store(ranges, std::memory_order_relaxed);
        finished_.store(false, std::memory_order_relaxed);
        claim_.store(Pack(0, 0), std::memory_order_release);
        // A worker that is awake takes these soon, without the cost of a wake-up; should none
        // have by the time Complete stops spinning, Complete wakes one (see WaitUntil).
        pool_.EnqueueHelpers(shared_from_this(), invite_);
    }

    // A run that Complete will do inline: running until then, nothing for the pool.
    void Defer() {
        Close();
        finished_.store(false, std::memory_order_relaxed);
    }

    // Every range of every step in order on this thread, after Defer. The indices run in one
    // loop, whatever the number of ranges: only a failure lays out the ranges, to know its
    // own, so a job on many workers costs no more here than on one.
    void RunInline(int count) {
        ClearFailures();
        for (int step = 0; step < static_cast<int>(steps_.size()); ++step) {
            RunStepInline(step, count);
        }
        remaining_.store(0, std::memory_order_relaxed);
        finished_.store(true, std::memory_order_release);
    }

    void RunPart(int) noexcept override {
        while (TryRunOne()) {
        }
    }

    // Claims the next piece of the current step and runs it; false when none is left.
    bool TryRunOne() noexcept {
        uint64_t word = claim_.load(std::memory_order_acquire);
        for (;;) {
            if (!IsClaimable(word)) {
                return false;
            }
            if (claim_.compare_exchange_weak(word, word + 1, std::memory_order_acq_rel, std::memory_order_acquire)) {
                const int step = StepOf(word);
                const Piece piece = pieces_[static_cast<size_t>(PartOf(word))];
                if (timed_) {
                    const auto begin = Clock::now();
                    RunIndices(step, piece.start, piece.length, piece.range);
                    workNs_.fetch_add(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - begin).count(),
                                      std::memory_order_relaxed);
                } else {
                    RunIndices(step, piece.start, piece.length, piece.range);
                }
                if (piecesLeft_[static_cast<size_t>(piece.range)].fetch_sub(1, std::memory_order_acq_rel) == 1) {
                    FinishRange(step);
                }
                return true;
            }
        }
    }

    bool Finished() const { return finished_.load(std::memory_order_acquire); }

    enum class Joined { Finished, TimedOut, Cancelled };

    // Waits, running nothing (a step that never returns must not keep this thread), until
    // the run finishes, the deadline passes or (when observed) the pool is cancelled.
    Joined WaitUntil(Clock::time_point deadline, bool observeCancel = true) {
        for (int round = 0; round < JobPool::SpinRounds; ++round) {
            if (Finished()) {
                return Joined::Finished;
            }
            JobPool::SpinPause(round);
        }
        // Nobody took a piece yet: the awake workers may all be busy, or caught in a step that
        // never returns. One more invitation wakes a sleeper unless a worker spins. Once a
        // worker has begun, it claims the rest itself.
        if (claim_.load(std::memory_order_acquire) == Pack(0, 0) && !Finished()) {
            pool_.EnqueueParts(shared_from_this(), 1);
        }
        std::unique_lock lock(mutex_);
        for (;;) {
            if (Finished()) {
                return Joined::Finished;
            }
            if (observeCancel && pool_.IsCancelled()) {
                return Joined::Cancelled;
            }
            const auto now = Clock::now();
            if (now >= deadline) {
                return Joined::TimedOut;
            }
            waiting_.store(true, std::memory_order_seq_cst);
            // Sliced, so that a cancellation at quit is seen while waiting.
            const auto until = observeCancel ? std::min(deadline, now + CancelPoll) : deadline;
            done_.wait_until(lock, until, [this] { return finished_.load(std::memory_order_seq_cst); });
            waiting_.store(false, std::memory_order_relaxed);
        }
    }

    // Gives up on a run that did not finish: no piece can be claimed any more, no step opens,
    // and a piece still running stops before its next index.
    void Abandon() {
        abandoned_.store(true, std::memory_order_seq_cst);
        Close();
        for (auto& failed : failedThisStep_) {
            failed.store(true, std::memory_order_seq_cst);
        }
    }

    int64_t WorkNs() const { return workNs_.load(std::memory_order_relaxed); }
    // The steps not yet begun, the current one counted: every step while the first runs,
    // none once the run has finished (or was given up).
    int StepsLeft() const {
        return std::max(0, StepCount() - StepOf(claim_.load(std::memory_order_acquire)));
    }
    // The ranges of the last run; an inline run lays them out here if it has not yet.
    int Parts(int count) {
        SplitFor(count, Workers());
        return static_cast<int>(ranges_.size());
    }
    int Active() const { return remaining_.load(std::memory_order_acquire); }

    // After the run finished: the failure of the first range that failed, or none.
    std::exception_ptr FirstFailure() const {
        if (!anyFailure_.load(std::memory_order_acquire)) {
            return nullptr;
        }
        std::lock_guard lock(mutex_);
        for (size_t r = 0; r < ranges_.size(); ++r) {
            if (rangeFailures_[r]) {
                return rangeFailures_[r];
            }
        }
        return nullptr;
    }

private:
    // The ranges of a count stay laid out until the count changes.
    void SplitFor(int count, int workers) {
        if (count != splitCount_) {
            SplitInto(count, workers, ranges_);
            splitCount_ = count;
        }
    }

    void ClearFailures() {
        if (!anyFailure_.load(std::memory_order_acquire)) {
            return;
        }
        std::lock_guard lock(mutex_);
        for (auto& failure : rangeFailures_) {
            failure = nullptr;
        }
        anyFailure_.store(false, std::memory_order_release);
    }

    // One step of an inline run: as RunIndices over every range in turn, a failure skipping
    // the rest of its range.
    void RunStepInline(int step, int count) noexcept {
        const auto& execute = steps_[static_cast<size_t>(step)];
        int i = 0;
        while (i < count) {
            try {
                for (; i < count; ++i) {
                    execute(i);
                }
            } catch (...) {
                SplitFor(count, Workers());
                size_t r = 0;
                while (ranges_[r].start + ranges_[r].length <= i) {
                    ++r;
                }
                RecordFailure(r, std::current_exception());
                i = ranges_[r].start + ranges_[r].length;
            }
        }
    }

    void RecordFailure(size_t range, std::exception_ptr failure) {
        std::lock_guard lock(mutex_);
        auto& recorded = rangeFailures_[range];
        recorded = recorded ? std::make_exception_ptr(Ember::AggregateException({recorded, std::move(failure)}))
                            : std::move(failure);
        anyFailure_.store(true, std::memory_order_release);
    }
    struct Piece {
        int start;
        int length;
        int range;
    };

    // A range's pieces: as asked, but never more than its indices.
    int PiecesOf(const Range& range) const { return std::clamp(piecesPerRange_, 1, range.length); }

    // Cuts every range into its consecutive pieces.
    void Cut(int pieces) {
        piecesPerRange_ = pieces;
        pieces_.clear();
        for (int r = 0; r < static_cast<int>(ranges_.size()); ++r) {
            const Range& range = ranges_[static_cast<size_t>(r)];
            ForEachPart(range.start, range.length, PiecesOf(range),
                        [&](int start, int length) { pieces_.push_back({start, length, r}); });
        }
    }

    // Before a step opens: every range has all its pieces still to run.
    void ResetPiecesLeft() {
        for (size_t r = 0; r < ranges_.size(); ++r) {
            piecesLeft_[r].store(PiecesOf(ranges_[r]), std::memory_order_relaxed);
            failedThisStep_[r].store(false, std::memory_order_relaxed);
        }
    }

    bool IsClaimable(uint64_t word) const {
        return StepOf(word) < static_cast<int>(steps_.size()) && PartOf(word) < parts_.load(std::memory_order_acquire);
    }

    // No range can be claimed until the next Begin opens step 0, so a pool task left over
    // from an earlier run cannot take a range while the ranges are laid out anew.
    void Close() { claim_.store(Pack(static_cast<int>(steps_.size()), 0), std::memory_order_seq_cst); }

    // A failure skips the rest of its range in this step; the range keeps its failures of
    // earlier steps too, the earlier first.
    void RunIndices(int step, int start, int length, int range) noexcept {
        const auto& execute = steps_[static_cast<size_t>(step)];
        auto& failed = failedThisStep_[static_cast<size_t>(range)];
        for (int i = start; i < start + length; ++i) {
            if (failed.load(std::memory_order_acquire)) {
                return;
            }
            try {
                execute(i);
            } catch (...) {
                failed.store(true, std::memory_order_release);
                RecordFailure(static_cast<size_t>(range), std::current_exception());
                return;
            }
        }
    }

    // The thread that ends a step's last range opens the next step and goes on claiming;
    // after the last step it marks the run finished. Reads nothing of the run after that:
    // the battle thread may then start the next run over the same state.
    void FinishRange(int step) noexcept {
        if (remaining_.fetch_sub(1, std::memory_order_acq_rel) != 1) {
            return;
        }
        const int parts = static_cast<int>(ranges_.size());
        // Read before the next step opens: once it does, the battle thread may finish the run
        // and begin the next one, which rewrites the invitation count.
        const int invite = invite_;
        if (static_cast<size_t>(step) + 1 < steps_.size()) {
            if (abandoned_.load(std::memory_order_seq_cst)) {
                return;
            }
            remaining_.store(parts, std::memory_order_relaxed);
            ResetPiecesLeft();
            // Every piece of this step is claimed, so only Abandon changes the word meanwhile:
            // then the next step stays closed.
            uint64_t closed = claim_.load(std::memory_order_acquire);
            if (StepOf(closed) != step ||
                !claim_.compare_exchange_strong(closed, Pack(step + 1, 0), std::memory_order_seq_cst)) {
                return;
            }
            // This worker goes on claiming, so the others are only invited to help.
            pool_.EnqueueHelpers(shared_from_this(), invite - 1);
            return;
        }
        finished_.store(true, std::memory_order_seq_cst);
        WakeWaiter();
    }

    void WakeWaiter() {
        if (waiting_.load(std::memory_order_seq_cst)) {
            std::lock_guard lock(mutex_);
            done_.notify_all();
        }
    }

    const std::vector<ParallelJobDelegate> steps_;
    JobPool& pool_;
    std::vector<Range> ranges_;
    int splitCount_ = -1;
    std::vector<Piece> pieces_;
    int piecesPerRange_ = 1;
    // Per range, its pieces of the current step not yet finished.
    std::vector<std::atomic<int>> piecesLeft_;
    // Per range: it failed in the current step, so its other indices are skipped.
    std::vector<std::atomic<bool>> failedThisStep_;
    std::atomic<uint64_t> claim_{Pack(0, 0)};
    std::atomic<int> parts_{0};
    std::atomic<int> remaining_{0};
    std::atomic<bool> finished_{true};
    std::atomic<bool> waiting_{false};
    std::atomic<bool> abandoned_{false};
    std::atomic<int64_t> workNs_{0};
    // Some range has a failure recorded since the failures were last cleared.
    std::atomic<bool> anyFailure_{false};
    bool timed_ = false;
    int invite_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable done_;
    // Per range, what failed in this start.
    std::vector<std::exception_ptr> rangeFailures_;
};

ParallelJob::ParallelJob(std::vector<ParallelJobDelegate> steps, int workers, std::chrono::milliseconds timeout,
                         JobPool& pool)
    : run_(std::make_shared<Run>(std::move(steps), pool, workers < 1 ? WorkersWhenUnset : workers)),
      workers_(workers < 1 ? WorkersWhenUnset : workers),
      timeout_(timeout) {}

ParallelJob::~ParallelJob() {
    // A deferred run never started: there is nothing to wait for.
    if (scheduled_ && !deferred_ && run_->WaitUntil(Clock::now() + timeout_, false) != Run::Joined::Finished) {
        run_->Abandon();
    }
}

void ParallelJob::Start(int count) {
    if (scheduled_) {
        throw Ember::InvalidOperationException("Job already running!");
    }
    if (count <= 0 || !run_->HasSteps()) {
        return;
    }
    scheduled_ = true;
    count_ = count;
    // Small work costs less on this thread than the hand-over to the pool; it runs when
    // Complete is called, so Start still returns at once. The estimate comes from earlier
    // runs; a job's first run is measured here, so a battle whose jobs are all small never
    // wakes the pool's workers.
    const bool measured = nsPerIndex_ >= 0;
    bool runInline = inlineBelow_.count() > 0 && (!measured || nsPerIndex_ * count < inlineBelow_.count());
    if (measured && !runInline && inlineBelow_.count() > 0) {
        // Larger work goes the way that cost this thread less per index when last measured:
        // the hand-over, and the battle's data moving to other cores, can cost more than the
        // helpers save, and a pooled job may instead run while this thread completes the
        // jobs started before it. The other way is measured again now and then, twice as
        // seldom each time it was measured slower, so a settled choice costs next to nothing.
        const bool inlineFaster = inlineWallPerIndex_ < 0 || inlineWallPerIndex_ <= poolWallPerIndex_;
        if (probed_) {
            probed_ = false;
            probeEvery_ = inlineFaster == probedFrom_ ? std::min(probeEvery_ * 2, MaxProbeEvery) : ProbeEveryNthRun;
        }
        runInline = inlineFaster;
        if (++runsSinceProbe_ >= probeEvery_) {
            runsSinceProbe_ = 0;
            probed_ = true;
            probedFrom_ = inlineFaster;
            runInline = !inlineFaster;
        }
    }
    if (runInline) {
        deferred_ = true;
        // Every inline run is timed against the time-out; work far below the bound updates
        // the estimate only every TimeEveryNthRun-th run, as a pooled run does.
        timedRun_ = !measured || nsPerIndex_ * count * 2 >= inlineBelow_.count() ||
                    ++runsSinceTimed_ >= TimeEveryNthRun;
        if (timedRun_) {
            runsSinceTimed_ = 0;
        }
        run_->Defer();
        return;
    }
    timedRun_ = nsPerIndex_ < 0 || ++runsSinceTimed_ >= TimeEveryNthRun;
    if (timedRun_) {
        runsSinceTimed_ = 0;
    }
    // Each woken worker costs a wake-up and a hand-over: ask for one per HelperWork of a
    // step's work (as estimated), the first run for all. Whoever runs a range, the ranges
    // and their results stay the same.
    // A range is cut into pieces of about PieceWork each, so that the threads that finish
    // their share early take over the rest of a slower range.
    int invite = workers_;
    int pieces = 1;
    if (nsPerIndex_ >= 0) {
        const int64_t stepWork = nsPerIndex_ * count / static_cast<int64_t>(run_->StepCount());
        invite = static_cast<int>(std::min<int64_t>(workers_, stepWork / HelperWork.count()));
        const int64_t rangeWork = stepWork / std::min(count, workers_);
        pieces = static_cast<int>(std::clamp<int64_t>(rangeWork / PieceWork.count(), 1, MaxPiecesPerRange));
    }
    const auto begin = Clock::now();
    run_->Begin(count, workers_, timedRun_, invite, pieces);
    startCost_ = Clock::now() - begin;
}

void ParallelJob::Complete() {
    if (!scheduled_) {
        return;
    }
    if (failure_) {
        throw Ember::AggregateException({failure_});
    }
    // The time-out counts from this call, on either path: work the battle did since Start is
    // not the job's, and a Complete after one that timed out waits again for the same run.
    const auto entered = Clock::now();
    if (deferred_) {
        CompleteInline(entered);
        return;
    }
    // What a pooled run costs the battle thread: handing it over and waiting for it here.
    // Other jobs may run on the pool meanwhile, so the time since Start would overstate it.
    const bool pooled = !lateInline_;
    lateInline_ = false;
    const auto joined = run_->WaitUntil(entered + timeout_);
    if (joined == Run::Joined::Cancelled) {
        throw Ember::OperationCanceledException();
    }
    if (joined != Run::Joined::Finished) {
        ThrowTimeout();
    }
    if (pooled) {
        poolWallPerIndex_ =
            std::chrono::duration_cast<std::chrono::nanoseconds>(startCost_ + (Clock::now() - entered)).count() /
            count_;
    }
    if (timedRun_) {
        nsPerIndex_ = run_->WorkNs() / count_;
        timedRun_ = false;
    }
    // A failed job stays scheduled: the battle cannot step on with its results missing.
    failure_ = run_->FirstFailure();
    if (failure_) {
        throw Ember::AggregateException({failure_});
    }
    scheduled_ = false;
}

// Every run on this thread is timed, one clock read after it: it cannot be cut short, but
// one that took longer than the time-out raises it afterwards. A call that never returns
// keeps this thread, as any call on it would.
void ParallelJob::CompleteInline(Clock::time_point entered) {
    deferred_ = false;
    run_->RunInline(count_);
    const auto took = Clock::now() - entered;
    if (std::exchange(timedRun_, false)) {
        nsPerIndex_ = std::chrono::duration_cast<std::chrono::nanoseconds>(took).count() / count_;
        inlineWallPerIndex_ = nsPerIndex_;
    }
    if (took >= timeout_) {
        // The job stays scheduled; the next Complete finds the run finished.
        lateInline_ = true;
        ThrowTimeout();
    }
    // A failed job stays scheduled: the battle cannot step on with its results missing.
    failure_ = run_->FirstFailure();
    if (failure_) {
        throw Ember::AggregateException({failure_});
    }
    scheduled_ = false;
}

void ParallelJob::ThrowTimeout() {
    throw Ember::InvalidOperationException(Ember::Format("Timeout waiting job! step:{0} workers:{1} active:{2}",
                                                         run_->StepsLeft(), run_->Parts(count_), run_->Active()));
}

bool ParallelJob::IsRunning() const { return scheduled_ && !run_->Finished(); }

void ParallelJob::SplitInto(int count, int workers, std::vector<Range>& ranges) {
    ranges.clear();
    if (count <= 0 || workers <= 0) {
        return;
    }
    ForEachPart(0, count, std::min(count, workers), [&](int start, int length) { ranges.push_back({start, length}); });
}

std::vector<ParallelJob::Range> ParallelJob::Split(int count, int workers) {
    std::vector<Range> ranges;
    SplitInto(count, workers, ranges);
    return ranges;
}

void ParallelJob::CancelAtQuit() { JobPool::Shared().Cancel(); }

std::shared_ptr<IParallelJob::ParallelJobFactory> ParallelJob::Factory() {
    return std::make_shared<ParallelJobFactory>(
        [](std::vector<ParallelJobDelegate> steps) -> std::unique_ptr<IParallelJob> {
            return std::make_unique<ParallelJob>(std::move(steps), DefaultWorkers);
        });
}

}  // namespace Battle
