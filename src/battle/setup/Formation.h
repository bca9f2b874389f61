#pragma once
// An army layout before the battle: the heroes and the troop units, each a FieldUnit saying
// which config, which stats and where in its side's army frame.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/battle/IUnitStats.h"
#include "math/F64Vec3.h"

namespace Battle {

// How an army's units get their stats: their own levels, or scaled to the formation's power.
enum class UnitStatsMode : int32_t {
    Levels = 0,
    TotalPower = 1,
};

class FieldUnit {
public:
    FieldUnit(std::string key, FixMath::F64Vec3 offset) : Key(std::move(key)), Offset(offset) {}

    // The troop, hero or boss config key.
    std::string Key;
    // The position in the side's army frame; the location turns it into a battlefield point.
    FixMath::F64Vec3 Offset;
    // Shared by every unit of one squad.
    std::string SquadGuid;
    // The player's squad record the unit came from; 0 when not set.
    int32_t PlayerSquadDataId = 0;
    // The level stats the unit is created with: a table row (not owned) or stats set in code.
    std::shared_ptr<const ::Model::Configs::IUnitStats> Stats;
};

class Formation {
public:
    Formation(std::vector<FieldUnit> units, std::optional<std::vector<FieldUnit>> heroes, std::string formationKey)
        : Units(std::move(units)),
          Heroes(heroes ? std::move(*heroes) : std::vector<FieldUnit>()),
          FormationKey(std::move(formationKey)) {}

    // The troop units, in creation order.
    std::vector<FieldUnit> Units;
    std::vector<FieldUnit> Heroes;
    std::string FormationKey;
    int32_t TotalPowerTroops = 0;
    int32_t TotalPowerHeroes = 0;
    // Reported as the enemy hero level of a battle; 0 keeps each hero's own level when scaled.
    int32_t HeroLevel = 0;
    Battle::UnitStatsMode UnitStatsMode = Battle::UnitStatsMode::Levels;

    // Wraps like the int sum it is.
    int32_t TotalPower() const {
        return static_cast<int32_t>(static_cast<uint32_t>(TotalPowerTroops) + static_cast<uint32_t>(TotalPowerHeroes));
    }
};

// A table row handed to a field unit or a unit without ownership.
inline std::shared_ptr<const ::Model::Configs::IUnitStats> UnownedStats(const ::Model::Configs::IUnitStats* stats) {
    return std::shared_ptr<const ::Model::Configs::IUnitStats>(std::shared_ptr<const ::Model::Configs::IUnitStats>(),
                                                                stats);
}

}  // namespace Battle
