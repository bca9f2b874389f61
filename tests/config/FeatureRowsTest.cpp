// Rows of the reward-track features (roulette, glory road, library tower, race) and of the
// avatar, premium campaign and hero collection tables: references, composites and lists.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "JsonFixtureRegistry.h"
#include "config/ConfigPrewarmer.h"
#include "config/LocalizationConfig.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSetConfig.h"
#include "config/battle/RarityConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/economy/AnalyticsCategoryConfig.h"
#include "config/economy/AvatarConfig.h"
#include "config/economy/AvatarSetConfig.h"
#include "config/economy/GloryRoadConfig.h"
#include "config/economy/HeroCollectionConfig.h"
#include "config/economy/HeroCollectionTaskConfig.h"
#include "config/economy/LibraryLevelCombatConfig.h"
#include "config/economy/LibraryLevelTreasureConfig.h"
#include "config/economy/LibrarySchedulerConfig.h"
#include "config/economy/LibrarySeasonConfig.h"
#include "config/economy/LibrarySeasonEntryConfig.h"
#include "config/economy/NamedRewardConfig.h"
#include "config/economy/OfferCurrencyConfig.h"
#include "config/economy/OfferPremiumCampaignConfig.h"
#include "config/economy/PremiumCampaignTaskConfig.h"
#include "config/economy/PremiumCampaignTaskSetConfig.h"
#include "config/economy/PvpConstantsConfig.h"
#include "config/economy/RaceConfig.h"
#include "config/economy/RacePointConfig.h"
#include "config/economy/RarityConfigExtension.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "config/economy/RewardChestConfig.h"
#include "config/economy/RewardCurrencyConfig.h"
#include "config/economy/RouletteConfig.h"
#include "config/economy/RouletteLevelConfig.h"
#include "config/economy/RouletteLinkConfig.h"
#include "config/economy/RouletteRollConfig.h"
#include "config/economy/RouletteRollLinkConfig.h"

