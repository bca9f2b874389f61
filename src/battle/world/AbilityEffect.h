#pragma once
// One effect a unit carries: its effect id and the unit that put it on.

#include <string>

namespace Battle {

class Unit;

struct AbilityEffect {
    std::string EffectId;
    // Compared by object, never by id: the same effect from two sources is two entries.
    Unit* Source = nullptr;
};

}  // namespace Battle
