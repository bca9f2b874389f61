// The leap: its search two steps before the jump, the pick, the give-ups, the landing point
// and the timeline from take-off to the hand-over.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AbilityKit.h"
#include "battle/world/BusEvents.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using TestKit::At;
using TestKit::Kind;
using Phase = ToadJumpMachineState::Phase;

// Drives single leaps by hand: a test places units in the kit, steps it so that searches and
// timeline entries come due, and calls the jump service itself through Perform. A full leap takes
// two performs with a step between them, the first sending out the search and the second taking
// off with its result. From then on stepping alone carries the leap to its end. Results are read
// from the jump and devour states, which take turns through ShouldAttack, and from the kit's
// recorded hits, animations, agent and random generator.
struct ToadJumpTest : ::testing::Test {
    TestKit::AbilityKit Kit;

    UnitActionResult Perform(Unit& toad) { return Kit.ToadService->Perform(toad, TestKit::AbilityKit::JumpOf(toad)); }

    // Steps until the battle time strictly passes t, then the time of the last step.
    F64 StepUntilPast(F64 t) {
        // A step that ends exactly on t does not stop the loop, because timeline entries fire
        // strictly after their time. If the time is already past t, no step is made, so a test
        // must ask for its times in rising order.
        while (Kit.Time->time <= t) {
            Kit.Step();
        }
        return Kit.Time->time;
    }
};

TEST_F(ToadJumpTest, StatesAreMadeAsTheAbilitiesNeedThem) {
    Unit& toad = Kit.Toad(At(0, 0));
    const ToadJumpMachineState& jump = TestKit::AbilityKit::JumpOf(toad);
    EXPECT_EQ(jump.AttackRange(), F64(999));
    EXPECT_EQ(jump.AttackDuration(), F64::Zero);
    EXPECT_FALSE(jump.UseDefaultTarget);
    EXPECT_FALSE(jump.IsAttacking());
    const DevourMachineState& devour = TestKit::AbilityKit::DevourOf(toad);
    // The devour starts switched off. A leap that ends or is given up is what switches it on.
    EXPECT_FALSE(devour.ShouldAttack);
    EXPECT_EQ(devour.AttackRange(), F64(999));
}

TEST_F(ToadJumpTest, SearchResultsArriveInTheNextStepAndAreUsedTheStepAfter) {
    Unit& toad = Kit.Toad(At(0, 0));
    Unit& enemy = Kit.Place(CharacterGroup::Enemy, At(0, 10));
    Kit.Step();
    ToadJumpMachineState& jump = TestKit::AbilityKit::JumpOf(toad);
    // A target set beforehand makes the null check below mean something: starting the search must
    // drop the old target.
    jump.SetTarget(&enemy);
    EXPECT_EQ(Perform(toad), UnitActionResult::Skipped);
    EXPECT_EQ(jump.CurrentPhase, Phase::Search);
    EXPECT_EQ(jump.Target(), nullptr);
    // The first 2 is there with nothing queued, as the check after the step shows; the waiting
    // search adds the other 2.
    EXPECT_EQ(Kit.Toads->GetSystemHashCode(), 2 + 2);
    // Asking again before the step has no result to use yet, so the answer is still Skipped.
    EXPECT_EQ(Perform(toad), UnitActionResult::Skipped);
    Kit.Step();
    EXPECT_EQ(jump.CurrentPhase, Phase::SearchFinish);
    EXPECT_EQ(jump.Target(), &enemy);
    EXPECT_EQ(Kit.Toads->GetSystemHashCode(), 2);
    EXPECT_EQ(Perform(toad), UnitActionResult::Done);
    EXPECT_EQ(jump.CurrentPhase, Phase::Jump);
    EXPECT_EQ(jump.State(), AttackState::PreAttack);
    // While the jump runs, further performs answer Done and do not start another search.
    EXPECT_EQ(Perform(toad), UnitActionResult::Done);
}

