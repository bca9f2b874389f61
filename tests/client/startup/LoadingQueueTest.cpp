/*
 * Drives a loading queue by hand, one Process call per simulated frame, and compares the lines a
 * recording strategy collects with the expected order of weights, starts, completions and
 * failures. Loaders are added before Start, which already begins the first one; Process then
 * finishes the current loader and begins the next. Small loader classes count their tear-downs,
 * fail on demand or wait for a task that the test settles, so an outcome can be placed in a chosen
 * frame. The last two tests leave the queue out and call a single loader directly.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "client/core/LoadingQueue.h"
#include "client/startup/Loaders.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Startup {
namespace {

// Records every report as a line; optionally rethrows failures as the entry point does.
class RecordingStrategy final : public ILoadingQueueStrategy {
public:
    void LoaderQueueStarted() override { lines.push_back("started"); }
    void LoaderQueueCompleted() override { lines.push_back("completed"); }
    void LoaderStarted(ILoader& loader) override { lines.push_back("begin " + loader.Name()); }
    void LoaderCompleted(ILoader& loader) override { lines.push_back("done " + loader.Name()); }
    // The loader may be null when a failure is reported without one; the line is then "fail " with
    // nothing after the space.
    void LoaderException(ILoader* loader, std::exception_ptr exception) override {
        lines.push_back("fail " + (loader ? loader->Name() : std::string()));
        errors.push_back(exception);
        // Rethrows after both records are made, so the test can still read the failure once the
        // exception has left the queue.
        if (rethrow) std::rethrow_exception(exception);
    }
    // std::to_string prints a float with six decimals, so a weight of 3 is recorded as "total
    // 3.000000".
    void ProgressStarted(float total) override { lines.push_back("total " + std::to_string(total)); }
    void Progress(float current) override { progress.push_back(current); }

    bool rethrow = false;
    std::vector<std::string> lines;
    std::vector<float> progress;
    std::vector<std::exception_ptr> errors;
};

class CountingLoader : public SimpleLoader {
public:
    explicit CountingLoader(std::string name, bool fail = false) : SimpleLoader(std::move(name)), fail_(fail) {}
    void TearDown() override { ++tearDowns; }
    int loads = 0;
    int tearDowns = 0;

protected:
    void Load() override {
        // Counted before the throw, so a failed load counts as well.
        ++loads;
        if (fail_) throw Ember::InvalidOperationException("load failed");
    }

private:
    bool fail_;
};

// Takes its task from a completion source of which the test keeps its own copy. Settling that copy
// settles the task the loader waits for, so the test decides in which frame the loader ends.
class SourceTaskLoader final : public TaskLoader<int> {
public:
    SourceTaskLoader(Tasks::TaskCompletionSource<int> source, bool throwExceptions)
        : TaskLoader<int>("SourceTaskLoader"), source_(std::move(source)), throw_(throwExceptions) {}
    bool completedSeen = false;

protected:
    Tasks::Task<int> GetTask() override { return source_.GetTask(); }
    // Chooses what a faulted task does: true makes it a failure of the loader, false lets the
    // loader complete as if the task had ended well.
    bool ThrowExceptions() const override { return throw_; }
    void OnTaskCompleted(const Tasks::Task<int>&) override { completedSeen = true; }

private:
    Tasks::TaskCompletionSource<int> source_;
    bool throw_;
};

class LoadingQueueTest : public TestSupport::HeadlessEngineFixture {};

// Start alone writes all three lines; with nothing queued, no Process call is needed to reach
// "completed".
TEST_F(LoadingQueueTest, EmptyQueueCompletesAtOnceWithNoWeight) {
    RecordingStrategy strategy;
    LoadingQueue queue(strategy);
    queue.Start();
    EXPECT_EQ(strategy.lines, (std::vector<std::string>{"started", "total 0.000000", "completed"}));
}

TEST_F(LoadingQueueTest, SimpleLoadersCompleteOnePerFrameInOrder) {
    RecordingStrategy strategy;
    LoadingQueue queue(strategy);
    for (const char* name : {"a", "b", "c"}) queue.Add(std::make_shared<CountingLoader>(name));
    queue.Start();
    EXPECT_EQ(strategy.lines.back(), "begin a");
    // Three loaders are queued but five frames run, so the exact list below also shows that the
    // spare calls add no second "completed".
    for (int frame = 0; frame < 5; ++frame) queue.Process();
    EXPECT_EQ(strategy.lines, (std::vector<std::string>{"started", "total 3.000000", "begin a", "done a", "begin b",
                                                        "done b", "begin c", "done c", "completed"}));
    // Progress is reported as a running sum of finished weights: each loader here weighs 1, giving
    // 1, 2 and 3 out of the total of 3.
    EXPECT_EQ(strategy.progress, (std::vector<float>{1.0f, 2.0f, 3.0f}));
}

TEST_F(LoadingQueueTest, TimeLoaderWeighsTenAndRisesToOne) {
    RecordingStrategy strategy;
    LoadingQueue queue(strategy);
    auto loader = std::make_shared<TimeLoader>(2.0f);
    queue.Add(loader);
    EXPECT_FLOAT_EQ(queue.GetTotalProgressWeight(), 10.0f);
    queue.Start();
    std::vector<float> seen;
    // The bound of 120 frames keeps a loader that never completes from hanging the test. At 0.1
    // seconds a frame, two seconds need about 20.
    for (int frame = 0; frame < 120 && !loader->IsComplete(); ++frame) {
        // The clock has to move before Process, because the loader's progress follows elapsed
        // time.
        RunFrames(1, 0.1);
        queue.Process();
        seen.push_back(loader->Progress());
    }
    ASSERT_TRUE(loader->IsComplete());
    // After one frame 0.1 of 2.0 seconds has passed, which is 0.05.
    EXPECT_NEAR(seen.front(), 0.05f, 1e-4f);
    EXPECT_NEAR(seen.back(), 1.0f, 1e-4f);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
    EXPECT_EQ(strategy.lines.back(), "completed");
}

// Runs the same fault twice. With throwing on, the queue reports the failure and stops with
// "after" still queued; with it off, the loader completes and "after" begins in the same Process
// call.
TEST_F(LoadingQueueTest, FaultedTaskHaltsOrCompletesByThrowExceptions) {
    for (bool throwExceptions : {true, false}) {
        SCOPED_TRACE(throwExceptions);
        RecordingStrategy strategy;
        LoadingQueue queue(strategy);
        Tasks::TaskCompletionSource<int> source;
        auto loader = std::make_shared<SourceTaskLoader>(source, throwExceptions);
        queue.Add(loader);
        queue.Add(std::make_shared<CountingLoader>("after"));
        queue.Start();
        queue.Process();
        // The source is not settled yet, so the first Process must leave the loader waiting.
        EXPECT_FALSE(loader->IsComplete());
        source.TrySetException(std::make_exception_ptr(Ember::InvalidOperationException("boom")));
        queue.Process();
        if (throwExceptions) {
            EXPECT_EQ(strategy.lines.back(), "fail SourceTaskLoader");
            ASSERT_EQ(strategy.errors.size(), 1u);
            // An exception_ptr can't be inspected directly, so it is rethrown here to check its
            // type: the loader reports the fault wrapped in an aggregate with one inner exception.
            try {
                std::rethrow_exception(strategy.errors[0]);
            } catch (const Ember::AggregateException& aggregate) {
                EXPECT_EQ(aggregate.InnerExceptions().size(), 1u);
            } catch (...) {
                ADD_FAILURE() << "not an aggregate";
            }
            EXPECT_EQ(queue.CurrentLoader(), nullptr);
            EXPECT_EQ(queue.QueuedCount(), 1u);
            // A further frame must not pick up the loader left in the queue; the failure stays the
            // last line.
            queue.Process();
            EXPECT_EQ(strategy.lines.back(), "fail SourceTaskLoader");
        } else {
            EXPECT_TRUE(loader->completedSeen);
            EXPECT_EQ(strategy.lines.back(), "begin after");
        }
    }
}

TEST_F(LoadingQueueTest, CancelledTokenTearsDownCurrentAndStartsNoOther) {
    RecordingStrategy strategy;
    Tasks::CancellationTokenSource cancellation;
    LoadingQueue queue(strategy, cancellation.Token());
    auto first = std::make_shared<CountingLoader>("a");
    queue.Add(first);
    queue.Add(std::make_shared<CountingLoader>("b"));
    queue.Start();
    cancellation.Cancel();
    // Without the cancellation this call would write "done a" and "begin b". The token is seen
    // first: the current loader is torn down and dropped, and neither line appears.
    queue.Process();
    EXPECT_EQ(first->tearDowns, 1);
    EXPECT_EQ(strategy.lines.back(), "begin a");
    EXPECT_EQ(queue.CurrentLoader(), nullptr);
}

TEST_F(LoadingQueueTest, ClearForgetsCurrentWithoutTearDown) {
    RecordingStrategy strategy;
    LoadingQueue queue(strategy);
    auto first = std::make_shared<CountingLoader>("a");
    queue.Add(first);
    queue.Add(std::make_shared<CountingLoader>("b"));
    queue.Start();
    // Unlike a cancellation, Clear leaves the tear-down of the loader it drops to others. Both
    // progress figures fall back to zero, and a later Process reports nothing, not even
    // "completed".
    queue.Clear();
    EXPECT_EQ(first->tearDowns, 0);
    EXPECT_EQ(queue.GetCurrentProgress(), 0.0f);
    EXPECT_EQ(queue.GetTotalProgressWeight(), 0.0f);
    queue.Process();
    EXPECT_EQ(strategy.lines.back(), "begin a");
}

// One Process call finishes "a" and begins "b", whose Load throws. The first report names "b";
// since the strategy rethrows, the exception is reported again with a null loader and then leaves
// Process. Despite the two reports, "b" is torn down once.
TEST_F(LoadingQueueTest, FailureWhileNextBeginsIsReportedTwiceWhenRethrown) {
    RecordingStrategy strategy;
    strategy.rethrow = true;
    LoadingQueue queue(strategy);
    queue.Add(std::make_shared<CountingLoader>("a"));
    auto second = std::make_shared<CountingLoader>("b", true);
    queue.Add(second);
    queue.Start();
    EXPECT_THROW(queue.Process(), Ember::InvalidOperationException);
    EXPECT_EQ(strategy.lines, (std::vector<std::string>{"started", "total 2.000000", "begin a", "done a", "begin b",
                                                        "fail b", "fail "}));
    EXPECT_EQ(second->tearDowns, 1);
}

TEST_F(LoadingQueueTest, FailureOfFirstLoaderIsReportedFromStart) {
    RecordingStrategy strategy;
    LoadingQueue queue(strategy);
    queue.Add(std::make_shared<CountingLoader>("a", true));
    // Start begins the first loader itself, so the failure is reported before any Process call.
    // The strategy does not rethrow here, and Start returns normally.
    queue.Start();
    EXPECT_EQ(strategy.lines.back(), "fail a");
}

TEST_F(LoadingQueueTest, CheckCancellationTokenThrowsOnlyWhenCancelled) {
    Tasks::CancellationTokenSource cancellation;
    CheckCancellationToken open(cancellation.Token());
    // Begin does the whole check, with no frame needed: the same source lets it pass before Cancel
    // and makes it throw afterwards.
    EXPECT_NO_THROW(open.Begin());
    cancellation.Cancel();
    CheckCancellationToken cancelled(cancellation.Token());
    EXPECT_THROW(cancelled.Begin(), Ember::OperationCanceledException);
}

TEST_F(LoadingQueueTest, DebugRestartThrowsPastItsTimeout) {
    DebugRestartLoadingQueueLoader loader(1000);
    loader.Begin();
    // The timeout is in milliseconds and the frames in seconds: 25 frames of 0.02 make 0.5
    // seconds, under the limit of 1000 ms. The 30 frames further down bring it to 1.1 seconds,
    // past it.
    RunFrames(25, 0.02);
    EXPECT_NO_THROW(loader.Process());
    RunFrames(30, 0.02);
    EXPECT_THROW(loader.Process(), DebugRestartLoadingQueueLoader::RestartException);
    EXPECT_FALSE(loader.IsComplete());
}

}  // namespace
}  // namespace Client::Startup
