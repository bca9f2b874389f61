#include "battle/regression/BattleBatchScheduler.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Battle {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kWaitSlice{1000};
constexpr std::chrono::seconds kReportInterval{1};
// How often a slot wait looks at the token.
constexpr std::chrono::milliseconds kTokenPoll{20};

// Set once, never reset; waits are timed.
class ManualResetSignal {
public:
    void Set() {
        {
            std::lock_guard lock(mutex_);
            set_ = true;
        }
        changed_.notify_all();
    }

    bool WaitFor(std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [this] { return set_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool set_ = false;
};

// Joins every started thread when the batch is left, also by an error.
class JoinAll {
public:
    explicit JoinAll(std::vector<std::thread>& threads) : threads_(threads) {}
    JoinAll(const JoinAll&) = delete;
    JoinAll& operator=(const JoinAll&) = delete;
    ~JoinAll() {
        for (std::thread& thread : threads_) {
            if (thread.joinable()) {
                thread.join();
            }
        }
    }

private:
    std::vector<std::thread>& threads_;
};

}  // namespace

void BattleBatchScheduler::Run(size_t count, const Work& work, int32_t slots, const Ember::CancellationToken& token,
                               const Progress& progress) {
    if (slots < 1 || slots > MaxSlots) {
        throw Ember::ArgumentOutOfRangeException("slots", std::to_string(slots),
                                                 Ember::Format("Battles at once must be 1 to {0}.", MaxSlots));
    }
    if (progress) {
        progress(0.0F);
    }
    // An empty batch would never set the signal.
    if (count == 0) {
        return;
    }

    std::counting_semaphore<MaxSlots> freeSlots(slots);
    ManualResetSignal allDone;
    std::atomic<size_t> pending{count};
    Clock::time_point lastReport = Clock::now();
    auto report = [&] {
        const Clock::time_point now = Clock::now();
        if (now - lastReport > kReportInterval) {
            lastReport = now;
            if (progress) {
                progress(static_cast<float>(count - pending.load()) / static_cast<float>(count));
            }
        }
    };

    std::vector<std::thread> threads;
    threads.reserve(count);
    const JoinAll joinAll(threads);
    for (size_t index = 0; index < count; ++index) {
        for (;;) {
            token.ThrowIfCancellationRequested();
            if (freeSlots.try_acquire_for(kTokenPoll)) {
                break;
            }
        }
        // A slot freed by a battle that cancelled the batch must not start another.
        if (token.IsCancellationRequested()) {
            freeSlots.release();
            token.ThrowIfCancellationRequested();
        }
        report();
        try {
            threads.emplace_back([&work, &pending, &allDone, &freeSlots, index] {
                try {
                    work(index);
                } catch (...) {
                }
                // Counted as done before its slot frees, so the next start's progress counts it.
                if (pending.fetch_sub(1) == 1) {
                    allDone.Set();
                }
                freeSlots.release();
            });
        } catch (...) {
            freeSlots.release();
            throw;
        }
    }
    while (!allDone.WaitFor(kWaitSlice)) {
        report();
    }
}

}  // namespace Battle
