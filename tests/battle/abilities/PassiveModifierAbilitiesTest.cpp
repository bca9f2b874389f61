// The passive abilities that change a unit's numbers: the modifier set at the start of a default
// attack, the killer's reward and its filters, the melee and range damage factors, the initial
// effect and the attack factor that follows the unit's health.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/PassiveModifierAbilityServices.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/BattleTestKit.h"
#include "battle/kit/CombatKit.h"
#include "battle/kit/UnitKit.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/ModifierService.h"
#include "battle/world/Modifiers.h"
#include "battle/world/StatService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitBatcher.h"
#include "config/battle/AbilityAddKillerModifierConfig.h"
#include "config/battle/AbilityAddUnitModifierOnAttackConfig.h"
#include "config/battle/AbilityHpAddModifierConfig.h"
#include "config/battle/AbilityInitialEffectConfig.h"
#include "config/battle/AbilityMeleeConfig.h"
#include "config/battle/AbilityMultiplyDamageConfig.h"
#include "config/battle/BossConfig.h"
#include "config/battle/ForcedStatValues.h"
#include "config/battle/TroopsConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using ::BusEvents::Battle::Modifiers::EventModifierAdded;
using ::BusEvents::Battle::Modifiers::EventModifierRemoved;

// Hands out the draws the test lines up, then the generator's own.
class ScriptedRandom final : public BattleRandom {
public:
    // Counts every draw, scripted or not, before the source is chosen, so Draws tells a test how
    // often the code under test asked for a number.
    F64 value() override {
        ++Draws;
        // An empty script falls back to the real generator, so a test that doesn't care about a
        // draw needs no setup. Scripted values are used up in order, one per call.
        if (Script.empty()) {
            return BattleRandom::value();
        }
        const F64 next = Script.front();
        Script.pop_front();
        return next;
    }
    std::deque<F64> Script;
    int Draws = 0;
};

// Shared fixture: it registers the services the passive abilities need, builds units, performs
// ability rows on them and journals modifier events. Tests reach the services through Locator, so
// the code under test and the assertions work on the same instances.
struct PassiveRig : TestKit::BattleKit {
    PassiveRig() {
        TestKit::RegisterAttackStateServices(Locator);
        // Configs and Random are filled by their member initialisers before this body runs. Random
        // is registered as its base type while the fixture keeps the derived pointer, which is how
        // a test can edit Script and Draws on the generator it registered.
        Locator.Register<Model::Configs::IConfigManager>(Configs);
        Locator.Register<BattleRandom>(Random);
        Locator.Register<StatService>();
        Locator.Register<EffectService>();
        Locator.Register<AbilityRestrictionService>();
        Locator.Register<ModifierService>();
        Locator.Register<HealthService>();
        Locator.Register<UnitBatcher>();
        Locator.Register<AddUnitModifierOnAttackService>();
        Locator.Register<AddKillerModifierService>();
        Locator.Register<MultiplyDamageAbilityService>();
        Locator.Register<InitialEffectService>();
        Locator.Register<HpAddModifierService>();
        Bus->Subscribe<EventModifierAdded>(this, &PassiveRig::OnAdded);
        Bus->Subscribe<EventModifierRemoved>(this, &PassiveRig::OnRemoved);
    }
    ~PassiveRig() {
        // Mirrors the two subscriptions in the constructor, which hand the bus a plain pointer to
        // this fixture. The base kit is destroyed after this body, so Bus can still be used here.
        Bus->Unsubscribe<EventModifierAdded>(this, &PassiveRig::OnAdded);
        Bus->Unsubscribe<EventModifierRemoved>(this, &PassiveRig::OnRemoved);
    }

