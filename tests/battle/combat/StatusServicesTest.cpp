// The timed statuses: one stun per unit (replaced only by a longer one), the ghost ship's
// damage debuff, damage over time on battle timers, and what each leaves behind at war end.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../kit/AreaKit.h"
#include "../kit/CombatKit.h"
#include "battle/combat/DamageOverTimeService.h"
#include "battle/combat/DefaultAttackMachineState.h"
#include "battle/combat/GhostShipDebuffService.h"
#include "battle/combat/StunService.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Modifiers.h"
#include "config/battle/AbilityBleedConfig.h"
#include "config/battle/AbilityFakeConfig.h"
#include "config/battle/AbilityPiercingShipConfig.h"
#include "config/battle/BossConfig.h"
#include "config/battle/HeroConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using ::BusEvents::Units::StatusEffects::EventUnitStun;

// Walks the whole collection and keeps the last key seen, so the answer rests on iteration order:
// the entry added last is expected last. A unit with no modifiers gives an empty string.
std::string LastModifier(const Unit& unit) {
    std::string last;
    for (const auto& entry : unit.DamageModifiers) {
        last = entry.first;
    }
    return last;
}

// A minimal concrete attack state, with zero for each F64 argument. The tests need it because they
// read ShouldAttack through a unit's DefaultAttackState, so that pointer has to be set.
class PlainState final : public DefaultAttackMachineState {
public:
    PlainState(Unit& unit, const Model::Configs::IAbility& ability, IServiceLocator& locator)
        : DefaultAttackMachineState(unit, ability, F64::Zero, F64::Zero, F64::Zero, false, 0, locator) {}
    std::string_view MachineStateTypeName() const override { return "Test.PlainState"; }
};

// One set of services on one locator and one bus, with a journal that turns events into lines
// whose order can be compared. War is registered as a shared pointer, so a test that flips
// War->Running changes what the services see. Kit is declared first and so is destroyed last,
// after the service pointers held here.
struct StatusServicesTest : ::testing::Test {
    StatusServicesTest() {
        TestKit::RegisterAttackStateServices(Kit.Locator);
        Kit.Locator.Register<IBattleService>(War);
        Kit.Locator.Register<StunService>();
        Kit.Locator.Register<GhostShipDebuffService>();
        Kit.Locator.Register<DamageOverTimeService>();
        Stuns = Kit.Locator.GetInstance<StunService>();
        Debuffs = Kit.Locator.GetInstance<GhostShipDebuffService>();
        Dots = Kit.Locator.GetInstance<DamageOverTimeService>();
        Kit.Bus->Subscribe<EventUnitStun>(this, &StatusServicesTest::OnStun);
    }
    // Runs before the members are destroyed, so Kit.Bus still exists. The object and method must
    // be the same pair that was subscribed.
    ~StatusServicesTest() override { Kit.Bus->Unsubscribe<EventUnitStun>(this, &StatusServicesTest::OnStun); }

    // Each unit gets a PlainState of its own, so switching one unit's attacks off can't show up on
    // another. Sources are made as Player and targets keep the Enemy default.
    Unit& Make(const std::string& name, CharacterGroup group = CharacterGroup::Enemy) {
        Unit& unit = Kit.Make(group, name);
        unit.DefaultAttackState = std::make_shared<PlainState>(unit, Fake, Kit.Locator);
        return unit;
    }

    // Writes lines such as "stun on victim by stunner". Both names are looked up by unit address,
    // so the units have to come from Kit.
    void OnStun(EventUnitStun& e) {
        Kit.Journal.push_back(std::string(e.IsActive ? "stun on " : "stun off ") + Kit.Names[e.Target] + " by " +
                              Kit.Names[e.Source]);
    }

    // The flag drops before the event goes out, so a handler that asks about the war while
    // handling it already sees it as over.
    void EndWar() {
        War->Running = false;
        EventWarManagerWarEnded ended;
        Kit.Bus->Publish(ended);
    }

    // The context keeps the address of the config, so the config object has to outlive it; the
    // tests hold it as a local. The callback's reference is to the unit itself, not to this
    // function's parameter, and so stays valid after the return.
    std::shared_ptr<DotContext> Dot(const Model::Configs::IAbility& config, Unit& source, Unit& target, int32_t damage,
                                    int32_t count) {
        // The interval of one half equals the step the tests take, so each Kit.Step(F64::Half)
        // brings exactly one tick. The first effect lands on the source and the second on the
        // target.
        return std::make_shared<DotContext>(&config, &target, &source, damage, F64::Half, count, "Poison",
                                            Kit.Effect("shieldWall"), Kit.Effect("stunned"),
                                            [this, &target] { Kit.Journal.push_back("complete " + Kit.Names[&target]); },
                                            false, nullptr, F64::Zero);
    }

