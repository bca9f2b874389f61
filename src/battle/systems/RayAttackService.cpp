/*
 * Checks that a ray swing has a ray state and a target, then hands its area to UnitRaySystem.
 */
#include "battle/systems/RayAttackService.h"

#include "base/Exceptions.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/systems/UnitRaySystem.h"
#include "battle/world/Unit.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

void RayAttackService::Initialize(IServiceLocator& locator) { unitRaySystem_ = locator.GetInstance<UnitRaySystem>(); }

void RayAttackService::PerformAttack(DefaultAttackParameters& parameters) {
    Unit& unit = *parameters.Unit;
    // The cast gives null both for another kind of state and for no state at all, so both end in
    // the same exception.
    auto* state = dynamic_cast<RayMachineState*>(unit.DefaultAttackState.get());
    if (state == nullptr) {
        throw Ember::InvalidCastException("The default attack state of a ray attack is not a ray state");
    }
    if (parameters.Target == nullptr) {
        throw Ember::ArgumentNullException("target", "A ray swing needs its target");
    }
    Unit& target = *parameters.Target;
    // The group comes from the target itself, and the damage from the parameters rather than the
    // config.
    unitRaySystem_->AddAoe(unit, Model::Configs::ConfigExtensions::AoeRadiusF64(state->Config()), target.Position,
                           target.Group, true, parameters.Damage, *state);
}

}  // namespace Battle
