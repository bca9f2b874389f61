// A registered unit view following its model: interpolation by the step driver's factor,
// snaps, speed, turning, stuns and the sinking body.

#include "client/battle/views/UnitView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ViewsFixture.h"
#include "battle/world/BattleEvents.h"
#include "client/battle/views/ViewService.h"
#include "client/core/ServiceLocator.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"

namespace Client::Tests {
namespace {

using Battle::CharacterGroup;
using FixMath::F64;
using FixMath::F64Vec3;

// X reads the view's node, which may lag behind the model's Position by the interpolation.
class UnitViewTest : public ViewsFixture {
protected:
    static float X(const UnitView& view) { return view.Node()->GetTransform().Position().x; }
};

// Each frame the view covers the given share of the remaining gap. With 0.5 and a gap of 8 it
// stands at 4, 6 and 7; with 1 it arrives in the first frame.
TEST_F(UnitViewTest, TheViewCoversItsShareOfTheGapEachFrame) {
    struct Case {
        double factor;
        std::vector<float> xs;
    };
    for (const Case& c : {Case{1.0, {8.0f, 8.0f, 8.0f}}, Case{0.5, {4.0f, 6.0f, 7.0f}}}) {
        SCOPED_TRACE(c.factor);
        auto& unit = AddUnit("footman");
        UnitView& view = ViewOf(unit);
        EXPECT_FLOAT_EQ(X(view), 0.0f);
        updater_->SetInterpolationValue(F64::FromDouble(c.factor));
        unit.Position = F64Vec3(F64(8), F64::Zero, F64::Zero);
        for (float x : c.xs) {
            RunFrames(1);
            EXPECT_NEAR(X(view), x, 1e-4f);
        }
    }
}

// ResetPosition puts the view on the model at once and leaves no gap to glide over, whatever the
// factor.
TEST_F(UnitViewTest, ASnapStandsOnTheModelAndEachReadAdvancesOnce) {
    auto& unit = AddUnit("footman");
    UnitView& view = ViewOf(unit);
    updater_->SetInterpolationValue(F64::FromDouble(0.5));
    unit.Position = F64Vec3(F64(8), F64::Zero, F64::Zero);
    view.ResetPosition();
    EXPECT_FLOAT_EQ(X(view), 8.0f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(X(view), 8.0f);  // no glide from the old place

    // With the sync off, the frame update does not move the view, and the reads below are the only
    // steps.
    view.SetTransformSyncEnabled(false);
    unit.Position = F64Vec3(F64(16), F64::Zero, F64::Zero);
    // Reading has a side effect: from 8 towards 16 the first call gives 12 and the second 14.
    // Calling it twice in a frame would make the view run ahead.
    EXPECT_NEAR(view.GetInterpolatedViewPosition().x, 12.0f, 1e-4f);
    EXPECT_NEAR(view.GetInterpolatedViewPosition().x, 14.0f, 1e-4f);
}

// Speed is distance over frame time, 1 / 0.02 = 50, with a lower bound of 2 while standing.
TEST_F(UnitViewTest, SpeedIsMeasuredNeverBelowTheMinimumAndHeldOverAPausedFrame) {
    auto& unit = AddUnit("footman");
    UnitView& view = ViewOf(unit);
    RunFrames(2, 0.02);
    EXPECT_FLOAT_EQ(view.CurrentSpeed(), 2.0f);  // standing: the template's minimum
    unit.Position = F64Vec3(F64(1), F64::Zero, F64::Zero);
    RunFrames(1, 0.02);
    EXPECT_NEAR(view.CurrentSpeed(), 50.0f, 1e-2f);
    // The time scale is global. The checks up to its reset are EXPECTs, so a failure among them
    // still reaches the line that restores it.
    Platform::Time::SetTimeScale(0.0f);
    unit.Position = F64Vec3(F64(2), F64::Zero, F64::Zero);
    RunFrames(3, 0.02);  // paused: no time to divide by
    EXPECT_NEAR(view.CurrentSpeed(), 50.0f, 1e-2f);
    // A division by the zero frame time would show up here as infinity or NaN in the agent.
    EXPECT_TRUE(std::isfinite(view.NavigationAgent()->CurrentSpeed));
    Platform::Time::SetTimeScale(1.0f);
    RunFrames(2, 0.02);
    EXPECT_FLOAT_EQ(view.CurrentSpeed(), 2.0f);
}

// Looking at a point uses its direction in the ground plane. Straight above or on the view itself
// that direction has no length, so the old rotation must stay.
TEST_F(UnitViewTest, LookingStraightUpOrAtItselfKeepsTheRotationAndBossesNeverTurn) {
    auto& unit = AddUnit("footman");
    UnitView& view = ViewOf(unit);
    view.LookAt({0.0f, 0.0f, 5.0f});
    const auto before = view.Node()->GetTransform().Rotation();
    for (Platform::Vector3 point : {Platform::Vector3{0.0f, 7.0f, 0.0f}, Platform::Vector3{0.0f, 0.0f, 0.0f}}) {
        view.LookAt(point);
        const auto after = view.Node()->GetTransform().Rotation();
        EXPECT_FLOAT_EQ(after.y, before.y);
        EXPECT_FLOAT_EQ(after.w, before.w);
    }
    // The height of 3 is dropped, so the view faces along x and does not tilt.
    view.LookAt({5.0f, 3.0f, 0.0f});  // turned in the ground plane only
    const auto turned = view.Node()->GetTransform().Forward();
    EXPECT_NEAR(turned.x, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.y, 0.0f, 1e-5f);

    // A boss ignores LookAt, and finishing a teleport raises no event for it. The same call on the
    // footman below does raise one, so the zero is due to the boss.
    auto& boss = AddUnit("ash_golem", CharacterGroup::Enemy);
    UnitView& bossView = ViewOf(boss);
    int teleported = 0;
    auto subscription = bossView.Teleported.Subscribe([&] { ++teleported; });
    const auto bossBefore = bossView.Node()->GetTransform().Rotation();
    bossView.LookAt({5.0f, 0.0f, 0.0f});
    bossView.FinishTeleport();
    EXPECT_FLOAT_EQ(bossView.Node()->GetTransform().Rotation().w, bossBefore.w);
    EXPECT_EQ(teleported, 0);
    int troopTeleported = 0;
    auto troopSubscription = view.Teleported.Subscribe([&] { ++troopTeleported; });
    view.FinishTeleport();
    EXPECT_EQ(troopTeleported, 1);
}

// The freeze follows the stun in both directions, but takes effect when UpdateAnimatorFreeze is
// called.
TEST_F(UnitViewTest, StunsFreezeTheAnimatorOfAnActiveUnitOnly) {
    auto& unit = AddUnit("footman");
    UnitView& view = ViewOf(unit);
    auto animator = view.Animator();
    stuns_->Stun(unit);
    view.UpdateAnimatorFreeze();
    EXPECT_TRUE(animator->IsFrozen);
    stuns_->Unstun(unit);
    view.UpdateAnimatorFreeze();
    EXPECT_FALSE(animator->IsFrozen);

    unit.SetIsActive(false);
    stuns_->Stun(unit);
    view.UpdateAnimatorFreeze();
    EXPECT_FALSE(animator->IsFrozen);  // an inactive unit keeps its state
}

// HideBody counts as sinking from the call on, although the body waits for the delay first. The
// depth is relative to the start: from 0 down to -1.25, or with the override from 0.5 down to
// -0.75.
TEST_F(UnitViewTest, TheBodySinksAfterTheDelaysUnlessExcluded) {
    struct Case {
        std::string key;
        bool overrideStart;
        bool sinks;
    };
    // Death settings: 2 s, "wolf" excluded; the template's depth is -1.25.
    for (const Case& c : {Case{"footman", false, true}, Case{"footman", true, true}, Case{"wolf", false, false}}) {
        SCOPED_TRACE(c.key + (c.overrideStart ? " with an override" : ""));
        auto& unit = AddUnit(c.key);
        UnitView& view = ViewOf(unit);
        view.overrideDyingPosition_ = c.overrideStart;
        view.dyingAnimationPositionOverride_ = 0.5f;
        view.HideBody(0.5f);  // delay: dispose delay 0.125 + 0.5
        EXPECT_EQ(view.IsSinking(), c.sinks);
        // 0.6 s is just short of the 0.625 s delay. Three more frames make 0.66 s, when the
        // sinking has barely begun, hence the wide tolerance of 0.05 around the start.
        RunFrames(30, 0.02);  // 0.6 s: still waiting
        EXPECT_FLOAT_EQ(view.Node()->GetTransform().Position().y, 0.0f);
        RunFrames(3, 0.02);
        const float start = c.overrideStart ? 0.5f : 0.0f;
        if (c.sinks) {
            EXPECT_NEAR(view.Node()->GetTransform().Position().y, start, 0.05f);
            EXPECT_FALSE(view.NavigationAgent()->Enabled());
        }
        // 2.86 s in total, past the 0.625 s delay plus the 2 s of sinking.
        RunFrames(110, 0.02);
        EXPECT_NEAR(view.Node()->GetTransform().Position().y, c.sinks ? start - 1.25f : 0.0f, 1e-3f);
    }
}

// Disposing the unit frees the view, and binding it to the next unit must cancel the sinking still
// in progress.
TEST_F(UnitViewTest, APooledViewBoundToAnotherUnitStopsItsSinking) {
    auto& first = AddUnit("footman");
    UnitView& view = ViewOf(first);
    view.HideBody(0.0f);
    ASSERT_TRUE(view.IsSinking());
    Bus().Publish(Battle::EventUnitDisposed(&first));
    auto& second = AddUnit("footman", CharacterGroup::Player, F64Vec3(F64(3), F64::Zero, F64::Zero));
    UnitView& again = ViewOf(second);
    // The test is meaningful only if the pool hands out the same view, so it stops here otherwise.
    ASSERT_EQ(&again, &view);
    EXPECT_FALSE(view.IsSinking());
    // 4 s is longer than the delay and the sinking together, so a leftover would have pulled the
    // second unit's body down.
    RunFrames(200, 0.02);
    EXPECT_FLOAT_EQ(view.Node()->GetTransform().Position().y, 0.0f);
    EXPECT_FLOAT_EQ(X(view), 3.0f);
    EXPECT_EQ(view.Unit(), &second);
}

}  // namespace
}  // namespace Client::Tests
