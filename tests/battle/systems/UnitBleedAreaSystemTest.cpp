// The bleed swing: a plain hit below radius 1, else an area around the attacker whose
// victims take the hit, bleed unless restricted or killed, and attack harder while they
// bleed; the late hit on a boss the area missed; the bleed's end.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/DamageOverTimeService.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/kit/AreaKit.h"
#include "battle/kit/CombatKit.h"
#include "battle/systems/BleedAttackService.h"
#include "battle/systems/UnitBleedAreaSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/MultiplyAttackModifier.h"
#include "battle/world/StatService.h"
#include "config/battle/AbilityBleedConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using TestKit::AreaKit;
using TestKit::At;
using TestKit::Kind;
using ::BusEvents::Abilities::Effects::EventEffectApplied;

// Wires real stat, effect, restriction, dot and bleed services into an `AreaKit`, so a test swings
// through `BleedAttackService` and reads the outcome from the damage log, the dots, the unit
// modifiers and `Applied`. It is apart from the gtest fixture so that one test body can build
// several independent rigs.
struct BleedRig {
    BleedRig() {
        Kit.Locator.Register<StatService>();
        Kit.Locator.Register<EffectService>();
        Kit.Locator.Register<AbilityRestrictionService>();
        Kit.Locator.Register<DamageOverTimeService>();
        Kit.Locator.Register<UnitBleedAreaSystem>(Bleed);
        Kit.Locator.Register<BleedAttackService>();
        // The result is dropped: the call is there so that the locator has resolved the system
        // before the first swing.
        Kit.Locator.GetInstance<UnitBleedAreaSystem>();
        Kit.Bus->Subscribe<EventEffectApplied>(this, &BleedRig::OnApplied);
    }
    // This body runs before the members are destroyed, so the bus and the system still exist here.
    // The subscription holds a raw `this` and has to be taken back, and the job is finished before
    // the system is disposed.
    ~BleedRig() {
        Kit.Bus->Unsubscribe<EventEffectApplied>(this, &BleedRig::OnApplied);
        Bleed->FinishJob();
        Bleed->Dispose();
    }

    void OnApplied(EventEffectApplied& e) { Applied.push_back(e.Effect->Key()); }

    // Adds a player unit at the origin whose default attack uses the given bleed table row. The
    // cast holds because the state was created as a `BleedMachineState` just above. The reference
    // stays good only while the unit keeps this state.
    BleedMachineState& Reaver(const std::string& row) {
        Unit& unit = Kit.Add(CharacterGroup::Player, At(0, 0));
        unit.DefaultAttackState =
            std::make_shared<BleedMachineState>(unit, *Configs->AbilityBleedTable()->Item(row), Kit.Locator);
        return static_cast<BleedMachineState&>(*unit.DefaultAttackState);
    }

    Unit& Enemy(int x, int z, Kind kind = Kind::Troop) {
        Unit& unit = Kit.Add(CharacterGroup::Enemy, At(x, z), 0, kind);
        unit.Health = unit.MaxHealth = F64(100);
        return unit;
    }

    // Performs the attack without stepping the system, so area results need a `Resolve` afterward.
    // The default damage of 25 differs from the unmodified damage expected later, which keeps the
    // two fields distinguishable.
    void Swing(BleedMachineState& state, Unit* target, F64 damage = F64(25)) {
        DefaultAttackParameters parameters(&state.Owner(), target, damage, std::nullopt, false);
        Kit.Locator.GetInstance<BleedAttackService>()->PerformAttack(parameters);
    }

    // The swing's step up to the late update, then the next step's update of the system.
    void Resolve() {
        // The first update and the scheduled job belong to the swing's own step. The job is
        // finished before `Kit.Step` moves on, and the second update then works with its results.
        Bleed->UpdateSystem();
        Bleed->ScheduleJob();
        Bleed->FinishJob();
        Kit.Step();
        Bleed->UpdateSystem();
    }

    // Keeps the order of the hits and any repeats, so comparing with a list also proves that
    // nobody was hit twice.
    std::vector<Unit*> Damaged() const {
        std::vector<Unit*> units;
        for (const auto& damage : Kit.Health->Damages) {
            units.push_back(damage.Target);
        }
        return units;
    }

    const std::vector<std::shared_ptr<DotContext>>& Dots() {
        return Kit.Locator.GetInstance<DamageOverTimeService>()->CurrentDots();
    }

    // Gives null both when the unit has no "bleed" entry and when that entry is of another type.
    // The key is checked first so that `Item` is asked only for a key that exists. Tests assert
    // non-null before they dereference the result.
    static const MultiplyAttackModifier* BleedModifier(const Unit& unit) {
        if (!unit.AttackModifiers.ContainsKey("bleed")) {
            return nullptr;
        }
        return dynamic_cast<const MultiplyAttackModifier*>(unit.AttackModifiers.Item("bleed").get());
    }

