// Effect objects on a unit's pivot: smoothed and exact following, the kept rotation, what a
// view swap does to a follower and to a re-parented one, and the roots' phases and ending.

#include "client/battle/views/EffectViews.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ElementsFixture.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/views/AbilityViewSettings.h"
#include "platform/Engine.h"
#include "platform/math/Quaternion.h"

namespace Client::Tests {
namespace {

using Platform::Quaternion;
using Platform::Vector3;

// Builds effect views on bare nodes, attaches them to a pivot node and steps frames to see how
// they move, turn, change phase and end. A view is configured, added to a node and then activated
// with a unit and a pivot, and its state is read from its node after frames have run. Pivot moves,
// swaps and deactivation are done directly by the tests, with no effect service involved. Frame
// counts stand for time: 25 frames are 0.5 s, so one frame is 0.02 s.
class EffectViewsTest : public ElementsFixture {
protected:
    // The callback runs before the component is added to its node, so the view is attached with
    // its fields already set.
    template <class T, class F>
    std::shared_ptr<T> View(F configure) {
        auto& node = Engine().CreateNode("EffectView");
        auto view = std::make_shared<T>();
        configure(*view);
        Engine().AddComponent(node, view);
        return view;
    }
    // An empty callback leaves the view's fields at their defaults.
    template <class T>
    std::shared_ptr<T> View() {
        return View<T>([](T&) {});
    }
    static Vector3 At(const Platform::Component& c) { return c.Node()->GetTransform().Position(); }
};

TEST_F(EffectViewsTest, ASmoothedFollowerLagsAndSettlesAndAnExactOneSitsOnThePivot) {
    auto& unit = Fighter();
    auto& pivot = Engine().CreateNode("Pivot");
    auto smooth = View<FollowEffectView>();
    // A smoothing time of zero makes this follower sit exactly on the pivot; the other keeps its
    // default and lags.
    auto exact = View<FollowEffectView>([](FollowEffectView& v) { v.smootTimePosition_ = 0.0f; });
    smooth->Activate(unit, pivot.GetTransform());
    exact->Activate(unit, pivot.GetTransform());
    pivot.GetTransform().SetPosition(Vector3(10, 0, 0));
    RunFrames(1);
    EXPECT_EQ(At(*exact), Vector3(10, 0, 0));
    // After one frame the smoothed follower must lie strictly between 0 and 10: it has started to
    // move but has not snapped to the pivot.
    EXPECT_GT(At(*smooth).x, 0.0f);
    EXPECT_LT(At(*smooth).x, 10.0f);
    // The pivot moves from 10 to 14 in steps of one, and the exact follower has to match it after
    // every single frame.
    for (int i = 0; i < 5; ++i) {
        pivot.GetTransform().SetPosition(Vector3(10.0f + static_cast<float>(i), 0, 0));
        RunFrames(1);
        EXPECT_EQ(At(*exact), pivot.GetTransform().Position());
    }
    RunFrames(100);
    // The pivot's last position was 14. Smoothing only closes in on it, hence the tolerance.
    EXPECT_NEAR(At(*smooth).x, 14.0f, 1e-3f);
}

TEST_F(EffectViewsTest, TheRotationTakenAtAttachIsKeptUnlessTheFollowerCopiesIt) {
    auto& unit = Fighter();
    auto& pivot = Engine().CreateNode("Pivot");
    const Quaternion start = Quaternion::Euler(Vector3(0, 30, 0));
    // The pivot is turned before activation, so 30 degrees is the rotation both followers start
    // from.
    pivot.GetTransform().SetRotation(start);
    auto kept = View<FollowEffectView>();
    auto copied = View<FollowEffectView>([](FollowEffectView& v) {
        v.isDontChangeRotation_ = false;
        v.isOverrideRotation_ = true;
    });
    kept->Activate(unit, pivot.GetTransform());
    copied->Activate(unit, pivot.GetTransform());
    // Turning the pivot from 30 to 120 degrees after activation separates the two: the default
    // view stays at 30, the copying one reaches 120.
    pivot.GetTransform().SetRotation(Quaternion::Euler(Vector3(0, 120, 0)));
    RunFrames(3);
    EXPECT_NEAR(kept->Node()->GetTransform().EulerAngles().y, 30.0f, 1e-3f);
    EXPECT_NEAR(copied->Node()->GetTransform().EulerAngles().y, 120.0f, 1e-3f);
}

TEST_F(EffectViewsTest, AfterASwapAFollowerGlidesToTheNewPivotAndAReparentedOneJumps) {
    auto& unit = Fighter();
    auto& oldPivot = Engine().CreateNode("OldPivot");
    auto& newPivot = Engine().CreateNode("NewPivot");
    newPivot.GetTransform().SetPosition(Vector3(0, 0, 8));
    auto follower = View<FollowEffectView>();
    auto attached = View<ReparentedFollowEffectView>();
    follower->Activate(unit, oldPivot.GetTransform());
    attached->Activate(unit, oldPivot.GetTransform());
    EXPECT_EQ(attached->Node()->Parent(), &oldPivot);

    attached->ChangePivot(newPivot.GetTransform());
    EXPECT_EQ(attached->Node()->Parent(), &newPivot);
    // No frame runs between the swap and this check, so the jump has to happen inside the call
    // itself.
    EXPECT_EQ(At(*attached), Vector3(0, 0, 8));

    // The follower takes the new pivot's place at once, then follows it with smoothing.
    follower->ChangePivot(newPivot.GetTransform());
    EXPECT_EQ(At(*follower), Vector3(0, 0, 8));
    newPivot.GetTransform().SetPosition(Vector3(0, 0, 12));
    // One frame after the pivot goes from 8 to 12 the follower must be strictly between them,
    // which shows that smoothing resumes after the swap.
    RunFrames(1);
    EXPECT_GT(At(*follower).z, 8.0f);
    EXPECT_LT(At(*follower).z, 12.0f);

    attached->Deactivate();
    // Deactivating also detaches the node, so it does not stay behind as a child of the pivot.
    EXPECT_EQ(attached->Node()->Parent(), nullptr);
    EXPECT_FALSE(attached->Node()->ActiveSelf());
}

TEST_F(EffectViewsTest, RootsShowTheirStartThenIdleAndLeaveTheirEndEffect) {
    auto& unit = Fighter();
    auto& pivot = Engine().CreateNode("Pivot");
    pivot.GetTransform().SetPosition(Vector3(3, 0, -2));
    auto& start = Engine().CreateNode("Start");
    auto& idle = Engine().CreateNode("Idle");
    auto roots = View<RootsEffectView>([&](RootsEffectView& v) {
        // The view refers to its parts by handle, so both nodes have to exist before it is
        // configured.
        v.startVfx = start.Handle();
        v.idleVfx = idle.Handle();
        v.idleDelaySec_ = 0.6f;
    });
    // The parts can be parented only now, because the helper creates the view's node.
    Engine().SetParent(start, roots->Node(), false);
    Engine().SetParent(idle, roots->Node(), false);
    roots->Activate(unit, pivot.GetTransform());
    EXPECT_TRUE(start.ActiveSelf());
    EXPECT_FALSE(idle.ActiveSelf());
    // The idle delay is 0.6 s. 25 frames stop just short of it at 0.5 s, and ten more pass it at
    // 0.7 s.
    RunFrames(25);  // 0.5 s
    EXPECT_TRUE(start.ActiveSelf());
    RunFrames(10);  // 0.7 s
    EXPECT_FALSE(start.ActiveSelf());
    EXPECT_TRUE(idle.ActiveSelf());

    const std::string end = RootsSettings::Instance()->RootsEndVfxTemplate()->Name;
    // The counts below look effects up by this name, so an empty one is ruled out first.
    ASSERT_FALSE(end.empty());
    // A starting count of 0 ties the single effect found later to the deactivation.
    EXPECT_EQ(ActiveEffects(end), 0);
    roots->Deactivate();
    EXPECT_FALSE(roots->Node()->ActiveSelf());
    EXPECT_EQ(ActiveEffects(end), 1);
}

TEST_F(EffectViewsTest, TheUndeadPoisonLeavesItsEndEffectWhereItsIdlePartWas) {
    auto& unit = Fighter();
    auto& pivot = Engine().CreateNode("Pivot");
    pivot.GetTransform().SetPosition(Vector3(-1, 2, 4));
    auto& idle = Engine().CreateNode("Idle");
    auto poison = View<UndeadPoisonEffectView>([&](UndeadPoisonEffectView& v) {
        v.idleVfx = idle.Handle();
        v.endVfxTemplate_ = Template("Battle/Effects/VfxUndeadPoisonEnd");
    });
    Engine().SetParent(idle, poison->Node(), false);
    // The idle part is hidden first, so finding it active afterwards proves that activation
    // switched it on.
    Engine().SetActive(idle, false);
    poison->Activate(unit, pivot.GetTransform());
    EXPECT_TRUE(idle.ActiveSelf());
    poison->Deactivate();
    // The loop below would pass without checking anything if no child matched, so exactly one
    // active end effect is required here.
    ASSERT_EQ(ActiveEffects("VfxUndeadPoisonEnd"), 1);
    RunFrames(5);  // given no unit, it stays
    for (const auto& child : VfxService::EnsureVfxTransform().Children()) {
        // Inactive children are skipped, and the name is matched as a substring, so a node name
        // with extra text around it still counts.
        if (child->ActiveInHierarchy() && child->Name().find("VfxUndeadPoisonEnd") != std::string::npos) {
            // The idle part was given no offset of its own, so its place is the pivot's, (-1, 2,
            // 4).
            EXPECT_EQ(child->GetTransform().Position(), Vector3(-1, 2, 4));
        }
    }
}

}  // namespace
}  // namespace Client::Tests
