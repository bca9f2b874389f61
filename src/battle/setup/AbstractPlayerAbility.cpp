/*
 * Counts the reload down in Update and fires the effect through Use, with subclasses supplying the
 * cooldown measure and the hooks. Initialize must run before Update, which uses both service
 * pointers unchecked.
 */
#include "battle/setup/AbstractPlayerAbility.h"

#include "battle/kernel/BattleTimeManager.h"
#include "battle/world/IBattleService.h"

namespace Battle {

using FixMath::F64;

bool AbstractPlayerAbility::IsReadyToUse() const {
    return IsEnabled() && !isBlocked_ && NormalizedCooldown() <= F64::Zero;
}

void AbstractPlayerAbility::Update() {
    if (!battleService_->IsWarRunning() || !IsEnabled() || isBlocked_) {
        return;
    }
    CurrentReloadTime = CurrentReloadTime - timeManager_->deltaTime;
    // While the ability stays ready but unused, this branch, and so the completion hook, runs
    // again on each update.
    if (NormalizedCooldown() <= F64::Zero) {
        CooldownCompleted();
        if (IsAutoUse()) {
            Use();
        }
    }
}

void AbstractPlayerAbility::Use() {
    if (IsReadyToUse()) {
        UseEffect();
        SetCooldown();
    }
}

void AbstractPlayerAbility::Initialize(IServiceLocator& serviceLocator) {
    timeManager_ = serviceLocator.GetInstance<BattleTimeManager>().get();
    battleService_ = serviceLocator.GetInstance<IBattleService>().get();
}

}  // namespace Battle
