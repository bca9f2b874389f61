#pragma once
// Finds a unit's attack states by ability row type.

#include "base/Exceptions.h"
#include "battle/core/Services.h"
#include "battle/units/Unit.h"

namespace Battle {

class AbilityManager : public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}

    // The state of the unit's default ability when it is a TConfig, else of its first special
    // ability that is one; null when none is. A state of another type is an invalid cast.
    template <class TConfig, class TState>
    static TState* GetAbilityState(const Unit& unit) {
        AttackMachineState* found = nullptr;
        if (unit.DefaultAttackState && dynamic_cast<const TConfig*>(&unit.DefaultAttackState->Ability())) {
            found = unit.DefaultAttackState.get();
        } else {
            for (const auto& entry : unit.SpecialAttackStateMachines) {
                if (dynamic_cast<const TConfig*>(&entry.second->Ability()) != nullptr) {
                    found = entry.second.get();
                    break;
                }
            }
        }
        if (found == nullptr) {
            return nullptr;
        }
        auto* state = dynamic_cast<TState*>(found);
        if (state == nullptr) {
            throw Ember::InvalidCastException("The ability's state is not of the asked type");
        }
        return state;
    }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AbilityManager, "Battle.AbilityManager")
