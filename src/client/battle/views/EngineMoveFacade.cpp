/*
 * Adds animation to the model's moves. MoveTo, Stop and Teleport each call the base method of the
 * same name and also update the unit's view, so the choice between idle and run never decides
 * whether the unit moves. MoveTo keeps its standing state in the view's isStay flag, shared
 * through the view service. Initialize must run first, since the other methods use the services it
 * looks up.
 */
#include "client/battle/views/EngineMoveFacade.h"

#include "battle/world/IAnimationService.h"
#include "battle/world/Unit.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewService.h"

namespace Client {

using Battle::CharacterAnimationType;
using FixMath::F64;

EngineMoveFacade::EngineMoveFacade() = default;
EngineMoveFacade::~EngineMoveFacade() = default;

void EngineMoveFacade::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    viewService_ = serviceLocator.GetInstance<ViewService>();
    animationServiceClient_ = serviceLocator.GetInstance<Battle::IAnimationService>();
    MoveService::Initialize(serviceLocator);
}

void EngineMoveFacade::RequestIdle(Battle::Unit& unit) {
    animationServiceClient_->SetAnimation(unit, CharacterAnimationType::Idle,
                                          animationServiceClient_->GetAnimationDuration(unit, CharacterAnimationType::Idle));
}

void EngineMoveFacade::MoveTo(Battle::Unit& unit, FixMath::F64Vec3 position, F64 targetRadius,
                              bool setMovementAnimation) {
    UnitView& view = viewService_->GetView(unit);
    if (setMovementAnimation) {
        // Gap to the target's edge: distance 5 less radius 1 gives 4, which is beyond a minimum
        // attack distance of 2.
        const F64 d = FixMath::F64Vec3::Distance(unit.Position, position) - targetRadius;
        const F64 m = unit.MinAttackDistanceForMove.Value;
        const bool engagement = unit.Config != nullptr && unit.Config->IsEngagementMovement();
        if (!unit.OverriddenMoveTarget() && d <= m) {
            RequestIdle(unit);
            // While this is set, an idle unit tolerates a wider gap: with m = 2 it still idles at
            // d = 2.9 and runs at d = 3. Engagement movement skips that margin.
            view.isStay = true;
        } else if (!engagement && view.isStay && d - m < F64::One) {
            // A standing unit starts to run only once the gap has grown by a whole unit.
            RequestIdle(unit);
        } else {
            view.isStay = false;
            if (auto animator = view.Animator()) {
                const float speed = view.UseViewSpeed() ? view.CurrentSpeed() : unit.GetSpeed().Float();
                const float run = animationServiceClient_->GetAnimationDuration(unit, CharacterAnimationType::Run).Float();
                // With 2 units per loop, speed 4 and a run duration of 0.8, the last argument is 2
                // / 4 * 0.8 = 0.4.
                animator->SetAnimation(unit, CharacterAnimationType::Run, 0.0f,
                                       animator->GetDistancePerAnimationLoop() / speed * run);
            }
        }
    }
    // Reached on every path, also when idle was chosen.
    MoveService::MoveTo(unit, position, targetRadius, setMovementAnimation);
}

void EngineMoveFacade::Stop(Battle::Unit& unit) {
    MoveService::Stop(unit);
    UnitView& view = viewService_->GetView(unit);
    auto animator = view.Animator();
    if (unit.IsStunned() || unit.CanMove() || !animator) return;
    const auto& current = animator->CurrentCharacterAnimationData();
    // Only a run is replaced, so another animation in progress is not cut off.
    if (current && current->animation && current->animation->type == CharacterAnimationType::Run) {
        RequestIdle(unit);
    }
}

void EngineMoveFacade::Teleport(Battle::Unit& unit, FixMath::F64Vec3 position) {
    MoveService::Teleport(unit, position);
    viewService_->GetView(unit).FinishTeleport();
}

}  // namespace Client
