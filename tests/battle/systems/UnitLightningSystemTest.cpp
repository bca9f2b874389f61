// Chain lightning: the two hand bolts, the chain's random hops planned from each struck enemy,
// and their firing once their battle time has come.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/combat/AbilityManager.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/content/AbilityPivotSharedDataRegistry.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kit/AreaKit.h"
#include "battle/kit/CombatKit.h"
#include "battle/kit/FakeUnit.h"
#include "battle/systems/LightningAttackService.h"
#include "battle/systems/UnitLightningSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/StatService.h"
#include "config/battle/AbilityLightningConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;
using TestKit::AreaKit;
using TestKit::At;
using TestKit::Kind;

// Registers its own `Random`, `Pivots` and `Lightning` instances in the locator, so a test can
// seed the draws, fill in pivots and inspect planned hops on the very objects that the services
// use.
struct LightningTest : ::testing::Test {
    LightningTest() {
        Kit.Locator.Register<StatService>();
        Kit.Locator.Register<EffectService>();
        Kit.Locator.Register<BattleRandom>(Random);
        Kit.Locator.Register<AbilityManager>();
        Kit.Locator.Register<IBattleConfigManagerDataProvider>(
            std::make_shared<BattleConfigManagerFileDataProvider>("data/battle/Configs"));
        Kit.Locator.Register<AbilityPivotSharedDataRegistry>(Pivots);
        Kit.Locator.Register<UnitLightningSystem>(Lightning);
        Kit.Locator.Register<LightningAttackService>();
        Kit.Locator.GetInstance<UnitLightningSystem>();
    }
    // `Step` ends with a job scheduled, so it is finished here, before the kit and its units are
    // destroyed.
    ~LightningTest() override { Lightning->FinishJob(); }

    const Model::Configs::AbilityLightningConfig& Chain() const {
        return *Configs->AbilityLightningTable()->Item("chain_1");
    }

    Unit& Add(CharacterGroup group, F64Vec3 at, Kind kind = Kind::Troop) {
        Unit& unit = Kit.Add(group, at, 0, kind);
        unit.Health = unit.MaxHealth = F64(100);
        return unit;
    }

    // The key becomes the caster's config unit and is the name under which hand pivots are stored,
    // as with "sage". The cast holds because the state was made as a `LightningMachineState` on
    // the line before.
    LightningMachineState& Caster(const Model::Configs::IAbilityLightningConfig& row, const std::string& key) {
        Unit& unit = Add(CharacterGroup::Player, At(0, 0));
        unit.Config = std::make_shared<TestKit::FakeUnit>(key);
        unit.DefaultAttackState = std::make_shared<LightningMachineState>(unit, row, Kit.Locator);
        return static_cast<LightningMachineState&>(*unit.DefaultAttackState);
    }

    void Swing(LightningMachineState& state, Unit& target, F64 damage = F64(30)) {
        DefaultAttackParameters parameters(&state.Owner(), &target, damage, std::nullopt, false);
        Kit.Locator.GetInstance<LightningAttackService>()->PerformAttack(parameters);
    }

    // Finishes the job of the previous step before time moves, then updates and schedules the next
    // one. Results therefore lag by a step: after a swing the first `Step` runs the search, the
    // second plans the hops and the third fires the first hop.
    void Step() {
        Lightning->FinishJob();
        Kit.Step();
        Lightning->UpdateSystem();
        Lightning->ScheduleJob();
    }

    // Lists the targets in hit order since the damages were last cleared, with repeats kept.
    std::vector<Unit*> Damaged() const {
        std::vector<Unit*> units;
        for (const auto& damage : Kit.Health->Damages) {
            units.push_back(damage.Target);
        }
        return units;
    }

    AreaKit Kit;
    std::shared_ptr<Model::Configs::IConfigManager> Configs = TestKit::CombatConfigManager();
    std::shared_ptr<BattleRandom> Random = std::make_shared<BattleRandom>();
    std::shared_ptr<AbilityPivotSharedDataRegistry> Pivots = std::make_shared<AbilityPivotSharedDataRegistry>();
    std::shared_ptr<UnitLightningSystem> Lightning = std::make_shared<UnitLightningSystem>();
};

