#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "config/ConfigManager.h"
#include "config/ConfigPrewarmer.h"
#include "config/FileConfigStorage.h"
#include "config/LocalizationConfig.h"
#include "config/battle/AbilityAddUnitAbilityConfig.h"
#include "config/battle/AbilityHexConfig.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/BossConfig.h"
#include "config/battle/BossLevelConfig.h"
#include "config/battle/ForcedStatValues.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/battle/UnitSetConfig.h"
#include "battle/kit/FakeUnit.h"
#include "JsonFixtureRegistry.h"
#include "TestRegistry.h"

namespace Model::Configs {
namespace {

// Counts the translations the walk asks for.
class CountingRegistry : public Testing::JsonFixtureRegistry {
public:
    int Translations = 0;
    std::string Localize(const std::string& key) override {
        ++Translations;
        return JsonFixtureRegistry::Localize(key);
    }
};

class ConfigPrewarmerTest : public ::testing::Test {
protected:
    void SetUp() override {
        registry.Files["abilityAddUnitAbility"] =
            R"({"add": {"key": "add", "AbilityInfoId": "info", "AddAbilityId": "hex", "Units": "set"},
                "dangling": {"key": "dangling", "AddAbilityId": "missing"}})";
        registry.Files["abilityHex"] = R"({"hex": {"key": "hex", "AbilityInfoId": "info"}})";
        registry.Files["abilityInfo"] = R"({"info": {"key": "info"}})";
        registry.Files["unitSet"] = R"({"set": {"key": "set"}})";
        registry.Files["localization"] =
            R"({"hello": {"key": "hello", "value": "greeting"}, "bye": {"key": "bye", "value": "farewell"}})";
        registry.Files["statAlias"] = R"({"ControlStats": []})";
        registry.Texts["greeting"] = "Hi";
    }

    CountingRegistry registry;
};

TEST_F(ConfigPrewarmerTest, ResolvesEveryReferenceOfEveryReachableRowOnce) {
    ConfigPrewarmer prewarmer;
    prewarmer.Prewarm(registry);

    // Changing the keys afterwards shows that every reference was resolved and cached by the walk,
    // the one to an interface (through the composite ability table) included.
    auto* add = registry.AbilityAddUnitAbilityTable()->Item("add");
    auto* hex = registry.AbilityHexTable()->Item("hex");
    auto* info = registry.AbilityInfoTable()->Item("info");
    add->SetAddAbilityId("dangling");
    add->SetAbilityInfoId("missing");
    add->SetUnits("missing");
    hex->SetAbilityInfoId("missing");
    EXPECT_EQ(add->AddAbilityIdRef(), static_cast<IAbility*>(hex));
    EXPECT_EQ(add->AbilityInfoIdRef(), info);
    EXPECT_EQ(add->UnitsRef(), registry.UnitSetTable()->Item("set"));
    EXPECT_EQ(hex->AbilityInfoIdRef(), info);

    // A key that names no row stays null for good, and the rest of the walk went on.
    auto* dangling = registry.AbilityAddUnitAbilityTable()->Item("dangling");
    dangling->SetAddAbilityId("hex");
    EXPECT_EQ(dangling->AddAbilityIdRef(), nullptr);

    // Every localisation row was translated once.
    EXPECT_EQ(registry.Translations, 2);
}

TEST_F(ConfigPrewarmerTest, AVisitorWalksARegistryOnlyOnce) {
    ConfigPrewarmer prewarmer;
    prewarmer.Prewarm(registry);
    ASSERT_EQ(registry.Translations, 2);
    prewarmer.Prewarm(registry);
    EXPECT_EQ(registry.Translations, 2);

    // A new visitor walks again (texts are translated on every read).
    ConfigPrewarmer again;
    again.Prewarm(registry);
    EXPECT_EQ(registry.Translations, 4);
}

TEST(ConfigPrewarmerUnitTest, UnitsAreWalkedAsRowsAndThroughTheUnitTable) {
    CountingRegistry registry;
    registry.Files["troops"] = R"({"knight": {"Key": "knight"}})";
    registry.Files["troopsLevel"] = R"({"knight_1": {"Key": "knight_1", "TroopId": "knight", "Level": 1}})";
    registry.Files["troopsAbility"] =
        R"({"knight_1_slash": {"Key": "knight_1_slash", "TroopLevelId": "knight_1", "DefaultAbilityId": "slash"}})";
    registry.Files["abilityMelee"] = R"({"slash": {"Key": "slash", "AbilityInfoId": "slash"}})";
    registry.Files["abilityInfo"] = R"({"slash": {"Key": "slash"}})";
    registry.Files["boss"] = R"({"golem": {"Key": "golem"}})";
    registry.Files["bossLevel"] = R"({"golem_1": {"Key": "golem_1", "BossId": "golem", "Level": 1}})";
    registry.Files["statAlias"] = R"({"ControlStats": []})";
    ConfigPrewarmer prewarmer;
    prewarmer.Prewarm(registry);

    // Both level maps of the troop and the boss were built by the walk: a level number changed
    // afterwards does not move them.
    auto* level = registry.TroopsLevelTable()->Item("knight_1");
    level->SetLevel(9);
    const TroopsConfig& knight = *registry.TroopsTable()->Item("knight");
    EXPECT_TRUE(knight.Levels().ContainsKey(1));
    EXPECT_TRUE(knight.LevelStats().ContainsKey(1));
    EXPECT_EQ(knight.MaxLevel(), 1);
    auto* golemLevel = registry.BossLevelTable()->Item("golem_1");
    golemLevel->SetLevel(9);
    EXPECT_TRUE(registry.BossTable()->Item("golem")->LevelStats().ContainsKey(1));
    EXPECT_EQ(level->DefaultAbility(), (*registry.AbilityTable())["slash"]);
    // The boss level's placeholder attack is no row: reached as an ability without an error.
    EXPECT_NE(golemLevel->DefaultAbility(), nullptr);
}

