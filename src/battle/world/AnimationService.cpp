/*
 * Answers timing questions about a unit's animations from a registry that Initialize fetches, so
 * Initialize must run before any query. A missing row gives zero for a duration but no value for a
 * proportion.
 */
#include "battle/world/AnimationService.h"

#include "battle/content/CharacterAnimationSharedDataRegistry.h"
#include "battle/world/Unit.h"

namespace Battle {

using FixMath::F64;

void AnimationService::Initialize(IServiceLocator& locator) {
    registry_ = locator.GetInstance<CharacterAnimationSharedDataRegistry>();
}

std::optional<F64> AnimationService::GetSwingProportion(Unit& unit, CharacterAnimationType type) {
    return GetSwingProportion(unit.Config->Key(), type);
}

F64 AnimationService::GetSwingDuration(Unit& unit, CharacterAnimationType type) {
    const CharacterAnimationSharedData* data = registry_->Get(unit.Config->Key(), type);
    return data != nullptr ? data->SwingDuration : F64::Zero;
}

F64 AnimationService::GetAnimationDuration(Unit& unit, CharacterAnimationType type) {
    const CharacterAnimationSharedData* data = registry_->Get(unit.Config->Key(), type);
    return data != nullptr ? data->Duration : F64::Zero;
}

// The share of the animation taken up by the swing: a swing of 0.3 in a duration of 1.2 gives
// 0.25. The empty result keeps a missing row distinct from a proportion of zero.
std::optional<F64> AnimationService::GetSwingProportion(const std::string& key, CharacterAnimationType type) {
    const CharacterAnimationSharedData* data = registry_->Get(key, type);
    if (data == nullptr) {
        return std::nullopt;
    }
    return data->SwingDuration / data->Duration;
}

}  // namespace Battle
