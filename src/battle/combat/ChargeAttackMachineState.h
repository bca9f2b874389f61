#pragma once
// A unit's charge: it rushes its current target once it is far enough and strikes once with
// its own attack on arrival.

#include <string_view>

#include "battle/combat/ApproachMachineState.h"
#include "config/battle/AbilityChargeConfig.h"
#include "config/battle/ConfigExtensions.h"
#include "config/battle/IUnitStats.h"
#include "math/F64.h"

namespace Battle {

class ChargeAttackMachineState : public ApproachMachineState {
public:
    // Reach and minimum distance are the unit's own; the rush ends within its attack range.
    ChargeAttackMachineState(Unit& unit, const ::Model::Configs::AbilityChargeConfig& config, IServiceLocator& locator)
        : ApproachMachineState(unit, ::Model::Configs::ConfigExtensions::AspdF64(config), StatRange(unit),
                               StatMinDistance(unit), config, config.TargetApproachRestrictionIdRef(),
                               StatRange(unit), locator),
          Config(&config) {}

    std::string_view MachineStateTypeName() const override { return "Battle.ChargeAttackMachineState"; }
    FixMath::F64 ApproachSpeed() const override { return ::Model::Configs::ConfigExtensions::ChargeSpeedF64(*Config); }

    const ::Model::Configs::AbilityChargeConfig* Config;
    // The hit has begun; the charge effect shows only before it.
    bool IsFinalAttacking = false;

private:
    static FixMath::F64 StatRange(const Unit& unit) {
        return unit.Stats ? unit.Stats->AttackRangeF64() : FixMath::F64::Zero;
    }
    static FixMath::F64 StatMinDistance(const Unit& unit) {
        return unit.Stats ? unit.Stats->MinAttackDistanceF64() : FixMath::F64::Zero;
    }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::ChargeAttackMachineState, "Battle.ChargeAttackMachineState")