TEST_F(ToadJumpTest, TroopsOnlyWhileTheSideHasOneAndOneDrawPicks) {
    Kit.Toad(At(0, 0));
    Unit& hero = Kit.Place(CharacterGroup::Enemy, At(0, 8), Kind::Hero);
    Unit& first = Kit.Place(CharacterGroup::Enemy, At(0, 10));
    Unit& second = Kit.Place(CharacterGroup::Enemy, At(0, 12));
    Kit.Step();
    const std::vector<int32_t> candidates{hero.Id(), first.Id(), second.Id()};
    // A freshly made generator gives the same sequence as the kit's untouched one, so repeating
    // the draw here predicts the pick.
    BattleRandom expected;
    Unit* picked = Kit.Toads->ChooseTarget(&candidates, nullptr, CharacterGroup::Enemy);
    // The hero heads the list but is filtered out before the draw, so the range covers two
    // candidates, not three: index 0 is the first troop, not the hero.
    const int32_t index = expected.Range(0, 2);
    EXPECT_EQ(picked, index == 0 ? &first : &second);
    // The next values agree only if the pick used exactly one draw; one more or less would shift
    // everything drawn later in the battle.
    EXPECT_EQ(Kit.Random->Next(), expected.Next()) << "one draw only";

    // A unit carrying the restriction is never picked.
    const auto* ward = Kit.Locator.GetInstance<Model::Configs::IConfigManager>()->AbilityRestrictionTable()->Item(
        "venomWard");
    // The restriction looks at stats, not at the unit's kind: raising this stat on a plain troop
    // is enough to bar it. With no other candidate the answer is null, not a fallback to the
    // barred unit.
    first.StatContainer.ChangeStat("hero", 1);
    const std::vector<int32_t> restricted{first.Id()};
    EXPECT_EQ(Kit.Toads->ChooseTarget(&restricted, ward, CharacterGroup::Enemy), nullptr);

    // Without a living troop the hero is a candidate too.
    Kit.Kill(first);
    // Both troops have to die, since one living troop on the side keeps heroes out even when the
    // candidate list holds only the hero.
    Kit.Kill(second);
    const std::vector<int32_t> heroOnly{hero.Id()};
    EXPECT_EQ(Kit.Toads->ChooseTarget(&heroOnly, nullptr, CharacterGroup::Enemy), &hero);
    EXPECT_EQ(Kit.Toads->ChooseTarget(nullptr, nullptr, CharacterGroup::Enemy), nullptr);
}

TEST_F(ToadJumpTest, BossFightWithoutMinionTargetingAimsAtTheBossWithoutADraw) {
    // Made first, so that Owned.front() further down is the toad.
    Kit.Toad(At(0, 0));
    Unit& boss = Kit.Place(CharacterGroup::Enemy, At(0, 20), Kind::Boss);
    Unit& troop = Kit.Place(CharacterGroup::Enemy, At(0, 10));
    Kit.Step();
    Kit.War->Mode = Meta::Modes::BattleMode::AutoTestBoss;
    Kit.Minions->SetIsActive(false);
    ASSERT_EQ(Kit.Minions->BossUnit(), &boss);
    BattleRandom expected;
    // Only the troop is offered, so getting the boss back shows that the candidate list is passed
    // over.
    const std::vector<int32_t> candidates{troop.Id()};
    EXPECT_EQ(Kit.Toads->ChooseTarget(&candidates, nullptr, CharacterGroup::Enemy), &boss);
    EXPECT_EQ(Kit.Random->Next(), expected.Next());
    // Aimed at a boss, the leap goes to the unit's approach point, else nowhere.
    Unit& toad = *Kit.Owned.front();
    // With no approach point set, the target position is the toad's own, which means no movement.
    EXPECT_EQ(ToadJumpService::GetTargetPosition(toad, &boss), toad.Position);
    toad.SetOverriddenMoveTarget(At(3, 4));
    EXPECT_EQ(ToadJumpService::GetTargetPosition(toad, &boss), At(3, 4));
    // For a boss the point is taken as it is; the landing offset and the target's radius are not
    // subtracted as they are for a troop.
    EXPECT_EQ(ToadJumpService::GetFinalPosition(toad, boss, At(3, 4)), At(3, 4));
}

// One reason to give up per row. Each row spoils a single condition and keeps the others at values
// that do leap: a target 10 away and a jump speed of 10.
struct GiveUpCase {
    const char* name;
    bool hasTarget;
    int targetZ;
    float jumpSpeed;
};

// Building on the fixture gives every row its own kit, so a changed jump speed does not reach the
// next row.
class ToadJumpGiveUpTest : public ToadJumpTest, public ::testing::WithParamInterface<GiveUpCase> {};

