#pragma once
// The battle unit. A shell for now: the members the battle frame reads; the unit combat
// core fills in stats, attacks and movement.

#include <memory>
#include <string>

#include "battle/units/CharacterGroup.h"
#include "config/battle/IUnit.h"
#include "math/F64.h"

namespace Battle {

class Unit {
public:
    virtual ~Unit() = default;

    CharacterGroup Group = CharacterGroup::Player;
    // Gold for killing this unit, before the battle's multiplier.
    FixMath::F64 KillReward = FixMath::F64::Zero;
    // The unit's config row (hero, troop or boss).
    std::shared_ptr<const Model::Configs::IUnit> Config;
};

}  // namespace Battle