    // An active unit with a default attack, at full health.
    Unit& Make(CharacterGroup group, const std::string& troop = "thrall", int32_t health = 100) {
        auto unit = std::make_unique<Unit>();
        // The arguments are positional; the third is the health, and the same number fills Health
        // and MaxHealth below, so a new unit starts at a health ratio of 1.
        unit->Stats = std::make_shared<Model::Configs::ForcedStatValues>(
            1, 1, health, 0, F64::Zero, F64::Zero, 0, F64::Zero, 0, F64::Zero, F64::Zero, 0,
            std::vector<Model::Configs::IAbility*>{}, nullptr, nullptr, 0, 0);
        // Aliasing constructor with an empty owner: the pointer refers to the table's row but does
        // not keep it alive. The row must therefore outlive the unit, which it does because
        // Configs is declared before Units and so is released after them.
        unit->Config = std::shared_ptr<const Model::Configs::IUnit>(std::shared_ptr<void>(),
                                                                   Configs->TroopsTable()->Item(troop));
        unit->Health = unit->MaxHealth = F64(health);
        unit->Group = group;
        unit->SetIsActive(true);
        unit->StatAlias = Configs->StatAlias();
        // The default attack is a test state whose phases the tests set by hand with SetState, so
        // no real swing has to be played out to reach HasTarget or CoolDown.
        unit->DefaultAttackState = std::make_shared<TestKit::TestAttackState>(
            *unit, *Configs->AbilityMeleeTable()->Item("guardedSource_1"), Locator);
        // Units are held by pointer, so the references handed out here stay valid when later calls
        // make the vector grow.
        Units.push_back(std::move(unit));
        return *Units.back();
    }

    // The state of the row on the unit, performed once as the unit's first action would.
    template <class TState, class TService, class TConfig>
    TState& Perform(Unit& unit, const TConfig* row) {
        // The state is stored on the unit under the row's key before it is performed. That shared
        // ownership also keeps the returned reference valid after the local pointer is gone.
        auto state = std::make_shared<TState>(unit, *row, Locator);
        unit.SpecialAttackStateMachines.SetItem(row->Key(), state);
        // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void and
        // this one returns the state.
        EXPECT_EQ(Locator.GetInstance<TService>()->Perform(unit, *state), UnitActionResult::Done);
        EXPECT_TRUE(state->IsAbilityApplied);
        return *state;
    }

    // Sends damage through the real HealthService, so its subscribers and the unit's damage
    // modifiers take part. The amount is passed in both amount arguments, and the type is a plain
    // string whose case matters.
    void Hit(Unit& source, Unit& target, F64 amount, const char* type = "Melee") {
        Locator.GetInstance<HealthService>()->Damage(
            Damage(&source, &target, amount, std::string(type), false, nullptr, amount, false));
    }

    // Looks for the key the on-attack and killer rows add. The modifier type is checked first, so
    // a unit without any AttackMultiplier entry answers false before Item is called.
    static bool HasFury(const Unit& unit) {
        return unit.Modifiers.ContainsKey(ModifierType::AttackMultiplier) &&
               unit.Modifiers.Item(ModifierType::AttackMultiplier).ContainsKey("fury_attack");
    }

    // Records the order and type of events but not the unit, so a test must clear Journal just
    // before the action it wants to observe.
    void OnAdded(EventModifierAdded& e) { Journal.push_back("added " + std::string(::Meta::Army::ToString(e.Modifier.Type))); }
    void OnRemoved(EventModifierRemoved& e) {
        Journal.push_back("removed " + std::string(::Meta::Army::ToString(e.Modifier.Type)));
    }

    std::shared_ptr<Model::Configs::IConfigManager> Configs = TestKit::CombatConfigManager();
    std::shared_ptr<ScriptedRandom> Random = std::make_shared<ScriptedRandom>();
    std::vector<std::unique_ptr<Unit>> Units;
    std::vector<std::string> Journal;
};

// GoogleTest builds a new fixture object for each test, so units, journal, scripted draws and
// registered services do not carry over between tests. They do carry over between the cases of a
// loop inside one test.
struct PassiveModifierAbilitiesTest : ::testing::Test, PassiveRig {};

// ---- Modifier on attack

struct DrawCase {
    const char* row;
    // The scripted random value, compared with the row's probability.
    float draw;
    bool adds;
};