    AreaKit Kit;
    std::shared_ptr<Model::Configs::IConfigManager> Configs = TestKit::CombatConfigManager();
    std::shared_ptr<UnitBleedAreaSystem> Bleed = std::make_shared<UnitBleedAreaSystem>();
    std::vector<std::string> Applied;
};

// Inheriting the rig gives each test body direct use of its members, with a fresh rig for every
// test.
struct BleedTest : ::testing::Test, BleedRig {};

TEST_F(BleedTest, BelowRadiusOneItIsAPlainHitWithTheTargetEffectOnceAndNoBleed) {
    BleedMachineState& state = Reaver("cut_1");
    EXPECT_EQ(state.AoeRadius(), F64::Zero);
    EXPECT_EQ(state.AttackDuration(), F64::FromFloat(0.8f));
    Unit& target = Enemy(1, 0);
    Swing(state, &target);
    Swing(state, &target);
    Resolve();

    ASSERT_EQ(Kit.Health->Damages.size(), 2u);
    // 25 is the amount handed to `Swing`, while 10 is not among the swing's arguments, so a mix-up
    // of modified and unmodified damage would show here.
    const Damage& hit = Kit.Health->Damages[0];
    EXPECT_EQ(hit.Source, &state.Owner());
    EXPECT_EQ(hit.Target, &target);
    EXPECT_EQ(hit.DamageAmount, F64(25));
    EXPECT_EQ(hit.DamageType, "Melee");
    EXPECT_TRUE(hit.IsDefaultAttack);
    EXPECT_EQ(hit.State, &state);
    EXPECT_EQ(hit.UnmodifiedDamage, F64(10));
    // The target effect only, and only while the target lacks it.
    EXPECT_EQ(Applied, std::vector<std::string>{"stunned"});
    EXPECT_TRUE(Dots().empty());
    EXPECT_EQ(BleedModifier(target), nullptr);
    // The plain hit leaves no trace in `HitUnits`; the next test shows area hits filling it.
    EXPECT_TRUE(state.HitUnits.empty());
}

// The swing is aimed at `near` alone, so the hit on `far` must come from the area. With the
// attacker at the origin, a unit at distance 2 is reached and one at distance 5 is not.
TEST_F(BleedTest, AreaVictimsAreHitThenBleedOnceWithOneMultiplierAndARenewedBleedIsProlonged) {
    BleedMachineState& state = Reaver("rend_1");
    Unit& near = Enemy(1, 0);
    Unit& far = Enemy(0, 2);
    Unit& outside = Enemy(5, 0);
    Swing(state, &near);
    Resolve();

    EXPECT_EQ(Damaged(), (std::vector<Unit*>{&near, &far}));
    EXPECT_EQ(Kit.Health->Damages[0].DamageType, "Claw");
    EXPECT_EQ(state.HitUnits, (std::vector<Unit*>{&near, &far}));
    for (Unit* unit : {&near, &far}) {
        // The assertion leaves the test on null, before the next line dereferences the modifier.
        ASSERT_NE(BleedModifier(*unit), nullptr);
        EXPECT_EQ(BleedModifier(*unit)->Multiplier(), F64::FromFloat(1.5f));
        EXPECT_TRUE(Bleed->IsBleeding(*unit));
    }
    EXPECT_EQ(BleedModifier(outside), nullptr);
    ASSERT_EQ(Dots().size(), 2u);
    // Victims are handled in the order near, far, so the first context belongs to `near`. Its
    // config pointer is compared by address: the dot refers to the state's own ability row, not to
    // a copy.
    const DotContext& dot = *Dots()[0];
    EXPECT_EQ(dot.DotConfig, &state.Ability());
    EXPECT_EQ(dot.Target, &near);
    EXPECT_EQ(dot.Source, &state.Owner());
    EXPECT_EQ(dot.Damage, 5);
    EXPECT_EQ(dot.Interval, F64::Half);
    EXPECT_EQ(dot.DamageCount, 3);
    EXPECT_EQ(dot.DamageType, "Claw");
    EXPECT_TRUE(dot.IsDefaultAttack);
    EXPECT_EQ(dot.UnmodifiedDamage, F64(5));

    // A second swing on units that already bleed separates what adds up from what doesn't:
    // `HitUnits` goes from 2 to 2 + 2 = 4, while the modifier count stays 1 per unit and the dots
    // stay 2.
    Swing(state, &near);
    Resolve();
    EXPECT_EQ(state.HitUnits.size(), 4u);
    EXPECT_EQ(near.AttackModifiers.Count(), 1);
    EXPECT_EQ(Dots().size(), 2u);

    // `HitUnits` survives from swing to swing and is emptied by `Reset`.
    state.Reset();
    EXPECT_TRUE(state.HitUnits.empty());
}

