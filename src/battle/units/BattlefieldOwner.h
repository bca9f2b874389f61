#pragma once
// Hands out the current battlefield to services that must not depend on the battlefield
// service's step.

#include "battle/core/Services.h"
#include "battle/units/BattlefieldService.h"

namespace Battle {

class BattlefieldOwner : public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override { _battlefieldService = locator.GetInstance<BattlefieldService>(); }

    // The same as the battlefield service's; null without one.
    Battlefield* CurrentBattlefield() const {
        return _battlefieldService ? _battlefieldService->CurrentBattlefield() : nullptr;
    }

private:
    std::shared_ptr<BattlefieldService> _battlefieldService;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattlefieldOwner, "Battle.BattlefieldOwner")