TEST_F(PassiveModifierAbilitiesTest, EachAttackStartDrawsOnceAndAddsOnlyBelowTheProbability) {
    const DrawCase cases[] = {
        {"frenzy_half", 0.25f, true},  {"frenzy_half", 0.5f, false},  {"frenzy_half", 0.75f, false},
        {"frenzy_never", 0.0f, false}, {"frenzy_always", 0.999f, true}, {"frenzy_always", 1.0f, false},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.draw));
        Unit& unit = Make(CharacterGroup::Player);
        Perform<AddUnitModifierOnAttackMachineState, AddUnitModifierOnAttackService>(
            unit, Configs->AbilityAddUnitModifierOnAttackTable()->Item(c.row));
        // Reset after Perform, so that only draws made by the attack phases are counted.
        Random->Draws = 0;
        Random->Script = {F64::FromFloat(c.draw)};
        // Entering HasTarget is the start of an attack and the moment of the draw.
        unit.DefaultAttackState->SetState(AttackState::HasTarget);
        EXPECT_EQ(Random->Draws, 1);
        EXPECT_EQ(HasFury(unit), c.adds);
        // The swing's later phases draw nothing.
        unit.DefaultAttackState->SetState(AttackState::PreAttack);
        unit.DefaultAttackState->SetState(AttackState::PostAttack);
        EXPECT_EQ(Random->Draws, 1);
        EXPECT_EQ(HasFury(unit), c.adds);
    }
}

// Four units get the same modifier, and each loses it by a different route: cooldown, hold,
// disposal of the state, or the end of the war.
TEST_F(PassiveModifierAbilitiesTest, OnAttackModifiersLastUntilCooldownHoldDisposalOrWarEnd) {
    const auto* row = Configs->AbilityAddUnitModifierOnAttackTable()->Item("frenzy_always");
    Unit& cooled = Make(CharacterGroup::Player);
    Unit& held = Make(CharacterGroup::Player);
    Unit& disposed = Make(CharacterGroup::Player);
    Unit& atWarEnd = Make(CharacterGroup::Player);
    std::vector<AddUnitModifierOnAttackMachineState*> states;
    for (Unit* unit : {&cooled, &held, &disposed, &atWarEnd}) {
        // States are collected in the order of the unit list, so index 2 below belongs to the
        // disposed unit.
        states.push_back(&Perform<AddUnitModifierOnAttackMachineState, AddUnitModifierOnAttackService>(*unit, row));
        unit->DefaultAttackState->SetState(AttackState::HasTarget);
        // Fatal on purpose: if the modifier had never been added, the later checks that it is gone
        // would pass without proving anything.
        ASSERT_TRUE(HasFury(*unit));
    }
    // Back to None without a cooldown keeps them.
    cooled.DefaultAttackState->SetState(AttackState::None);
    EXPECT_TRUE(HasFury(cooled));
    cooled.DefaultAttackState->SetState(AttackState::CoolDown);
    held.DefaultAttackState->SetState(AttackState::Hold);
    states[2]->Dispose();
    EXPECT_FALSE(HasFury(cooled));
    EXPECT_FALSE(HasFury(held));
    EXPECT_FALSE(HasFury(disposed));
    EXPECT_TRUE(HasFury(atWarEnd));
    // A disposed state no longer follows its default attack.
    Random->Draws = 0;
    disposed.DefaultAttackState->SetState(AttackState::HasTarget);
    EXPECT_EQ(Random->Draws, 0);

    Bus->Publish(EventWarManagerWarEnded());
    EXPECT_FALSE(HasFury(atWarEnd));
    // After the war has ended, states that were never disposed stop listening too. Draws has
    // stayed at 0 since its reset above, so one check covers both units.
    atWarEnd.DefaultAttackState->SetState(AttackState::HasTarget);
    cooled.DefaultAttackState->SetState(AttackState::HasTarget);
    EXPECT_EQ(Random->Draws, 0);
    EXPECT_FALSE(HasFury(cooled));
}

// ---- Killer modifier

struct KillerCase {
    const char* name;
    const char* row;
    // Picks the killer's group and also the way it reaches the filters: a direct batch application
    // for an ally, real damage for an enemy.
    bool killerOnOwnersSide;
    bool bossKiller;
    const char* killerTroop;
    bool rewarded;
};

