#pragma once
// Visits the ability states of one kind that the registered units carry, so a system can take
// its room at a battle's set-up from what the battle holds instead of on the first cast.

#include <cstdint>

#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"

namespace Battle {

template <class TState, class F>
void ForEachUnitStateOfKind(const UnitSystem& units, F&& visit) {
    for (int32_t i = 0; i < units.characters.Count(); ++i) {
        const Unit* unit = units.characters[i];
        if (unit == nullptr) {
            continue;
        }
        for (auto&& [key, state] : unit->SpecialAttackStateMachines) {
            if (auto* typed = dynamic_cast<TState*>(state.get()); typed != nullptr) {
                visit(*typed);
            }
        }
    }
}

}  // namespace Battle
