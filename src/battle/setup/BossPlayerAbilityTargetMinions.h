#pragma once
// Turns the player's units on the boss's minions until none is left.

#include "battle/setup/BossPlayerAbility.h"
#include "config/battle/AbilityTargetMinionsConfig.h"

namespace Battle {

class TargetingSystemTargetMinions;

class BossPlayerAbilityTargetMinions final
    : public BossPlayerAbility<::Model::Configs::AbilityTargetMinionsConfig> {
public:
    BossPlayerAbilityTargetMinions(const ::Model::Configs::AbilityTargetMinionsConfig& ability,
                                   FixMath::F64 cooldown, IServiceLocator& locator);

protected:
    void ApplyAbility() override;

private:
    // Resolved at the first use, so that loading a boss needs no targeting systems. Not
    // owned: the locator keeps the system.
    IServiceLocator* locator_;
    TargetingSystemTargetMinions* targetingSystemTargetMinions_ = nullptr;
};

}  // namespace Battle
