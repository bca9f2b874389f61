/*
 * Ties one unit to one aura blessing row and carries a list of units as area centres. The short
 * constructor forwards to the long one, which hands timing and reach to the base state and keeps a
 * pointer to the same row for typed access.
 */
#pragma once
// The blessing on one unit: its row and the extra area centres its last cast chose.

#include <string_view>
#include <vector>

#include "battle/combat/AttackMachineState.h"
#include "config/battle/AbilityAuraBlessingConfig.h"

namespace Battle {

class AuraBlessingMachineState final : public AttackMachineState {
public:
    // Defaults: the row's own duration, the largest F64 as range and zero minimum distance.
    AuraBlessingMachineState(Unit& unit, const ::Model::Configs::AbilityAuraBlessingConfig& config,
                             IServiceLocator& locator)
        : AuraBlessingMachineState(unit, config, locator, config.AspdF64(), FixMath::F64::MaxValue,
                                   FixMath::F64::Zero, true) {}
    AuraBlessingMachineState(Unit& unit, const ::Model::Configs::AbilityAuraBlessingConfig& config,
                             IServiceLocator& locator, FixMath::F64 attackDuration, FixMath::F64 attackRange,
                             FixMath::F64 minAttackDistance, bool useDefaultTarget)
        : AttackMachineState(locator, unit, config, attackDuration, attackRange, minAttackDistance, useDefaultTarget),
          config_(&config) {}

    std::string_view MachineStateTypeName() const override { return "Battle.AuraBlessingMachineState"; }
    const ::Model::Configs::AbilityAuraBlessingConfig& Config() const { return *config_; }

    // Plain pointers, not owned; an entry must not be used after its unit is gone.
    std::vector<Unit*> AoeCenters;

private:
    // Points at the caller's row, which must outlive this state.
    const ::Model::Configs::AbilityAuraBlessingConfig* config_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AuraBlessingMachineState, "Battle.AuraBlessingMachineState")
