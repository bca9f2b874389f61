// The device's animation service against the simulation's, and what it plays on the views.

#include "client/battle/views/AnimationServiceClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewsFixture.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/world/AnimationService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewService.h"
#include "client/core/ServiceLocator.h"

namespace Client::Tests {
namespace {

using Battle::CharacterAnimationType;
using Battle::CharacterGroup;
using FixMath::F64;

// Holds the device service under test. Each test compares it with a simulation service or looks at
// what it makes a unit's view play.
class AnimationServiceClientTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        // Looked up after the base SetUp, so the lookup sees whatever the base put into the
        // locator.
        client_ = ServiceLocator::Instance().GetInstance<AnimationServiceClient>();
    }

    std::shared_ptr<AnimationServiceClient> client_;
};

TEST_F(AnimationServiceClientTest, TimingsEqualTheSimulationsBitForBit) {
    // A local instance, initialised from the same locator as the client's service, gives the
    // expected values.
    Battle::AnimationService headless;
    headless.Initialize(ServiceLocator::Instance());
    // The last key has no unit behind it, so the empty result is compared as well as the filled
    // ones.
    for (const std::string key : {"footman", "archer", "wolf", "ash_golem", "no_such_unit"}) {
        for (const auto type : {CharacterAnimationType::Idle, CharacterAnimationType::Run, CharacterAnimationType::Attack,
                                CharacterAnimationType::Death, CharacterAnimationType::Ulta2}) {
            SCOPED_TRACE(key + " " + std::to_string(static_cast<int>(type)));
            const auto expected = headless.GetSwingProportion(key, type);
            const auto actual = client_->GetSwingProportion(key, type);
            // A fatal check, because the comparison below dereferences both optionals once the
            // expected one holds a value.
            ASSERT_EQ(actual.has_value(), expected.has_value());
            if (expected) {
                // Compares the raw fixed-point numbers with no tolerance, so a difference of one
                // raw unit fails.
                EXPECT_EQ(actual->Raw, expected->Raw);
            }
        }
    }
    // Durations are asked for a unit rather than a key, so this loop spawns one for each key and
    // leaves out the unknown key.
    for (const std::string key : {"footman", "archer", "wolf"}) {
        auto& unit = AddUnit(key);
        for (const auto type : {CharacterAnimationType::Idle, CharacterAnimationType::Attack, CharacterAnimationType::Ulta}) {
            EXPECT_EQ(client_->GetAnimationDuration(unit, type).Raw, headless.GetAnimationDuration(unit, type).Raw);
            EXPECT_EQ(client_->GetSwingDuration(unit, type).Raw, headless.GetSwingDuration(unit, type).Raw);
        }
    }
    EXPECT_FALSE(client_->GetSwingProportion("no_such_unit", CharacterAnimationType::Attack).has_value());
    // Two steps of 1/20 s make a timeout of 0.1 s, again compared as raw values.
    EXPECT_EQ(AnimationServiceClient::IdleTimeoutSeconds.Raw, (F64(2) * (F64::One / 20)).Raw);
}

TEST_F(AnimationServiceClientTest, IdleWaitsForTheTimeoutSinceTheLastTarget) {
    auto& unit = AddUnit("footman");
    UnitView& view = ViewOf(unit);
    client_->SetAnimation(unit, CharacterAnimationType::Attack);
    auto clock = ServiceLocator::Instance().GetInstance<Battle::BattleTimeManager>();
    clock->time = F64::One / 20;  // within two steps of the start
    client_->UpdateIdle(unit);
    EXPECT_EQ(Playing(view), CharacterAnimationType::Attack);
    // 1/5 s is past the 0.1 s timeout, while the 0.05 s above was short of it. The same call now
    // changes the animation.
    clock->time = F64::One / 5;
    client_->UpdateIdle(unit);
    EXPECT_EQ(Playing(view), CharacterAnimationType::Idle);
}

TEST_F(AnimationServiceClientTest, RequestsWithoutAViewDoNothingButTheTeleportLookNeedsOne) {
    auto& unit = AddUnit("footman");
    // These four calls run before ViewOf is first called for the unit, and they must pass quietly.
    client_->SetAnimation(unit, CharacterAnimationType::Run);
    client_->ResetAnimation(unit, CharacterAnimationType::Run, true);
    client_->ForceSetAnimationFlag(unit, true);
    client_->UnFreeze(unit);
    // Unlike the four calls above, this one throws when the unit has no view.
    EXPECT_ANY_THROW(client_->UpdateTeleport(unit));
    UnitView& view = ViewOf(unit);
    client_->SetAnimation(unit, CharacterAnimationType::Attack);
    client_->UpdateTeleport(unit);  // the template has no Ulta2: nothing changes
    EXPECT_EQ(Playing(view), CharacterAnimationType::Attack);
}

TEST_F(AnimationServiceClientTest, AKillPlaysDeathAndTheEndPlaysVictoryOrIdle) {
    auto& winner = AddUnit("footman", CharacterGroup::Player);
    auto& loser = AddUnit("archer", CharacterGroup::Enemy);
    auto& dead = AddUnit("footman", CharacterGroup::Player);
    UnitView* views[] = {&ViewOf(winner), &ViewOf(loser), &ViewOf(dead)};
    // Frozen beforehand, so that the check after the kill shows the death lifting the freeze.
    views[2]->Animator()->IsFrozen = true;
    dead.SetIsActive(false);
    Bus().Publish(Battle::EventUnitKilled(&dead));
    EXPECT_EQ(Playing(*views[2]), CharacterAnimationType::Death);
    EXPECT_FALSE(views[2]->Animator()->IsFrozen);
    EXPECT_TRUE(views[2]->IsSinking());

    Battle::Battlefield battlefield;
    // The dead unit stays in the list and belongs to the winning side, so the finish has to leave
    // its Death animation alone.
    battlefield.Units = {&winner, &loser, &dead};
    Bus().Publish(Battle::EventBattleFinished(&battlefield, CharacterGroup::Player));
    EXPECT_EQ(Playing(*views[0]), CharacterAnimationType::Victory);
    EXPECT_EQ(Playing(*views[1]), CharacterAnimationType::Idle);
    EXPECT_EQ(Playing(*views[2]), CharacterAnimationType::Death);
}

}  // namespace
}  // namespace Client::Tests
