#pragma once
// The bleed swing: a plain hit below radius 1, else an area hit around the attacker after
// which the victims bleed.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/combat/BaseAttackService.h"
#include "math/F64.h"

namespace Battle {

class BleedMachineState;
class EffectService;
class HealthService;
class Unit;
class UnitBleedAreaSystem;

class BleedAttackService : public BaseAttackService {
public:
    void Initialize(IServiceLocator& locator) override;
    void PerformAttack(DefaultAttackParameters& parameters) override;
    void PerformAttack(Unit& unit, Unit* target, FixMath::F64 damage, int32_t aoeRadius, int32_t aoeAngle,
                       std::optional<std::string> damageType, FixMath::F64 attackMultiplier, int32_t bleedDamage,
                       FixMath::F64 bleedInterval, int32_t bleedCount, BleedMachineState& state,
                       FixMath::F64 unmodifiedDamage);

private:
    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<HealthService> healthService_;
    std::shared_ptr<UnitBleedAreaSystem> unitBleedAreaSystem_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BleedAttackService, "Battle.BleedAttackService")
