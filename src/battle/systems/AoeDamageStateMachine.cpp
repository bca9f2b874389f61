/*
 * Delivers the strike according to the attack type held in the state: "Melee" lays an area at
 * once, "Range" sends a projectile that carries the radius, angle and stun time. Around the hit,
 * handlers registered in the constructor put the source effect on the caster at PreAttack and take
 * it off at PostAttack. The heal variant runs the same hit and then drops its target.
 */
#include "battle/systems/AoeDamageStateMachine.h"

#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "battle/combat/RangeAttackService.h"
#include "battle/content/AbilityPivotSharedDataRegistry.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/world/EffectService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

namespace {

// The ability info is optional. Without it the result is null, which is passed on as it is to the
// effect service, the area or the shot.
const ::Model::Configs::EffectConfig* SourceEffect(const AttackMachineState& state) {
    const auto* info = state.Ability().AbilityInfoIdRef();
    return info != nullptr ? info->SourceEffectIdRef() : nullptr;
}

// This effect is only handed to the area or the shot; the machine does not apply it itself, unlike
// the source effect.
const ::Model::Configs::EffectConfig* TargetEffect(const AttackMachineState& state) {
    const auto* info = state.Ability().AbilityInfoIdRef();
    return info != nullptr ? info->TargetEffectIdRef() : nullptr;
}

}  // namespace

AoeDamageStateMachine::AoeDamageStateMachine() {
    // The handlers use effectService_, which is null until Initialize, so no state may be driven
    // through this machine before that.
    AddStateChangeHandler(AttackState::PreAttack,
                          [this](AoeDamageMachineState& state, AttackState, AttackState) { ApplySourceEffect(state); });
    AddStateChangeHandler(AttackState::PostAttack,
                          [this](AoeDamageMachineState& state, AttackState, AttackState) { RemoveSourceEffect(state); });
}

void AoeDamageStateMachine::Initialize(IServiceLocator& locator) {
    TargetlessSingleHitUltaAttackStateMachine::Initialize(locator);
    rangeAttackService_ = locator.GetInstance<RangeAttackService>().get();
    unitAreaOfEffectSystem_ = locator.GetInstance<UnitAreaOfEffectSystem>().get();
    abilityPivotRegistry_ = locator.GetInstance<AbilityPivotSharedDataRegistry>().get();
    effectService_ = locator.GetInstance<EffectService>().get();
}

void AoeDamageStateMachine::ApplySourceEffect(AoeDamageMachineState& state) {
    effectService_->ApplyEffect(&state.Owner(), &state.Owner(), SourceEffect(state));
}

void AoeDamageStateMachine::RemoveSourceEffect(AoeDamageMachineState& state) {
    // Takes the same caster pair and effect as ApplySourceEffect, so that the removal matches what
    // was applied.
    effectService_->RemoveEffect(&state.Owner(), &state.Owner(), SourceEffect(state));
}

void AoeDamageStateMachine::PerformAttack(AoeDamageMachineState& state) {
    Unit& caster = state.Owner();
    // Read now: a caster that changed sides strikes its new enemies.
    const CharacterGroup targetGroup = Invert(caster.Group);
    const bool isDefaultAttack = state.IsDefaultAttackState();
    const F64 amount = F64(state.AoeDamage);
    if (state.AttackType == "Melee") {
        // The centre comes from the caster's pivot and the target is not consulted, so a melee
        // strike needs no target.
        const F64Vec3 position =
            AbilityPivotStorageExtensions::GetPosition(*abilityPivotRegistry_, caster, std::string(MeleePivotKey));
        unitAreaOfEffectSystem_->AddAoe(amount, state.AoeRadius, position, caster, targetGroup, state.StunTime,
                                        state.AttackType, isDefaultAttack, &state, amount, state.AoeAngle,
                                        std::nullopt, false, SourceEffect(state), TargetEffect(state), true,
                                        state.IsHeal, false);
    } else if (state.AttackType == "Range") {
        // Target and stored target position both go along, as the target may be null by now. No
        // target side is passed: targetGroup serves the melee branch only.
        rangeAttackService_->ShootProjectile(std::string(RangePivotKey), caster, state.Target(), amount,
                                             state.AoeRadius, state.AoeAngle, state.StunTime, state.AttackType,
                                             SourceEffect(state), TargetEffect(state), isDefaultAttack, &state, amount,
                                             state.TargetPosition(), std::nullopt, state.IsHeal, std::nullopt);
    } else {
        // The type is compared exactly, so a config value of "melee" in lower case ends here as
        // well.
        throw Ember::ArgumentOutOfRangeException("AttackType", state.AttackType,
                                                 "Attack type '" + state.AttackType + "' is not supported");
    }
}

void AoeHealStateMachine::PerformAttack(AoeDamageMachineState& state) {
    AoeDamageStateMachine::PerformAttack(state);
    // Has to follow the strike, because the ranged branch still reads the target.
    state.SetTarget(nullptr);
}

}  // namespace Battle
