#pragma once
// What a battle unit sees of its steering agent.

#include <cstdint>

#include "math/F64.h"
#include "math/F64Vec2.h"

namespace Battle {

class IUnitNavigation {
public:
    virtual ~IUnitNavigation() = default;

    virtual FixMath::F64Vec2 prefVelocity() const = 0;
    virtual FixMath::F64Vec2 velocity() const = 0;
    virtual FixMath::F64Vec2 Position() const = 0;
    virtual void SetPosition(FixMath::F64Vec2 value) = 0;
    virtual FixMath::F64 speed() const = 0;
    virtual void SetSpeed(FixMath::F64 value) = 0;
    virtual bool enabled() const = 0;
    // A change adds the agent to, or removes it from, the crowd simulation.
    virtual void SetEnabled(bool value) = 0;
    // The priority in effect this step; a write takes effect at the next schedule.
    virtual int32_t avoidancePriority() const = 0;
    virtual void SetAvoidancePriority(int32_t value) = 0;
    virtual FixMath::F64Vec2 destination() const = 0;
    virtual bool isStopped() const = 0;
    virtual void SetIsStopped(bool value) = 0;
    virtual FixMath::F64 stoppedSpeed() const = 0;
    virtual void SetStoppedSpeed(FixMath::F64 value) = 0;
    virtual FixMath::F64 speedModifier() const = 0;
    virtual void SetSpeedModifier(FixMath::F64 value) = 0;
    // The owning unit's id.
    virtual int32_t Id() const = 0;
    virtual void SetId(int32_t value) = 0;
    // Jumps to position and stands still.
    virtual void Warp(FixMath::F64Vec2 position) = 0;
    virtual void SetDestination(FixMath::F64Vec2 position) = 0;
    // Whether the straight way from the agent to target crosses an obstacle edge; point is
    // the first crossing, (0, 0) when there is none.
    virtual bool raycast(FixMath::F64Vec2 target, FixMath::F64Vec2& point) const = 0;
    virtual bool isChargeMode() const = 0;
    virtual void SetIsChargeMode(bool value) = 0;
    virtual void setRadius(FixMath::F64 value) = 0;
};

}  // namespace Battle
