// The piercing move over hand-placed units: the blink series with scripted draws (points,
// the minimum length, the extra blink and its draw, the poison at every step), the turning
// before a blink moves, the walk back into the bounds, the cooldown, the immortality while
// the series runs, the reset in mid-series and the promotion of the next target.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/abilities/AbilityKit.h"
#include "battle/combat/PiercingMoveMachineState.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kit/AreaKit.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/systems/PiercingMoveService.h"
#include "battle/systems/UnitPiercingMoveSystem.h"
#include "config/battle/AbilityPiercingMoveConfig.h"
#include "math/F64Quat.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;
using TestKit::At;
using TestKit::Kind;

using TestKit::BoxLocation;

// Stands in for the poison system that PiercingMoveService asks for: each AddAoe call is written
// down instead of laid on the field, so no poison damage comes from it and a test can count the
// calls and compare their arguments.
class RecordingPoison final : public UnitPiercingMoveSystem {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    void AddAoe(Unit& source, F64 radius, F64Vec3 position, CharacterGroup targetGroup,
                PiercingMoveMachineState& state) override {
        Areas.push_back({&source, radius, position, targetGroup, &state});
    }
    // One AddAoe call with its arguments as given. The two pointers are there to be compared by
    // identity; they own nothing and are good only while the unit and the state live.
    struct Area {
        Unit* Source;
        F64 Radius;
        F64Vec3 Position;
        CharacterGroup TargetGroup;
        PiercingMoveMachineState* State;
    };
    std::vector<Area> Areas;
};

struct PiercingMoveTest : ::testing::Test {
    // The two doubles go into the locator before the service is resolved, so they are in place
    // whenever the service looks them up. The row is filled here too, because Dancer builds the
    // state from it; a test that wants other numbers must set them before calling Dancer.
    PiercingMoveTest() {
        Kit.Locator.Register<LocationWrap>(std::make_shared<BoxLocation>());
        // The cast registers the double under its base type, while the fixture keeps the derived
        // pointer to the same object for reading Areas.
        Kit.Locator.Register<UnitPiercingMoveSystem>(std::static_pointer_cast<UnitPiercingMoveSystem>(Poison));
        Kit.Locator.Register(std::make_shared<PiercingMoveService>());
        Service = Kit.Locator.GetInstance<PiercingMoveService>();
        Row.SetConfigManager(Kit.Locator.GetInstance<Model::Configs::IConfigManager>().get());
        Row.SetKey("test_piercing_move");
        Row.SetAbilityInfoId("venomDancer_piercingMove");
        Row.SetAspd(1.0f);
        Row.SetAoeRadius(1.5f);
        Row.SetCooldown(2.0f);
        Row.SetPoisonDamage(5);
        Row.SetNumBlinks(2);
        Row.SetBlinkRadius(2.0f);
        Row.SetMinBlinkDistance(3.0f);
        Row.SetDamageInterval(0.5f);
        Row.SetDamageCount(3);
        Row.SetAttackType(std::string("Melee"));
    }

    // Places the blinking unit and builds State for it. Perform, PerformSeries and every direct
    // use of State need this call first, since State is null until then.
    Unit& Dancer(F64Vec3 at) {
        Unit& unit = Kit.Place(CharacterGroup::Player, at, Kind::Hero, 500);
        unit.NavigationAgent = Kit.Agent;
        State = std::make_shared<PiercingMoveMachineState>(unit, Row, Kit.Locator);
        unit.SpecialAttackStateMachines.Add("move", State);
        // A step first, so that the battle clock has a step length.
        Kit.Step();
        return unit;
    }

    // Steps the clock after the service has acted, so the result belongs to the time before the
    // step. Tests that must see the state at the moment of the call use the service directly and
    // step by themselves.
    UnitActionResult Perform(Unit& unit) {
        const UnitActionResult result = Service->Perform(unit, *State);
        Kit.Step();
        return result;
    }

    // Performs until the series is over (the call that ends it not included).
    int PerformSeries(Unit& unit, int limit = 400) {
        int calls = 0;
        // With NumBlinks 2 the counter passes through 1 and 2, and the loop stops once it reads 3.
        // The limit only keeps a series that never advances from hanging the test.
        while (State->CurrentBlink <= Row.NumBlinks() && calls < limit) {
            Perform(unit);
            ++calls;
        }
        return calls;
    }

