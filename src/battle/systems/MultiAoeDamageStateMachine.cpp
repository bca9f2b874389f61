/*
 * Carries out the hits of a multi-hit area ability, one PerformSingleAttack call per hit. The
 * point the target stood on is stored when the state goes from None to HasTarget; each hit then
 * builds a pivot name from the ability key and the hit count and branches on its row's attack
 * type. Melee rows start an area through UnitDamageOverTimeAoeSystem, Range rows a projectile
 * through RangeAttackService. The name buffers belong to the machine, not to the state, so their
 * text holds only for the hit being performed.
 */
#include "battle/systems/MultiAoeDamageStateMachine.h"

#include <optional>
#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "base/FixedText.h"
#include "battle/combat/RangeAttackService.h"
#include "battle/content/AbilityPivotSharedDataRegistry.h"
#include "battle/systems/UnitDamageOverTimeAoeSystem.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityMultiAoeDamageHitConfig.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
namespace Views = ::Model::Configs::ConfigExtensions;

MultiAoeDamageStateMachine::MultiAoeDamageStateMachine() {
    AddStateChangeHandler(AttackState::None, AttackState::HasTarget,
                          [](MultiAoeDamageMachineState& state, AttackState from, AttackState to) {
                              SetTargetPosition(state, from, to);
                          });
}

void MultiAoeDamageStateMachine::Initialize(IServiceLocator& locator) {
    MultiHitAttackStateMachine::Initialize(locator);
    unitDamageOverTimeAoeSystem_ = locator.GetInstance<UnitDamageOverTimeAoeSystem>().get();
    abilityPivotStorage_ = locator.GetInstance<AbilityPivotSharedDataRegistry>().get();
    rangeAttackService_ = locator.GetInstance<RangeAttackService>().get();
}

CharacterAnimationType MultiAoeDamageStateMachine::GetAttackAnimation(const MultiAoeDamageMachineState& state) const {
    return state.Config().GetAnimationType();
}

CharacterAnimationType MultiAoeDamageStateMachine::ParseCharacterAnimationTypeString(const std::string& name) {
    // The parsed value is used only on success, so the zero-initialised type is not returned for a
    // failed parse.
    CharacterAnimationType type{};
    return ::Model::Configs::TryParseCharacterAnimationType(name, type) ? type : CharacterAnimationType::Ulta;
}

void MultiAoeDamageStateMachine::SetTargetPosition(MultiAoeDamageMachineState& state, AttackState /*from*/,
                                                   AttackState /*to*/) {
    // With no target the point stored earlier is kept.
    if (const Unit* target = state.Target()) {
        state.SetStartTargetPosition(target->Position);
    }
}

void MultiAoeDamageStateMachine::PerformSingleAttack(MultiAoeDamageMachineState& state) {
    Unit& unit = state.Owner();
    const auto& hit = state.CurrentHitCinfig();
    // Without an info row both effects are null and the pivot name is the bare hit count.
    const auto* info = state.Config().AbilityInfoIdRef();
    const auto* sourceEffect = info != nullptr ? info->SourceEffectIdRef() : nullptr;
    const auto* targetEffect = info != nullptr ? info->TargetEffectIdRef() : nullptr;
    // Kept buffers: a hit of the chain goes every few steps and its pivot names outgrow a short string.
    std::string& pivot = pivot_;
    pivot.assign(info != nullptr ? std::string_view(info->Key()) : std::string_view());
    Ember::FixedText<16> count;
    // For the key "quake" and hit count 2 the pivot is "quake2", and a range hit looks up its end
    // point as "quake2_final".
    pivot.append(count.AppendNumber(state.CurrentHitCount).View());
    const F64 attack = F64::FromInt(hit.Attack());
    // A row without an attack type matches neither branch and throws like an unknown one.
    const std::string attackType = hit.AttackType().value_or(std::string());
    if (attackType == "Melee") {
        // The centre is looked up anew at each hit, unlike the range target point, which is fixed
        // when the swing begins.
        const F64Vec3 centre = AbilityPivotStorageExtensions::GetPosition(*abilityPivotStorage_, unit, pivot);
        unitDamageOverTimeAoeSystem_->AddAoe(unit, attack, hit.AttackType(), F64::Zero, Views::AoeRadiusF64(hit),
                                             Views::DurationF64(hit), centre, Invert(unit.Group), true,
                                             hit.AoeAngle(), targetEffect, &state, attack,
                                             Views::AoeRectSizeXF64(hit), Views::AoeRectSizeZF64(hit));
    } else if (attackType == "Range") {
        F64Vec3 targetPosition = state.StartTargetPosition();
        F64Vec3 finalPosition;
        // A second buffer, because the shot below still needs the plain pivot name.
        pivotFinal_.assign(pivot).append("_final");
        // The lookup writes to a separate variable, so a missing end pivot leaves the stored start
        // point in targetPosition.
        if (AbilityPivotStorageExtensions::TryGetPosition(*abilityPivotStorage_, unit, pivotFinal_, finalPosition)) {
            targetPosition = finalPosition;
        }
        rangeAttackService_->ShootProjectile(pivot, unit, state.Target(), attack, Views::AoeRadiusF64(hit),
                                             hit.AoeAngle(), F64::Zero, hit.AttackType(), sourceEffect, targetEffect,
                                             state.IsDefaultAttackState(), &state, attack, targetPosition,
                                             std::nullopt, false, std::nullopt);
    } else {
        throw Ember::ArgumentOutOfRangeException("AttackType", attackType,
                                                 "Attack type '" + attackType + "' is not supported");
    }
}

}  // namespace Battle
