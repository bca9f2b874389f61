#pragma once
// Turns units toward where they go or fight. Until the turning is written it leaves every
// unit as it faces; the move service already asks it after each path decision.

#include "battle/core/Services.h"

namespace Battle {

class Unit;

class UnitRotator : public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    virtual void Rotate(Unit& /*unit*/) {}
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitRotator, "Battle.UnitRotator")
