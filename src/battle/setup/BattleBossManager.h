#pragma once
// The boss of a boss battle. A shell for now: the war manager asks it to load the boss of
// each battle set up; the boss fight fills in the rest.

#include <string>

#include "battle/core/Services.h"

namespace Model::Configs {
class IAbility;
}

namespace Battle {

class Unit;

class BattleBossManager : public virtual IService {
public:
    // The boss fight's part of each step, before the units act.
    virtual void Update() {}

    virtual void LoadBoss(const std::string& bossId) { (void)bossId; }

    // The row of the boss battle's current player ability; null until a boss is loaded.
    virtual const ::Model::Configs::IAbility* PlayerAbility() const { return nullptr; }

    // The boss unit of the current boss battle; null outside boss battles.
    virtual Unit* UnitBoss() const { return nullptr; }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattleBossManager, "Battle.BattleBossManager")
