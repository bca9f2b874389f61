/*
 * Turns a duration and an interval into a number of ticks, queues the cloud with the puddle base,
 * and marks the units that the base hands back. The state travels with the cloud under a more
 * general type and is cast back on each callback, so it must be an after-death state that outlives
 * the cloud.
 */
#include "battle/systems/UndeadCloudSystem.h"

#include "base/Exceptions.h"
#include "battle/combat/MachineStates.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/systems/UndeadAoeAttackService.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityUndeadAoeAfterDeathConfig.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
namespace ConfigExtensions = Model::Configs::ConfigExtensions;

void UndeadCloudSystem::Initialize(IServiceLocator& locator) {
    UnitPuddlesPoisonSystemBase::Initialize(locator);
    battleTimeManager_ = locator.GetInstance<BattleTimeManager>();
    undeadAoeAttackService_ = locator.GetInstance<UndeadAoeAttackService>().get();
}

void UndeadCloudSystem::AddAoePuddle(Unit& source, F64 radius, F64Vec3 position, CharacterGroup targetGroup,
                                     F64 duration, F64 interval, UndeadAoeAfterDeathMachineState& state) {
    // A duration of 5 with an interval of 2 gives 2.5 and so 2 ticks; a duration shorter than the
    // interval gives none. The interval must not be zero.
    const auto ticks = static_cast<int32_t>((duration / interval).Float());
    AddAoe(source, radius, position, targetGroup, ticks, interval, F64::Zero, std::nullopt, battleTimeManager_->time,
           state, false);
}

void UndeadCloudSystem::ProcessEffectForUnit(AbilityEntryInfo& info, Unit& unit) {
    auto* state = dynamic_cast<UndeadAoeAfterDeathMachineState*>(info.State);
    // The cast gives null for a missing state as well as for one of another type, so both end
    // here.
    if (state == nullptr) {
        throw Ember::InvalidCastException("UndeadCloudSystem: a cloud was made without an after-death state");
    }
    const auto& config = state->Config();
    const auto* abilityInfo = config.AbilityInfoIdRef();
    undeadAoeAttackService_->AddEffect(state->Owner(), unit,
                                       abilityInfo != nullptr ? abilityInfo->TargetEffectIdRef() : nullptr, *state,
                                       config, config.PoisonDamage(), ConfigExtensions::PoisonDamageIntervalF64(config),
                                       config.PoisonDamageCount(), config.AttackType(),
                                       ConfigExtensions::CooldownReductionF64(config));
}

}  // namespace Battle
