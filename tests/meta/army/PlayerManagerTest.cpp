/*
 * Tests the player manager in two stages: building it picks the campaign level without writing,
 * and InitializeSystem then stores that level and runs the born bonuses. The later tests cover the
 * setters and the way the player section is hashed, saved and read. Most checks compare a whole
 * record, log or trace instead of single fields, so an unexpected extra change is noticed too. A
 * test has to prepare its tables and save before it first asks for the manager.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "base/Exceptions.h"
#include "records/core/SaveDataFile.h"
#include "records/economy/NamedRewardsSaveData.h"
#include "records/serialization/HashEncoder.h"
#include "support/TraceEncoder.h"

namespace {

using Meta::Managers::SaveData::NamedRewardsSaveData;
using Meta::Managers::SaveData::PlayerData;
using PlayerTesting::PlayerWorld;

// The whole section as saved text, which lets a test show that nothing else in it changed.
std::string Text(const PlayerData& player) {
    return Meta::Managers::SaveData::SaveDataFile::Write<PlayerData>(player);
}

// The stored levels a save starts with, the balance version in force, and what the start and
// the system start make of them.
TEST(PlayerCampaignLevel, StartPicksTheVersionAndMigratesTheStoredLevelOnce) {
    struct Case {
        const char* name;
        int32_t currentLevel, newCampaignLevel;
        std::optional<int32_t> balanceLevel;
        int32_t balanceVersion;
        int32_t level;
        bool migrated;
        int32_t newCampaignLevelAfter;
        std::optional<int32_t> balanceLevelAfter;
    };
    // An old level of 12 lies in the row 10..20 and becomes 5. Version 0 stores that in
    // NewCampaignLevel; version 1 stores it under map key 1 and leaves NewCampaignLevel at 0. A
    // level of 25 is in no row, so it is carried over as it is and does not count as migrated.
    // With several levels stored the newest counts: 7 beats the old 12, and under version 1 the
    // map's 3 beats both. An empty save starts at 1.
    const Case cases[] = {
        {"old level through the table", 12, 0, std::nullopt, 0, 5, true, 5, std::nullopt},
        {"old level into the balance version", 12, 0, std::nullopt, 1, 5, true, 0, 5},
        {"new save", 0, 0, std::nullopt, 0, 1, false, 1, std::nullopt},
        {"new save under the balance version", 0, 0, std::nullopt, 1, 1, false, 0, 1},
        {"old level in no row stays", 25, 0, std::nullopt, 0, 25, false, 25, std::nullopt},
        {"old level 1 stays 1", 1, 0, std::nullopt, 0, 1, false, 1, std::nullopt},
        {"version 1 level into the balance version", 0, 7, std::nullopt, 1, 7, false, 7, 7},
        {"the newest stored version wins", 12, 7, std::nullopt, 0, 7, false, 7, std::nullopt},
        {"balance version level as it is", 12, 7, 3, 1, 3, false, 7, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerWorld w;
        w.SetBalanceVersion(c.balanceVersion);
        w.Player().CurrentLevel = c.currentLevel;
        w.Player().NewCampaignLevel = c.newCampaignLevel;
        // The entry is made only when the case has one, because a missing key and a stored number
        // lead to different choices.
        if (c.balanceLevel)
            w.Player().MigrationCampaignLevel.SetItem(1, *c.balanceLevel);
        const std::string stored = Text(w.Player());

        auto& manager = w.Manager();
        EXPECT_EQ(manager.CurrentLevel(), c.level);
        EXPECT_EQ(manager.FirstMigrationPerformed(), c.migrated);
        EXPECT_EQ(Text(w.Player()), stored);  // the start writes nothing

        // This step writes the picked level into the field of the version in force. The old
        // CurrentLevel is kept as it was, so NewCampaignLevel or the map entry is what stops a
        // second migration.
        manager.InitializeSystem();
        EXPECT_EQ(manager.CurrentLevel(), c.level);
        EXPECT_EQ(w.Player().CurrentLevel, c.currentLevel);
        EXPECT_EQ(w.Player().NewCampaignLevel, c.newCampaignLevelAfter);
        const auto& balance = w.Player().MigrationCampaignLevel;
        EXPECT_EQ(balance.ContainsKey(1) ? std::optional<int32_t>(balance.Item(1)) : std::nullopt,
                  c.balanceLevelAfter);
        EXPECT_TRUE(w.log.calls.empty());  // the system start writes the level without events
    }
}

TEST(PlayerCampaignLevel, ASaveAheadOfTheVersionInForceFailsTheStart) {
    PlayerWorld w;
    // The message counts one higher than the map key: an entry under key 1 is reported as 2, while
    // the version in force is 1. The failure comes from building the manager, before the system
    // start.
    w.Player().MigrationCampaignLevel.SetItem(1, 4);
    try {
        w.Manager();
        FAIL() << "no failure";
    } catch (const Ember::GameLogicMetaException& e) {
        EXPECT_EQ(e.Message(), "Can't migrate from 2 to 1");
    }
}

TEST(PlayerCampaignLevel, SettingTheLevelOpensSlotsThenReloadsIdleIncome) {
    PlayerWorld w;
    auto& manager = w.Manager();
    manager.SetCurrentLevel(6);
    EXPECT_EQ(w.Player().NewCampaignLevel, 6);
    EXPECT_EQ(manager.CurrentLevel(), 6);
    EXPECT_EQ(w.log.calls, (std::vector<std::string>{"formations", "income"}));

    w.log.calls.clear();
    // With true as the second argument the level is stored but neither service is called. The
    // stored 0 stays in the save, while CurrentLevel() reports 1, the lowest level.
    manager.SetCurrentLevel(0, true);
    EXPECT_EQ(w.Player().NewCampaignLevel, 0);
    EXPECT_EQ(manager.CurrentLevel(), 1);
    EXPECT_TRUE(w.log.calls.empty());
}

// Born bonus rows over the real named rewards: who was born, what was recorded, the table.
TEST(PlayerBornBonus, RowsRunOnceAtBirthOrOncePerNamedReward) {
    struct Case {
        const char* name;
        bool born;
        std::vector<std::string> recorded;
        const char* table;
        std::vector<std::string> runs;
        std::vector<std::string> recordedAfter;
    };
    // A player not yet born gets each row, and the named ones are recorded. For a born player a
    // row without BonusNamedReward is skipped, like d in the second case, and a named row runs if
    // its name is not recorded: b is skipped for n1, c runs for n2. A name recorded by one row
    // already blocks the next row of the same start.
    const Case cases[] = {
        {"first start runs every row",
         false,
         {},
         R"({"a": {"Key": "a", "BonusId": "starter_pack"},
             "b": {"Key": "b", "BonusId": "veteran_gift", "BonusNamedReward": "n1"}})",
         {"bonus starter_pack", "bonus veteran_gift"},
         {"n1"}},
        {"later starts run only named rewards not yet recorded",
         true,
         {"n1"},
         R"({"a": {"Key": "a", "BonusId": "starter_pack"},
             "b": {"Key": "b", "BonusId": "veteran_gift", "BonusNamedReward": "n1"},
             "c": {"Key": "c", "BonusId": "starter_chest_roll", "BonusNamedReward": "n2"},
             "d": {"Key": "d", "BonusId": "starter_chest_roll"}})",
         {"bonus starter_chest_roll"},
         {"n1", "n2"}},
        {"of two rows with one named reward the first runs",
         true,
         {},
         R"({"b": {"Key": "b", "BonusId": "veteran_gift", "BonusNamedReward": "n1"},
             "c": {"Key": "c", "BonusId": "starter_pack", "BonusNamedReward": "n1"}})",
         {"bonus veteran_gift"},
         {"n1"}},
        {"a row without a bonus still records its named reward",
         true,
         {},
         R"({"e": {"Key": "e", "BonusNamedReward": "n2"}})",
         {},
         {"n2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerWorld w;
        w.config.SetTable("bornBonus", c.table);
        w.Player().WasBorn = c.born;
        w.Section<NamedRewardsSaveData>().RegisteredRewards = c.recorded;
        w.Manager().InitializeSystem();
        // The expected texts lack " with context", so this also checks that the bonuses are run
        // without an execution config.
        EXPECT_EQ(w.log.calls, c.runs);
        EXPECT_EQ(w.Section<NamedRewardsSaveData>().RegisteredRewards, c.recordedAfter);
        EXPECT_TRUE(w.Player().WasBorn);
    }
}

// Row a is valid and stands first, yet its bonus must not run either: the rows have to be resolved
// before the first one is executed. WasBorn stays false, so the birth is still open after the
// failure.
TEST(PlayerBornBonus, ARowNamingAMissingRowGrantsNothing) {
    const char* tables[] = {
        R"({"a": {"Key": "a", "BonusId": "starter_pack"}, "b": {"Key": "b", "BonusId": "nothing"}})",
        R"({"a": {"Key": "a", "BonusId": "starter_pack"},
            "b": {"Key": "b", "BonusId": "veteran_gift", "BonusNamedReward": "nothing"}})",
    };
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        PlayerWorld w;
        w.config.SetTable("bornBonus", table);
        auto& manager = w.Manager();
        EXPECT_THROW(manager.InitializeSystem(), Ember::GameDesignException);
        EXPECT_TRUE(w.log.calls.empty());
        EXPECT_FALSE(w.Player().WasBorn);
    }
}

TEST(PlayerRecord, DefaultsAndSetters) {
    PlayerWorld w;
    auto& manager = w.Manager();
    EXPECT_TRUE(manager.UseDoubleCoins());
    EXPECT_TRUE(manager.UseX4Coins());
    EXPECT_EQ(manager.FlagPosition(), (Meta::Vector3{3.919805F, 0.0F, 8.940283F}));
    EXPECT_FALSE(manager.IsPayer());
    EXPECT_FALSE(manager.FirstUpgrade());

    const std::string before = Text(w.Player());
    manager.SetUseX2(false);
    std::string expected = before;
    // 21 is the length of "UseDoubleCoins":true with its quotes. Comparing the whole text shows
    // that the setter touches this member and no other.
    expected.replace(expected.find("\"UseDoubleCoins\":true"), 21, "\"UseDoubleCoins\":false");
    EXPECT_EQ(Text(w.Player()), expected);
    manager.SetUseX2(true);
    EXPECT_EQ(Text(w.Player()), before);

    manager.SetUseX4(false);
    EXPECT_FALSE(w.Player().UseX4Coins);
    // Rewinds add up: 60 and 60 give 120.
    manager.RewindTime(60);
    manager.RewindTime(60);
    EXPECT_EQ(w.Player().TimeRider, 120);
    manager.MarkPlayerAsPayer();
    EXPECT_TRUE(w.Player().IsPayer);
    manager.SetFirstUpgrade(true);
    EXPECT_TRUE(w.Player().FirstUpgrade);
    manager.SetFlagPosition({1.5F, -2.0F, 0.25F});
    EXPECT_EQ(w.Player().FlagPosition, (Meta::Vector3{1.5F, -2.0F, 0.25F}));
    manager.SetLastCompletedLevel(9);
    EXPECT_EQ(manager.LastCompletedLevel(), 9);
}

using TestSupport::TraceEncoder;

// Pins names, types, order and defaults as the encoder sees them. The indented lines belong to the
// wallet and the position, which leaves thirteen at the top level. A new or moved member needs the
// same change in this list.
TEST(PlayerStateHash, TheSectionReportsItsThirteenMembersInOrder) {
    PlayerData player;
    TraceEncoder trace;
    player.Serialize(trace);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{
                               "Wallet record",
                               "  WalletDictionary dictionary of int",
                               "FlagPosition object",
                               "  x float 3.919805",
                               "  y float 0.000000",
                               "  z float 8.940283",
                               "CurrentLevel int 0",
                               "LastCompletedLevel int 0",
                               "NewCampaignLevel int 0",
                               "MigrationCampaignLevel dictionary of int",
                               "UseDoubleCoins bool true",
                               "UseX4Coins bool true",
                               "WasBorn bool false",
                               "FirstUpgrade bool false",
                               "IsPayer bool false",
                               "TimeRider long 0",
                               "MaxArenaRating int 0",
                           }));
}

TEST(PlayerStateHash, EveryMemberMovesTheHashAndSurvivesASaveAndReload) {
    Meta::Utils::Serialization::HashEncoder encoder;
    PlayerData player;
    int32_t last = encoder.CalcHash(player);
    // The changes pile up on one player, and each hash is compared with the one before. The level
    // map is changed twice, so a second entry and a negative key are covered as well. A new member
    // of the section needs its own line here to be checked.
    const std::vector<void (*)(PlayerData&)> changes = {
        [](PlayerData& p) { p.Wallet.WalletDictionary.SetItem("gold", 3); },
        [](PlayerData& p) { p.FlagPosition.Y = 1.25F; },
        [](PlayerData& p) { p.CurrentLevel = 12; },
        [](PlayerData& p) { p.LastCompletedLevel = 4; },
        [](PlayerData& p) { p.NewCampaignLevel = 5; },
        [](PlayerData& p) { p.MigrationCampaignLevel.SetItem(1, 5); },
        [](PlayerData& p) { p.MigrationCampaignLevel.SetItem(-3, 2); },
        [](PlayerData& p) { p.UseDoubleCoins = false; },
        [](PlayerData& p) { p.UseX4Coins = false; },
        [](PlayerData& p) { p.WasBorn = true; },
        [](PlayerData& p) { p.FirstUpgrade = true; },
        [](PlayerData& p) { p.IsPayer = true; },
        [](PlayerData& p) { p.TimeRider = -60; },
        [](PlayerData& p) { p.MaxArenaRating = 1500; },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        changes[i](player);
        const int32_t hash = encoder.CalcHash(player);
        EXPECT_NE(hash, last);
        last = hash;
    }
    const std::string text = Text(player);
    // Map keys are written as strings in the order of insertion; sorted by number, -3 would come
    // before 1.
    EXPECT_NE(text.find(R"("MigrationCampaignLevel":{"1":5,"-3":2})"), std::string::npos) << text;
    const auto reloaded = Meta::Managers::SaveData::SaveDataFile::Read<PlayerData>(text);
    // The hash shows that the values came back, and the text below that the map order did too.
    EXPECT_EQ(encoder.CalcHash(*reloaded), last);
    EXPECT_EQ(Text(static_cast<const PlayerData&>(*reloaded)), text);
}

// The keys are a letter, a fraction, an empty string and 4294967296, which is 2 to the power of 32
// and too large for a 32-bit integer; cut to 32 bits it would turn into 0. One such key fails the
// whole read instead of being skipped.
TEST(PlayerStateHash, LevelMapKeysMustBeIntegers) {
    for (const char* text :
         {R"({"MigrationCampaignLevel":{"x":1}})", R"({"MigrationCampaignLevel":{"1.5":1}})",
          R"({"MigrationCampaignLevel":{"":1}})", R"({"MigrationCampaignLevel":{"4294967296":1}})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Meta::Managers::SaveData::SaveDataFile::Read<PlayerData>(text), Ember::FormatException);
    }
}

}  // namespace
