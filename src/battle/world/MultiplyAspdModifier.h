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
        : _onlyDefaultAttack(onlyDefaultAttack), _multiplier(multiplier) {}

    FixMath::F64 ModifyAspd(FixMath::F64 duration) const override { return duration * _multiplier; }
    bool OnlyDefaultAttack() const override { return _onlyDefaultAttack; }

    std::string ToString() const override {
        return Ember::Format("type: {0}, {1}: {2}, {3}: {4}", "MultiplyAspdModifier", "OnlyDefaultAttack",
                             _onlyDefaultAttack, "_multiplier", _multiplier.ToString());
    }

private:
    bool _onlyDefaultAttack;
    FixMath::F64 _multiplier;
};

}  // namespace Battle
