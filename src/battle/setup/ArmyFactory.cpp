/*
 * Builds the units of a formation through UnitFactory and wraps them in a UnitArmy that also takes
 * over the formation pointer. CreateAndModifyPower is the same path with the stats rescaled by
 * ArmyPowerManager beforehand. Initialize must have fetched both services before any other method
 * is called.
 */
#include "battle/setup/ArmyFactory.h"

#include "base/Exceptions.h"
#include "battle/setup/ArmyPowerManager.h"
#include "battle/setup/UnitFactory.h"

namespace Battle::Setup {

void ArmyFactory::Initialize(IServiceLocator& serviceLocator) {
    unitFactory_ = serviceLocator.GetInstance<UnitFactory>();
    armyPowerManager_ = serviceLocator.GetInstance<ArmyPowerManager>();
}

std::shared_ptr<UnitArmy> ArmyFactory::Create(std::shared_ptr<Formation> formation, CharacterGroup group) {
    if (!formation) {
        throw Ember::ArgumentNullException("formation");
    }
    // Every key and stats are checked first, so a bad field unit leaves no stray unit behind.
    for (const auto* list : {&formation->Heroes, &formation->Units}) {
        for (const FieldUnit& unit : *list) {
            if (!unit.Stats) {
                throw Ember::ArgumentNullException("Stats", "The field unit " + unit.Key + " has no stats.");
            }
            if (!unitFactory_->HasConfig(unit.Key)) {
                throw Ember::ArgumentOutOfRangeException(
                    "key", unit.Key, "Could not find troop or hero config with key '" + unit.Key + "'");
            }
        }
    }
    // The list holds plain pointers to units that the factory returns by reference, so it does not
    // own them.
    std::vector<Unit*> units;
    units.reserve(formation->Heroes.size() + formation->Units.size());
    for (const auto* list : {&formation->Heroes, &formation->Units}) {
        for (const FieldUnit& unit : *list) {
            units.push_back(&unitFactory_->CreateWithOffset(unit.Key, unit.SquadGuid, unit.PlayerSquadDataId,
                                                            unit.Offset, unit.Stats, group));
        }
    }
    // Power and key are read while the pointer is still held; the call below gives it away.
    const int32_t power = formation->TotalPower();
    std::string key = formation->FormationKey;
    return std::make_shared<UnitArmy>(std::move(units), power, std::move(key), std::move(formation));
}

std::shared_ptr<UnitArmy> ArmyFactory::CreateAndModifyPower(std::shared_ptr<Formation> formation,
                                                            CharacterGroup group) {
    // Checked here as well as in Create, because the formation is dereferenced before Create sees
    // it.
    if (!formation) {
        throw Ember::ArgumentNullException("formation");
    }
    // Must come before Create, which passes each entry's Stats on to its unit. The formation is
    // changed in place, so other holders of the pointer see the new stats too.
    armyPowerManager_->ModifyStats(*formation);
    return Create(std::move(formation), group);
}

int32_t ArmyFactory::CalculatePower(const std::vector<FieldUnit>& units) const {
    return armyPowerManager_->CalculatePower(units);
}

}  // namespace Battle::Setup