// Recording and rewarding are separate steps. A fatal blow stores the killer even when the filters
// then refuse it, and only a rewarded killer gets the modifier and a timer.
TEST_F(PassiveModifierAbilitiesTest, TheKillerIsRecordedOnceAndRewardedOnlyWhenItPassesTheFilters) {
    const KillerCase cases[] = {
        {"enemy killer", "bounty_enemy", false, false, "thrall", true},
        {"enemy filter refuses an ally", "bounty_enemy", true, false, "thrall", false},
        {"capital Enemy is every side", "bounty_Enemy", true, false, "thrall", true},
        {"ally filter refuses an enemy", "bounty_ally", false, false, "thrall", false},
        {"ally filter takes an ally", "bounty_ally", true, false, "thrall", true},
        {"a boss never", "bounty_Enemy", false, true, "thrall", false},
        {"unit set refuses others", "bounty_scouts", false, false, "thrall", false},
        {"unit set takes its own", "bounty_scouts", false, false, "scout", true},
    };
    // Each case makes its own owner and killer, so a modifier left from an earlier case can't
    // affect HasFury here.
    for (const KillerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Unit& owner = Make(CharacterGroup::Player, "thrall", 10);
        // Damage between one side's units is not dealt, so an ally killer is made of the other
        // side and the owner's side is compared through the batch's own applier group.
        Unit& killer = Make(c.killerOnOwnersSide ? CharacterGroup::Player : CharacterGroup::Enemy, c.killerTroop);
        if (c.bossKiller) {
            // The boss carries the key of a troop and is tried with the row that accepts either
            // side, so the refusal comes from its being a boss rather than from the side filter.
            auto boss = std::make_shared<Model::Configs::BossConfig>();
            boss->SetKey("scout");
            killer.Config = boss;
        }
        auto& state = Perform<AddKillerModifierMachineState, AddKillerModifierService>(
            owner, Configs->AbilityAddKillerModifierTable()->Item(c.row));
        if (c.killerOnOwnersSide) {
            // Through the state's batch: an ally's fatal blow (a reflect, a mind-controlled
            // ally) reaches the same filters.
            state.Killer = &killer;
            // Killer is set by hand above because this path skips the damage event that would
            // otherwise record it.
            Locator.GetInstance<UnitBatcher>()->TryApplyToSingleUnit(killer, *state.BatchParamsWithUnits);
        } else {
            // The owner has 10 health: 4 leaves it at 6, so no killer is recorded yet, and the 20
            // that follows is fatal.
            Hit(killer, owner, F64(4));
            EXPECT_EQ(state.Killer, nullptr);
            Hit(killer, owner, F64(20));
            EXPECT_EQ(state.Killer, &killer);
        }
        EXPECT_EQ(HasFury(killer), c.rewarded);
        EXPECT_EQ(state.TimerId.empty(), !c.rewarded);
        if (c.rewarded) {
            // rfind with position 0 tests for a prefix. The spelling has to match the identifier
            // the service builds.
            EXPECT_EQ(state.TimerId.rfind("CancelKillerModifer_", 0), 0u);
            // The reward is still there after 40 steps and gone after 42, which leaves a margin of
            // two steps around the moment the timer fires.
            for (int step = 0; step < 40; ++step) {
                Step();
            }
            EXPECT_TRUE(HasFury(killer));
            for (int step = 0; step < 2; ++step) {
                Step();
            }
            EXPECT_FALSE(HasFury(killer));
            // Expiry also takes the killer out of the batch, not just the modifier off the unit.
            EXPECT_FALSE(state.BatchParamsWithUnits->Contains(killer));
        }
    }
}

// Two different outcomes: a killer refused by the filter is still recorded and blocks later ones,
// while an inactive killer is not recorded at all.
TEST_F(PassiveModifierAbilitiesTest, ARefusedOrInactiveKillerGetsNothingAndNoLaterDamageTriesAgain) {
    const auto* row = Configs->AbilityAddKillerModifierTable()->Item("bounty_scouts");
    Unit& owner = Make(CharacterGroup::Player, "thrall", 10);
    Unit& refused = Make(CharacterGroup::Enemy, "thrall");
    Unit& scout = Make(CharacterGroup::Enemy, "scout");
    auto& state = Perform<AddKillerModifierMachineState, AddKillerModifierService>(owner, row);
    Hit(refused, owner, F64(20));
    EXPECT_EQ(state.Killer, &refused);
    // Gives the dead owner health again so that the scout's blow is fatal too. The scout would
    // pass this row's unit filter, so it goes unrewarded because a killer is already stored.
    owner.Health = F64(5);
    Hit(scout, owner, F64(20));
    EXPECT_EQ(state.Killer, &refused);
    EXPECT_FALSE(HasFury(scout));

    Unit& second = Make(CharacterGroup::Player, "thrall", 10);
    auto& secondState = Perform<AddKillerModifierMachineState, AddKillerModifierService>(second, row);
    scout.SetIsActive(false);
    Hit(scout, second, F64(20));
    EXPECT_EQ(secondState.Killer, nullptr);
}

