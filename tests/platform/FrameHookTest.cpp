// Frame hooks: their steps, their order, when a new one first runs and when a removed one stops.

#include <gtest/gtest.h>

#include "Probe.h"
#include "support/HeadlessEngineFixture.h"

namespace PlatformTests {
namespace {

using Platform::FrameStep;
using Platform::HookHandle;

// Hooks write to a log instead of asserting in place, so a test runs its frames and then compares
// the whole sequence. A hook stays registered only while its handle lives, so each test keeps what
// Add returns.
class FrameHookTest : public TestSupport::HeadlessEngineFixture {
protected:
    // The name is logged before the extra callback runs, so a callback that throws still leaves
    // its entry.
    HookHandle Add(FrameStep step, const std::string& name, std::function<void()> also = {}) {
        return Engine().AddFrameHook(step, [this, name, also] {
            log_.push_back(name);
            if (also) {
                also();
            }
        });
    }
    // Emptying the log on each read makes an expectation cover only what ran since the previous
    // one.
    Log Take() { return std::exchange(log_, {}); }
    Log log_;
};

TEST_F(FrameHookTest, HooksRunAtTheirStepInRegistrationOrderAroundTheComponents) {
    // The probe gets a log of its own, which keeps its other lifecycle calls out of the sequence
    // compared below.
    auto log = std::make_shared<Log>();
    auto probe = std::make_shared<Probe>("probe", log);
    Engine().AddComponent(Engine().CreateNode("N"), probe);
    probe->On("Update", [this] { log_.push_back("Update"); });
    probe->On("LateUpdate", [this] { log_.push_back("LateUpdate"); });
    std::vector<HookHandle> hooks;
    // Registration deliberately does not follow step order, so the expected sequence can only come
    // from the steps. The two Tasks hooks show that registration order decides within one step.
    hooks.push_back(Add(FrameStep::Network, "network"));
    hooks.push_back(Add(FrameStep::Tasks, "tasks 1"));
    hooks.push_back(Add(FrameStep::Input, "input"));
    hooks.push_back(Add(FrameStep::Tasks, "tasks 2"));
    hooks.push_back(Add(FrameStep::BeforeRender, "before render"));
    hooks.push_back(Add(FrameStep::Tweens, "tweens"));
    hooks.push_back(Add(FrameStep::Animation, "animation"));
    RunFrames(1);
    EXPECT_EQ(Take(), (Log{"input", "Update", "tasks 1", "tasks 2", "animation", "LateUpdate", "tweens",
                           "before render", "network"}));
}

TEST_F(FrameHookTest, AHookAddedDuringAFrameFirstRunsInTheNext) {
    // Both handles live outside the callback; as locals in it they would unregister their hooks on
    // return.
    HookHandle late;
    HookHandle forLaterStep;
    auto first = Add(FrameStep::Tasks, "first", [&] {
        // Without this check the second frame would register both hooks again.
        if (!late.IsRegistered()) {
            late = Add(FrameStep::Tasks, "late");
            // Network comes after Tasks in the same frame, yet this hook waits for the next one
            // too.
            forLaterStep = Add(FrameStep::Network, "network");
        }
    });
    RunFrames(1);
    EXPECT_EQ(Take(), (Log{"first"}));
    RunFrames(1);
    EXPECT_EQ(Take(), (Log{"first", "late", "network"}));
}

TEST_F(FrameHookTest, ARemovedHookNeverRunsAgain) {
    HookHandle second;
    auto first = Add(FrameStep::Tasks, "first", [&] { second.Remove(); });  // removed before its turn
    second = Add(FrameStep::Tasks, "second");
    auto third = Add(FrameStep::Tasks, "third");
    // In the second frame the callback removes an already removed hook, which changes nothing.
    RunFrames(2);
    EXPECT_EQ(Take(), (Log{"first", "third", "first", "third"}));
    EXPECT_FALSE(second.IsRegistered());

    first.Remove();
    { auto dropped = std::move(third); }  // a handle that goes away unregisters
    RunFrames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(FrameHookTest, AFailingHookIsLoggedAndTheOthersRun) {
    auto bad = Add(FrameStep::Input, "bad", [] { throw std::runtime_error("hook broke"); });
    auto good = Add(FrameStep::Input, "good");
    RunFrames(1);
    EXPECT_EQ(Take(), (Log{"bad", "good"}));
    // An assertion that stops the test, because the next line indexes the first entry.
    ASSERT_EQ(Engine().ConsoleLines().size(), 1u);
    EXPECT_NE(Engine().ConsoleLines()[0].Text.find("hook broke"), std::string::npos);
}

TEST_F(FrameHookTest, AHandleOutlivingItsEngineIsHarmless) {
    auto hook = Add(FrameStep::Input, "orphan");
    InstallEngine(Platform::PlatformSettings{});  // the old engine goes
    // The handle reports this without Remove having been called on it.
    EXPECT_FALSE(hook.IsRegistered());
    hook.Remove();
}

}  // namespace
}  // namespace PlatformTests
