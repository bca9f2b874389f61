#pragma once
// The ghost ship's state: the row its ship reads for the debuff, and where the ship ends.

#include <optional>
#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "config/battle/AbilityPiercingShipConfig.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

class PiercingShipMachineState : public AttackMachineState {
public:
    PiercingShipMachineState(Unit& unit, const ::Model::Configs::AbilityPiercingShipConfig& config,
                             IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, ::Model::Configs::ConfigExtensions::AspdF64(config),
                             FixMath::F64::FromInt(999), FixMath::F64::Zero, true),
          config_(&config) {}
    std::string_view MachineStateTypeName() const override { return "Battle.PiercingShipMachineState"; }

    const ::Model::Configs::AbilityPiercingShipConfig& Config() const { return *config_; }
    CharacterAnimationType AnimationType() const override { return CharacterAnimationType::Ulta; }
    Battle::RotationMode RotationMode() const override { return Battle::RotationMode::FreezeIfAttacking; }

    // The last ship's end point; the target's position before the first launch.
    FixMath::F64Vec3 TargetPosition() const override {
        return targetPosition_ ? *targetPosition_ : AttackMachineState::TargetPosition();
    }
    void SetTargetPosition(FixMath::F64Vec3 position) { targetPosition_ = position; }

private:
    const ::Model::Configs::AbilityPiercingShipConfig* config_;
    std::optional<FixMath::F64Vec3> targetPosition_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PiercingShipMachineState, "Battle.PiercingShipMachineState")
