#include "battle/setup/BossPlayerAbilityTargetMinions.h"

#include "battle/systems/TargetingSystemTargetMinions.h"

namespace Battle {

BossPlayerAbilityTargetMinions::BossPlayerAbilityTargetMinions(
    const ::Model::Configs::AbilityTargetMinionsConfig& ability, FixMath::F64 cooldown, IServiceLocator& locator)
    : BossPlayerAbility(ability, cooldown, locator), locator_(&locator) {}

void BossPlayerAbilityTargetMinions::ApplyAbility() {
    if (targetingSystemTargetMinions_ == nullptr) {
        targetingSystemTargetMinions_ = locator_->GetInstance<TargetingSystemTargetMinions>().get();
    }
    // Switching on runs its activation once; a running minion phase goes on as it is.
    if (!targetingSystemTargetMinions_->IsActive()) {
        targetingSystemTargetMinions_->SetIsActive(true);
    }
}

}  // namespace Battle
