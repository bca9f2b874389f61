// The battle unit: construction, health, movement queries, disposal and its text forms.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "../kit/UnitsKit.h"
#include "battle/navigation/Agent.h"

namespace Battle::UnitsTest {
namespace {

struct UnitTest : ::testing::Test {
    // The test framework builds a new fixture for each test, so units and subscriptions do not
    // carry over.
    UnitsKit Kit;
};

TEST_F(UnitTest, ConstructionTakesStatsConfigAndBuildsAStoppedAgent) {
    // Holds the config row and the two agent settings that vary between the kinds of unit. The
    // other expectations are common to the rows or computed from the row itself.
    struct Case {
        std::shared_ptr<const Model::Configs::IUnit> row;
        F64 stoppedSpeed;
        bool enabled;
    };
    // The hero's 0.1 is raw 2^32 / 10 truncated, not the float's raw.
    const Case cases[] = {{UnitsKit::Troop(), F64::Half, true},
                          {UnitsKit::Tower(), F64::Half, false},
                          {UnitsKit::Hero(), F64::FromRaw(429496729), true},
                          {UnitsKit::Boss(), F64::Half, false}};
    for (const Case& c : cases) {
        Unit& unit = Kit.Make(c.row, CharacterGroup::Enemy, F64Vec3(F64(3), F64(1), F64(-2)), 250);
        // Names the row in a failure message, since the checks are shared by the four cases.
        SCOPED_TRACE(c.row->Key());
        EXPECT_EQ(unit.Id(), INT32_MIN);
        EXPECT_FALSE(unit.IsActive());
        // 2^29 out of 2^32 raw units to the whole is 0.125.
        EXPECT_EQ(unit.DisposeDelay.Raw, int64_t{1} << 29);
        EXPECT_EQ(unit.Health, F64(250));
        EXPECT_EQ(unit.MaxHealth, F64(250));
        EXPECT_EQ(unit.MinAttackDistanceForMove.Value, F64::One);
        EXPECT_EQ(unit.MinAttackDistanceForMove.Default(), F64::One);
        EXPECT_EQ(unit.KillReward, c.row->KillReward());
        EXPECT_EQ(unit.Radius, c.row->CollisionRadiusF64());
        // A boss gets -1 in place of the squad number that the other kinds of unit carry.
        EXPECT_EQ(unit.SquadId, unit.IsBoss() ? -1 : 7);
        EXPECT_FALSE(unit.IsBattleInitializing);
        auto* agent = dynamic_cast<Agent*>(unit.NavigationAgent.get());
        // Stops the test if the unit built another kind of agent, because the checks below
        // dereference the pointer.
        ASSERT_NE(agent, nullptr);
        EXPECT_EQ(agent->neighborDist(), F64(3));
        EXPECT_EQ(agent->maxNeighbors(), 5);
        EXPECT_EQ(agent->timeHorizon(), F64::One);
        EXPECT_EQ(agent->timeHorizonObst(), F64::One);
        EXPECT_EQ(agent->radius(), c.row->CollisionRadiusF64());
        // The row gives a bit position and the agent holds the bit itself: position 2, for
        // example, becomes mask 4.
        EXPECT_EQ(agent->mask(), 1 << c.row->NavigationMask());
        EXPECT_EQ(agent->stoppedSpeed(), c.stoppedSpeed);
        EXPECT_TRUE(agent->isStopped());
        EXPECT_EQ(agent->enabled(), c.enabled);
        EXPECT_EQ(agent->speedModifier(), F64::One);
        // FlushPosition put the unit's ground position on the agent.
        EXPECT_EQ(agent->Position(), FixMath::F64Vec2(F64(3), F64(-2)));
        // Setting the id on the unit also sets it on the agent, so the two cannot be told apart by
        // id later.
        unit.SetId(12);
        EXPECT_EQ(agent->Id(), 12);
        EXPECT_EQ(unit.GetInstanceID(), 12);
    }
    // The float nearest to 0.1 lies at 429496736 raw, seven units above the truncated fraction, so
    // the two ways of writing 0.1 are not interchangeable in exact comparisons.
    EXPECT_NE(F64::One / 10, F64::FromFloat(0.1f));
}

// Four of the calls could look harmless, but a heal at full health, a heal of zero and a damage of
// zero must not raise an event. Just the damage of 130 and the heal of 500 reach the list.
TEST_F(UnitTest, DamageAndHealRaiseTheirEventsOnlyWhenTheyChangeSomething) {
    Unit& unit = Kit.Make(UnitsKit::Troop(), CharacterGroup::Player);
    std::vector<std::string> seen;
    auto damaged = unit.Damaged.Subscribe([&](Unit&, const Damage& d) { seen.push_back("D " + d.DamageAmount.ToString()); });
    auto healed = unit.Healed.Subscribe([&](Unit&, const Heal& h) { seen.push_back("H " + h.HealAmount.ToString()); });
    unit.Heal(Heal(nullptr, &unit, F64(5)));  // at maximum: nothing
    unit.Damage(Damage(nullptr, &unit, F64::Zero, std::nullopt, true, nullptr, F64::Zero, false));
    // The unit starts at 100, so 130 takes it to -30: damage is not cut off at zero.
    unit.Damage(Damage(nullptr, &unit, F64(130), std::nullopt, true, nullptr, F64::Zero, false));
    EXPECT_EQ(unit.Health, F64(-30));  // the kill is the pipeline's decision
    unit.Heal(Heal(nullptr, &unit, F64::Zero));
    // Health stops at the maximum of 100, yet the event still carries the full 500 that was asked
    // for.
    unit.Heal(Heal(nullptr, &unit, F64(500)));
    EXPECT_EQ(unit.Health, unit.MaxHealth);
    EXPECT_TRUE(unit.IsMaxHeals());
    EXPECT_EQ(seen, (std::vector<std::string>{"D 130", "H 500"}));
}

// A boss collects damage in a separate total, 40 + 0.5 = 40.5, while its health stays at 100. The
// event is raised for both hits all the same, and disposal sets the total back to zero.
TEST_F(UnitTest, BossDamageAddsToReceivedDamageAndItKeepsItsRotation) {
    auto& boss = static_cast<UnitBoss&>(Kit.Make(UnitsKit::Boss(), CharacterGroup::Enemy));
    int damagedCount = 0;
    auto damaged = boss.Damaged.Subscribe([&](Unit&, const Damage&) { ++damagedCount; });
    boss.Damage(Damage(nullptr, &boss, F64(40), std::nullopt, true, nullptr, F64::Zero, false));
    boss.Damage(Damage(nullptr, &boss, F64::Half, std::nullopt, true, nullptr, F64::Zero, false));
    EXPECT_EQ(boss.ReceivedDamage, F64(40) + F64::Half);
    EXPECT_EQ(boss.Health, F64(100));
    EXPECT_EQ(damagedCount, 2);
    boss.LookAt(F64Vec3(F64(5), F64::Zero, F64(5)));
    EXPECT_EQ(boss.Rotation, F64Quat::Identity());
    boss.Dispose();
    EXPECT_EQ(boss.ReceivedDamage, F64::Zero);

    // The troop is the counterpart: the same call does turn it, so keeping the rotation is
    // particular to the boss.
    Unit& troop = Kit.Make(UnitsKit::Troop(), CharacterGroup::Player);
    troop.LookAt(F64Vec3(F64(5), F64::Zero, F64::Zero));
    EXPECT_EQ(troop.Rotation, F64Quat::LookRotation(F64Vec3(F64(5), F64::Zero, F64::Zero)));
}

// An inactive unit has no move position. For an active one the override comes first, then the
// position of the current target, then the last stored target position; with none of these the
// result is empty.
TEST_F(UnitTest, MovePositionOverrideAndPositionTransfers) {
    Unit& unit = Kit.Make(UnitsKit::Troop(), CharacterGroup::Player);
    Unit& target = Kit.Make(UnitsKit::Troop("other"), CharacterGroup::Enemy, F64Vec3(F64(4), F64::Zero, F64(4)));
    std::vector<std::optional<F64Vec3>> raised;
    auto sub = unit.OnOverridenMoveTargetChanged.Subscribe([&](const std::optional<F64Vec3>& v) { raised.push_back(v); });
    const F64Vec3 point(F64(1), F64::Zero, F64(2));
    unit.SetOverriddenMoveTarget(point);
    unit.SetOverriddenMoveTarget(point);  // equal values raise too
    EXPECT_EQ(raised.size(), 2u);
    EXPECT_EQ(unit.GetMovePosition(), std::nullopt) << "inactive, even with an override";
    unit.SetIsActive(true);
    EXPECT_EQ(unit.GetMovePosition(), point);
    unit.SetOverriddenMoveTarget(std::nullopt);
    EXPECT_EQ(unit.GetMovePosition(), std::nullopt);
    unit.DefaultAttackState->SetTarget(&target);
    EXPECT_EQ(unit.GetMovePosition(), target.Position);
    // Has to run while the target is still set. The target is then moved to the origin, and the
    // result stays (4, 0, 4), so the position was copied and is not read from the target again.
    unit.StoreLastTargetPosition();
    unit.DefaultAttackState->SetTarget(nullptr);
    target.Position = F64Vec3();
    EXPECT_EQ(unit.GetMovePosition(), F64Vec3(F64(4), F64::Zero, F64(4))) << "the last target position";

    // Move modifiers fold in insertion order from exactly one, with the product after each.
    struct Times final : ISpeedModifier {
        explicit Times(F64 f) : factor(f) {}
        F64 ModifySpeed(F64 speed) const override { return speed * factor; }
        std::string ToString() const override { return factor.ToString(); }
        F64 factor;
    };
    // About 1.2 and 0.667. Their product needs rounding, so the expected value below is written as
    // the same chain of fixed-point multiplications and compared exactly.
    const F64 a = F64::FromRaw(0x1'3333'3333);
    const F64 b = F64::FromRaw(0x0'AAAA'AAAB);
    unit.MoveModifiers.Add("slow", std::make_shared<Times>(b));
    unit.MoveModifiers.Add("haste", std::make_shared<Times>(a));
    unit.Position = F64Vec3(F64(7), F64(9), F64(-1));
    // Pushes both the combined speed modifier and the ground position to the agent. The height of
    // 9 is dropped, so (7, 9, -1) becomes (7, -1).
    unit.FlushPosition();
    EXPECT_EQ(unit.NavigationAgent->speedModifier(), (F64::One * b) * a);
    EXPECT_EQ(unit.NavigationAgent->Position(), FixMath::F64Vec2(F64(7), F64(-1)));
    unit.NavigationAgent->SetPosition(FixMath::F64Vec2(F64(2), F64(3)));
    // Works the other way round: the agent's second coordinate becomes the unit's z and the height
    // is set to zero, so the earlier 9 is not restored.
    unit.UpdatePosition();
    EXPECT_EQ(unit.Position, F64Vec3(F64(2), F64::Zero, F64(3)));
}

// Each stat is a counter that blocks while it is above zero. The test raises one at a time to show
// which queries depend on it, so the order of adding and removing matters for the checks in
// between.
TEST_F(UnitTest, StatusQueriesReadTheAliasCountersAsTheirRowsSay) {
    Unit& unit = Kit.Make(UnitsKit::Troop(), CharacterGroup::Player);
    const auto& alias = *unit.StatAlias;
    EXPECT_TRUE(unit.CanMove());
    EXPECT_FALSE(unit.IsMoveBlocked());
    unit.StatContainer.AddStat(*alias.AiDisabled(), 1);
    EXPECT_TRUE(unit.IsAiDisabled());
    EXPECT_TRUE(unit.IsStunned());
    EXPECT_TRUE(unit.IsMoveBlocked());
    EXPECT_TRUE(unit.CanMove()) << "only CanNotMove";
    // Brings the counter back to zero, so the checks that follow see CanNotMove alone.
    unit.StatContainer.RemoveStat(*alias.AiDisabled(), 1);
    // A counter of 2 counts just like 1.
    unit.StatContainer.AddStat(*alias.CanNotMove(), 2);
    EXPECT_FALSE(unit.CanMove());
    EXPECT_TRUE(unit.IsMoveBlocked());
    EXPECT_FALSE(unit.IsStunned());
    unit.StatContainer.AddStat(*alias.Invulnerable(), 1);
    unit.SetIsActive(true);
    EXPECT_FALSE(unit.CanBeStunned());
    EXPECT_TRUE(unit.CanBeMindControlled());
    EXPECT_FALSE(unit.IsHexible());
    // No counter has been raised on this hero, so the refusals below do not come from a stat added
    // here.
    Unit& hero = Kit.Make(UnitsKit::Hero(), CharacterGroup::Player);
    hero.SetIsActive(true);
    EXPECT_TRUE(hero.IsHero());
    EXPECT_FALSE(hero.CanBeMindControlled());
    EXPECT_FALSE(hero.CanBeMultiShotDebuffPApplied());
    EXPECT_TRUE(hero.IsHexible());
}

TEST_F(UnitTest, DisposeRunsOncePublishingBeforeItMarksTheUnit) {
    Unit& unit = Kit.Make(UnitsKit::Troop(), CharacterGroup::Enemy);
    unit.SetIsActive(true);
    // Set away from the default of 1, so that the check after disposal shows the override being
    // undone.
    unit.MinAttackDistanceForMove.Override(F64(9));
    unit.SetOverriddenMoveTarget(F64Vec3(F64(1), F64::Zero, F64::Zero));
    std::vector<bool> disposedSeen;
    // Notes whether the unit was already marked as disposed when the event arrived. A single false
    // therefore proves two things: one event for two calls, and publication before the mark is
    // set.
    struct Listener {
        std::vector<bool>* seen;
        void On(const EventUnitDisposed& e) { seen->push_back(e.Unit->IsDisposed()); }
    } listener{&disposedSeen};
    Kit.Bus->Subscribe<EventUnitDisposed>(&listener, &Listener::On);
    std::vector<std::optional<F64Vec3>> raised;
    // Subscribed after the override was set, so the list holds just what disposal raises: one
    // empty value.
    auto sub = unit.OnOverridenMoveTargetChanged.Subscribe([&](const std::optional<F64Vec3>& v) { raised.push_back(v); });
    unit.Dispose();
    unit.Dispose();
    // The listener is a local object that the bus refers to, so it must be unsubscribed before it
    // goes out of scope.
    Kit.Bus->Unsubscribe<EventUnitDisposed>(&listener, &Listener::On);
    EXPECT_EQ(disposedSeen, std::vector<bool>{false});
    EXPECT_TRUE(unit.IsDisposed());
    EXPECT_FALSE(unit.IsActive());
    EXPECT_FALSE(unit.NavigationAgent->enabled());
    EXPECT_EQ(unit.MinAttackDistanceForMove.Value, F64::One);
    EXPECT_EQ(raised, (std::vector<std::optional<F64Vec3>>{std::nullopt}));
    // The second Dispose must not reset the attack state again, so the count stays at 1.
    EXPECT_EQ(static_cast<CountingState&>(*unit.DefaultAttackState).Resets, 1);
}

TEST_F(UnitTest, ANewUnitsAttackTableStartsEmptyAndKeepsItsBuffsInOrder) {
    struct Plus final : IAttackModifier {
        explicit Plus(int32_t n) : N(n) {}
        F64 ModifyAttack(F64 attack) const override { return attack + F64(N); }
        std::string ToString() const override { return std::to_string(N); }
        int32_t N;
    };
    Unit& unit = Kit.Make(UnitsKit::Troop(), CharacterGroup::Player);
    EXPECT_EQ(unit.AttackModifiers.Count(), 0);
    EXPECT_EQ(unit.AttackModifiers.Keys().Count(), 0);
    // A default string_view has a null data pointer, and looking it up in the empty table must
    // still work.
    EXPECT_FALSE(unit.AttackModifiers.ContainsKey(std::string_view()));
    // A key longer than any short-string room, then a short one, then the first again.
    const std::string longKey = "AKeyLongerThanAnyShortStringRoomOfTheTable";
    unit.AttackModifiers.SetItem(longKey, std::make_shared<Plus>(1));
    unit.AttackModifiers.SetItem("b", std::make_shared<Plus>(2));
    // Removing the key gives up its place, so adding it again puts it behind the short one instead
    // of back in front.
    unit.AttackModifiers.Remove(longKey);
    unit.AttackModifiers.SetItem(longKey, std::make_shared<Plus>(3));
    std::vector<std::string> keys;
    F64 attack = F64(10);
    for (const auto& [key, modifier] : unit.AttackModifiers) {
        keys.push_back(key);
        // Folded in table order: 10 + 2 + 3 = 15. The removed modifier's 1 must not show up in the
        // sum.
        attack = modifier->ModifyAttack(attack);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"b", longKey}));
    EXPECT_EQ(attack, F64(15));
}

