#pragma once
// What the default-attack machinery reads of each kind of default attack. Each interface is
// implemented by its row and by the power-scaled wrapper around the row.

#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/IAbility.h"

namespace Model::Configs {

class AbilityRestrictionConfig;

// What every kind of default attack has: its info row, damage, reach, speed, cooldown and
// attack type. Each kind below adds its own members.
class IDefaultAttackConfig : public IAbility {
public:
    virtual const std::optional<std::string>& AbilityInfoId() const = 0;
    virtual int32_t Attack() const = 0;
    virtual float AttackRange() const = 0;
    virtual float MinAttackDistance() const = 0;
    virtual float Aspd() const = 0;
    virtual float AttackCooldown() const = 0;
    virtual const std::optional<std::string>& AttackType() const = 0;
};

// The melee default attack.
class IAbilityMeleeConfig : public IDefaultAttackConfig {
public:
    virtual int32_t AoeRadius() const = 0;
    virtual int32_t AoeAngle() const = 0;
};

// The poisoning melee default attack.
class IAbilityMeleePoisonConfig : public IDefaultAttackConfig {
public:
    virtual int32_t AoeRadius() const = 0;
    virtual int32_t AoeAngle() const = 0;
    virtual int32_t PoisonDamage() const = 0;
    virtual float DamageInterval() const = 0;
    virtual int32_t DamageCount() const = 0;
    virtual AbilityRestrictionConfig* PoisonRestrictionIdRef() const = 0;
};

// The ranged default attack.
class IAbilityRangeConfig : public IDefaultAttackConfig {
public:
    virtual int32_t AoeRadius() const = 0;
    virtual int32_t AoeAngle() const = 0;
};

// The piercing ranged default attack.
class IAbilityPiercingRangeConfig : public IDefaultAttackConfig {
public:
    virtual int32_t AoeRadius() const = 0;
    virtual float ProjectileSpeed() const = 0;
};

// The ray default attack.
class IAbilityRayConfig : public IDefaultAttackConfig {
public:
    virtual float AoeRadius() const = 0;
    virtual int32_t AoeAngle() const = 0;
    virtual int32_t MaxNumEnemies() const = 0;
};

// The lightning default attack.
class IAbilityLightningConfig : public IDefaultAttackConfig {
public:
    virtual float AoeRadius() const = 0;
    virtual int32_t AoeAngle() const = 0;
    virtual int32_t MaxNumEnemies() const = 0;
};

}  // namespace Model::Configs