TEST_P(ToadJumpGiveUpTest, SwitchesTheDevourOnAndAnswersSkipped) {
    const GiveUpCase& c = GetParam();
    Kit.JumpRow.SetJumpSpeed(c.jumpSpeed);
    Unit& toad = Kit.Toad(At(0, 0));
    Unit& enemy = Kit.Place(CharacterGroup::Enemy, At(0, c.targetZ));
    ToadJumpMachineState& jump = TestKit::AbilityKit::JumpOf(toad);
    // Setting the phase by hand skips the search, so this one perform judges the target at once
    // without a step.
    jump.CurrentPhase = Phase::SearchFinish;
    jump.SetTarget(c.hasTarget ? &enemy : nullptr);
    EXPECT_EQ(Perform(toad), UnitActionResult::Skipped);
    EXPECT_EQ(jump.CurrentPhase, Phase::None);
    EXPECT_EQ(jump.State(), AttackState::None);
    EXPECT_FALSE(jump.ShouldAttack);
    EXPECT_TRUE(TestKit::AbilityKit::DevourOf(toad).ShouldAttack);
    EXPECT_EQ(jump.ApproachSequence, nullptr);
}

// The last argument turns the row's name into the test's name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ToadJumpGiveUpTest,
                         ::testing::Values(GiveUpCase{"NoTarget", false, 10, 10.0f},
                                           GiveUpCase{"NearerThanMinJumpRange", true, 3, 10.0f},
                                           // These would never land, or land before taking off.
                                           GiveUpCase{"ZeroJumpSpeed", true, 10, 0.0f},
                                           GiveUpCase{"NegativeJumpSpeed", true, 10, -2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToadJumpTest, AUnitThatCannotMoveGivesUpWithoutSearching) {
    Unit& toad = Kit.Toad(At(0, 0));
    // Must come before the next line, which reads the stat's name through this alias.
    toad.StatAlias = Kit.Locator.GetInstance<Model::Configs::IConfigManager>()->StatAlias();
    toad.StatContainer.ChangeStat(*toad.StatAlias->CanNotMove(), 1);
    EXPECT_EQ(Perform(toad), UnitActionResult::Skipped);
    EXPECT_EQ(TestKit::AbilityKit::JumpOf(toad).CurrentPhase, Phase::None);
    EXPECT_TRUE(TestKit::AbilityKit::DevourOf(toad).ShouldAttack);
    // Still the resting value of 2: the unit gave up before any search was queued.
    EXPECT_EQ(Kit.Toads->GetSystemHashCode(), 2);
}

TEST_F(ToadJumpTest, LandsShortOfTheTargetEdge) {
    Unit& toad = Kit.Toad(At(0, 0));
    Unit target;
    target.Position = F64Vec3(F64::Zero, F64::Zero, F64::Ratio10(126));
    target.Radius = F64::One;
    // The landing point lies on the line to the target, short of its edge by the landing offset:
    // 12.6 - 1 (radius) - 1.6 (offset) = 10.
    const F64Vec3 landing = ToadJumpService::GetFinalPosition(toad, target, target.Position);
    EXPECT_EQ(landing.X(), F64::Zero);
    EXPECT_NEAR(landing.Z().Double(), 10.0, 1e-6);
}

TEST_F(ToadJumpTest, TimelineFromTakeOffToHandOver) {
    // Target of radius 1 at 12.6: the toad lands 10 away; at speed 10 the flight lasts 1 s.
    Unit& toad = Kit.Toad(At(0, 0));
    Unit& enemy = Kit.Place(CharacterGroup::Enemy, F64Vec3(F64::Zero, F64::Zero, F64::Ratio10(126)), Kind::Troop,
                            100, F64::One);
    Kit.Animations->Lengths[CharacterAnimationType::Ulta4] = F64::Half;
    ToadJumpMachineState& jump = TestKit::AbilityKit::JumpOf(toad);
    DevourMachineState& devour = TestKit::AbilityKit::DevourOf(toad);
    int reached = 0;
    // The checks inside the handler pin the order of the landing: the state is already PostAttack
    // and the hit already recorded when the event fires. The counter proves later that the handler
    // ran, and just once.
    auto subscription = jump.FinalPointReachedEvent.Subscribe([&] {
        ++reached;
        EXPECT_EQ(jump.State(), AttackState::PostAttack);
        EXPECT_EQ(Kit.Areas->Hits.size(), 1u);
    });
    int shadows = 0;
    struct ShadowCounter {
        int* count;
        void On(::BusEvents::Gameplay::Battle::Model::Connection::EventUnitSwitchShadowVisible& e) {
            *count += e.IsVisible ? 1 : 0;
        }
    } counter{&shadows};
    Kit.Bus->Subscribe<::BusEvents::Gameplay::Battle::Model::Connection::EventUnitSwitchShadowVisible>(
        &counter, &ShadowCounter::On);
    Kit.Step();
    Perform(toad);
    Kit.Step();
    ASSERT_EQ(Perform(toad), UnitActionResult::Done);
    // Read before any further step, so it is the exact zero point for every delay below.
    const F64 takeOff = Kit.Time->time;
    EXPECT_EQ(toad.DefaultAttackState->Target(), &enemy);
    // A cooldown that never runs out holds pathfinding back during the leap; the landing sets it
    // to the smallest value, which has always passed.
    EXPECT_EQ(toad.PathfindingCooldownAt, F64::MaxValue);
    EXPECT_TRUE(Kit.Agent->ChargeMode);
    // The agent takes over the jump speed for the leap, and the landing puts it back to 4.
    EXPECT_EQ(Kit.Agent->Speed, F64(10));
    EXPECT_TRUE(jump.ShouldAttack);
    EXPECT_FALSE(devour.ShouldAttack);
    EXPECT_EQ(Kit.Animations->Journal, std::vector<std::string>{"play Ulta4"});
    const F64 flight = F64::One;

    // Navigation off and the flight begin strictly after 0.802.
    StepUntilPast(takeOff + ToadJumpService::StartDelay - F64::Ratio100(5));
    EXPECT_TRUE(Kit.Agent->Enabled);
    StepUntilPast(takeOff + ToadJumpService::StartDelay);
    EXPECT_FALSE(Kit.Agent->Enabled);
    // The flight reports its start first, then moves on the line at height 0.
    EXPECT_EQ(toad.Position.Z(), F64::Zero);
    Kit.Step();
    EXPECT_GT(toad.Position.Z(), F64::Zero);
    EXPECT_LT(toad.Position.Z(), F64(10));
    EXPECT_EQ(toad.Position.X(), F64::Zero);
    EXPECT_EQ(toad.Position.Y(), F64::Zero);

    // The flight counts from 0.85, the first step past 0.802, and not from 0.802 itself. At 1.45
    // it has run 1.45 - 0.85 = 0.6 s, and at speed 10 that is z = 6.
    StepUntilPast(takeOff + ToadJumpService::StartDelay + flight - ToadJumpService::AnimationDelay);
    EXPECT_EQ(Kit.Animations->Journal.back(), "play Ulta5");
    // 1.45 s after take-off: 0.6 s of the flight's 1 s.
    EXPECT_NEAR(toad.Position.Z().Double(), 6.0, 1e-6);
    EXPECT_TRUE(Kit.Areas->Hits.empty());

    StepUntilPast(takeOff + ToadJumpService::StartDelay + flight + ToadJumpService::AttackDelay);
    ASSERT_EQ(Kit.Areas->Hits.size(), 1u);
    const auto& hit = Kit.Areas->Hits[0];
    EXPECT_EQ(hit.Amount, F64(60));
    EXPECT_EQ(hit.Radius, ::Model::Configs::ConfigExtensions::AoeRadiusF64(Kit.JumpRow));
    EXPECT_EQ(hit.StunTime, ::Model::Configs::ConfigExtensions::StunTimeF64(Kit.JumpRow));
    EXPECT_EQ(hit.TargetGroup, CharacterGroup::Enemy);
    EXPECT_EQ(hit.State, &jump);
    EXPECT_EQ(hit.Angle, 360);
    EXPECT_TRUE(hit.CountsRadii);
    // The hit is centred where the toad stands, at 10, not on the target at 12.6.
    EXPECT_EQ(hit.Position, toad.Position);
    EXPECT_NEAR(toad.Position.Z().Double(), 10.0, 1e-6);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(shadows, 1);
    EXPECT_TRUE(Kit.Agent->Enabled);
    EXPECT_FALSE(Kit.Agent->ChargeMode);
    EXPECT_EQ(Kit.Agent->Speed, F64(4));
    EXPECT_EQ(toad.PathfindingCooldownAt, F64::MinValue);
    // The hit is out and the agent is back to normal, but the jump keeps its phase until the
    // devour delay has passed, so the devour cannot start yet.
    EXPECT_EQ(jump.CurrentPhase, Phase::Jump);

    // Stops just short of the hand-over, and the next wait goes just past it; together they pin
    // its time from both sides.
    StepUntilPast(takeOff + ToadJumpService::StartDelay + flight + ToadJumpService::DevourDelay -
                  F64::Ratio100(5));
    EXPECT_EQ(jump.CurrentPhase, Phase::Jump);
    StepUntilPast(takeOff + ToadJumpService::StartDelay + flight + ToadJumpService::DevourDelay);
    EXPECT_EQ(jump.CurrentPhase, Phase::None);
    EXPECT_EQ(jump.State(), AttackState::None);
    EXPECT_EQ(jump.Target(), nullptr);
    EXPECT_FALSE(jump.ShouldAttack);
    EXPECT_TRUE(devour.ShouldAttack);
    Kit.Bus->Unsubscribe<::BusEvents::Gameplay::Battle::Model::Connection::EventUnitSwitchShadowVisible>(
        &counter, &ShadowCounter::On);
}

TEST_F(ToadJumpTest, ZeroLengthJumpLandsOnItsStartAndKeepsItsTimes) {
    // The target's edge is exactly the landing offset away: the landing point is the start.
    Unit& toad = Kit.Toad(At(0, 0));
    // Lowered because this target stands only 1.6 + 1 = 2.6 away, and the kit's own minimum
    // already turns down one at 3.
    Kit.JumpRow.SetMinJumpRange(1.0f);
    Kit.Place(CharacterGroup::Enemy, F64Vec3(F64::Zero, F64::Zero, ToadJumpService::LandingOffset + F64::One),
              Kind::Troop, 100, F64::One);
    ToadJumpMachineState& jump = TestKit::AbilityKit::JumpOf(toad);
    Kit.Step();
    Perform(toad);
    Kit.Step();
    ASSERT_EQ(Perform(toad), UnitActionResult::Done);
    const F64 takeOff = Kit.Time->time;
    EXPECT_NEAR((jump.FinalPosition - jump.StartPosition).magnitude().Double(), 0.0, 1e-6);
    StepUntilPast(takeOff + ToadJumpService::StartDelay);
    EXPECT_NEAR(toad.Position.Z().Double(), jump.FinalPosition.Z().Double(), 1e-9);
    EXPECT_TRUE(Kit.Areas->Hits.empty());
    // With no distance to cover the flight time is zero and drops out of the sum, but the attack
    // and devour delays still apply in full.
    StepUntilPast(takeOff + ToadJumpService::StartDelay + ToadJumpService::AttackDelay);
    EXPECT_EQ(Kit.Areas->Hits.size(), 1u);
    StepUntilPast(takeOff + ToadJumpService::StartDelay + ToadJumpService::DevourDelay);
    EXPECT_EQ(jump.CurrentPhase, Phase::None);
}

TEST_F(ToadJumpTest, AResetDuringAJumpChangesNothingAndOneWhileIdleDropsTheTimeline) {
    Unit& toad = Kit.Toad(At(0, 0));
    Kit.Place(CharacterGroup::Enemy, At(0, 10));
    ToadJumpMachineState& jump = TestKit::AbilityKit::JumpOf(toad);
    Kit.Step();
    Perform(toad);
    Kit.Step();
    Perform(toad);
    jump.Reset();
    EXPECT_EQ(jump.CurrentPhase, Phase::Jump);
    // Three seconds cover the start delay, a flight of under one second and the hand-over. The
    // single hit shows that the reset neither cut the leap short nor started it again.
    StepUntilPast(Kit.Time->time + F64(3));
    EXPECT_EQ(Kit.Areas->Hits.size(), 1u);
    EXPECT_EQ(jump.CurrentPhase, Phase::None);

    // A leftover timeline of an idle state is aborted by its reset.
    auto leftover = Kit.Sequences->Create();
    // The phase is None here, so this timeline belongs to no running leap. That is what lets the
    // reset abort it, unlike the one above.
    jump.ApproachSequence = leftover;
    jump.Reset();
    EXPECT_TRUE(leftover->IsAborted());
}

TEST_F(ToadJumpTest, ArmyResetEmptiesTheQueuesAndKeepsBothSides) {
    Unit& toad = Kit.Toad(At(0, 0));
    Kit.Place(CharacterGroup::Enemy, At(0, 10));
    Perform(toad);
    DevourMachineState& devour = TestKit::AbilityKit::DevourOf(toad);
    Kit.DevourAbility->Perform(toad, devour);
    EXPECT_EQ(Kit.Toads->GetSystemHashCode(), 4);
    EXPECT_EQ(Kit.Devours->GetSystemHashCode(), 4);
    Kit.Bus->Publish(EventWarManagerResetArmy());
    // The queued search is gone and the resting 2 remains. The system also forgets the living
    // troops it had noted, though the enemy was never killed.
    EXPECT_EQ(Kit.Toads->GetSystemHashCode(), 2);
    // The same event leaves the devour system as it was: its search stays queued and it still
    // knows of a living enemy troop.
    EXPECT_EQ(Kit.Devours->GetSystemHashCode(), 4);
    EXPECT_FALSE(Kit.Toads->HasTroopsAlive(CharacterGroup::Enemy));
    EXPECT_TRUE(Kit.Devours->HasTroopsAlive(CharacterGroup::Enemy));
}

}  // namespace
}  // namespace Battle