    TestKit::CombatKit Kit;
    std::shared_ptr<TestKit::FakeWar> War = std::make_shared<TestKit::FakeWar>();
    std::shared_ptr<StunService> Stuns;
    std::shared_ptr<GhostShipDebuffService> Debuffs;
    std::shared_ptr<DamageOverTimeService> Dots;
    Model::Configs::AbilityFakeConfig Fake;
};

TEST_F(StatusServicesTest, StunAppliesEffectsSwitchesAttacksOffAndUndoesItAtItsEnd) {
    Unit& stunner = Make("stunner", CharacterGroup::Player);
    Unit& victim = Make("victim");
    // The first effect goes to the stunner and makes it invulnerable, the second to the victim and
    // stuns it. Both have to be taken off again when the stun ends.
    Stuns->AddStun(&stunner, &victim, F64::One, Kit.Effect("shieldWall"), Kit.Effect("stunned"));

    EXPECT_TRUE(Stuns->IsStunned(victim));
    EXPECT_TRUE(victim.IsStunned());
    EXPECT_TRUE(stunner.IsInvulnerable());
    EXPECT_FALSE(victim.DefaultAttackState->ShouldAttack);
    EXPECT_EQ(Kit.Journal, (std::vector<std::string>{"stun on victim by stunner"}));

    // The stun lasts 1: after the first half step 0.5 is left and it holds, and the second half
    // step reaches 1.0 and ends it within that same step.
    Kit.Step(F64::Half);
    EXPECT_TRUE(Stuns->IsStunned(victim));
    Kit.Step(F64::Half);
    EXPECT_FALSE(Stuns->IsStunned(victim));
    EXPECT_FALSE(victim.IsStunned());
    EXPECT_FALSE(stunner.IsInvulnerable());
    EXPECT_TRUE(victim.DefaultAttackState->ShouldAttack);
    EXPECT_EQ(Kit.Journal.back(), "stun off victim by stunner");
}

TEST_F(StatusServicesTest, OnlyAStrictlyLongerStunReplacesTheRunningOne) {
    Unit& first = Make("first", CharacterGroup::Player);
    Unit& second = Make("second", CharacterGroup::Player);
    Unit& victim = Make("victim");
    Stuns->AddStun(&first, &victim, F64::Two, nullptr, Kit.Effect("stunned"));
    Kit.Journal.clear();

    // Equal length, 2 against 2, is refused without a trace: no event is sent and the first stun
    // stays.
    Stuns->AddStun(&second, &victim, F64::Two, nullptr, Kit.Effect("stunned"));
    EXPECT_TRUE(Kit.Journal.empty());

    // One raw unit is the smallest amount by which a fixed-point length can be longer. No step was
    // taken in between, so the running stun still has its full 2 left. The old stun is closed
    // before the new one opens, hence "off" by first and then "on" by second.
    Stuns->AddStun(&second, &victim, F64::FromRaw(F64::Two.Raw + 1), nullptr, Kit.Effect("stunned"));
    EXPECT_EQ(Kit.Journal, (std::vector<std::string>{"stun off victim by first", "stun on victim by second"}));
    // Effects are held per source, so the check must ask for both: the new source's effect is
    // there and the old one's is gone.
    EXPECT_TRUE(victim.EffectContainer.HasEffect("stunned", &second));
    EXPECT_FALSE(victim.EffectContainer.HasEffect("stunned", &first));

    // Once the timer is gone a stun of any length starts anew.
    Stuns->TryRemoveStun(victim);
    EXPECT_FALSE(victim.IsStunned());
    // Half is far shorter than the stun just removed, so it would have been refused had any record
    // of that one remained.
    Stuns->AddStun(&first, &victim, F64::Half, nullptr, Kit.Effect("stunned"));
    EXPECT_TRUE(victim.IsStunned());
}

