#pragma once
// An attack modifier of the test battles: every attack becomes one fixed value.

#include <string>

#include "battle/world/UnitModifiers.h"
#include "math/F64.h"

namespace Client {

class ConstAttackModifier final : public Battle::IAttackModifier {
public:
    explicit ConstAttackModifier(FixMath::F64 attack) : attack_(attack) {}
    ~ConstAttackModifier() override;

    FixMath::F64 ModifyAttack(FixMath::F64 attack) const override;
    std::string ToString() const override;

private:
    FixMath::F64 attack_;
};

}  // namespace Client
