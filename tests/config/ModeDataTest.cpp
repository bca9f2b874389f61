/*
 * Reads the mode tables under data/configs and checks the content itself, so an edit to the data
 * can fail these tests with no change in code. The first test walks each table row by row and sets
 * a row count for it, which shows that the rows can be read in full. The second follows links
 * between tables: stars to conditions, chapters to reward steps, towers to units, and modes to
 * levels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"
#include "config/battle/BsChapterConfig.h"
#include "config/battle/BsLocationConfig.h"
#include "config/battle/BsStarConditionCaptureAllConfig.h"
#include "config/battle/BsStarConditionCaptureConfig.h"
#include "config/battle/BsStarConditionCompleteLevelConfig.h"
#include "config/battle/BsStarConditionNoEnemyCaptureConfig.h"
#include "config/battle/BsStarConditionUpgradeTowerConfig.h"
#include "config/battle/BsTowerArcherLevelConfig.h"
#include "config/battle/BsTowerFactoryLevelConfig.h"
#include "config/battle/BsTowerIdConfig.h"
#include "config/battle/BsUnitConfig.h"
#include "config/economy/RouletteLevelConfig.h"
#include "config/battle/CampaignBonusConfig.h"
#include "config/battle/CampaignChestConfig.h"
#include "config/battle/CampaignChestSequenceConfig.h"
#include "config/battle/CampaignConfig.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "config/battle/CampaignMigrationConfig.h"
#include "config/battle/CampaignMigration_180Config.h"
#include "config/battle/ColorConfig.h"
#include "config/battle/HeadHunt2LevelConfig.h"
#include "config/battle/HeadHunt2LevelSetConfig.h"
#include "config/battle/HeadHunt2ModeConfig.h"
#include "config/battle/HeadHunt2RoulleteConfig.h"
#include "config/battle/HeadHuntLevelConfig.h"
#include "config/battle/HeadHuntModeConfig.h"
#include "config/battle/LocationConfig.h"
#include "config/battle/StagePveAttemptPriceConfig.h"
#include "config/economy/ConstantsConfig.h"

namespace Model::Configs {
namespace {

// The shipped mode content of data/, read by the real manager.
class ModeDataTest : public ::testing::Test {
protected:
    // Reads every lazily produced member of every row of a table; returns the row count.
    template <typename Row>
    int Walk(ConfigTable<Row>* table) {
        // A default-built row supplies the table name for the message, since there may be no table
        // to ask. The check is an EXPECT with an early return because gtest's ASSERT macros need a
        // function returning void.
        EXPECT_NE(table, nullptr) << Row().ConfigName();
        if (table == nullptr)
            return 0;
        for (auto&& entry : *table) {
            // The key a row is stored under and the Key inside it are separate values in the file,
            // so they can drift apart when a row is copied and renamed.
            EXPECT_EQ(entry.first, entry.second->Key()) << Row().ConfigName();
            // The visit is the check: the callback has nothing to do, and a member that throws
            // while being read fails the test.
            Row::Declaration().Visit(*entry.second, [](const IConfig&) {});
        }
        return table->Count();
    }

    // Built anew with the fixture for each test, so rows read by one test are not reused by the
    // other.
    std::shared_ptr<Config::ConfigManager> manager = std::make_shared<Config::ConfigManager>(
        std::make_shared<Config::FileConfigStorage>(std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs",
                                                    std::make_shared<Config::CompletedPrewarmer>()),
        nullptr);
};

TEST_F(ModeDataTest, EveryModeRowResolvesEverythingItProducesOnFirstRead) {
    Config::ConfigManager& m = *manager;
    // A bound of 1 asks for at least two rows, a bound of 0 for at least one.
    EXPECT_GT(Walk(m.CampaignTable()), 1);
    EXPECT_GT(Walk(m.CampaignBonusTable()), 0);
    EXPECT_GT(Walk(m.CampaignChestTable()), 0);
    EXPECT_GT(Walk(m.CampaignChestSequenceTable()), 0);
    EXPECT_GT(Walk(m.CampaignLocationSkinTable()), 0);
    EXPECT_GT(Walk(m.CampaignMigrationTable()), 0);
    EXPECT_GT(Walk(m.CampaignMigration_180Table()), 0);
    // Exact counts, here and for the Bs chapters and locations, must be updated together with the
    // data when a row is added or removed.
    EXPECT_EQ(Walk(m.LocationTable()), 2);
    EXPECT_GT(Walk(m.StagePveAttemptPriceTable()), 0);
    EXPECT_GT(Walk(m.ColorTable()), 0);
    EXPECT_GT(Walk(m.HeadHunt2ModeTable()), 1);
    EXPECT_GT(Walk(m.HeadHunt2LevelSetTable()), 1);
    EXPECT_GT(Walk(m.HeadHunt2LevelTable()), 1);
    EXPECT_GT(Walk(m.HeadHunt2RoulleteTable()), 0);
    EXPECT_GT(Walk(m.HeadHuntModeTable()), 0);
    EXPECT_GT(Walk(m.HeadHuntLevelTable()), 0);
    EXPECT_EQ(Walk(m.BsChapterTable()), 2);
    EXPECT_EQ(Walk(m.BsLocationTable()), 6);
    EXPECT_GT(Walk(m.BsTowerIdTable()), 1);
    EXPECT_GT(Walk(m.BsUnitTable()), 0);
    EXPECT_GT(Walk(m.BsTowerArcherLevelTable()), 1);
    EXPECT_GT(Walk(m.BsTowerFactoryLevelTable()), 1);
    // The five condition tables share one bound: together they need at least five rows. A single
    // one may be empty, but a null one still fails inside Walk.
    EXPECT_GT(Walk(m.BsStarConditionCaptureTable()) + Walk(m.BsStarConditionCaptureAllTable()) +
                  Walk(m.BsStarConditionCompleteLevelTable()) + Walk(m.BsStarConditionNoEnemyCaptureTable()) +
                  Walk(m.BsStarConditionUpgradeTowerTable()),
              4);
    // Has to be an ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(m.Constants()->BattleGoldLimit(), nullptr);
    EXPECT_GT(m.Constants()->BattleGoldLimit()->Campaign(), 0);
}

TEST_F(ModeDataTest, TheModeTablesAgreeWithEachOther) {
    Config::ConfigManager& m = *manager;
    // Every star a location lists names a condition, so no star is lost.
    for (auto&& [key, location] : *m.BsLocationTable()) {
        // Stops the test when the list is absent, since its size is read through the optional on
        // the next line.
        ASSERT_TRUE(location->StarConditions().has_value()) << key;
        EXPECT_EQ(location->StarConditionsList().size(), location->StarConditions()->size()) << key;
        EXPECT_NE(location->ChapterIdRef(), nullptr) << key;
    }
    // Every chapter has a free and a premium reward track, each starting at 0 stars.
    for (auto&& [key, chapter] : *m.BsChapterTable()) {
        // Both tracks go through the same checks. The steps of a track are the roulette level rows
        // whose RouletteLinkId equals the track's id, found by scanning the whole table.
        for (const auto& line : {chapter->CommonRewardLineId(), chapter->PremiumRewardLineId()}) {
            int steps = 0;
            // Minus one means no step seen yet, so a track without rows fails the comparison with
            // 0 below instead of passing as one that starts there.
            int32_t lowest = -1;
            for (auto&& [levelKey, level] : *m.RouletteLevelTable()) {
                if (level->RouletteLinkId() != line)
                    continue;
                ++steps;
                // The rows may come in any order: amounts 50, 0, 20 leave lowest at 50, then 0,
                // then 0.
                lowest = lowest < 0 ? level->RollAmount() : std::min(lowest, level->RollAmount());
                EXPECT_NE(level->RewardIdRef(), nullptr) << levelKey;
            }
            // A track needs at least two steps, so the one at 0 stars cannot be its only reward.
            EXPECT_GT(steps, 1) << key;
            EXPECT_EQ(lowest, 0) << key;
        }
    }
    // The mode groups towers by (type, level): each pair once, levels 1 and 2 of both kinds and
    // a third barracks level.
    std::set<std::pair<std::string, int32_t>> towers;
    for (auto&& [key, tower] : *m.BsTowerTable()) {
        // Inserting a pair that is already present returns false, so the message names the later
        // of two towers with the same type and level.
        EXPECT_TRUE(towers.emplace(tower->TowerId().value_or(""), tower->Level()).second) << key;
        EXPECT_NE(tower->UnitIdRef(), nullptr) << key;
    }
    // Two kinds with two levels each plus the third barracks level make five; a new tower level
    // has to raise this number.
    EXPECT_EQ(towers.size(), 5u);
    // Missions look their difficulties up by fixed keys, each with a set of levels.
    for (const char* mode : {"normal", "hard"}) {
        ASSERT_TRUE(m.HeadHunt2ModeTable()->ContainsKey(mode)) << mode;
        int levels = 0;
        for (auto&& [key, set] : *m.HeadHunt2LevelSetTable()) {
            if (set->ModeId() == mode)
                levels += set->LevelsInRound();
        }
        EXPECT_GT(levels, 0) << mode;
    }
    for (auto&& [key, sequence] : *m.CampaignChestSequenceTable()) {
        // A null reference means the sequence names a chest that its table does not hold.
        EXPECT_NE(sequence->CampaignChestIdRef(), nullptr) << key;
    }
    for (auto&& [key, mode] : *m.HeadHuntModeTable()) {
        // Levels() throws when a mode has two rows with the same Level, so this loop catches
        // duplicates as well as modes without levels.
        EXPECT_GT(mode->Levels().Count(), 0) << key;
    }
}

}  // namespace
}  // namespace Model::Configs
