#pragma once
// The hex ultimate on one caster: its row and the point its area lands on.

#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityHexConfig.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class HexMachineState : public AttackMachineState {
public:
    HexMachineState(Unit& unit, const ::Model::Configs::AbilityHexConfig& config, IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, config.AspdF64(), FixMath::F64::MaxValue, FixMath::F64::Zero,
                             true),
          config_(&config) {}
    // Kept for callers that give the durations themselves; the cooldown duration is not used.
    HexMachineState(FixMath::F64 attackDuration, FixMath::F64 /*cooldownDuration*/, FixMath::F64 attackRange,
                    FixMath::F64 minAttackDistance, Unit& unit, const ::Model::Configs::AbilityHexConfig& config,
                    IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, attackDuration, attackRange, minAttackDistance, true) {}

    std::string_view MachineStateTypeName() const override { return "Battle.HexMachineState"; }
    // Null when made by the second constructor.
    const ::Model::Configs::AbilityHexConfig* Config() const { return config_; }
    FixMath::F64Vec3 TargetPosition() const override { return targetPosition_; }
    void SetTargetPosition(FixMath::F64Vec3 value) { targetPosition_ = value; }

private:
    const ::Model::Configs::AbilityHexConfig* config_ = nullptr;
    FixMath::F64Vec3 targetPosition_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::HexMachineState, "Battle.HexMachineState")
