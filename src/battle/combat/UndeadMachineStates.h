#pragma once
// The undead family's states: the marking swing and the cloud left after death.

#include <string>
#include <string_view>

#include "battle/combat/DefaultAttackMachineState.h"
#include "battle/combat/PassiveAbilityMachineState.h"
#include "config/battle/AbilityUndeadAoeAfterDeathConfig.h"
#include "config/battle/AbilityUndeadAoeAttackConfig.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

// Its own area radius stays 0: the swing's area comes from the row, without the area multiplier.
class UndeadAoeAttackMachineState : public RowAttackMachineState<::Model::Configs::AbilityUndeadAoeAttackConfig> {
public:
    UndeadAoeAttackMachineState(Unit& unit, const ::Model::Configs::AbilityUndeadAoeAttackConfig& config,
                                IServiceLocator& locator)
        : RowAttackMachineState(unit, config, false, locator) {}
    std::string_view MachineStateTypeName() const override { return "Battle.UndeadAoeAttackMachineState"; }
};

class UndeadAoeAfterDeathMachineState : public PassiveAbilityMachineState {
public:
    UndeadAoeAfterDeathMachineState(Unit& unit, const ::Model::Configs::AbilityUndeadAoeAfterDeathConfig& config,
                                    IServiceLocator& locator)
        : PassiveAbilityMachineState(unit, config, locator), config_(&config) {}
    std::string_view MachineStateTypeName() const override { return "Battle.UndeadAoeAfterDeathMachineState"; }
    const ::Model::Configs::AbilityUndeadAoeAfterDeathConfig& Config() const { return *config_; }

    // The death timer's id; empty while none runs.
    std::string TimerId;

private:
    const ::Model::Configs::AbilityUndeadAoeAfterDeathConfig* config_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UndeadAoeAttackMachineState, "Battle.UndeadAoeAttackMachineState")
EMBER_TYPE_NAME(Battle::UndeadAoeAfterDeathMachineState, "Battle.UndeadAoeAfterDeathMachineState")
