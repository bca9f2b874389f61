/*
 * Turns one lightning swing into three calls on UnitLightningSystem: a bolt from each hand, then
 * an area centred on the target. Initialize must run first, as PerformAttack uses both services it
 * looks up. The state and target checks come before the first call, so a swing that throws there
 * has fired nothing.
 */
#include "battle/systems/LightningAttackService.h"

#include <string>

#include "base/Exceptions.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/content/AbilityPivotSharedDataRegistry.h"
#include "battle/systems/UnitLightningSystem.h"
#include "battle/world/Unit.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

using FixMath::F64Vec3;

void LightningAttackService::Initialize(IServiceLocator& locator) {
    abilityPivotStorage_ = locator.GetInstance<AbilityPivotSharedDataRegistry>();
    unitLightningSystem_ = locator.GetInstance<UnitLightningSystem>();
}

void LightningAttackService::PerformAttack(DefaultAttackParameters& parameters) {
    Unit& unit = *parameters.Unit;
    // The cast also gives null for a unit with no default attack state, so that case throws here
    // too.
    auto* state = dynamic_cast<LightningMachineState*>(unit.DefaultAttackState.get());
    if (state == nullptr) {
        throw Ember::InvalidCastException("The default attack state of a lightning attack is not a lightning state");
    }
    if (parameters.Target == nullptr) {
        throw Ember::ArgumentNullException("target", "A lightning swing needs its target");
    }
    Unit& target = *parameters.Target;
    // Both hands first; a missing pivot is the unit's own position.
    const F64Vec3 left =
        AbilityPivotStorageExtensions::GetPosition(*abilityPivotStorage_, unit, std::string(LeftHandPivotKey));
    const F64Vec3 right =
        AbilityPivotStorageExtensions::GetPosition(*abilityPivotStorage_, unit, std::string(RightHandPivotKey));
    unitLightningSystem_->ShootLightning(unit, left, unit.Rotation, target, parameters.Damage, true);
    unitLightningSystem_->ShootLightning(unit, right, unit.Rotation, target, parameters.Damage, false);
    // The area takes the target's own group, and its radius and enemy cap come from the state's
    // config; the damage is the same figure the bolts got.
    unitLightningSystem_->AddAoe(unit, target, Model::Configs::ConfigExtensions::AoeRadiusF64(state->Config()),
                                 target.Position, target.Group, true, state->Config().MaxNumEnemies(),
                                 parameters.Damage);
}

}  // namespace Battle
