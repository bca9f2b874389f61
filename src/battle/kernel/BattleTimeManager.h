#pragma once
// The battle clock. Only the step driver moves it, once per step; battle code reads no
// other time.

#include "battle/kernel/Services.h"
#include "math/F64.h"

namespace Battle {

class BattleTimeManager : public virtual IService {
public:
    FixMath::F64 time = FixMath::F64::Zero;
    FixMath::F64 deltaTime = FixMath::F64::Zero;

    void AddTime(FixMath::F64 dt) {
        deltaTime = dt;
        time = time + dt;
    }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattleTimeManager, "Battle.BattleTimeManager")