namespace Model::Configs {
namespace {

using Testing::FixtureConfigManager;
using Testing::JsonFixtureRegistry;

// The macro must expand to a string literal, since the compiler joins it with the literal after
// it. Only FeatureDataTest reads this directory; the other tests write their JSON inline and do
// not depend on the bundled data.
constexpr const char* kData = EMBER_SOURCE_DIR "/data/configs";

TEST(FeatureRowsTest, EveryRowClassNamesItsTable) {
    // The lambda runs at once and returns the filled vector. This lets the list be const although
    // its move-only elements have to be appended one at a time.
    const std::vector<std::pair<std::unique_ptr<IConfig>, const char*>> cases = [] {
        std::vector<std::pair<std::unique_ptr<IConfig>, const char*>> rows;
        rows.emplace_back(std::make_unique<RouletteConfig>(), "roulette");
        rows.emplace_back(std::make_unique<RouletteLinkConfig>(), "rouletteLink");
        rows.emplace_back(std::make_unique<RouletteLevelConfig>(), "rouletteLevel");
        rows.emplace_back(std::make_unique<RouletteRollLinkConfig>(), "rouletteRollLink");
        rows.emplace_back(std::make_unique<RouletteRollConfig>(), "rouletteRoll");
        rows.emplace_back(std::make_unique<GloryRoadConfig>(), "gloryRoad");
        rows.emplace_back(std::make_unique<LibraryLevelTreasureConfig>(), "libraryLevelTreasure");
        rows.emplace_back(std::make_unique<LibrarySeasonConfig>(), "librarySeason");
        rows.emplace_back(std::make_unique<LibrarySeasonEntryConfig>(), "librarySeasonEntry");
        rows.emplace_back(std::make_unique<LibrarySchedulerConfig>(), "libraryScheduler");
        rows.emplace_back(std::make_unique<RaceConfig>(), "race");
        rows.emplace_back(std::make_unique<RacePointConfig>(), "racePoint");
        rows.emplace_back(std::make_unique<AnalyticsCategoryConfig>(), "analyticsCategory");
        rows.emplace_back(std::make_unique<AvatarConfig>(), "avatar");
        rows.emplace_back(std::make_unique<AvatarSetConfig>(), "avatarSet");
        rows.emplace_back(std::make_unique<PremiumCampaignTaskConfig>(), "premiumCampaignTask");
        rows.emplace_back(std::make_unique<PremiumCampaignTaskSetConfig>(), "premiumCampaignTaskSet");
        rows.emplace_back(std::make_unique<HeroCollectionConfig>(), "heroCollection");
        return rows;
    }();
    for (const auto& [row, table] : cases)
        EXPECT_EQ(row->ConfigName(), table);
}

// One reward row of each kind the composites merge.
void AddRewardRows(JsonFixtureRegistry& registry) {
    // These rows spell their key member "key", as the link, season and localization rows do, while
    // hero and roulette rows use "Key". The four row keys also differ from one another, because
    // tables that merge several reward files cannot hold the same key twice. The helper has to run
    // before the first table read.
    registry.Files["rewardCurrency"] = R"({"gold_10": {"key": "gold_10"}})";
    registry.Files["rewardChest"] = R"({"chest_a": {"key": "chest_a"}})";
    registry.Files["rewardHero"] = R"({"hero_a": {"key": "hero_a"}})";
    registry.Files["rewardTroops"] = R"({"troops_a": {"key": "troops_a"}})";
}

// Roulette, levels and sectors do not name each other directly. A level shares the roulette's line
// link and a sector shares its wheel link, so the test follows both sides and expects them to meet
// at the same link row.
TEST(RouletteRowsTest, ARouletteResolvesItsLineWheelOffersAndRewards) {
    JsonFixtureRegistry registry;
    AddRewardRows(registry);
    registry.Files["rouletteLink"] = R"({"line": {"key": "line"}})";
    registry.Files["rouletteRollLink"] = R"({"wheel": {"key": "wheel"}})";
    registry.Files["hero"] = R"({"aria": {"Key": "aria"}})";
    // The four offers have different keys so that each of the four offer references can be told
    // apart. If two of them were exchanged, the checks below would fail.
    registry.Files["offerCurrency"] = R"({"one": {"Key": "one"}, "five": {"Key": "five"},
        "one_h": {"Key": "one_h"}, "five_h": {"Key": "five_h"}})";
    registry.Files["roulette"] = R"({"r": {"Key": "r", "StartAt": 1767225600, "EndAt": 2082758400,
        "RouletteLinkId": "line", "RouletteRollLinkId": "wheel", "RouletteOfferId": "one",
        "RouletteX5OfferId": "five", "RouletteOfferHorseshoeId": "one_h", "RouletteX5OfferHorseshoeId": "five_h",
        "HeroId": "aria"}})";
    registry.Files["rouletteLevel"] = R"({"l5": {"Key": "l5", "RouletteLinkId": "line", "RollAmount": 5,
        "RewardId": "chest_a"}})";
    registry.Files["rouletteRoll"] = R"({"s1": {"Key": "s1", "RouletteRollLinkId": "wheel", "Order": 2,
        "Weight": 30, "RewardId": "troops_a"}})";
    registry.Files["namedReward"] = R"({"claimed_once": {"Key": "claimed_once"}})";
    // g1 fills in the optional members, while g2 has an empty NamedReward and leaves out
    // IsShortcut and both styles.
    registry.Files["gloryRoad"] = R"({
        "g1": {"Key": "g1", "Power": 500, "RewardId": "hero_a", "NamedReward": "claimed_once",
               "IsShortcut": true, "PlacementStyle": "big", "EffectStyle": "effect_1"},
        "g2": {"Key": "g2", "Power": 900, "RewardId": "gold_10", "NamedReward": ""}})";

    const RouletteConfig& roulette = *registry.RouletteTable()->Item("r");
    EXPECT_EQ(roulette.StartAt(), 1767225600);
    EXPECT_EQ(roulette.EndAt(), 2082758400);
    EXPECT_EQ(roulette.RouletteLinkIdRef(), registry.RouletteLinkTable()->Item("line"));
    EXPECT_EQ(roulette.RouletteRollLinkIdRef(), registry.RouletteRollLinkTable()->Item("wheel"));
    auto* offers = registry.OfferCurrencyTable();
    EXPECT_EQ(roulette.RouletteOfferIdRef(), offers->Item("one"));
    EXPECT_EQ(roulette.RouletteX5OfferIdRef(), offers->Item("five"));
    EXPECT_EQ(roulette.RouletteOfferHorseshoeIdRef(), offers->Item("one_h"));
    EXPECT_EQ(roulette.RouletteX5OfferHorseshoeIdRef(), offers->Item("five_h"));
    EXPECT_EQ(roulette.HeroIdRef(), registry.HeroTable()->Item("aria"));

    const RouletteLevelConfig& level = *registry.RouletteLevelTable()->Item("l5");
    // Comparing with the roulette's own reference proves the join: both rows name "line" and must
    // end at one object.
    EXPECT_EQ(level.RouletteLinkIdRef(), roulette.RouletteLinkIdRef());
    EXPECT_EQ(level.RollAmount(), 5);
    // This check comes first because the equality below would also hold if both sides were null.
    // The same pairing is used for the sector and the glory road reward.
    ASSERT_NE(level.RewardIdRef(), nullptr);
    // Level, sector and glory road rewards are looked up in three different merged tables. Each
    // reference is compared with the table of its own feature, though all three draw on the same
    // reward files.
    EXPECT_EQ(level.RewardIdRef(), registry.RewardLineTable()->Item("chest_a"));

    const RouletteRollConfig& sector = *registry.RouletteRollTable()->Item("s1");
    EXPECT_EQ(sector.RouletteRollLinkIdRef(), roulette.RouletteRollLinkIdRef());
    EXPECT_EQ(sector.Order(), 2);
    EXPECT_EQ(sector.Weight(), 30);
    ASSERT_NE(sector.RewardIdRef(), nullptr);
    // "troops_a" comes from the "rewardTroops" file, so a sector can hand out a different kind of
    // reward than the chest of the level above.
    EXPECT_EQ(sector.RewardIdRef(), registry.RewardRouletteTable()->Item("troops_a"));

    const GloryRoadConfig& named = *registry.GloryRoadTable()->Item("g1");
    ASSERT_NE(named.RewardIdRef(), nullptr);
    EXPECT_EQ(named.RewardIdRef(), registry.RewardGloryRoadTable()->Item("hero_a"));
    EXPECT_EQ(named.NamedRewardRef(), registry.NamedRewardTable()->Item("claimed_once"));
    EXPECT_TRUE(named.IsShortcut());
    EXPECT_EQ(named.PlacementStyle(), "big");
    EXPECT_EQ(named.EffectStyle(), "effect_1");
    const GloryRoadConfig& plain = *registry.GloryRoadTable()->Item("g2");
    EXPECT_EQ(plain.RewardIdRef(), registry.RewardGloryRoadTable()->Item("gold_10"));
    // An empty id gives null, which is how a level without a named reward is recognised.
    EXPECT_EQ(plain.NamedRewardRef(), nullptr);
    // The flag is missing from g2, and an absent boolean reads as false.
    EXPECT_FALSE(plain.IsShortcut());
}

