// The charge: what its state takes from the row and the unit, when a rush starts, the one hit
// through the attack service on arrival, the stop, the boss fight's aim and a speed that would
// never arrive.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "AbilityKit.h"
#include "battle/combat/AttackCriteria.h"
#include "battle/combat/AttackService.h"
#include "battle/combat/ChargeAttackMachineState.h"
#include "battle/combat/ChargeAttackService.h"
#include "battle/world/Modifiers.h"
#include "config/battle/AbilityChargeConfig.h"
#include "records/modes/BattleMode.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using TestKit::At;
using TestKit::StillMoves;

// What the default attack's own service receives.
class RecordingHits final : public BaseAttackService {
public:
    // Copies the parameters, so they can still be read after the call that passed them has
    // returned.
    void PerformAttack(DefaultAttackParameters& parameters) override { Hits.push_back(parameters); }
    std::vector<DefaultAttackParameters> Hits;
};

// Fixture for one lancer and its charge. Lancer has to run before Perform, Criteria or RunCharge,
// since these dereference State, which is null until then. The constructor body can already use
// Kit, Moves and Hits because their member initialisers run first.
struct ChargeAttackTest : ::testing::Test {
    ChargeAttackTest() {
        Kit.Locator.Register<IMoveService>(Moves);
        Kit.Locator.Register(std::make_shared<AttackService::AttackServiceProvider>([this] {
            // The table has one entry, keyed by the type of TestAttackState, so a hit sent on for
            // a default attack of that type ends up in Hits instead of wounding the target.
            AttackService::Table table;
            table.Add(std::type_index(typeid(TestKit::TestAttackState)), [this] { return Hits; });
            return table;
        }));
        Kit.Locator.Register<AttackService>();
        Kit.Locator.Register<ChargeAttackStateMachine>();
        Kit.Locator.Register(std::make_shared<ChargeAttackService>());
        Service = Kit.Locator.GetInstance<ChargeAttackService>();
        Row.SetKey("charge");
        Row.SetAspd(0.5f);
        // The values are chosen to differ from the unit's own: a charge speed of 8 against 3, and
        // a charge range of 4 against a reach of 2. An assertion can therefore tell which source a
        // number came from.
        Row.SetChargeSpeed(8.0f);
        Row.SetAttack(40);
        Row.SetMinChargeRange(4.0f);
        Row.SetAttackType(std::string("Melee"));
    }

    // A lancer with a reach of 2 and a minimum distance of 0.5, moving at 3.
    Unit& Lancer(F64Vec3 position) {
        // Each call builds a new State from Row and replaces the last one, so a test places one
        // lancer and makes its changes to the row before this call.
        Unit& unit = Kit.Place(CharacterGroup::Player, position);
        unit.Stats = std::make_shared<Model::Configs::ForcedStatValues>(
            1, 1, 100, 10, F64::Two, F64::Half, 0, F64(3), 0, F64::Zero, F64::Zero, 0,
            std::vector<Model::Configs::IAbility*>{}, nullptr, nullptr, 0, 0);
        unit.NavigationAgent = Kit.Agent;
        State = std::make_shared<ChargeAttackMachineState>(unit, Row, Kit.Locator);
        // The unit's map and the fixture share one state object, so what a service changes through
        // the unit is what the assertions see.
        unit.SpecialAttackStateMachines.Add("charge", State);
        return unit;
    }
    UnitActionResult Perform() { return Service->Perform(State->Owner(), *State); }
    // The criteria are built anew on each call from the row's minimum charge range, here 4.
    bool Criteria() { return ApproachCriteria(F64::FromFloat(Row.MinChargeRange())).Check(Kit.Locator, *State); }
    // Charges every step until the service stops answering Done.
    int RunCharge(int maxSteps = 200) {
        // Counts the Done answers. The answer that ends the loop has already had its effect, but
        // no time step follows it. The limit makes a rush that does not arrive end after 200 steps
        // instead of hanging the test.
        int steps = 0;
        while (steps < maxSteps && Perform() == UnitActionResult::Done) {
            Kit.Step();
            ++steps;
        }
        return steps;
    }

    // Declared first, so it is destroyed last and outlives the services and the state that were
    // built on its locator.
    TestKit::AbilityKit Kit;
    std::shared_ptr<StillMoves> Moves = std::make_shared<StillMoves>();
    std::shared_ptr<RecordingHits> Hits = std::make_shared<RecordingHits>();
    std::shared_ptr<ChargeAttackService> Service;
    std::shared_ptr<ChargeAttackMachineState> State;
    Model::Configs::AbilityChargeConfig Row;
};

