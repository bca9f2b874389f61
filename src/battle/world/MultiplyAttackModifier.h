#pragma once
// Multiplies every attack of the unit; the bleed and the rage put one on while they last.

#include <string>

#include "base/Format.h"
#include "battle/world/UnitModifiers.h"
#include "math/F64.h"

namespace Battle {

class MultiplyAttackModifier final : public IAttackModifier {
public:
    explicit MultiplyAttackModifier(FixMath::F64 multiplier) : multiplier_(multiplier) {}

    FixMath::F64 ModifyAttack(FixMath::F64 attack) const override { return attack * multiplier_; }

    std::string ToString() const override {
        return Ember::Format("{0} {1}: {2}", "MultiplyAttackModifier", "_multiplier", multiplier_.ToString());
    }

    FixMath::F64 Multiplier() const { return multiplier_; }
    void SetMultiplier(FixMath::F64 multiplier) { multiplier_ = multiplier; }

private:
    FixMath::F64 multiplier_;
};

}  // namespace Battle
