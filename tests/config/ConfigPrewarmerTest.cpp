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
#include "config/battle/UnitSetConfig.h"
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
