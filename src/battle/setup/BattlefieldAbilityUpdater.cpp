/*
 * Sends each battlefield ability state to the service listed for its runtime class, using a table
 * that Initialize obtains once.
 */
#include "battle/setup/BattlefieldAbilityUpdater.h"

#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/world/Battlefield.h"

namespace Battle {

void BattlefieldAbilityUpdater::Initialize(IServiceLocator& locator) {
    // The locator yields a provider, which is called at once for the table itself.
    abilityServices_ = (*locator.GetInstance<BattlefieldAbilityServicesProvider>())();
}

const std::shared_ptr<IBattlefieldAbilityService>& BattlefieldAbilityUpdater::GetService(
    const BattlefieldAbilityState& state) const {
    const std::type_index type = typeid(state);
    if (!abilityServices_.ContainsKey(type)) {
        throw Ember::InvalidOperationException(
            Ember::Format("Could not find ability service for '{0}'", std::string(state.StateTypeName())));
    }
    return abilityServices_.Item(type);
}

void BattlefieldAbilityUpdater::Update(Battlefield& battlefield) {
    for (size_t i = 0; i < battlefield.Abilities.size(); ++i) {
        const std::shared_ptr<BattlefieldAbilityState>& state = battlefield.Abilities[i];
        // A null at index 2 throws only after states 0 and 1 have been performed.
        if (state == nullptr) {
            throw Ember::NullReferenceException("A battlefield ability state is null");
        }
        // Happens on every update, so applying a passive state just once is left to its service
        // and the state's flag.
        GetService(*state)->Perform(battlefield, state);
    }
}

}  // namespace Battle
