// The built-in template unit: its zeroed level stats, fixed answers and the units it makes.

#include <gtest/gtest.h>

#include "../kit/BattleTestKit.h"
#include "../kit/UnitKit.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/setup/TemplateUnit.h"
#include "config/LocalizationConfig.h"
#include "battle/world/Unit.h"
#include "config/battle/RarityConfig.h"

namespace Battle {
namespace {

// The locator comes from the BattleKit base, which is built before this constructor body runs, so
// all three services are in place before a test makes a template unit.
struct TemplateUnitTest : ::testing::Test, TestKit::BattleKit {
    TemplateUnitTest() {
        Locator.Register<Model::Configs::IConfigManager>(TestKit::DataConfigManager());
        Locator.Register<IParallelJob::ParallelJobFactory>(TestKit::ManualJobs());
        Locator.Register<NavigationSystem>();
    }
};

TEST_F(TemplateUnitTest, HasZeroedStatsForLevelsZeroToNineAndFixedAnswers) {
    TemplateUnit row("cannon_source", Locator);
    ASSERT_EQ(row.LevelStats().Count(), 10);
    for (int32_t level = 0; level < 10; ++level) {
        const auto* stats = row.LevelStats().Item(level);
        EXPECT_EQ(stats->Level(), level);
        EXPECT_EQ(stats->Health(), 0);
        EXPECT_EQ(stats->Count(), 0);
        EXPECT_EQ(stats->MoveSpeedF64(), FixMath::F64::Zero);
        // The flag is true although the list is empty and the default ability is null, so code
        // that sees HasAbilities must still cope with an empty list.
        EXPECT_TRUE(stats->HasAbilities());
        EXPECT_TRUE(stats->Abilities().empty());
        EXPECT_EQ(stats->DefaultAbility(), nullptr);
    }
    // The keys are the level numbers 0 to 9, so the count of ten is also the first key that is
    // absent.
    EXPECT_FALSE(row.LevelStats().ContainsKey(10));
    EXPECT_EQ(row.Key(), "cannon_source");
    EXPECT_EQ(*row.SquadInfoName(), "template_unit");
    EXPECT_EQ(*row.AttackType(), "Melee");
    EXPECT_EQ(*row.FactionId(), "");
    EXPECT_EQ(row.SquadType(), Meta::Army::SquadType::NONE);
    // Not derived from the stats table, which holds levels up to 9.
    EXPECT_EQ(row.MaxLevel(), 1);
    EXPECT_TRUE(row.IsNavigationStatic());
    // Resolved once from the tables; a missing row stays remembered as missing.
    ASSERT_NE(row.RarityIdRef(), nullptr);
    EXPECT_EQ(row.RarityIdRef()->Key(), "common");
    EXPECT_EQ(row.NameRef(), nullptr);
    // Asked twice on purpose: the second call takes the path where the lookup has already failed
    // once, and must give null again.
    EXPECT_EQ(row.NameRef(), nullptr);
    ASSERT_NE(row.DescriptionRef(), nullptr);
    EXPECT_EQ(row.DescriptionRef()->Key(), "description_internal_unit");
    EXPECT_EQ(row.IconRef(), nullptr);
}

TEST_F(TemplateUnitTest, CreateMakesAnInactiveUnitAtTheOriginWithoutHealth) {
    auto unit = TemplateUnit::Create("guid-1", "cannon_source", CharacterGroup::Enemy, Locator);
    EXPECT_EQ(unit->SquadGuid, "guid-1");
    EXPECT_EQ(unit->SquadId, -1);
    EXPECT_EQ(unit->Config->Key(), "cannon_source");
    // The unit takes the level 0 row, whose health is 0, hence the zero health below.
    EXPECT_EQ(unit->Stats->Level(), 0);
    EXPECT_EQ(unit->Health, FixMath::F64::Zero);
    EXPECT_EQ(unit->Position, FixMath::F64Vec3::Zero());
    // The enemy group does not turn the unit here, whereas UnitFactory gives enemies a rotation
    // facing back.
    EXPECT_EQ(unit->Rotation, FixMath::F64Quat::Identity());
    EXPECT_EQ(unit->Group, CharacterGroup::Enemy);
    EXPECT_FALSE(unit->IsActive());
    EXPECT_FALSE(unit->IsHero());
}

}  // namespace
}  // namespace Battle
