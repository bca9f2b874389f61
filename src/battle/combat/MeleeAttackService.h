#pragma once
// The plain melee hit: a direct hit with both ability effects, or, with an area radius of 1
// or more, one area hit centred on the attacker.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/combat/BaseAttackService.h"
#include "math/F64.h"

namespace Model::Configs {
class EffectConfig;
}

namespace Battle {

class DefaultAttackMachineState;
class EffectService;
class HealthService;
class UnitAreaOfEffectSystem;
class Unit;

class MeleeAttackService : public BaseAttackService {
public:
    void Initialize(IServiceLocator& locator) override;
    void PerformAttack(DefaultAttackParameters& parameters) override;
    // Also the melee-poison hit. The direct hit always uses the unit's own default state and
    // its Attack, whatever state and unmodified damage are passed.
    void PerformAttack(Unit& unit, Unit* target, FixMath::F64 damage, int32_t aoeRadius, int32_t aoeAngle,
                       std::optional<std::string> damageType, const ::Model::Configs::EffectConfig* sourceEffect,
                       const ::Model::Configs::EffectConfig* targetEffect, bool isDefaultAttack,
                       DefaultAttackMachineState* state, FixMath::F64 unmodifiedDamage);

private:
    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<HealthService> healthService_;
    std::shared_ptr<UnitAreaOfEffectSystem> unitAreaOfEffectSystem_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::MeleeAttackService, "Battle.MeleeAttackService")
