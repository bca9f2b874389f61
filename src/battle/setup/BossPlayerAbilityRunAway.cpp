/*
 * Looks up the steering system through the locator on the first use, keeps the raw pointer for
 * later uses, and starts the system with the ability's row each time.
 */
#include "battle/setup/BossPlayerAbilityRunAway.h"

#include "battle/navigation/AwayUnitNavigationSystem.h"

namespace Battle {

BossPlayerAbilityRunAway::BossPlayerAbilityRunAway(const ::Model::Configs::AbilityRunAwayConfig& ability,
                                                   FixMath::F64 cooldown, IServiceLocator& locator)
    : BossPlayerAbility(ability, cooldown, locator), locator_(&locator) {}

void BossPlayerAbilityRunAway::ApplyAbility() {
    if (awayUnitNavigationSystem_ == nullptr) {
        awayUnitNavigationSystem_ = locator_->GetInstance<AwayUnitNavigationSystem>().get();
    }
    awayUnitNavigationSystem_->Start(*Ability);
}

}  // namespace Battle
