#pragma once
// Raises health and max health by a fixed amount for a while; taking it off gives the unit back
// the health it had before (capped at the restored maximum), whatever it took meanwhile.

#include <string>

#include "battle/world/UnitModifiers.h"
#include "math/F64.h"

namespace Battle {

class FixHealthModifier final : public IHealthModifier {
public:
    FixHealthModifier(FixMath::F64 addHealth, FixMath::F64 healthBefore)
        : addHealth_(addHealth), healthBefore_(healthBefore) {}

    void ModifyHealth(Unit& unit) const override;
    void ModifyMaxHealth(Unit& unit) const override;
    void RemoveModifier(Unit& unit) const override;
    std::string ToString() const override;

private:
    FixMath::F64 addHealth_;
    FixMath::F64 healthBefore_;
};

}  // namespace Battle
