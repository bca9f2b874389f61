#pragma once
// The living bomb on one unit: whether its service has hooked the unit's damage and started
// the target refresh.

#include <string>
#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/Event.h"
#include "config/battle/AbilityAoeDamageSuicideConfig.h"
#include "math/F64.h"

namespace Battle {

class AoeDamageSuicideMachineState : public AttackMachineState {
public:
    // No attack duration: the swing takes the ultimate animation's own length.
    AoeDamageSuicideMachineState(Unit& unit, const ::Model::Configs::AbilityAoeDamageSuicideConfig& config,
                                 IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, FixMath::F64::Zero, config.AttackRangeF64(), FixMath::F64::Zero,
                             true),
          Config(&config) {}
    // The refresh calls back into this state: it must not outlive it.
    ~AoeDamageSuicideMachineState() override {
        if (!RefreshTargetTimerId.empty()) {
            TimerService->Kill(RefreshTargetTimerId, false);
        }
    }

    std::string_view MachineStateTypeName() const override { return "Battle.AoeDamageSuicideMachineState"; }

    const ::Model::Configs::AbilityAoeDamageSuicideConfig* Config;
    bool IsSubscribedToDeath = false;
    std::string RefreshTargetTimerId;
    // The hook on the unit's Damaged event; dropped by the blast.
    Subscription DamagedSubscription;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AoeDamageSuicideMachineState, "Battle.AoeDamageSuicideMachineState")
