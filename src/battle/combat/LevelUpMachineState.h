#pragma once
// The level-up's state: a default-attack state that never strikes; only its cooldown matters.

#include <string_view>

#include "battle/combat/DefaultAttackMachineState.h"
#include "config/battle/AbilityLevelupConfig.h"
#include "math/F64.h"

namespace Battle {

class LevelUpMachineState final : public DefaultAttackMachineState {
public:
    LevelUpMachineState(Unit& unit, const ::Model::Configs::AbilityLevelupConfig& config, IServiceLocator& locator)
        : DefaultAttackMachineState(unit, config, FixMath::F64::Zero, FixMath::F64::MaxValue, FixMath::F64::Zero, true,
                                    0, locator) {}
    std::string_view MachineStateTypeName() const override { return "Battle.LevelUpMachineState"; }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::LevelUpMachineState, "Battle.LevelUpMachineState")