// GoogleTest creates a new fixture object for each test, so every test starts with its own
// registry and no tables built. SetUp() only stores JSON text; a test may still replace a file,
// provided it does so before the first read of a table that uses it.
class LibraryRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddRewardRows(registry);
        registry.Files["resourceBundleTemplate"] = R"({"bg_combat": {"Key": "bg_combat"},
            "bg_treasure": {"Key": "bg_treasure"}})";
        // fight_1 has a background and fight_2 has an empty id. Together with chest_all, which
        // omits the member, this covers both ways of having no template.
        registry.Files["libraryLevelCombat"] = R"({
            "fight_1": {"Key": "fight_1", "BackgroundTemplateId": "bg_combat"},
            "fight_2": {"Key": "fight_2", "BackgroundTemplateId": ""}})";
        // The first treasure row leaves slot 1 blank and slot 3 out while filling slot 2. The
        // second fills the three slots with different kinds of reward.
        registry.Files["libraryLevelTreasure"] = R"({
            "chest_only_2": {"Key": "chest_only_2", "Reward1Id": "", "Reward2Id": "gold_10",
                             "BackgroundTemplateId": "bg_treasure"},
            "chest_all": {"Key": "chest_all", "Reward1Id": "chest_a", "Reward2Id": "hero_a",
                          "Reward3Id": "troops_a"}})";
        registry.Files["currency"] = R"({"LibraryKey": {"Key": "LibraryKey"}})";
        registry.Files["librarySeason"] = R"({"season_1": {"key": "season_1"}})";
        // e1 leads to a combat level and costs nothing, e2 leads to a treasure level and costs one
        // LibraryKey, and "lost" names a level that neither level file contains.
        registry.Files["librarySeasonEntry"] = R"({
            "e1": {"Key": "e1", "SeasonId": "season_1", "FloorLevel": 1, "Rating": 100, "LevelId": "fight_1",
                   "UnlockPrice": 0, "UnlockCurrency": ""},
            "e2": {"Key": "e2", "SeasonId": "season_1", "FloorLevel": 2, "Rating": 150, "LevelId": "chest_only_2",
                   "UnlockPrice": 1, "UnlockCurrency": "LibraryKey"},
            "lost": {"Key": "lost", "SeasonId": "season_1", "FloorLevel": 3, "LevelId": "no_such_floor"}})";
        registry.Files["libraryScheduler"] = R"({"w1": {"Key": "w1", "SeasonId": "season_1", "Number": 4,
            "StartAt": 2147483000, "EndAt": 2147483647}})";
    }

    JsonFixtureRegistry registry;
};

// The merged table goes through its sources one after the other and keeps the file order inside
// each. "chest_only_2" comes before "chest_all", so sorting by key would fail.
TEST_F(LibraryRowsTest, TheLevelTableHoldsEveryCombatRowAndThenEveryTreasureRow) {
    std::vector<std::string> keys;
    for (auto&& entry : *registry.LibraryLevelTable())
        keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"fight_1", "fight_2", "chest_only_2", "chest_all"}));
    // The merged table must hand out the rows of the source tables themselves. A level reached by
    // either route is then the same object, and comparing pointers is valid.
    EXPECT_EQ(registry.LibraryLevelTable()->Item("fight_1"),
              registry.LibraryLevelCombatTable()->Item("fight_1"));
    EXPECT_EQ(registry.LibraryLevelTable()->Item("chest_all"),
              registry.LibraryLevelTreasureTable()->Item("chest_all"));
}

