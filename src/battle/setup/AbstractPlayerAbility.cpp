#include "battle/setup/AbstractPlayerAbility.h"

#include "battle/kernel/BattleTimeManager.h"
#include "battle/world/IBattleService.h"

namespace Battle {

using FixMath::F64;

bool AbstractPlayerAbility::IsReadyToUse() const {
    return IsEnabled() && !_isBlocked && NormalizedCooldown() <= F64::Zero;
}

void AbstractPlayerAbility::Update() {
    if (!_battleService->IsWarRunning() || !IsEnabled() || _isBlocked) {
        return;
    }
    CurrentReloadTime = CurrentReloadTime - _timeManager->deltaTime;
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
    _timeManager = serviceLocator.GetInstance<BattleTimeManager>().get();
    _battleService = serviceLocator.GetInstance<IBattleService>().get();
}

}  // namespace Battle
