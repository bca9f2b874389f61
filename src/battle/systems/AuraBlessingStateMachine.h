#pragma once
// The blessing ultimate: the hit picks extra centres among the allies not yet blessed and
// starts a growing area around the caster and around each of them.

#include <memory>
#include <vector>

#include "battle/combat/AuraBlessingMachineState.h"
#include "battle/combat/ISpecialAbilityService.h"
#include "battle/combat/SingleHitAttackStateMachine.h"

namespace Battle {

class UnitAuraBlessingAreaSystem;

class AuraBlessingStateMachine : public SingleHitUltaAttackStateMachine<AuraBlessingMachineState> {
public:
    static constexpr FixMath::F64 StartRadiusPercent = FixMath::F64::Ratio10(1);
    static constexpr FixMath::F64 RadiusIncreaseDuration = FixMath::F64::Ratio10(17);
    static constexpr FixMath::F64 StartBuffPercent = FixMath::F64::Ratio1000(116);

    void Initialize(IServiceLocator& locator) override;

    void FillAoeCenters(AuraBlessingMachineState& state);

protected:
    void PerformAttack(AuraBlessingMachineState& state) override;

private:
    void AddBlessingAoe(AuraBlessingMachineState& state, Unit& centre);

    // Not owned: the system is the locator's.
    UnitAuraBlessingAreaSystem* unitAuraBlessingAreaSystem_ = nullptr;
    // The centres' candidates, kept between casts.
    std::vector<Unit*> candidates_;
};

class AuraBlessingService final : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;

private:
    AuraBlessingStateMachine* stateMachine_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AuraBlessingStateMachine, "Battle.AuraBlessingStateMachine")
EMBER_TYPE_NAME(Battle::AuraBlessingService, "Battle.AuraBlessingService")