// fight_2 is already in the combat file from SetUp(), and this line replaces the whole treasure
// file with a row of the same key. Merging has to throw instead of letting one row hide the other,
// and it does so when the merged table is first requested.
TEST_F(LibraryRowsTest, AKeyInBothLevelTablesFailsTheFirstRead) {
    registry.Files["libraryLevelTreasure"] = R"({"fight_2": {"Key": "fight_2"}})";
    EXPECT_THROW((void)registry.LibraryLevelTable(), Ember::ArgumentException);
}

// Callers see ILibraryLevel and need not know whether a floor is combat or treasure. Of the two
// cases without a background, fight_2 has an empty id and chest_all has no such member; both give
// null.
TEST_F(LibraryRowsTest, EitherLevelKindGivesItsBackgroundThroughTheInterface) {
    auto* templates = registry.ResourceBundleTemplateTable();
    struct Case {
        const char* level;
        ResourceBundleTemplateConfig* background;
    };
    const Case cases[] = {
        {"fight_1", templates->Item("bg_combat")},
        {"fight_2", nullptr},
        {"chest_only_2", templates->Item("bg_treasure")},
        {"chest_all", nullptr},
    };
    for (const Case& c : cases) {
        const ILibraryLevel& level = *registry.LibraryLevelTable()->Item(c.level);
        // The level key is added to the message because all four cases share this one line.
        EXPECT_EQ(level.BackgroundTemplate(), c.background) << c.level;
    }
}

// The three reward slots are independent and are not moved up to fill a gap. In chest_only_2 slot
// 1 is null, slot 2 holds gold_10 and slot 3 is null, so a reader that stopped at the first null
// slot would miss the reward.
TEST_F(LibraryRowsTest, ATreasureFloorNamesOnlyTheRewardsItHas) {
    auto* rewards = registry.RewardLibraryTable();
    const LibraryLevelTreasureConfig& single = *registry.LibraryLevelTreasureTable()->Item("chest_only_2");
    EXPECT_EQ(single.Reward1IdRef(), nullptr);
    ASSERT_NE(single.Reward2IdRef(), nullptr);
    EXPECT_EQ(single.Reward2IdRef(), rewards->Item("gold_10"));
    EXPECT_EQ(single.Reward3IdRef(), nullptr);

    // A chest, a hero and a troops reward are all found in the one library reward table, which is
    // why the slots can share a reference type.
    const LibraryLevelTreasureConfig& full = *registry.LibraryLevelTreasureTable()->Item("chest_all");
    EXPECT_EQ(full.Reward1IdRef(), rewards->Item("chest_a"));
    EXPECT_EQ(full.Reward2IdRef(), rewards->Item("hero_a"));
    EXPECT_EQ(full.Reward3IdRef(), rewards->Item("troops_a"));
}

TEST_F(LibraryRowsTest, SeasonEntriesReachTheirLevelOfEitherKind) {
    auto* entries = registry.LibrarySeasonEntryTable();
    const LibrarySeasonEntryConfig& combat = *entries->Item("e1");
    EXPECT_EQ(combat.SeasonIdRef(), registry.LibrarySeasonTable()->Item("season_1"));
    EXPECT_EQ(combat.LevelIdRef(), registry.LibraryLevelTable()->Item("fight_1"));
    // LevelIdRef() gives only the interface, and the cast tells which kind it is. A dynamic_cast
    // of a null pointer is null too, so this check also shows that the reference was resolved.
    EXPECT_NE(dynamic_cast<const LibraryLevelCombatConfig*>(combat.LevelIdRef()), nullptr);
    // The price is 0 and the currency id is empty, so there is no currency row to read. The icon
    // member is absent altogether, with the same null result.
    EXPECT_EQ(combat.UnlockCurrencyRef(), nullptr);
    EXPECT_EQ(combat.ShortcutIconRef(), nullptr);

    const LibrarySeasonEntryConfig& treasure = *entries->Item("e2");
    EXPECT_NE(dynamic_cast<const LibraryLevelTreasureConfig*>(treasure.LevelIdRef()), nullptr);
    EXPECT_EQ(treasure.FloorLevel(), 2);
    EXPECT_EQ(treasure.Rating(), 150);
    EXPECT_EQ(treasure.UnlockPrice(), 1);
    EXPECT_EQ(treasure.UnlockCurrencyRef(), registry.CurrencyTable()->Item("LibraryKey"));

    // An unknown level id does not make the entry table fail to load; it shows up as a null
    // reference. Code that walks a season has to check for that before using the level.
    EXPECT_EQ(entries->Item("lost")->LevelIdRef(), nullptr);
}

// EndAt is 2147483647, the largest signed 32-bit value, and StartAt lies 647 seconds before it.
// Both must come back unchanged. Adding even one second to such an EndAt in 32 bits would
// overflow, so time arithmetic needs a wider type.
TEST_F(LibraryRowsTest, AWindowKeepsItsTimestampsUpToTheLastSecondOf32Bits) {
    const LibrarySchedulerConfig& window = *registry.LibrarySchedulerTable()->Item("w1");
    EXPECT_EQ(window.SeasonIdRef(), registry.LibrarySeasonTable()->Item("season_1"));
    EXPECT_EQ(window.Number(), 4);
    EXPECT_EQ(window.StartAt(), 2147483000);
    EXPECT_EQ(window.EndAt(), INT32_MAX);
}

