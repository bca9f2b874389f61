#pragma once
// Multiplies incoming damage of one damage type (of every type when the filter is empty).

#include <optional>
#include <string>
#include <utility>

#include "base/Format.h"
#include "battle/world/Damage.h"
#include "battle/world/UnitModifiers.h"
#include "math/F64.h"

namespace Battle {

class MultiplyDamageModifier final : public IDamageModifier {
public:
    MultiplyDamageModifier(std::string damageType, FixMath::F64 multiplier)
        : damageType_(std::move(damageType)), multiplier_(multiplier) {}

    void ModifyDamage(Battle::Damage& damage, DamageChanges* changes) const override {
        if (!damageType_.empty() && (!damage.DamageType || *damage.DamageType != damageType_)) {
            return;
        }
        if (changes != nullptr) {
            changes->emplace_back("MultiplyDamageModifier", multiplier_);
        }
        damage.DamageAmount = damage.DamageAmount * multiplier_;
    }

    std::string ToString() const override {
        return Ember::Format("_damageType: {0}, _multiplier: {1}", damageType_, multiplier_.ToString());
    }

    FixMath::F64 Multiplier() const { return multiplier_; }

private:
    std::string damageType_;
    FixMath::F64 multiplier_;
};

}  // namespace Battle
