// The poison debuff puddles over hand-placed units: how many searches a puddle makes and how
// many of them can catch, the one damage clock, debuff and cleanse at its ticks, war end and
// the clock's part of the hash.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/PoisonDebuffPuddlesMachineState.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/AreaKit.h"
#include "battle/systems/PoisonDebuffPuddlesSystem.h"
#include "battle/world/EffectService.h"
#include "battle/world/ModifierService.h"
#include "battle/world/StatService.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityPoisonDebuffPuddlesConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using Model::Configs::AbilityPoisonDebuffPuddlesConfig;
using TestKit::At;

// Counts the results that reach a listed puddle, before the base stores them.
class CountingPuddles final : public PoisonDebuffPuddlesSystem {
public:
    // Notes the search id if a listed puddle has it among its Ticks, then passes the result on.
    // The lookup comes first so that it sees the puddle list as it was before the base handled the
    // hit.
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override {
        for (const auto& puddle : Puddles()) {
            for (int32_t id : puddle->Ticks) {
                if (id == areaEffect.id) {
                    CatchingSearches.insert(id);
                }
            }
        }
        PoisonDebuffPuddlesSystem::ProcessAreaEffect(areaEffect, destCharacter);
    }
    using PoisonDebuffPuddlesSystem::Update;
    // A set, so a search that catches several units, or is reported more than once, counts as one.
    std::set<int32_t> CatchingSearches;
};

struct DebuffRig {
    DebuffRig(float interval, float lifetime) {
        Kit.Locator.Register<StatService>();
        Kit.Locator.Register<EffectService>();
        Kit.Locator.Register<ModifierService>();
        Kit.Locator.Register<AbilityRestrictionService>();
        auto configs = Kit.Locator.GetInstance<Model::Configs::IConfigManager>();
        // The config manager and the ability info id must both be set before AbilityInfoIdRef is
        // followed below to reach the target effect.
        Row.SetConfigManager(configs.get());
        Row.SetKey("test_debuffPuddles");
        Row.SetAbilityInfoId("blightSlinger_debuffPuddles");
        Row.SetNumPuddles(2);
        Row.SetPuddleRadius(2.0f);
        Row.SetAttack(20);
        Row.SetPoisonDamage(7);
        Row.SetPoisonInterval(interval);
        Row.SetPoisonLifetime(lifetime);
        Row.SetDebuffDamageMultiplier(1.5f);
        Row.SetRotationSpeed(360.0f);
        Row.SetAttackType("Range");
        Effect = Row.AbilityInfoIdRef()->TargetEffectIdRef();
        // The caster stands 20 away from the origin, well outside puddles of radius 2 landed near
        // it.
        Caster = &Kit.Add(CharacterGroup::Player, At(0, -20));
        State = std::make_unique<PoisonDebuffPuddlesMachineState>(*Caster, Row, Kit.Locator);
        Puddles = Kit.System<CountingPuddles>();
        Effects = Kit.Locator.GetInstance<EffectService>();
        Modifiers = Kit.Locator.GetInstance<ModifierService>();
    }
    // Run leaves a job scheduled, so it is finished before the system is disposed, while the kit
    // and its units still exist.
    ~DebuffRig() {
        Puddles->FinishJob();
        Puddles->Dispose();
    }

    // A landing during the current step's unit actions.
    void Land(int x, int z) { Puddles->AddAoePuddle(*Caster, At(x, z), CharacterGroup::Enemy, *State); }
    // One step: clock and timers, the system's update, its job scheduled last.
    void Run() {
        // Ends the job scheduled by the previous Run before the kit's step changes the units it
        // may read.
        Puddles->FinishJob();
        Kit.Step();
        Puddles->UpdateSystem();
        Puddles->ScheduleJob();
    }
    void RunSeconds(int seconds) {
        // A step is slightly shorter than 1/20 s, so 20 steps fall just short of a second and 21
        // get past it.
        for (int i = 0; i < seconds * 21; ++i) {
            Run();
        }
    }
    // The "poisonPuddleDebuff" multiplier is on the unit.
    bool Debuffed(Unit& unit) const {
        // Starts from one, so the result differs from one only if some damage multiplier, such as
        // the row's 1.5, applies to the unit.
        return Modifiers->ApplyModifiers(unit, ModifierType::DamageMultiplier, F64::One) != F64::One;
    }

