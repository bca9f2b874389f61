#pragma once
// The boss of a boss battle. A shell for now: the war manager asks it to load the boss of
// each battle set up; the boss fight fills in the rest.

#include <string>

#include "battle/core/Services.h"

namespace Battle {

class BattleBossManager : public virtual IService {
public:
    virtual void LoadBoss(const std::string& bossId) { (void)bossId; }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattleBossManager, "Battle.BattleBossManager")
