/*
 * Ties a unit to its extra-gold row and passes the base state the attack speed read from that row
 * at construction. Later reads of the row go through Config().
 */
#pragma once
// The extra-gold ring on one unit: its row; the caster holds its facing while it casts.

#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "config/battle/AbilityAoeExtraGoldConfig.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

class ExtraGoldMachineState : public AttackMachineState {
public:
    ExtraGoldMachineState(Unit& unit, const ::Model::Configs::AbilityAoeExtraGoldConfig& config,
                          IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, ::Model::Configs::ConfigExtensions::AspdF64(config),
                             FixMath::F64(999), FixMath::F64::Zero, true),
          config_(&config) {}

    std::string_view MachineStateTypeName() const override { return "Battle.ExtraGoldMachineState"; }
    const ::Model::Configs::AbilityAoeExtraGoldConfig& Config() const { return *config_; }
    // The return type is qualified because the method's own name hides the enum inside the class.
    Battle::RotationMode RotationMode() const override { return Battle::RotationMode::FreezeIfAttacking; }

private:
    // Not owned: it points at the row given to the constructor, which must outlive the state.
    const ::Model::Configs::AbilityAoeExtraGoldConfig* config_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::ExtraGoldMachineState, "Battle.ExtraGoldMachineState")
