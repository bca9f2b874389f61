#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/battle/IUnitStats.h"
#include "math/F64.h"

namespace Model::Configs {

// Unit stats set in code rather than read from a level row: stats scaled to a power, or a
// level row's stats with another attacker cap.
class ForcedStatValues final : public IUnitStats {
public:
    ForcedStatValues() = default;

    // Fixed-point arguments are kept as the floats the level rows hold, so the battle reads
    // them back through the same …F64 views.
    ForcedStatValues(int32_t level, int32_t count, int32_t health, int32_t attack, FixMath::F64 attackRange,
                     FixMath::F64 minAttackDistance, int32_t aoeRadius, FixMath::F64 moveSpeed, int32_t defense,
                     FixMath::F64 aspd, FixMath::F64 attackCooldown, int32_t power, std::vector<IAbility*> abilities,
                     IAbility* activeAbility, IAbility* defaultAbility, int32_t aoeAngle, int32_t maxAttackers);

    // Every value taken from the stats given (an owned default ability stays shared).
    explicit ForcedStatValues(const IUnitStats& other);
    ForcedStatValues(const ForcedStatValues&) = default;
    ForcedStatValues& operator=(const ForcedStatValues&) = default;

    int32_t Level() const override { return level_; }
    int32_t Count() const override { return count_; }
    int32_t Health() const override { return health_; }
    int32_t Attack() const override { return attack_; }
    float AttackRange() const override { return attackRange_; }
    float MinAttackDistance() const override { return minAttackDistance_; }
    int32_t AoeRadius() const override { return aoeRadius_; }
    int32_t Defense() const override { return defense_; }
    float MoveSpeed() const override { return moveSpeed_; }
    float Aspd() const override { return aspd_; }
    float AttackCooldown() const override { return attackCooldown_; }
    int32_t Power() const override { return power_; }
    const std::vector<IAbility*>& Abilities() const override { return abilities_; }
    bool HasAbilities() const override { return hasAbilities_; }
    // Marks the ability list absent (the synthetic level below a troop's first).
    void SetAbilitiesAbsent() {
        abilities_.clear();
        hasAbilities_ = false;
    }
    IAbility* ActiveAbility() const override { return activeAbility_; }
    IAbility* DefaultAbility() const override { return defaultAbility_; }
    int32_t AoeAngle() const override { return aoeAngle_; }
    int32_t MaxAttackers() const override { return maxAttackers_; }
    void SetMaxAttackers(int32_t value) { maxAttackers_ = value; }
    // A default ability these stats own (a power-scaled wrapper) or a row (not owned).
    void SetDefaultAbility(std::shared_ptr<const IAbility> ability);

    // "Level: 1, Health: 100, ..." over every number member.
    std::string ToString() const;

private:
    int32_t level_ = 0;
    int32_t health_ = 0;
    int32_t attack_ = 0;
    float attackRange_ = 0;
    int32_t aoeRadius_ = 0;
    int32_t defense_ = 0;
    float moveSpeed_ = 0;
    float aspd_ = 0;
    float attackCooldown_ = 0;
    float minAttackDistance_ = 0;
    int32_t power_ = 0;
    int32_t count_ = 0;
    std::vector<IAbility*> abilities_;
    IAbility* activeAbility_ = nullptr;
    IAbility* defaultAbility_ = nullptr;
    std::shared_ptr<const IAbility> ownedDefaultAbility_;
    bool hasAbilities_ = true;
    int32_t aoeAngle_ = 0;
    int32_t maxAttackers_ = 0;
};

}  // namespace Model::Configs
