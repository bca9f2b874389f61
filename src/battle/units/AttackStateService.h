#pragma once
// Turns a unit's attacks on and off: its default attack state and every special state.

#include "battle/core/Services.h"
#include "battle/units/Unit.h"

namespace Battle {

class AttackStateService : public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}

    static void EnableAttack(Unit& unit) {
        if (unit.DefaultAttackState) {
            unit.DefaultAttackState->EnableAttack();
        }
        for (const auto& entry : unit.SpecialAttackStateMachines) {
            entry.second->EnableAttack();
        }
    }

    static void DisableAttack(Unit& unit) {
        if (unit.DefaultAttackState) {
            unit.DefaultAttackState->DisableAttack();
        }
        for (const auto& entry : unit.SpecialAttackStateMachines) {
            entry.second->DisableAttack();
        }
    }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AttackStateService, "Battle.AttackStateService")
