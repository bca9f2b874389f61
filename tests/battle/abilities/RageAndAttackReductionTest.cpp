// The rage (a factor set anew, a reach that compounds, the effect once, the count limit) and the
// area attack reduction (the remembered target place, one delivery a step after the cast, the
// damage to all and the weakening to the unrestricted, the timers of repeated applications).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AoeAttackReductionMachineState.h"
#include "battle/combat/RageMachineState.h"
#include "battle/combat/RageStateMachine.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kit/AreaKit.h"
#include "battle/kit/CombatKit.h"
#include "battle/systems/AoeAttackReductionStateMachine.h"
#include "battle/systems/AttackReductionAreaSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/MultiplyAttackModifier.h"
#include "battle/world/StatService.h"
#include "config/battle/AbilityAoeAttackReductionConfig.h"
#include "config/battle/AbilityRageConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using TestKit::At;

// Tests two abilities on one shared rig: the rage, which strengthens its own unit, and the area
// attack reduction, which damages and weakens enemies. AbilityRig registers the services, gives
// movement and animation fixed answers and owns the step order; each fixture adds a helper that
// builds its state from a config row. A cast starts a swing, steps run it to the hit, and the
// results are read from the units' modifiers and effects, the attack range and the damage the kit
// records.
class StillMove final : public IMoveService {
public:
    void Move(Unit&, bool) override {}
    void MoveTo(Unit&, F64Vec3, F64, bool) override {}
    // Subtracts the unit's position and leaves rotation out, which is enough here because LookAt
    // turns nobody.
    F64Vec3 InverseTransformPoint(Unit& unit, F64Vec3 point) override { return point - unit.Position; }
    void LookAt(Unit&, F64Vec3) override {}
    void Stop(Unit&) override {}
    void Teleport(Unit&, F64Vec3) override {}
    void SetChargeMode(Unit&, bool) override {}
    bool CanMove(Unit&) override { return true; }
};

// Every animation a second long, swung at its half.
class HalfSwings final : public IAnimationService {
public:
    std::optional<F64> GetSwingProportion(Unit&, CharacterAnimationType) override { return F64::Half; }
    F64 GetSwingDuration(Unit&, CharacterAnimationType) override { return F64::Zero; }
    F64 GetAnimationDuration(Unit&, CharacterAnimationType type) override {
        // Each requested type is noted, so a test can tell which animation's length was asked for.
        Asked.push_back(type);
        return F64::One;
    }
    void ForceSetAnimationFlag(Unit&, bool) override {}
    void SetAnimation(Unit&, CharacterAnimationType, F64) override {}
    void ResetAnimation(Unit&, CharacterAnimationType, bool) override {}
    void UpdateIdle(Unit&) override {}
    void UpdateTeleport(Unit&) override {}
    std::optional<F64> GetSwingProportion(const std::string&, CharacterAnimationType) override { return F64::Half; }
    std::vector<CharacterAnimationType> Asked;
};

struct AbilityRig {
    AbilityRig() {
        Kit.Locator.Register<BattleRandom>();
        Kit.Locator.Register<IMoveService>(std::make_shared<StillMove>());
        Kit.Locator.Register<IAnimationService>(Animations);
        Kit.Locator.Register<StatService>();
        Kit.Locator.Register<EffectService>();
        Kit.Locator.Register<AbilityRestrictionService>();
        Kit.Locator.Register<AttackReductionAreaSystem>(Areas);
        Kit.Locator.Register<AoeAttackReductionStateMachine>();
        Kit.Locator.Register<RageStateMachine>();
        Kit.Locator.Register<RageService>();
        Kit.Locator.GetInstance<AttackReductionAreaSystem>();
    }
    ~AbilityRig() {
        Areas->FinishJob();
        Areas->Dispose();
    }

    Unit& Enemy(int x, int z) {
        Unit& unit = Kit.Add(CharacterGroup::Enemy, At(x, z));
        unit.Health = unit.MaxHealth = F64(100);
        unit.StatAlias = Configs->StatAlias();
        unit.SetIsActive(true);
        return unit;
    }

    // Steps until the state is back to None, at most a few seconds.
    template <class Machine, class State>
    void Swing(Machine& machine, State& state) {
        machine.Update(state);
        for (int step = 0; step < 100 && state.State() != AttackState::None; ++step) {
            Step();
        }
    }

    // The timers, then the area system's update and query, as the step driver orders them.
    void Step() {
        // The order fixes the delay of an area. Its query runs at the end of a step and the
        // system's update delivers the answer in the next one, so after AddAoe the first Step
        // finds the units and the second deals the damage.
        Kit.Step();
        Areas->UpdateSystem();
        Areas->ScheduleJob();
        Areas->FinishJob();
    }