TEST_F(LightningTest, OnlyTheLeftHandBoltHurtsAndBothAreRecordedFromTheirPivots) {
    AbilityPivotSharedData hands;
    // Only the left hand gets a pivot, so one swing covers both the found and the missing case.
    // The caster at (0, 1) plus the offset (-1, 0, 2) gives the ray start (-1, 1, 2).
    AbilityPivotSharedDataEntry left;
    left.Position = At(-1, 0, 2);
    hands.Pivots.SetItem("leftHand", left);
    Pivots->Set("sage", hands);
    LightningMachineState& state = Caster(Chain(), "sage");
    Unit& caster = state.Owner();
    caster.Position = At(0, 1);
    Unit& target = Add(CharacterGroup::Enemy, At(0, 5));
    Swing(state, target);

    // One damage entry against two recorded rays: the second bolt is recorded without hurting.
    ASSERT_EQ(Kit.Health->Damages.size(), 1u);
    const Damage& damage = Kit.Health->Damages[0];
    EXPECT_EQ(damage.Source, &caster);
    EXPECT_EQ(damage.Target, &target);
    EXPECT_EQ(damage.DamageAmount, F64(30));
    EXPECT_EQ(damage.DamageType, "Storm");
    EXPECT_TRUE(damage.IsDefaultAttack);
    EXPECT_EQ(damage.State, &state);
    EXPECT_EQ(damage.UnmodifiedDamage, F64(30));
    EXPECT_TRUE(target.EffectContainer.HasEffect("calm", &caster));
    // A missing pivot is the unit's own position.
    ASSERT_EQ(state.Rays.size(), 2u);
    EXPECT_EQ(state.Rays[0].prevTransformPosition, At(-1, 1, 2));
    EXPECT_EQ(state.Rays[1].prevTransformPosition, At(0, 1));
    for (const auto& ray : state.Rays) {
        EXPECT_EQ(ray.target, &target);
        EXPECT_EQ(ray.source, &caster);
        EXPECT_EQ(ray.prevTransformRotation, caster.Rotation);
    }
    EXPECT_EQ(Lightning->GetSystemHashCode(), 3);
}

TEST_F(LightningTest, TheChainDrawsOverTheOthersAndHopsOneStepApartFromThePreviousTarget) {
    LightningMachineState& state = Caster(Chain(), "sage");
    Unit& target = Add(CharacterGroup::Enemy, At(0, 5));
    // All three stand close to the target: two at distance 1 and the hero at about 1.41. A boss
    // and a hero are among them, so the draw must take them as candidates too.
    std::vector<Unit*> others{&Add(CharacterGroup::Enemy, At(1, 5)), &Add(CharacterGroup::Enemy, At(0, 6), Kind::Boss),
                              &Add(CharacterGroup::Enemy, At(-1, 6), Kind::Hero)};
    Swing(state, target);
    Step();
    // The search has only just been scheduled, so nothing is planned after the first step.
    EXPECT_TRUE(Lightning->Projectiles().empty());

    // Seeded right before the planning step, so earlier draws can't matter. The default-built twin
    // has to start in the same state as seed 0.
    Random->SetSeed(0);
    BattleRandom twin;
    std::vector<Unit*> left = others;
    std::vector<Unit*> chosen;
    // Repeats the expected draw without replacement: first an index from 0 to 2, then one from 0
    // to 1. `erase` keeps the order of the rest, which matters because the second index counts in
    // the shortened list.
    for (int k = 0; k < 2; ++k) {
        const int32_t i = twin.Range(0, static_cast<int32_t>(left.size()));
        chosen.push_back(left[static_cast<size_t>(i)]);
        left.erase(left.begin() + i);
    }
    // Removes the primary hit, so the empty list checked below proves that planning alone deals no
    // damage.
    Kit.Health->Damages.clear();
    Step();
    // Equal next values show that planning used exactly as many draws as the twin, two, and no
    // more.
    EXPECT_EQ(Random->Next(), twin.Next());
    const F64 planned = Kit.Time->time;
    const auto& hops = Lightning->Projectiles();
    ASSERT_EQ(hops.size(), 2u);
    // Times count from the planning step: one delay for the first hop, two for the second. Each
    // hop starts at the unit struck before it, so the path runs from the target to `chosen[0]` and
    // on to `chosen[1]`.
    EXPECT_EQ(hops[0].invokeTime, planned + UnitLightningSystem::DelayBetween);
    EXPECT_EQ(hops[1].invokeTime, planned + 2 * UnitLightningSystem::DelayBetween);
    EXPECT_EQ(hops[0].prevCharacter, &target);
    EXPECT_EQ(hops[1].prevCharacter, chosen[0]);
    EXPECT_EQ(hops[0].target, chosen[0]);
    EXPECT_EQ(hops[1].target, chosen[1]);
    EXPECT_EQ(hops[0].damage, F64(30));
    EXPECT_EQ(hops[0].source, &state.Owner());
    EXPECT_TRUE(Kit.Health->Damages.empty());

    // Hop k fires k normal steps later, from where the previous unit is then, even after the
    // caster died.
    state.Owner().SetIsActive(false);
    // Moved after planning, so a second ray that starts at (3, 3) can only have read the position
    // when it fired.
    chosen[0]->Position = At(3, 3);
    Step();
    EXPECT_EQ(Damaged(), (std::vector<Unit*>{chosen[0]}));
    Step();
    EXPECT_EQ(Damaged(), (std::vector<Unit*>{chosen[0], chosen[1]}));
    EXPECT_EQ(state.Rays.back().prevTransformPosition, At(3, 3));
    EXPECT_TRUE(Lightning->Projectiles().empty());
    EXPECT_EQ(Lightning->GetSystemHashCode(), 0);
}

