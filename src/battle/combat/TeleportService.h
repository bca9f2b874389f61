#pragma once
// Holds a teleporting unit: until its teleport is over it neither moves nor uses its
// default attack.

#include "battle/combat/ISpecialAbilityService.h"

namespace Battle {

class TeleportService final : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    // Skipped once teleported, else Done.
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::TeleportService, "Battle.TeleportService")
