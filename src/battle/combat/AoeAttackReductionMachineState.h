#pragma once
// The area attack reduction on one unit: its row and where its target stood when the swing
// began, which is where the area goes down.

#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "config/battle/AbilityAoeAttackReductionConfig.h"
#include "math/F64Vec3.h"

namespace Battle {

class AoeAttackReductionMachineState final : public AttackMachineState {
public:
    AoeAttackReductionMachineState(Unit& unit, const ::Model::Configs::AbilityAoeAttackReductionConfig& config,
                                   IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, config.AspdF64(), FixMath::F64::MaxValue, FixMath::F64::Zero,
                             true),
          config_(&config) {}

    std::string_view MachineStateTypeName() const override { return "Battle.AoeAttackReductionMachineState"; }
    const ::Model::Configs::AbilityAoeAttackReductionConfig& Config() const { return *config_; }

    FixMath::F64Vec3 TargetPosition() const override { return targetPosition_; }
    void SetTargetPosition(FixMath::F64Vec3 value) { targetPosition_ = value; }

private:
    const ::Model::Configs::AbilityAoeAttackReductionConfig* config_;
    FixMath::F64Vec3 targetPosition_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AoeAttackReductionMachineState, "Battle.AoeAttackReductionMachineState")
