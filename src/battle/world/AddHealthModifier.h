#pragma once
// Raises health and max health by a fixed amount; taking it off never lowers max health below
// the unit's base health stat, and only caps health at the new maximum.

#include <string>

#include "battle/world/UnitModifiers.h"
#include "math/F64.h"

namespace Battle {

class AddHealthModifier final : public IHealthModifier {
public:
    explicit AddHealthModifier(FixMath::F64 health) : health_(health) {}

    void ModifyHealth(Unit& unit) const override;
    void ModifyMaxHealth(Unit& unit) const override;
    void RemoveModifier(Unit& unit) const override;
    std::string ToString() const override;

private:
    FixMath::F64 health_;
};

}  // namespace Battle
