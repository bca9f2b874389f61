#pragma once
// The melee hit followed by a poison on the swing's target, unless the target carries the
// poison restriction; an area swing still poisons only that target.

#include <memory>

#include "battle/combat/MeleeAttackService.h"

namespace Battle {

class AbilityManager;
class AbilityRestrictionService;
class DamageOverTimeService;

class MeleePoisonAttackService : public MeleeAttackService {
public:
    void Initialize(IServiceLocator& locator) override;
    void PerformAttack(DefaultAttackParameters& parameters) override;
    using MeleeAttackService::PerformAttack;

private:
    std::shared_ptr<DamageOverTimeService> damageOverTimeService_;
    std::shared_ptr<AbilityManager> abilityManager_;
    std::shared_ptr<AbilityRestrictionService> abilityRestrictionService_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::MeleePoisonAttackService, "Battle.MeleePoisonAttackService")
