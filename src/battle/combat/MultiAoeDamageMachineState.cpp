/*
 * Tracks how far a unit has come in an ability made of several area hits. The config's list of
 * hits gives the maximum count, and the current count is the index of the hit whose settings are
 * handed out. Reset returns to the first hit and kills the pending timer, so an interrupted series
 * starts over.
 */
#include "battle/combat/MultiAoeDamageMachineState.h"

#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityMultiAoeDamageHitConfig.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

using FixMath::F64;

namespace {

const ::Model::Configs::AbilityMultiAoeDamageHitConfig& FirstHit(
    const ::Model::Configs::AbilityMultiAoeDamageConfig& config) {
    const auto& hits = config.Hits();
    if (hits.empty() || hits.front() == nullptr) {
        throw Ember::GameDesignException(
            Ember::Format("The AbilityMultiAoeDamage config with key = {0} has no hits", config.Key()));
    }
    return *hits.front();
}

// A boss gets the fixed distance and its hits are not looked at here. Any other unit takes the
// radius of the first hit, so a config without hits throws while the state is being built.
F64 AttackRangeOf(const Unit& unit, const ::Model::Configs::AbilityMultiAoeDamageConfig& config) {
    return unit.IsBoss() ? MultiAoeDamageMachineState::RangeAttackDistance
                         : ::Model::Configs::ConfigExtensions::AoeRadiusF64(FirstHit(config));
}

}  // namespace

MultiAoeDamageMachineState::MultiAoeDamageMachineState(Unit& unit,
                                                       const ::Model::Configs::AbilityMultiAoeDamageConfig& config,
                                                       IServiceLocator& locator)
    : AttackMachineState(locator, unit, config, ::Model::Configs::ConfigExtensions::AspdF64(config),
                         AttackRangeOf(unit, config), unit.IsBoss() ? RangeAttackDistance : F64::Zero, true),
      MaxHitCount(static_cast<int32_t>(config.Hits().size())),
      config_(&config),
      timerService_(locator.GetInstance<BattleTimerService>().get()) {}

void MultiAoeDamageMachineState::Reset() {
    AttackMachineState::Reset();
    CurrentHitCount = 0;
    // The id is needed for the kill, so it is emptied afterwards.
    timerService_->Kill(TimerId, false);
    TimerId.clear();
}

const ::Model::Configs::AbilityMultiAoeDamageHitConfig& MultiAoeDamageMachineState::CurrentHitCinfig() const {
    const auto& hits = config_->Hits();
    // With three hits the valid counts are 0, 1 and 2; a count of 3, reached after the last hit,
    // throws instead of reading past the end.
    if (CurrentHitCount < 0 || static_cast<size_t>(CurrentHitCount) >= hits.size()) {
        throw Ember::IndexOutOfRangeException("Index was outside the bounds of the array.");
    }
    return *hits[static_cast<size_t>(CurrentHitCount)];
}

}  // namespace Battle
