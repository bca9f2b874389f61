/*
 * Turns a press on the active hero point into a drag of the hero's view, and the release into a
 * choice of point. Update runs the cycle: a press arms the check, enough pointer travel starts the
 * drag, later frames pull the view after the pointer, and the release calls EndDrag. The view is
 * unbound from the hero's model during the drag, and EndDrag binds it again. The choice goes out
 * as a command, so nothing here moves the model directly.
 */
#include "client/battle/runtime/HeroDragController.h"

#include <limits>

#include "battle/world/IBattleService.h"
#include "client/battle/runtime/HeroPointsManager.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewService.h"
#include "client/core/FindService.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/ClickHelper.h"
#include "client/ui/framework/SquadDragServices.h"
#include "client/util/AssertUtils.h"
#include "meta/army/HeroesManager.h"
#include "platform/SceneNode.h"
#include "platform/input/Input.h"
#include "platform/math/FloatMath.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"
#include "records/army/ArmyCommands.h"

namespace Client {

namespace {

constexpr float PressRayLength = 100.0f;

// Distances stay squared, and so do the limits they are compared with: 2000 is about 44.7 in
// pointer units, 15 about 3.9 in world units.
float SqrDistance(Platform::Vector2 a, Platform::Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

float SqrDistance(Platform::Vector3 a, Platform::Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// Empty when the camera gives no ray: a press then counts as a miss, a drop keeps the controller's
// own point, and a running drag throws.
std::optional<Platform::Ray> PointerRay() {
    const Platform::Vector2 pointer = Platform::Input::Current()->PointerPosition();
    return BattleCameraRay::Current()->GetRay({pointer.x, pointer.y, 0.0f});
}

}  // namespace

HeroDragController::HeroDragController() : Platform::Component(Platform::ComponentUpdates::Update) {}
HeroDragController::~HeroDragController() = default;

const Platform::SerializedMembers<HeroDragController>& HeroDragController::Serialized() {
    using M = Platform::SerializedMembers<HeroDragController>;
    static const M members{M::Member<&HeroDragController::collider_>("_collider")};
    return members;
}

// The marker is looked up on this controller's own node, and Update compares it with the active
// point. The roster is wrapped here because EndDrag reads through it.
void HeroDragController::OnCreate() {
    auto& locator = ServiceLocator::Instance();
    if (Node() != nullptr) heroPoint_ = Node()->GetComponent<Gameplay::HeroPoint>();
    viewService_ = FindService<ViewService>(locator);
    heroesManager_.emplace(locator);
    heroPointsManager_ = FindService<Gameplay::HeroPointsManager>(locator);
    battleService_ = FindService<Battle::IBattleService>(locator);
}

void HeroDragController::StartCheckForDrag() {
    startClickPosition_ = Platform::Input::Current()->PointerPosition();
    isCheckDrag_ = true;
}

// Also runs when the component is disabled, so a view caught in mid-drag is not left unbound.
void HeroDragController::CancelDrag() {
    isCheckDrag_ = false;
    if (isDragging_) EndDrag();
}

bool HeroDragController::PressHitsCollider() const {
    const auto collider = collider_.lock();
    const auto ray = PointerRay();
    return collider && ray && collider->Raycast(*ray, PressRayLength).has_value();
}

void HeroDragController::Update() {
    if (battleService_ && battleService_->IsWarRunning()) return;
    const auto input = Platform::Input::Current();
    const auto points = heroPointsManager_.lock();
    if (ClickHelper::IsWorldClickAvailable()) {
        // Only the controller on the active point's node may arm, and only when there is a hero to
        // drag. The test for points comes before ActivePoint, which needs the manager.
        if (input->PointerDown() && !InventoryPanelSlot::Current()->IsVisible() && PressHitsCollider() && points &&
            &points->ActivePoint() == heroPoint_.lock().get() && points->HeroInstance() != nullptr) {
            StartCheckForDrag();
        } else if (input->PointerUp()) {
            // Released before the move was long enough: it stays a plain click, which HeroPoint
            // handles by itself.
            isCheckDrag_ = false;
        }
    }
    // Moving 30 across and 30 down gives 1800 and keeps waiting; 40 and 20 gives 2000 and starts
    // the drag.
    if (isCheckDrag_ && points && points->HeroInstance() != nullptr && viewService_ &&
        SqrDistance(input->PointerPosition(), startClickPosition_) >= MinDragSqrDistance) {
        UnitView& view = viewService_->GetView(*points->HeroInstance());
        // Unbound: the view no longer follows the model while it is dragged.
        view.Dispose();
        dragObject_ = &view;
        startViewPosition_ = view.Node()->GetTransform().Position();
        // SmoothDamp carries its speed here from frame to frame; without the reset a new drag
        // would start with the speed of the last one.
        refVelocity_ = {};
        isDragging_ = true;
        isCheckDrag_ = false;
    }
    if (!isDragging_) return;
    const auto ray = PointerRay();
    if (!ray) throw AssertIsNullException("MainCameraController");
    AssertUtils::IsNotNull(dragObject_, "_dragObject");
    // When the ray meets nothing, the view stays where it is for this frame and the drag goes on.
    if (const auto hit = Platform::Physics::Raycast(*ray)) {
        Platform::Transform& transform = dragObject_->Node()->GetTransform();
        const Platform::Vector3 current = transform.Position();
        const float dt = Platform::Time::DeltaTime();
        const float inf = std::numeric_limits<float>::infinity();
        // Only x and z follow the hit; y is kept, so the view does not climb onto whatever the
        // pointer crosses.
        const Platform::Vector3 next{
            Platform::FloatMath::SmoothDamp(current.x, hit->Point.x, refVelocity_.x, SmoothTime, inf, dt), current.y,
            Platform::FloatMath::SmoothDamp(current.z, hit->Point.z, refVelocity_.z, SmoothTime, inf, dt)};
        transform.SetPosition(next);
        // Measures how far the view has moved, not the pointer: 3 and 2 units give 13 and leave
        // the click alive, 4 along one axis gives 16 and ends it. Moving back does not restore it,
        // so the release is not also taken as a tap.
        if (SqrDistance(next, startViewPosition_) >= DisableMouseClickSqrDistance) {
            if (auto point = heroPoint_.lock()) point->DisableMouseClick();
        }
    }
    if (input->PointerUp()) EndDrag();
}

void HeroDragController::EndDrag() {
    auto points = heroPointsManager_.lock();
    // The own point is the fallback, so a drop away from every marker leaves the hero where it
    // was.
    std::shared_ptr<Gameplay::HeroPoint> target = heroPoint_.lock();
    if (const auto ray = PointerRay()) {
        for (const auto& hit : Platform::Physics::RaycastAll(*ray)) {
            Platform::Collider* collider = hit.Collider.Get();
            if (collider == nullptr || collider->Node() == nullptr) continue;
            if (auto point = collider->Node()->GetComponent<Gameplay::HeroPoint>()) {
                target = point;
                break;
            }
        }
    }
    if (points && target) {
        int32_t index = points->GetPointIndex(*target);
        // A marker outside the player's list comes back as -1 and is taken as point 0.
        if (index == -1) index = 0;
        if (index != heroesManager_->Instance()->ActivePointIndex()) {
            ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(),
                                                     Meta::CommandProcessor::Commands::Heroes::HeroesSetPointCommand(index));
        }
    }
    // Needed even when the point did not change, because the drag's start disposed the view's
    // binding. With no hero instance there is nothing to bind, and only the drag state is cleared.
    if (dragObject_ != nullptr && points && points->HeroInstance() != nullptr) {
        dragObject_->SetModel(*points->HeroInstance());
        dragObject_->ResetPosition();
    }
    dragObject_ = nullptr;
    isDragging_ = false;
}

}  // namespace Client
