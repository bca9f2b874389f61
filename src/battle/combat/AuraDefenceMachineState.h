#pragma once
// The paladin's aura on one unit. It never swings: its presence makes the unit a paladin, and
// the paladin system decides every step whom it shields.

#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "battle/combat/ISpecialAbilityService.h"
#include "config/battle/AbilityAuraDefenceConfig.h"

namespace Battle {

class AuraDefenceMachineState final : public AttackMachineState {
public:
    AuraDefenceMachineState(Unit& unit, const ::Model::Configs::AbilityAuraDefenceConfig& config,
                            IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, FixMath::F64::Zero, config.AuraRadiusF64(), FixMath::F64::Zero,
                             true) {}

    std::string_view MachineStateTypeName() const override { return "Battle.AuraDefenceMachineState"; }
};

// The unit goes on with its default attack.
class AuraDefenceService final : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    UnitActionResult Perform(Unit& /*unit*/, AttackMachineState& /*state*/) override {
        return UnitActionResult::Skipped;
    }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AuraDefenceMachineState, "Battle.AuraDefenceMachineState")
EMBER_TYPE_NAME(Battle::AuraDefenceService, "Battle.AuraDefenceService")