    // Gives null both for a missing key and for a modifier of another type. The pointer is
    // borrowed from the unit's table and must not be kept across steps that may replace or remove
    // the entry, so the tests fetch it anew.
    static const MultiplyAttackModifier* AttackModifier(const Unit& unit, const std::string& key) {
        if (!unit.AttackModifiers.ContainsKey(key)) {
            return nullptr;
        }
        return dynamic_cast<const MultiplyAttackModifier*>(unit.AttackModifiers.Item(key).get());
    }

    TestKit::AreaKit Kit;
    std::shared_ptr<Model::Configs::IConfigManager> Configs = TestKit::CombatConfigManager();
    std::shared_ptr<HalfSwings> Animations = std::make_shared<HalfSwings>();
    std::shared_ptr<AttackReductionAreaSystem> Areas = std::make_shared<AttackReductionAreaSystem>();
};

// The rig is a base and not a member, so it is fully built before Service is resolved from its
// locator.
struct RageTest : ::testing::Test, AbilityRig {
    // The default reach is set to 20 here, the value from which the expected ranges are computed.
    // The unit's table keeps the state alive after the local pointer is gone, which is what makes
    // the returned reference usable.
    RageMachineState& Rager(Unit& unit, const std::string& row, Unit& target) {
        auto state = std::make_shared<RageMachineState>(unit, *Configs->AbilityRageTable()->Item(row), Kit.Locator);
        unit.SpecialAttackStateMachines.SetItem(row, state);
        unit.DefaultAttackState->SetAttackRange(F64(20));
        state->SetTarget(&target);
        return *state;
    }
    // One rage through the service, to its end.
    UnitActionResult Rage(RageMachineState& state) {
        // Perform only begins the swing; the rage lands during the steps that follow. The limit of
        // 100 steps keeps a state that never returns to None from hanging the test.
        const UnitActionResult result = Service->Perform(state.Owner(), state);
        for (int step = 0; step < 100 && state.State() != AttackState::None; ++step) {
            Step();
        }
        return result;
    }
    std::shared_ptr<RageService> Service = Kit.Locator.GetInstance<RageService>();
};

TEST_F(RageTest, EachRageSetsItsFactorAnewAndLengthensTheReachFromItsCurrentValue) {
    Unit& unit = Kit.Add(CharacterGroup::Player, At(0, 0));
    unit.StatAlias = Configs->StatAlias();
    Unit& target = Enemy(0, 5);
    Unit& other = Enemy(0, 6);
    // Another modifier that is there first. It must stay in front with the table at two entries,
    // so a rage that added a new entry instead of replacing its own would show.
    unit.AttackModifiers.SetItem("other", std::make_shared<MultiplyAttackModifier>(F64::Two));
    RageMachineState& state = Rager(unit, "rage_3", target);
    const auto& row = state.Config();
    F64 range = F64(20);
    for (int rage = 1; rage <= 3; ++rage) {
        SCOPED_TRACE(rage);
        EXPECT_EQ(Rage(state), UnitActionResult::Done);
        EXPECT_EQ(state.AttackCount, rage);
        ASSERT_NE(AttackModifier(unit, "AbilityRageConfig"), nullptr);
        const F64 factor = AttackModifier(unit, "AbilityRageConfig")->Multiplier();
        // The factor comes from the row and the count, not from the previous factor: 1.2 + 0.1
        // gives 1.3 for the first rage, then 1.4 and 1.5. Building on the old factor would miss
        // these values from the second rage on.
        EXPECT_EQ(factor, F64::One + row.AttackMultiplierF64() + row.AttackMultiplierDeltaF64() * rage);
        EXPECT_NEAR(factor.Double(), 1.2 + 0.1 * rage, 1e-6);
        // Replaced in its place, after the entry that was there first.
        EXPECT_EQ(unit.AttackModifiers.Count(), 2);
        EXPECT_EQ((*unit.AttackModifiers.begin()).first, "other");
        // The reach does compound, each rage adding 5 % of the current value: 20, 21, 22.05,
        // 23.1525. Doing the same fixed-point operations in the same order is what allows the
        // exact comparison below.
        range = range + range * row.ModelScaleDeltaF64();
        EXPECT_EQ(unit.DefaultAttackState->AttackRange(), range);
    }
    EXPECT_NEAR(unit.DefaultAttackState->AttackRange().Double(), 20 * 1.05 * 1.05 * 1.05, 1e-6);
    // The source effect went on once, by the unit itself; the Ulta length timed the swing.
    EXPECT_TRUE(unit.EffectContainer.HasEffect("shieldWall", &unit));
    EXPECT_NE(std::find(Animations->Asked.begin(), Animations->Asked.end(), CharacterAnimationType::Ulta),
              Animations->Asked.end());
    // The count is spent: no fourth rage, whatever the target.
    state.SetTarget(&other);
    EXPECT_EQ(Rage(state), UnitActionResult::Skipped);
    EXPECT_EQ(state.AttackCount, 3);
}