// Activities and Hints are public vectors, read from the lower-case members "activities" and
// "hints", while the other columns here go through accessors. The lists hold plain strings and are
// compared in file order.
TEST(RaceRowsTest, ARaceReadsItsSourceListsAsPublicFieldsAndThePrewarmWalksIt) {
    JsonFixtureRegistry registry;
    registry.Files["statAlias"] = R"({"ControlStats": []})";
    registry.Files["localization"] = R"({"race_name": {"key": "race_name", "value": "caption_race"}})";
    registry.Files["rewardChest"] = R"({"entry_chest": {"key": "entry_chest"}})";
    registry.Files["rouletteLink"] = R"({"race_line": {"key": "race_line"}})";
    registry.Files["race"] =
        R"({"temple": {"Key": "temple", "Name": "race_name", "EntranceChestId": "entry_chest",
        "RouletteLinkId": "race_line", "activities": ["TempleFuse", "CardChest"], "hints": ["Shop"]},
        "bare": {"Key": "bare"}})";
    registry.Files["rarity"] = R"({"rare": {"Key": "rare"}})";
    registry.Files["racePoint"] = R"({"p": {"Key": "p", "RarityId": "rare", "Level": 2, "Points": 6}})";

    // The prewarm runs before the checks and has to cope with a registry that holds only a few
    // files and with a race that has nothing but a key. An exception from it would fail the test
    // here.
    ConfigPrewarmer().Prewarm(registry);

    const RaceConfig& race = *registry.RaceTable()->Item("temple");
    EXPECT_EQ(race.Activities, (std::vector<std::string>{"TempleFuse", "CardChest"}));
    EXPECT_EQ(race.Hints, (std::vector<std::string>{"Shop"}));
    EXPECT_EQ(race.NameRef(), registry.LocalizationTable()->Item("race_name"));
    EXPECT_EQ(race.EntranceChestIdRef(), registry.RewardChestTable()->Item("entry_chest"));
    EXPECT_EQ(race.RouletteLinkIdRef(), registry.RouletteLinkTable()->Item("race_line"));
    const RaceConfig& bare = *registry.RaceTable()->Item("bare");
    // Missing lists give empty vectors, so loops over them need no special case.
    EXPECT_TRUE(bare.Activities.empty());
    EXPECT_TRUE(bare.Hints.empty());

    const RacePointConfig& points = *registry.RacePointTable()->Item("p");
    EXPECT_EQ(points.RarityIdRef(), registry.RarityTable()->Item("rare"));
    EXPECT_EQ(points.Level(), 2);
    EXPECT_EQ(points.Points(), 6);
}

// The match is on the exact text: another letter case, a trailing space, an empty key, an unknown
// name or no row at all falls back to common. "Epic" therefore gives common, not epic, and a
// misspelt key in the data lowers the rarity without an error.
TEST(RarityTypeTest, OnlyAnExactRarityNameGivesItsType) {
    struct Case {
        const char* key;  // null: no row
        RarityType expected;
    };
    const Case cases[] = {
        {nullptr, RarityType::common},        {"common", RarityType::common},
        {"rare", RarityType::rare},           {"epic", RarityType::epic},
        {"legendary", RarityType::legendary}, {"Epic", RarityType::common},
        {"RARE", RarityType::common},         {"", RarityType::common},
        {"rare ", RarityType::common},        {"mythic", RarityType::common},
    };
    for (const Case& c : cases) {
        RarityConfig row;
        // The null case skips SetKey(); the row is then left unused, because a null pointer is
        // passed in its place.
        if (c.key != nullptr)
            row.SetKey(c.key);
        // Both output streams are captured to show that the fallback is silent, even for null or
        // unknown names. GoogleTest allows one capture per stream at a time, so each must be read
        // back before the loop comes round again.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const RarityType type = RarityConfigExtension::GetRarityType(c.key == nullptr ? nullptr : &row);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // The type is compared after both captures have ended, so that a failure message reaches
        // the real output. The null key is replaced by "none", since streaming a null char pointer
        // is not valid.
        EXPECT_EQ(type, c.expected) << (c.key == nullptr ? "none" : c.key);
    }
    // The numbers behind the names are fixed as well, so reordering the enumerators would fail
    // here even if the names still matched.
    EXPECT_EQ(static_cast<int32_t>(RarityType::rare), 1);
    EXPECT_EQ(static_cast<int32_t>(RarityType::legendary), 3);
}

