#pragma once
// The fire golem's state: whether its damage handler is attached and whether the unit has
// turned into the golem.

#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/Event.h"
#include "config/battle/AbilityFireGolemConfig.h"
#include "math/F64.h"

namespace Battle {

class FireGolemMachineState final : public AttackMachineState {
public:
    FireGolemMachineState(Unit& unit, const ::Model::Configs::AbilityFireGolemConfig& config, IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, config.AspdF64(), FixMath::F64::FromInt(999), FixMath::F64::Zero,
                             true),
          config_(&config) {}
    std::string_view MachineStateTypeName() const override { return "Battle.FireGolemMachineState"; }
    const ::Model::Configs::AbilityFireGolemConfig& Config() const { return *config_; }

    bool IsTransformed() const { return isTransformed_; }
    // Raises TransformedEvent on a change.
    void SetIsTransformed(bool value) {
        if (isTransformed_ == value) {
            return;
        }
        isTransformed_ = value;
        TransformedEvent.Invoke();
    }

    bool IsSubscribed = false;
    Event<> TransformedEvent;

private:
    const ::Model::Configs::AbilityFireGolemConfig* config_;
    bool isTransformed_ = false;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::FireGolemMachineState, "Battle.FireGolemMachineState")
