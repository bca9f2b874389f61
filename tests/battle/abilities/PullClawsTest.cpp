// The pull claws over hand-placed units: the wind-up's start point and phase, the throw's
// shot, the blow's timing and its area, the phase events, and a reset between the throw and
// the blow.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/abilities/AbilityKit.h"
#include "battle/combat/AttackStateService.h"
#include "battle/combat/PullClawsMachineState.h"
#include "battle/combat/RangeAttackService.h"
#include "battle/combat/RangeProjectile.h"
#include "battle/content/AbilityPivotSharedDataRegistry.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/systems/PullClawsStateMachine.h"
#include "battle/systems/PullClawsSystem.h"
#include "config/battle/AbilityPullClawsConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using Phase = PullClawsMachineState::Phase;
using TestKit::At;
using TestKit::Kind;

// Takes one unit through a claws attack and records what leaves it. The fixture wires the real
// state machine and system to a recording shot service and a pivot table; Clutch builds the state
// and begins logging its phase changes, after which Machine->Update starts the wind-up and
// Kit.Step moves it on through the throw to the blow. The two are checked in different places, the
// shot in Shots and the damage in Kit.Areas. Clutch has to come first in a test, since it fills
// State and Claws.
class RecordingShots final : public RangeAttackService {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    // Keeps the arguments and starts nothing. The braces fill Shot in the order of its fields,
    // several of which are plain F64, so a reordering on one side would swap values without a
    // compile error. What goes back is Projectile, which is empty unless a test sets it, so the
    // caller gets null here.
    std::shared_ptr<RangeProjectile> ShootProjectile(
        const std::string& key, Unit& source, Unit* target, F64 damage, F64 aoeRadius, int32_t damageAngle,
        F64 stunTime, std::optional<std::string> /*attackType*/, const Model::Configs::EffectConfig* /*sourceEffect*/,
        const Model::Configs::EffectConfig* /*targetEffect*/, bool isDefaultAttack, AttackMachineState* state,
        F64 unmodifiedDamage, std::optional<F64Vec3> targetPosition, std::optional<F64> durPerMeter, bool isHeal,
        std::optional<F64Vec3> startPosition) override {
        Shots.push_back({key, &source, target, damage, aoeRadius, damageAngle, stunTime, isDefaultAttack, state,
                         unmodifiedDamage, targetPosition, durPerMeter, isHeal, startPosition});
        return Projectile;
    }
    struct Shot {
        std::string Key;
        Unit* Source;
        Unit* Target;
        F64 Damage;
        F64 Radius;
        int32_t Angle;
        F64 Stun;
        bool IsDefault;
        AttackMachineState* State;
        F64 Unmodified;
        std::optional<F64Vec3> To;
        std::optional<F64> DurationPerMeter;
        bool IsHeal;
        std::optional<F64Vec3> From;
    };
    std::vector<Shot> Shots;
    std::shared_ptr<RangeProjectile> Projectile;
};

// The using declaration makes the inherited GetAttackDuration public, so a test can compute the
// blow's delay from the machine's own value.
class ClawsCaster final : public PullClawsStateMachine {
public:
    using PullClawsStateMachine::GetAttackDuration;
};

struct PullClawsTest : ::testing::Test {
    PullClawsTest() {
        Kit.Locator.Register<IMoveService>(std::make_shared<TestKit::StillMoves>());
        Kit.Locator.Register<AttackStateService>();
        Kit.Locator.Register<RangeAttackService>(std::static_pointer_cast<RangeAttackService>(Shots));
        Kit.Locator.Register<AbilityPivotSharedDataRegistry>(Pivots);
        Kit.Locator.Register<PullClawsSystem>();
        Kit.Locator.Register<PullClawsStateMachine>(std::static_pointer_cast<PullClawsStateMachine>(Machine));
        Kit.Locator.GetInstance<PullClawsStateMachine>();
        Kit.Animations->Swings[CharacterAnimationType::Ulta] = F64::Ratio10(4);
        Row.SetConfigManager(Kit.Locator.GetInstance<Model::Configs::IConfigManager>().get());
        Row.SetKey("test_claws");
        Row.SetAbilityInfoId("ironClutch_pullClaws");
        Row.SetAspd(1.0f);
        Row.SetAoeRadius(3);
        // The blow's angle is an integer: 120.7 reaches the area service as 120, cut off and not
        // rounded to 121.
        Row.SetAoeAngle(120.7f);
        Row.SetAttack(50);
        Row.SetClawsDistance(6.0f);
        Row.SetClawsRadius(1.5f);
        Row.SetClawsMoveTime(0.5f);
        Row.SetMaxEnemies(2);
        Row.SetCooldown(4.0f);
        Row.SetHitDelayProportion(0.5f);
        Row.SetAttackType(std::string("Melee"));
    }
    ~PullClawsTest() override {
        // Claws stays null until Clutch has run, so a test that places no clutch has nothing to
        // finish or dispose here.
        if (Claws) {
            Claws->FinishJob();
            Claws->Dispose();
        }
    }

