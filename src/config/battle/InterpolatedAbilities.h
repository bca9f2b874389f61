#pragma once
// Power-scaled default attacks: the row of the nearer level with a blended Attack. Rows are
// shared and read-only, so the blend lives in a small wrapper that answers the row's
// per-kind interface, forwarding all but its own values. No table row, never read from
// JSON; written to save data as the row's key.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/AbilityLightningConfig.h"
#include "config/battle/AbilityMeleeConfig.h"
#include "config/battle/AbilityMeleePoisonConfig.h"
#include "config/battle/AbilityPiercingRangeConfig.h"
#include "config/battle/AbilityRangeConfig.h"
#include "config/battle/AbilityRayConfig.h"
#include "math/F64.h"

namespace Model::Configs {

namespace Detail {

// What every wrapper forwards, and its own Attack.
template <typename Row, typename Interface>
class InterpolatedAbility : public Interface {
public:
    explicit InterpolatedAbility(const Row& row) : row_(&row) {}

    const Row& Wrapped() const { return *row_; }

    int32_t Attack() const override { return attack_; }
    void SetAttack(int32_t value) { attack_ = value; }

    const std::string& Key() const override { return row_->Key(); }
    const std::optional<std::string>& AbilityInfoId() const override { return row_->AbilityInfoId(); }
    AbilityInfoConfig* AbilityInfoIdRef() const override { return row_->AbilityInfoIdRef(); }
    const std::optional<std::string>& AttackType() const override { return row_->AttackType(); }
    float AttackRange() const override { return row_->AttackRange(); }
    float MinAttackDistance() const override { return row_->MinAttackDistance(); }
    float Aspd() const override { return row_->Aspd(); }
    float AttackCooldown() const override { return row_->AttackCooldown(); }
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t) const override { return {}; }
    SpellDescriptionValue GetConstantCharacteristic() const override { return {}; }

protected:
    const Row* row_;

private:
    int32_t attack_ = 0;
};

}  // namespace Detail

class InterpolatedAbilityMeleeConfig final
    : public Detail::InterpolatedAbility<AbilityMeleeConfig, IAbilityMeleeConfig> {
public:
    using InterpolatedAbility::InterpolatedAbility;
    int32_t AoeRadius() const override { return row_->AoeRadius(); }
    int32_t AoeAngle() const override { return row_->AoeAngle(); }
};

class InterpolatedAbilityRangeConfig final
    : public Detail::InterpolatedAbility<AbilityRangeConfig, IAbilityRangeConfig> {
public:
    using InterpolatedAbility::InterpolatedAbility;
    int32_t AoeRadius() const override { return row_->AoeRadius(); }
    int32_t AoeAngle() const override { return row_->AoeAngle(); }
};

class InterpolatedAbilityRayConfig final : public Detail::InterpolatedAbility<AbilityRayConfig, IAbilityRayConfig> {
public:
    using InterpolatedAbility::InterpolatedAbility;
    float AoeRadius() const override { return row_->AoeRadius(); }
    int32_t AoeAngle() const override { return row_->AoeAngle(); }
    int32_t MaxNumEnemies() const override { return row_->MaxNumEnemies(); }
};

class InterpolatedAbilityLightningConfig final
    : public Detail::InterpolatedAbility<AbilityLightningConfig, IAbilityLightningConfig> {
public:
    using InterpolatedAbility::InterpolatedAbility;
    float AoeRadius() const override { return row_->AoeRadius(); }
    int32_t AoeAngle() const override { return row_->AoeAngle(); }
    int32_t MaxNumEnemies() const override { return row_->MaxNumEnemies(); }
};

class InterpolatedAbilityPiercingRangeConfig final
    : public Detail::InterpolatedAbility<AbilityPiercingRangeConfig, IAbilityPiercingRangeConfig> {
public:
    using InterpolatedAbility::InterpolatedAbility;
    int32_t AoeRadius() const override { return row_->AoeRadius(); }
    float ProjectileSpeed() const override { return row_->ProjectileSpeed(); }
};

// The power scaling never sets PoisonDamage, so a scaled poison attack's ticks deal 0.
class InterpolatedMeleePoisonConfig final
    : public Detail::InterpolatedAbility<AbilityMeleePoisonConfig, IAbilityMeleePoisonConfig> {
public:
    using InterpolatedAbility::InterpolatedAbility;
    int32_t AoeRadius() const override { return row_->AoeRadius(); }
    int32_t AoeAngle() const override { return row_->AoeAngle(); }
    int32_t PoisonDamage() const override { return poisonDamage_; }
    void SetPoisonDamage(int32_t value) { poisonDamage_ = value; }
    float DamageInterval() const override { return row_->DamageInterval(); }
    int32_t DamageCount() const override { return row_->DamageCount(); }
    AbilityRestrictionConfig* PoisonRestrictionIdRef() const override { return row_->PoisonRestrictionIdRef(); }

private:
    int32_t poisonDamage_ = 0;
};

// Blends the default attacks of a unit's lower (d1) and upper (d2) level at the power
// coefficient c (0 at the lower level, 1 at the upper, not clamped). The result is a row
// itself (not owned) or a new wrapper around the base row (owned by the result); null when
// both are absent, or when d2 is absent and c is at least 1.
std::shared_ptr<const IAbility> InterpolateDefaultAbility(const IAbility* d1, const IAbility* d2, FixMath::F64 c);

}  // namespace Model::Configs
