#pragma once
// A unit's devour: the phase of its search, approach, swing and three-part eating, and when
// the current timed phase ends. It never changes its attack state; views follow the phase
// and the hit event.

#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/Event.h"
#include "config/battle/AbilityDevourConfig.h"
#include "math/F64.h"

namespace Battle {

class DevourMachineState : public AttackMachineState {
public:
    enum class Phase : int32_t {
        None = 0,
        Search = 1,
        SearchFinish = 2,
        Attack = 3,
        DevourStart = 4,
        DevourLoop = 5,
        DevourEnd = 6,
        Approaching = 7,
        AttackEnd = 8,
    };

    // Starts switched off: only the unit's leap switches it on.
    DevourMachineState(Unit& unit, const ::Model::Configs::AbilityDevourConfig& config, IServiceLocator& locator);

    std::string_view MachineStateTypeName() const override { return "Battle.DevourMachineState"; }
    bool IsAttacking() const override { return CurrentPhase != Phase::None; }
    void Reset() override;
    // Enabling from outside never wakes an idle devour.
    void OnEnableAttack() override;

    // The unit's stats move speed.
    FixMath::F64 ApproachSpeed() const;

    const ::Model::Configs::AbilityDevourConfig* Config;
    Phase CurrentPhase = Phase::None;
    // Battle time at which the current timed phase ends.
    FixMath::F64 EndTime = FixMath::F64::Zero;
    // The swing connects; raised just before the target is killed.
    Event<> AttackHitEvent;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::DevourMachineState, "Battle.DevourMachineState")
