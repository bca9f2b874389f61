#pragma once
// A state whose cooldown and pending timers others read.

#include <string>

#include "battle/combat/AttackState.h"
#include "math/F64.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class ICooldownAttackMachineState {
public:
    virtual ~ICooldownAttackMachineState() = default;
    virtual FixMath::F64 CooldownDuration() const = 0;
    virtual Utils::OrderedCollections::OrderedDictionary<AttackState, std::string>& TimerEntries() = 0;
};

}  // namespace Battle