    // Immortality is visible only as a damage modifier under a fixed id, so the presence of that
    // key is the whole check.
    bool Immortal(const Unit& unit) const {
        return unit.DamageModifiers.ContainsKey(std::string(AttackMachineState::ImmortalDamageModifierId));
    }

    // Declared before Random, whose initializer reads Kit.Random. Both names then mean one
    // generator, and a Script set through Random is what the battle draws from.
    TestKit::AbilityKit Kit;
    std::shared_ptr<TestKit::ScriptedRangeRandom> Random = Kit.Random;
    std::shared_ptr<RecordingPoison> Poison = std::make_shared<RecordingPoison>();
    std::shared_ptr<PiercingMoveService> Service;
    std::shared_ptr<PiercingMoveMachineState> State;
    Model::Configs::AbilityPiercingMoveConfig Row;
};

// Compares each axis on its own with an absolute tolerance, for points that come out of
// fixed-point rotation and division. Points that are merely copied are compared with == instead.
void ExpectNear(F64Vec3 actual, F64Vec3 expected, double tolerance = 1e-3) {
    EXPECT_NEAR(actual.X().Float(), expected.X().Float(), tolerance);
    EXPECT_NEAR(actual.Y().Float(), expected.Y().Float(), tolerance);
    EXPECT_NEAR(actual.Z().Float(), expected.Z().Float(), tolerance);
}

TEST_F(PiercingMoveTest, ASeriesBlinksItsCountPlusOneDrawAndPoisonsEveryStepThenCoolsDown) {
    Unit& dancer = Dancer(At(0, -4));
    Unit& target = Kit.Place(CharacterGroup::Enemy, At(0, 4));
    State->SetTarget(&target);
    // One entry for each expected draw, all zero degrees, so the dancer keeps heading straight for
    // the target: from z -4 a blink of 3 ends at z -1.
    Random->Script = {0, 0, 0};

    EXPECT_EQ(Service->Perform(dancer, *State), UnitActionResult::Done);
    EXPECT_EQ(State->State(), AttackState::PreAttack);
    EXPECT_TRUE(State->IsBlinking);
    EXPECT_EQ(State->CurrentBlink, 1);
    EXPECT_FALSE(Kit.Agent->enabled());
    EXPECT_TRUE(Immortal(dancer));
    ASSERT_TRUE(State->BlinkFinalPosition.has_value());
    EXPECT_EQ(*State->BlinkFinalPosition, At(0, 4));
    // BlinkRadius 2 is short of MinBlinkDistance 3: the blink is 3 long.
    ExpectNear(State->CurrentBlinkTargetPosition, At(0, -1));
    // The blink covers its 3 units in BlinkDurationConst, two thirds of a second: 3 / (2/3) = 4.5
    // a second.
    EXPECT_NEAR(State->CurrentBlinkSpeed.Float(), 4.5, 1e-3);
    ASSERT_EQ(Random->Draws.size(), 1u);
    EXPECT_EQ(Random->Draws[0].Min, -90);
    EXPECT_EQ(Random->Draws[0].Max, 90);
    Kit.Step();
    // The final point stays where the target stood when the series began.
    target.Position = At(-4, 0);
    // The 1 is the direct call above, which left its own poison area. The sum is therefore the
    // number of calls so far, and the area count must match it exactly.
    const int calls = 1 + PerformSeries(dancer);

    // Two blinks give three draws: one comes with each rise of the counter, including the rise to
    // 3 that takes it past NumBlinks.
    EXPECT_EQ(Random->Draws.size(), static_cast<size_t>(Row.NumBlinks() + 1));
    EXPECT_EQ(*State->BlinkFinalPosition, At(0, 4));
    ASSERT_EQ(Poison->Areas.size(), static_cast<size_t>(calls));
    for (const auto& area : Poison->Areas) {
        EXPECT_EQ(area.Source, &dancer);
        EXPECT_EQ(area.Radius, F64::Ratio10(15));
        EXPECT_EQ(area.TargetGroup, CharacterGroup::Enemy);
        EXPECT_EQ(area.State, State.get());
    }
    // The counter is already past the last blink, yet the protection stays until a further call
    // closes the series.
    EXPECT_TRUE(Immortal(dancer));

    // The next call ends the series inside the bounds.
    const size_t areas = Poison->Areas.size();
    EXPECT_EQ(Service->Perform(dancer, *State), UnitActionResult::Skipped);
    EXPECT_FALSE(State->IsBlinking);
    EXPECT_FALSE(Immortal(dancer));
    EXPECT_TRUE(Kit.Agent->enabled());
    EXPECT_EQ(State->CurrentBlink, 0);
    EXPECT_EQ(State->State(), AttackState::CoolDown);
    ASSERT_TRUE(State->CooldownTimerId.has_value());
    // A search limited to position 0 is a prefix test; the rest of the id is left open.
    EXPECT_EQ(State->CooldownTimerId->rfind("CoolDown_", 0), 0u);
    EXPECT_EQ(Poison->Areas.size(), areas);
    // The cooldown of 2 seconds is 40 steps of a twentieth of a second, with one step to spare.
    for (int step = 0; step < 41 && State->State() == AttackState::CoolDown; ++step) {
        Kit.Step();
    }
    EXPECT_EQ(State->State(), AttackState::None);
    EXPECT_FALSE(State->CooldownTimerId.has_value());
    EXPECT_FALSE(State->TimerEntries().ContainsKey(AttackState::CoolDown));
}

