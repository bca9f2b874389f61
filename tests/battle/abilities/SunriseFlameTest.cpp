/*
 * Checks the Sunrise ability on hand-placed units: a flame area that burns enemies in ticks, and a
 * buff area that strengthens allies who are not heroes. The kit registers both systems, fills one
 * config row by hand and builds a caster and its machine state on that row. Tests start an area
 * through the state machine, whose timers delay it, or directly on a system, and then move the
 * clock on in steps of a twentieth of a second. Results are read from the recorded area hits, the
 * pending timers, and the units' modifiers and effects.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "battle/abilities/AbilityKit.h"
#include "battle/combat/SunriseMachineState.h"
#include "battle/systems/SunriseStateMachine.h"
#include "battle/systems/UnitFlameSystem.h"
#include "battle/systems/UnitSunriseBuffSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Modifiers.h"
#include "config/battle/AbilitySunriseConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using TestKit::At;

// Lifts PerformAttack to public, so a test can start the ability's timers without running a whole
// attack cycle.
class SunriseCaster final : public SunriseStateMachine {
public:
    using SunriseStateMachine::PerformAttack;
};

struct SunriseKit : TestKit::AbilityKit {
    SunriseKit() {
        Locator.Register<IMoveService>(std::make_shared<TestKit::StillMoves>());
        Locator.Register<UnitFlameSystem>(Flames);
        Locator.Register<UnitSunriseBuffSystem>(Buffs);
        // The returned pointers are dropped: the calls matter for what resolving a registered
        // system does, and the tests then use Flames and Buffs with no set-up call of their own.
        Locator.GetInstance<UnitFlameSystem>();
        Locator.GetInstance<UnitSunriseBuffSystem>();
        Row.SetConfigManager(Locator.GetInstance<Model::Configs::IConfigManager>().get());
        Row.SetKey("test_sunrise");
        Row.SetFlameAoeRadius(4);
        Row.SetFlameDamage(20);
        Row.SetFlameTickPeriod(0.5f);
        Row.SetFlameDuration(2.0f);
        Row.SetAbilityInfoId("sunHerald_sunrise");
        Row.SetTargetFlameEffectId("sunriseFlame");
        Row.SetTargetSunriseBuffEffectId("sunriseBuff");
        Row.SetBuffAoeRadius(6);
        Row.SetBuffDamageReduceCoefficient(0.2f);
        Row.SetBuffAdditionalAttack(8);
        Row.SetBuffDuration(5.0f);
        // The unit has to exist before the state, which is built on a reference to it.
        Caster = &Place(CharacterGroup::Player, At(0, 0), TestKit::Kind::Hero, 100, F64::Zero, {&Row});
        State = std::make_shared<SunriseMachineState>(*Caster, Row, Locator);
    }

    ~SunriseKit() {
        // Step leaves a job scheduled when it returns, so that job is finished before the system
        // is disposed of.
        Buffs->FinishJob();
        Buffs->Dispose();
        Flames->Dispose();
    }

    // The kit's step with the buff area's update and job around it.
    void Step() {
        // The job scheduled by the previous step ends here, before the kit's step moves the clock
        // and the units it may be reading.
        Buffs->FinishJob();
        AbilityKit::Step();
        Buffs->UpdateSystem();
        Buffs->ScheduleJob();
    }

    void StepFor(F64 seconds) {
        // Because the fixed-point step is slightly short, whole seconds take one step more than
        // expected: for 3 s, 60 steps still add up to less than 3, so a 61st runs.
        for (F64 t = F64::Zero; t < seconds; t += F64::One / 20) {
            Step();
        }
    }

    // Steps until the unit holds the buff's modifiers, at most two seconds.
    bool StepUntilBuffed(const Unit& unit) {
        // Checking before each step means the loop stops right after the step that applied the
        // buff, so a test can still read nearly the full buff time.
        for (int i = 0; i < 40 && !Buffed(unit); ++i) {
            Step();
        }
        return Buffed(unit);
    }

    // Both modifiers must be present under the system's one key, which is the same for every
    // caster; false means at least one of them is missing.
    static bool Buffed(const Unit& unit) {
        const std::string key(UnitSunriseBuffSystem::ModifierId);
        return unit.DamageModifiers.ContainsKey(key) && unit.AttackModifiers.ContainsKey(key);
    }

    std::shared_ptr<UnitFlameSystem> Flames = std::make_shared<UnitFlameSystem>();
    std::shared_ptr<UnitSunriseBuffSystem> Buffs = std::make_shared<UnitSunriseBuffSystem>();
    // Declared before State, so it outlives it: members are destroyed in reverse order and the
    // state refers to this row.
    Model::Configs::AbilitySunriseConfig Row;
    Unit* Caster = nullptr;
    std::shared_ptr<SunriseMachineState> State;
};

TEST(SunriseFlameTest, AttackDurationIsTheFlameASecondAndTheUlta) {
    struct Case {
        float flame;
        F64 ulta;
        F64 expected;
    };
    // Flame, plus one second, plus the Ulta length: 3 + 1 + 2 = 6, and 1.5 + 1 + 0 = 2.5, written
    // as Ratio10(25).
    const Case cases[] = {{3.0f, F64(2), F64(6)}, {1.5f, F64::Zero, F64::Ratio10(25)}};
    for (const Case& c : cases) {
        // The row and the animation length are changed after the kit has built its state, so the
        // state has to read both when asked and not keep copies.
        SunriseKit kit;
        kit.Row.SetFlameDuration(c.flame);
        kit.Animations->Lengths[CharacterAnimationType::Ulta] = c.ulta;
        EXPECT_EQ(kit.State->AttackDuration(), c.expected) << c.flame;
    }
}

// Ticks every half second while below the end; the radius eases out over the first second.
TEST(SunriseFlameTest, TicksGrowTheirRadiusOverTheFirstSecondAndStopAtTheEnd) {
    SunriseKit kit;
    kit.Flames->AddAoe(*kit.State);
    kit.StepFor(F64(3));
    // A 1/20 s step is a little short in fixed point, so each tick lands one step after its
    // period: at 0, 0.55, 1.1 and 1.65 s; the one at 2.2 s is past the end.
    const double expected[] = {0.0, 4.0 * (1.0 - 0.45 * 0.45 * 0.45 * 0.45), 4.0, 4.0};
    // The second radius is a quartic ease-out at 0.55 s: 4 x (1 - 0.45^4), about 3.836. From one
    // second on the radius stays at 4. The count is asserted first because the loop indexes Hits.
    ASSERT_EQ(kit.Areas->Hits.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_NEAR(kit.Areas->Hits[i].Radius.Double(), expected[i], 1e-6) << i;
        EXPECT_EQ(kit.Areas->Hits[i].Source, kit.Caster) << i;
        EXPECT_EQ(kit.Areas->Hits[i].TargetGroup, CharacterGroup::Enemy) << i;
    }
    // The flame lasts 2 s and 3 s have run, so its entry must be gone as well as its ticks.
    EXPECT_EQ(kit.Flames->UnitStates().Count(), 0);
}

TEST(SunriseFlameTest, TheHitStartsTheFlameAfterASecondAndTheBuffBeforeTheUltaEnds) {
    SunriseKit kit;
    kit.Row.SetFlameDuration(3.0f);
    kit.Animations->Lengths[CharacterAnimationType::Ulta] = F64(2);
    SunriseCaster machine;
    machine.Initialize(kit.Locator);
    machine.PerformAttack(*kit.State);
    F64 flame;
    F64 buff;
    ASSERT_TRUE(kit.Timers->TryGetRemaining(kit.State->FlameActivationTimerId, flame));
    ASSERT_TRUE(kit.Timers->TryGetRemaining(kit.State->BuffActivationTimerId, buff));
    EXPECT_EQ(flame, F64::One);
    // 3 + 1 + 2 - 0.65 x 2, with the truncated ratio.
    EXPECT_EQ(buff, F64(6) - F64(2) * F64::Ratio100(65));
    // The exact comparison above repeats the formula with its rounding; this one pins the plain
    // value, 6 - 1.3 = 4.7.
    EXPECT_NEAR(buff.Double(), 4.7, 1e-6);
    // Copied before Reset, so the lookups afterwards still name the timers that were started,
    // whatever Reset does to the fields.
    const std::string flameId = kit.State->FlameActivationTimerId;
    const std::string buffId = kit.State->BuffActivationTimerId;
    kit.State->Reset();
    EXPECT_FALSE(kit.Timers->TryGetRemaining(flameId, flame));
    EXPECT_FALSE(kit.Timers->TryGetRemaining(buffId, buff));
}

TEST(SunriseFlameTest, AResetKillsThePendingTickAndANewFlameReplacesTheOld) {
    SunriseKit kit;
    kit.Flames->AddAoe(*kit.State);
    const std::string tick = kit.State->DamageTickTimerId;
    F64 remaining;
    // AddAoe alone leaves a tick pending; no step has run yet.
    ASSERT_TRUE(kit.Timers->TryGetRemaining(tick, remaining));
    kit.State->Reset();
    EXPECT_TRUE(kit.State->DamageTickTimerId.empty());
    EXPECT_FALSE(kit.Timers->TryGetRemaining(tick, remaining));
    // The old flame is still registered; starting again must not add it twice.
    EXPECT_NO_THROW(kit.Flames->AddAoe(*kit.State));
    // Entries are keyed by the machine state, so a restart with the same state replaces its entry.
    EXPECT_EQ(kit.Flames->UnitStates().Count(), 1);
}

// The buff grows over the caster's own side: heroes are left out, bosses are not.
TEST(SunriseFlameTest, TheBuffReachesNonHeroAlliesForItsDuration) {
    SunriseKit kit;
    // All but the last stand well inside the six metre radius, so the hero is left out for its
    // kind and the enemy for its group; only the unit at 7 is left out for its distance.
    Unit& troop = kit.Place(CharacterGroup::Player, At(2, 0));
    Unit& boss = kit.Place(CharacterGroup::Player, At(0, 3), TestKit::Kind::Boss);
    Unit& hero = kit.Place(CharacterGroup::Player, At(1, 0), TestKit::Kind::Hero);
    Unit& enemy = kit.Place(CharacterGroup::Enemy, At(1, 1));
    Unit& far = kit.Place(CharacterGroup::Player, At(7, 0));
    SunriseCaster machine;
    machine.Initialize(kit.Locator);
    machine.BuffActivate(*kit.State);
    ASSERT_TRUE(kit.StepUntilBuffed(troop));
    ASSERT_EQ(kit.Buffs->DelayedEffectRemoveTimerKeys().size(), 1u);
    F64 remaining;
    ASSERT_TRUE(kit.Timers->TryGetRemaining(kit.Buffs->DelayedEffectRemoveTimerKeys()[0], remaining));
    // The slack is just over one 1/20 s step, as the step that applied the buff may already have
    // used some of its time.
    EXPECT_NEAR(remaining.Double(), 5.0, 0.06);
    EXPECT_TRUE(troop.EffectContainer.HasEffect("sunriseBuff", kit.Caster));
    const std::string key(UnitSunriseBuffSystem::ModifierId);
    // The additional attack of 8 is added flat: 10 becomes 18.
    EXPECT_EQ(troop.AttackModifiers.Item(key)->ModifyAttack(F64(10)), F64(18));
    EXPECT_EQ(troop.DamageModifiers.Item(key)->ToString(),
              DamageResistModifier(kit.Row.BuffDamageReduceCoefficientF64()).ToString());
    // The area reaches its full six metres after 1.3 s.
    kit.StepFor(F64(2));
    EXPECT_TRUE(SunriseKit::Buffed(boss));
    EXPECT_FALSE(SunriseKit::Buffed(*kit.Caster));
    EXPECT_FALSE(SunriseKit::Buffed(hero));
    EXPECT_FALSE(SunriseKit::Buffed(enemy));
    EXPECT_FALSE(SunriseKit::Buffed(far));
    EXPECT_FALSE(hero.EffectContainer.HasEffect("sunriseBuff"));
    // With the two seconds above this makes 5.2 s since the troop was buffed, just past the 5 s
    // duration. The boss stands farther out and must have run out within the same margin.
    kit.StepFor(F64(3) + F64::Ratio10(2));
    EXPECT_FALSE(SunriseKit::Buffed(troop));
    EXPECT_FALSE(troop.EffectContainer.HasEffect("sunriseBuff"));
    EXPECT_FALSE(SunriseKit::Buffed(boss));
}

// A second caster's area reaches a buffed unit again: no throw, and only the latest buff's
// timer takes the modifiers off.
TEST(SunriseFlameTest, AUnitReachedTwiceKeepsTheLatestBuffUntilItsOwnRemoval) {
    SunriseKit kit;
    Unit& second = kit.Place(CharacterGroup::Player, At(4, 0), TestKit::Kind::Hero, 100, F64::Zero, {&kit.Row});
    // Two metres from either caster, so both areas need the same growth to reach it.
    Unit& troop = kit.Place(CharacterGroup::Player, At(2, 0));
    // Grows to 6 metres in 1.3 s, reduces damage by 0.2, adds 8 attack and lasts 3 s. The second
    // area uses 0.3 and 9, so the attack modifier tells which buff is in force.
    kit.Buffs->AddAoe(*kit.Caster, F64::Zero, F64(6), F64::Ratio10(13), kit.Caster->Position, F64::Ratio10(2), 8, F64(3),
                      kit.Row);
    ASSERT_TRUE(kit.StepUntilBuffed(troop));
    kit.StepFor(F64(1));
    ASSERT_NO_THROW(kit.Buffs->AddAoe(second, F64::Zero, F64(6), F64::Ratio10(13), second.Position, F64::Ratio10(3),
                                      9, F64(3), kit.Row));
    // The troop is already buffed, so StepUntilBuffed would return at once; the second removal
    // timer is the sign that the new area has reached it.
    for (int i = 0; i < 40 && kit.Buffs->DelayedEffectRemoveTimerKeys().size() < 2; ++i) {
        ASSERT_NO_THROW(kit.Step());
    }
    ASSERT_EQ(kit.Buffs->DelayedEffectRemoveTimerKeys().size(), 2u);
    const std::string key(UnitSunriseBuffSystem::ModifierId);
    // From zero attack the result is 9 and not 17: the later buff replaces the earlier one and
    // does not stack.
    EXPECT_EQ(troop.AttackModifiers.Item(key)->ModifyAttack(F64::Zero), F64(9));
    // The first buff's three seconds are over: superseded, it leaves the modifiers.
    kit.StepFor(F64(2));
    // About 2 of the second buff's 3 s have passed here; the next two seconds take it past its
    // end.
    EXPECT_TRUE(SunriseKit::Buffed(troop));
    // Effects are told apart by their source, so the first caster's goes with its own timer while
    // the shared modifiers stay.
    EXPECT_FALSE(troop.EffectContainer.HasEffect("sunriseBuff", kit.Caster));
    kit.StepFor(F64(2));
    EXPECT_FALSE(SunriseKit::Buffed(troop));
}

// Set-up and war end kill the pending removals and leave the buffs on.
TEST(SunriseFlameTest, SetupAndWarEndKillTheRemovalTimersAndLeaveTheBuffs) {
    for (bool setUp : {true, false}) {
        SunriseKit kit;
        Unit& troop = kit.Place(CharacterGroup::Player, At(2, 0));
        kit.Buffs->AddAoe(*kit.Caster, F64::Zero, F64(6), F64::Ratio10(13), kit.Caster->Position, F64::Ratio10(2), 8,
                          F64(2), kit.Row);
        ASSERT_TRUE(kit.StepUntilBuffed(troop)) << setUp;
        // Copied out because the event empties the list.
        const std::string timer = kit.Buffs->DelayedEffectRemoveTimerKeys().at(0);
        if (setUp) {
            kit.Bus->Publish(EventBattleSetup(kit.Field));
        } else {
            kit.Bus->Publish(EventWarManagerWarEnded());
        }
        EXPECT_TRUE(kit.Buffs->DelayedEffectRemoveTimerKeys().empty()) << setUp;
        F64 remaining;
        EXPECT_FALSE(kit.Timers->TryGetRemaining(timer, remaining)) << setUp;
        // Longer than the buff's 2 s, so a removal timer that had survived would have fired by
        // now.
        kit.StepFor(F64(3));
        EXPECT_TRUE(SunriseKit::Buffed(troop)) << setUp;
        EXPECT_TRUE(troop.EffectContainer.HasEffect("sunriseBuff", kit.Caster)) << setUp;
    }
}

// Two flames: a unit burning from the first keeps that flame when the second hits it, and the
// second's end takes off only its own effects and its caster's source effect.
TEST(SunriseFlameTest, AFlameEndLeavesAnotherFlamesEffectAndTakesItsSourceEffectOff) {
    SunriseKit kit;
    // A copy that differs only in flame duration: 1 s against the kit's 2 s, so the second flame
    // ends first.
    Model::Configs::AbilitySunriseConfig shortRow = kit.Row;
    shortRow.SetFlameDuration(1.0f);
    Unit& other = kit.Place(CharacterGroup::Player, At(5, 0), TestKit::Kind::Hero, 100, F64::Zero, {&shortRow});
    SunriseMachineState otherState(other, shortRow, kit.Locator);
    Unit& burning = kit.Place(CharacterGroup::Enemy, At(2, 0));
    Unit& fresh = kit.Place(CharacterGroup::Enemy, At(4, 0));
    kit.Flames->AddAoe(*kit.State);
    kit.Flames->AddAoe(otherState);
    EXPECT_TRUE(kit.Caster->EffectContainer.HasEffect("sunriseSource", kit.Caster));
    EXPECT_TRUE(other.EffectContainer.HasEffect("sunriseSource", &other));
    // The hits are published by hand, which fixes who is hit by which flame and in what order.
    kit.Bus->Publish(EventAoeHitTargets(kit.Caster, {&burning}));
    kit.Bus->Publish(EventAoeHitTargets(&other, {&burning, &fresh}));
    EXPECT_TRUE(burning.EffectContainer.HasEffect("sunriseFlame", kit.Caster));
    EXPECT_FALSE(burning.EffectContainer.HasEffect("sunriseFlame", &other));
    EXPECT_TRUE(fresh.EffectContainer.HasEffect("sunriseFlame", &other));
    // Each flame lists only the units it set alight itself, and its end clears just those; the
    // burning unit is therefore absent here.
    ASSERT_EQ(kit.Flames->UnitStates().Item(&otherState), std::vector<Unit*>{&fresh});

    // 1.2 s is past the short flame's 1 s and inside the first flame's 2 s; one more second then
    // ends the first one too.
    kit.StepFor(F64::Ratio10(12));
    EXPECT_FALSE(kit.Flames->UnitStates().ContainsKey(&otherState));
    EXPECT_FALSE(other.EffectContainer.HasEffect("sunriseSource"));
    EXPECT_FALSE(fresh.EffectContainer.HasEffect("sunriseFlame"));
    EXPECT_TRUE(burning.EffectContainer.HasEffect("sunriseFlame", kit.Caster));
    EXPECT_TRUE(kit.Caster->EffectContainer.HasEffect("sunriseSource"));

    kit.StepFor(F64(1));
    EXPECT_EQ(kit.Flames->UnitStates().Count(), 0);
    EXPECT_FALSE(burning.EffectContainer.HasEffect("sunriseFlame"));
    EXPECT_FALSE(kit.Caster->EffectContainer.HasEffect("sunriseSource"));
}

}  // namespace
}  // namespace Battle
