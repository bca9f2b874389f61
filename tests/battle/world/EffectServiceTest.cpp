/*
 * Checks three layers that build on each other: stat counters on a unit, effects that raise and
 * lower those counters, and restrictions that read them. The kit's journal turns bus events into
 * short lines such as "stat stun 0->1", so a test can compare the full sequence of changes.
 * Effects belong to a pair of effect and source, while the counters are shared by all sources.
 * Tests clear the journal after their setup when just the later steps matter.
 */
#include "battle/world/EffectService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../kit/CombatKit.h"
#include "config/battle/AbilityRestrictionConfig.h"

namespace Battle {
namespace {

using Lines = std::vector<std::string>;

// Kit has to stay the first member: the references below are bound from it during construction, in
// the order of declaration.
struct Stats : ::testing::Test {
    TestKit::CombatKit Kit;
    StatService& Service = *Kit.Locator.GetInstance<StatService>();
    Unit& Target = Kit.Make();
    Unit& Source = Kit.Make(CharacterGroup::Enemy);
};

TEST_F(Stats, CountersStayInTheMapAndCountOnlyAboveZero) {
    Kit.RecordStatsAndEffects();
    Service.AddStat(Target, &Source, "stun", 1);
    Service.RemoveStat(Target, &Source, "stun", 1);
    // Back at 0 the key stays in the map, so finding the key does not mean the unit has the stat;
    // HasStat asks for a value above zero.
    EXPECT_TRUE(Target.StatContainer.Stats().ContainsKey("stun"));
    EXPECT_FALSE(Target.StatContainer.HasStat("stun"));

    // Lowered more often than raised: negative, and a single raise leaves it absent.
    Service.RemoveStat(Target, nullptr, "stun", 2);
    Service.AddStat(Target, nullptr, "stun", 1);
    // 0 - 2 + 1 = -1: the counter is not clamped at zero, so a later raise first has to pay off
    // the surplus removals.
    EXPECT_EQ(Target.StatContainer.GetStatValue("stun"), -1);
    EXPECT_FALSE(Target.StatContainer.HasAnyStat({"stun", "root"}));

    // Adding 0 publishes too.
    Service.AddStat(Target, nullptr, "root", 0);
    EXPECT_EQ(Kit.Journal, (Lines{"stat stun 0->1", "stat stun 1->0", "stat stun 0->-2", "stat stun -2->-1",
                                  "stat root 0->0"}));
}

TEST_F(Stats, EventCarriesUnitSourceAndHasStat) {
    // Events are stored as copies, because the handler gets a reference to the one being
    // published.
    std::vector<EventStatChanged> seen;
    struct Probe {
        std::vector<EventStatChanged>* seen;
        void On(EventStatChanged& e) { seen->push_back(e); }
    } probe{&seen};
    Kit.Bus->Subscribe<EventStatChanged>(&probe, &Probe::On);
    Service.AddStat(Target, &Source, "root", 1);
    Service.RemoveStat(Target, &Source, "root", 1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Unit, &Target);
    EXPECT_EQ(seen[0].Source, &Source);
    // Read after the counter is back at 0 and still true: the event answers from the value it was
    // given, not from the unit's present state.
    EXPECT_TRUE(seen[0].HasStat());
    EXPECT_FALSE(seen[1].HasStat());
}

// The container's callbacks and the bus events go into the same journal, which makes their order
// relative to each other visible.
struct Effects : ::testing::Test {
    Effects() {
        Kit.RecordStatsAndEffects();
        appliedSub = Target.EffectContainer.EffectApplied.Subscribe(
            [this](const AbilityEffect& e) { Kit.Journal.push_back("container+ " + e.EffectId); });
        removedSub = Target.EffectContainer.EffectRemoved.Subscribe(
            [this](const AbilityEffect& e) { Kit.Journal.push_back("container- " + e.EffectId); });
    }

