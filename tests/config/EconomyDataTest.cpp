// The bundled game data after a full prewarm: every reference of the currency, resource,
// store, born bonus, credentials, community, notification, expedition, arena and clan rows
// that the data names is resolved, and so are the asset and currency names of the rows that
// point at them; no table of the economy rows is left empty.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include "config/ConfigPrewarmer.h"
#include "config/ConfigRowWalks.h"
#include "config/ConfigRows.h"
#include "config/battle/FixtureConfigManager.h"

namespace Model::Configs {
namespace {

using Testing::FixtureConfigManager;

// The path is built by joining adjacent literals, so EMBER_SOURCE_DIR has to expand to a string
// literal.
constexpr const char* kData = EMBER_SOURCE_DIR "/data/configs";

// The tables whose every reference must resolve.
const std::set<std::string_view> kLeafTables{"currency",
                                             "currencyLimits",
                                             "resource",
                                             "resourceReward",
                                             "bundle",
                                             "resourceBundleSprite",
                                             "resourceBundleTemplate",
                                             "sku",
                                             "liveEventStage",
                                             "bornBonus",
                                             "credentials",
                                             "communityConstants",
                                             "localNotifications",
                                             "alias",
                                             "expedition",
                                             "expeditionFaction",
                                             "expeditionGlobalGoal",
                                             "expeditionMapSlot",
                                             "expeditionTask",
                                             "expeditionTaskSet",
                                             "pvpLeague",
                                             "pvpExtraBattles",
                                             "pvpMatches",
                                             "tournament",
                                             "clanAvatar",
                                             "clanConstants",
                                             "clanRegion",
                                             "clanRole"};

// References of other rows that name these tables' rows.
const std::set<std::pair<std::string_view, std::string_view>> kNamingMembers{
    {"hero", "BattleLogicTemplate"},
    {"heroSkin", "BattleTemplate"},
    {"heroSkin", "ShowcaseTemplate"},
    {"heroSkin", "GachaTemplate"},
    {"heroSkin", "Icon"},
    {"campaignLocationSkin", "LocationArtId"},
    {"campaignLocationSkin", "LocationTemplateId"},
    {"campaignLocationSkin", "LobbyTemplateId"},
    {"armyFieldConfig", "CameraSettingsTemplate"},
    {"constants", "ArenaLocationTemplateId"},
    {"location", "LocationTemplateId"},
    {"lobbyBackground", "LobbyTemplate"},
    {"troops", "Icon"},
    {"troops", "PlayerTemplate"},
    {"troops", "EnemyTemplate"},
    {"abilityInfo", "IconId"},
    {"heroLevel", "UpgradeCurrency"},
    {"rarity", "FusePriceCurreny"},
    {"campaignChest", "CurrencyInWalletId"},
};

// Each test gets its own fixture object, so tables loaded by one test and the count it gathers do
// not carry over into the next.
class EconomyDataTest : public ::testing::Test {
protected:
    FixtureConfigManager manager{kData};

    // "table row.member -> key" for every checked reference that names a key and reaches no row.
    std::vector<std::string> Dangling(std::string_view table, const ConfigRowWalk& walk, void* value) {
        std::vector<std::string> dangling;
        // A table that came back null adds neither entries nor checks; the test on empty economy
        // tables reports it instead, if it belongs to that folder.
        if (value == nullptr)
            return dangling;
        // A leaf table has all its references checked. Any other table is checked only for the
        // pairs in kNamingMembers, so a hero row is looked at for BattleLogicTemplate and its
        // other references are passed over.
        const bool everyMember = kLeafTables.contains(table);
        walk.ForEachRow(value, [&](const IConfig& row) {
            // Write and Visit work on an untyped pointer, so they must be given the owner the walk
            // derives from the row. The address of the IConfig base may differ from it, and a void
            // pointer would hide the mistake.
            const void* owner = walk.OwnerOf(row);
            for (const ConfigMember& member : walk.Members().Members()) {
                if (member.Kind != ConfigMemberKind::Reference)
                    continue;
                if (!everyMember && !kNamingMembers.contains({table, member.Name}))
                    continue;
                // Counted before the key is looked at, so a reference with a null or empty key
                // counts too. The total says how many references were examined, not how many
                // resolved.
                ++checked_;
                // A reference is written as its key. Anything but a non-empty string means the row
                // names nothing here, which is allowed.
                const boost::json::value key = member.Write(owner, {});
                if (!key.is_string() || key.get_string().empty())
                    continue;
                // Visit reports a row through the callback, so a callback that does not run means
                // the key led nowhere. A hero whose BattleLogicTemplate is "x" with no such row
                // gives "hero BattleLogicTemplate -> x".
                bool reached = false;
                member.Visit(owner, [&](const ConfigReached&) { reached = true; });
                if (!reached) {
                    dangling.push_back(std::string(table) + " " + std::string(member.Name) + " -> " +
                                       std::string(key.get_string()));
                }
            }
        });
        return dangling;
    }