TEST_F(RageTest, TheCountLimitsTheRagesAndADeadTargetDoesNotStopOne) {
    struct CountCase {
        const char* row;
        int rages;
    } cases[] = {{"rage_2", 2}, {"rage_0", 0}};
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.row);
        Unit& unit = Kit.Add(CharacterGroup::Player, At(0, 0));
        unit.StatAlias = Configs->StatAlias();
        Unit& target = Enemy(0, 5);
        RageMachineState& state = Rager(unit, c.row, target);
        for (int attempt = 0; attempt < 3; ++attempt) {
            const UnitActionResult result = Service->Perform(unit, state);
            // Only the first attempt loses its target. The target is made active again after the
            // swing, so the later refusals come from the count alone.
            if (attempt == 0 && c.rages > 0) {
                // The target dies during the swing: the rage still lands.
                target.SetIsActive(false);
            }
            for (int step = 0; step < 100 && state.State() != AttackState::None; ++step) {
                Step();
            }
            target.SetIsActive(true);
            EXPECT_EQ(result, attempt < c.rages ? UnitActionResult::Done : UnitActionResult::Skipped);
        }
        EXPECT_EQ(state.AttackCount, c.rages);
        EXPECT_EQ(AttackModifier(unit, "AbilityRageConfig") != nullptr, c.rages > 0);
    }
}

struct AttackReductionTest : ::testing::Test, AbilityRig {
    AoeAttackReductionMachineState& Caster(Unit& unit) {
        auto state = std::make_shared<AoeAttackReductionMachineState>(
            unit, *Configs->AbilityAoeAttackReductionTable()->Item("weaken"), Kit.Locator);
        unit.SpecialAttackStateMachines.SetItem("weaken", state);
        return *state;
    }
    // Keeps the order of the hits and lists a unit once per hit, which the test of overlapping
    // areas relies on.
    std::vector<Unit*> Damaged() const {
        std::vector<Unit*> units;
        for (const auto& damage : Kit.Health->Damages) {
            units.push_back(damage.Target);
        }
        return units;
    }
    std::shared_ptr<AoeAttackReductionStateMachine> Machine =
        Kit.Locator.GetInstance<AoeAttackReductionStateMachine>();
};

TEST_F(AttackReductionTest, TheAreaFallsWhereTheTargetStoodAndHitsAllButWeakensOnlyTheUnrestricted) {
    Unit& caster = Kit.Add(CharacterGroup::Player, At(0, 0));
    caster.StatAlias = Configs->StatAlias();
    Unit& target = Enemy(0, 10);
    Unit& guarded = Enemy(1, 10);
    // A value of 1 makes this unit restricted: it still gets the damage, but neither the modifier
    // nor the effect.
    guarded.StatContainer.AddStat("invulnerable", 1);
    Unit& beside = Enemy(0, 12);
    Unit& far = Enemy(0, 20);
    AoeAttackReductionMachineState& state = Caster(caster);
    EXPECT_EQ(state.AttackRange(), F64::MaxValue);
    state.SetTarget(&target);
    Machine->Update(state);
    ASSERT_TRUE(state.IsAttacking());
    EXPECT_EQ(state.TargetPosition(), At(0, 10));
    // The target walks off during the swing; the area still falls where it stood.
    target.Position = At(0, 30);
    int steps = 0;
    while (Kit.Health->Damages.empty() && steps < 100) {
        Step();
        ++steps;
    }
    // More than one step, since the swing comes first and the delivery waits for the step after
    // the cast.
    EXPECT_GT(steps, 1);
    EXPECT_EQ(Damaged(), (std::vector<Unit*>{&guarded, &beside}));
    for (const Damage& damage : Kit.Health->Damages) {
        EXPECT_EQ(damage.DamageAmount, F64(10));
        EXPECT_EQ(damage.DamageType, "Magic");
        EXPECT_FALSE(damage.IsDefaultAttack);
        EXPECT_EQ(damage.State, &state);
    }
    ASSERT_NE(AttackModifier(beside, "attackReduction"), nullptr);
    EXPECT_EQ(AttackModifier(beside, "attackReduction")->Multiplier(), F64::Half);
    EXPECT_TRUE(beside.EffectContainer.HasEffect("calm", &caster));
    EXPECT_EQ(AttackModifier(guarded, "attackReduction"), nullptr);
    EXPECT_FALSE(guarded.EffectContainer.HasEffect("calm"));
    EXPECT_EQ(AttackModifier(target, "attackReduction"), nullptr);
    EXPECT_EQ(AttackModifier(far, "attackReduction"), nullptr);
    // Delivered once.
    for (int step = 0; step < 10; ++step) {
        Step();
    }
    EXPECT_EQ(Kit.Health->Damages.size(), 2u);
    // Two seconds after the hit both come off.
    for (int step = 0; step < 40; ++step) {
        // Ten steps have already passed since the hit; these forty bring it to 2.5 s, beyond the
        // two second timer.
        Step();
    }
    EXPECT_EQ(AttackModifier(beside, "attackReduction"), nullptr);
    EXPECT_FALSE(beside.EffectContainer.HasEffect("calm"));
}

