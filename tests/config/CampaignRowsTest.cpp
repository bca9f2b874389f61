/*
 * Checks that campaign, chest, location, colour, constants and migration rows written as JSON text
 * come back with the right numbers, strings and references to rows of other tables. The fixture
 * fills a registry's Files map with the tables that others point to, and each test using it adds
 * its own table texts before it asks for those tables. Reference getters are mostly compared by
 * address with the row their target table returns, so an equal copy would not pass. Nested values
 * are also checked for the manager they belong to, and the last test covers a range type that
 * needs no registry.
 */
#include <gtest/gtest.h>

#include <string>

#include "JsonFixtureRegistry.h"
#include "config/LocalizationConfig.h"
#include "config/battle/CampaignBonusConfig.h"
#include "config/battle/CampaignChestConfig.h"
#include "config/battle/CampaignChestSequenceConfig.h"
#include "config/battle/CampaignConfig.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "config/battle/CampaignMigrationConfig.h"
#include "config/battle/CampaignMigration_180Config.h"
#include "config/battle/ColorConfig.h"
#include "config/battle/LocationConfig.h"
#include "config/battle/MinMaxFloatConfig.h"
#include "config/battle/StagePveAttemptPriceConfig.h"
#include "config/economy/BonusConfig.h"
#include "config/economy/ConstantsConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/NamedRewardConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "config/economy/RewardChestConfig.h"

namespace Model::Configs {
namespace {

using Testing::JsonFixtureRegistry;

// GoogleTest builds a new fixture object for each test, so each one starts with its own registry
// and adds only the tables it needs.
class CampaignRowsTest : public ::testing::Test {
protected:
    // These are the tables that other rows point to. The rows in the tests name keys such as
    // "gems" or "loc_dunes", so renaming one here breaks the reference checks that rely on it.
    void SetUp() override {
        registry.Files["currency"] = R"({"gems": {"Key": "gems"}, "troop_chests": {"Key": "troop_chests"}})";
        registry.Files["bonus"] = R"({"bonus_arena": {"Key": "bonus_arena"}})";
        registry.Files["namedReward"] = R"({"nr_arena": {"Key": "nr_arena"}})";
        registry.Files["rewardChest"] = R"({"chest_small": {"Key": "chest_small"}})";
        registry.Files["resourceBundleSprite"] = R"({"art_dunes": {"Key": "art_dunes"}})";
        registry.Files["resourceBundleTemplate"] =
            R"({"loc_dunes": {"Key": "loc_dunes"}, "lobby_dunes": {"Key": "lobby_dunes"}})";
        registry.Files["localization"] = R"({"skin_dunes_name": {"Key": "skin_dunes_name", "Value": "t"}})";
    }

    JsonFixtureRegistry registry;
};

TEST_F(CampaignRowsTest, CampaignLevelsAndBonusesReadEveryMember) {
    registry.Files["campaign"] = R"({"c3": {"Key": "c3", "Level": 3, "Power": 4500, "HeroLevel": 7,
        "FormationKey": "raiders", "ExtraCurrencyTypeId": "gems", "ExtraCurrencyAmount": 5,
        "BonusId": "bonus_arena", "BonusNamedReward": "nr_arena"}})";
    registry.Files["campaignBonus"] = R"({"b3": {"Key": "b3", "Level": 3, "BonusId": "bonus_arena",
        "BonusNamedReward": "nr_missing"}})";

    // The row is bound to a reference at once, so the key asked for must be one of those in the
    // text above.
    const auto& level = *registry.CampaignTable()->Item("c3");
    EXPECT_EQ(level.Key(), "c3");
    EXPECT_EQ(level.Level(), 3);
    EXPECT_EQ(level.Power(), 4500);
    EXPECT_EQ(level.HeroLevel(), 7);
    EXPECT_EQ(level.FormationKey(), "raiders");
    EXPECT_EQ(level.ExtraCurrencyTypeIdRef(), registry.CurrencyTable()->Item("gems"));
    EXPECT_EQ(level.ExtraCurrencyAmount(), 5);
    EXPECT_EQ(level.BonusIdRef(), registry.BonusTable()->Item("bonus_arena"));
    EXPECT_EQ(level.BonusNamedRewardRef(), registry.NamedRewardTable()->Item("nr_arena"));

    const auto& bonus = *registry.CampaignBonusTable()->Item("b3");
    EXPECT_EQ(bonus.Level(), 3);
    EXPECT_EQ(bonus.BonusIdRef(), registry.BonusTable()->Item("bonus_arena"));
    // The stored name and the resolved row are separate. namedReward holds only "nr_arena", so the
    // plain getter still returns "nr_missing" while the Ref getter gives null instead of throwing.
    EXPECT_EQ(bonus.BonusNamedReward(), "nr_missing");
    EXPECT_EQ(bonus.BonusNamedRewardRef(), nullptr);
}

