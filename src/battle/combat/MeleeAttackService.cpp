/*
 * Lands one melee swing, either as a direct hit on the target or as an area hit around the
 * attacker. The entry that takes swing parameters reads radius, angle, damage type and effects
 * from the config of the default melee state and hands them to the long overload, which picks the
 * branch by radius. Damage then goes out through the health service or the area system, and
 * nothing about the swing is kept here. Initialize has to run first, since both branches use the
 * services it fetches.
 */
#include "battle/combat/MeleeAttackService.h"

#include <string_view>

#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/world/Damage.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/IAbilityAttackConfigs.h"

namespace Battle {

using FixMath::F64;

namespace {
constexpr std::string_view MeleeAttackType = "Melee";
}  // namespace

void MeleeAttackService::Initialize(IServiceLocator& locator) {
    effectService_ = locator.GetInstance<EffectService>();
    healthService_ = locator.GetInstance<HealthService>();
    unitAreaOfEffectSystem_ = locator.GetInstance<UnitAreaOfEffectSystem>();
}

void MeleeAttackService::PerformAttack(DefaultAttackParameters& parameters) {
    Unit& unit = *parameters.Unit;
    // A dynamic_cast of null gives null, so a unit without a default state ends in the same
    // exception as one with another kind of state.
    auto* state = dynamic_cast<MeleeMachineState*>(unit.DefaultAttackState.get());
    if (state == nullptr) {
        throw Ember::InvalidCastException("The default attack state of a melee attack is not a melee state");
    }
    const auto& config = state->Config();
    const auto* info = config.AbilityInfoIdRef();
    // A config without a damage type falls back to Melee here; the long overload passes on
    // whatever type it gets, even an empty one.
    PerformAttack(unit, parameters.Target, parameters.Damage, config.AoeRadius(), config.AoeAngle(),
                  config.AttackType() ? config.AttackType() : std::optional<std::string>(std::string(MeleeAttackType)),
                  info ? info->SourceEffectIdRef() : nullptr, info ? info->TargetEffectIdRef() : nullptr, true, state,
                  F64::FromInt(state->Attack()));
}

void MeleeAttackService::PerformAttack(Unit& unit, Unit* target, F64 damage, int32_t aoeRadius, int32_t aoeAngle,
                                       std::optional<std::string> damageType,
                                       const ::Model::Configs::EffectConfig* sourceEffect,
                                       const ::Model::Configs::EffectConfig* targetEffect, bool isDefaultAttack,
                                       DefaultAttackMachineState* state, F64 unmodifiedDamage) {
    // A radius of 0 or less takes the direct path, 1 already takes the area path. Each path moves
    // damageType out, so it must not be read afterwards.
    if (aoeRadius < 1) {
        // The source effect is recorded as coming from the target, the target effect from the attacker.
        effectService_->ApplyEffect(&unit, target, sourceEffect);
        effectService_->ApplyEffect(target, &unit, targetEffect);
        // The direct path needs a unit with a default attack state, even when the caller passes
        // another state.
        DefaultAttackMachineState* own = unit.DefaultAttackState.get();
        healthService_->Damage(Damage(&unit, target, damage, std::move(damageType), true, own,
                                      F64::FromInt(own->Attack()), false));
        return;
    }
    // The area system hands effects on only together with a stun: this hit applies none.
    unitAreaOfEffectSystem_->AddAoe(damage, F64::FromInt(aoeRadius), unit.Position, unit, Invert(unit.Group),
                                    F64::Zero, std::move(damageType), isDefaultAttack, state, unmodifiedDamage,
                                    aoeAngle, std::nullopt, true, sourceEffect, targetEffect, true, false,
                                    target != nullptr && target->IsBoss());
}

}  // namespace Battle
