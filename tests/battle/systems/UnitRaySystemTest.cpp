// The ray attack: the swing's instant area, the random pick of the ray targets, the 0.2 s
// burn of the casters still in a swing, and the bookkeeping of the ray system.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/AreaKit.h"
#include "battle/kit/CombatKit.h"
#include "battle/systems/RayAttackService.h"
#include "battle/systems/UnitRaySystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/StatService.h"
#include "config/battle/AbilityRayConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using TestKit::AreaKit;
using TestKit::At;
using TestKit::Kind;

// Fixture that drives the ray system without the systems manager. A swing queues an area, the
// first step starts its query, and the second step's update turns the result into ray targets.
struct RayTest : ::testing::Test {
    RayTest() {
        Kit.Locator.Register<StatService>();
        Kit.Locator.Register<EffectService>();
        Kit.Locator.Register<BattleRandom>(Random);
        Kit.Locator.Register<UnitRaySystem>(Rays);
        Kit.Locator.Register<RayAttackService>();
        Kit.Locator.GetInstance<UnitRaySystem>();
        Wide.SetMaxNumEnemies(10);
        Wide.SetAoeRadius(2.5f);
        Wide.SetAttack(7);
    }
    // The units live in the kit, so a running query is joined before the members are destroyed.
    ~RayTest() override { Rays->FinishJob(); }

    const Model::Configs::AbilityRayConfig& Beam() const { return *Configs->AbilityRayTable()->Item("beam_1"); }

    Unit& Add(CharacterGroup group, F64Vec3 at, Kind kind = Kind::Troop) {
        Unit& unit = Kit.Add(group, at, 0, kind);
        unit.Health = unit.MaxHealth = F64(100);
        return unit;
    }

    // The swing's parameters carry the unit and not its ray state, so the state has to be
    // installed as the unit's default attack before Swing can have an effect. The cast is sound
    // because the line before it created exactly that type.
    RayMachineState& Caster(const Model::Configs::IAbilityRayConfig& row, Kind kind = Kind::Troop) {
        Unit& unit = Add(CharacterGroup::Player, At(0, 0), kind);
        unit.DefaultAttackState = std::make_shared<RayMachineState>(unit, row, Kit.Locator);
        return static_cast<RayMachineState&>(*unit.DefaultAttackState);
    }

    void Swing(RayMachineState& state, Unit& target, F64 damage = F64(30)) {
        DefaultAttackParameters parameters(&state.Owner(), &target, damage, std::nullopt, false);
        Kit.Locator.GetInstance<RayAttackService>()->PerformAttack(parameters);
    }

    // One step as the systems manager runs it.
    void Step() {
        // The query must be joined before the kit steps. The update then hands out its results,
        // and the new query starts last so that it sees the positions of this step.
        Rays->FinishJob();
        Kit.Step();
        Rays->UpdateSystem();
        Rays->ScheduleJob();
    }

    AreaKit Kit;
    std::shared_ptr<Model::Configs::IConfigManager> Configs = TestKit::CombatConfigManager();
    std::shared_ptr<BattleRandom> Random = std::make_shared<BattleRandom>();
    std::shared_ptr<UnitRaySystem> Rays = std::make_shared<UnitRaySystem>();
    // A row with a radius of 2.5 and room for ten targets, so the limit does not hide who
    // qualifies. Tests that study the limit change it.
    Model::Configs::AbilityRayConfig Wide;
};

