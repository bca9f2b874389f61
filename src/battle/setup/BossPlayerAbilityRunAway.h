#pragma once
// Sends the army running to the location's "Away" areas for the row's duration.

#include "battle/setup/BossPlayerAbility.h"
#include "config/battle/AbilityRunAwayConfig.h"

namespace Battle {

class AwayUnitNavigationSystem;

class BossPlayerAbilityRunAway final : public BossPlayerAbility<::Model::Configs::AbilityRunAwayConfig> {
public:
    BossPlayerAbilityRunAway(const ::Model::Configs::AbilityRunAwayConfig& ability, FixMath::F64 cooldown,
                             IServiceLocator& locator);

protected:
    void ApplyAbility() override;

private:
    // Resolved at the first use, so that loading a boss needs no steering systems. Not owned:
    // the system holds the boss manager, which holds this ability.
    IServiceLocator* locator_;
    AwayUnitNavigationSystem* awayUnitNavigationSystem_ = nullptr;
};

}  // namespace Battle