    // One clutch per test: a second call would overwrite State and the subscription, and the
    // helpers would then follow only the newer unit.
    Unit& Clutch(F64Vec3 at) {
        Unit& unit = Kit.Place(CharacterGroup::Player, at, Kind::Hero, 500);
        State = std::make_shared<PullClawsMachineState>(unit, Row, Kit.Locator);
        unit.SpecialAttackStateMachines.Add("claws", State);
        PhaseSubscription = State->PhaseChangedEvent.Subscribe([this](Phase phase) { Phases.push_back(phase); });
        Claws = Kit.Locator.GetInstance<PullClawsSystem>();
        Kit.Step();
        return unit;
    }

    // Steps until the phase is reached; the number of steps taken.
    int StepUntil(Phase phase, int limit = 100) {
        int steps = 0;
        // Running into the limit is no failure here; the loop just ends, and the caller's next
        // check has to notice that the phase was not reached. A phase that is already current
        // costs no step and gives 0.
        while (State->CurrentPhase() != phase && steps < limit) {
            Kit.Step();
            ++steps;
        }
        return steps;
    }

    TestKit::AbilityKit Kit;
    std::shared_ptr<RecordingShots> Shots = std::make_shared<RecordingShots>();
    std::shared_ptr<AbilityPivotSharedDataRegistry> Pivots = std::make_shared<AbilityPivotSharedDataRegistry>(
        std::make_shared<BattleConfigManagerFileDataProvider>(EMBER_SOURCE_DIR "/data/battle/Configs"));
    std::shared_ptr<ClawsCaster> Machine = std::make_shared<ClawsCaster>();
    std::shared_ptr<PullClawsSystem> Claws;
    std::shared_ptr<PullClawsMachineState> State;
    std::vector<Phase> Phases;
    Subscription PhaseSubscription;
    Model::Configs::AbilityPullClawsConfig Row;
};

TEST_F(PullClawsTest, StateKeepsItsDurationReachAndTurning) {
    Clutch(At(0, 0));
    EXPECT_EQ(State->AttackDuration(), F64::One);
    // The range is 999 and not the row's claws distance of 6, which sets where the throw starts.
    EXPECT_EQ(State->AttackRange(), F64(999));
    EXPECT_TRUE(State->UseDefaultTarget);
    EXPECT_EQ(State->RotationMode(), RotationMode::FreezeIfAttacking);
    EXPECT_TRUE(State->IsCanAttackBehindBack());
}

