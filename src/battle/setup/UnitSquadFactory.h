#pragma once
// Lays a squad out on the field: the troop level's units at the positions of its cell pattern
// around the squad's centre, then the units of its pet troop, all under one squad GUID. It also
// makes loose squads (summons, previews) and heroes straight away.

#include <memory>
#include <string>
#include <vector>

#include "battle/kernel/Services.h"
#include "battle/setup/Formation.h"
#include "battle/world/CharacterGroup.h"
#include "math/F64Vec3.h"

namespace Model::Configs {
class HeroLevelConfig;
class TroopsLevelConfig;
}  // namespace Model::Configs

namespace Battle {

class ILocation;
class TroopSquadCellPatternStorageSharedDataRegistry;
class Unit;
class UnitFactory;

class UnitSquadFactory : public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& serviceLocator) override;

    // squadCenter is a battlefield position; the pattern is added to it unrotated.
    std::vector<FieldUnit> CreateFieldUnitSquad(FixMath::F64Vec3 squadCenter,
                                                const ::Model::Configs::TroopsLevelConfig& troopStats,
                                                CharacterGroup group) const;
    // Made, not yet on the battlefield. With a parent unit the squad joins the parent's squad.
    std::vector<Unit*> CreateUnitSquad(FixMath::F64Vec3 squadCenter, const ::Model::Configs::TroopsLevelConfig& troopStats,
                                       CharacterGroup group, const Unit* parentUnit = nullptr);
    Unit& CreateHero(FixMath::F64Vec3 position, const ::Model::Configs::HeroLevelConfig& heroStats, CharacterGroup group,
                     const std::string& squadGuid);

private:
    void AddTroopUnits(std::vector<FieldUnit>& units, FixMath::F64Vec3 squadCenter,
                       const ::Model::Configs::TroopsLevelConfig& troopStats, CharacterGroup group,
                       const std::string& squadGuid) const;

    std::shared_ptr<UnitFactory> unitFactory_;
    std::shared_ptr<ILocation> location_;
    std::shared_ptr<TroopSquadCellPatternStorageSharedDataRegistry> cellPatterns_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitSquadFactory, "Battle.UnitSquadFactory")
