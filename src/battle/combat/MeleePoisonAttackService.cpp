/*
 * Deals a melee swing and then puts damage over time on the target it was aimed at. The ability
 * state supplies the config, the inherited long overload does the hit, and the damage-over-time
 * service takes over from there. The target effect ties the two parts together: when it is null,
 * the hit goes in without it and no poison is added.
 */
#include "battle/combat/MeleePoisonAttackService.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/DamageOverTimeService.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/ConfigExtensions.h"
#include "config/battle/IAbilityAttackConfigs.h"

namespace Battle {

using FixMath::F64;
using Model::Configs::IAbilityMeleePoisonConfig;

void MeleePoisonAttackService::Initialize(IServiceLocator& locator) {
    // The inherited hit uses services that this base call fetches, so it cannot be left out.
    MeleeAttackService::Initialize(locator);
    damageOverTimeService_ = locator.GetInstance<DamageOverTimeService>();
    abilityManager_ = locator.GetInstance<AbilityManager>();
    abilityRestrictionService_ = locator.GetInstance<AbilityRestrictionService>();
}

void MeleePoisonAttackService::PerformAttack(DefaultAttackParameters& parameters) {
    Unit& unit = *parameters.Unit;
    auto* state = AbilityManager::GetAbilityState<IAbilityMeleePoisonConfig, MeleePoisonMachineState>(unit);
    if (state == nullptr) {
        throw Ember::InvalidOperationException(
            Ember::Format("MeleePoisonAttackService: unit [{0}] has no melee poison ability", unit.ToLogString()));
    }
    const IAbilityMeleePoisonConfig& config = state->Config();
    const auto* info = config.AbilityInfoIdRef();
    Unit* target = parameters.Target;
    const Model::Configs::EffectConfig* targetEffect = nullptr;
    // The restriction is read before the hit, so an effect applied by the hit itself cannot block
    // the poison of this swing.
    if (target != nullptr && !abilityRestrictionService_->HasRestriction(target, config.PoisonRestrictionIdRef())) {
        targetEffect = info ? info->TargetEffectIdRef() : nullptr;
    }
    const Model::Configs::EffectConfig* sourceEffect = info ? info->SourceEffectIdRef() : nullptr;
    MeleeAttackService::PerformAttack(unit, target, parameters.Damage, config.AoeRadius(), config.AoeAngle(),
                                      config.AttackType(), sourceEffect, targetEffect, true, state,
                                      F64::FromInt(state->Attack()));
    // Null covers four cases: no target, a restricted target, no ability info, or info without a
    // target effect.
    if (targetEffect == nullptr) {
        return;
    }
    // The poison's strength comes from PoisonDamage, not from the damage of the swing.
    damageOverTimeService_->AddDot(damageOverTimeService_->NewContext(
        &config, target, &unit, config.PoisonDamage(), Model::Configs::ConfigExtensions::DamageIntervalF64(config),
        config.DamageCount(), config.AttackType(), sourceEffect, targetEffect, nullptr, true, state,
        F64::FromInt(config.PoisonDamage())));
}

}  // namespace Battle
