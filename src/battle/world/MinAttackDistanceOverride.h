#pragma once
// The distance at which a unit stops approaching its target, with a default from its
// stats that steering systems may override for a while and then restore.

#include "math/F64.h"

namespace Battle {

class MinAttackDistanceOverride {
public:
    MinAttackDistanceOverride() = default;
    explicit MinAttackDistanceOverride(FixMath::F64 defaultValue)
        : minAttackDistanceDefault_(defaultValue), Value(defaultValue) {}

    void Override(FixMath::F64 newValue) { Value = newValue; }
    void Restore() { Value = minAttackDistanceDefault_; }

    FixMath::F64 Default() const { return minAttackDistanceDefault_; }

private:
    FixMath::F64 minAttackDistanceDefault_ = FixMath::F64::Zero;

public:
    // The distance in force.
    FixMath::F64 Value = FixMath::F64::Zero;
};

}  // namespace Battle