TEST_F(PullClawsTest, WindUpThrowAndBlow) {
    Unit& clutch = Clutch(At(0, 0));
    AbilityPivotSharedData pivots;
    AbilityPivotSharedDataEntry blowPivot;
    blowPivot.Position = At(0, 2);
    pivots.Pivots.Add(std::string(PullClawsStateMachine::DamagePivot), blowPivot);
    // The pivot is stored under the unit config's key, before the wind-up begins. Two metres ahead
    // of a clutch at the origin gives (0, 2), which the test expects both as the end of the throw
    // and as the centre of the blow.
    Pivots->Set(clutch.Config->Key(), pivots);
    Unit& target = Kit.Place(CharacterGroup::Enemy, At(0, 10));
    State->SetTarget(&target);

    Machine->Update(*State);
    EXPECT_TRUE(State->IsAttacking());
    EXPECT_EQ(State->CurrentPhase(), Phase::Start);
    // Six metres out towards the target, to the normalisation's rounding.
    EXPECT_NEAR(State->StartPosition.Z().Float(), 6.0, 1e-6);
    EXPECT_EQ(State->StartPosition.X(), F64::Zero);
    // The target may even die during the swing: the claws are thrown all the same.
    target.SetIsActive(false);
    StepUntil(Phase::Move);
    ASSERT_EQ(Shots->Shots.size(), 1u);
    const auto& shot = Shots->Shots[0];
    EXPECT_EQ(shot.Key, "pullClaws");
    EXPECT_EQ(shot.Source, &clutch);
    // The throw itself carries no damage; the 50 points come only with the area blow later.
    EXPECT_EQ(shot.Damage, F64::Zero);
    EXPECT_EQ(shot.Unmodified, F64::Zero);
    EXPECT_EQ(shot.Radius, F64::Ratio10(15));
    EXPECT_EQ(shot.Angle, 360);
    EXPECT_EQ(shot.Stun, F64::Zero);
    EXPECT_FALSE(shot.IsDefault);
    EXPECT_FALSE(shot.IsHeal);
    EXPECT_EQ(shot.State, State.get());
    EXPECT_EQ(shot.From, std::optional<F64Vec3>(State->StartPosition));
    EXPECT_EQ(shot.To, std::optional<F64Vec3>(At(0, 2)));
    // 4 m in 0.5 s: 1/8 s per metre.
    ASSERT_TRUE(shot.DurationPerMeter.has_value());
    EXPECT_NEAR(shot.DurationPerMeter->Float(), 0.125, 1e-5);
    // With position 0, rfind can match only at the beginning, so this is a starts-with check; the
    // rest of the identifier is left open.
    EXPECT_EQ(State->DamageTimerId.rfind("pullClawsDamage_", 0), 0u);
    EXPECT_EQ(State->AttackCount, 1);

    const F64 thrownAt = Kit.Time->time;
    StepUntil(Phase::Damage);
    const F64 delay = F64::Half * Machine->GetAttackDuration(*State);
    EXPECT_GE(Kit.Time->time - thrownAt, delay);
    // Time moves in steps of 0.05 s, so the blow may come late by less than one step but never
    // early.
    EXPECT_LT(Kit.Time->time - thrownAt, delay + F64::One / 20);
    ASSERT_EQ(Kit.Areas->Hits.size(), 1u);
    const auto& blow = Kit.Areas->Hits[0];
    EXPECT_EQ(blow.Amount, F64(50));
    EXPECT_EQ(blow.Radius, F64(3));
    EXPECT_EQ(blow.Position, At(0, 2));
    EXPECT_EQ(blow.Source, &clutch);
    EXPECT_EQ(blow.TargetGroup, CharacterGroup::Enemy);
    EXPECT_EQ(blow.Angle, 120);
    EXPECT_TRUE(blow.CountsRadii);
    EXPECT_EQ(blow.State, State.get());
    EXPECT_TRUE(State->DamageTimerId.empty());
    EXPECT_EQ(State->Projectile, nullptr);
    EXPECT_EQ(Phases, (std::vector<Phase>{Phase::Start, Phase::Move, Phase::Damage}));
}

TEST_F(PullClawsTest, AResetBetweenTheThrowAndTheBlowKillsTheBlow) {
    Clutch(At(0, 0));
    Unit& target = Kit.Place(CharacterGroup::Enemy, At(0, 10));
    State->SetTarget(&target);
    Machine->Update(*State);
    StepUntil(Phase::Move);
    const std::string timer = State->DamageTimerId;
    ASSERT_FALSE(timer.empty());
    // Reset has to cancel the running damage timer along with the phase; a timer left behind would
    // still deal the blow during the steps below.
    State->Reset();
    EXPECT_TRUE(State->DamageTimerId.empty());
    EXPECT_EQ(State->CurrentPhase(), Phase::None);
    EXPECT_EQ(State->State(), AttackState::None);
    // A second reset changes no phase.
    State->Reset();
    // Forty steps of 0.05 s are two seconds, time enough for a surviving timer to fire.
    for (int step = 0; step < 40; ++step) {
        Kit.Step();
    }
    EXPECT_TRUE(Kit.Areas->Hits.empty());
    EXPECT_EQ(Phases, (std::vector<Phase>{Phase::Start, Phase::Move, Phase::None}));
}

}  // namespace
}  // namespace Battle
