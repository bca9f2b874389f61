#pragma once
// A default attack that holds a slot and never acts (a boss level without a default attack).

#include "battle/combat/DefaultAttackMachineState.h"

namespace Battle {

class FakeAbilityMachineState final : public DefaultAttackMachineState {
public:
    FakeAbilityMachineState(Unit& unit, const ::Model::Configs::IAbility& ability, IServiceLocator& locator)
        : DefaultAttackMachineState(unit, ability, FixMath::F64::Zero, FixMath::F64::Zero, FixMath::F64::Zero, true,
                                    0, locator) {}
    std::string_view MachineStateTypeName() const override { return "Battle.FakeAbilityMachineState"; }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::FakeAbilityMachineState, "Battle.FakeAbilityMachineState")
