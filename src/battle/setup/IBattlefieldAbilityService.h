#pragma once
// The service of one battlefield ability state class, run by BattlefieldAbilityUpdater at the
// start of each step; PassiveBattlefieldAbilityService<T> applies its state once.

#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/kernel/Services.h"
#include "battle/setup/BattlefieldAbilityStates.h"

namespace Battle {

class Battlefield;

class IBattlefieldAbilityService : public virtual IService {
public:
    virtual void Perform(Battlefield& currentBattlefield, const std::shared_ptr<BattlefieldAbilityState>& state) = 0;
};

template <class T>
class PassiveBattlefieldAbilityService : public virtual IBattlefieldAbilityService {
public:
    // The state must be a T; an applied one is left alone.
    void Perform(Battlefield& currentBattlefield, const std::shared_ptr<BattlefieldAbilityState>& state) override {
        auto typed = std::dynamic_pointer_cast<T>(state);
        if (typed == nullptr) {
            throw Ember::InvalidCastException(Ember::Format(
                "Battlefield ability state '{0}' is not a {1}",
                state ? std::string(state->StateTypeName()) : std::string("null"), Ember::TypeName<T>()));
        }
        if (typed->IsApplied()) {
            return;
        }
        ApplyAbility(currentBattlefield, typed);
        typed->SetAbilityApplied();
    }

protected:
    virtual void ApplyAbility(Battlefield& currentBattlefield, const std::shared_ptr<T>& state) = 0;
};

}  // namespace Battle
