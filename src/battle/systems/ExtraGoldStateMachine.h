#pragma once
// The extra-gold cast: an ultimate swing whose hit opens a quickly growing ring around the
// caster over the other side.

#include "battle/combat/ExtraGoldMachineState.h"
#include "battle/combat/SingleHitAttackStateMachine.h"
#include "battle/combat/StateMachineService.h"
#include "math/F64.h"

namespace Battle {

class UnitExtraGoldAreaSystem;

class ExtraGoldStateMachine : public SingleHitUltaAttackStateMachine<ExtraGoldMachineState> {
public:
    // The ring starts at this share of the radius and reaches the full radius in this time.
    static constexpr FixMath::F64 StartRadiusPercent = FixMath::F64::Ratio100(55);
    static constexpr FixMath::F64 RadiusIncreaseDuration = FixMath::F64::Ratio100(23);

    void Initialize(IServiceLocator& locator) override;

protected:
    void PerformAttack(ExtraGoldMachineState& state) override;

private:
    // Not owned: the battle's locator holds it.
    UnitExtraGoldAreaSystem* unitExtraGoldAreaSystem_ = nullptr;
};

// Done while the cast runs, else Skipped.
class ExtraGoldService final : public StateMachineService<ExtraGoldMachineState, ExtraGoldStateMachine> {};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::ExtraGoldStateMachine, "Battle.ExtraGoldStateMachine")
EMBER_TYPE_NAME(Battle::ExtraGoldService, "Battle.ExtraGoldService")