TEST_F(StatusServicesTest, HeroesBossesInactiveAndInvulnerableUnitsAndPeaceAreNeverStunned) {
    Unit& stunner = Make("stunner", CharacterGroup::Player);
    Unit& hero = Make("hero");
    // Being a hero or a boss comes from the class of the config, so swapping the config is enough
    // to change the kind of an otherwise ordinary unit.
    hero.Config = std::make_shared<Model::Configs::HeroConfig>();
    Unit& boss = Make("boss");
    boss.Config = std::make_shared<Model::Configs::BossConfig>();
    Unit& inactive = Make("inactive");
    inactive.SetIsActive(false);
    Unit& shielded = Make("shielded");
    shielded.StatContainer.AddStat("invulnerable", 1);
    for (Unit* unit : {&hero, &boss, &inactive, &shielded}) {
        Stuns->AddStun(&stunner, unit, F64::One, nullptr, Kit.Effect("stunned"));
        EXPECT_FALSE(Stuns->IsStunned(*unit)) << Kit.Names[unit];
    }
    // The plain unit has none of the four traits above, so its refusal comes from the war state
    // alone.
    War->Running = false;
    Unit& plain = Make("plain");
    Stuns->AddStun(&stunner, &plain, F64::One, nullptr, Kit.Effect("stunned"));
    EXPECT_FALSE(Stuns->IsStunned(plain));
    // A refused stun sends no event either, in any of the five cases.
    EXPECT_TRUE(Kit.Journal.empty());
}

TEST_F(StatusServicesTest, GhostShipDebuffMultipliesDamageAndARenewalMovesToTheEnd) {
    const auto* config = Kit.Configs->AbilityPiercingShipTable()->Item("ghostShip_1");
    Unit& ship = Make("ship", CharacterGroup::Player);
    Unit& target = Make("target");
    // An earlier modifier is put in first, so that being last in the collection says something
    // about the debuff.
    target.DamageModifiers.SetItem("resist", std::make_shared<DamageResistModifier>(F64::Half));

    Debuffs->AddDebuff(&ship, &target, *config);
    EXPECT_EQ(LastModifier(target), "ghostShipDebuff");
    EXPECT_TRUE(target.EffectContainer.HasEffect("calm", &ship));
    // Only the debuff's own modifier is called on this hit, so the resist plays no part: 10
    // becomes 15, a factor of 1.5 from the config row.
    Damage hit(&ship, &target, F64(10), std::nullopt, false, nullptr, F64(10), false);
    target.DamageModifiers.Item("ghostShipDebuff")->ModifyDamage(hit, nullptr);
    EXPECT_EQ(hit.DamageAmount, F64(15));

    // With "late" added behind it, the debuff is no longer last. The renewal puts it there again
    // under the same key, so the count is 3 (resist, late, debuff) and not 4.
    target.DamageModifiers.SetItem("late", std::make_shared<DamageResistModifier>(F64::Half));
    Debuffs->AddDebuff(&ship, &target, *config);
    EXPECT_EQ(LastModifier(target), "ghostShipDebuff");
    EXPECT_EQ(target.DamageModifiers.Count(), 3);

    // Four half steps make 2 of battle time, by which the renewed debuff and its effect have run
    // out.
    for (int i = 0; i < 4; ++i) {
        Kit.Step(F64::Half);
    }
    EXPECT_FALSE(target.DamageModifiers.ContainsKey("ghostShipDebuff"));
    EXPECT_FALSE(target.EffectContainer.HasEffect("calm", &ship));

    // No debuff in peace or on an inactive unit.
    target.SetIsActive(false);
    Debuffs->AddDebuff(&ship, &target, *config);
    EXPECT_FALSE(target.DamageModifiers.ContainsKey("ghostShipDebuff"));
}

TEST_F(StatusServicesTest, DamageOverTimeTicksThenFinishesInTheSameStepAndTakesItsEffectsOff) {
    Kit.RecordHealth();
    Unit& source = Make("source", CharacterGroup::Player);
    Unit& target = Make("target");
    Model::Configs::AbilityBleedConfig bleed;
    Dots->AddDot(Dot(bleed, source, target, 7, 3));
    // Both effects are on as soon as the context is added, before the first tick.
    EXPECT_TRUE(target.IsStunned());
    EXPECT_TRUE(source.IsInvulnerable());

    for (int i = 0; i < 3; ++i) {
        Kit.Step(F64::Half);
    }
    // The third tick and the completion fall in the same step, damage first. No stun line appears
    // although the target was stunned: the effect sets that state without a stun event.
    EXPECT_EQ(Kit.Journal, (std::vector<std::string>{"damaged target 7", "damaged target 7", "damaged target 7",
                                                     "complete target"}));
    // Three ticks of 7 take 21 from a starting health of 100.
    EXPECT_EQ(target.Health, F64(79));
    EXPECT_FALSE(target.IsStunned());
    EXPECT_FALSE(source.IsInvulnerable());
    EXPECT_TRUE(Dots->CurrentDots().empty());
    // One more step proves the timer is gone: the journal stays at its 4 lines.
    Kit.Step(F64::Half);
    EXPECT_EQ(Kit.Journal.size(), 4u);
}

