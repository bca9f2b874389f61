#pragma once
// The pull claws on one unit: the phase of its throw, where the claws start, the claws in
// flight, the units they caught and the timer of the closing blow.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/Event.h"
#include "config/battle/AbilityPullClawsConfig.h"
#include "math/F64Vec3.h"

namespace Battle {

class RangeProjectile;

class PullClawsMachineState : public AttackMachineState {
public:
    enum class Phase : int32_t { None = 0, Start = 1, Move = 2, Damage = 3 };

    PullClawsMachineState(Unit& unit, const ::Model::Configs::AbilityPullClawsConfig& config,
                          IServiceLocator& locator);

    std::string_view MachineStateTypeName() const override { return "Battle.PullClawsMachineState"; }
    const ::Model::Configs::AbilityPullClawsConfig& Config() const { return *config_; }
    Battle::RotationMode RotationMode() const override { return Battle::RotationMode::FreezeIfAttacking; }
    bool IsCanAttackBehindBack() const override { return true; }

    Phase CurrentPhase() const { return phase_; }
    // Raises PhaseChangedEvent only on a real change.
    void SetCurrentPhase(Phase phase);

    // Also kills the blow's timer; the caught units keep their stun and the claws their catch.
    void Reset() override;

    Event<Phase> PhaseChangedEvent;
    FixMath::F64Vec3 StartPosition;
    // The claws in flight, null otherwise.
    std::shared_ptr<RangeProjectile> Projectile;
    // Units caught by the current throw, not owned.
    std::vector<Unit*> AffectedUnits;
    // Empty while no blow is pending.
    std::string DamageTimerId;

private:
    const ::Model::Configs::AbilityPullClawsConfig* config_;
    Phase phase_ = Phase::None;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PullClawsMachineState, "Battle.PullClawsMachineState")
