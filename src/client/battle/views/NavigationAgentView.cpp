/*
 * Moves a unit's scene node after its battle model. Once per frame Update steps the remembered
 * fixed-point pose toward the model's, converts it to engine types, measures the speed and writes
 * the transform. Every pose update goes through UpdateParams, which changes that remembered pose,
 * so two of them in one frame advance the view twice. SetContent must come before a pose is asked
 * for, and ResetPosition makes the view jump instead of glide.
 */
#include "client/battle/views/NavigationAgentView.h"

#include <array>
#include <string_view>
#include <utility>

#include "battle/world/Unit.h"
#include "client/battle/driver/SystemsManagerUpdater.h"
#include "client/core/ServiceLocator.h"
#include "client/util/F64Convert.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"

namespace Client {

EnumNames<ObstacleAvoidanceType> SerializedEnumNames(ObstacleAvoidanceType) {
    // Static storage keeps the table alive after the function returns.
    static const std::array<std::pair<std::string_view, ObstacleAvoidanceType>, 5> names{
        {{"None", ObstacleAvoidanceType::None},
         {"Low", ObstacleAvoidanceType::Low},
         {"Medium", ObstacleAvoidanceType::Medium},
         {"Good", ObstacleAvoidanceType::Good},
         {"High", ObstacleAvoidanceType::High}}};
    return names;
}

NavigationAgentView::NavigationAgentView() : Platform::Component(Platform::ComponentUpdates::Update) {}
NavigationAgentView::~NavigationAgentView() = default;

void NavigationAgentView::SetObstacleAvoidanceType(ObstacleAvoidanceType value) {
    obstacleAvoidanceType_ = value;
    if (value == ObstacleAvoidanceType::None) {
        Platform::Engine::Current()->LogWarning("ObstacleAvoidanceType IMPLEMENT ME");
    }
}

// Leaves the remembered pose alone: without a ResetPosition afterwards, the view glides in from
// wherever it was last shown.
void NavigationAgentView::SetContent(Battle::Unit& unit) {
    unit_ = &unit;
    systemsManagerUpdater_ = ServiceLocator::Instance().GetInstance<SystemsManagerUpdater>();
    isTransformSyncEnabled_ = true;
}

Platform::Vector3 NavigationAgentView::GetInterpolatedViewPosition() {
    if (systemsManagerUpdater_) {
        // Lerp writes its result into the first argument. With a factor of 0.5, a shown x of 2 and
        // a model x of 4 give 3, and the next call gives 3.5.
        systemsManagerUpdater_->Lerp(oldUnitPosition_, unit_->Position);
    } else {
        oldUnitPosition_ = unit_->Position;
    }
    return F64Convert::ToEngine(oldUnitPosition_);
}

Platform::Quaternion NavigationAgentView::GetInterpolatedViewRotation() {
    if (systemsManagerUpdater_) {
        // The key copies the shown rotation before the step changes it. Keys are compared exactly,
        // so a hit returns the same bits that Slerp would produce.
        const Blend blend{systemsManagerUpdater_->InterpolationValue(), oldUnitRotation_, unit_->Rotation};
        if (const FixMath::F64Quat* shown = rotationBlends_.Find(blend)) {
            oldUnitRotation_ = *shown;
        } else {
            // There is no assignment here because Slerp updates oldUnitRotation_ itself; its
            // return value is what gets remembered.
            rotationBlends_.Add(blend, systemsManagerUpdater_->Slerp(oldUnitRotation_, unit_->Rotation));
        }
    } else {
        oldUnitRotation_ = unit_->Rotation;
    }
    return F64Convert::ToEngine(oldUnitRotation_);
}

NavigationAgentView::Params NavigationAgentView::UpdateParams() {
    Params params{GetInterpolatedViewPosition(), GetInterpolatedViewRotation()};
    pos3d_ = params.position;
    // A paused frame has no time to divide by: the speed stays what it was.
    const float deltaTime = Platform::Time::DeltaTime();
    if (deltaTime > 0.0f) {
        // Moving 0.1 units in a frame of 0.02 seconds gives 5. The distance is taken before any
        // surface transform, so a moving surface adds nothing to it.
        CurrentSpeed = Platform::Vector3::Distance(oldPos3d_, pos3d_) / deltaTime;
    }
    oldPos3d_ = pos3d_;
    return params;
}

// A unit whose navigation agent is switched off is not followed here; its view then has to be
// moved through the XZ or XYZ method.
bool NavigationAgentView::CanFollow() const {
    return unit_ != nullptr && isTransformSyncEnabled_ && unit_->NavigationAgent != nullptr &&
           unit_->NavigationAgent->enabled();
}

void NavigationAgentView::Update() { UpdatePosition(); }

void NavigationAgentView::UpdatePosition() {
    if (!CanFollow() || Node() == nullptr) {
        return;
    }
    const Params params = UpdateParams();
    Platform::Vector3 position = params.position;
    Turn turn;
    if (surface_ != nullptr) {
        position = surface_->TransformPoint(position);
        // Not remembered, because the result also depends on how the surface is turned at this
        // moment.
        turn = TurnFor(surface_->TransformDirection(params.rotation * Platform::Vector3::Forward()));
    } else if (const Turn* seen = turns_.Find(params.rotation)) {
        turn = *seen;
    } else {
        turn = TurnFor(params.rotation * Platform::Vector3::Forward());
        turns_.Add(params.rotation, turn);
    }
    auto& transform = Node()->GetTransform();
    if (turn.turns) {
        placer_.SetPositionAndRotation(transform, position, turn.rotation);
    } else {
        placer_.SetPosition(transform, position);
    }
}

// A zero vector has no direction to look along, so the result says not to turn and the node keeps
// its rotation.
NavigationAgentView::Turn NavigationAgentView::TurnFor(Platform::Vector3 forward) {
    if (forward.SqrMagnitude() > 0.0f) {
        return {Platform::Quaternion::LookRotation(forward, Platform::Vector3::Up()), true};
    }
    return {};
}

// Skips CanFollow on purpose of its callers' control: it works with the agent or the sync switched
// off. The node keeps its own height and the surface is ignored.
void NavigationAgentView::UpdatePositionXZ() {
    if (unit_ == nullptr || Node() == nullptr) return;
    const Params params = UpdateParams();
    auto& transform = Node()->GetTransform();
    const Platform::Vector3 current = transform.Position();
    transform.SetPosition({params.position.x, current.y, params.position.z});
    transform.SetRotation(params.rotation);
}

void NavigationAgentView::UpdatePositionXYZ() {
    if (unit_ == nullptr || Node() == nullptr) return;
    const Params params = UpdateParams();
    auto& transform = Node()->GetTransform();
    transform.SetPosition(params.position);
    transform.SetRotation(params.rotation);
}

void NavigationAgentView::ResetPosition() {
    // Without a battle location there is no surface: model space is the world's.
    if (unit_ != nullptr) {
        oldUnitPosition_ = unit_->Position;
        oldUnitRotation_ = unit_->Rotation;
        UpdatePosition();
        // Must follow UpdatePosition, which has just measured the jump as if it were movement: 10
        // units in 0.02 seconds would read as 500.
        CurrentSpeed = 0.0f;
        oldPos3d_ = pos3d_;
    } else if (Enabled() && Node() != nullptr) {
        CurrentSpeed = 0.0f;
        Platform::Vector3 position = Node()->GetTransform().Position();
        // With no model to ask, the node's own place on the ground plane becomes the start for the
        // next speed measurement.
        position.y = 0.0f;
        oldPos3d_ = position;
    } else {
        CurrentSpeed = 0.0f;
    }
}

// Clearing the unit is enough to stop the following, since CanFollow tests it first.
void NavigationAgentView::Dispose() { unit_ = nullptr; }

const Platform::SerializedMembers<NavigationAgentView>& NavigationAgentView::Serialized() {
    using M = Platform::SerializedMembers<NavigationAgentView>;
    static const M members{
        M::Member<&NavigationAgentView::obstacleAvoidanceType_>("_obstacleAvoidanceType"),
        M::Member<&NavigationAgentView::isTransformSyncEnabled_>("_isTransformSyncEnabled"),
        M::Member<&NavigationAgentView::isDrawGizmosSelected_>("_isDrawGizmosSelected"),
    };
    return members;
}

}  // namespace Client
