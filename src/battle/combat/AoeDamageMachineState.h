#pragma once
// The area strike on one unit (also the area heal, and the base of the boss pull): what its
// hit lays down, read once from the row.

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "battle/combat/IBossAttackMachineState.h"
#include "battle/combat/ICooldownAttackMachineState.h"
#include "math/F64.h"

namespace Model::Configs {
class AbilityAoeDamageConfig;
class AbilityAoeHealConfig;
}  // namespace Model::Configs

namespace Battle {

class AoeDamageMachineState : public AttackMachineState,
                              public IBossAttackMachineState,
                              public ICooldownAttackMachineState {
public:
    // Ranged and hero casters reach the whole field.
    static inline const FixMath::F64 RangeAttackDistance = FixMath::F64(999);

    AoeDamageMachineState(Unit& unit, const ::Model::Configs::AbilityAoeDamageConfig& config,
                          IServiceLocator& locator);
    // A heal always flies, without angle or stun, at the ally the support search picks.
    AoeDamageMachineState(Unit& unit, const ::Model::Configs::AbilityAoeHealConfig& config,
                          IServiceLocator& locator);
    AoeDamageMachineState(Unit& unit, IServiceLocator& locator, FixMath::F64 attackDuration,
                          FixMath::F64 attackRange, FixMath::F64 minAttackDistance, FixMath::F64 aoeRadius,
                          int32_t aoeDamage, std::string attackType, int32_t aoeAngle, FixMath::F64 stunTime,
                          bool useDefaultTarget, const ::Model::Configs::IAbility& ability, bool isHeal);

    static FixMath::F64 GetAttackRange(const ::Model::Configs::AbilityAoeDamageConfig& config, const Unit& unit);
    static FixMath::F64 GetAttackRange(const std::string& attackType, bool isHero, FixMath::F64 aoeRadius);

    std::string_view MachineStateTypeName() const override { return "Battle.AoeDamageMachineState"; }
    // The caster holds its facing while the strike runs.
    Battle::RotationMode RotationMode() const override { return Battle::RotationMode::FreezeIfAttacking; }

    const ::Model::Configs::IAbility& AbilityInfo() const override { return Ability(); }
    FixMath::F64 CooldownDuration() const override { return AttackMachineState::CooldownDuration(); }
    TimerMap& TimerEntries() override { return AttackMachineState::TimerEntries(); }

    FixMath::F64 AoeRadius;
    int32_t AoeDamage;
    // "Melee" or "Range"; anything else fails at the hit.
    std::string AttackType;
    // Below 1: a full circle.
    int32_t AoeAngle;
    FixMath::F64 StunTime;
    bool IsHeal;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AoeDamageMachineState, "Battle.AoeDamageMachineState")
