#pragma once
// The tornado ability on one unit: its row and where the next tornado forms.

#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityTornadoConfig.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class TornadoMachineState : public AttackMachineState {
public:
    // Range 999: the tornado is thrown at the default target wherever it stands.
    TornadoMachineState(::Battle::Unit& unit, const ::Model::Configs::AbilityTornadoConfig& config,
                        IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, config.AspdF64(), FixMath::F64(999), FixMath::F64::Zero, true),
          config_(&config) {}

    std::string_view MachineStateTypeName() const override { return "Battle.TornadoMachineState"; }
    ::Battle::Unit& Unit() const { return Owner(); }
    const ::Model::Configs::AbilityTornadoConfig& Config() const { return *config_; }

    FixMath::F64Vec3 TargetPosition() const override { return targetPosition_; }
    void SetTargetPosition(FixMath::F64Vec3 position) { targetPosition_ = position; }

private:
    const ::Model::Configs::AbilityTornadoConfig* config_;
    FixMath::F64Vec3 targetPosition_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::TornadoMachineState, "Battle.TornadoMachineState")
