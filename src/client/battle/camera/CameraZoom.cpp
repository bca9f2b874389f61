/*
 * Turns pinch values from the zoom service into camera positions, in two ways. The shared base
 * connects to the service while enabled and decides whether zooming is allowed now. The continuous
 * kind stores the pinch and applies it in its own Update, sliding the camera along its view line;
 * the discrete kind reacts to the pinch at once and tweens between two local positions, telling
 * the main controller to change its drag bounds as it starts.
 */
#include "client/battle/camera/CameraZoom.h"

#include <cmath>

#include "battle/world/IBattleService.h"
#include "client/battle/camera/MainCameraController.h"
#include "client/core/ServiceLocator.h"
#include "client/core/ZoomService.h"
#include "platform/math/FloatMath.h"
#include "platform/math/Vector3.h"

namespace Client {

AbstractCameraZoom::~AbstractCameraZoom() = default;
CameraZoom::CameraZoom() : AbstractCameraZoom(Platform::ComponentUpdates::Update) {}
CameraZoom::~CameraZoom() = default;
CameraZoomDiscrete::CameraZoomDiscrete() = default;
CameraZoomDiscrete::~CameraZoomDiscrete() = default;

void AbstractCameraZoom::OnEnable() {
    // The callback captures this, so the handle is kept and OnDisable removes it before the
    // component can go away unheard.
    onZoom_ = ServiceLocator::Instance().GetInstance<ZoomService>()->AddOnZoom(
        [this](float value) { OnZoom(value); });
}

void AbstractCameraZoom::OnDisable() {
    onZoom_.Remove();
}

bool AbstractCameraZoom::CanZoom() const {
    // Without a main controller the screen reads as Menu, so zooming is refused as well.
    if (CurrentCameraScreen() != ScreenIdentifier::Game || IsBlocked())
        return false;
    return ServiceLocator::Instance().GetInstance<Battle::IBattleService>()->IsWarRunning();
}

const Platform::SerializedMembers<CameraZoom>& CameraZoom::Serialized() {
    using M = Platform::SerializedMembers<CameraZoom>;
    static const M members{
        M::Member<&CameraZoom::camera_>("_camera"),
        M::Member<&CameraZoom::zoomSpeed_>("_zoomSpeed"),
        M::Member<&CameraZoom::zoomOutMax_>("_zoomOutMax"),
        M::Member<&CameraZoom::minZoomY_>("_minZoomY"),
    };
    return members;
}

void CameraZoom::Update() {
    // The step is per frame, not per second: a stored pinch of 0.5 at speed 0.2 adds 0.1 each
    // frame until OnZoom brings another value.
    if (CanZoom())
        ZoomToValue(currentZoom_ + zoomInput_ * zoomSpeed_);
}

void CameraZoom::Zoom(float zoomDelta) {
    ZoomToValue(currentZoom_ + zoomSpeed_ * zoomDelta);
}

void CameraZoom::ZoomToValue(float value) {
    auto* camera = camera_.Get();
    if (camera == nullptr)
        return;
    auto* parent = camera->Parent();
    // The slide starts at the parent's world position, or at the world origin without a parent.
    const Platform::Vector3 base =
        parent != nullptr ? parent->GetTransform().Position() : Platform::Vector3{};
    const Platform::Vector3 far = base + camera->GetTransform().Forward() * zoomOutMax_;
    // The share of the slide at which the camera reaches minZoomY_. With the base at height 30 and
    // a view straight down, far lies at 30 - 26 = 4, and (13 - 30) / (4 - 30) gives about 0.65.
    const float limit = (minZoomY_ - base.y) / (far.y - base.y);
    // The limit can exceed 1 when the far end is still above the lowest height: base 40 and far 14
    // give about 1.04. The stored value may then pass 1, while the position uses the clamped t.
    currentZoom_ = value < 0.0f ? 0.0f : std::fmin(value, limit);
    const float t = Platform::FloatMath::Clamp01(currentZoom_);
    camera->GetTransform().SetPosition(base + (far - base) * t);
}

void CameraZoom::ResetZoom() {
    // Stored here too, because ZoomToValue returns before storing anything when the camera is
    // gone.
    currentZoom_ = 0.0f;
    ZoomToValue(0.0f);
}

const Platform::SerializedMembers<CameraZoomDiscrete>& CameraZoomDiscrete::Serialized() {
    using M = Platform::SerializedMembers<CameraZoomDiscrete>;
    static const M members{
        M::Member<&CameraZoomDiscrete::camera_>("_camera"),
        M::Member<&CameraZoomDiscrete::zoomValue_>("_zoomValue"),
        M::Member<&CameraZoomDiscrete::zoomTime_>("_zoomTime"),
        M::Member<&CameraZoomDiscrete::threshold_>("_threshold"),
        M::Member<&CameraZoomDiscrete::easeType_>("_easeType"),
    };
    return members;
}

void CameraZoomDiscrete::OnCreate() {
    controller_ = MainCameraController::HasInstance() ? MainCameraController::Instance() : nullptr;
}

void CameraZoomDiscrete::OnZoom(float zoomDelta) {
    // A pinch during a running animation is dropped, not queued. A delta equal to the threshold
    // passes.
    if (!CanZoom() || tween_.IsActive() || std::fabs(zoomDelta) < threshold_)
        return;
    Animate(zoomDelta > 0.0f, false);
}

void CameraZoomDiscrete::SetBounds(bool isForward) {
    // The rig's parts may be created in any order: look again when none was found.
    if (controller_ == nullptr && MainCameraController::HasInstance())
        controller_ = MainCameraController::Instance();
    if (controller_ != nullptr)
        controller_->SetBounds(isForward);
}

// t runs from the side being left to the side being entered. With zoomValue_ 26 and t 0.25, z is
// 6.5 on the way forward and 19.5 on the way back.
void CameraZoomDiscrete::Place(float t) const {
    auto* camera = camera_.Get();
    if (camera == nullptr)
        return;
    const Platform::Vector3 nearPosition{0.0f, 0.0f, zoomValue_};
    const Platform::Vector3 from = isForward_ ? Platform::Vector3::Zero() : nearPosition;
    const Platform::Vector3 to = isForward_ ? nearPosition : Platform::Vector3::Zero();
    camera->GetTransform().SetLocalPosition(
        Platform::Vector3::Lerp(from, to, Platform::FloatMath::Clamp01(t)));
}

void CameraZoomDiscrete::Animate(bool isForward, bool instant) {
    // Asking for the side already chosen changes nothing, so repeated pinches in one direction do
    // not restart the tween.
    if (isForward == isForward_)
        return;
    // Set before Place runs, which reads it to pick its two ends.
    isForward_ = isForward;
    tween_.Kill();
    SetBounds(isForward);
    if (instant) {
        Place(1.0f);
        return;
    }
    // Both callbacks share this float, which must outlive the function; the tween drives it from 0
    // to 1.
    auto value = std::make_shared<float>(0.0f);
    tween_ = Platform::Tween::To([value] { return *value; },
                                 [this, value](float v) {
                                     *value = v;
                                     Place(v);
                                 },
                                 1.0f, zoomTime_);
    tween_.SetEase(easeType_);
    // Tied to the node because the setter calls back into this component.
    if (Node() != nullptr)
        tween_.SetLink(*Node());
}

// Leaves the drag bounds alone; MainCameraController::SetCameraLerpTarget sets the normal ones
// itself after resetting the zoom.
void CameraZoomDiscrete::ResetZoom() {
    if (auto* camera = camera_.Get())
        camera->GetTransform().SetLocalPosition(Platform::Vector3::Zero());
    isForward_ = false;
}

}  // namespace Client
