#pragma once
// One effect a unit carries: its effect id and the unit that put it on.

#include <string>

namespace Battle {

class Unit;

struct AbilityEffect {
    // The key of the applied effect's config row, which outlives the battle: an entry copies
    // no text.
    const std::string& EffectId;
    // Compared by object, never by id: the same effect from two sources is two entries.
    Unit* Source = nullptr;
};

}  // namespace Battle
