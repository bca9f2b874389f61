#pragma once
// Visits the ability states of one kind that the registered units carry, so a system can take
// its room at a battle's set-up from what the battle holds instead of on the first cast.

#include <cstdint>
#include <vector>

#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"

namespace Battle {

template <class TState, class F>
void ForEachStateOfKind(const Unit* unit, F& visit) {
    if (unit == nullptr) {
        return;
    }
    for (auto&& [key, state] : unit->SpecialAttackStateMachines) {
        if (auto* typed = dynamic_cast<TState*>(state.get()); typed != nullptr) {
            visit(*typed);
        }
    }
}

template <class TState, class F>
void ForEachUnitStateOfKind(const UnitSystem& units, F&& visit) {
    for (int32_t i = 0; i < units.characters.Count(); ++i) {
        ForEachStateOfKind<TState>(units.characters[i], visit);
    }
}

// The same over a battlefield's own list, for a system that has no unit system to hand.
template <class TState, class F>
void ForEachUnitStateOfKind(const std::vector<Unit*>& units, F&& visit) {
    for (const Unit* unit : units) {
        ForEachStateOfKind<TState>(unit, visit);
    }
}

}  // namespace Battle
