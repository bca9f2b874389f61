#pragma once
// The machine states of the three talent kinds: passive abilities performed once by their
// hero, whose batch then keeps the talent's effect on every qualifying unit.

#include <optional>
#include <string_view>

#include "battle/combat/PassiveAbilityMachineState.h"
#include "battle/world/UnitBatcher.h"
#include "config/battle/AbilityAddUnitAbilityConfig.h"
#include "config/battle/AbilityAddUnitModifierConfig.h"
#include "config/battle/AbilityAddUnitModifierOnStatConfig.h"

namespace Battle {

class TalentAbilityMachineState : public PassiveAbilityMachineState {
public:
    using PassiveAbilityMachineState::PassiveAbilityMachineState;

    // The filter and the units the talent was applied to, in application order; set when the
    // talent is performed.
    std::optional<UnitBatchParamsWithUnits> BatchParamsWithUnits;
};

template <class TConfig>
class TalentAbilityMachineStateOf : public TalentAbilityMachineState {
public:
    TalentAbilityMachineStateOf(Unit& unit, const TConfig& config, IServiceLocator& locator)
        : TalentAbilityMachineState(unit, config, locator), config_(&config) {}

    const TConfig& Config() const { return *config_; }

private:
    const TConfig* config_;
};

class AddUnitModifierMachineState final
    : public TalentAbilityMachineStateOf<::Model::Configs::AbilityAddUnitModifierConfig> {
public:
    using TalentAbilityMachineStateOf::TalentAbilityMachineStateOf;
    std::string_view MachineStateTypeName() const override { return "Battle.AddUnitModifierMachineState"; }
};

class AddUnitAbilityMachineState final
    : public TalentAbilityMachineStateOf<::Model::Configs::AbilityAddUnitAbilityConfig> {
public:
    using TalentAbilityMachineStateOf::TalentAbilityMachineStateOf;
    std::string_view MachineStateTypeName() const override { return "Battle.AddUnitAbilityMachineState"; }
};

class AddUnitModifierOnStatMachineState final
    : public TalentAbilityMachineStateOf<::Model::Configs::AbilityAddUnitModifierOnStatConfig> {
public:
    using TalentAbilityMachineStateOf::TalentAbilityMachineStateOf;
    std::string_view MachineStateTypeName() const override { return "Battle.AddUnitModifierOnStatMachineState"; }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AddUnitModifierMachineState, "Battle.AddUnitModifierMachineState")
EMBER_TYPE_NAME(Battle::AddUnitAbilityMachineState, "Battle.AddUnitAbilityMachineState")
EMBER_TYPE_NAME(Battle::AddUnitModifierOnStatMachineState, "Battle.AddUnitModifierOnStatMachineState")
