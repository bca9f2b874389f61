#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/IAbility.h"

namespace Model::Configs {

// What the default-attack machinery reads of the melee default attack:
// its row, or a power-scaled wrapper around the row.
class IAbilityMeleeConfig : public IAbility {
public:
    virtual const std::optional<std::string>& AbilityInfoId() const = 0;
    virtual int32_t Attack() const = 0;
    virtual float AttackRange() const = 0;
    virtual float MinAttackDistance() const = 0;
    virtual int32_t AoeRadius() const = 0;
    virtual int32_t AoeAngle() const = 0;
    virtual float Aspd() const = 0;
    virtual float AttackCooldown() const = 0;
    virtual const std::optional<std::string>& AttackType() const = 0;
};

}  // namespace Model::Configs