// The set's ids are "a_hero", "", "a_hero" and "missing". The blank and the unknown id are
// dropped, but the repeat stays, so the resolved list has two pointers to one row. Its length can
// thus differ from the length of the raw list.
TEST(AvatarRowsTest, ASetKeepsRepeatsAndAvatarsNameHeroesOrTroops) {
    JsonFixtureRegistry registry;
    registry.Files["hero"] = R"({"aria": {"Key": "aria"}})";
    registry.Files["troops"] = R"({"footman": {"Key": "footman"}})";
    registry.Files["avatar"] = R"({
        "a_hero": {"Key": "a_hero", "RequiredUnitId": "aria"},
        "a_troop": {"Key": "a_troop", "RequiredUnitId": "footman"},
        "a_lost": {"Key": "a_lost", "RequiredUnitId": "nobody"},
        "a_free": {"Key": "a_free"}})";
    registry.Files["avatarSet"] =
        R"({"faces": {"Key": "faces", "avatars": ["a_hero", "", "a_hero", "missing"]},
        "no_list": {"Key": "no_list"}})";

    const AvatarSetConfig& set = *registry.AvatarSetTable()->Item("faces");
    AvatarConfig* hero = registry.AvatarTable()->Item("a_hero");
    EXPECT_EQ(set.AvatarsList(), (std::vector<AvatarConfig*>{hero, hero}));
    // A set without a list is empty instead of failing the prewarm walk.
    EXPECT_TRUE(registry.AvatarSetTable()->Item("no_list")->AvatarsList().empty());

    // One id column can name a hero or a troop, so the expected value is the common IUnit
    // interface. Pointers of both row types convert to it when the cases are filled in.
    struct Case {
        const char* avatar;
        IUnit* unit;
    };
    const Case cases[] = {
        {"a_hero", registry.HeroTable()->Item("aria")},
        {"a_troop", registry.TroopsTable()->Item("footman")},
        {"a_lost", nullptr},
        {"a_free", nullptr},
    };
    // a_lost names a unit that does not exist and a_free names none, yet both give null. The
    // reference alone cannot tell a bad id from a free avatar; the id itself would have to be
    // read.
    for (const Case& c : cases)
        EXPECT_EQ(registry.AvatarTable()->Item(c.avatar)->RequiredUnitIdRef(), c.unit) << c.avatar;
}

// The three sets cover a valid offer id, an empty one and a missing one. The last two both give
// null, which marks a set with no next offer.
TEST(PremiumCampaignRowsTest, TasksNameTheirSetAndASetNamesTheOfferOfTheNext) {
    JsonFixtureRegistry registry;
    registry.Files["offerPremiumCampaign"] = R"({"sell_2": {"Key": "sell_2"}})";
    registry.Files["premiumCampaignTaskSet"] = R"({"set_1": {"Key": "set_1", "NextOfferId": "sell_2"},
        "set_2": {"Key": "set_2", "NextOfferId": ""}, "set_3": {"Key": "set_3"}})";
    registry.Files["premiumCampaignTask"] =
        R"({"t10": {"Key": "t10", "TargetCampaignLevel": 10, "GemsAmount": 50,
        "PremiumCampaignTaskSetId": "set_1"}})";

    auto* sets = registry.PremiumCampaignTaskSetTable();
    EXPECT_EQ(sets->Item("set_1")->NextOfferIdRef(), registry.OfferPremiumCampaignTable()->Item("sell_2"));
    EXPECT_EQ(sets->Item("set_2")->NextOfferIdRef(), nullptr);
    EXPECT_EQ(sets->Item("set_3")->NextOfferIdRef(), nullptr);

    const PremiumCampaignTaskConfig& task = *registry.PremiumCampaignTaskTable()->Item("t10");
    // The link runs from the task to its set. The set row in this test lists no tasks, so finding
    // the tasks of a set means going through the task table.
    EXPECT_EQ(task.PremiumCampaignTaskSetIdRef(), sets->Item("set_1"));
    EXPECT_EQ(task.TargetCampaignLevel(), 10);
    EXPECT_EQ(task.GemsAmount(), 50);
}

TEST(HeroCollectionRowsTest, ACollectionNamesItsCaptionIllustrationAndHeroes) {
    JsonFixtureRegistry registry;
    registry.Files["localization"] = R"({"col_name": {"key": "col_name", "value": "caption_col"}})";
    registry.Files["resourceBundleTemplate"] = R"({"col_art": {"Key": "col_art"}})";
    registry.Files["heroSet"] = R"({"set": {"Key": "set"}})";
    registry.Files["heroCollection"] =
        R"({"col": {"Key": "col", "Name": "col_name", "IllustrationId": "col_art",
        "HeroSetId": "set", "Order": 3}})";
    registry.Files["heroCollectionTask"] = R"({"task": {"Key": "task", "HeroCollectionId": "col"}})";

    const HeroCollectionConfig& collection = *registry.HeroCollectionTable()->Item("col");
    EXPECT_EQ(collection.NameRef(), registry.LocalizationTable()->Item("col_name"));
    EXPECT_EQ(collection.IllustrationIdRef(), registry.ResourceBundleTemplateTable()->Item("col_art"));
    EXPECT_EQ(collection.HeroSetIdRef(), registry.HeroSetTable()->Item("set"));
    EXPECT_EQ(collection.Order(), 3);
    // The task's reference is compared with the address of the row read above, so both lookups
    // must end at the same object in the collection table.
    EXPECT_EQ(registry.HeroCollectionTaskTable()->Item("task")->HeroCollectionIdRef(), &collection);
}

