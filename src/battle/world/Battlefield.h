#pragma once
// The units of one battle in order of addition, each side's count of units still fighting,
// the mode's criteria, the battlefield abilities and each side's hero talents.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/kernel/Services.h"
#include "battle/world/CharacterGroup.h"
#include "battle/world/UnitArmy.h"
#include "config/battle/IBattleFieldAbility.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class HeroTalentLevelConfig;
class IConfigManager;
}  // namespace Model::Configs

namespace Battle {

class BattlefieldAbilityState;
class IBattleReportService;
class IBattleServiceBus;
// The mode's rules, made by the battle setup; the battlefield only holds them.
class IFinishBattleCriteria;
class IStartBattleCriteria;
class Unit;
class UnitSystem;

// The battle's battlefield ability states, the player's before the opponent's.
using BattlefieldAbilities = std::vector<std::shared_ptr<BattlefieldAbilityState>>;

class Battlefield {
public:
    Battlefield(std::shared_ptr<IFinishBattleCriteria> finishBattleCriteria,
                std::shared_ptr<IStartBattleCriteria> startBattleCriteria,
                std::shared_ptr<IBattleReportService> battleReportService, BattlefieldAbilities abilities,
                IServiceLocator& serviceLocator);
    // Without services or criteria: a battlefield filled by hand (tests, tools).
    Battlefield() = default;
    Battlefield(const Battlefield&) = delete;
    Battlefield& operator=(const Battlefield&) = delete;
    virtual ~Battlefield() = default;

    bool IsActive() const { return isActive_; }
    void SetIsActive(bool value) { isActive_ = value; }

    // Throws for an inactive unit on an active battlefield, changing nothing.
    void AddUnit(Unit& unit);
    void KillUnit(Unit& unit);
    void Activate();
    void Deactivate() { isActive_ = false; }
    void Dispose();
    void DisposeUnit(Unit& unit);
    // Called after the unit's side was turned, either way.
    void MindControlActivated(Unit& unit) { MindControlChanged(unit); }
    void MindControlCancelled(Unit& unit) { MindControlChanged(unit); }
    void StatChanged(Unit* unit, const std::string& statId, int32_t statPrevValue, int32_t statValue);

    // The level row stored for the unit config key on that side, or null.
    ::Model::Configs::HeroTalentLevelConfig* GetHeroTalentLevel(const std::string& unitConfigKey,
                                                               CharacterGroup group) const;
    // Adds or replaces the side's row for that key.
    void SetTalent(const std::string& unitConfigKey, const ::Model::Configs::HeroTalentLevelConfig& level,
                   CharacterGroup group);
    // The side's table; may be null.
    const std::shared_ptr<TalentLevels>& GetTalents(CharacterGroup group) const {
        return group == CharacterGroup::Player ? PlayerTalents : EnemyTalents;
    }

    std::shared_ptr<IFinishBattleCriteria> FinishBattleCriteria;
    std::shared_ptr<IStartBattleCriteria> StartBattleCriteria;
    int32_t ActivePlayerCount = 0;
    int32_t ActiveEnemyCount = 0;
    // The units in the battle, in order of addition; not owned. A unit leaves at the end of
    // the step in which it is found inactive.
    std::vector<Unit*> Units;
    BattlefieldAbilities Abilities;
    // Either may be null.
    std::shared_ptr<TalentLevels> PlayerTalents;
    std::shared_ptr<TalentLevels> EnemyTalents;

private:
    int32_t& CountOf(CharacterGroup group) {
        return group == CharacterGroup::Player ? ActivePlayerCount : ActiveEnemyCount;
    }
    void MindControlChanged(Unit& unit);

    std::shared_ptr<IBattleReportService> battleReportService_;
    std::shared_ptr<UnitSystem> unitSystem_;
    std::shared_ptr<IBattleServiceBus> serviceBus_;
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
    bool isActive_ = false;
};

}  // namespace Battle
