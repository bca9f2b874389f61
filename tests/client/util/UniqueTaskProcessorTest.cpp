/*
 * Checks a processor that lets one run at a time stay current: starting another run, disposing the
 * processor or cancelling an extra token cancels the run in progress. The work used here ignores
 * its token and ends only when a gate is opened by hand, so a test can tell the outcome of the
 * work from the outcome the processor reports. Continuations need a Pump of the main scheduler
 * before results are checked.
 */
#include "client/util/UniqueTaskProcessor.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/Exceptions.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"

namespace Client {
namespace {

using Tasks::CancellationToken;
using Tasks::Task;
using Tasks::TaskCompletionSource;

// Work that ignores its token and ends when its gate opens.
Task<void> GatedWork(Task<void> gate) { co_await gate; }

class UniqueTaskProcessorTest : public testing::Test {
protected:
    // Leftover continuations run while the processor and the token list still exist.
    void TearDown() override { Pump(); }
    static void Pump() { Tasks::TaskScheduler::Main().RunPending(); }

    // A delegate that remembers its token and waits for the gate.
    UniqueTaskProcessor::TaskDelegate Gated(TaskCompletionSource<void>& gate) {
        // The gate is captured by reference and must outlive the call of the delegate. The token
        // is recorded before any waiting starts.
        return [this, &gate](CancellationToken token) {
            tokens.push_back(token);
            return GatedWork(gate.GetTask());
        };
    }

    UniqueTaskProcessor processor;
    std::vector<CancellationToken> tokens;
};

TEST_F(UniqueTaskProcessorTest, ANewRunCancelsTheOneBeforeWhichNeverSucceeds) {
    TaskCompletionSource<void> firstGate;
    TaskCompletionSource<void> secondGate;
    Task<void> first = processor.Process(Gated(firstGate));
    Task<void> second = processor.Process(Gated(secondGate));
    // Both delegates have run by now without a Pump, so Process calls them synchronously.
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_TRUE(tokens[0].IsCancellationRequested());
    EXPECT_FALSE(tokens[1].IsCancellationRequested());

    firstGate.SetResult();  // the overtaken work finishes normally
    secondGate.SetResult();
    Pump();
    // The first run's work completed, but its token had been cancelled, so the run still ends as
    // cancelled.
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
}

TEST_F(UniqueTaskProcessorTest, DisposeMidRunCancelsItAndTheProcessorStaysUsable) {
    TaskCompletionSource<void> gate;
    Task<void> run = processor.Process(Gated(gate));
    processor.Dispose();
    // The token is cancelled at once, while the run is checked only after the gate opens.
    EXPECT_TRUE(tokens[0].IsCancellationRequested());
    gate.SetResult();
    Pump();
    EXPECT_TRUE(run.IsCanceled());

    TaskCompletionSource<void> next;
    Task<void> fresh = processor.Process(Gated(next));
    next.SetResult();
    Pump();
    EXPECT_TRUE(fresh.IsCompletedSuccessfully());
}

TEST_F(UniqueTaskProcessorTest, AnAdditionalTokenCancelsTheRun) {
    Tasks::CancellationTokenSource window;
    TaskCompletionSource<void> gate;
    Task<void> run = processor.Process(Gated(gate), {window.Token()});
    window.Cancel();
    // The delegate gets a token of the processor's making that also follows the extra one.
    EXPECT_TRUE(tokens[0].IsCancellationRequested());
    gate.SetResult();
    Pump();
    EXPECT_TRUE(run.IsCanceled());
}

TEST_F(UniqueTaskProcessorTest, AFailingOrMissingDelegateFailsTheRun) {
    TaskCompletionSource<void> gate;
    Task<void> previous = processor.Process(Gated(gate));
    // The missing delegate does not make Process throw; the error is kept in the task and comes
    // out of Result.
    Task<void> missing = processor.Process(nullptr);
    EXPECT_TRUE(tokens[0].IsCancellationRequested());  // cancelled before the delegate was found missing
    EXPECT_THROW(missing.Result(), Ember::NullReferenceException);

    // This delegate throws before it returns any task, and that failure too must arrive through
    // the returned task.
    Task<void> failing =
        processor.Process([](CancellationToken) -> Task<void> { throw Ember::FormatException("refresh"); });
    EXPECT_THROW(failing.Result(), Ember::FormatException);
    // The first run was already cancelled but still waits on its gate, which must open before it
    // can end.
    gate.SetResult();
    Pump();
    EXPECT_TRUE(previous.IsCanceled());
}

}  // namespace
}  // namespace Client
