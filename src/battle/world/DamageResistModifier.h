#pragma once
// Takes a share of every incoming damage: amount × (1 − coefficient), the difference exact on
// the raw value. A coefficient of 1 leaves exactly 0; above 1 the damage turns negative,
// which the damage pipeline rejects.

#include <string>

#include "base/Format.h"
#include "battle/world/Damage.h"
#include "battle/world/UnitModifiers.h"
#include "math/F64.h"

namespace Battle {

class DamageResistModifier final : public IDamageModifier {
public:
    explicit DamageResistModifier(FixMath::F64 coefficient) : coefficient_(coefficient) {}

    void ModifyDamage(Battle::Damage& damage, DamageChanges* changes) const override {
        if (changes != nullptr) {
            changes->emplace_back("DamageResistModifier", coefficient_);
        }
        damage.DamageAmount = damage.DamageAmount * (FixMath::F64::One - coefficient_);
    }

    std::string ToString() const override { return Ember::Format("{0}: {1}", "_coefficient", coefficient_.ToString()); }

private:
    FixMath::F64 coefficient_;
};

}  // namespace Battle