TEST_F(RayTest, RayStateReadsItsRowAndDisablingResetsIt) {
    RayMachineState& state = Caster(Beam(), Kind::Hero);
    EXPECT_EQ(state.AttackDuration(), F64::One);
    EXPECT_EQ(state.AttackRange(), F64(6));
    EXPECT_EQ(state.MinAttackDistance(), F64::Two);
    EXPECT_EQ(state.Attack(), 20);
    EXPECT_EQ(state.AoeRadius(), F64::FromFloat(2.5f));
    EXPECT_TRUE(state.CanAttackKilledTarget());
    EXPECT_FALSE(state.UseDefaultTarget);

    Unit& a = Add(CharacterGroup::Enemy, At(0, 5));
    Unit& b = Add(CharacterGroup::Enemy, At(1, 5));
    state.RayTargets = {&a, &b};
    const std::string text = state.ToString();
    const std::string tail = ", RayTargets: " + std::to_string(a.Id()) + "| " + std::to_string(b.Id());
    // Only the end of the text is compared, so whatever is printed before the ray targets may
    // change freely.
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);

    // Even a hero's ray state is reset when switched off.
    state.SetTarget(&a);
    state.SetState(AttackState::PreAttack);
    state.DisableAttack();
    EXPECT_EQ(state.State(), AttackState::None);
    EXPECT_EQ(state.Target(), nullptr);
}

TEST_F(RayTest, ASwingQueuesOneInstantAreaAtTheTargetThatPicksLivingEnemiesBossesIncluded) {
    RayMachineState& state = Caster(Wide);
    // The area lies around this unit with radius 2.5. The boss is 1 away and the hero 2, so both
    // qualify. The unit at (-1, 5) is near enough but dead, the one at (0, 9) is 4 away, and the
    // one at (0, 4) is on the caster's own side.
    Unit& target = Add(CharacterGroup::Enemy, At(0, 5));
    Unit& boss = Add(CharacterGroup::Enemy, At(1, 5), Kind::Boss);
    Unit& hero = Add(CharacterGroup::Enemy, At(0, 7), Kind::Hero);
    Add(CharacterGroup::Enemy, At(-1, 5)).Health = F64::Zero;
    Add(CharacterGroup::Enemy, At(0, 9));
    Add(CharacterGroup::Player, At(0, 4));
    Swing(state, target);
    ASSERT_EQ(Rays->CharactersForAoe().Count(), 1);
    // The hash adds up what the system holds: here the queued area and its info.
    EXPECT_EQ(Rays->GetSystemHashCode(), 2);

    Step();
    EXPECT_EQ(Rays->GetSystemHashCode(), 2);
    EXPECT_TRUE(state.RayTargets.empty());
    Step();
    std::vector<Unit*> picked = state.RayTargets;
    // The targets are drawn at random, so both lists are sorted and only membership is compared.
    std::sort(picked.begin(), picked.end());
    std::vector<Unit*> expected{&target, &boss, &hero};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(picked, expected);
    EXPECT_EQ(state.Damage, F64(30));
    EXPECT_EQ(Rays->ActiveRayStates(), (std::vector<RayMachineState*>{&state}));
    // The area went with its info, right after its only pass.
    EXPECT_EQ(Rays->CharactersForAoe().Count(), 0);
    EXPECT_EQ(Rays->GetSystemHashCode(), 1);
}

TEST_F(RayTest, EveryInfoDrawsOverItsShrinkingListInCreationOrderAlsoOneNotQueriedYet) {
    int x = 0;
    for (const int32_t most : {0, 1, 2, 5}) {
        // Each round places its enemies 20 further along x, well outside the radius of the earlier
        // rounds' areas, so only the three new ones are found.
        x += 20;
        Wide.SetMaxNumEnemies(most);
        RayMachineState& first = Caster(Wide);
        RayMachineState& second = Caster(Wide);
        std::vector<Unit*> found{&Add(CharacterGroup::Enemy, At(x, 0)), &Add(CharacterGroup::Enemy, At(x + 1, 0)),
                                 &Add(CharacterGroup::Enemy, At(x, 1))};
        Swing(first, *found[0], F64(8));
        Step();
        // Queued after the first area's query: it takes part in the pass with nothing found.
        second.RayTargets = {found[1]};
        Swing(second, *found[1], F64(4));

        Random->SetSeed(0);
        // The twin repeats the expected draws from the same starting state. Each draw picks an
        // index from the units still left and removes that unit. A limit of 2 draws from 3 and
        // then from 2, and a limit of 5 stops after three draws because the list is empty.
        BattleRandom twin;
        std::vector<Unit*> left = found;
        std::vector<Unit*> expected;
        for (int32_t k = 0; k < std::min<int32_t>(most, 3); ++k) {
            const int32_t i = twin.Range(0, static_cast<int32_t>(left.size()));
            expected.push_back(left[static_cast<size_t>(i)]);
            left.erase(left.begin() + i);
        }
        Step();
        EXPECT_EQ(first.RayTargets, expected) << most;
        EXPECT_TRUE(second.RayTargets.empty());
        EXPECT_EQ(second.Damage, F64(4));
        // Equal next values prove that the number of draws matched too: none for a limit of 0 and
        // none for the second caster's empty list.
        EXPECT_EQ(Random->Next(), twin.Next()) << most;
        const auto& active = Rays->ActiveRayStates();
        ASSERT_GE(active.size(), 2u);
        // Nothing leaves the active list between rounds, so the two states of this round are
        // looked up from its end.
        EXPECT_EQ(active[active.size() - 2], &first);
        EXPECT_EQ(active.back(), &second);
    }
}

