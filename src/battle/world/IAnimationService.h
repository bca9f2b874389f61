#pragma once
// Animation timings of units, and the animation changes a presentation layer plays. The
// simulation's implementation answers the timings and changes nothing.

#include <optional>
#include <string>

#include "battle/kernel/Services.h"
#include "battle/world/CharacterAnimationType.h"
#include "math/F64.h"

namespace Battle {

class Unit;

class IAnimationService : public virtual IService {
public:
    // SwingDuration / Duration of the unit's animation of that type; none without its data.
    virtual std::optional<FixMath::F64> GetSwingProportion(Unit& unit, CharacterAnimationType type) = 0;
    // Seconds from the animation's start to its hit; 0 without its data.
    virtual FixMath::F64 GetSwingDuration(Unit& unit, CharacterAnimationType type) = 0;
    // Seconds; 0 when the shared data has no such animation for the unit.
    virtual FixMath::F64 GetAnimationDuration(Unit& unit, CharacterAnimationType type) = 0;
    virtual void ForceSetAnimationFlag(Unit& unit, bool flag) = 0;
    virtual void SetAnimation(Unit& unit, CharacterAnimationType type, FixMath::F64 overrideDuration) = 0;
    virtual void ResetAnimation(Unit& unit, CharacterAnimationType type, bool isSetPrevAnimation) = 0;
    virtual void UpdateIdle(Unit& unit) = 0;
    virtual void UpdateTeleport(Unit& unit) = 0;
    // The same for a unit config key.
    virtual std::optional<FixMath::F64> GetSwingProportion(const std::string& key, CharacterAnimationType type) = 0;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::IAnimationService, "Battle.IAnimationService")
