/*
 * Holds the aim point apart from the unit's target, so TargetPosition answers with the stored
 * point wherever the target goes.
 */
#pragma once
// The snowball ability on one unit: its row and the point the ball is aimed at.

#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilitySnowballConfig.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class SnowballMachineState : public AttackMachineState {
public:
    // Only the attack speed comes from the row here: the range is a flat 999 and the minimum
    // distance zero.
    SnowballMachineState(Unit& unit, const ::Model::Configs::AbilitySnowballConfig& config, IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, config.AspdF64(), FixMath::F64(999), FixMath::F64::Zero, true),
          config_(&config) {}

    std::string_view MachineStateTypeName() const override { return "Battle.SnowballMachineState"; }
    const ::Model::Configs::AbilitySnowballConfig& Config() const { return *config_; }

    FixMath::F64Vec3 TargetPosition() const override { return targetPosition_; }
    void SetTargetPosition(FixMath::F64Vec3 position) { targetPosition_ = position; }

private:
    // Not owned: the row passed to the constructor must outlive this state.
    const ::Model::Configs::AbilitySnowballConfig* config_;
    FixMath::F64Vec3 targetPosition_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::SnowballMachineState, "Battle.SnowballMachineState")
