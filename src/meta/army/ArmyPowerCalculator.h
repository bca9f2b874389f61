#pragma once
// The single number that rates an army, in three forms: the placed army (the glory-road
// experience), everything the player owns, and a PvP army record. Stateless: every rating is
// computed afresh from the tables.

#include <cstdint>
#include <optional>

#include "base/TypeName.h"
#include "records/army/SquadData.h"
#include "records/modes/PvpFormationSquad.h"
#include "services/IServiceLocator.h"
#include "services/LazyService.h"

namespace Model::Configs {
class IConfigManager;
class IUnitStats;
}  // namespace Model::Configs

namespace Meta::Managers {

class HeroesManager;
class SquadsManager;

class ArmyPowerCalculator : public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Battlefield squads by their stats views plus the active hero's level row. A squad naming
    // no troop and no hero fails with ArgumentOutOfRangeException. Virtual so that tests can
    // script the rating.
    virtual int32_t CalculatePlayerRating();
    // Battlefield and inventory squads plus every found hero, by the level rows; rows
    // missing count 0.
    int32_t CalculatePlayerRatingTotal();
    // The record's hero and squads by the level rows; rows missing count 0.
    int32_t CalculateRating(const Modes::PvpFormationSquad& record);
    // The troop row's stats of the squad's level, else the hero row's.
    const Model::Configs::IUnitStats& GetStats(const Army::SquadData& squad);

private:
    int32_t TroopLevelPower(const Army::SquadData& squad) const;
    // Matches the hero by key, or also by its stored name when asked.
    int32_t HeroLevelPower(const std::string& hero, int32_t level, bool byStoredName) const;

    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::optional<Core::ServiceLocation::LazyService<SquadsManager>> squadsManager_;
    std::optional<Core::ServiceLocation::LazyService<HeroesManager>> heroesManager_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::ArmyPowerCalculator, "Meta.Managers.ArmyPowerCalculator")
