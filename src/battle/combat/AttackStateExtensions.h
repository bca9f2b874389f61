#pragma once
// The attack type text and stun time of a config that can serve as a default attack, read
// from whichever shape of row it is.

#include <optional>
#include <string>

#include "math/F64.h"

namespace Model::Configs {
class IAbility;
}

namespace Battle {

class AttackStateExtensions {
public:
    // Null for the fake ability; any other config, and null, is an argument-out-of-range
    // error. A multi-hit config answers with its first hit's type.
    static std::optional<std::string> GetAttackType(const ::Model::Configs::IAbility* ability);
    // Only area-damage and range-stun rows stun; 0 for any other row and for null.
    static FixMath::F64 GetStunTime(const ::Model::Configs::IAbility* ability);
};

}  // namespace Battle
