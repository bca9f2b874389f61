// Delayed switches, position pinning, the fixed-point transform adapters and enabling
// components by type, on the headless frame clock.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/util/ComponentExtensions.h"
#include "client/util/DelayedComponents.h"
#include "client/util/F64Convert.h"
#include "client/util/SceneTransforms.h"
#include "platform/math/Quaternion.h"
#include "support/HeadlessEngineFixture.h"

namespace ClientTests {
namespace {

using Platform::Quaternion;
using Platform::SceneNode;
using Platform::Vector3;

// Counts how often its node's start-up and shut-down run.
class Probe : public Platform::Component {
public:
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class Marker : public Platform::Component {};

// Frames of a quarter second: delays in whole quarters add up exactly.
constexpr double Quarter = 0.25;

class SceneComponentsTest : public TestSupport::HeadlessEngineFixture {
protected:
    // Adding to an active node starts the component at once. Pass a ready-made one when it has to
    // be configured before that; the default argument is for those that need no set-up.
    template <typename C>
    std::shared_ptr<C> Add(SceneNode& node, std::shared_ptr<C> component = std::make_shared<C>()) {
        Engine().AddComponent(node, component);
        return component;
    }
    // A target node with a probe, and a node holding the delayed enable, made inactive so the
    // test chooses when it starts.
    template <typename D>
    std::shared_ptr<D> MakeDelayedEnable(std::vector<float> delays) {
        auto& holder = Engine().CreateNode("Holder");
        // Has to come before the component is added: on an active holder it would start with
        // neither delays nor a target.
        Engine().SetActive(holder, false);
        target_ = &Engine().CreateNode("Target");
        probe_ = Add<Probe>(*target_);
        auto delayed = std::make_shared<D>();
        delayed->SetDelays(std::move(delays));
        delayed->SetTarget(*target_);
        Add(holder, delayed);
        holder_ = &holder;
        return delayed;
    }
    // The frames (from 1) in which the target was re-activated.
    std::vector<int> ReactivationFrames(int frames) {
        // Frames are numbered from this call and not from the start of the test. It compares the
        // probe's enable count before and after each frame, so two re-activations within one frame
        // would give a single entry.
        std::vector<int> at;
        for (int frame = 1; frame <= frames; ++frame) {
            const int before = probe_->enables;
            RunFrames(1, Quarter);
            if (probe_->enables != before) {
                at.push_back(frame);
            }
        }
        return at;
    }