TEST_F(PiercingMoveTest, TurningClosesAQuarterPerStepAndMovingStartsBelowFiveDegrees) {
    Unit& dancer = Dancer(At(0, 0));
    Random->Script = {60};
    // Without a target the series heads one unit along +z; the draw turns it by 60 degrees.
    Service->Perform(dancer, *State);
    // Exact to the tolerance at (0, 0, 1): the drawn angle bends the blink itself, not the final
    // point.
    ExpectNear(*State->BlinkFinalPosition, At(0, 1));
    const F64Quat look = F64Quat::LookRotation(State->BlinkDeltaPosition);
    std::vector<double> angles{F64Quat::Angle(dancer.Rotation, look).Float()};
    EXPECT_EQ(dancer.Position, At(0, 0));
    // The first call already turns: 60 degrees less a quarter is 45. The quarter is one step of
    // 0.05 seconds out of the 0.2 of RotationDuration.
    EXPECT_NEAR(angles[0], 45.0, 1e-2);
    int still = 1;
    // The angles run 45, 33.75, 25.3, 19.0, 14.2, 10.7, 8.0, 6.0, 4.5, so the tenth call is the
    // first to move. It still turns as well, down to about 3.4.
    while (dancer.Position == At(0, 0) && still < 40) {
        Kit.Step();
        Service->Perform(dancer, *State);
        angles.push_back(F64Quat::Angle(dancer.Rotation, look).Float());
        ++still;
    }
    for (size_t i = 1; i < angles.size(); ++i) {
        EXPECT_NEAR(angles[i], angles[i - 1] * 0.75, 1e-2) << i;
    }
    // The step that moved began under 5 degrees, the one before it did not.
    ASSERT_GE(angles.size(), 3u);
    EXPECT_LT(angles[angles.size() - 2], 5.0);
    EXPECT_GE(angles[angles.size() - 3], 5.0);
    // The loop steps the clock before each call and not after it, so the current time is still
    // that of the call that moved.
    EXPECT_EQ(State->BlinkStartTime, Kit.Time->time);
    // Poison is laid on the turning calls too, not only on those that move.
    EXPECT_EQ(Poison->Areas.size(), angles.size());
}

