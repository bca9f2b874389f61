// Card names of older saves: keys stay, squad-info names become the first matching row's key,
// troops and heroes are looked up apart, and a shared squad-info name stops the map's build.

#include "client/features/migration/SquadInfoMigrationHelper.h"

#include <gtest/gtest.h>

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

// One table fixture per process: the name maps are kept per table.
Model::Configs::IConfigManager& Configs() {
    static Model::Configs::Testing::FixtureConfigManager configs{EMBER_SOURCE_DIR
                                                                 "/tests/client/features/migration/configs"};
    return *configs.Manager();
}
Model::Configs::IConfigManager& SharedNameConfigs() {
    static Model::Configs::Testing::FixtureConfigManager configs{
        EMBER_SOURCE_DIR "/tests/client/features/migration/configs_shared"};
    return *configs.Manager();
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
    EXPECT_EQ(SquadInfoMigrationHelper::GetKeyBySquadInfoName(Configs(), "ArcherSquad"), "archer");
    EXPECT_EQ(SquadInfoMigrationHelper::GetKeyBySquadInfoName(Configs(), "footman"), "pikeman");
    EXPECT_EQ(SquadInfoMigrationHelper::GetHeroKeyBySquadInfoName(Configs(), "EmberKnight"), "ember_knight");
    EXPECT_THROW(SquadInfoMigrationHelper::GetKeyBySquadInfoName(Configs(), "EmberKnight"), Ember::Exception);
    EXPECT_THROW(SquadInfoMigrationHelper::GetHeroKeyBySquadInfoName(Configs(), "ArcherSquad"), Ember::Exception);
}

TEST(SquadInfoMigrationHelper, TwoTroopsSharingASquadInfoNameStopTheMapAndTheFirstRowWins) {
    EXPECT_THROW(SquadInfoMigrationHelper::GetKeyBySquadInfoName(SharedNameConfigs(), "Line"), Ember::ArgumentException);
    std::string key;
    EXPECT_TRUE(SquadInfoMigrationHelper::IsSquadInfoFormat("Line", *SharedNameConfigs().TroopsTable(), key));
    EXPECT_EQ(key, "footman");
}

}  // namespace
}  // namespace Client
