#pragma once
// The range-flame shot: an ordinary projectile that also carries a burn, which the flame
// projectile lays on the ground where it lands.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/combat/BaseAttackService.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class DefaultShootProjectileHelper;
class IBattleServiceBus;
class RangeFlameMachineState;
class RangeFlameProjectile;
class Unit;

class RangeFlameAttackService : public BaseAttackService {
public:
    void Initialize(IServiceLocator& locator) override;
    void PerformAttack(DefaultAttackParameters& parameters) override;
    // Fails unless the pivot makes a flame projectile; publishes the shoot event.
    std::shared_ptr<RangeFlameProjectile> ShootProjectile(
        const std::string& projectileParametersKey, Unit& source, Unit* target, FixMath::F64 damage,
        FixMath::F64 aoeRadius, int32_t damageAngle, FixMath::F64 stunTime, std::optional<std::string> attackType,
        RangeFlameMachineState& state, std::optional<FixMath::F64Vec3> targetPosition,
        std::optional<FixMath::F64> durPerMeter, FixMath::F64 periodicDamage, FixMath::F64 periodicInterval,
        int32_t periodicCount);

private:
    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<DefaultShootProjectileHelper> helperShoot_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::RangeFlameAttackService, "Battle.RangeFlameAttackService")
