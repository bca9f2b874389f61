#include "battle/kernel/ParallelJob.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/Exceptions.h"

namespace Battle {
namespace {

using Range = ParallelJob::Range;
using namespace std::chrono_literals;

// The messages of an aggregate's inner errors, in order.
std::vector<std::string> Messages(const Ember::AggregateException& e) {
    std::vector<std::string> messages;
    for (const auto& inner : e.InnerExceptions()) {
        try {
            std::rethrow_exception(inner);
        } catch (const std::runtime_error& r) {
            messages.push_back(r.what());
        }
    }
    return messages;
}

// After a time-out the released worker may still be descheduled on a busy machine: wait for
// the run itself, so the job's short time-out does not fail the completing call.
void CompleteOnceFinished(ParallelJob& job) {
    while (job.IsRunning()) {
        std::this_thread::yield();
    }
    job.Complete();
}

TEST(ParallelJobTest, SplitsIndicesIntoConsecutiveRanges) {
    std::vector<Range> of35;
    for (int i = 0; i < 16; ++i) {
        of35.push_back(i < 3 ? Range{i * 3, 3} : Range{9 + (i - 3) * 2, 2});
    }
    EXPECT_EQ(ParallelJob::Split(35, 16), of35);
    EXPECT_EQ(ParallelJob::Split(5, 16), (std::vector<Range>{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    EXPECT_EQ(ParallelJob::Split(32, 16).back(), (Range{30, 2}));
    EXPECT_TRUE(ParallelJob::Split(0, 16).empty());
}

TEST(ParallelJobTest, StartOfNothingRunsNothing) {
    int calls = 0;
    ParallelJob job({[&](int) { ++calls; }});
    job.Start(0);
    EXPECT_FALSE(job.IsRunning());
    job.Complete();
    job.Complete();
    EXPECT_EQ(calls, 0);
}

TEST(ParallelJobTest, StepsRunOneAfterAnother) {
    constexpr int count = 100;
    std::vector<int> first(count, 0);
    std::vector<int> sums(count, -1);
    ParallelJob job({[&](int i) { first[static_cast<size_t>(i)] = i; },
                     [&](int i) {
                         // Every index of the first step is done before any of the second runs.
                         int sum = 0;
                         for (int v : first) {
                             sum += v;
                         }
                         sums[static_cast<size_t>(i)] = sum;
                     }});
    // On the pool, then (once measured as small) inline on this thread.
    for (const auto bound : {std::chrono::nanoseconds::zero(), std::chrono::nanoseconds(std::chrono::hours(1))}) {
        job.SetInlineBelow(bound);
        for (int run = 0; run < 20; ++run) {
            std::fill(sums.begin(), sums.end(), -1);
            job.Start(count);
            job.Complete();
            EXPECT_FALSE(job.IsRunning());
            for (int s : sums) {
                ASSERT_EQ(s, count * (count - 1) / 2);
            }
        }
    }
}

// Heavy indices make a pooled run cut its ranges into pieces that any thread may take; a
// step still ends only when every piece of every range has, and each index runs once.
TEST(ParallelJobTest, RangesCutIntoPiecesRunEachIndexOnceAStep) {
    constexpr int count = 200;
    std::vector<std::atomic<int>> calls(count);
    std::atomic<int> notYetDone{0};
    std::vector<uint64_t> values(count, 0);
    ParallelJob job({[&](int i) {
                         const auto slot = static_cast<size_t>(i);
                         uint64_t x = slot;
                         for (int k = 0; k < 2000; ++k) {
                             x = x * 6364136223846793005u + 1442695040888963407u;
                         }
                         values[slot] = x;
                         ++calls[slot];
                     },
                     [&](int i) {
                         const int expected = calls[static_cast<size_t>(i)].load();
                         for (const auto& c : calls) {
                             if (c.load() != expected) {
                                 ++notYetDone;
                             }
                         }
                     }});
    job.SetInlineBelow(std::chrono::nanoseconds::zero());
    for (int run = 1; run <= 4; ++run) {
        SCOPED_TRACE(run);
        job.Start(count);
        job.Complete();
        for (const auto& c : calls) {
            ASSERT_EQ(c.load(), run);
        }
    }
    EXPECT_EQ(notYetDone.load(), 0) << "the second step saw the first unfinished";
}

TEST(ParallelJobTest, SmallWorkRunsInCompleteInIndexOrderAfterItsFirstRun) {
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    ParallelJob job({[&](int i) {
        order.push_back(i);
        threads.push_back(std::this_thread::get_id());
    }},
                    4);
    job.SetInlineBelow(std::chrono::hours(1));
    job.Start(1);  // nothing measured yet: measured inline
    job.Complete();
    order.clear();
    threads.clear();
    job.Start(10);
    EXPECT_TRUE(order.empty()) << "Start returns at once";
    EXPECT_TRUE(job.IsRunning());
    job.Complete();
    EXPECT_FALSE(job.IsRunning());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(threads, std::vector<std::thread::id>(10, std::this_thread::get_id()));
}

// A job's first run is measured on the calling thread, so a battle of small jobs never wakes
// the pool; work above the bound is then measured on the pool too, and each run still
// computes the same.
TEST(ParallelJobTest, FirstRunIsMeasuredInlineAndLargerWorkThenOnThePool) {
    constexpr int count = 64;
    std::vector<std::thread::id> threads(count);
    std::vector<int> sequence(count, -1);
    std::vector<uint64_t> values(count, 0);
    std::atomic<int> next{0};
    ParallelJob job({[&](int i) {
        const auto slot = static_cast<size_t>(i);
        threads[slot] = std::this_thread::get_id();
        sequence[slot] = next++;
        // A few microseconds an index: far above the bound below.
        uint64_t x = static_cast<uint64_t>(i);
        for (int k = 0; k < 2000; ++k) {
            x = x * 6364136223846793005u + 1442695040888963407u;
        }
        values[slot] = x;
    }});
    job.SetInlineBelow(std::chrono::nanoseconds(1));
    job.Start(count);
    EXPECT_TRUE(job.IsRunning()) << "Start returns at once";
    job.Complete();
    std::vector<int> inOrder(count);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    EXPECT_EQ(sequence, inOrder);
    EXPECT_EQ(threads, std::vector<std::thread::id>(count, std::this_thread::get_id()));
    const auto first = values;
    for (int run = 0; run < 3; ++run) {
        std::fill(values.begin(), values.end(), 0);
        job.Start(count);  // the pool's way is measured next, then the faster is kept
        job.Complete();
        EXPECT_EQ(values, first) << "run " << run;
    }
}

TEST(ParallelJobTest, ResultsDoNotDependOnTheNumberOfRanges) {
    auto run = [](int workers) {
        std::vector<int64_t> results;
        results.resize(1000);
        ParallelJob job({[&](int i) { results[static_cast<size_t>(i)] = int64_t{i} * i * 7 - i; }}, workers);
        job.Start(1000);
        job.Complete();
        return results;
    };
    const auto reference = run(1);
    EXPECT_EQ(run(4), reference);
    EXPECT_EQ(run(16), reference);
    EXPECT_EQ(run(16), reference);
}

TEST(ParallelJobTest, BattlesOnManyThreadsShareThePool) {
    constexpr int battles = 24;
    std::vector<std::thread> threads;
    std::vector<int> correct(battles, 0);
    for (int b = 0; b < battles; ++b) {
        threads.emplace_back([b, &correct] {
            std::vector<int> results(40);
            ParallelJob job({[&](int i) { results[static_cast<size_t>(i)] = i + b; }});
            job.SetInlineBelow(std::chrono::nanoseconds::zero());
            for (int step = 0; step < 50; ++step) {
                job.Start(40);
                job.Complete();
                bool ok = true;
                for (int i = 0; i < 40; ++i) {
                    ok = ok && results[static_cast<size_t>(i)] == i + b;
                }
                correct[static_cast<size_t>(b)] += ok ? 1 : 0;
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(correct, std::vector<int>(battles, 50));
    EXPECT_EQ(JobPool::Shared().Workers(), 16);
}

TEST(ParallelJobTest, ARunInvitesNoMoreWorkersThanThePoolsHelpers) {
    JobPool pool(8, 2);
    std::vector<std::thread::id> threads(8);
    std::atomic<int> running{0};
    std::atomic<int> most{0};
    ParallelJob job({[&](int i) {
                        const int now = ++running;
                        int seen = most.load();
                        while (now > seen && !most.compare_exchange_weak(seen, now)) {
                        }
                        std::this_thread::sleep_for(2ms);
                        threads[static_cast<size_t>(i)] = std::this_thread::get_id();
                        --running;
                    }},
                    8, ParallelJob::DefaultTimeout, pool);
    job.SetInlineBelow(std::chrono::nanoseconds::zero());
    job.Start(8);
    job.Complete();
    std::sort(threads.begin(), threads.end());
    const auto distinct = std::unique(threads.begin(), threads.end()) - threads.begin();
    // The thread that completes runs nothing; should neither helper have begun by the time it
    // stops spinning, it invites one more.
    EXPECT_LE(distinct, 3) << "two helpers, and at most one more";
    EXPECT_LE(most.load(), 3);
}

// On the pool and inline alike (the first run of a job runs inline).
TEST(ParallelJobTest, AFailureSkipsTheRestOfItsRangeAndKeepsTheJobScheduled) {
    for (const auto bound : {std::chrono::nanoseconds::zero(), std::chrono::nanoseconds(std::chrono::hours(1))}) {
        SCOPED_TRACE(bound == std::chrono::nanoseconds::zero() ? "pool" : "inline");
        // 35 items over 16 ranges: 0-2, 3-5, 6-8, then pairs from 9 (27-28 among them).
        std::vector<std::atomic<int>> first(35), second(35);
        ParallelJob job({[&](int i) {
                             ++first[static_cast<size_t>(i)];
                             if (i == 0 || i == 27) {
                                 throw std::runtime_error("step 0 index " + std::to_string(i));
                             }
                         },
                         [&](int i) {
                             ++second[static_cast<size_t>(i)];
                             if (i == 1) {
                                 throw std::runtime_error("step 1 index 1");
                             }
                         }});
        job.SetInlineBelow(bound);
        job.Start(35);
        auto raised = [&] {
            try {
                job.Complete();
            } catch (const Ember::AggregateException& e) {
                EXPECT_EQ(e.InnerExceptions().size(), 1u) << "the first failing range only";
                try {
                    std::rethrow_exception(e.InnerExceptions().front());
                } catch (const Ember::AggregateException& inner) {
                    return Messages(inner);
                }
            }
            return std::vector<std::string>{};
        };
        EXPECT_EQ(raised(), (std::vector<std::string>{"step 0 index 0", "step 1 index 1"}))
            << "the range failed in both steps, the earlier first";
        for (int i : {1, 2, 28}) {
            EXPECT_EQ(first[static_cast<size_t>(i)].load(), 0) << "skipped after its range failed: " << i;
        }
        EXPECT_EQ(first[3].load(), 1);
        EXPECT_EQ(second[28].load(), 1) << "the later step still runs the range";
        EXPECT_EQ(second[0].load(), 1);
        EXPECT_EQ(second[2].load(), 0);
        EXPECT_FALSE(job.IsRunning());

        EXPECT_EQ(raised(), (std::vector<std::string>{"step 0 index 0", "step 1 index 1"})) << "raised again";
        try {
            job.Start(1);
            FAIL() << "a failed job stays scheduled";
        } catch (const Ember::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "Job already running!");
        }
    }
}

TEST(ParallelJobTest, WorkerCountBelowOneGivesEight) {
    std::vector<std::atomic<int>> calls(8);
    ParallelJob job({[&](int i) { ++calls[static_cast<size_t>(i)]; }}, 0);
    job.SetInlineBelow(std::chrono::nanoseconds::zero());
    EXPECT_EQ(ParallelJob::Split(100, ParallelJob::WorkersWhenUnset).size(), 8u);
    job.Start(8);
    job.Complete();
    for (const auto& c : calls) EXPECT_EQ(c.load(), 1);
}

// How long a Complete that raised the time-out took, and its message.
struct TimedOut {
    std::chrono::steady_clock::duration waited;
    std::string message;
};
TimedOut CompleteTimingOut(ParallelJob& job) {
    const auto called = std::chrono::steady_clock::now();
    try {
        job.Complete();
    } catch (const Ember::InvalidOperationException& e) {
        return {std::chrono::steady_clock::now() - called, e.what()};
    }
    ADD_FAILURE() << "no time-out";
    return {std::chrono::steady_clock::now() - called, ""};
}

// A run on the pool is waited for the time-out from the call to Complete, not from Start:
// the battle's own work in between does not count. A Complete after one that timed out waits
// again, as long, for the same run.
TEST(ParallelJobTest, ABlockingStepIsWaitedForTheTimeOutFromEachComplete) {
    constexpr auto timeout = 200ms;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    ParallelJob job({[released](int) { released.wait_for(60s); }}, 1, timeout);
    job.SetInlineBelow(std::chrono::nanoseconds::zero());
    job.Start(1);
    std::this_thread::sleep_for(timeout + 100ms);
    const auto first = CompleteTimingOut(job);
    EXPECT_GE(first.waited, timeout) << "counted from Start";
    EXPECT_EQ(first.message, "Timeout waiting job! step:1 workers:1 active:1");
    const auto again = CompleteTimingOut(job);
    EXPECT_GE(again.waited, timeout) << "a second Complete raised at once";
    EXPECT_EQ(again.message, first.message);
    EXPECT_TRUE(job.IsRunning());
    release.set_value();
    CompleteOnceFinished(job);
    EXPECT_FALSE(job.IsRunning());
}

// The message counts the steps not yet begun, the running one among them, as the pool
// starts them: three steps stuck in the second leave two; a run on the calling thread has
// begun them all.
TEST(ParallelJobTest, ATimeOutNamesTheStepsLeftAndTheRangesStillRunning) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> others{0};
    JobPool pool(4, 4);
    const ParallelJob::ParallelJobDelegate quick = [](int) {};
    ParallelJob job({quick, [&others, released](int i) {
                         if (i == 0) {
                             released.wait_for(60s);
                         } else {
                             ++others;
                         }
                     },
                     quick},
                    4, 1s, pool);
    job.SetInlineBelow(std::chrono::nanoseconds::zero());
    job.Start(8);
    // The three other ranges (2-3, 4-5, 6-7) have run their step; the time-out lets them end.
    while (others.load() < 6) {
        std::this_thread::yield();
    }
    EXPECT_EQ(CompleteTimingOut(job).message, "Timeout waiting job! step:2 workers:4 active:1");
    release.set_value();
    CompleteOnceFinished(job);

    ParallelJob inlined({quick, [](int) { std::this_thread::sleep_for(30ms); }, quick}, 4, 50ms);
    inlined.SetInlineBelow(std::chrono::hours(1));
    inlined.Start(8);
    EXPECT_EQ(CompleteTimingOut(inlined).message, "Timeout waiting job! step:0 workers:4 active:0");
}

// A run on the calling thread is late only by its own time: the battle's work between Start
// and Complete does not count. A late one stays scheduled until a Complete finds it done.
TEST(ParallelJobTest, AnInlineRunTimesOutByItsOwnTime) {
    std::atomic<bool> slow{true};
    std::atomic<int> calls{0};
    ParallelJob job({[&](int) {
                        ++calls;
                        if (slow.load()) {
                            std::this_thread::sleep_for(80ms);
                        }
                    }},
                    16, 50ms);
    job.SetInlineBelow(std::chrono::hours(1));
    job.Start(1);  // a first run is always measured
    EXPECT_EQ(CompleteTimingOut(job).message, "Timeout waiting job! step:0 workers:1 active:0");
    EXPECT_FALSE(job.IsRunning());
    EXPECT_THROW(job.Start(1), Ember::InvalidOperationException);
    EXPECT_NO_THROW(job.Complete());

    // Quick work with a long wait before its Complete.
    slow = false;
    for (int run = 0; run < ParallelJob::TimeEveryNthRun; ++run) {
        job.Start(1);
        std::this_thread::sleep_for(80ms);
        EXPECT_NO_THROW(job.Complete()) << "run " << run;
    }
    EXPECT_EQ(calls.load(), 1 + ParallelJob::TimeEveryNthRun);
}

// Work estimated far below the inline bound still raises the time-out on every run that
// took longer, not only on the runs that update the estimate.
TEST(ParallelJobTest, EverySlowInlineRunTimesOut) {
    std::atomic<bool> slow{false};
    ParallelJob job({[&](int) {
                        if (slow.load()) {
                            std::this_thread::sleep_for(80ms);
                        }
                    }},
                    16, 50ms);
    job.SetInlineBelow(std::chrono::hours(1));
    job.Start(1);
    job.Complete();
    slow = true;
    for (int run = 0; run < ParallelJob::TimeEveryNthRun; ++run) {
        SCOPED_TRACE(::testing::Message() << "run " << run);
        job.Start(1);
        EXPECT_EQ(CompleteTimingOut(job).message, "Timeout waiting job! step:0 workers:1 active:0");
        EXPECT_NO_THROW(job.Complete()) << "the late run is done";
    }
}

TEST(ParallelJobTest, CancellingThePoolEndsAWaitingComplete) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> started{0};
    JobPool pool(2, 2);
    ParallelJob job({[&, released](int) {
                         ++started;
                         released.wait();
                     }},
                    16, 10s, pool);
    job.SetInlineBelow(std::chrono::nanoseconds::zero());
    job.Start(1);
    while (started.load() == 0) {
        std::this_thread::yield();
    }
    std::thread quitter([&pool] {
        std::this_thread::sleep_for(50ms);
        pool.Cancel();
    });
    EXPECT_THROW(job.Complete(), Ember::OperationCanceledException);
    quitter.join();
    release.set_value();
}

TEST(ParallelJobTest, RestartWhileScheduledAndTimeout) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> calls{0};
    std::atomic<int> started{0};
    ParallelJob job({[&, released](int) {
                         ++started;
                         released.wait();
                         ++calls;
                     }},
                    16, 50ms);
    job.SetInlineBelow(std::chrono::nanoseconds::zero());
    job.Start(1);
    EXPECT_TRUE(job.IsRunning());
    while (started.load() == 0) {
        std::this_thread::yield();
    }
    try {
        job.Start(1);
        FAIL();
    } catch (const Ember::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Job already running!");
    }
    try {
        job.Complete();
        FAIL();
    } catch (const Ember::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Timeout waiting job! step:1 workers:1 active:1");
    }
    EXPECT_TRUE(job.IsRunning()) << "the worker still runs the step";
    EXPECT_THROW(job.Start(1), Ember::InvalidOperationException);

    release.set_value();
    CompleteOnceFinished(job);
    EXPECT_FALSE(job.IsRunning());
    EXPECT_EQ(calls.load(), 1);
}

TEST(ParallelJobTest, DestroyingATimedOutJobWaitsForItsWorkers) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto data = std::make_unique<std::vector<int>>(4, 0);
    std::thread releaser;
    std::atomic<int> started{0};
    // Every range must be on a worker, whatever the machine's count of threads.
    JobPool pool(4, 4);
    {
        ParallelJob job({[&, released](int i) {
                             ++started;
                             released.wait();
                             (*data)[static_cast<size_t>(i)] = 1;
                         }},
                        16, 100ms, pool);
        job.SetInlineBelow(std::chrono::nanoseconds::zero());
        job.Start(4);
        while (started.load() < 4) {
            std::this_thread::yield();
        }
        EXPECT_THROW(job.Complete(), Ember::InvalidOperationException);
        releaser = std::thread([&release] {
            std::this_thread::sleep_for(20ms);
            release.set_value();
        });
    }
    releaser.join();
    EXPECT_EQ(*data, (std::vector<int>{1, 1, 1, 1})) << "every step ended before the job was gone";
}

// What a waiting thread may be late by, beyond the time-out, on a machine whose every core
// is busy: far more than a scheduling slice, and still far below the stuck call's 60 s, so
// a wait that does not end at its time-out is caught.
constexpr auto kLate = 5s;

// A step call that does not return (until the test lets it go, after its checks) on a run
// on the pool: Complete raises the time-out at the time-out, whatever the count and the
// number of workers, on a first run and on a measured one.
TEST(ParallelJobTest, AStepThatNeverReturnsTimesOutWithinTheTimeOut) {
    struct Case {
        int workers;
        int count;
        bool measured;
    };
    const std::vector<Case> cases{{1, 1, false},    {1, 40, false}, {4, 40, false}, {16, 40, false},
                                  {16, 1000, false}, {1, 1, true},   {16, 40, true}};
    constexpr auto timeout = 200ms;
    JobPool pool(4, 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.workers << " workers, " << c.count << " items"
                                          << (c.measured ? ", measured" : ""));
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::atomic<bool> stuck{false};
        const int last = c.count - 1;
        ParallelJob job({[&stuck, released, last](int i) {
                            if (stuck && i == last) {
                                released.wait_for(60s);
                            }
                        }},
                        c.workers, timeout, pool);
        job.SetInlineBelow(std::chrono::nanoseconds::zero());
        if (c.measured) {
            job.Start(c.count);
            job.Complete();
        }
        stuck = true;
        const auto started = std::chrono::steady_clock::now();
        job.Start(c.count);
        try {
            job.Complete();
            ADD_FAILURE() << "no time-out";
        } catch (const Ember::InvalidOperationException& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with("Timeout waiting job! step:1 workers:")) << e.what();
        }
        const auto waited = std::chrono::steady_clock::now() - started;
        EXPECT_GE(waited, timeout);
        EXPECT_LT(waited, timeout + kLate) << std::chrono::duration_cast<std::chrono::milliseconds>(waited).count();
        release.set_value();
        CompleteOnceFinished(job);
    }
}

// The same with the time-out every job is made with: 5000 ms, and no longer.
TEST(ParallelJobTest, AStepThatNeverReturnsTimesOutAfterFiveSeconds) {
    EXPECT_EQ(ParallelJob::DefaultTimeout, 5000ms);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    ParallelJob job({[released](int i) {
        if (i == 0) {
            released.wait_for(60s);
        }
    }});
    job.SetInlineBelow(std::chrono::nanoseconds::zero());
    const auto started = std::chrono::steady_clock::now();
    job.Start(16);
    EXPECT_THROW(job.Complete(), Ember::InvalidOperationException);
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_GE(waited, ParallelJob::DefaultTimeout);
    EXPECT_LT(waited, ParallelJob::DefaultTimeout + kLate);
    release.set_value();
    CompleteOnceFinished(job);
}

// A job whose step never returns can still be destroyed: its destruction waits a time-out at
// most, and once the stuck call does return, nothing more of the run begins.
TEST(ParallelJobTest, DestroyingAJobWhoseStepNeverReturnsEndsAndRunsNothingMore) {
    constexpr auto timeout = 100ms;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::vector<std::atomic<int>> first(4), second(4);
    {
        JobPool pool(2, 2);
        // One range of four indices, the first of which blocks.
        std::vector<ParallelJob::ParallelJobDelegate> steps{[&first, released](int i) {
                                                                ++first[static_cast<size_t>(i)];
                                                                if (i == 0) {
                                                                    released.wait_for(60s);
                                                                }
                                                            },
                                                            [&second](int i) { ++second[static_cast<size_t>(i)]; }};
        std::optional<ParallelJob> job;
        job.emplace(std::move(steps), 1, timeout, pool);
        job->SetInlineBelow(std::chrono::nanoseconds::zero());
        job->Start(4);
        EXPECT_THROW(job->Complete(), Ember::InvalidOperationException);
        const auto destroying = std::chrono::steady_clock::now();
        job.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - destroying, timeout + kLate);
        release.set_value();
    }  // the pool's workers are joined here: the stuck call has returned
    EXPECT_EQ(first[0].load(), 1);
    for (int i : {1, 2, 3}) {
        EXPECT_EQ(first[static_cast<size_t>(i)].load(), 0) << i;
    }
    for (const auto& c : second) {
        EXPECT_EQ(c.load(), 0) << "no later step began";
    }
}

}  // namespace
}  // namespace Battle
