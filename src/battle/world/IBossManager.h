#pragma once

#include <string>

#include "battle/kernel/Services.h"

namespace Battle {

// The boss season's current boss; the client implements it.
class IBossManager : public virtual IService {
public:
    virtual std::string BossId() = 0;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::IBossManager, "Battle.IBossManager")