TEST_F(CampaignRowsTest, ChestsSequencesSkinsLocationsAndPricesReadEveryMember) {
    registry.Files["campaignChest"] =
        R"({"troops": {"Key": "troops", "CurrencyInWalletId": "troop_chests"}})";
    // The numbers 2, 10, 3600 and 7200 all differ, so a getter that reads a neighbouring member
    // fails its check.
    registry.Files["campaignChestSequence"] = R"({"troops_0": {"Key": "troops_0", "OpenNumber": 2,
        "CampaignChestId": "troops", "CurrencyId": "gems", "CurrencyAmount": 10, "TimeChunkSec": 3600,
        "OpenDuration": 7200, "RewardChestId": "chest_small"}})";
    registry.Files["campaignLocationSkin"] = R"({"dunes": {"Key": "dunes", "LocationArtId": "art_dunes",
        "LocationTemplateId": "loc_dunes", "LobbyTemplateId": "lobby_dunes", "LocationName": "skin_dunes_name",
        "LocationUnlockReason": ""}})";
    registry.Files["location"] =
        R"({"dunes_arena": {"Key": "dunes_arena", "LocationTemplateId": "loc_dunes"}})";
    registry.Files["stagePveAttemptPrice"] = R"({"try2": {"Key": "try2", "AttemptNumber": 2,
        "PriceCurrencyId": "gems", "PriceCurrencyAmount": 30}})";

    const auto* gems = registry.CurrencyTable()->Item("gems");
    const auto& chest = *registry.CampaignChestTable()->Item("troops");
    EXPECT_EQ(chest.CurrencyInWalletIdRef(), registry.CurrencyTable()->Item("troop_chests"));

    const auto& sequence = *registry.CampaignChestSequenceTable()->Item("troops_0");
    EXPECT_EQ(sequence.OpenNumber(), 2);
    // chest is a reference to the table's own row, so its address is the one that "troops" must
    // resolve to. Taking the row by value would give another address and fail here.
    EXPECT_EQ(sequence.CampaignChestIdRef(), &chest);
    EXPECT_EQ(sequence.CurrencyIdRef(), gems);
    EXPECT_EQ(sequence.CurrencyAmount(), 10);
    EXPECT_EQ(sequence.TimeChunkSec(), 3600);
    EXPECT_EQ(sequence.OpenDuration(), 7200);
    EXPECT_EQ(sequence.RewardChestIdRef(), registry.RewardChestTable()->Item("chest_small"));

    const auto& skin = *registry.CampaignLocationSkinTable()->Item("dunes");
    EXPECT_EQ(skin.LocationArtIdRef(), registry.ResourceBundleSpriteTable()->Item("art_dunes"));
    EXPECT_EQ(skin.LocationTemplateIdRef(), registry.ResourceBundleTemplateTable()->Item("loc_dunes"));
    // Both template references resolve in the same table, and the two different keys show that
    // neither getter reads the other's member.
    EXPECT_EQ(skin.LobbyTemplateIdRef(), registry.ResourceBundleTemplateTable()->Item("lobby_dunes"));
    EXPECT_EQ(skin.LocationNameRef(), registry.LocalizationTable()->Item("skin_dunes_name"));
    // The localization table holds only "skin_dunes_name". A reference that finds no row there is
    // null, not an error.
    EXPECT_EQ(skin.LocationUnlockReasonRef(), nullptr);

    EXPECT_EQ(registry.LocationTable()->Item("dunes_arena")->LocationTemplateIdRef(),
              registry.ResourceBundleTemplateTable()->Item("loc_dunes"));

    const auto& price = *registry.StagePveAttemptPriceTable()->Item("try2");
    EXPECT_EQ(price.AttemptNumber(), 2);
    EXPECT_EQ(price.PriceCurrencyIdRef(), gems);
    EXPECT_EQ(price.PriceCurrencyAmount(), 30);
}