    // Declared first and so destroyed last: Caster points to one of its units, and State was built
    // with its locator.
    TestKit::AreaKit Kit;
    AbilityPoisonDebuffPuddlesConfig Row;
    const Model::Configs::EffectConfig* Effect = nullptr;
    Unit* Caster = nullptr;
    std::unique_ptr<PoisonDebuffPuddlesMachineState> State;
    std::shared_ptr<CountingPuddles> Puddles;
    std::shared_ptr<EffectService> Effects;
    std::shared_ptr<ModifierService> Modifiers;
};

// Catching is the number of searches that reach a listed puddle; it is one less than Searches in
// each case, because the last search finds the puddle no longer listed.
struct SearchCase {
    float Interval;
    float Lifetime;
    size_t Searches;
    size_t Catching;
};

class DebuffPuddleSearches : public testing::TestWithParam<SearchCase> {};

TEST_P(DebuffPuddleSearches, MakesTheFlooredCountAndTheLastNeverCatches) {
    const SearchCase c = GetParam();
    DebuffRig rig(c.Interval, c.Lifetime);
    rig.Kit.Add(CharacterGroup::Enemy, At(0, 0));
    rig.Run();
    rig.Land(0, 0);
    // Keeps its own handle to the puddle, since the system's list is empty by the time the counts
    // are read.
    const auto puddle = rig.Puddles->Puddles().front();
    // Four seconds outlast the longest lifetime among the cases, 2 s, so the puddle has completed.
    rig.RunSeconds(4);
    EXPECT_EQ(puddle->Ticks.size(), c.Searches);
    EXPECT_TRUE(puddle->IsCompleted);
    EXPECT_EQ(rig.Puddles->CatchingSearches.size(), c.Catching);
    EXPECT_TRUE(rig.Puddles->Puddles().empty());
}

INSTANTIATE_TEST_SUITE_P(
    IntervalsAndLifetimes, DebuffPuddleSearches,
    testing::Values(SearchCase{0.5f, 2.0f, 4, 3},
                    // Below twice the interval: one search, which catches nobody.
                    SearchCase{1.0f, 1.5f, 1, 0}, SearchCase{1.0f, 0.5f, 1, 0},
                    // No positive interval: one search and no repeat instead of one every step.
                    SearchCase{0.0f, 2.0f, 1, 0}, SearchCase{-0.5f, 2.0f, 1, 0}));

TEST(PoisonDebuffPuddles, OneClockTicksAtOnceThenEverySecondOfBattleTime) {
    DebuffRig rig(0.5f, 2.0f);
    rig.Run();
    const F64 first = rig.Kit.Time->time;
    // The first update ticks at once, with no puddle present, and sets the next tick one second
    // later.
    EXPECT_EQ(rig.Puddles->NextTickTime(), first + F64::One);
    int steps = 0;
    // Runs until the clock moves on, so the count includes the step in which the second tick
    // happens.
    while (rig.Puddles->NextTickTime() == first + F64::One) {
        rig.Run();
        ++steps;
    }
    // The step is a little under 1/20 s.
    EXPECT_EQ(steps, 21);
}