// The bundled sample rows of these features, as the services will find them.
class FeatureDataTest : public ::testing::Test {
protected:
    // The manager loads the bundled directory, and because it is a fixture member each test builds
    // its own. These tests check the data files, so editing a sample row can fail them without any
    // change in code.
    FixtureConfigManager manager{kData};
};

TEST_F(FeatureDataTest, TheSampleRouletteAndGloryRoadResolveEverythingTheyName) {
    // A loop over an empty table would pass without checking anything, so the test first makes
    // sure that there is at least one roulette.
    ASSERT_GT(manager->RouletteTable()->Count(), 0);
    for (auto&& [key, roulette] : *manager->RouletteTable()) {
        // The trace adds the row key to any failure inside this scope, since the same checks run
        // for each roulette.
        SCOPED_TRACE(key);
        EXPECT_NE(roulette->RouletteLinkIdRef(), nullptr);
        EXPECT_NE(roulette->RouletteRollLinkIdRef(), nullptr);
        EXPECT_NE(roulette->RouletteOfferIdRef(), nullptr);
        EXPECT_NE(roulette->RouletteX5OfferIdRef(), nullptr);
        EXPECT_NE(roulette->RouletteOfferHorseshoeIdRef(), nullptr);
        EXPECT_NE(roulette->RouletteX5OfferHorseshoeIdRef(), nullptr);
        EXPECT_NE(roulette->HeroIdRef(), nullptr);
        int steps = 0;
        for (auto&& [levelKey, level] : *manager->RouletteLevelTable()) {
            // Levels belong to a roulette through the shared line id, so those of other lines are
            // skipped before counting.
            if (level->RouletteLinkId() != roulette->RouletteLinkId())
                continue;
            ++steps;
            EXPECT_NE(level->RewardIdRef(), nullptr) << levelKey;
        }
        // At least one level must have matched. Without this, a mistyped link id would skip every
        // level and the reward checks above would not run at all.
        EXPECT_GT(steps, 0);
        int sectors = 0;
        for (auto&& [rollKey, roll] : *manager->RouletteRollTable()) {
            if (roll->RouletteRollLinkId() != roulette->RouletteRollLinkId())
                continue;
            ++sectors;
            EXPECT_NE(roll->RewardIdRef(), nullptr) << rollKey;
            // A weight of zero or less is not accepted for a sector of the sample wheel.
            EXPECT_GT(roll->Weight(), 0) << rollKey;
        }
        // One sector is not enough: the sample wheel needs at least two, so that a roll has more
        // than one possible result.
        EXPECT_GT(sectors, 1);
    }
    int named = 0;
    for (auto&& [key, level] : *manager->GloryRoadTable()) {
        EXPECT_NE(level->RewardIdRef(), nullptr) << key;
        // The id is optional. value_or("") treats a missing id and an empty one alike, and such
        // levels are skipped because a null reference is correct for them.
        if (level->NamedReward().value_or("").empty())
            continue;
        EXPECT_NE(level->NamedRewardRef(), nullptr) << key;
        ++named;
    }
    EXPECT_GT(manager->GloryRoadTable()->Count(), 2);
    // The sample track has exactly one named reward. Adding another to the data means changing
    // this number too.
    EXPECT_EQ(named, 1);
}

TEST_F(FeatureDataTest, TheSampleLibrarySeasonHasFloorsOfBothKindsAndAnOpenWindow) {
    int combat = 0;
    int treasure = 0;
    for (auto&& [key, entry] : *manager->LibrarySeasonEntryTable()) {
        SCOPED_TRACE(key);
        // The assertions here end the test because the following lines need the objects; a plain
        // expectation would go on to dereference a null level.
        ASSERT_NE(entry->SeasonIdRef(), nullptr);
        const ILibraryLevel* level = entry->LevelIdRef();
        ASSERT_NE(level, nullptr);
        EXPECT_NE(level->BackgroundTemplate(), nullptr);
        // The comparison gives a bool that adds 0 or 1, so each entry raises the counter of its
        // own level kind. Both counters must end above zero.
        combat += dynamic_cast<const LibraryLevelCombatConfig*>(level) != nullptr;
        treasure += dynamic_cast<const LibraryLevelTreasureConfig*>(level) != nullptr;
        // A currency id that is given must resolve, while an entry without one is accepted as it
        // is.
        if (!entry->UnlockCurrency().value_or("").empty()) {
            EXPECT_NE(entry->UnlockCurrencyRef(), nullptr);
        }
    }
    EXPECT_GT(combat, 0);
    EXPECT_GT(treasure, 0);
    // This second pass goes over the level table itself and so also covers levels that no season
    // entry names.
    for (auto&& [key, level] : *manager->LibraryLevelTable())
        EXPECT_NE(level->BackgroundTemplate(), nullptr) << key;

    // Open now, and for years to come; the window opens one second before StartAt.
    const int64_t now = 1798761600;  // 2027-01-01
    int open = 0;
    for (auto&& [key, window] : *manager->LibrarySchedulerTable()) {
        EXPECT_NE(window->SeasonIdRef(), nullptr) << key;
        // StartAt is widened before 1 is subtracted, so the sum is done in 64 bits and cannot
        // overflow. The end is exclusive: a window with StartAt equal to now + 1 counts as open,
        // and one with EndAt equal to now counts as closed.
        open += int64_t{window->StartAt()} - 1 <= now && now < window->EndAt();
    }
    // Exactly one window may be open at that moment, so overlapping windows in the sample data
    // would fail as well as a gap.
    EXPECT_EQ(open, 1);
}

