/*
 * Turns the hit of the cast into one area handed to UnitExtraGoldAreaSystem; nothing about the
 * ring is kept here.
 */
#include "battle/systems/ExtraGoldStateMachine.h"

#include "battle/systems/UnitExtraGoldAreaSystem.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {

using FixMath::F64;

void ExtraGoldStateMachine::Initialize(IServiceLocator& locator) {
    unitExtraGoldAreaSystem_ = locator.GetInstance<UnitExtraGoldAreaSystem>().get();
    SingleHitUltaAttackStateMachine::Initialize(locator);
}

void ExtraGoldStateMachine::PerformAttack(ExtraGoldMachineState& state) {
    Unit& caster = state.Owner();
    const auto& config = state.Config();
    const auto* info = config.AbilityInfoIdRef();
    const F64 radius = config.AoeRadiusF64();
    // The centre is the caster's position at the moment of the hit. A radius of 10 starts at 5.5
    // and grows to 10. Without ability info the area gets no target effect.
    unitExtraGoldAreaSystem_->AddAoe(caster, config.GoldMultiplierF64(), radius * StartRadiusPercent, radius,
                                     RadiusIncreaseDuration, caster.Position, Invert(caster.Group), false, 360,
                                     info != nullptr ? info->TargetEffectIdRef() : nullptr);
}

}  // namespace Battle
