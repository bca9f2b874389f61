#pragma once
#include <cstdint>
#include <vector>

#include "config/battle/ConfigExtensions.h"
#include "math/F64.h"

namespace Model::Configs {

class IAbility;

// The stats of one level of a unit kind: hero, troop and boss level rows, and stats set in
// code (power scaling). Float members reach the battle only through the …F64 views.
class IUnitStats {
public:
    virtual ~IUnitStats() = default;

    virtual int32_t Level() const = 0;
    // Units in a squad of this level.
    virtual int32_t Count() const = 0;
    virtual int32_t Health() const = 0;
    virtual int32_t Attack() const = 0;
    virtual float AttackRange() const = 0;
    virtual float MinAttackDistance() const = 0;
    virtual int32_t AoeRadius() const = 0;
    virtual int32_t Defense() const = 0;
    virtual float MoveSpeed() const = 0;
    // A swing duration in seconds, not a rate.
    virtual float Aspd() const = 0;
    virtual float AttackCooldown() const = 0;
    virtual int32_t Power() const = 0;
    // The level's abilities in config order; entries may be null.
    virtual const std::vector<IAbility*>& Abilities() const = 0;
    // False only for stats made in code without an ability list (absent, not empty).
    virtual bool HasAbilities() const { return true; }
    // The ability the player triggers, or null.
    virtual IAbility* ActiveAbility() const = 0;
    virtual IAbility* DefaultAbility() const = 0;
    virtual int32_t AoeAngle() const = 0;
    // Cap on the attackers targeting assigns to one unit; 0 means no cap.
    virtual int32_t MaxAttackers() const = 0;

    FixMath::F64 AttackRangeF64() const { return ConfigExtensions::ToF64(AttackRange()); }
    FixMath::F64 MinAttackDistanceF64() const { return ConfigExtensions::ToF64(MinAttackDistance()); }
    FixMath::F64 MoveSpeedF64() const { return ConfigExtensions::ToF64(MoveSpeed()); }
    FixMath::F64 AspdF64() const { return ConfigExtensions::ToF64(Aspd()); }
    FixMath::F64 AttackCooldownF64() const { return ConfigExtensions::ToF64(AttackCooldown()); }

protected:
    IUnitStats() = default;
    IUnitStats(const IUnitStats&) = default;
    IUnitStats& operator=(const IUnitStats&) = default;
};

}  // namespace Model::Configs