TEST_F(CampaignRowsTest, BothMigrationTablesAnswerTheMigrationInterface) {
    const char* row = R"({"m1": {"Key": "m1", "OldLevelFromIn": 10, "OldLevelToIn": 20,
        "NewLevelFromIn": 5, "NewLevelToIn": 12}})";
    // Both tables get the same text, so one set of expected values serves for both row types.
    registry.Files["campaignMigration"] = row;
    registry.Files["campaignMigration_180"] = row;
    // The array compiles only if both row types convert to the interface pointer. The loop then
    // reads the values through that interface alone.
    const ICampaignMigration* rows[] = {registry.CampaignMigrationTable()->Item("m1"),
                                        registry.CampaignMigration_180Table()->Item("m1")};
    for (const ICampaignMigration* migration : rows) {
        EXPECT_EQ(migration->Key(), "m1");
        EXPECT_EQ(migration->OldLevelFromIn(), 10);
        EXPECT_EQ(migration->OldLevelToIn(), 20);
        EXPECT_EQ(migration->NewLevelFromIn(), 5);
        EXPECT_EQ(migration->NewLevelToIn(), 12);
    }
    // The two rows hold equal values, so the config name is what tells their tables apart.
    EXPECT_EQ(registry.CampaignMigration_180Table()->Item("m1")->ConfigName(), "campaignMigration_180");
}

TEST_F(CampaignRowsTest, NestedValuesAreReadAsRowsOfTheLoadingManager) {
    registry.Files["color"] = R"({
        "orange": {"Key": "orange", "ColorCode": {"Red": 255, "Green": 128, "Blue": 0, "Alpha": 255}},
        "plain": {"Key": "plain"}})";
    // Constants are one object, not a map of keyed rows, so they are reached through Constants()
    // without an Item call.
    registry.Files["constants"] = R"({"BattleGoldLimit": {"Campaign": 400, "Arena": 250, "HeadHunt": 300,
        "Library": 350}})";

    // The raw pointer is used after this statement ends, so the row itself has to keep owning the
    // nested value.
    const ColorStructureConfig* orange = registry.ColorTable()->Item("orange")->ColorCode().get();
    // A fatal check, because the lines below dereference the pointer.
    ASSERT_NE(orange, nullptr);
    EXPECT_EQ(orange->ConfigName(), "colorStructure");
    // A nested value has no table of its own here, yet it must carry the manager that loaded the
    // row around it.
    EXPECT_EQ(orange->ConfigManager(), &registry);
    EXPECT_EQ(orange->Red(), 255);
    EXPECT_EQ(orange->Green(), 128);
    EXPECT_EQ(orange->Blue(), 0);
    EXPECT_EQ(orange->Alpha(), 255);
    // A row without the nested member gives null, not a colour filled with zeros, so callers have
    // to test for it.
    EXPECT_EQ(registry.ColorTable()->Item("plain")->ColorCode(), nullptr);

    const BattleGoldLimitStructureConfig* limits = registry.Constants()->BattleGoldLimit();
    ASSERT_NE(limits, nullptr);
    EXPECT_EQ(limits->ConfigManager(), &registry);
    EXPECT_EQ(limits->Campaign(), 400);
    EXPECT_EQ(limits->Arena(), 250);
    EXPECT_EQ(limits->HeadHunt(), 300);
    EXPECT_EQ(limits->Library(), 350);
}

TEST(MinMaxFloatTest, BothEndsHaveFixedPointViews) {
    MinMaxFloatConfig range;
    range.SetMin(0.3f);
    range.SetMax(12.5f);
    // Raw counts steps of 1/2^32. The float nearest to 0.3 is 10066330/2^25, so the result is
    // 10066330 * 128 = 1288490240, while the exact decimal 0.3 would give about 1288490189. The
    // view keeps the float's own error.
    EXPECT_EQ(range.MinF64().Raw, 1288490240);
    // 12.5 is exact in binary, and 12.5 * 4294967296 = 53687091200. That is beyond 32 bits, so Raw
    // has to be a 64-bit integer.
    EXPECT_EQ(range.MaxF64().Raw, 53687091200);
}

}  // namespace
}  // namespace Model::Configs
