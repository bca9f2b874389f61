#pragma once
// A state whose ability row a boss fight reads.

#include "config/battle/IAbility.h"

namespace Battle {

class IBossAttackMachineState {
public:
    virtual ~IBossAttackMachineState() = default;
    virtual const ::Model::Configs::IAbility& AbilityInfo() const = 0;
};

}  // namespace Battle
