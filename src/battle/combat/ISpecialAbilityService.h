#pragma once
// What runs one kind of special ability for a unit's state in a step.

#include "battle/kernel/Services.h"
#include "battle/world/UnitActionResult.h"

namespace Battle {

class AttackMachineState;
class Unit;

class ISpecialAbilityService : public virtual IService {
public:
    virtual UnitActionResult Perform(Unit& unit, AttackMachineState& state) = 0;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::ISpecialAbilityService, "Battle.ISpecialAbilityService")
