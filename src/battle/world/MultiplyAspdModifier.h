/*
 * Slows or speeds up a unit by scaling a duration with a multiplier fixed at construction.
 */
#pragma once
// Scales attack and cooldown durations; OnlyDefaultAttack keeps it to the default attack.

#include <string>

#include "base/Format.h"
#include "battle/world/UnitModifiers.h"
#include "math/F64.h"

namespace Battle {

class MultiplyAspdModifier final : public IAspdModifier {
public:
    MultiplyAspdModifier(bool onlyDefaultAttack, FixMath::F64 multiplier)
        : onlyDefaultAttack_(onlyDefaultAttack), multiplier_(multiplier) {}

    // The value is a duration, so a multiplier below 1 is faster: 2 seconds times 0.5 gives 1. The
    // flag isn't checked here; the caller has to ask OnlyDefaultAttack.
    FixMath::F64 ModifyAspd(FixMath::F64 duration) const override { return duration * multiplier_; }
    bool OnlyDefaultAttack() const override { return onlyDefaultAttack_; }

    std::string ToString() const override {
        return Ember::Format("type: {0}, {1}: {2}, {3}: {4}", "MultiplyAspdModifier", "OnlyDefaultAttack",
                             onlyDefaultAttack_, "_multiplier", multiplier_.ToString());
    }

private:
    bool onlyDefaultAttack_;
    FixMath::F64 multiplier_;
};

}  // namespace Battle
