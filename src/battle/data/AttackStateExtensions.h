#pragma once
// The attack type text of a config that can serve as a default attack, read from whichever
// shape of row it is.

#include <optional>
#include <string>

namespace Model::Configs {
class IAbility;
}

namespace Battle {

class AttackStateExtensions {
public:
    // Null for the fake ability; any other config, and null, is an argument-out-of-range
    // error. A multi-hit config answers with its first hit's type.
    static std::optional<std::string> GetAttackType(const ::Model::Configs::IAbility* ability);
};

}  // namespace Battle
