#pragma once
// The lightning swing: two bolts from the caster's hands at the target (only the left one
// hurts), then a chain area around the target for the lightning system. It sits beside that
// system, which it feeds.

#include <memory>
#include <string_view>

#include "battle/combat/BaseAttackService.h"

namespace Battle {

class AbilityPivotSharedDataRegistry;
class UnitLightningSystem;

class LightningAttackService : public BaseAttackService {
public:
    static constexpr std::string_view LeftHandPivotKey = "leftHand";
    static constexpr std::string_view RightHandPivotKey = "rightHand";

    void Initialize(IServiceLocator& locator) override;
    void PerformAttack(DefaultAttackParameters& parameters) override;

private:
    std::shared_ptr<AbilityPivotSharedDataRegistry> abilityPivotStorage_;
    std::shared_ptr<UnitLightningSystem> unitLightningSystem_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::LightningAttackService, "Battle.LightningAttackService")
