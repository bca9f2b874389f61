/*
 * Turns an area-damage or an area-heal row into one common set of strike values. Both row
 * constructors delegate to the long one, which hands timing, reach and targeting to the base and
 * stores the rest. Damage rows get their reach from GetAttackRange, while heal rows take the fixed
 * long one.
 */
#include "battle/combat/AoeDamageMachineState.h"

#include <utility>

#include "battle/world/Unit.h"
#include "config/battle/AbilityAoeDamageConfig.h"
#include "config/battle/AbilityAoeHealConfig.h"

namespace Battle {

using FixMath::F64;

namespace {
constexpr std::string_view RangeType = "Range";
}

// GetAttackRange must stay static: it runs while the arguments are built, before any member
// exists.
AoeDamageMachineState::AoeDamageMachineState(Unit& unit, const ::Model::Configs::AbilityAoeDamageConfig& config,
                                             IServiceLocator& locator)
    : AoeDamageMachineState(unit, locator, config.AspdF64(), GetAttackRange(config, unit), F64::Zero,
                            config.AoeRadiusF64(), config.Attack(), config.AttackType().value_or(std::string()),
                            config.AoeAngle(), config.StunTimeF64(), true, config, false) {}

// The heal amount is stored in AoeDamage, so IsHeal alone tells it from damage.
AoeDamageMachineState::AoeDamageMachineState(Unit& unit, const ::Model::Configs::AbilityAoeHealConfig& config,
                                             IServiceLocator& locator)
    : AoeDamageMachineState(unit, locator, config.AspdF64(), RangeAttackDistance, F64::Zero, config.AoeRadiusF64(),
                            config.HealAmount(), std::string(RangeType), 0, F64::Zero, false, config, true) {}

AoeDamageMachineState::AoeDamageMachineState(Unit& unit, IServiceLocator& locator, F64 attackDuration,
                                             F64 attackRange, F64 minAttackDistance, F64 aoeRadius,
                                             int32_t aoeDamage, std::string attackType, int32_t aoeAngle,
                                             F64 stunTime, bool useDefaultTarget,
                                             const ::Model::Configs::IAbility& ability, bool isHeal)
    : AttackMachineState(locator, unit, ability, attackDuration, attackRange, minAttackDistance, useDefaultTarget),
      AoeRadius(aoeRadius),
      AoeDamage(aoeDamage),
      AttackType(std::move(attackType)),
      AoeAngle(aoeAngle),
      StunTime(stunTime),
      IsHeal(isHeal) {}

F64 AoeDamageMachineState::GetAttackRange(const ::Model::Configs::AbilityAoeDamageConfig& config, const Unit& unit) {
    return GetAttackRange(config.AttackType().value_or(std::string()), unit.IsHero(), config.AoeRadiusF64());
}

// The match is exact, so a row without a type, passed as an empty string, counts as not ranged.
// With radius 3, a non-hero "Melee" caster reaches 3, but a hero reaches 999.
F64 AoeDamageMachineState::GetAttackRange(const std::string& attackType, bool isHero, F64 aoeRadius) {
    return attackType == RangeType || isHero ? RangeAttackDistance : aoeRadius;
}

}  // namespace Battle
