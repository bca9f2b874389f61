#pragma once
// A move modifier that multiplies the unit's speed factor; the hex and the fire golem add them.

#include <string>

#include "base/Format.h"
#include "battle/world/UnitModifiers.h"
#include "math/F64.h"

namespace Battle {

class MultiplySpeedModifier final : public ISpeedModifier {
public:
    explicit MultiplySpeedModifier(FixMath::F64 multiplier) : multiplier_(multiplier) {}

    FixMath::F64 ModifySpeed(FixMath::F64 speed) const override { return speed * multiplier_; }

    std::string ToString() const override {
        return Ember::Format("type: {0}, {1}: {2}", "MultiplySpeedModifier", "_multiplier", multiplier_.ToString());
    }

private:
    FixMath::F64 multiplier_;
};

}  // namespace Battle
