/*
 * Scales a damage in place when its type passes the filter, and can log the factor for the caller.
 */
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
        : _damageType(std::move(damageType)), _multiplier(multiplier) {}

    void ModifyDamage(Battle::Damage& damage, DamageChanges* changes) const override {
        // With a filter set, a damage that has no type is left alone, just like one of another
        // type.
        if (!_damageType.empty() && (!damage.DamageType || *damage.DamageType != _damageType)) {
            return;
        }
        // Only a multiplier that is really applied gets recorded; null means no record is wanted.
        // With 1.5, a damage of 40 becomes 60 and 1.5 is listed.
        if (changes != nullptr) {
            changes->emplace_back("MultiplyDamageModifier", _multiplier);
        }
        damage.DamageAmount = damage.DamageAmount * _multiplier;
    }

    std::string ToString() const override {
        return Ember::Format("_damageType: {0}, _multiplier: {1}", _damageType, _multiplier.ToString());
    }

    FixMath::F64 Multiplier() const { return _multiplier; }

private:
    std::string _damageType;
    FixMath::F64 _multiplier;
};

}  // namespace Battle
