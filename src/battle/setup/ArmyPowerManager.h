#pragma once
// Scales a formation to a target power before its army is built: every troop gets stats
// between two rows of its level table at the power one of its units must have, every hero
// the exact stats of one hero level. Its caches live as long as the battle's locator.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/kernel/Services.h"
#include "battle/setup/ArmyStatValuesInterpolator.h"
#include "battle/setup/Formation.h"
#include "config/battle/ForcedStatValues.h"
#include "math/F64.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class HeroLevelConfig;
class IConfigManager;
class TroopsLevelConfig;
}  // namespace Model::Configs

namespace Battle {

class ArmyPowerManager : public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& serviceLocator) override;
    // The same without a locator: the interpolator follows the constants row.
    void Initialize(std::shared_ptr<::Model::Configs::IConfigManager> configManager);

    // The sum of the units' Stats.Power.
    int32_t CalculatePower(const std::vector<FieldUnit>& units) const;
    // Replaces the stats of every field unit and marks the formation power-scaled.
    void ModifyStats(Formation& formation);

    std::shared_ptr<::Model::Configs::ForcedStatValues> GetStatsForTroops(const FieldUnit& unit,
                                                                         FixMath::F64 powerNeed);
    std::shared_ptr<::Model::Configs::ForcedStatValues> GetStatsForHero(const FieldUnit& unit, int32_t level);
    ::Model::Configs::ForcedStatValues CalcValuesBetween2LevelConfigs(const ::Model::Configs::IUnitStats& levelConf1,
                                                                       const ::Model::Configs::IUnitStats& levelConf2,
                                                                       FixMath::F64 powNeed) const;
    static FixMath::F64 GetPowerCoef(const ::Model::Configs::IUnitStats& levelConf1,
                                     const ::Model::Configs::IUnitStats& levelConf2, FixMath::F64 powNeed);

    const IArmyStatValuesInterpolator& Interpolator() const { return *armyStatValuesInterpolator_; }

private:
    const std::vector<const ::Model::Configs::TroopsLevelConfig*>& TroopLevels(const std::string& key);
    const std::vector<const ::Model::Configs::HeroLevelConfig*>& HeroLevels(const std::string& key);

    Utils::OrderedCollections::OrderedDictionary<std::string, std::vector<const ::Model::Configs::TroopsLevelConfig*>>
        troopsLevelsCache_;
    Utils::OrderedCollections::OrderedDictionary<std::string, std::vector<const ::Model::Configs::HeroLevelConfig*>>
        heroesLevelsCache_;
    std::unique_ptr<IArmyStatValuesInterpolator> armyStatValuesInterpolator_;
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::ArmyPowerManager, "Battle.ArmyPowerManager")