    // These three are filled by MakeDelayedEnable. Until it has run they are null, and
    // ReactivationFrames must not be called because it reads the probe.
    SceneNode* holder_ = nullptr;
    SceneNode* target_ = nullptr;
    std::shared_ptr<Probe> probe_;
};

TEST_F(SceneComponentsTest, DelayedEnableReactivatesItsTargetOncePerDelayCountedFromTheLastOne) {
    auto delayed = MakeDelayedEnable<Client::DelayedEnable>({1.0f, 2.0f});
    Engine().SetActive(*holder_, true);
    // Taken after the start, so that enables from the set-up are left out of the count.
    const int enablesBefore = probe_->enables;
    // 1 s and then 2 s more: frames 4 and 12 of a quarter second.
    EXPECT_EQ(ReactivationFrames(20), (std::vector<int>{4, 12}));
    EXPECT_EQ(probe_->enables - enablesBefore, 2);
    EXPECT_EQ(probe_->disables, 2) << "each re-activation runs the target's shut-down too";
    EXPECT_TRUE(target_->ActiveSelf());
    EXPECT_FALSE(delayed->IsWaiting());
    EXPECT_EQ(delayed->Target(), target_);
}

TEST_F(SceneComponentsTest, DelayedEnableWithoutDelaysDoesNothing) {
    auto delayed = MakeDelayedEnable<Client::DelayedEnable>({});
    Engine().SetActive(*holder_, true);
    // Eight frames are two seconds; with an empty list nothing is scheduled, so the target is
    // neither switched off nor on.
    EXPECT_TRUE(ReactivationFrames(8).empty());
    EXPECT_EQ(probe_->disables, 0);
    EXPECT_FALSE(delayed->IsWaiting());
}

TEST_F(SceneComponentsTest, DeactivatingDelayedEnableCancelsAndARestartBeginsFromTheFirstDelay) {
    auto delayed = MakeDelayedEnable<Client::DelayedEnable>({1.0f, 2.0f});
    Engine().SetActive(*holder_, true);
    // The first delay fires in frame 4. The second is due in frame 12, so stopping after frame 6
    // catches it half-way.
    EXPECT_EQ(ReactivationFrames(6), (std::vector<int>{4}));
    Engine().SetActive(*holder_, false);
    EXPECT_FALSE(target_->ActiveSelf()) << "deactivating switches the target off";
    EXPECT_FALSE(delayed->IsWaiting());
    // Only six more frames were needed for the cancelled second delay to fall due; twelve leave no
    // doubt that it is gone.
    RunFrames(12, Quarter);
    EXPECT_FALSE(target_->ActiveSelf()) << "the cancelled call never fires";

    // Stopping the holder left the target off. It is switched on by hand before the counting
    // starts, so this enable does not appear among the frames.
    Engine().SetActive(*target_, true);
    Engine().SetActive(*holder_, true);
    // From the first delay again: 1 s, then 2 s.
    EXPECT_EQ(ReactivationFrames(12), (std::vector<int>{4, 12}));
}

TEST_F(SceneComponentsTest, DelayedEnableDisableByDefaultSwitchesTheTargetOffFirst) {
    MakeDelayedEnable<Client::DelayedEnableDisableByDefault>({1.0f});
    EXPECT_TRUE(target_->ActiveSelf());
    // This variant switches its target off as soon as it starts, so one shut-down is counted
    // before any delay has passed. The re-activation in frame 4 then only has to switch it on.
    Engine().SetActive(*holder_, true);
    EXPECT_FALSE(target_->ActiveSelf());
    EXPECT_EQ(probe_->disables, 1);
    EXPECT_EQ(ReactivationFrames(6), (std::vector<int>{4}));
    EXPECT_TRUE(target_->ActiveSelf());
}

TEST_F(SceneComponentsTest, AtTimeScaleZeroGameTimeDelaysWaitWhileTheRealTimeDelayRuns) {
    auto delayed = MakeDelayedEnable<Client::DelayedEnable>({1.0f});
    auto& turnOffNode = Engine().CreateNode("TurnOff");
    auto turnOff = std::make_shared<Client::DelayedTurnOff>();
    turnOff->SetDelayTime(1.0f);
    auto& restoreNode = Engine().CreateNode("Restore");
    auto restore = std::make_shared<Client::DelayedRestore>();
    restore->SetDelayTime(1.0f);

    // Time is stopped before the three components start, so none of them gains any game time
    // before the first check.
    Engine().Clock().SetTimeScale(0.0);
    Engine().SetActive(*holder_, true);
    Add(turnOffNode, turnOff);
    Add(restoreNode, restore);
    EXPECT_TRUE(restore->IsWaiting());
    // Eight frames are two real seconds, twice each delay, but zero game seconds. Only the
    // component that counts real time may finish.
    EXPECT_TRUE(ReactivationFrames(8).empty());
    EXPECT_TRUE(delayed->IsWaiting());
    EXPECT_TRUE(turnOffNode.ActiveSelf());
    EXPECT_TRUE(turnOff->IsWaiting());
    EXPECT_FALSE(restore->IsWaiting()) << "real time went on";
    EXPECT_TRUE(restoreNode.ActiveSelf());

    Engine().Clock().SetTimeScale(1.0);
    // Four frames give exactly one second of game time. Both waiting delays fire now, which shows
    // that they kept their full length while time stood still.
    RunFrames(4, Quarter);
    EXPECT_FALSE(turnOffNode.ActiveSelf());
    EXPECT_FALSE(turnOff->IsInProgress());
    // Re-activating the target includes one shut-down, and that is the only one the probe has
    // seen.
    EXPECT_EQ(probe_->disables, 1);
}

TEST_F(SceneComponentsTest, DelayedRestoreCancelsItsCallWhenDeactivated) {
    auto& node = Engine().CreateNode("Restore");
    auto restore = std::make_shared<Client::DelayedRestore>();
    restore->SetDelayTime(1.0f);
    Add(node, restore);
    RunFrames(2, Quarter);
    Engine().SetActive(node, false);
    EXPECT_FALSE(restore->IsWaiting());
    Engine().SetActive(node, true);
    // Two frames before the interruption and three after it make five, past the four the first
    // delay needed. Still waiting here therefore means that the count began again.
    RunFrames(3, Quarter);
    EXPECT_TRUE(restore->IsWaiting()) << "a new full delay started";
    RunFrames(1, Quarter);
    EXPECT_FALSE(restore->IsWaiting());
}

TEST_F(SceneComponentsTest, DelayedTurnOffInterruptedHalfWayTurnsOffOnceAfterTheNewDelay) {
    auto& node = Engine().CreateNode("TurnOff");
    auto probe = Add<Probe>(node);
    auto turnOff = std::make_shared<Client::DelayedTurnOff>();
    turnOff->SetDelayTime(1.0f);
    Add(node, turnOff);
    EXPECT_TRUE(turnOff->IsInProgress());
    RunFrames(2, Quarter);
    Engine().SetActive(node, false);
    EXPECT_FALSE(turnOff->IsInProgress());
    Engine().SetActive(node, true);
    // Taken after the interruption, because deactivating the node has already run the probe's
    // shut-down once.
    const int disablesBefore = probe->disables;
    // The old call would have fired two frames on; only the new one, four frames on, counts.
    RunFrames(3, Quarter);
    EXPECT_TRUE(node.ActiveSelf()) << "the interrupted call was cancelled";
    RunFrames(1, Quarter);
    EXPECT_FALSE(node.ActiveSelf());
    // Further frames must not bring a second shut-down from a call left over from the first start.
    RunFrames(8, Quarter);
    EXPECT_EQ(probe->disables - disablesBefore, 1);
}

TEST_F(SceneComponentsTest, PositionOverriderPinsItsNodeToTheParentsLocalPointEachFrame) {
    auto& parent = Engine().CreateNode("Parent");
    parent.GetTransform().SetPosition({10, 5, 0});
    parent.GetTransform().SetRotation(Quaternion::Euler({0, 90, 0}));
    parent.GetTransform().SetLocalScale({2, 2, 2});
    const Vector3 local{1, 3, 0};
    // Position, turn and scale all matter here. For the height, the turn about y changes nothing,
    // so 3 is scaled by 2 and raised by 5 to give 11.
    const Vector3 expected = parent.GetTransform().TransformPoint(local);

    struct Case {
        bool keepY;
        float y;
    };
    // Following the parent gives the transformed height 11; keeping y uses the local value 3
    // directly as the world height. In both cases x and z come from the transformed point.
    for (const Case c : {Case{false, expected.y}, Case{true, local.y}}) {
        SCOPED_TRACE(c.keepY ? "keeping y" : "following y");
        auto& node = Engine().CreateNode("Pinned");
        auto overrider = Add<Client::PositionOverrider>(node);
        overrider->SetParent(&parent.GetTransform());
        overrider->SetLocalPosition(local);
        overrider->SetKeepY(c.keepY);
        RunFrames(1);
        const auto at = node.GetTransform().Position();
        EXPECT_NEAR(at.x, expected.x, 1e-4f);
        EXPECT_NEAR(at.y, c.y, 1e-4f);
        EXPECT_NEAR(at.z, expected.z, 1e-4f);
        // Every frame, not once.
        node.GetTransform().SetPosition({0, 0, 0});
        RunFrames(1);
        EXPECT_NEAR(node.GetTransform().Position().x, expected.x, 1e-4f);
    }

    auto& alone = Engine().CreateNode("Alone");
    alone.GetTransform().SetPosition({7, 8, 9});
    // SetParent is left out on purpose: a local position alone gives nothing to follow, so the
    // node must stay where it was put.
    Add<Client::PositionOverrider>(alone)->SetLocalPosition(local);
    RunFrames(2);
    EXPECT_EQ(alone.GetTransform().Position(), (Vector3{7, 8, 9})) << "without a parent nothing moves";
}

// Both adapters read and write world placement through the fixed-point conversions.
TEST_F(SceneComponentsTest, TransformAdaptersConvertWorldPlacementBothWays) {
    auto& parent = Engine().CreateNode("Parent");
    parent.GetTransform().SetPosition({1.5f, -2, 3});
    parent.GetTransform().SetRotation(Quaternion::Euler({0, 30, 0}));
    auto& node = Engine().CreateNode("Node");
    // The node sits under a moved and turned parent so that its local and world values differ; an
    // adapter that used the local ones would fail.
    Engine().SetParent(node, &parent, false);
    node.GetTransform().SetLocalPosition({0.25f, 4, -1});
    node.GetTransform().SetLocalRotation(Quaternion::Euler({10, 0, 0}));

    auto engineTransform = Add<Client::EngineTransform>(node);
    Client::TransformTransform other(node.GetTransform());
    // One adapter is a component on the node and the other wraps the transform directly, yet both
    // are used through the same interface. The list only borrows them; the two locals above keep
    // them alive for the loop.
    std::vector<Battle::ITransform*> adapters{engineTransform.get(), &other};
    for (auto* adapter : adapters) {
        auto& transform = node.GetTransform();
        // Reading may be compared exactly, since both sides convert the same transform in the same
        // way. The second adapter reads the placement the first one wrote, not the starting one.
        EXPECT_EQ(adapter->Position(), Client::F64Convert::ToFixed(transform.Position()));
        EXPECT_EQ(adapter->Rotation(), Client::F64Convert::ToFixed(transform.Rotation()));

        const FixMath::F64Vec3 position{FixMath::F64::FromFloat(6.5f), FixMath::F64::FromFloat(-1.25f),
                                        FixMath::F64::FromFloat(2)};
        adapter->SetPosition(position);
        const auto written = transform.Position();
        const auto want = Client::F64Convert::ToEngine(position);
        // Written values need a tolerance: a world position stored beneath a turned parent passes
        // through rounding float arithmetic on its way in and out.
        EXPECT_NEAR(written.x, want.x, 1e-4f);
        EXPECT_NEAR(written.y, want.y, 1e-4f);
        EXPECT_NEAR(written.z, want.z, 1e-4f);

        const auto rotation = Client::F64Convert::ToFixed(Quaternion::Euler({0, 45, 20}));
        adapter->SetRotation(rotation);
        // Compared by angle and not by component, because a quaternion and its negation describe
        // the same rotation.
        EXPECT_LT(Quaternion::Angle(transform.Rotation(), Client::F64Convert::ToEngine(rotation)), 0.01f);
    }
}

TEST_F(SceneComponentsTest, EnableComponentSetsTheFirstComponentOfTheTypeOnly) {
    auto& node = Engine().CreateNode("Node");
    auto first = Add<Marker>(node);
    auto second = Add<Marker>(node);
    auto probe = Add<Probe>(node);
    Client::ComponentExtensions::EnableComponent<Marker>(node, false);
    EXPECT_FALSE(first->Enabled());
    EXPECT_TRUE(second->Enabled());
    // Given a component instead of a node, the call searches the node that component sits on. The
    // probe is no Marker itself, yet the first Marker beside it is switched on again.
    Client::ComponentExtensions::EnableComponent<Marker>(*probe, true);
    EXPECT_TRUE(first->Enabled());

    auto& bare = Engine().CreateNode("Bare");
    auto bareProbe = Add<Probe>(bare);
    Client::ComponentExtensions::EnableComponent<Marker>(bare, false);
    EXPECT_TRUE(bareProbe->Enabled()) << "no component of the type: nothing changes";
}

}  // namespace
}  // namespace ClientTests
