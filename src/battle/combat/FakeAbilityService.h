#pragma once
// The fake ability's service: it never acts.

#include "battle/combat/ISpecialAbilityService.h"

namespace Battle {

class FakeAbilityService final : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    UnitActionResult Perform(Unit& /*unit*/, AttackMachineState& /*state*/) override {
        return UnitActionResult::Skipped;
    }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::FakeAbilityService, "Battle.FakeAbilityService")
