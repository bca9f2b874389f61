#pragma once
// A unit's leap: the phase of its search and jump, the running timeline, and where the jump
// started and lands.

#include <memory>
#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/Event.h"
#include "battle/world/SimpleSequence.h"
#include "config/battle/AbilityToadJumpConfig.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class ToadJumpService;

class ToadJumpMachineState : public AttackMachineState {
public:
    enum class Phase : int32_t {
        None = 0,
        Search = 1,
        SearchFinish = 2,
        Jump = 3,
    };

    // Reach 999 and no duration: the jump's own timeline decides everything.
    ToadJumpMachineState(Unit& unit, const ::Model::Configs::AbilityToadJumpConfig& config, IServiceLocator& locator);

    std::string_view MachineStateTypeName() const override { return "Battle.ToadJumpMachineState"; }
    // The phase decides, not the attack state.
    bool IsAttacking() const override { return CurrentPhase != Phase::None; }
    // A jump under way runs on; an idle state drops a leftover timeline.
    void Reset() override;

    const ::Model::Configs::AbilityRestrictionConfig* RestrictionConfig() const {
        return Config->TargetJumpRestrictionIdRef();
    }

    const ::Model::Configs::AbilityToadJumpConfig* Config;
    // Null before the first jump.
    std::shared_ptr<SimpleSequence> ApproachSequence;
    Phase CurrentPhase = Phase::None;
    FixMath::F64Vec3 StartPosition;
    FixMath::F64Vec3 FinalPosition;
    // Once per jump, right after the landing hit.
    Event<> FinalPointReachedEvent;

private:
    // The battle's service lives in the locator; a shared pointer from a unit's state would
    // keep the locator alive.
    ToadJumpService* service_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::ToadJumpMachineState, "Battle.ToadJumpMachineState")