    TestKit::CombatKit Kit;
    EffectService& Service = *Kit.Locator.GetInstance<EffectService>();
    Unit& Target = Kit.Make();
    Unit& A = Kit.Make(CharacterGroup::Enemy);
    Unit& B = Kit.Make(CharacterGroup::Enemy);
    const Model::Configs::EffectConfig* Wall = Kit.Effect("shieldWall");
    const Model::Configs::EffectConfig* Stun = Kit.Effect("stunned");
    // Members are destroyed in reverse order, so these handles go before the unit and the kit they
    // depend on.
    Subscription appliedSub;
    Subscription removedSub;
};

// The container changes first, then the stats one by one, then the event goes out, so a subscriber
// to that event finds the counters already updated. Removal runs through the stats in the same row
// order, not backwards.
TEST_F(Effects, ApplyAndRemoveRunCallbackStatsInRowOrderThenEvent) {
    Service.ApplyEffect(&Target, &A, Wall);
    Service.RemoveEffect(&Target, &A, Wall);
    EXPECT_EQ(Kit.Journal, (Lines{"container+ shieldWall", "stat invulnerable 0->1", "stat root 0->2",
                                  "stat stun 0->1", "applied shieldWall", "container- shieldWall",
                                  "stat invulnerable 1->0", "stat root 2->0", "stat stun 1->0",
                                  "removed shieldWall"}));
    EXPECT_TRUE(Target.EffectContainer.AppliedEffects().empty());
}

TEST_F(Effects, SameSourceTwiceStacksAndEachRemovalTakesOneSet) {
    Service.ApplyEffect(&Target, &A, Wall);
    Service.ApplyEffect(&Target, &A, Wall);
    EXPECT_EQ(Target.EffectContainer.AppliedEffects().size(), 2u);
    // Each application adds the row's root value of 2, so two give 4. One removal takes off a
    // single set, and invulnerable goes from 2 to 1, which still counts as having it.
    EXPECT_EQ(Target.StatContainer.GetStatValue("root"), 4);
    EXPECT_TRUE(Target.StatContainer.HasStat("invulnerable"));

    Service.RemoveEffect(&Target, &A, Wall);
    EXPECT_EQ(Target.EffectContainer.AppliedEffects().size(), 1u);
    EXPECT_EQ(Target.StatContainer.GetStatValue("root"), 2);
    EXPECT_TRUE(Target.StatContainer.HasStat("invulnerable"));
}

TEST_F(Effects, RemovingWithAnotherSourceOrMissingArgumentsDoesNothing) {
    Service.ApplyEffect(&Target, &A, Stun);
    Kit.Journal.clear();
    // Four removals that must find nothing: another source, an effect never applied, no target and
    // no effect. Two applications with a null argument follow. The journal was cleared after the
    // setup, so a single line from any of them fails the test.
    Service.RemoveEffect(&Target, &B, Stun);
    Service.RemoveEffect(&Target, &A, Wall);
    Service.RemoveEffect(nullptr, &A, Stun);
    Service.RemoveEffect(&Target, &A, nullptr);
    Service.ApplyEffect(nullptr, &A, Stun);
    Service.ApplyEffect(&Target, &A, nullptr);
    EXPECT_TRUE(Kit.Journal.empty());
    EXPECT_TRUE(Target.EffectContainer.HasEffect("stunned", &A));
    EXPECT_FALSE(Target.EffectContainer.HasEffect("stunned", &B));
    EXPECT_EQ(Target.StatContainer.GetStatValue("stun"), 1);
}

TEST_F(Effects, IfNotAppliedSkipsAnEffectFromAnySource) {
    Service.ApplyEffect(&Target, &A, Stun);
    // The check looks at the effect alone, so the one from A keeps B from adding a second.
    // ApplyEffect would have stacked it.
    Service.ApplyEffectIfNotApplied(&Target, &B, Stun);
    EXPECT_EQ(Target.EffectContainer.AppliedEffects().size(), 1u);
    EXPECT_TRUE(Service.HasEffect(&Target, Stun));
    EXPECT_FALSE(Service.HasEffect(&Target, Wall));
    EXPECT_FALSE(Service.HasEffect(nullptr, Stun));

    // No source has applied this effect yet, so it goes through and is recorded under B.
    Service.ApplyEffectIfNotApplied(&Target, &B, Wall);
    EXPECT_TRUE(Target.EffectContainer.HasEffect("shieldWall", &B));
}

TEST_F(Effects, DisposalRemovesEveryEffectWithItsOwnSourceButKeepsDirectStats) {
    // This direct raise belongs to no effect. With one from each of the two effects stun stands at
    // 3; the removals take it to 2 and then 1, and the direct one remains.
    Kit.Locator.GetInstance<StatService>()->AddStat(Target, nullptr, "stun", 1);
    Service.ApplyEffect(&Target, &A, Stun);
    Service.ApplyEffect(&Target, &B, Wall);
    Kit.Journal.clear();

    // The cleanup is started through the bus, not by calling the service, so this also checks that
    // the service listens for disposal. Effects leave in the order they were applied.
    Kit.Bus->Publish(EventUnitDisposed(&Target));
    EXPECT_EQ(Kit.Journal, (Lines{"container- stunned", "stat stun 3->2", "removed stunned", "container- shieldWall",
                                  "stat invulnerable 1->0", "stat root 2->0", "stat stun 2->1",
                                  "removed shieldWall"}));
    EXPECT_TRUE(Target.EffectContainer.AppliedEffects().empty());
    EXPECT_EQ(Target.StatContainer.GetStatValue("stun"), 1);

    // Nothing left: nothing published.
    Kit.Journal.clear();
    Service.RemoveAllEffects(Target);
    EXPECT_TRUE(Kit.Journal.empty());
}

// A restriction holds no state of its own: it compares the stats listed in its row with the unit's
// counters at the moment of the call.
TEST(AbilityRestrictions, RestrictedWhileAnyListedStatIsAboveZero) {
    TestKit::CombatKit kit;
    auto& service = *kit.Locator.GetInstance<AbilityRestrictionService>();
    Unit& unit = kit.Make();
    const auto* ungrabbable = kit.Configs->AbilityRestrictionTable()->Item("ungrabbable");
    const auto* nothing = kit.Configs->AbilityRestrictionTable()->Item("nothing");

    EXPECT_FALSE(service.HasRestriction(&unit, ungrabbable));
    unit.StatContainer.AddStat("invulnerable", 1);
    EXPECT_TRUE(service.HasRestriction(&unit, ungrabbable));
    unit.StatContainer.AddStat("boss", 1);
    // Two counters are above zero by now, yet this row is triggered by neither. A null unit or a
    // null row also means no restriction.
    EXPECT_FALSE(service.HasRestriction(&unit, nothing));
    EXPECT_FALSE(service.HasRestriction(nullptr, ungrabbable));
    EXPECT_FALSE(service.HasRestriction(&unit, nullptr));
}

}  // namespace
}  // namespace Battle