// The health and damage tables are made ready with the unit too: each still starts empty and
// keeps its keys in insertion order.
TEST_F(UnitTest, ANewUnitsHealthAndDamageTablesStartEmptyAndKeepTheirKeysInOrder) {
    Unit& unit = Kit.Make(UnitsKit::Troop(), CharacterGroup::Player);
    const std::string longKey = "AKeyLongerThanAnyShortStringRoomOfTheTable";
    // A generic lambda, because the two tables hold different types of modifier. Null serves as
    // the value since nothing but the keys is looked at.
    auto check = [&longKey](auto& table) {
        EXPECT_EQ(table.Count(), 0);
        EXPECT_EQ(table.Keys().Count(), 0);
        table.SetItem(longKey, nullptr);
        table.SetItem("b", nullptr);
        // As the long key is added again after this, it must come out behind the short one.
        table.Remove(longKey);
        table.SetItem(longKey, nullptr);
        std::vector<std::string> keys;
        for (const auto& [key, modifier] : table) {
            keys.push_back(key);
        }
        EXPECT_EQ(keys, (std::vector<std::string>{"b", longKey}));
    };
    check(unit.HealthModifiers);
    check(unit.DamageModifiers);
}

// The parameter table's kept entry shows nowhere: a new unit has no type, and the first types
// added hold only what was put in them, in order.
TEST_F(UnitTest, ANewUnitsParameterTableStartsWithoutTypes) {
    using ::Meta::Army::Modifier;
    using ::Meta::Army::ModifierType;
    Unit& unit = Kit.Make(UnitsKit::Troop(), CharacterGroup::Player);
    EXPECT_EQ(unit.Modifiers.Count(), 0);
    EXPECT_FALSE(unit.Modifiers.ContainsKey(ModifierType::DamageMultiplier));
    const std::string longKey = "AKeyLongerThanAnyShortStringRoomOfTheTable";
    unit.Modifiers.Add(ModifierType::SpeedMultiplier, {});
    // Item returns the stored inner table by reference, so this writes into the unit's own table
    // and not into a copy.
    unit.Modifiers.Item(ModifierType::SpeedMultiplier).SetItem(longKey, Modifier(ModifierType::SpeedMultiplier, 2.0F));
    unit.Modifiers.Add(ModifierType::DamageMultiplier, {});
    std::vector<ModifierType> types;
    for (const auto& [type, byKey] : unit.Modifiers) {
        // The types come out in the order they were added, speed before damage.
        types.push_back(type);
    }
    EXPECT_EQ(types, (std::vector<ModifierType>{ModifierType::SpeedMultiplier, ModifierType::DamageMultiplier}));
    const auto& speed = unit.Modifiers.Item(ModifierType::SpeedMultiplier);
    // Asserted first, because the next line reads the first key by index.
    ASSERT_EQ(speed.Count(), 1);
    EXPECT_EQ(speed.Keys()[0], longKey);
    EXPECT_EQ(speed.Item(longKey).Value, 2.0F);
    // The second type was added empty and must not pick up the entry that was put into the first.
    EXPECT_EQ(unit.Modifiers.Item(ModifierType::DamageMultiplier).Count(), 0);
}