TEST_F(BleedTest, RestrictedOrKilledVictimsTakeTheHitOnly) {
    BleedMachineState& state = Reaver("rend_1");
    Unit& guarded = Enemy(1, 0);
    guarded.StatContainer.AddStat("invulnerable", 1);
    Unit& doomed = Enemy(0, 1);
    // The hook deactivates the unit while its hit is being recorded, that is, before the system
    // decides whether to start a bleed. This is how a unit dies from the very hit that would have
    // made it bleed.
    Kit.Health->OnDamage = [&doomed](const Damage& damage) {
        if (damage.Target == &doomed) {
            doomed.SetIsActive(false);
        }
    };
    Swing(state, &guarded);
    Resolve();
    EXPECT_EQ(Damaged(), (std::vector<Unit*>{&guarded, &doomed}));
    EXPECT_TRUE(Dots().empty());
    EXPECT_EQ(BleedModifier(guarded), nullptr);
    EXPECT_EQ(BleedModifier(doomed), nullptr);
}

TEST_F(BleedTest, TheBleedEndsWithItsDotOrTheDeathOfTheUnit) {
    BleedMachineState& state = Reaver("rend_1");
    Unit& first = Enemy(1, 0);
    Unit& second = Enemy(0, 1);
    Swing(state, &first);
    Resolve();
    // The checks follow without a step between, so the death has to end the bleed at once. The
    // other unit's bleed must stay untouched.
    Kit.Kill(second);
    EXPECT_EQ(BleedModifier(second), nullptr);
    EXPECT_FALSE(Bleed->IsBleeding(second));
    ASSERT_NE(BleedModifier(first), nullptr);
    // Three ticks half a second apart, then the finish.
    for (int step = 0; step < 40; ++step) {
        Kit.Step();
    }
    EXPECT_EQ(BleedModifier(first), nullptr);
    EXPECT_FALSE(Bleed->IsBleeding(first));
}

// At distance 8 the area misses the boss, so its single hit is the late one. At distance 1 the
// area finds it, and the late hit must not come on top. Both cases therefore expect the same list
// with one entry.
TEST_F(BleedTest, ABossTheAreaMissedIsHitOnceWhenItEndsAndBleedsWithoutTheMultiplier) {
    struct Case {
        const char* Name;
        int X;
    };
    for (const Case& c : {Case{"outside", 8}, Case{"inside", 1}}) {
        SCOPED_TRACE(c.Name);
        // A rig of its own for each case, because damages, dots and the registered boss would
        // otherwise carry over from the first case into the second.
        BleedRig test;
        BleedMachineState& state = test.Reaver("rend_1");
        Unit& boss = test.Enemy(c.X, 0, Kind::Boss);
        // The cast relies on `Kind::Boss` making the kit create a `UnitBoss`. The boss is also
        // registered with the kit's boss service, which adding the unit alone is not relied on to
        // do.
        test.Kit.Bosses->SetUnitBoss(static_cast<UnitBoss*>(&boss));
        test.Swing(state, &boss, F64(40));
        test.Resolve();
        ASSERT_EQ(test.Damaged(), std::vector<Unit*>{&boss});
        EXPECT_EQ(test.Kit.Health->Damages[0].DamageAmount, F64(40));
        // A bleeding unit need not carry the modifier: for a boss `IsBleeding` is true while the
        // attack multiplier is absent.
        EXPECT_EQ(BleedModifier(boss), nullptr);
        EXPECT_TRUE(test.Bleed->IsBleeding(boss));
        EXPECT_EQ(test.Dots().size(), 1u);
    }
}

TEST_F(BleedTest, BattleSetUpFinishesTheBleedsWhileAWarRunsAndForgetsThem) {
    BleedMachineState& state = Reaver("rend_1");
    Unit& victim = Enemy(1, 0);
    Swing(state, &victim);
    Resolve();
    // With the area already resolved, the one bleeding victim accounts for the value 1, and it
    // falls to 0 once the system forgets the unit.
    const int32_t bleeding = Bleed->GetSystemHashCode();
    EXPECT_EQ(bleeding, 1);
    Kit.Bus->Publish(EventBattleSetup(nullptr));
    EXPECT_EQ(BleedModifier(victim), nullptr);
    EXPECT_TRUE(Dots().empty());
    EXPECT_EQ(Bleed->GetSystemHashCode(), 0);

    // Without a war the contexts stay with their service; the system still forgets them.
    Swing(state, &victim);
    Resolve();
    // The war is stopped only after the bleed has begun, so the same event now meets a live dot:
    // one context remains, against none in the first half.
    Kit.War->Running = false;
    Kit.Bus->Publish(EventBattleSetup(nullptr));
    EXPECT_EQ(Dots().size(), 1u);
    EXPECT_FALSE(Bleed->IsBleeding(victim));
    EXPECT_EQ(Bleed->GetSystemHashCode(), 0);
}

}  // namespace
}  // namespace Battle
