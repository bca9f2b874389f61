#pragma once
// The storm cloud ability on one unit: where its cloud stands, the lightnings still to strike
// and the units the cloud's latest search found.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/combat/AttackMachineState.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityStormCloudConfig.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class StormCloudMachineState : public AttackMachineState {
public:
    StormCloudMachineState(Unit& unit, const ::Model::Configs::AbilityStormCloudConfig& config,
                           IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, config.AspdF64(), FixMath::F64(999), FixMath::F64::Zero, true),
          Config(&config) {}

    std::string_view MachineStateTypeName() const override { return "Battle.StormCloudMachineState"; }

    const ::Model::Configs::AbilityStormCloudConfig* Config;
    FixMath::F64Vec3 CloudPosition;
    int32_t LightningsLeft = 0;
    // One list for all of the state's searches: an older search's entry strikes from it too.
    std::vector<Unit*> CloudTargets;
    // Where the latest lightning struck; read by the views.
    std::optional<FixMath::F64Vec3> CurrentLightningPosition;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::StormCloudMachineState, "Battle.StormCloudMachineState")