TEST_F(UnitTest, TextForms) {
    Unit& unit = Kit.Make(UnitsKit::Troop(), CharacterGroup::Enemy);
    unit.SetId(3);
    EXPECT_EQ(unit.ToLogString(), "3|raider|Enemy");
    struct Text final : IHealthModifier {
        void ModifyHealth(Unit&) const override {}
        void RemoveModifier(Unit&) const override {}
        void ModifyMaxHealth(Unit&) const override {}
        std::string ToString() const override { return "x2"; }
    };
    // Two entries, to show the separator and the insertion order in the text below.
    unit.HealthModifiers.Add("a", std::make_shared<Text>());
    unit.HealthModifiers.Add("b", std::make_shared<Text>());
    // An empty table prints as [<>], and a filled one lists each key with the text from its
    // modifier's own ToString. A missing override prints as null. The radius is taken from the
    // unit, so the expected text does not depend on the number in the config row.
    EXPECT_EQ(unit.ToString(),
              "Id: 3, Config: raider, Stats: (1) , Group: Enemy, IsActive: False, Health: 100, DamageModifiers: [<>], "
              "HealthModifiers: [<'a' => 'x2'>, <'b' => 'x2'>], AttackModifiers: [<>], MoveModifiers: [<>], "
              "OverriddenMoveTarget: null, Radius: " +
                  unit.Radius.ToString());
}

}  // namespace
}  // namespace Battle::UnitsTest
