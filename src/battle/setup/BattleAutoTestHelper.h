#pragma once
// Builds both armies of a test battle from its definition and prepares it to replay the same
// way every time: exact positions and levels, units that join on a delay, initial ability
// cooldowns and targets, timed test switches and talents. Does nothing in other modes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/content/BattleAutoTestData.h"
#include "battle/kernel/Services.h"
#include "battle/world/CharacterGroup.h"
#include "battle/world/UnitArmy.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class IConfigManager;
class IUnitStats;
}  // namespace Model::Configs

namespace Battle {

class AbilityManager;
class AttackMachineState;
class AutoTestsSharedDataRegistry;
class BattleAutoTestUnitModifierService;
class BattleBossManager;
class BattlefieldOwner;
class BattleTalentsService;
class BattleTimerService;
class EventBattleSetup;
class EventUnitCreated;
class EventWarManagerResetArmy;
class IBattleService;
class IBattleServiceBus;
class ILocation;
class TargetingSystem;
class Unit;
class UnitFactory;

namespace Setup {
class ArmyFactory;
}

class BattleAutoTestHelper : public virtual IServiceLocation {
public:
    static constexpr const char* FormationKey = "testBattleFormation";

    // One entry of the definition and, once made, its unit.
    class UnitInfo {
    public:
        explicit UnitInfo(const BattleAutoTestUnitData& testUnit) : TestUnit(&testUnit) {}

        // Owned by the definition the helper holds.
        const BattleAutoTestUnitData* TestUnit;
        Battle::Unit* Unit = nullptr;
        // The switches applied now; all off at creation.
        BattleAutoTestUnitModifiersData CurrentModifierState;
    };

    ~BattleAutoTestHelper() override;

    void Initialize(IServiceLocator& locator) override;

    std::shared_ptr<UnitArmy> CreatePlayerArmy() { return CreateArmy(CharacterGroup::Player); }
    std::shared_ptr<UnitArmy> CreateEnemyArmy() { return CreateArmy(CharacterGroup::Enemy); }

    // The definition of the current battle; null outside the test modes.
    const std::shared_ptr<const BattleAutoTestData>& Data() const { return data_; }
    // The info of the entry with that Id, or null.
    UnitInfo* FindInfoById(const std::string& id) const;

    // A decimal integer, as the squad record id of the entry's unit: an optional sign and
    // digits only (FormatException otherwise, OverflowException outside the int range).
    static int32_t ParseSquadDataId(const std::optional<std::string>& id);

    void OnUnitCreated(const EventUnitCreated& event);
    void OnBattleSetup(const EventBattleSetup& event);
    void OnArmyReset(const EventWarManagerResetArmy& event);

private:
    using EntryGuids = Utils::OrderedCollections::OrderedDictionary<const BattleAutoTestUnitData*, std::string>;
    using InfosByKey = Utils::OrderedCollections::OrderedDictionary<std::string, std::shared_ptr<UnitInfo>>;

    bool IsAutoTestMode() const;
    std::shared_ptr<UnitArmy> CreateArmy(CharacterGroup group);
    // The entry's unit row in the troops, then the heroes, then the bosses table (the last
    // one's missing-key error), and its stats for the entry's level (null when it has none).
    std::shared_ptr<const ::Model::Configs::IUnitStats> LevelStats(const BattleAutoTestUnitData& entry,
                                                                   bool& isBoss) const;
    void CreateDelayedUnit(UnitInfo& info, const std::string& guid);
    void SetupUnit(UnitInfo& info);
    void SetupAbilityState(const BattleAutoTestUnitAbilitySettingsData& settings,
                           const std::shared_ptr<AttackMachineState>& state, Unit& unit);
    void SetTargetForState(AttackMachineState& state, Unit& target);
    void PickTargets(Unit& unit);

    std::shared_ptr<ILocation> location_;
    std::shared_ptr<Setup::ArmyFactory> armyFactory_;
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<AbilityManager> abilityManager_;
    std::shared_ptr<BattleAutoTestUnitModifierService> modifierService_;
    std::shared_ptr<BattleTimerService> timerService_;
    std::shared_ptr<TargetingSystem> targetingSystem_;
    std::shared_ptr<IBattleServiceBus> bus_;
    IBattleService* battleService_ = nullptr;
    std::shared_ptr<const BattleAutoTestData> data_;
    EntryGuids entryGuids_;
    InfosByKey infosByGuid_;
    InfosByKey infosById_;
    std::shared_ptr<BattleTalentsService> talentsService_;
    std::shared_ptr<BattleBossManager> bossManager_;
    std::shared_ptr<UnitFactory> unitFactory_;
    std::shared_ptr<BattlefieldOwner> battlefieldOwner_;
    std::shared_ptr<AutoTestsSharedDataRegistry> registry_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattleAutoTestHelper, "Battle.BattleAutoTestHelper")
