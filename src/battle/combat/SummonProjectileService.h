#pragma once
// The one spawning path of every summon: a squad of the summoned troop at the summoner's level,
// in the summoner's group and squad. It also drives the summon shot's state machine.

#include <memory>
#include <optional>
#include <vector>

#include "battle/combat/ISpecialAbilityService.h"
#include "battle/kernel/Services.h"
#include "math/F64Vec3.h"

namespace Model::Configs {
class TroopsConfig;
}  // namespace Model::Configs

namespace Battle {

class Battlefield;
class BattlefieldOwner;
class SummonProjectileStateMachine;
class Unit;
class UnitSquadFactory;

class SummonProjectileService : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;

    // The squad brought in at the point, turned like the source; none when the battlefield is
    // missing or not active. No owner is recorded and no animation played.
    virtual std::optional<std::vector<Unit*>> SpawnTroops(Unit& sourceUnit,
                                                          const ::Model::Configs::TroopsConfig& summonedTroop,
                                                          FixMath::F64Vec3 spawnPointPosition);
    // Made and turned like the source, inactive and off the battlefield. A troop without a row
    // for the source's level is a design error.
    std::vector<Unit*> CreateSquad(Unit& sourceUnit, const ::Model::Configs::TroopsConfig& summonedTroop,
                                   FixMath::F64Vec3 centre);
    // The current battlefield when it is active, else null.
    Battlefield* ActiveBattlefield() const;

private:
    // Resolved on first use, so a locator without the squad factory may still hold this
    // service. Not owned: the special-attack updater holds this service.
    IServiceLocator* locator_ = nullptr;
    SummonProjectileStateMachine* stateMachine_ = nullptr;
    UnitSquadFactory* squadFactory_ = nullptr;
    mutable BattlefieldOwner* battlefieldOwner_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::SummonProjectileService, "Battle.SummonProjectileService")
