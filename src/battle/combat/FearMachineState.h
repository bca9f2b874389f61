#pragma once
// The fear on one caster: it flies at its target until near enough, then strikes.

#include <string_view>

#include "battle/combat/ApproachMachineState.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityFearConfig.h"
#include "config/battle/IUnitStats.h"

namespace Battle {

class FearMachineState : public ApproachMachineState {
public:
    // The flight ends at the caster's own attack range.
    FearMachineState(Unit& unit, const ::Model::Configs::AbilityFearConfig& config, IServiceLocator& locator)
        : ApproachMachineState(unit, config.AspdF64(), config.MinAttackDistanceF64(), config.MinAttackDistanceF64(),
                               config, config.TargetApproachRestrictionIdRef(), unit.Stats->AttackRangeF64(), locator),
          Config(&config) {}

    std::string_view MachineStateTypeName() const override { return "Battle.FearMachineState"; }
    FixMath::F64 ApproachSpeed() const override { return Config->FlySpeedF64(); }

    const ::Model::Configs::AbilityFearConfig* Config;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::FearMachineState, "Battle.FearMachineState")
