#include "battle/setup/BossPlayerAbilityTargetMinions.h"

#include "battle/systems/TargetingSystemTargetMinions.h"

namespace Battle {

BossPlayerAbilityTargetMinions::BossPlayerAbilityTargetMinions(
    const ::Model::Configs::AbilityTargetMinionsConfig& ability, FixMath::F64 cooldown, IServiceLocator& locator)
    : BossPlayerAbility(ability, cooldown, locator), _locator(&locator) {}

void BossPlayerAbilityTargetMinions::ApplyAbility() {
    if (_targetingSystemTargetMinions == nullptr) {
        _targetingSystemTargetMinions = _locator->GetInstance<TargetingSystemTargetMinions>().get();
    }
    // Switching on runs its activation once; a running minion phase goes on as it is.
    if (!_targetingSystemTargetMinions->IsActive()) {
        _targetingSystemTargetMinions->SetIsActive(true);
    }
}

}  // namespace Battle
