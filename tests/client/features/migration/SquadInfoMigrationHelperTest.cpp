// Card names of older saves: keys stay, squad-info names become the first matching row's key,
// troops and heroes are looked up apart, and a shared squad-info name stops the map's build.

#include "client/features/migration/SquadInfoMigrationHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Client {
namespace {

using Meta::Army::SquadData;

// A config manager over a fixture folder, owned as the program owns its own; the troops
// table can be given another text.
std::shared_ptr<Model::Configs::IConfigManager> ManagerOver(const std::string& folder,
                                                            const std::string& troops = {}) {
    auto storage = std::make_shared<Model::Configs::Testing::FolderStorage>(folder);
    if (!troops.empty()) storage->SetText("/common/troops.json", troops);
    return std::make_shared<::Config::ConfigManager>(storage, nullptr);
}

const std::shared_ptr<Model::Configs::IConfigManager>& ConfigsShared() {
    static const auto configs = ManagerOver(EMBER_SOURCE_DIR "/tests/client/features/migration/configs");
    return configs;
}
Model::Configs::IConfigManager& Configs() { return *ConfigsShared(); }
const std::shared_ptr<Model::Configs::IConfigManager>& SharedNameConfigs() {
    static const auto configs = ManagerOver(EMBER_SOURCE_DIR "/tests/client/features/migration/configs_shared");
    return configs;
}

TEST(SquadInfoMigrationHelper, KeysStaySquadInfoNamesBecomeKeysAndUnknownNamesAreKept) {
    const auto& troops = *Configs().TroopsTable();
    struct Case {
        std::string name;
        bool isSquadInfo;
        std::string key;
    };
    const std::vector<Case> cases{
        {"footman", false, "footman"},   // a key, though also pikeman's squad-info name
        {"ArcherSquad", true, "archer"},
        {"FootmanSquad", true, "footman"},
        {"EmberKnight", false, "EmberKnight"},  // a hero's name is not a troop's
        {"nobody", false, "nobody"},
    };
    for (const auto& c : cases) {
        std::string key = "unset";
        EXPECT_EQ(SquadInfoMigrationHelper::IsSquadInfoFormat(c.name, troops, key), c.isSquadInfo) << c.name;
        EXPECT_EQ(key, c.key) << c.name;
    }

    std::vector<SquadData> squads{{1, "ArcherSquad", 2, 0}, {2, "scout", 1, 3}, {3, "nobody", 1, 4}};
    SquadInfoMigrationHelper::EnsureSquadKey(squads, troops);
    EXPECT_EQ(squads[0], SquadData(1, "archer", 2, 0));
    EXPECT_EQ(squads[1], SquadData(2, "scout", 1, 3));
    EXPECT_EQ(squads[2], SquadData(3, "nobody", 1, 4));

    SquadData hero(4, "EmberKnight", 3, 0);
    SquadInfoMigrationHelper::EnsureSquadKey(hero, *Configs().HeroTable());
    EXPECT_EQ(hero.Name, "ember_knight");
}

TEST(SquadInfoMigrationHelper, TheTroopAndHeroMapsAreApart) {
    EXPECT_EQ(SquadInfoMigrationHelper::GetKeyBySquadInfoName(ConfigsShared(), "ArcherSquad"), "archer");
    EXPECT_EQ(SquadInfoMigrationHelper::GetKeyBySquadInfoName(ConfigsShared(), "footman"), "pikeman");
    EXPECT_EQ(SquadInfoMigrationHelper::GetHeroKeyBySquadInfoName(ConfigsShared(), "EmberKnight"), "ember_knight");
    EXPECT_THROW(SquadInfoMigrationHelper::GetKeyBySquadInfoName(ConfigsShared(), "EmberKnight"), Ember::Exception);
    EXPECT_THROW(SquadInfoMigrationHelper::GetHeroKeyBySquadInfoName(ConfigsShared(), "ArcherSquad"), Ember::Exception);
}

TEST(SquadInfoMigrationHelper, TwoTroopsSharingASquadInfoNameStopTheMapAndTheFirstRowWins) {
    EXPECT_THROW(SquadInfoMigrationHelper::GetKeyBySquadInfoName(SharedNameConfigs(), "Line"), Ember::ArgumentException);
    std::string key;
    EXPECT_TRUE(SquadInfoMigrationHelper::IsSquadInfoFormat("Line", *SharedNameConfigs()->TroopsTable(), key));
    EXPECT_EQ(key, "footman");
}

// Managers come and go (a second start-up in the process makes its own): each gets the maps
// of its own tables, though the allocator may well place it where an earlier one was.
TEST(SquadInfoMigrationHelper, ALaterConfigManagerGetsTheMapsOfItsOwnTables) {
    const std::string renamed = R"({"longbow": {"Key": "longbow", "SquadInfoName": "ArcherSquad"}})";
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const bool isRenamed = round % 2 == 1;
        auto configs = ManagerOver(EMBER_SOURCE_DIR "/tests/client/features/migration/configs",
                                   isRenamed ? renamed : std::string());
        EXPECT_EQ(SquadInfoMigrationHelper::GetKeyBySquadInfoName(configs, "ArcherSquad"),
                  isRenamed ? "longbow" : "archer");
    }
    EXPECT_THROW(SquadInfoMigrationHelper::GetKeyBySquadInfoName(nullptr, "ArcherSquad"),
                 Ember::ArgumentNullException);
}

}  // namespace
}  // namespace Client
