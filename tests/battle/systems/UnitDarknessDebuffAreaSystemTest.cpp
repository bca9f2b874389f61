// The charged darkness shot's area: it marks the troops inside that can take darkness and
// carry none yet, never heroes, bosses or darkness-immune units.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/combat/AbilityManager.h"
#include "battle/combat/DarknessRangeAttackService.h"
#include "battle/combat/DefaultShootProjectileHelper.h"
#include "battle/combat/Placeholders.h"
#include "battle/combat/ProjectileBehaviourTypeConverter.h"
#include "battle/content/BallisticSharedDataRegistry.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/kit/AreaKit.h"
#include "battle/kit/CombatKit.h"
#include "battle/systems/UnitDarknessDebuffAreaSystem.h"
#include "battle/world/EffectService.h"
#include "battle/world/SimpleSequenceService.h"
#include "battle/world/StatService.h"
#include "config/battle/AbilityDarknessRangeConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using TestKit::AreaKit;
using TestKit::At;
using TestKit::Kind;

// Drives a whole area cycle in one call, so the test can compare the state just before and just
// after it.
class AreaProbe final : public UnitDarknessDebuffAreaSystem {
public:
    // The job is scheduled and finished within the same step; the second update, after the kit has
    // moved on, applies what the job found.
    void Resolve(AreaKit& kit) {
        UpdateSystem();
        ScheduleJob();
        FinishJob();
        kit.Step();
        UpdateSystem();
    }
};

TEST(UnitDarknessDebuffAreaSystemTest, MarksOnlyTroopsThatCanTakeDarknessAndCarryNone) {
    AreaKit kit;
    auto configs = TestKit::CombatConfigManager();
    kit.Locator.Register<StatService>();
    kit.Locator.Register<EffectService>();
    kit.Locator.Register<AbilityManager>();
    kit.Locator.Register<SimpleSequenceService>();
    kit.Locator.Register<SummonProjectileService>();
    // The path is relative, so the test has to run from a directory where it resolves.
    kit.Locator.Register<IBattleConfigManagerDataProvider>(
        std::make_shared<BattleConfigManagerFileDataProvider>("data/battle/Configs"));
    kit.Locator.Register<BallisticSharedDataRegistry>(std::make_shared<BallisticSharedDataRegistry>());
    kit.Locator.Register(std::make_shared<ProjectileBehaviourTypeConverter::FactoryDelegate>(
        [] { return ProjectileBehaviourTypeConverter::Table(); }));
    kit.Locator.Register<ProjectileBehaviourTypeConverter>();
    kit.Locator.Register<DefaultShootProjectileHelper>();
    kit.Locator.Register<DarknessRangeAttackService>();
    auto area = std::make_shared<AreaProbe>();
    // Registered under the base type, since that is the type the lookup below asks for; it then
    // yields the probe.
    kit.Locator.Register<UnitDarknessDebuffAreaSystem>(std::static_pointer_cast<UnitDarknessDebuffAreaSystem>(area));
    kit.Locator.GetInstance<UnitDarknessDebuffAreaSystem>();
    const auto darkness = kit.Locator.GetInstance<DarknessRangeAttackService>();
    const auto& config = *configs->AbilityDarknessRangeTable()->Item("dusk_1");

    // Places a unit on the x axis and gives it the configs' stat alias before the test adds any
    // stat to it.
    auto add = [&](CharacterGroup group, int x, Kind kind = Kind::Troop) -> Unit& {
        Unit& unit = kit.Add(group, At(x, 0), 0, kind);
        unit.StatAlias = configs->StatAlias();
        return unit;
    };
    Unit& caster = add(CharacterGroup::Player, 0);
    Unit& troop = add(CharacterGroup::Enemy, 1);
    // The hero, boss, immune and already dark units stand exactly where the troop stands, so
    // position can't be why they are left out. The two remaining units test the other limits:
    // `far` at 9 lies beyond the radius of 3, and `ally` is inside but in the wrong group.
    Unit& hero = add(CharacterGroup::Enemy, 1, Kind::Hero);
    Unit& boss = add(CharacterGroup::Enemy, 1, Kind::Boss);
    Unit& immune = add(CharacterGroup::Enemy, 1);
    immune.StatContainer.AddStat("darknessImmune", 1);
    Unit& dark = add(CharacterGroup::Enemy, 1);
    dark.StatContainer.AddStat("darknessMark", 1);
    Unit& far = add(CharacterGroup::Enemy, 9);
    Unit& ally = add(CharacterGroup::Player, 1);

    // Adding the area marks nobody yet. The system's hash is 2 while the area waits and 0 after
    // `Resolve`, which shows that the area is used up by one cycle.
    area->AddAoe(caster, F64(3), At(0, 0), CharacterGroup::Enemy, true, 360, config);
    EXPECT_EQ(area->GetSystemHashCode(), 2);
    area->Resolve(kit);
    EXPECT_TRUE(darkness->Parameters().ContainsKey(&troop));
    // The unit's log string is printed on failure, as the loop alone would not tell which unit was
    // wrongly marked.
    for (Unit* unit : {&hero, &boss, &immune, &dark, &far, &ally}) {
        EXPECT_FALSE(darkness->Parameters().ContainsKey(unit)) << unit->ToLogString();
    }
    // Compared by address: the mark keeps the caster and the config row that were passed to
    // `AddAoe`.
    EXPECT_EQ(darkness->Parameters().Item(&troop).Caster, &caster);
    EXPECT_EQ(darkness->Parameters().Item(&troop).Config, &config);
    EXPECT_EQ(area->GetSystemHashCode(), 0);
    // There is no fixture to clean up here, so the job is finished and the system disposed by
    // hand, in that order.
    area->FinishJob();
    area->Dispose();
}

}  // namespace
}  // namespace Battle
