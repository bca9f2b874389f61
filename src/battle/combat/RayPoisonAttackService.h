#pragma once
// The poison ray: an instant projectile at the target, then a poison on it unless it carries
// the poison restriction.

#include <memory>
#include <string>

#include "battle/combat/BaseAttackService.h"
#include "math/F64.h"

namespace Battle {

class AbilityManager;
class AbilityRestrictionService;
class DamageOverTimeService;
class DefaultShootProjectileHelper;
class IBattleServiceBus;
class RayPoisonProjectile;
class Unit;

class RayPoisonAttackService : public BaseAttackService {
public:
    void Initialize(IServiceLocator& locator) override;
    void PerformAttack(DefaultAttackParameters& parameters) override;
    // Fails unless the pivot makes a ray-poison projectile; publishes the shoot event.
    std::shared_ptr<RayPoisonProjectile> ShootProjectile(const std::string& key, Unit& source, Unit* target,
                                                         FixMath::F64 damage);

private:
    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<DamageOverTimeService> damageOverTimeService_;
    std::shared_ptr<AbilityManager> abilityManager_;
    std::shared_ptr<AbilityRestrictionService> abilityRestrictionService_;
    std::shared_ptr<DefaultShootProjectileHelper> helperShoot_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::RayPoisonAttackService, "Battle.RayPoisonAttackService")
