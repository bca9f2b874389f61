#pragma once
// Runs the battlefield's abilities at the start of each step, before the boss logic and before
// any unit acts: each state goes to the service registered for its exact class.

#include <memory>
#include <typeindex>

#include "battle/kernel/ServiceDelegate.h"
#include "battle/kernel/Services.h"
#include "battle/setup/BattlefieldAbilityStates.h"
#include "battle/setup/IBattlefieldAbilityService.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class Battlefield;

class BattlefieldAbilityUpdater : public virtual IServiceLocation {
public:
    using Table =
        Utils::OrderedCollections::OrderedDictionary<std::type_index, std::shared_ptr<IBattlefieldAbilityService>>;
    EMBER_SERVICE_DELEGATE(BattlefieldAbilityServicesProvider, Table);

    void Initialize(IServiceLocator& locator) override;

    // Fails with InvalidOperationException for a state class without a service.
    const std::shared_ptr<IBattlefieldAbilityService>& GetService(const BattlefieldAbilityState& state) const;

    const Table& Rows() const { return abilityServices_; }

    // Every state of the battlefield's list, in order.
    virtual void Update(Battlefield& battlefield);

private:
    Table abilityServices_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattlefieldAbilityUpdater, "Battle.BattlefieldAbilityUpdater")
EMBER_TYPE_NAME(Battle::BattlefieldAbilityUpdater::BattlefieldAbilityServicesProvider,
                "Battle.BattlefieldAbilityUpdater.BattlefieldAbilityServicesProvider")