TEST_F(FeatureDataTest, TheSampleRaceAvatarsCampaignAndCollectionsAreComplete) {
    ASSERT_GT(manager->RaceTable()->Count(), 0);
    for (auto&& [key, race] : *manager->RaceTable()) {
        SCOPED_TRACE(key);
        EXPECT_NE(race->NameRef(), nullptr);
        EXPECT_NE(race->EntranceChestIdRef(), nullptr);
        EXPECT_NE(race->RouletteLinkIdRef(), nullptr);
        // The lists would also be empty if their members were absent from the JSON, so this
        // catches a missing or misspelt list in the data.
        EXPECT_FALSE(race->Activities.empty());
        EXPECT_FALSE(race->Hints.empty());
    }
    for (auto&& [key, points] : *manager->RacePointTable())
        EXPECT_NE(points->RarityIdRef(), nullptr) << key;

    const AvatarSetConfig* quickMatch = manager->PvpConstants()->QuickMatchAvatarSetIdRef();
    ASSERT_NE(quickMatch, nullptr);
    // AvatarsList() drops blank and unknown ids but keeps repeats. Equal sizes therefore mean that
    // each id in the raw list resolved to an avatar.
    EXPECT_EQ(quickMatch->AvatarsList().size(), quickMatch->Avatars()->size());

    auto* sets = manager->PremiumCampaignTaskSetTable();
    // The chain and the task counts below are written for exactly three sets, and the loop looks
    // them up by key.
    ASSERT_EQ(sets->Count(), 3);
    // Each set's offer of the next set sells the following one; the third ends the chain.
    for (const auto& [from, to] : {std::pair{"premium_campaign_1", "premium_campaign_2"},
                                   std::pair{"premium_campaign_2", "premium_campaign_3"}}) {
        // The step to the next set takes two references: the set names an offer, and the offer
        // names the set it sells. For premium_campaign_1 the path has to end at the row of
        // premium_campaign_2.
        const OfferPremiumCampaignConfig* next = sets->Item(from)->NextOfferIdRef();
        ASSERT_NE(next, nullptr) << from;
        EXPECT_EQ(next->PremiumCampaignTaskSetIdRef(), sets->Item(to)) << from;
    }
    EXPECT_EQ(sets->Item("premium_campaign_3")->NextOfferIdRef(), nullptr);
    for (auto&& [setKey, set] : *sets) {
        int tasks = 0;
        for (auto&& [key, task] : *manager->PremiumCampaignTaskTable())
            tasks += task->PremiumCampaignTaskSetIdRef() == set;
        // Each set must have five tasks, so a task assigned to the wrong set would change two
        // counts.
        EXPECT_EQ(tasks, 5) << setKey;
    }

    // Two collections with heroes and tasks, and two shown as coming soon: one with an empty
    // hero set, one without a set.
    ASSERT_EQ(manager->HeroCollectionTable()->Count(), 4);
    int comingSoon = 0;
    for (auto&& [key, collection] : *manager->HeroCollectionTable()) {
        SCOPED_TRACE(key);
        EXPECT_NE(collection->NameRef(), nullptr);
        int tasks = 0;
        for (auto&& [taskKey, task] : *manager->HeroCollectionTaskTable())
            tasks += task->HeroCollectionIdRef() == collection && task->RewardCurrencyIdRef() != nullptr;
        // The null test has to come first: the || stops there when the collection has no set, so
        // Heroes() is called only on a set that exists.
        if (collection->HeroSetIdRef() == nullptr || collection->HeroSetIdRef()->Heroes().empty()) {
            ++comingSoon;
            // A collection without heroes must have no tasks with a resolved reward. The continue
            // then skips the checks below, so such a collection may lack an illustration.
            EXPECT_EQ(tasks, 0) << "tasks need a hero set";
            continue;
        }
        EXPECT_NE(collection->IllustrationIdRef(), nullptr);
        EXPECT_GT(tasks, 0);
    }
    // Of the four collections two must be without heroes, which leaves two that went through the
    // illustration and task checks above.
    EXPECT_EQ(comingSoon, 2);
}

}  // namespace
}  // namespace Model::Configs