TEST_F(StatusServicesTest, TheSameConfigOnTheSameTargetRestartsAndElsewhereRunsApart) {
    Kit.RecordHealth();
    Kit.RecordStatsAndEffects();
    Unit& source = Make("source", CharacterGroup::Player);
    Unit& target = Make("target");
    Unit& other = Make("other");
    Model::Configs::AbilityBleedConfig bleed;
    // Same class and same contents as bleed but another object. Contexts are matched by the
    // config's identity, so this one runs beside bleed on the same target.
    Model::Configs::AbilityBleedConfig sameKeyOtherRow;

    Dots->AddDot(Dot(bleed, source, target, 5, 2));
    Kit.Step(F64::Half);
    Kit.Journal.clear();

    // Restarted from zero with the new damage and count; no second set of effects.
    auto renewed = Dot(bleed, source, target, 3, 3);
    Dots->AddDot(renewed);
    Dots->AddDot(Dot(bleed, source, other, 1, 1));
    Dots->AddDot(Dot(sameKeyOtherRow, source, target, 2, 1));
    ASSERT_EQ(Dots->CurrentDots().size(), 3u);
    // The renewed context takes the old one's place at the front, so the order in which the
    // contexts tick is kept.
    EXPECT_EQ(Dots->CurrentDots()[0], renewed);
    const auto applied = std::count_if(Kit.Journal.begin(), Kit.Journal.end(),
                                       [](const std::string& line) { return line.rfind("applied", 0) == 0; });
    EXPECT_EQ(applied, 4);  // both effects for each of the two new contexts

    Kit.Journal.clear();
    Kit.Step(F64::Half);
    EXPECT_EQ(Kit.Journal.front(), "damaged target 3");
    // Together with the step above this makes three steps since the restart, enough for the full
    // new count of 3. The tick spent before the restart is not counted against it.
    for (int i = 0; i < 2; ++i) {
        Kit.Step(F64::Half);
    }
    int targetTicks = 0;
    for (const auto& damage : Kit.Damages) {
        // The amount tells the contexts apart: 3 belongs to the renewed one, while the other row
        // deals 2 to the same target. The comparison adds 1 or 0.
        targetTicks += damage.Target == &target && damage.DamageAmount == F64(3);
    }
    EXPECT_EQ(targetTicks, 3);
    EXPECT_TRUE(Dots->CurrentDots().empty());
}

TEST_F(StatusServicesTest, WarEndKillsTimersAndLeavesEffectsAndMultipliersInPlace) {
    Kit.RecordHealth();
    const auto* config = Kit.Configs->AbilityPiercingShipTable()->Item("ghostShip_1");
    Unit& source = Make("source", CharacterGroup::Player);
    Unit& target = Make("target");
    Unit& stunned = Make("stunned");
    Model::Configs::AbilityBleedConfig bleed;
    Stuns->AddStun(&source, &stunned, F64::One, nullptr, Kit.Effect("stunned"));
    Debuffs->AddDebuff(&source, &target, *config);
    Dots->AddDot(Dot(bleed, source, target, 5, 2));
    Kit.Journal.clear();

    EndWar();
    // Eight half steps make 4 of battle time, longer than the stun (1), the damage over time (2
    // ticks of 0.5) and the debuff, so any timer still alive would have left a line or taken
    // something off.
    for (int i = 0; i < 8; ++i) {
        Kit.Step(F64::Half);
    }
    EXPECT_TRUE(Kit.Journal.empty());
    // The service has dropped its record while the unit keeps the effect, so the two answers
    // differ after the war, and the attacks stay switched off.
    EXPECT_FALSE(Stuns->IsStunned(stunned));
    EXPECT_TRUE(stunned.IsStunned());
    EXPECT_FALSE(stunned.DefaultAttackState->ShouldAttack);
    EXPECT_TRUE(target.DamageModifiers.ContainsKey("ghostShipDebuff"));
    EXPECT_TRUE(target.IsStunned());
    EXPECT_TRUE(Dots->CurrentDots().empty());
}

}  // namespace
}  // namespace Battle
