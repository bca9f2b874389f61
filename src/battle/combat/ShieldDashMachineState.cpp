/*
 * Builds the dash on top of the approach state, remembers the unit's overridden move targets
 * through a subscription and announces phase changes. The phase steers the rest: while it is not
 * None, the state counts as attacking and refuses a reset in a running war. Such a reset therefore
 * takes effect only after the phase has gone back to None or the war has stopped.
 */
#include "battle/combat/ShieldDashMachineState.h"

#include "battle/kernel/BattleTimerService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitTransform.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
namespace Views = ::Model::Configs::ConfigExtensions;

ShieldDashMachineState::ShieldDashMachineState(Unit& unit, const ::Model::Configs::AbilityShieldDashConfig& config,
                                               IServiceLocator& locator)
    : ApproachMachineState(unit, Views::AspdF64(config), F64(DashAttackRange), F64::Zero, config, nullptr, F64::Zero,
                           locator),
      Config(&config),
      follow_(std::make_shared<UnitTransform>(unit)),
      battleService_(locator.GetInstance<IBattleService>().get()),
      timerService_(locator.GetInstance<BattleTimerService>().get()),
      moveTargetSubscription_(unit.OnOverridenMoveTargetChanged.Subscribe(
          [this](const std::optional<F64Vec3>& target) {
              // A change to no target is skipped, so the last real point survives it.
              if (target) {
                  PrevOverridenMoveTarget = target;
              }
          })) {}

F64 ShieldDashMachineState::ApproachSpeed() const { return Views::DashSpeedF64(*Config); }

void ShieldDashMachineState::Reset() {
    if (currentPhase_ != Phase::None && battleService_->IsWarRunning()) {
        return;
    }
    ApproachMachineState::Reset();
    if (!EndTimerId.empty()) {
        timerService_->Kill(EndTimerId);
        EndTimerId.clear();
    }
}

void ShieldDashMachineState::SetCurrentPhase(Phase value) {
    // Stored before the event, so a handler that reads CurrentPhase or IsAttacking already sees
    // the new phase.
    currentPhase_ = value;
    PhaseChangedEvent.Invoke(value);
}

std::weak_ptr<const ITransform> ShieldDashMachineState::Follow() const { return follow_; }

}  // namespace Battle