// Both owners reward the same killer with the same modifier key, so there is one entry to remove
// and whichever timer fires first removes it.
TEST_F(PassiveModifierAbilitiesTest, WarEndKillsTheRewardTimersAndTwoOwnersShareOneSet) {
    const auto* row = Configs->AbilityAddKillerModifierTable()->Item("bounty_enemy");
    Unit& first = Make(CharacterGroup::Player, "thrall", 10);
    Unit& second = Make(CharacterGroup::Player, "thrall", 10);
    Unit& killer = Make(CharacterGroup::Enemy);
    Perform<AddKillerModifierMachineState, AddKillerModifierService>(first, row);
    Perform<AddKillerModifierMachineState, AddKillerModifierService>(second, row);
    Hit(killer, first, F64(20));
    for (int step = 0; step < 10; ++step) {
        Step();
    }
    Hit(killer, second, F64(20));
    // One set: the first timer to fire takes it off.
    for (int step = 0; step < 32; ++step) {
        Step();
    }
    EXPECT_FALSE(HasFury(killer));

    Unit& third = Make(CharacterGroup::Player, "thrall", 10);
    Perform<AddKillerModifierMachineState, AddKillerModifierService>(third, row);
    Hit(killer, third, F64(20));
    // Shows that the killer can be rewarded again after the earlier set was removed, and guards
    // the final check from failing for the wrong reason.
    ASSERT_TRUE(HasFury(killer));
    // Only running timers are killed: the new one starts with the next timer update.
    Step();
    Bus->Publish(EventWarManagerWarEnded());
    // Well past the 42 steps by which a reward normally ends. War end stops the timer without
    // removing the modifier, so the killer keeps it, unlike the on-attack modifiers, which are
    // taken off at war end.
    for (int step = 0; step < 60; ++step) {
        Step();
    }
    EXPECT_TRUE(HasFury(killer));
}

// ---- Multiply damage, initial effect

TEST_F(PassiveModifierAbilitiesTest, DamageFactorsScaleTheirOwnTypeOnlyAndASecondRowWins) {
    Unit& owner = Make(CharacterGroup::Player, "thrall", 1000);
    Unit& enemy = Make(CharacterGroup::Enemy);
    Perform<MultiplyDamageState, MultiplyDamageAbilityService>(owner,
                                                               Configs->AbilityMultiplyDamageTable()->Item("ironSkin"));
    // Expected loss from a hit of 100: the row halves Melee and quarters Range. The lower-case
    // spelling and other types match no factor and cost the full 100.
    struct TypeCase {
        const char* type;
        int32_t taken;
    } cases[] = {{"Melee", 50}, {"Range", 25}, {"melee", 100}, {"Magic", 100}};
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.type);
        // Health is not restored between the cases, so each loss is measured from the value just
        // before its own hit.
        const F64 before = owner.Health;
        Hit(enemy, owner, F64(100), c.type);
        EXPECT_EQ(before - owner.Health, F64(c.taken));
    }
    // A second row sets both keys again: its factors, the entries' places kept.
    Perform<MultiplyDamageState, MultiplyDamageAbilityService>(owner,
                                                               Configs->AbilityMultiplyDamageTable()->Item("thickSkin"));
    // Fatal, because the iterator is dereferenced and advanced below and needs both entries to
    // exist.
    ASSERT_EQ(owner.DamageModifiers.Count(), 2);
    auto entry = owner.DamageModifiers.begin();
    EXPECT_EQ((*entry).first, "meleeMultiplyDamageModifier");
    // The cast is unchecked and relies on this key holding a MultiplyDamageModifier.
    EXPECT_EQ(static_cast<const MultiplyDamageModifier&>(*(*entry).second).Multiplier(), F64::FromFloat(0.75f));
    ++entry;
    EXPECT_EQ((*entry).first, "rangeMultiplyDamageModifier");
    EXPECT_EQ(static_cast<const MultiplyDamageModifier&>(*(*entry).second).Multiplier(), F64::FromFloat(2.0f));
}

