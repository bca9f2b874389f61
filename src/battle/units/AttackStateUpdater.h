#pragma once
// Runs a unit's default attack in its step. Until the default attack machines run, every
// unit is reported as having done nothing and free to move.

#include "battle/core/Services.h"
#include "battle/units/UnitActionResult.h"

namespace Battle {

class Unit;

class AttackStateUpdater : public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    virtual UnitActionResult Attack(Unit& /*unit*/) { return UnitActionResult::Skipped; }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AttackStateUpdater, "Battle.AttackStateUpdater")
