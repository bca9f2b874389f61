/*
 * Checks that a pump tied to an engine resumes waiting coroutines as frames run. While it lives,
 * the pump also replaces the main scheduler's clock, so delays follow the engine's game time, and
 * its destruction puts the former clock back. The tests start a coroutine, run frames and compare
 * the log it writes.
 */
#include "client/core/EngineTaskPump.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "client/core/Task.h"
#include "platform/IEngine.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tasks {
namespace {

using Log = std::vector<std::string>;

// The coroutine keeps a reference to log across its waits, so the log must outlive the task.
Task<void> WaitFrames(Log& log) {
    Task<void> first = NextFrame();
    co_await first;
    log.push_back("frame " + std::to_string(Platform::Engine::Current()->Clock().FrameCount()));
    Task<void> second = NextFrame();
    co_await second;
    log.push_back("frame " + std::to_string(Platform::Engine::Current()->Clock().FrameCount()));
}

Task<void> WaitGameSeconds(double seconds, Log& log) {
    Task<void> delay = Delay(seconds);
    co_await delay;
    log.push_back("delay at frame " + std::to_string(Platform::Engine::Current()->Clock().FrameCount()));
}

class EngineTaskPumpTest : public TestSupport::HeadlessEngineFixture {
protected:
    std::shared_ptr<Platform::HeadlessEngine> SharedEngine() {
        return std::static_pointer_cast<Platform::HeadlessEngine>(Platform::Engine::Current());
    }
};

TEST_F(EngineTaskPumpTest, AwaitingCodeResumesAtTheTasksStepOfTheFollowingFrames) {
    EngineTaskPump pump(SharedEngine());
    Log log;
    Task<void> waiting = WaitFrames(log);

    RunFrames(1);
    EXPECT_EQ(log, (Log{"frame 1"}));
    RunFrames(1);
    EXPECT_EQ(log, (Log{"frame 1", "frame 2"}));
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
}

TEST_F(EngineTaskPumpTest, DelaysReadTheEngineClockAndItsTimeScale) {
    EngineTaskPump pump(SharedEngine());
    Log log;
    Task<void> waiting = WaitGameSeconds(0.05, log);

    RunFrames(2);  // 0.04 s of game time
    EXPECT_TRUE(log.empty());
    Engine().Clock().SetTimeScale(0.0);
    RunFrames(5);  // the game clock stands still
    EXPECT_TRUE(log.empty());
    Engine().Clock().SetTimeScale(1.0);
    RunFrames(1);
    // Two frames give 0.04 s, the five stopped ones add nothing, and one more reaches 0.06 s, past
    // the 0.05 s delay. The frame count still includes the stopped frames: 2 + 5 + 1 = 8.
    EXPECT_EQ(log, (Log{"delay at frame 8"}));
}

TEST_F(EngineTaskPumpTest, EndingThePumpStopsResumingAndRestoresThePreviousClock) {
    const IFrameClock* before = TaskScheduler::Main().Clock();
    Log log;
    // Declared outside the block so that the suspended coroutine survives the pump and can be
    // resumed later.
    std::optional<Task<void>> waiting;
    {
        EngineTaskPump pump(SharedEngine());
        EXPECT_NE(TaskScheduler::Main().Clock(), before);
        waiting = WaitFrames(log);
        RunFrames(1);
    }
    EXPECT_EQ(TaskScheduler::Main().Clock(), before);
    RunFrames(3);
    EXPECT_EQ(log, (Log{"frame 1"}));
    // Ending the pump does not cancel the second wait; it stays with the scheduler until
    // RunPending is called directly.
    TaskScheduler::Main().RunPending();  // the waiter still ends when pumped by hand
    EXPECT_EQ(log.size(), 2u);
}

TEST(EngineTaskPump, RefusesNoEngine) {
    EXPECT_THROW(EngineTaskPump pump(nullptr), Ember::ArgumentNullException);
}

}  // namespace
}  // namespace Client::Tasks
