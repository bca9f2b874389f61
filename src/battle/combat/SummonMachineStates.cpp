/*
 * Builds the states of the summoning abilities from their config rows and defines what a reset
 * does for each. A Reset runs the base reset first and then deals with what the last use left
 * behind: a pending timer, a list of units or a thrown stone. An empty timer id means that there
 * is no timer to kill.
 */
#include "battle/combat/SummonMachineStates.h"

#include "battle/combat/Projectiles.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/world/IBattleService.h"

namespace Battle {

using FixMath::F64;

// Takes the swing time from the config row, with the largest F64 value as range and no minimum
// distance.
SummonMachineState::SummonMachineState(Unit& unit, const ::Model::Configs::AbilitySummonConfig& config,
                                       IServiceLocator& locator)
    : SummonMachineState(unit, config, locator, config.AspdF64(), F64::MaxValue, F64::Zero) {}

SummonMachineState::SummonMachineState(Unit& unit, const ::Model::Configs::AbilitySummonConfig& config,
                                       IServiceLocator& locator, F64 attackDuration, F64 attackRange,
                                       F64 minAttackDistance)
    : AttackMachineState(locator, unit, config, attackDuration, attackRange, minAttackDistance, true),
      config_(&config),
      timerService_(locator.GetInstance<BattleTimerService>()) {}

void SummonMachineState::Reset() {
    AttackMachineState::Reset();
    // A timer registered since the last timer update survives and still brings the squad in.
    if (!SummonTimer.empty()) {
        timerService_->Kill(SummonTimer, true);
    }
}

SummonMultipleMachineState::SummonMultipleMachineState(Unit& unit,
                                                       const ::Model::Configs::AbilitySummonMultipleConfig& config,
                                                       IServiceLocator& locator)
    : AttackMachineState(locator, unit, config, config.AspdF64(), F64::MaxValue, F64::Zero, true),
      config_(&config),
      timerService_(locator.GetInstance<BattleTimerService>()) {}

void SummonMultipleMachineState::Reset() {
    AttackMachineState::Reset();
    if (!SummonsReadyTimer.empty()) {
        timerService_->Kill(SummonsReadyTimer, true);
    }
    // SummonsReady walks this list, so a ready timer that still runs after the clear finds no unit
    // to free.
    SummonedUnits.clear();
}

// The range is 999 here, not F64::MaxValue as for the summons above.
SummonProjectileMachineState::SummonProjectileMachineState(
    Unit& unit, const ::Model::Configs::AbilitySummonProjectileConfig& config, IServiceLocator& locator)
    : AttackMachineState(locator, unit, config, config.AspdF64(), F64::FromInt(999), F64::Zero, true),
      config_(&config) {}

PiercingSummonProjectileMachineState::PiercingSummonProjectileMachineState(
    Unit& unit, const ::Model::Configs::AbilityPiercingSummonProjectileConfig& config, IServiceLocator& locator)
    : AttackMachineState(locator, unit, config, config.AspdF64(), F64::MaxValue, F64::Zero, true),
      config_(&config) {}

void PiercingSummonProjectileMachineState::Reset() {
    AttackMachineState::Reset();
    // The stone is held weakly, so null means that none was thrown or that it is already gone.
    // Either way only the base reset is needed.
    const std::shared_ptr<StoneProjectile> stone = Projectile.lock();
    if (stone == nullptr) {
        return;
    }
    // The same reset serves two cases: during the war it cancels the stone's swing, and outside it
    // the stone is restored.
    if (Locator().GetInstance<IBattleService>()->IsWarRunning()) {
        stone->CancelSwing();
    } else {
        stone->Restore();
    }
}

DarknessSummonMachineState::DarknessSummonMachineState(Unit& unit,
                                                       const ::Model::Configs::AbilityDarknessSummonConfig& config,
                                                       IServiceLocator& locator)
    : AttackMachineState(locator, unit, config, config.AspdF64(), F64::MaxValue, F64::Zero, true),
      config_(&config) {}

void DarknessSummonMachineState::Reset() {
    AttackMachineState::Reset();
    // Only the list is dropped; the raised units themselves are not touched.
    SpawnedUnits.clear();
}

// Duration, range and minimum distance are all zero: the length of the wait comes from the
// config's DurationF64, which SummonAfterDeathService gives to a battle timer.
SummonAfterDeathMachineState::SummonAfterDeathMachineState(
    Unit& unit, const ::Model::Configs::AbilitySummonAfterDeathConfig& config, IServiceLocator& locator)
    : AttackMachineState(locator, unit, config, F64::Zero, F64::Zero, F64::Zero, true),
      config_(&config),
      timerService_(locator.GetInstance<BattleTimerService>()) {}

void SummonAfterDeathMachineState::Reset() {
    AttackMachineState::Reset();
    // The id stays empty until SummonAfterDeathService::Perform starts the wait.
    if (!DestroyTimerId.empty()) {
        timerService_->Kill(DestroyTimerId);
    }
    // IsSubscribed is left as it is, and that flag is what makes Perform skip the unit from then
    // on.
    DestroyTimerId.clear();
}

}  // namespace Battle
