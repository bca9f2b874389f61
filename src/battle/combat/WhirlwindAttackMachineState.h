#pragma once
// The whirlwind on one caster: a spin that strikes around it every tick while it walks on.

#include <limits>
#include <string_view>

#include "battle/combat/DamageOverTimeStateMachine.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityWhirlwindConfig.h"
#include "config/battle/IUnitStats.h"

namespace Battle {

class WhirlwindAttackMachineState : public DamageOverTimeAttackMachineState {
public:
    // Any distance starts it: the areas are laid round the caster, not at the target.
    WhirlwindAttackMachineState(Unit& unit, const ::Model::Configs::AbilityWhirlwindConfig& config,
                                IServiceLocator& locator)
        : DamageOverTimeAttackMachineState(unit, config.DurationF64(), FixMath::F64::MaxValue,
                                           unit.Stats->MinAttackDistanceF64(), config.TickPeriodF64(), config,
                                           locator),
          Config(&config) {}

    std::string_view MachineStateTypeName() const override { return "Battle.WhirlwindAttackMachineState"; }

    const ::Model::Configs::AbilityWhirlwindConfig* Config;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::WhirlwindAttackMachineState, "Battle.WhirlwindAttackMachineState")
