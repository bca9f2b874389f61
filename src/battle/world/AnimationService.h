#pragma once
// The simulation's animation service: timings from the "characterAnimations" shared data,
// keyed by the unit's config key; playing animations is the views' business, so those
// operations do nothing here.

#include <memory>
#include <optional>
#include <string>

#include "battle/kernel/Services.h"
#include "battle/world/IAnimationService.h"
#include "math/F64.h"

namespace Battle {

class CharacterAnimationSharedDataRegistry;

class AnimationService : public virtual IAnimationService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;

    std::optional<FixMath::F64> GetSwingProportion(Unit& unit, CharacterAnimationType type) override;
    FixMath::F64 GetSwingDuration(Unit& unit, CharacterAnimationType type) override;
    FixMath::F64 GetAnimationDuration(Unit& unit, CharacterAnimationType type) override;
    void ForceSetAnimationFlag(Unit& /*unit*/, bool /*flag*/) override {}
    void SetAnimation(Unit& /*unit*/, CharacterAnimationType /*type*/, FixMath::F64 /*overrideDuration*/) override {}
    void ResetAnimation(Unit& /*unit*/, CharacterAnimationType /*type*/, bool /*isSetPrevAnimation*/) override {}
    void UpdateIdle(Unit& /*unit*/) override {}
    void UpdateTeleport(Unit& /*unit*/) override {}
    std::optional<FixMath::F64> GetSwingProportion(const std::string& key, CharacterAnimationType type) override;

private:
    std::shared_ptr<CharacterAnimationSharedDataRegistry> registry_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AnimationService, "Battle.AnimationService")
