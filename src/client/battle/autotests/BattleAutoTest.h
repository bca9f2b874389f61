#pragma once
// The auto-test assets as the editor authors them, in floats and engine vectors, and their
// conversion to the battle's fixed-point test data. Our own JSON form stands in for the
// editor's asset files.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/content/BattleAutoTestData.h"
#include "battle/world/CharacterGroup.h"
#include "math/OrderedDictionary.h"
#include "platform/math/Vector3.h"
#include "records/modes/BattleMode.h"

namespace Model::Configs {
class IConfigManager;
class IUnit;
class IUnitStats;
}  // namespace Model::Configs

namespace Client {

struct BattleAutoTestUnitAbilitySettings {
    float Cooldown = 0.0F;
    // The id of the unit to target.
    std::optional<std::string> TargetId;

    Battle::BattleAutoTestUnitAbilitySettingsData ToData() const;
};

struct BattleAutoTestUnitModifiers {
    float DelayFromStart = 0.0F;
    bool GodMode = false;
    bool OneShot = false;
    bool NoDamageDefaultAbility = false;
    bool DontMove = false;

    Battle::BattleAutoTestUnitModifiersData ToData() const;
};

struct HeroCollectionLevel {
    std::optional<std::string> HeroCollectionId;
    int32_t Level = 0;
    // Percent.
    float HealthBonus = 0.0F;
    float AttackBonus = 0.0F;

    std::string ToString() const;
    Battle::HeroCollectionLevelData ToData() const;
};

class BattleAutoTestUnit {
public:
    using SpecialAbilityMap =
        Battle::Utils::OrderedCollections::OrderedDictionary<std::string, BattleAutoTestUnitAbilitySettings>;

    BattleAutoTestUnit() = default;
    // Deep; the copy is never duplicated again.
    BattleAutoTestUnit(const BattleAutoTestUnit& other);
    BattleAutoTestUnit& operator=(const BattleAutoTestUnit& other);
    BattleAutoTestUnit(BattleAutoTestUnit&&) = default;
    BattleAutoTestUnit& operator=(BattleAutoTestUnit&&) = default;
    ~BattleAutoTestUnit();

    // The troop row of UnitKey, else the hero row, else the boss row, else none.
    const Model::Configs::IUnit* Config(Model::Configs::IConfigManager& configManager) const;
    // The config's stats of Level, or none.
    const Model::Configs::IUnitStats* Stats(Model::Configs::IConfigManager& configManager) const;

    Battle::BattleAutoTestUnitData ToData() const;

    // Digits for tests that feed the battle report.
    std::optional<std::string> Id;
    std::optional<std::string> UnitKey;
    int32_t Level = 0;
    Battle::CharacterGroup Group = Battle::CharacterGroup::Player;
    Platform::Vector3 Position;
    float CreationDelay = 0.0F;
    BattleAutoTestUnitAbilitySettings DefaultAbility;
    // In the editor's order; the editor fixes the keys.
    SpecialAbilityMap SpecialAbilities;
    std::vector<BattleAutoTestUnitModifiers> Modifiers;
    std::optional<std::string> Talent;
    bool Foldout = true;
    int32_t DuplicateCount = 1;
    float DuplicatePositionOffset = 1.0F;
};

class BattleAutoTest {
public:
    BattleAutoTest() = default;
    BattleAutoTest(const BattleAutoTest&) = default;
    BattleAutoTest& operator=(const BattleAutoTest&) = default;
    virtual ~BattleAutoTest();

    virtual Meta::Modes::BattleMode Mode() const { return Meta::Modes::BattleMode::AutoTest; }

    std::unique_ptr<Battle::BattleAutoTestData> ToData() const;
    // (health bonus sum, attack bonus sum) of the player's side (group 0) or the enemy's.
    std::pair<float, float> GetTotalBonus(Battle::CharacterGroup group) const;

    virtual std::unique_ptr<Battle::BattleAutoTestData> CreateData() const;
    virtual void FillData(Battle::BattleAutoTestData& data) const;

    // The asset's name: its test key.
    std::string Name;
    std::optional<std::string> Comment;
    std::vector<BattleAutoTestUnit> Units;
    std::vector<std::string> UnitIdsCache;
    std::vector<std::string> UnitIdsLabels;
    bool IsCameraSet = false;
    float ZoomValue = 0.0F;
    Platform::Vector3 CameraPosition;
    float TimeScale = 1.0F;
    std::vector<HeroCollectionLevel> PlayerHeroCollections;
    std::vector<HeroCollectionLevel> EnemyHeroCollections;
    bool ExcludeFromValidation = false;
};

class BattleAutoTestBoss final : public BattleAutoTest {
public:
    ~BattleAutoTestBoss() override;

    Meta::Modes::BattleMode Mode() const override { return Meta::Modes::BattleMode::AutoTestBoss; }

    // The key of the first enemy unit whose config is a boss; none otherwise.
    std::optional<std::string> BossId(Model::Configs::IConfigManager& configManager) const;

    std::unique_ptr<Battle::BattleAutoTestData> CreateData() const override;
    // ArgumentException "Invalid data, not a BattleAutoTestDataBoss" for other data.
    void FillData(Battle::BattleAutoTestData& data) const override;

    float PlayerAbilityCooldown = 0.0F;
    bool AutoUsePlayerAbility = false;
};

using BattleAutoTestList = std::vector<std::shared_ptr<const BattleAutoTest>>;

class BattleAutoTestFixture {
public:
    BattleAutoTestFixture() = default;
    BattleAutoTestFixture(std::optional<BattleAutoTestList> tests,
                          std::vector<std::shared_ptr<const BattleAutoTestFixture>> fixtures)
        : tests_(std::move(tests)), fixtures_(std::move(fixtures)) {}

    // Its own tests, then each nested fixture's, depth first; nothing without its own array.
    BattleAutoTestList Tests() const;

private:
    std::optional<BattleAutoTestList> tests_;
    // An entry may be empty: a fixture the editor lost.
    std::vector<std::shared_ptr<const BattleAutoTestFixture>> fixtures_;
};

class BattleAutoTestRun {
public:
    explicit BattleAutoTestRun(std::shared_ptr<const BattleAutoTest> test);
    explicit BattleAutoTestRun(BattleAutoTestList tests);
    explicit BattleAutoTestRun(const BattleAutoTestFixture& fixture);

    // The next test becomes current; false after the last.
    bool NextTest();
    const std::shared_ptr<const BattleAutoTest>& CurrentTest() const { return currentTest_; }

private:
    BattleAutoTestList tests_;
    int32_t currentTestIndex_ = -1;
    std::shared_ptr<const BattleAutoTest> currentTest_;
};

// One asset from its JSON text; "Kind" "BattleAutoTestBoss" makes a boss test.
std::shared_ptr<BattleAutoTest> ReadBattleAutoTest(const std::string& name, std::string_view json);
// Every <name>.json of the folder, in name order.
BattleAutoTestList LoadBattleAutoTests(const std::filesystem::path& folder);

}  // namespace Client