// The row supplies the duration of 0.5 and the speed of 8; the unit supplies the reach of 2 and
// the minimum distance of 0.5.
TEST_F(ChargeAttackTest, StateTakesItsPaceFromTheRowAndItsReachFromTheUnit) {
    Lancer(At(0, 0));
    EXPECT_EQ(State->AttackDuration(), F64::Half);
    EXPECT_EQ(State->AttackRange(), F64::Two);
    EXPECT_EQ(State->MinAttackDistance(), F64::Half);
    // The reach is also kept squared, 2 * 2 = 4, which can be compared with LengthSqr without
    // taking a root.
    EXPECT_EQ(State->SqAttackRange, F64(4));
    EXPECT_EQ(State->ApproachSpeed(), F64(8));
    EXPECT_TRUE(State->UseDefaultTarget);
    EXPECT_EQ(State->TargetApproachRestrictionConfig, nullptr);
    EXPECT_EQ(State->MachineStateTypeName(), "Battle.ChargeAttackMachineState");
}

TEST_F(ChargeAttackTest, OnlyATargetBeyondTheChargeRangeStartsARush) {
    Lancer(At(0, 0));
    Unit& enemy = Kit.Place(CharacterGroup::Enemy, At(0, 3));
    State->SetTarget(&enemy);
    // Past the reach of 2 but inside the charge range of 4.
    EXPECT_FALSE(Criteria());
    // The comparison is strict: a distance of 4 against a range of 4 starts nothing, while 12
    // does.
    enemy.Position = At(0, 4);
    EXPECT_FALSE(Criteria()) << "exactly at the charge range";
    enemy.Position = At(0, 12);
    EXPECT_TRUE(Criteria());
    // The first Perform starts the rush: it sets the approaching flag, puts the agent in charge
    // mode and plays the animation once. The final attack stays off until arrival.
    ASSERT_EQ(Perform(), UnitActionResult::Done);
    EXPECT_TRUE(State->IsApproaching);
    EXPECT_FALSE(State->IsFinalAttacking);
    EXPECT_TRUE(Kit.Agent->ChargeMode);
    EXPECT_EQ(Kit.Animations->Journal, (std::vector<std::string>{"play Ulta"}));
    // Once rushing, the criteria hold whatever the distance.
    enemy.Position = At(0, 3);
    // The distance of 3 was refused at the start of this test; the difference now is that
    // IsApproaching is set.
    EXPECT_TRUE(Criteria());
}

TEST_F(ChargeAttackTest, ArrivalStrikesOnceThroughTheAttackServiceAndDrawsTheFirstCooldown) {
    Unit& lancer = Lancer(At(0, 0));
    // Its edge is inside the reach once the rush ends at 2 from its centre.
    Unit& enemy = Kit.Place(CharacterGroup::Enemy, At(0, 12), TestKit::Kind::Troop, 100, F64::Half);
    State->SetTarget(&enemy);
    Kit.Step();
    // A second generator in its starting state. It is moved on by the draws the hit is expected to
    // make, and at the end both generators must give the same next value.
    BattleRandom expected;
    const int steps = RunCharge();
    // From 12 to the reach of 2 is a path of 10 at speed 8, about 1.25 seconds, so the rush has to
    // be spread over many steps and cannot be a single jump.
    EXPECT_GT(steps, 10);
    EXPECT_LE(F64Vec3::LengthSqr(enemy.Position - lancer.Position), F64(4));
    // Arrival and hit are separate moments: charge mode is already off here, while the swing of
    // the final attack is still running.
    EXPECT_TRUE(State->IsFinalAttacking);
    EXPECT_FALSE(Kit.Agent->ChargeMode);
    // Keep stepping through the swing; the hit lands once.
    for (int i = 0; i < 40; ++i) {
        Perform();
        Kit.Step();
    }
    // The loop above goes on calling Perform long after the hit, so a second strike would show up
    // as a second entry.
    ASSERT_EQ(Hits->Hits.size(), 1u);
    const DefaultAttackParameters& hit = Hits->Hits.front();
    EXPECT_EQ(hit.Unit, &lancer);
    EXPECT_EQ(hit.Target, &enemy);
    // The 40 is the attack value of the row, unchanged because this lancer carries no attack
    // modifier.
    EXPECT_EQ(hit.Damage, F64(40));
    EXPECT_EQ(hit.AttackType, std::optional<std::string>("Melee"));
    EXPECT_FALSE(hit.IsAoe);
    EXPECT_FALSE(State->IsApproaching);
    // The charge leaves its target with the default attack, which can go on against the same
    // enemy.
    EXPECT_EQ(lancer.DefaultAttackState->Target(), &enemy);
    // The first hit stretches its (zero) cooldown by a factor from two draws.
    expected.Range(F64::One, F64::One + F64::Half);
    EXPECT_EQ(Kit.Random->Next(), expected.Next());
}

// One bonus on the row's attack of 40 and the damage expected from it, which is 40 plus the bonus
// but at least 0. Name becomes the suffix of the generated test.
struct FinalHitCase {
    const char* Name;
    int32_t Bonus;
    int32_t Expected;
};

class ChargeFinalHitTest : public ChargeAttackTest, public ::testing::WithParamInterface<FinalHitCase> {};

