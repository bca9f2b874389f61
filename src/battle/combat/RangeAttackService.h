#pragma once
// The plain ranged shot, and the projectile launch (with its shoot event) that many special
// abilities use.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/combat/BaseAttackService.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Model::Configs {
class EffectConfig;
}

namespace Battle {

class AttackMachineState;
class DefaultShootProjectileHelper;
class IBattleServiceBus;
class RangeProjectile;
class Unit;

class RangeAttackService : public BaseAttackService {
public:
    void Initialize(IServiceLocator& locator) override;
    void PerformAttack(DefaultAttackParameters& parameters) override;
    // Publishes EventRangeAttackServiceShoot even when no projectile was made.
    // Virtual for recording doubles.
    virtual std::shared_ptr<RangeProjectile> ShootProjectile(
        const std::string& projectileParametersKey, Unit& source, Unit* target, FixMath::F64 damage,
        FixMath::F64 aoeRadius, int32_t damageAngle, FixMath::F64 stunTime, std::optional<std::string> attackType,
        const ::Model::Configs::EffectConfig* sourceEffect, const ::Model::Configs::EffectConfig* targetEffect,
        bool isDefaultAttack, AttackMachineState* state, FixMath::F64 unmodifiedDamage,
        std::optional<FixMath::F64Vec3> targetPosition, std::optional<FixMath::F64> durPerMeter, bool isHeal,
        std::optional<FixMath::F64Vec3> startPosition);

private:
    std::shared_ptr<DefaultShootProjectileHelper> helperShoot_;
    std::shared_ptr<IBattleServiceBus> busPublisher_;
    // The shot event's key text, lent to each event and taken back, so a long key keeps its
    // room; a shot fired while another's event runs finds it empty and makes its own.
    std::string shotKey_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::RangeAttackService, "Battle.RangeAttackService")