    int checked_ = 0;
};

TEST_F(EconomyDataTest, EveryReferenceTheseRowsNameIsResolvedAfterThePrewarm) {
    // The prewarm comes before the walk because the test is about the state it leaves behind.
    ConfigPrewarmer().Prewarm(*manager);

    // Entries of all tables are gathered and compared once at the end, so a single failure prints
    // the full list of dangling references.
    std::vector<std::string> dangling;
    auto check = [&](std::string_view table, const ConfigRowWalk& walk, void* value) {
        for (std::string& entry : Dangling(table, walk, value))
            dangling.push_back(std::move(entry));
    };
// The kind token picks the accessor: a Keyed table is read through BaseTable(), a Single one
// through Base(). For currency and Currency the Keyed form becomes check("currency",
// CurrencyRowWalk(), manager->CurrencyTable()).
#define EMBER_CHECK_TABLE_Keyed(tableName, Base) check(#tableName, Base##RowWalk(), manager->Base##Table());
#define EMBER_CHECK_TABLE_Single(tableName, Base) check(#tableName, Base##RowWalk(), manager->Base());
#define EMBER_CHECK_TABLE(kind, tableName, Base, folder, composites) EMBER_CHECK_TABLE_##kind(tableName, Base)
    // The table list calls the macro once per table, so a table added to the list is checked here
    // without touching this test. The helper macros are undefined afterwards because the next test
    // defines the same names with other parameters.
    EMBER_CONFIG_TABLES(EMBER_CHECK_TABLE)
#undef EMBER_CHECK_TABLE
#undef EMBER_CHECK_TABLE_Single
#undef EMBER_CHECK_TABLE_Keyed

    EXPECT_EQ(dangling, std::vector<std::string>{});
    // Guards against a pass on nothing: if the walks yielded no rows or the member names stopped
    // matching, the dangling list would be empty as well.
    EXPECT_GT(checked_, 100);
}

TEST_F(EconomyDataTest, EveryEconomyTableHoldsRowsThePrewarmWalks) {
    ConfigPrewarmer().Prewarm(*manager);

    std::vector<std::string> empty;
    auto check = [&](std::string_view table, std::string_view folder, const ConfigRowWalk& walk,
                     void* value) {
        // The walk covers the whole table list, and tables of other folders are dropped here by
        // name.
        if (folder != "economy")
            return;
        // A null table keeps the count at zero, so it is reported the same way as a table that
        // loaded without rows.
        int rows = 0;
        if (value != nullptr)
            walk.ForEachRow(value, [&](const IConfig&) { ++rows; });
        if (rows == 0)
            empty.emplace_back(table);
    };
#define EMBER_CHECK_TABLE_Keyed(tableName, folder, Base) \
    check(#tableName, #folder, Base##RowWalk(), manager->Base##Table());
#define EMBER_CHECK_TABLE_Single(tableName, folder, Base) \
    check(#tableName, #folder, Base##RowWalk(), manager->Base());
// Unlike in the test above, the folder is handed on, so that the helper can turn the bare token
// into the string that check compares.
#define EMBER_CHECK_TABLE(kind, tableName, Base, folder, composites) \
    EMBER_CHECK_TABLE_##kind(tableName, folder, Base)
    EMBER_CONFIG_TABLES(EMBER_CHECK_TABLE)
#undef EMBER_CHECK_TABLE
#undef EMBER_CHECK_TABLE_Single
#undef EMBER_CHECK_TABLE_Keyed

    EXPECT_EQ(empty, std::vector<std::string>{});
}

// Every level offers every faction of the map and counts only goals that exist; the extra
// battles are numbered from 1 without gaps.
TEST_F(EconomyDataTest, TheExpeditionLevelsNameEveryFactionAndTheExtraBattlesCountFromOne) {
    const auto* factions = manager->ExpeditionFactionTable();
    // With a single faction or none the comparison below would prove little, so the test stops
    // here.
    ASSERT_GT(factions->Count(), 1);
    // The factions are compared both ways: each one a level lists must exist in the table, and
    // each one in the table must be listed by the level.
    for (auto&& level : *manager->ExpeditionGlobalLevelTable()) {
        std::vector<std::string> listed;
        for (auto&& entry : level.second->ExpeditionAvailability()) {
            EXPECT_TRUE(factions->ContainsKey(entry.first)) << level.first << " " << entry.first;
            listed.push_back(entry.first);
        }
        for (auto&& faction : *factions)
            EXPECT_NE(std::find(listed.begin(), listed.end(), faction.first), listed.end())
                << level.first << " " << faction.first;
        for (auto&& goal : level.second->ProgressRequirements())
            EXPECT_TRUE(manager->ExpeditionGlobalGoalTable()->ContainsKey(goal.first)) << goal.first;
    }
    std::vector<int32_t> indices;
    for (auto&& row : *manager->PvpExtraBattlesTable())
        indices.push_back(row.second->Index());
    // The table's iteration order is not relied on. After sorting, position i must hold i + 1: 3,
    // 1, 2 passes, while 1, 3 fails at position 1, where 2 is expected, and so does a repeated 1.
    std::sort(indices.begin(), indices.end());
    for (size_t i = 0; i < indices.size(); ++i)
        EXPECT_EQ(indices[i], static_cast<int32_t>(i + 1));
}

TEST_F(EconomyDataTest, TheWalletFindsItsFixedCurrenciesAndTheShippedSecretsAreDummies) {
    for (const char* key : {"LibraryKey", "TalentSphere"})
        EXPECT_TRUE(manager->CurrencyTable()->ContainsKey(key)) << key;
    const CurrencyConfig& keys = *manager->CurrencyTable()->Item("LibraryKey");
    EXPECT_GT(keys.GenerationIntervalInSeconds(), 0);
    // Compares addresses: the alias must lead to the very row object the table holds, not to an
    // equal copy.
    EXPECT_EQ(manager->Alias()->LibraryKeyCurrencyIdRef(), &keys);

    const CredentialsConfig& credentials = *manager->Credentials();
    // Fatal on purpose, since the next line dereferences the optional.
    ASSERT_TRUE(credentials.AuthUrl().has_value());
    EXPECT_EQ(credentials.AuthUrl()->back(), '/');
    // A missing link becomes an empty string, in which the search finds nothing, so absence fails
    // as well. The .invalid top-level domain is reserved and does not resolve, so the bundled data
    // cannot reach a real host.
    for (const std::optional<std::string>* url : {&credentials.AuthUrl(), &credentials.HandshakeUrl()}) {
        EXPECT_NE(url->value_or("").find(".invalid/"), std::string::npos) << url->value_or("");
    }
    for (const SecretText* secret :
         {&credentials.TracewingKey(), &credentials.MetricsKey(), &credentials.GrpcClientKey()}) {
        // With start position 0, rfind can match only at the beginning, which makes this a prefix
        // test. A missing secret turns into "" and fails it.
        EXPECT_EQ(secret->Reveal().value_or("").rfind("dummy-", 0), 0u) << secret->Reveal().value_or("");
    }
}

TEST(EconomyDataTextsTest, EveryNotificationHasItsTextsInEveryLanguage) {
    for (const char* language : {"en", "de"}) {
        // The language is fixed when the manager is built, so every language gets a manager of its
        // own instead of the shared fixture.
        FixtureConfigManager manager{kData, language};
        // The texts sit beside the configs folder, not inside it.
        std::ifstream in(std::string(EMBER_SOURCE_DIR "/data/localization/") + language + ".json");
        std::stringstream texts;
        texts << in.rdbuf();
        // The text file is handed over before the first table is read, so the references resolved
        // below can find it.
        manager.SetFile(std::string("/localization/") + language + ".json", texts.str());
        ASSERT_GT(manager->LocalNotificationsTable()->Count(), 0);
        for (auto&& entry : *manager->LocalNotificationsTable()) {
            for (const LocalizationConfig* text : {entry.second->TitleRef(), entry.second->TextRef()}) {
                // Stops the whole test, later languages included, because the next line
                // dereferences the pointer.
                ASSERT_NE(text, nullptr) << entry.first;
                // A value that starts with '[' counts as no text for this language.
                EXPECT_NE(text->Value().front(), '[') << language << ": " << text->Value();
            }
        }
    }
}

}  // namespace
}  // namespace Model::Configs
