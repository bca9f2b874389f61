#pragma once
// The piercing shots: an area flying through the aimed point and on; the fire variant aims
// at a pivot of the shooter instead.

#include <memory>
#include <string_view>

#include "battle/combat/BaseAttackService.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class AbilityPivotSharedDataRegistry;
class PiercingAoeMachineState;
class RangeAttackService;

class RangePierceAttackService : public BaseAttackService {
public:
    static constexpr std::string_view RangePivotKey = "piercingAoe";
    static const FixMath::F64 ExtraDistance;

    void Initialize(IServiceLocator& locator) override;
    void PerformAttack(DefaultAttackParameters& parameters) override;
    // The piercing special abilities call this with their own state and flag.
    void PerformAttack(PiercingAoeMachineState& state, DefaultAttackParameters& parameters, bool isDefaultAttack);
    // The target (or the shooter), pushed through by ExtraDistance; straight ahead when it
    // stands exactly on the shooter.
    virtual FixMath::F64Vec3 GetTargetPosition(PiercingAoeMachineState& state);

private:
    std::shared_ptr<RangeAttackService> rangeAttackService_;
};

class PierceFireAttackService final : public RangePierceAttackService {
public:
    static constexpr std::string_view TargetPivot = "pierceFireTarget";

    void Initialize(IServiceLocator& locator) override;
    // The shooter's pivot, not extended.
    FixMath::F64Vec3 GetTargetPosition(PiercingAoeMachineState& state) override;

private:
    std::shared_ptr<AbilityPivotSharedDataRegistry> abilityPivotStorage_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::RangePierceAttackService, "Battle.RangePierceAttackService")
EMBER_TYPE_NAME(Battle::PierceFireAttackService, "Battle.PierceFireAttackService")