TEST_F(RayTest, TicksBurnSwingingStatesOncePerTargetAndDropWhatNoLongerBurns) {
    RayMachineState& state = Caster(Beam());
    Unit& a = Add(CharacterGroup::Enemy, At(0, 5));
    Unit& b = Add(CharacterGroup::Enemy, At(1, 5));
    // Both later targets stand about 25 away from the swing, outside its area, so they can become
    // the caster's target without being burned.
    Unit& focus = Add(CharacterGroup::Enemy, At(0, 30));
    Unit& later = Add(CharacterGroup::Enemy, At(1, 30));
    Swing(state, a);
    Step();
    Step();
    ASSERT_EQ(state.RayTargets.size(), 2u);
    state.SetState(AttackState::PreAttack);
    state.SetTarget(&focus);

    Kit.Health->Damages.clear();
    // Called directly so that a tick does not depend on the timer.
    Rays->PerformDamage();
    ASSERT_EQ(Kit.Health->Damages.size(), 2u);
    for (const Damage& damage : Kit.Health->Damages) {
        EXPECT_EQ(damage.Source, &state.Owner());
        // The swing's 30 is scaled to one tick, about 6, whereas the unmodified damage is the
        // plain attack value 20 from the row.
        EXPECT_EQ(damage.DamageAmount, F64(30) * UnitRaySystem::DamageInterval);
        EXPECT_EQ(damage.DamageType, "Holy");
        EXPECT_TRUE(damage.IsDefaultAttack);
        EXPECT_EQ(damage.State, &state);
        EXPECT_EQ(damage.UnmodifiedDamage, F64(20));
        EXPECT_FALSE(damage.IsReflect);
    }
    // Recorded with the caster's current target as the effect's source, once.
    EXPECT_TRUE(a.EffectContainer.HasEffect("calm", &focus));
    EXPECT_TRUE(b.EffectContainer.HasEffect("calm", &focus));
    state.SetTarget(&later);
    state.SetState(AttackState::PostAttack);
    // An inactive target is dropped from the list during the tick, while the state stays active as
    // long as another target is left.
    b.SetIsActive(false);
    Kit.Health->Damages.clear();
    Rays->PerformDamage();
    ASSERT_EQ(Kit.Health->Damages.size(), 1u);
    EXPECT_EQ(Kit.Health->Damages[0].Target, &a);
    // The effect recorded on the first tick is not added again under the new target, although
    // damage continues.
    EXPECT_FALSE(a.EffectContainer.HasEffect("calm", &later));
    EXPECT_EQ(state.RayTargets, (std::vector<Unit*>{&a}));
    EXPECT_EQ(Rays->ActiveRayStates().size(), 1u);

    // Out of its swing: no damage, and it leaves without its targets.
    state.SetState(AttackState::CoolDown);
    Kit.Health->Damages.clear();
    Rays->PerformDamage();
    EXPECT_TRUE(Kit.Health->Damages.empty());
    EXPECT_TRUE(state.RayTargets.empty());
    EXPECT_TRUE(Rays->ActiveRayStates().empty());
    EXPECT_EQ(Rays->GetSystemHashCode(), 0);

    // With no target left it leaves too.
    Swing(state, a);
    Step();
    Step();
    state.SetState(AttackState::PreAttack);
    a.SetIsActive(false);
    Rays->PerformDamage();
    EXPECT_TRUE(Rays->ActiveRayStates().empty());
}

