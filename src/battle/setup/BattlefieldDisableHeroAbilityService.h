#pragma once
// The switch of the player's hero ability: on at war start, off on every step while a
// disable-hero-ability state is on the battlefield (not applied once: it runs each step).

#include <memory>

#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/Services.h"
#include "battle/setup/IBattlefieldAbilityService.h"

namespace Battle {

class EventWarManagerWarStarted;

class BattlefieldDisableHeroAbilityService : public virtual IBattlefieldAbilityService,
                                             public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;
    void Perform(Battlefield& currentBattlefield, const std::shared_ptr<BattlefieldAbilityState>& state) override;

    bool IsHeroAbilityEnabled() const { return isHeroAbilityEnabled_; }

private:
    void OnWarStarted(EventWarManagerWarStarted& event);

    std::shared_ptr<IBattleServiceBus> bus_;
    bool isHeroAbilityEnabled_ = true;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattlefieldDisableHeroAbilityService, "Battle.BattlefieldDisableHeroAbilityService")
