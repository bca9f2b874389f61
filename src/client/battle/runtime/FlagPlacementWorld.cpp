/*
 * Answers the flag tap's questions by asking the global game state, UI, input, camera and physics
 * at the moment of each call, so no result is cached between taps. The one thing it keeps is the
 * locator from Initialize, which only the flag bounds need.
 */
#include "client/battle/runtime/FlagPlacementWorld.h"

#include "client/battle/locations/LocationManager.h"
#include "client/core/FindService.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/SquadDragServices.h"
#include "client/ui/framework/UIHelper.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"

namespace Client {

FlagPlacementWorld::~FlagPlacementWorld() = default;

void FlagPlacementWorld::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
}

bool FlagPlacementWorld::IsBattleState() const {
    return GameStateController::Instance().CurrentState() == GameState::Battle;
}

bool FlagPlacementWorld::IsPointerOverUIObject() const { return UIHelper::IsPointerOverUIObject(); }

// Empty when the camera gives no ray for the pointer or when the ray meets nothing on the given
// layers; the length of the ray is not limited.
std::optional<Platform::Vector3> FlagPlacementWorld::RaycastPointer(int32_t layerMask) const {
    const Platform::Vector2 pointer = Platform::Input::Current()->PointerPosition();
    const auto ray = BattleCameraRay::Current()->GetRay({pointer.x, pointer.y, 0.0f});
    if (!ray) return std::nullopt;
    const auto hit = Platform::Physics::Raycast(*ray, std::numeric_limits<float>::infinity(), layerMask);
    if (!hit) return std::nullopt;
    return hit->Point;
}

// The location service is looked up again on each call, so a change of location needs no new
// Initialize.
Platform::Vector3 FlagPlacementWorld::GetClosestPointToFlagBounds(Platform::Vector3 point) const {
    auto locations = locator_ ? FindService<LocationManager>(*locator_) : nullptr;
    return locations && locations->CurrentLocation() != nullptr ? locations->GetClosestPointToFlagBounds(point) : point;
}

Platform::Vector3 FlagPlacementWorld::FlagPosition() const { return PlayerAbilityFlagSettings::FlagPosition(); }

}  // namespace Client
