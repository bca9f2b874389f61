// The idle or run choice in front of the model's movement, stopping and teleporting.

#include "client/battle/views/EngineMoveFacade.h"

#include <gtest/gtest.h>

#include <string>

#include "ViewsFixture.h"
#include "battle/world/BattleEvents.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewService.h"
#include "client/core/ServiceLocator.h"
#include "config/IConfigManager.h"
#include "config/battle/StatAliasConfig.h"

namespace Client::Tests {
namespace {

using Battle::CharacterAnimationType;
using Battle::CharacterGroup;
using FixMath::F64;
using FixMath::F64Vec3;

class EngineMoveFacadeTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        facade_ = ServiceLocator::Instance().GetInstance<EngineMoveFacade>();
    }
    // Reads the animation now playing, so the view must already have one; the pointer is
    // dereferenced unchecked.
    static float PlayingDuration(UnitView& view) { return view.Animator()->CurrentCharacterAnimationData()->duration; }
    void Root(Battle::Unit& unit) { unit.StatContainer.AddStat(*unit.StatAlias->CanNotMove(), 1); }
    void StunStat(Battle::Unit& unit) { unit.StatContainer.AddStat(*unit.StatAlias->AiDisabled(), 1); }

    std::shared_ptr<EngineMoveFacade> facade_;
};

// The steps of a case run on one unit in order, because the outcome depends on what was playing
// before: the archer idles at 2.5 when it was idle and keeps running at 2.5 when it was running.
TEST_F(EngineMoveFacadeTest, StandingRunningAndTheOneUnitHysteresis) {
    struct Step {
        double distance;  // to the target point, target radius 0
        CharacterAnimationType plays;
        bool stays;
    };
    struct Case {
        std::string key;  // archer: no engagement movement; footman: engagement movement
        bool overridden;
        std::vector<Step> steps;
    };
    // With a minimum move distance of 2, an idle archer starts to run at 3.0 but not at 2.5, and a
    // running one stops at 1.5. The footman gets no such margin and runs at 2.5 straight from
    // idle. With an overridden target it runs even at 0.5, well under the minimum.
    const std::vector<Case> cases{
        {"archer", false,
         {{1.0, CharacterAnimationType::Idle, true},
          {2.5, CharacterAnimationType::Idle, true},
          {3.0, CharacterAnimationType::Run, false},
          {2.5, CharacterAnimationType::Run, false},
          {1.5, CharacterAnimationType::Idle, true}}},
        {"footman", false, {{1.0, CharacterAnimationType::Idle, true}, {2.5, CharacterAnimationType::Run, false}}},
        {"footman", true, {{0.5, CharacterAnimationType::Run, false}}},
    };
    for (const Case& c : cases) {
        auto& unit = AddUnit(c.key);
        unit.MinAttackDistanceForMove.Value = F64(2);
        if (c.overridden) unit.SetOverriddenMoveTarget(F64Vec3(F64(9), F64::Zero, F64::Zero));
        UnitView& view = ViewOf(unit);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(c.key + (c.overridden ? " overridden" : "") + " at " + std::to_string(s.distance));
            facade_->MoveTo(unit, F64Vec3(F64::FromDouble(s.distance), F64::Zero, F64::Zero), F64::Zero, true);
            EXPECT_EQ(Playing(view), s.plays);
            EXPECT_EQ(view.isStay, s.stays);
        }
    }
}

TEST_F(EngineMoveFacadeTest, TheRunIsRetimedByTheViewsSpeed) {
    auto& unit = AddUnit("archer");
    UnitView& view = ViewOf(unit);
    const F64Vec3 far(F64(10), F64::Zero, F64::Zero);
    facade_->MoveTo(unit, far, F64::Zero, true);
    ASSERT_EQ(Playing(view), CharacterAnimationType::Run);
    // Kept to tell re-timing from a restart: a restarted run would carry different animation data.
    const auto started = view.Animator()->CurrentCharacterAnimationData();
    // Standing still the view's speed is its minimum, 2: a loop of 2 units at 2 per second.
    const float slow = PlayingDuration(view);
    // Four times the minimum speed, so the loop of 2 units takes 2 / 8 = 0.25 s instead of 2 / 2 =
    // 1 s, a quarter of the first duration.
    view.NavigationAgent()->CurrentSpeed = 8.0f;
    facade_->MoveTo(unit, far, F64::Zero, true);
    EXPECT_EQ(view.Animator()->CurrentCharacterAnimationData(), started);  // re-timed, not restarted
    EXPECT_NEAR(PlayingDuration(view), slow / 4.0f, 1e-5f);
}

TEST_F(EngineMoveFacadeTest, MovingWithoutAViewFailsEvenWithoutAnimation) {
    auto& unit = AddUnit("archer");
    // ViewOf was not called for this unit, so there is no view to find. The last argument turns
    // animation off, and the call must throw all the same.
    EXPECT_ANY_THROW(facade_->MoveTo(unit, F64Vec3::Zero(), F64::Zero, false));
}

TEST_F(EngineMoveFacadeTest, StoppingARootedRunnerIdlesItButNotAStunnedOne) {
    struct Case {
        bool rooted;
        bool stunned;
        CharacterAnimationType plays;
    };
    // Stop changes the animation in the first case alone: rooted and not stunned. A stunned unit
    // keeps what it was playing, and so does a runner that is free to move. The agent is stopped
    // in all three.
    for (const Case& c : {Case{true, false, CharacterAnimationType::Idle}, Case{true, true, CharacterAnimationType::Run},
                          Case{false, false, CharacterAnimationType::Run}}) {
        SCOPED_TRACE(std::to_string(c.rooted) + std::to_string(c.stunned));
        auto& unit = AddUnit("archer");
        UnitView& view = ViewOf(unit);
        facade_->MoveTo(unit, F64Vec3(F64(10), F64::Zero, F64::Zero), F64::Zero, true);
        ASSERT_EQ(Playing(view), CharacterAnimationType::Run);
        if (c.rooted) Root(unit);
        if (c.stunned) StunStat(unit);
        facade_->Stop(unit);
        EXPECT_EQ(Playing(view), c.plays);
        EXPECT_TRUE(Agent(unit).Stopped);
    }
}

TEST_F(EngineMoveFacadeTest, StopAndTeleportMoveTheModelBeforeTheyLookForTheView) {
    auto& unit = AddUnit("archer");
    // Cleared first, so that finding it true after the throw proves Stop reached the agent before
    // it looked for the view.
    Agent(unit).Stopped = false;
    EXPECT_ANY_THROW(facade_->Stop(unit));
    EXPECT_TRUE(Agent(unit).Stopped);
    const F64Vec3 there(F64(4), F64::Zero, F64(5));
    EXPECT_ANY_THROW(facade_->Teleport(unit, there));
    // The model has moved although the call threw.
    EXPECT_EQ(unit.Position, there);

    UnitView& view = ViewOf(unit);
    int teleported = 0;
    auto subscription = view.Teleported.Subscribe([&] { ++teleported; });
    facade_->Teleport(unit, F64Vec3(F64(7), F64::Zero, F64::Zero));
    EXPECT_EQ(teleported, 1);
    // No frame runs between the teleport and this check, so the view's node is moved within the
    // call itself.
    EXPECT_FLOAT_EQ(view.Node()->GetTransform().Position().x, 7.0f);
}

}  // namespace
}  // namespace Client::Tests
