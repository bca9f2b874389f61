#pragma once
// A hero's leap onto a random enemy in a ring: whether a search or a jump is under way, the
// jump's timeline, and the point it aims at, fixed when the target was picked.

#include <memory>
#include <optional>
#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "battle/world/SimpleSequence.h"
#include "config/battle/AbilityPowerJumpConfig.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class PowerJumpMachineState;

// What the state needs of its service: a reset during a jump undoes it.
class IPowerJumpStopper {
public:
    virtual ~IPowerJumpStopper() = default;
    virtual void Stop(PowerJumpMachineState& state) = 0;
};

class PowerJumpMachineState : public AttackMachineState {
public:
    static constexpr int32_t JumpAttackRange = 999;

    PowerJumpMachineState(Unit& unit, const ::Model::Configs::AbilityPowerJumpConfig& config, IServiceLocator& locator);

    std::string_view MachineStateTypeName() const override { return "Battle.PowerJumpMachineState"; }
    void Reset() override;

    // Records where the target stood; null forgets it.
    void SetTarget(Unit* value) override;

    // The recorded target position, or for a boss target the unit's overridden move point
    // (else where it stands).
    FixMath::F64Vec3 ApproachPosition() const;
    FixMath::F64Vec3 Delta() const;

    const ::Model::Configs::AbilityPowerJumpConfig* Config;
    bool IsSearchingEnemy = false;
    bool IsApproaching = false;
    std::shared_ptr<SimpleSequence> ApproachSequence;
    FixMath::F64Vec3 StartPosition;
    FixMath::F64Vec3 FinalPosition;
    FixMath::F64 JumpDuration;
    // Set by the service when it starts a jump; not owned.
    IPowerJumpStopper* Stopper = nullptr;

private:
    std::optional<FixMath::F64Vec3> targetPosition_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PowerJumpMachineState, "Battle.PowerJumpMachineState")
