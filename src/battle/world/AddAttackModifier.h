#pragma once
// Adds a fixed amount to every attack of the unit.

#include <string>

#include "base/Format.h"
#include "battle/world/UnitModifiers.h"
#include "math/F64.h"

namespace Battle {

class AddAttackModifier final : public IAttackModifier {
public:
    explicit AddAttackModifier(FixMath::F64 attack) : attack_(attack) {}

    FixMath::F64 ModifyAttack(FixMath::F64 attack) const override { return attack + attack_; }

    std::string ToString() const override {
        return Ember::Format("{0} {1}: {2}", "AddAttackModifier", "_attack", attack_.ToString());
    }

private:
    FixMath::F64 attack_;
};

}  // namespace Battle
