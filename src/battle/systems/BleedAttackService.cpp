/*
 * Delivers a bleed attack in one of two ways, chosen by the configured radius. The overload taking
 * DefaultAttackParameters reads everything from the unit's own BleedMachineState and config, then
 * hands over to the long overload. That one either damages a single target directly or passes all
 * values to UnitBleedAreaSystem.
 */
#include "battle/systems/BleedAttackService.h"

#include <string_view>

#include "base/Exceptions.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/systems/UnitBleedAreaSystem.h"
#include "battle/world/Damage.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityBleedConfig.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

using FixMath::F64;

namespace {
// Stands in when the config names no attack type.
constexpr std::string_view MeleeAttackType = "Melee";
}  // namespace

void BleedAttackService::Initialize(IServiceLocator& locator) {
    effectService_ = locator.GetInstance<EffectService>();
    healthService_ = locator.GetInstance<HealthService>();
    unitBleedAreaSystem_ = locator.GetInstance<UnitBleedAreaSystem>();
}

void BleedAttackService::PerformAttack(DefaultAttackParameters& parameters) {
    Unit& unit = *parameters.Unit;
    // A missing default attack state also yields null here and ends in the same exception.
    auto* state = dynamic_cast<BleedMachineState*>(unit.DefaultAttackState.get());
    if (state == nullptr) {
        throw Ember::InvalidCastException("The default attack state of a bleed attack is not a bleed state");
    }
    const auto& config = state->Config();
    PerformAttack(unit, parameters.Target, parameters.Damage, config.AoeRadius(), config.AoeAngle(),
                  config.AttackType() ? config.AttackType() : std::optional<std::string>(std::string(MeleeAttackType)),
                  Model::Configs::ConfigExtensions::BleedAttackMultiplierF64(config), config.BleedDamage(),
                  Model::Configs::ConfigExtensions::DamageIntervalF64(config), config.DamageCount(), *state,
                  F64::FromInt(state->Attack()));
}

void BleedAttackService::PerformAttack(Unit& unit, Unit* target, F64 damage, int32_t aoeRadius, int32_t aoeAngle,
                                       std::optional<std::string> damageType, F64 attackMultiplier,
                                       int32_t bleedDamage, F64 bleedInterval, int32_t bleedCount,
                                       BleedMachineState& state, F64 unmodifiedDamage) {
    // The radius is a whole number, so 0 and negative values take the single hit, which requires a
    // target, while 1 already makes an area. The angle and the bleed values are not read on the
    // single path.
    if (aoeRadius < 1) {
        if (target == nullptr) {
            throw Ember::ArgumentNullException("target", "A single bleed hit needs its target");
        }
        // The effect is looked up through the unit's default attack state, not the state passed
        // in; without ability info the effect id is null.
        const auto* info = unit.DefaultAttackState ? unit.DefaultAttackState->Ability().AbilityInfoIdRef() : nullptr;
        effectService_->ApplyEffectIfNotApplied(target, &unit, info ? info->TargetEffectIdRef() : nullptr);
        healthService_->Damage(Damage(&unit, target, damage, std::move(damageType), true, &state, unmodifiedDamage,
                                      false));
        return;
    }
    // The area is centred on the attacker and aimed at the opposite group. The target may be null
    // here, as it only decides the last flag: whether it is a boss.
    unitBleedAreaSystem_->AddAoe(unit, F64::FromInt(aoeRadius), unit.Position, Invert(unit.Group), aoeAngle, damage,
                                 std::move(damageType), attackMultiplier, bleedDamage, bleedInterval, bleedCount,
                                 state, unmodifiedDamage, target != nullptr && target->IsBoss());
}

}  // namespace Battle
