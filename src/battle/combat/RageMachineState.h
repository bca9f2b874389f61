#pragma once
// The rage on one unit: its row. It follows the default attack's targets at any distance and
// lasts the unit's Ulta animation.

#include <memory>
#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "battle/world/MultiplyAttackModifier.h"
#include "config/battle/AbilityRageConfig.h"

namespace Battle {

class RageMachineState final : public AttackMachineState {
public:
    RageMachineState(Unit& unit, const ::Model::Configs::AbilityRageConfig& config, IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, FixMath::F64::Zero, FixMath::F64(999), FixMath::F64::Zero, true),
          config_(&config) {}

    std::string_view MachineStateTypeName() const override { return "Battle.RageMachineState"; }
    const ::Model::Configs::AbilityRageConfig& Config() const { return *config_; }

    // The unit's rage attack modifier, made with the state and retuned by each rage, so a rage
    // allocates nothing in the fight. Only the unit's attack table holds it besides.
    const std::shared_ptr<MultiplyAttackModifier> AttackModifier =
        std::make_shared<MultiplyAttackModifier>(FixMath::F64::One);

private:
    const ::Model::Configs::AbilityRageConfig* config_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::RageMachineState, "Battle.RageMachineState")
