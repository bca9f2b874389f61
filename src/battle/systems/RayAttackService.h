#pragma once
// The ray swing: it queues one instant area at the target, from which the ray system picks
// the enemies the ray burns. It sits beside that system, which it feeds.

#include <memory>

#include "battle/combat/BaseAttackService.h"

namespace Battle {

class UnitRaySystem;

class RayAttackService : public BaseAttackService {
public:
    void Initialize(IServiceLocator& locator) override;
    void PerformAttack(DefaultAttackParameters& parameters) override;

private:
    std::shared_ptr<UnitRaySystem> unitRaySystem_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::RayAttackService, "Battle.RayAttackService")
