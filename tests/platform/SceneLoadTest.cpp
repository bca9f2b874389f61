// Scenes loaded at once and over frames, and what survives a scene load.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probe.h"
#include "support/HeadlessEngineFixture.h"

namespace PlatformTests {
namespace {

// Checks when a scene load takes effect and is reported, which nodes outlive it, and how a
// template is placed under a parent. The fixture's handler appends the name of a loaded scene to a
// list, so a test can see both that a load was reported and how often. Probes write their
// lifecycle calls to a shared log, which shows the order of teardown and updates.
class SceneLoadTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        loaded_ = Engine().AddSceneLoadedHandler([this](const std::string& name) { loads_.push_back(name); });
    }
    std::vector<std::string> loads_;
    // Declared after loads_, so it is destroyed first, before the list that the handler writes to.
    Platform::HookHandle loaded_;
};

TEST_F(SceneLoadTest, AnAsyncLoadWaitsForActivationAndFinishesTheFrameAfter) {
    auto load = Engine().LoadSceneAsync("Battle");
    load->SetAllowSceneActivation(false);
    std::vector<float> progress;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames(1);
        progress.push_back(load->Progress());
    }
    // Progress climbs by 0.3 a frame and stops at 0.9 while activation is held back, so frames
    // four and five add nothing.
    EXPECT_THAT(progress, testing::Pointwise(testing::FloatNear(1e-6f), std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
    EXPECT_EQ(progress.back(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(Engine().ActiveSceneName(), "Main");
    EXPECT_TRUE(loads_.empty());

    // Allowed during a frame: done in the next one, before its updates.
    auto log = std::make_shared<Log>();
    auto probe = std::make_shared<Probe>("probe", log);
    Engine().AddComponent(Engine().CreateNode("Watcher"), probe);
    // Starts as true, so the check below fails if the probe's update never runs.
    bool doneInAllowingFrame = true;
    probe->On("Update", [&] {
        if (!load->AllowSceneActivation()) {
            load->SetAllowSceneActivation(true);
            doneInAllowingFrame = load->IsDone();
        }
    });
    RunFrames(1);
    EXPECT_FALSE(doneInAllowingFrame);
    EXPECT_FALSE(load->IsDone());
    RunFrames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(Engine().ActiveSceneName(), "Battle");
    RunFrames(3);
    // Three further frames pass and the finished load is still reported a single time.
    EXPECT_EQ(loads_, (std::vector<std::string>{"Battle"}));
}

TEST_F(SceneLoadTest, OnlyWhatIsKeptAcrossLoadsSurvives) {
    auto log = std::make_shared<Log>();
    auto& kept = Engine().CreateNode("Kept");
    auto& keptChild = Engine().CreateChild("KeptChild", &kept);
    auto& gone = Engine().CreateNode("Gone");
    Engine().AddComponent(keptChild, std::make_shared<Probe>("kept", log));
    Engine().AddComponent(gone, std::make_shared<Probe>("gone", log));
    Engine().DontDestroyOnLoad(keptChild);  // marks the whole hierarchy
    // The load destroys this node and leaves the reference dangling, so its end is checked through
    // a handle taken beforehand.
    const auto goneHandle = gone.Handle();
    RunFrames(1);
    log->clear();

    Engine().LoadScene("Lobby");
    // No frame has run since the load, so disabling and destroying happen inside the call.
    EXPECT_EQ(*log, (Log{"gone.OnDisable", "gone.OnDestroy"}));
    EXPECT_FALSE(goneHandle.IsAlive());
    EXPECT_TRUE(Engine().SceneRoots().empty());
    ASSERT_EQ(Engine().SurvivingRoots().size(), 1u);
    EXPECT_EQ(Engine().SurvivingRoots()[0], &kept);
    EXPECT_EQ(loads_, (std::vector<std::string>{"Lobby"}));
    log->clear();
    RunFrames(1);
    EXPECT_EQ(*log, (Log{"kept.Update", "kept.LateUpdate"}));
}

TEST_F(SceneLoadTest, AnActiveCopyUnderAParentKeepsItsLocalPlacementAndLayer) {
    Platform::NodeTemplate original;
    original.Name = "Banner";
    original.Layer = 5;
    original.LocalPosition = {1.0f, 2.0f, 3.0f};
    original.LocalScale = {2.0f, 2.0f, 2.0f};
    auto& parent = Engine().CreateNode("Parent");
    parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    auto& copy = Engine().Instantiate(original, &parent);
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_EQ(copy.Layer(), 5);
    EXPECT_EQ(copy.GetTransform().LocalPosition(), (Platform::Vector3{1.0f, 2.0f, 3.0f}));
    // The parent's x of 10 plus the local x of 1 gives 11.
    EXPECT_EQ(copy.GetTransform().Position(), (Platform::Vector3{11.0f, 2.0f, 3.0f}));
    EXPECT_EQ(copy.GetTransform().LocalScale(), (Platform::Vector3{2.0f, 2.0f, 2.0f}));
}

}  // namespace
}  // namespace PlatformTests
