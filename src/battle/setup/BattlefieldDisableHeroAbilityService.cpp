#include "battle/setup/BattlefieldDisableHeroAbilityService.h"

#include "battle/kernel/WarManagerEvents.h"

namespace Battle {

void BattlefieldDisableHeroAbilityService::Initialize(IServiceLocator& locator) {
    _bus = locator.GetInstance<IBattleServiceBus>();
    _bus->Subscribe<EventWarManagerWarStarted>(this, &BattlefieldDisableHeroAbilityService::OnWarStarted);
}

void BattlefieldDisableHeroAbilityService::Perform(Battlefield& /*currentBattlefield*/,
                                                   const std::shared_ptr<BattlefieldAbilityState>& /*state*/) {
    _isHeroAbilityEnabled = false;
}

void BattlefieldDisableHeroAbilityService::OnWarStarted(EventWarManagerWarStarted& /*event*/) {
    _isHeroAbilityEnabled = true;
}

}  // namespace Battle
