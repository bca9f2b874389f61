#pragma once
// The battle's move service. So far it only stops units; moving toward a target comes with paths.

#include "battle/core/Services.h"
#include "battle/units/IMoveService.h"
#include "battle/units/Unit.h"

namespace Battle {

class MoveService : public virtual IMoveService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}

    // Destination and flags stay as they are.
    void Stop(Unit& unit) override {
        if (unit.NavigationAgent) {
            unit.NavigationAgent->SetIsStopped(true);
        }
    }
    void Move(Unit& /*unit*/, bool /*setMovementAnimation*/) override {}
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::MoveService, "Battle.MoveService")