TEST_F(PiercingMoveTest, AnEndOutsideTheBoundsWalksBackAtTheBlinkSpeedBeforeTheCooldown) {
    Unit& dancer = Dancer(At(4, 0));
    Unit& target = Kit.Place(CharacterGroup::Enemy, At(20, 0));
    State->SetTarget(&target);
    Random->Script = {0, 0, 0};
    PerformSeries(dancer);
    // The first blink alone leads from x 4 to x 7, past the edge at 5. Without this the walk below
    // would have nothing to do.
    ASSERT_GT(dancer.Position.X(), F64(5));
    EXPECT_FALSE(Kit.Agent->enabled());
    const F64 speed = State->CurrentBlinkSpeed;
    int walks = 0;
    F64 x = dancer.Position.X();
    while (State->State() != AttackState::CoolDown && walks < 100) {
        const UnitActionResult result = Service->Perform(dancer, *State);
        // Only the call that starts the cooldown answers Skipped. Until then the blinking and the
        // immortality are already off, but the agent stays disabled because the service still
        // moves the unit itself.
        if (State->State() == AttackState::CoolDown) {
            EXPECT_EQ(result, UnitActionResult::Skipped);
        } else {
            EXPECT_EQ(result, UnitActionResult::Done);
            EXPECT_FALSE(State->IsBlinking);
            EXPECT_FALSE(Immortal(dancer));
            EXPECT_FALSE(Kit.Agent->enabled());
            const F64 walked = x - dancer.Position.X();
            EXPECT_GT(walked, F64::Zero);
            // At a speed of 4.5 one step may cover 0.225 at most; the small allowance is for
            // rounding.
            EXPECT_LE(walked.Float(), (speed / 20).Float() + 1e-3);
            x = dancer.Position.X();
        }
        Kit.Step();
        ++walks;
    }
    // More than one round means the unit walked at least one step before the cooldown and did not
    // jump to the edge.
    EXPECT_GT(walks, 1);
    EXPECT_LE(dancer.Position.X(), F64(5));
    EXPECT_TRUE(Kit.Agent->enabled());
    EXPECT_EQ(State->CurrentBlink, 0);
}

TEST_F(PiercingMoveTest, AResetForgetsTheFinalPointAndTheSeriesGoesOnTowardsTheTargetAgain) {
    Unit& dancer = Dancer(At(0, 0));
    Unit& target = Kit.Place(CharacterGroup::Enemy, At(0, 4));
    State->SetTarget(&target);
    Random->Script = {0, 0, 0};
    Perform(dancer);
    const int32_t blink = State->CurrentBlink;
    State->Reset();
    EXPECT_FALSE(State->BlinkFinalPosition.has_value());
    EXPECT_EQ(State->State(), AttackState::None);
    // The counter and the blinking flag survive the reset, so the series resumes where it was
    // instead of starting over.
    EXPECT_EQ(State->CurrentBlink, blink);
    EXPECT_TRUE(State->IsBlinking);
    // The reset dropped the target; the next target moves in at the next blink point.
    State->SetNextTarget(&target);
    target.Position = At(-4, 0);
    PerformSeries(dancer);
    ASSERT_TRUE(State->BlinkFinalPosition.has_value());
    // In an undisturbed series the final point ignores a moving target. Here it was cleared, so it
    // is taken afresh from where the target stands now.
    EXPECT_EQ(*State->BlinkFinalPosition, At(-4, 0));
}

TEST_F(PiercingMoveTest, ReadingTheTargetPromotesTheNextWhenTheTargetIsMissingOrInactive) {
    Unit& dancer = Dancer(At(0, 0));
    Unit& first = Kit.Place(CharacterGroup::Enemy, At(0, 4));
    Unit& next = Kit.Place(CharacterGroup::Enemy, At(2, 4));
    State->SetNextTarget(&next);
    // Target() is not a plain getter: with no target set it moves the next one in and returns it.
    EXPECT_EQ(State->Target(), &next);
    // Moves the clock on, so the timestamp check below can tell a new stamp from one left by the
    // read above.
    Kit.Step();
    EXPECT_EQ(State->PromoteTarget(), &next);
    EXPECT_EQ(State->TargetSetTimestamp, Kit.Time->time);
    State->SetTarget(&first);
    EXPECT_EQ(State->Target(), &first);
    first.SetIsActive(false);
    // Setting a target did not discard the next one, so it is still there to take over once the
    // first goes inactive.
    EXPECT_EQ(State->Target(), &next);
    (void)dancer;
}

TEST(PiercingMoveStateTest, KeepsItsConstantsAndReach) {
    // F64 keeps 32 fractional bits, so these are 0.2 and two thirds, compared as raw integers
    // without any rounding. The int64_t is needed because 2 shifted by 32 does not fit an int.
    EXPECT_EQ(PiercingMoveMachineState::RotationDuration.Raw, (int64_t{2} << 32) / 10);
    EXPECT_EQ(PiercingMoveMachineState::BlinkDurationConst.Raw, (int64_t{2} << 32) / 3);
}

}  // namespace
}  // namespace Battle
