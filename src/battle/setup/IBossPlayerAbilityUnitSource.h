#pragma once
// A boss player ability that deals its damage through a unit of its own, which the battle
// report names as the damage source.

namespace Battle {

class Unit;

class IBossPlayerAbilityUnitSource {
public:
    virtual ~IBossPlayerAbilityUnitSource() = default;
    virtual Unit* BossPlayerAbilityUnitSource() const = 0;
};

}  // namespace Battle