TEST_F(RayTest, AStateStandingTwiceBurnsTwiceAndLeavesOnlyAfterTwoRemovals) {
    RayMachineState& state = Caster(Beam());
    Unit& a = Add(CharacterGroup::Enemy, At(0, 5));
    Swing(state, a);
    Swing(state, a);
    // Two queued areas and two infos: a second swing by the same caster is not merged with the
    // first.
    EXPECT_EQ(Rays->GetSystemHashCode(), 4);
    Step();
    Step();
    ASSERT_EQ(Rays->ActiveRayStates(), (std::vector<RayMachineState*>{&state, &state}));
    // The second info replaces the picks of the first instead of adding to them. The two hits
    // below therefore come from the two list entries, each burning this one target.
    EXPECT_EQ(state.RayTargets, (std::vector<Unit*>{&a}));
    state.SetState(AttackState::PostAttack);
    Kit.Health->Damages.clear();
    Rays->PerformDamage();
    EXPECT_EQ(Kit.Health->Damages.size(), 2u);
    state.SetState(AttackState::Hold);
    // One tick outside the swing removes both entries.
    Rays->PerformDamage();
    EXPECT_TRUE(Rays->ActiveRayStates().empty());
}

TEST_F(RayTest, RayUpdateTicksFromWarStartUntilWarEndAndSetUpKeepsTheActiveList) {
    RayMachineState& state = Caster(Beam());
    Unit& a = Add(CharacterGroup::Enemy, At(0, 5));
    Swing(state, a);
    Step();
    Step();
    state.SetState(AttackState::PreAttack);

    Kit.Bus->Publish(EventWarManagerWarStarted());
    F64 remaining;
    ASSERT_TRUE(Kit.Timers->TryGetRemaining(std::string(UnitRaySystem::TimerKey), remaining));
    // As a fraction of 2^32 this is 0.2 rounded down.
    EXPECT_EQ(UnitRaySystem::DamageInterval.Raw, 0x33333333);
    EXPECT_EQ(remaining, UnitRaySystem::DamageInterval);
    Kit.Health->Damages.clear();
    // Four steps stay short of 0.2 s; the fifth reaches it.
    std::vector<size_t> ticks;
    // Only the kit steps here, so the ticks come from its timers and need no update of the ray
    // system.
    for (int step = 1; step <= 9; ++step) {
        Kit.Step();
        ticks.push_back(Kit.Health->Damages.size());
    }
    // The counts are cumulative. The second tick comes at step 9 and not at step 10, because the
    // time by which step 5 overran the interval is carried over.
    EXPECT_EQ(ticks, (std::vector<size_t>{0, 0, 0, 0, 1, 1, 1, 1, 2}));

    // A set-up drops the infos but keeps the active list.
    Swing(state, a);
    Kit.Bus->Publish(EventBattleSetup(nullptr));
    EXPECT_EQ(Rays->CharactersForAoe().Count(), 0);
    EXPECT_EQ(Rays->ActiveRayStates().size(), 1u);

    Kit.Bus->Publish(EventWarManagerWarEnded());
    for (int step = 0; step < 10; ++step) {
        Kit.Step();
    }
    // Still the two hits from before: war end removes the timer, although the state was active and
    // in its swing.
    EXPECT_EQ(Kit.Health->Damages.size(), 2u);
    EXPECT_FALSE(Kit.Timers->TryGetRemaining(std::string(UnitRaySystem::TimerKey), remaining));
}

}  // namespace
}  // namespace Battle
