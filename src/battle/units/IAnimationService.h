#pragma once
// Animation timings of units and their idle state.

#include "battle/core/Services.h"
#include "battle/data/CharacterAnimationType.h"
#include "math/F64.h"

namespace Battle {

class Unit;

class IAnimationService : public virtual IService {
public:
    // Seconds; 0 when the shared data has no such animation for the unit.
    virtual FixMath::F64 GetAnimationDuration(Unit& unit, CharacterAnimationType type) = 0;
    virtual void UpdateIdle(Unit& unit) = 0;
};

// Until the animation timings are read: every animation lasts 0 and idle changes nothing.
class AnimationService : public virtual IAnimationService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    FixMath::F64 GetAnimationDuration(Unit& /*unit*/, CharacterAnimationType /*type*/) override {
        return FixMath::F64::Zero;
    }
    void UpdateIdle(Unit& /*unit*/) override {}
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::IAnimationService, "Battle.IAnimationService")
EMBER_TYPE_NAME(Battle::AnimationService, "Battle.AnimationService")
