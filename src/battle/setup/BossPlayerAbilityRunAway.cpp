#include "battle/setup/BossPlayerAbilityRunAway.h"

#include "battle/navigation/AwayUnitNavigationSystem.h"

namespace Battle {

BossPlayerAbilityRunAway::BossPlayerAbilityRunAway(const ::Model::Configs::AbilityRunAwayConfig& ability,
                                                   FixMath::F64 cooldown, IServiceLocator& locator)
    : BossPlayerAbility(ability, cooldown, locator), _locator(&locator) {}

void BossPlayerAbilityRunAway::ApplyAbility() {
    if (_awayUnitNavigationSystem == nullptr) {
        _awayUnitNavigationSystem = _locator->GetInstance<AwayUnitNavigationSystem>().get();
    }
    _awayUnitNavigationSystem->Start(*Ability);
}

}  // namespace Battle
