/*
 * Turns a piercing attack into an area projectile sent to a computed point through
 * RangeAttackService. The aim point is worked out first, stored in the attack state and read back
 * from there for the shot. GetTargetPosition is the step that varies: the fire variant overrides
 * it and shares the rest.
 */
#include "battle/combat/RangePierceAttackService.h"

#include <string>

#include "base/Exceptions.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/RangeAttackService.h"
#include "battle/combat/RangeProjectile.h"
#include "battle/content/AbilityPivotSharedDataRegistry.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

const F64 RangePierceAttackService::ExtraDistance = F64::FromInt(70);

void RangePierceAttackService::Initialize(IServiceLocator& locator) {
    rangeAttackService_ = locator.GetInstance<RangeAttackService>();
}

void RangePierceAttackService::PerformAttack(DefaultAttackParameters& parameters) {
    auto* state = dynamic_cast<PiercingAoeMachineState*>(parameters.Unit->DefaultAttackState.get());
    if (state == nullptr) {
        throw Ember::InvalidCastException("The default attack state of a piercing shot is not a piercing state");
    }
    PerformAttack(*state, parameters, true);
}

void RangePierceAttackService::PerformAttack(PiercingAoeMachineState& state, DefaultAttackParameters& parameters,
                                             bool isDefaultAttack) {
    // Must come before the shot, which reads the point back from the state. The call is virtual,
    // so a fire shot stores its pivot position here. The flight takes the inverse of the speed as
    // time per metre: a speed of 8 gives 0.125.
    state.SetTargetPosition(GetTargetPosition(state));
    const auto* info = parameters.Unit->DefaultAttackState->Ability().AbilityInfoIdRef();
    // The attack type passes on as it is, null included.
    rangeAttackService_->ShootProjectile(
        std::string(RangePivotKey), state.Owner(), state.Target(), parameters.Damage, state.AoeRadius(), 360, F64::Zero,
        parameters.AttackType, info ? info->SourceEffectIdRef() : nullptr, info ? info->TargetEffectIdRef() : nullptr,
        isDefaultAttack, &state, F64::FromInt(state.Attack()), state.TargetPosition(), 1 / state.ProjectileSpeed(),
        false, std::nullopt);
}

F64Vec3 RangePierceAttackService::GetTargetPosition(PiercingAoeMachineState& state) {
    const Unit& unit = state.Owner();
    F64Vec3 aim = state.Target() != nullptr ? state.Target()->Position : unit.Position;
    // A missing target also lands here, since aim then equals the shooter's position. Without the
    // step forward the difference below would be a zero vector with no direction to normalize. A
    // target 10 ahead gives a point 80 ahead; a target on the shooter gives 71.
    if (aim == unit.Position) {
        aim = unit.Position + unit.Rotation * F64Vec3::Forward();
    }
    return aim + F64Vec3::Normalize(aim - unit.Position) * ExtraDistance;
}

void PierceFireAttackService::Initialize(IServiceLocator& locator) {
    // The base fetches the service that fires the shot, so the override has to call it.
    RangePierceAttackService::Initialize(locator);
    abilityPivotStorage_ = locator.GetInstance<AbilityPivotSharedDataRegistry>();
}

F64Vec3 PierceFireAttackService::GetTargetPosition(PiercingAoeMachineState& state) {
    return AbilityPivotStorageExtensions::GetPosition(*abilityPivotStorage_, state.Owner(), std::string(TargetPivot));
}

}  // namespace Battle