TEST(PoisonDebuffPuddles, TwoPuddlesDebuffAndHurtOncePerTickThenCleanseALeaver) {
    DebuffRig rig(0.5f, 2.0f);
    Unit& enemy = rig.Kit.Add(CharacterGroup::Enemy, At(0, 0));
    rig.Run();
    rig.Land(0, 0);
    rig.Land(1, 0);
    // The clock already ticked in the first Run, before the landings, so these 21 steps reach just
    // one more tick.
    rig.RunSeconds(1);
    ASSERT_EQ(rig.Kit.Health->Damages.size(), 1u);
    const Damage& hit = rig.Kit.Health->Damages.front();
    EXPECT_EQ(hit.Target, &enemy);
    EXPECT_EQ(hit.Source, rig.Caster);
    // The poison damage of 7, not the attack value of 20, and not 14 although both puddles reach
    // the enemy.
    EXPECT_EQ(hit.DamageAmount, F64::FromInt(7));
    EXPECT_FALSE(hit.IsDefaultAttack);
    EXPECT_TRUE(rig.Debuffed(enemy));
    // Out of reach: the next tick finds it caught, the one after cleanses it.
    enemy.Position = At(30, 0);
    rig.RunSeconds(2);
    EXPECT_FALSE(rig.Debuffed(enemy));
}

TEST(PoisonDebuffPuddles, LongIntervalCleansesBetweenSearchesAndDebuffsAgain) {
    // 10 / 2.5 gives four searches, of which the last catches nobody, so three debuffs are
    // expected. Ticks come every second, so between two searches there is a tick that finds nobody
    // caught and cleanses.
    DebuffRig rig(2.5f, 10.0f);
    Unit& enemy = rig.Kit.Add(CharacterGroup::Enemy, At(0, 0));
    rig.Run();
    rig.Land(0, 0);
    std::string seen;
    for (int i = 0; i < 21 * 7; ++i) {
        rig.Run();
        const char now = rig.Debuffed(enemy) ? 'D' : '-';
        // Records changes only, so the string shows the order of debuff and cleanse without
        // depending on how many steps each lasted.
        if (seen.empty() || seen.back() != now) {
            seen.push_back(now);
        }
    }
    EXPECT_EQ(seen, "-D-D-D-");
}

TEST(PoisonDebuffPuddles, WarEndResetsClockAndListsButKeepsDebuffs) {
    DebuffRig rig(0.5f, 2.0f);
    Unit& enemy = rig.Kit.Add(CharacterGroup::Enemy, At(0, 0));
    rig.Run();
    rig.Land(0, 0);
    rig.RunSeconds(1);
    ASSERT_TRUE(rig.Debuffed(enemy));
    const int32_t before = rig.Puddles->GetSystemHashCode();
    rig.Kit.Bus->Publish(EventWarManagerWarEnded());
    EXPECT_EQ(rig.Puddles->NextTickTime(), F64::Zero);
    EXPECT_TRUE(rig.Puddles->Puddles().empty());
    EXPECT_EQ(rig.Puddles->AllUnitsInLastTick().Count(), 0);
    EXPECT_EQ(rig.Puddles->AllUnitsInPrevTick().Count(), 0);
    EXPECT_TRUE(rig.Debuffed(enemy));
    // The reset clock feeds into the hash, so the value must differ from the one taken before the
    // war ended.
    EXPECT_NE(rig.Puddles->GetSystemHashCode(), before);
    // The puddle's timer still searches, for no listed puddle.
    rig.Kit.Health->Damages.clear();
    // One second of the 2 s lifetime has passed, so two more cover the rest of the puddle's
    // searches.
    rig.RunSeconds(2);
    EXPECT_TRUE(rig.Kit.Health->Damages.empty());
}

TEST(PoisonDebuffPuddles, HashAddsTheNextTickTimesHash) {
    DebuffRig rig(0.5f, 2.0f);
    rig.Run();
    const F64 next = rig.Puddles->NextTickTime();
    // No puddle has landed, so the next tick time alone accounts for the whole hash.
    EXPECT_EQ(rig.Puddles->GetSystemHashCode(), next.GetHashCode());
}

}  // namespace
}  // namespace Battle
