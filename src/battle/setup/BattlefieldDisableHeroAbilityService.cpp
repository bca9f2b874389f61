/*
 * Keeps one flag that the war-started event raises and each Perform call lowers; nothing here
 * raises it again when the state goes away, so once lowered it stays down until the next war
 * starts.
 */
#include "battle/setup/BattlefieldDisableHeroAbilityService.h"

#include "battle/kernel/WarManagerEvents.h"

namespace Battle {

void BattlefieldDisableHeroAbilityService::Initialize(IServiceLocator& locator) {
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventWarManagerWarStarted>(this, &BattlefieldDisableHeroAbilityService::OnWarStarted);
}

void BattlefieldDisableHeroAbilityService::Perform(Battlefield& /*currentBattlefield*/,
                                                   const std::shared_ptr<BattlefieldAbilityState>& /*state*/) {
    isHeroAbilityEnabled_ = false;
}

void BattlefieldDisableHeroAbilityService::OnWarStarted(EventWarManagerWarStarted& /*event*/) {
    isHeroAbilityEnabled_ = true;
}

}  // namespace Battle