TEST_F(PassiveModifierAbilitiesTest, TheInitialEffectIsTheUnitsOwnAndStays) {
    Unit& unit = Make(CharacterGroup::Player);
    auto& state = Perform<InitialEffectState, InitialEffectService>(
        unit, Configs->AbilityInitialEffectTable()->Item("marked"));
    // The second argument is the unit itself: the effect is looked up with its bearer as the
    // source.
    EXPECT_TRUE(unit.EffectContainer.HasEffect("calm", &unit));
    // Neither disposing the state nor ending the war takes the effect off, so it is checked again
    // after both.
    state.Dispose();
    Bus->Publish(EventWarManagerWarEnded());
    EXPECT_TRUE(unit.EffectContainer.HasEffect("calm", &unit));
}

// ---- HP modifier

TEST_F(PassiveModifierAbilitiesTest, TheHealthFactorFollowsDamageOnlyRemovedThenAdded) {
    Unit& unit = Make(CharacterGroup::Player);
    Unit& enemy = Make(CharacterGroup::Enemy);
    // Reads the stored value afresh on each call; the entry must exist, which holds from Perform
    // onwards.
    auto factor = [&unit] { return unit.Modifiers.Item(ModifierType::AttackMultiplier).Item("HpModifier").Value; };
    auto& state =
        Perform<HpAddModifierMachineState, HpAddModifierService>(unit, Configs->AbilityHpAddModifierTable()->Item("fading"));
    EXPECT_EQ(Journal, std::vector<std::string>{"added AttackMultiplier"});
    // Full health gives 1 + 1 * 0.4 = 1.4. The exact comparison repeats the fixed-point
    // arithmetic, while the check against the literal allows for rounding, since 0.4 has no exact
    // binary form.
    EXPECT_EQ(factor(), (F64::One + F64::FromFloat(0.4f)).Float());
    EXPECT_NEAR(factor(), 1.4f, 1e-6f);

    Journal.clear();
    // Health drops from 100 to 50, so the factor becomes 1 + 0.5 * 0.4 = 1.2.
    Hit(enemy, unit, F64(50));
    EXPECT_EQ(Journal, (std::vector<std::string>{"removed AttackMultiplier", "added AttackMultiplier"}));
    EXPECT_EQ(factor(), (F64::One + F64::Half * F64::FromFloat(0.4f)).Float());
    // A heal leaves it; the next damage brings it up to date.
    Journal.clear();
    // Health rises to 75, which would give 1.3, but the stored factor stays at 1.2.
    Locator.GetInstance<HealthService>()->Heal(Heal(&unit, &unit, F64(25)));
    EXPECT_TRUE(Journal.empty());
    EXPECT_EQ(factor(), (F64::One + F64::Half * F64::FromFloat(0.4f)).Float());
    // 75 - 25 is 50 again, so the recomputed factor is again 1.2.
    Hit(enemy, unit, F64(25));
    EXPECT_EQ(factor(), (F64::One + F64::Half * F64::FromFloat(0.4f)).Float());

    // War end and disposal unsubscribe; the last factor stays.
    Bus->Publish(EventWarManagerWarEnded());
    Journal.clear();
    // Health falls to 25, which would give 1.1 if the state were still subscribed.
    Hit(enemy, unit, F64(25));
    EXPECT_TRUE(Journal.empty());
    EXPECT_EQ(factor(), (F64::One + F64::Half * F64::FromFloat(0.4f)).Float());
    // Disposal comes after war end has already unsubscribed the state, so it has to cope with
    // having no subscription left.
    state.Dispose();
}

}  // namespace
}  // namespace Battle