TEST_P(ChargeFinalHitTest, TakesTheAttackModifiersAndNeverGoesBelowZero) {
    Unit& lancer = Lancer(At(0, 0));
    Unit& enemy = Kit.Place(CharacterGroup::Enemy, At(0, 10), TestKit::Kind::Troop, 100, F64::Half);
    // The plain case adds no modifier at all, rather than one of zero, so it covers a unit with an
    // empty modifier list.
    if (GetParam().Bonus != 0) {
        lancer.AttackModifiers.Add("bonus", std::make_shared<AddAttackModifier>(F64(GetParam().Bonus)));
    }
    State->SetTarget(&enemy);
    Kit.Step();
    RunCharge();
    // Stops at the first hit, or after 40 steps if none comes, in which case the size check below
    // fails.
    for (int i = 0; i < 40 && Hits->Hits.empty(); ++i) {
        Perform();
        Kit.Step();
    }
    ASSERT_EQ(Hits->Hits.size(), 1u);
    EXPECT_EQ(Hits->Hits.front().Damage, F64(GetParam().Expected));
}

// Cancelled reaches 0 by the sum itself, 40 - 40. Floored would give 40 - 100 = -60 and is lifted
// to 0. In both cases the hit is still delivered, with a damage of 0.
INSTANTIATE_TEST_SUITE_P(Modifiers, ChargeFinalHitTest,
                         ::testing::Values(FinalHitCase{"Plain", 0, 40}, FinalHitCase{"Raised", 15, 55},
                                           FinalHitCase{"Cancelled", -40, 0}, FinalHitCase{"Floored", -100, 0}),
                         [](const ::testing::TestParamInfo<FinalHitCase>& info) { return info.param.Name; });

TEST_F(ChargeAttackTest, AUnitThatCannotMoveStopsWithItsOwnSpeedBack) {
    Lancer(At(0, 0));
    Unit& enemy = Kit.Place(CharacterGroup::Enemy, At(0, 12));
    State->SetTarget(&enemy);
    ASSERT_EQ(Perform(), UnitActionResult::Done);
    // During the rush the agent runs at the row's speed, which is why the stop has to put the
    // unit's own 3 back.
    EXPECT_EQ(Kit.Agent->Speed, F64(8));
    // Moves is the instance registered as IMoveService, so the charge sees the change on its next
    // call.
    Moves->Movable = false;
    // Drops the "play Ulta" of the start, so the journal below holds just what the stop adds.
    Kit.Animations->Journal.clear();
    EXPECT_EQ(Perform(), UnitActionResult::Skipped);
    EXPECT_FALSE(State->IsApproaching);
    EXPECT_FALSE(Kit.Agent->ChargeMode);
    EXPECT_EQ(Kit.Agent->Speed, F64(3));
    EXPECT_EQ(Kit.Animations->Journal, (std::vector<std::string>{"reset Ulta"}));
    // A rush that is broken off deals no damage.
    EXPECT_TRUE(Hits->Hits.empty());
}

TEST_F(ChargeAttackTest, BossFightsRushToTheUnitsOwnMovePoint) {
    Unit& lancer = Lancer(At(0, 0));
    Unit& boss = Kit.Place(CharacterGroup::Enemy, At(0, 20), TestKit::Kind::Boss);
    // The mode is set before the aim is asked for, because in this mode ApproachPosition follows
    // the unit's move point and not the target.
    Kit.War->Mode = Meta::Modes::BattleMode::AutoTestBoss;
    State->SetTarget(&boss);
    // No move point: it aims where it stands, so there is nothing to rush.
    EXPECT_EQ(State->ApproachPosition(), std::optional<F64Vec3>(lancer.Position));
    EXPECT_EQ(Perform(), UnitActionResult::Skipped);
    lancer.SetOverriddenMoveTarget(At(6, 0));
    EXPECT_EQ(State->ApproachPosition(), std::optional<F64Vec3>(At(6, 0)));
    Kit.Step();
    ASSERT_EQ(Perform(), UnitActionResult::Done);
    // The boss stands along Z and the move point along X, so a gain in X with Z still at zero
    // shows which of the two the lancer runs to.
    EXPECT_GT(lancer.Position.X(), F64::Zero);
    EXPECT_EQ(lancer.Position.Z(), F64::Zero);
}

TEST_F(ChargeAttackTest, NoChargeSpeedLeavesTheTurnToTheDefaultAttack) {
    // Has to come before Lancer, which builds the state from the row.
    Row.SetChargeSpeed(0.0f);
    Lancer(At(0, 0));
    Unit& enemy = Kit.Place(CharacterGroup::Enemy, At(0, 12));
    State->SetTarget(&enemy);
    // The refusal comes before anything is started: no approach flag, no charge mode and no
    // animation that would need undoing.
    EXPECT_EQ(Perform(), UnitActionResult::Skipped);
    EXPECT_FALSE(State->IsApproaching);
    EXPECT_FALSE(Kit.Agent->ChargeMode);
    EXPECT_TRUE(Kit.Animations->Journal.empty());
}

}  // namespace
}  // namespace Battle