TEST_F(AttackReductionTest, AUnitReachedTwiceKeepsTheNewerModifierUntilTheLatestTimer) {
    Unit& first = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& second = Kit.Add(CharacterGroup::Player, At(2, 0));
    Unit& victim = Enemy(0, 5);
    AoeAttackReductionMachineState& firstState = Caster(first);
    AoeAttackReductionMachineState& secondState = Caster(second);
    const auto& row = firstState.Config();
    Areas->AddAoe(first, row, victim.Position, CharacterGroup::Enemy, firstState);
    Step();
    Step();
    ASSERT_NE(AttackModifier(victim, "attackReduction"), nullptr);
    // A second above a second later: the first area is gone and has cleared the affected set.
    for (int step = 0; step < 20; ++step) {
        Step();
    }
    // This hit comes 1.1 s after the first. It renews the modifier under the shared key, while
    // effects are told apart by their source, so the calm of both casters is present at once.
    Areas->AddAoe(second, row, victim.Position, CharacterGroup::Enemy, secondState);
    Step();
    Step();
    EXPECT_EQ(Kit.Health->Damages.size(), 2u);
    ASSERT_NE(AttackModifier(victim, "attackReduction"), nullptr);
    EXPECT_TRUE(victim.EffectContainer.HasEffect("calm", &first));
    EXPECT_TRUE(victim.EffectContainer.HasEffect("calm", &second));
    // The first timer takes off its effect only.
    for (int step = 0; step < 20; ++step) {
        Step();
    }
    // Now 2.1 s after the first hit and 1 s after the second. Removing the modifier with the first
    // timer would cut the newer weakening short by about a second, so it has to wait for the
    // latest one.
    EXPECT_FALSE(victim.EffectContainer.HasEffect("calm", &first));
    EXPECT_NE(AttackModifier(victim, "attackReduction"), nullptr);
    // Twenty-two more steps make 2.1 s after the second hit, so its timer has run out as well.
    for (int step = 0; step < 22; ++step) {
        Step();
    }
    EXPECT_EQ(AttackModifier(victim, "attackReduction"), nullptr);
    EXPECT_FALSE(victim.EffectContainer.HasEffect("calm"));
}

TEST_F(AttackReductionTest, OverlappingAreasHitTwiceButWeakenOnceAndAGoneCasterReachesNobody) {
    Unit& first = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& second = Kit.Add(CharacterGroup::Player, At(2, 0));
    Unit& victim = Enemy(0, 5);
    AoeAttackReductionMachineState& firstState = Caster(first);
    AoeAttackReductionMachineState& secondState = Caster(second);
    const auto& row = firstState.Config();
    Areas->AddAoe(first, row, victim.Position, CharacterGroup::Enemy, firstState);
    // Both areas are live in the same steps and share the set of units already affected. Damage
    // ignores that set and lands twice; the weakening comes only from the area that reaches the
    // unit first.
    Areas->AddAoe(second, row, victim.Position, CharacterGroup::Enemy, secondState);
    Step();
    Step();
    EXPECT_EQ(Damaged(), (std::vector<Unit*>{&victim, &victim}));
    EXPECT_TRUE(victim.EffectContainer.HasEffect("calm", &first));
    EXPECT_FALSE(victim.EffectContainer.HasEffect("calm", &second));

    Kit.Health->Damages.clear();
    Areas->AddAoe(first, row, victim.Position, CharacterGroup::Enemy, firstState);
    // Pending jobs are finished before the event so that none is running while the caster is
    // struck off. The unit object itself still exists here; the announcement alone has to keep its
    // area from delivering.
    Kit.FinishJobs();
    Kit.Bus->Publish(EventUnitDisposed(&first));
    Step();
    Step();
    EXPECT_TRUE(Kit.Health->Damages.empty());
}

}  // namespace
}  // namespace Battle