// A neighbour stands at distance 1, well within the radius of 3, so the limit of 0 enemies alone
// is what prevents a hop.
TEST_F(LightningTest, WithoutRoomForHopsOnlyThePrimaryTargetIsHit) {
    Model::Configs::AbilityLightningConfig single;
    single.SetAoeRadius(3.0f);
    single.SetMaxNumEnemies(0);
    LightningMachineState& state = Caster(single, "sage");
    Unit& target = Add(CharacterGroup::Enemy, At(0, 5));
    Add(CharacterGroup::Enemy, At(1, 5));
    Swing(state, target);
    Step();
    Random->SetSeed(0);
    Step();
    EXPECT_TRUE(Lightning->Projectiles().empty());
    EXPECT_EQ(Damaged(), (std::vector<Unit*>{&target}));
    // The first value of a fresh twin still matches, so no random number was drawn when there was
    // nothing to choose.
    BattleRandom twin;
    EXPECT_EQ(Random->Next(), twin.Next());
}

// Two separate pairs about 30 apart, with a radius of 3 and one hop each, leave every chain a
// single candidate: b after a, d after c. The draw is thus forced and no seed is needed.
TEST_F(LightningTest, DueHopsFireLastPlannedFirstAndASetUpDropsEverything) {
    Model::Configs::AbilityLightningConfig wide;
    wide.SetAoeRadius(3.0f);
    wide.SetMaxNumEnemies(1);
    LightningMachineState& first = Caster(wide, "sage");
    LightningMachineState& second = Caster(wide, "sage");
    Unit& a = Add(CharacterGroup::Enemy, At(0, 5));
    Unit& b = Add(CharacterGroup::Enemy, At(1, 5));
    Unit& c = Add(CharacterGroup::Enemy, At(30, 5));
    Unit& d = Add(CharacterGroup::Enemy, At(31, 5));
    Swing(first, a);
    Swing(second, c);
    Step();
    Step();
    ASSERT_EQ(Lightning->Projectiles().size(), 2u);
    // Both hops were planned in the same step and fall due together. The one to b was planned
    // first, yet d is hit first, so a change in how due hops are walked would show here.
    Kit.Health->Damages.clear();
    Step();
    EXPECT_EQ(Damaged(), (std::vector<Unit*>{&d, &b}));

    Swing(first, a);
    Step();
    Step();
    EXPECT_EQ(Lightning->Projectiles().size(), 1u);
    // Leaves a fresh swing waiting beside an already planned hop, so the set-up has to clear both
    // kinds of state to bring the hash to 0.
    Swing(first, a);
    Kit.Bus->Publish(EventBattleSetup(nullptr));
    EXPECT_EQ(Lightning->GetSystemHashCode(), 0);
}

}  // namespace
}  // namespace Battle