TEST(ConfigPrewarmerUnitTest, AUnitThatIsNoRowHasItsInterfaceMembersRead) {
    CountingRegistry registry;
    registry.Files["abilityMelee"] = R"({"slash": {"Key": "slash", "AbilityInfoId": "slash"}})";
    registry.Files["abilityInfo"] = R"({"slash": {"Key": "slash"}})";
    IAbility* slash = (*registry.AbilityTable())["slash"];
    ForcedStatValues stats(1, 3, 100, 10, 0, 0, 0, 0, 0, 0, 0, 50, {slash, nullptr}, nullptr, slash, 0, 0);
    Battle::TestKit::FakeUnit unit("fake");
    unit.levelStats.Add(1, &stats);
    const IUnit* asUnit = &unit;

    std::vector<std::string> reached;
    Detail::VisitProduced(asUnit, [&](const ConfigReached& r) {
        reached.push_back(std::string(r.DeclaredType == typeid(IUnit) ? "IUnit" : "other") +
                          (r.Row == nullptr ? " no row" : " row"));
        ASSERT_NE(r.VisitInterface, nullptr);
        r.VisitInterface(r.Interface, [&](const ConfigReached& member) {
            reached.push_back(std::string(member.DeclaredType == typeid(IUnitStats) ? "IUnitStats" : "other") +
                              (member.Row == nullptr ? " no row" : " row"));
            member.VisitInterface(member.Interface, [&](const ConfigReached& ability) {
                EXPECT_EQ(ability.DeclaredType, typeid(IAbility));
                EXPECT_EQ(ability.Row, dynamic_cast<const IConfig*>(slash));
                reached.push_back("IAbility row");
            });
        });
    });
    // The stats' abilities (the null one skipped), then the default ability.
    EXPECT_EQ(reached, (std::vector<std::string>{"IUnit no row", "IUnitStats no row", "IAbility row", "IAbility row"}));
}

TEST(ConfigPrewarmerFailureTest, AFailingTableLoadEndsTheWalkAndKeepsWhatWasLoaded) {
    Testing::TestRegistry registry;
    registry.MakeMissingTables = true;
    registry.OnLoad = [](const std::string& name) {
        if (name == "abilityInfo") throw std::runtime_error("abilityInfo is broken");
    };
    ConfigPrewarmer prewarmer;
    try {
        prewarmer.Prewarm(registry);
        FAIL() << "the walk should fail";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "abilityInfo is broken");
    }
    // Tables read before the failure stay loaded; nothing after it was read.
    EXPECT_NE(registry.Alias(), nullptr);
    EXPECT_EQ(registry.Loads("alias"), 1);
    EXPECT_EQ(registry.Loads("abilityInfo"), 1);
    EXPECT_EQ(registry.Loads("localization"), 0);
}

// Counts every file the manager reads.
class CountingStorage : public Config::IConfigStorage {
public:
    explicit CountingStorage(std::filesystem::path folder)
        : files_(std::move(folder), std::make_shared<Config::CompletedPrewarmer>()) {}
    int Reads = 0;
    bool IsPrewarmed() const override { return files_.IsPrewarmed(); }
    void Prewarm() override { files_.Prewarm(); }
    std::string ReadTextFile(const std::string& path) override {
        ++Reads;
        return files_.ReadTextFile(path);
    }

private:
    Config::FileConfigStorage files_;
};

TEST(ConfigPrewarmerDataTest, TheShippedDataIsWalkedWholeAndASecondWalkReadsNoFile) {
    auto storage = std::make_shared<CountingStorage>(std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs");
    auto manager = std::make_shared<Config::ConfigManager>(storage, nullptr);

    ConfigPrewarmer first;
    first.Prewarm(*manager);
    const int reads = storage->Reads;
    EXPECT_GE(reads, static_cast<int>(ConfigManagerGenerated::Properties().size()) - 15);

    ConfigPrewarmer second;
    second.Prewarm(*manager);
    EXPECT_EQ(storage->Reads, reads);
}

}  // namespace
}  // namespace Model::Configs
