/*
 * Coordinates the parts of the battle camera rig and decides when the camera renders. Events from
 * the service bus and window signals from the UI manager come in; out go camera moves, drag
 * bounds, blocking of input and the camera's enabled flag. SetCameraTargets has to select a
 * settings item before a move to a target or a change of bounds can take effect. The rig's parts,
 * the selected settings and the UI manager are held weakly and locked at each use, so most calls
 * simply skip a part that is gone.
 */
#include "client/battle/camera/MainCameraController.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/kernel/BattleResult.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/IBattleService.h"
#include "client/battle/camera/CameraLerp.h"
#include "client/battle/camera/CameraMovement2.h"
#include "client/battle/camera/CameraShake.h"
#include "client/battle/camera/MainCameraControllerZoomSwitcher.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIOverlayBase.h"
#include "platform/Engine.h"

namespace Client {

namespace {

// Asked from the service at each call, so bounds follow the mode valid at that moment.
Meta::Modes::BattleMode CurrentBattleMode() {
    return ServiceLocator::Instance().GetInstance<Battle::IBattleService>()->CurrentBattleMode();
}

}  // namespace

ScreenIdentifier CurrentCameraScreen() {
    return MainCameraController::HasInstance() ? MainCameraController::Instance()->CurrentScreen()
                                               : ScreenIdentifier::Menu;
}

MainCameraController::MainCameraController() = default;
// Repeats the clean-up for a controller destroyed without OnDestroy; after OnDestroy it finds
// nothing left to do.
MainCameraController::~MainCameraController() {
    Unsubscribe();
}

const Platform::SerializedMembers<MainCameraController>& MainCameraController::Serialized() {
    using M = Platform::SerializedMembers<MainCameraController>;
    static const M members{
        M::Member<&MainCameraController::mainCamera_>("_mainCamera"),
        M::Member<&MainCameraController::cameraLerp_>("_cameraLerp"),
        M::Member<&MainCameraController::cameraMovement_>("_cameraMovement"),
        M::Member<&MainCameraController::cameraZoom_>("_cameraZoom"),
        M::Member<&MainCameraController::cameraShake_>("_cameraShake"),
        M::Member<&MainCameraController::alignTarget_>("_alignTarget"),
        M::Member<&MainCameraController::shakeTransform_>("_shakeTransform"),
    };
    return members;
}

void MainCameraController::OnCreate() {
    SceneSingleton<MainCameraController>::OnCreate();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventScreenSwitched>(this, &MainCameraController::OnScreenSwitched);
    bus.Subscribe<EventGameStateChanged>(this, &MainCameraController::OnGameStateChanged);
    bus.Subscribe<EventCameraLerp>(this, &MainCameraController::OnCameraLerp);
    bus.Subscribe<Battle::EventWarManagerWarEnded>(this, &MainCameraController::OnWarEnded);
    subscribed_ = true;
    auto ui = UIManager::Instance();
    // Kept weakly so the controller does not prolong the manager's life; Unsubscribe skips the
    // window signals if the manager is already gone.
    ui_ = ui;
    // The window passed in is not used: the rule asks for the active window again, so one handler
    // body serves opening and closing.
    windowOpened_ = ui->OnWindowActivated.Subscribe(
        [this](UIOverlayWindowBase&, const AnalyticsOverlayMetadata*) { ApplyCameraEnabled(); });
    windowClosed_ = ui->OnWindowDeactivated.Subscribe([this](UIOverlayWindowBase&) { ApplyCameraEnabled(); });
    // Dragging starts switched off and is turned on when the game state becomes Battle.
    SetCameraMoveEnabled(false);
    // currentScreen_ is still Menu on a new controller, so this first pass turns the camera off
    // until a screen switch allows it.
    ApplyCameraEnabled();
}

void MainCameraController::OnDestroy() {
    Unsubscribe();
    SceneSingleton<MainCameraController>::OnDestroy();
}

// Can run twice, from OnDestroy and from the destructor: the flag guards the bus part, and the
// cleared tokens and manager pointer make the second pass do nothing.
void MainCameraController::Unsubscribe() {
    if (subscribed_) {
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<EventScreenSwitched>(this, &MainCameraController::OnScreenSwitched);
        bus.Unsubscribe<EventGameStateChanged>(this, &MainCameraController::OnGameStateChanged);
        bus.Unsubscribe<EventCameraLerp>(this, &MainCameraController::OnCameraLerp);
        bus.Unsubscribe<Battle::EventWarManagerWarEnded>(this, &MainCameraController::OnWarEnded);
        subscribed_ = false;
    }
    if (auto ui = ui_.lock()) {
        if (windowOpened_)
            ui->OnWindowActivated.Unsubscribe(*windowOpened_);
        if (windowClosed_)
            ui->OnWindowDeactivated.Unsubscribe(*windowClosed_);
    }
    windowOpened_.reset();
    windowClosed_.reset();
    ui_.reset();
}

ICameraSettings& MainCameraController::Settings() {
    // Fetched on first use and then kept, so later calls do not go through the locator.
    if (!cameraSettings_)
        cameraSettings_ = ServiceLocator::Instance().GetInstance<ICameraSettings>();
    return *cameraSettings_;
}

void MainCameraController::SetCameraTargets(const CameraKeyPtr& key) {
    std::weak_ptr<CameraSettingsItem> found;
    // The table stores weak pointers, so a key whose item has expired is treated like an unknown
    // key.
    auto item = Settings().Cameras()->TryGetValue(key, found) ? found.lock() : nullptr;
    if (!item) {
        // A null key is reported with an empty name instead of being dereferenced.
        const std::string name = key ? key->Name : std::string();
        throw Ember::ArgumentOutOfRangeException("key", name,
                                                 Ember::Format("Camera settings '{0}' not found", name));
    }
    // Assigned after the check above, which is what keeps the earlier selection when the key
    // fails.
    currentSettings_ = item;
    if (auto lerp = cameraLerp_.lock()) {
        // Targets that this item does not list are not touched here.
        for (const auto& [target, transform] : *item->CameraTargets())
            lerp->SetTarget(target, transform);
    }
}

// Starts the move with the time the selected settings give for this target, then clears what the
// player or a shake added, so the view at the target is not offset by an old zoom or shake.
void MainCameraController::SetCameraLerpTarget(CameraTarget target) {
    auto item = currentSettings_.lock();
    if (!item) {
        // Without a selection nothing happens beyond the warning: no move, no reset of zoom or
        // shake, no new bounds.
        Platform::Engine::Current()->LogWarning(
            "No camera settings selected. Consider use SetCameraTargets beforehand");
        return;
    }
    if (auto lerp = cameraLerp_.lock())
        lerp->MoveCameraToTarget(target, item->GetLerpTime(target));
    if (auto zoom = cameraZoom_.lock())
        zoom->ResetZoom();
    if (auto shake = cameraShake_.lock())
        shake->Reset();
    // Goes with the zoom reset above: the discrete zoom does not restore the normal bounds when it
    // is reset.
    SetBounds(false);
}

// Does nothing until settings are selected. The bounds are handed over once per call, so a later
// change of battle mode needs another call.
void MainCameraController::SetBounds(bool isZoom) {
    auto item = currentSettings_.lock();
    auto movement = cameraMovement_.lock();
    if (!item || !movement)
        return;
    movement->SetBounds(item->GetBounds(CurrentBattleMode(), isZoom));
}

void MainCameraController::SetCameraMoveEnabled(bool enabled) {
    if (auto movement = cameraMovement_.lock())
        movement->SetEnabled(enabled);
}

void MainCameraController::DisableCameraMovement() {
    SetCameraMoveEnabled(false);
}
void MainCameraController::DisableCameraMovement(Battle::BattleResult) {
    SetCameraMoveEnabled(false);
}

// The permission is remembered across screen and window changes and is one of three conditions for
// rendering.
void MainCameraController::SetCameraEnabled(bool enabled) {
    isCameraEnabled_ = enabled;
    ApplyCameraEnabled();
}

// Writes the camera flag directly without remembering it, so the next ApplyCameraEnabled, for
// example on a window opening, replaces the value.
void MainCameraController::SetCameraEnabledInternal(bool enabled) {
    if (auto camera = mainCamera_.lock())
        camera->SetEnabled(enabled);
}

bool MainCameraController::IsCameraOn() const {
    auto camera = mainCamera_.lock();
    return camera && camera->Enabled();
}

// The camera is on when screen, active window and isCameraEnabled_ all agree. On the Game screen,
// a window that disallows the camera turns it off; when that window closes, the rule runs again
// and the camera returns if the other two still hold.
void MainCameraController::ApplyCameraEnabled() {
    const bool screenAllows = currentScreen_ != ScreenIdentifier::Menu &&
                              currentScreen_ != ScreenIdentifier::HonorHunt &&
                              currentScreen_ != ScreenIdentifier::BrambleSiege &&
                              currentScreen_ != ScreenIdentifier::BrambleSiegeMap;
    auto window = UIManager::Instance()->GetActiveWindow();
    // No active window counts as consent.
    const bool windowAllows = !window || window->IsCameraEnabled();
    SetCameraEnabledInternal(screenAllows && windowAllows && isCameraEnabled_);
}

// Returns 0 when there is no camera, which a caller can tell from a real angle.
float MainCameraController::Fov() const {
    auto camera = mainCamera_.lock();
    return camera ? camera->FieldOfView() : 0.0f;
}

void MainCameraController::SetFov(float fov) {
    if (auto camera = mainCamera_.lock())
        camera->SetFieldOfView(fov);
}

Platform::Ray MainCameraController::GetRay(Platform::Vector3 screenPoint) const {
    return mainCamera_.lock()->ScreenPointToRay(screenPoint);
}

Platform::Vector3 MainCameraController::GetWorldToScreenPoint(Platform::Vector3 worldPoint) const {
    return mainCamera_.lock()->WorldToScreenPoint(worldPoint);
}

float MainCameraController::GetDistanceTo(const Platform::Transform& transform) const {
    return Platform::Vector3::Distance(mainCamera_.lock()->Node()->GetTransform().Position(),
                                       transform.Position());
}

void MainCameraController::Shake(float durationSec, Platform::Vector3 strength,
                                 std::shared_ptr<const Platform::AnimationCurve> ease) {
    if (auto shake = cameraShake_.lock())
        shake->Shake(durationSec, strength, std::move(ease));
}

// Builds a new node with a fresh camera instead of cloning the whole object: name, world pose and
// the settings listed here are carried over. Children, other components and the enabled flag are
// not, and a new camera setting has to be added here to reach the copy.
Platform::SceneNode& MainCameraController::Duplicate() const {
    auto camera = mainCamera_.lock();
    auto engine = Platform::Engine::Current();
    auto& node = engine->CreateNode(camera->Node()->Name());
    node.GetTransform().SetPosition(camera->Node()->GetTransform().Position());
    node.GetTransform().SetRotation(camera->Node()->GetTransform().Rotation());
    auto copy = std::make_shared<Platform::Camera>();
    copy->SetFieldOfView(camera->FieldOfView());
    copy->SetNearClipPlane(camera->NearClipPlane());
    copy->SetFarClipPlane(camera->FarClipPlane());
    copy->SetCullingMask(camera->CullingMask());
    copy->SetDepth(camera->Depth());
    engine->AddComponent(node, copy);
    return node;
}

// The raw pointer does not keep the zoom alive, and the switcher may choose another one for the
// next battle, so ask again instead of storing it.
AbstractCameraZoom* MainCameraController::CameraZoom() const {
    auto zoom = cameraZoom_.lock();
    return zoom ? zoom->CurrentCameraZoom() : nullptr;
}

CameraMovement2* MainCameraController::CameraMovement() const {
    return cameraMovement_.lock().get();
}
CameraLerp* MainCameraController::Lerp() const {
    return cameraLerp_.lock().get();
}

void MainCameraController::OnScreenSwitched(EventScreenSwitched& event) {
    // Stored first, because the rule below reads currentScreen_.
    currentScreen_ = event.ScreenIdentifier();
    ApplyCameraEnabled();
}

// Each listed state moves the camera to its own target; other states leave it where it is. Leaving
// Battle does not switch dragging off here, OnWarEnded does that.
void MainCameraController::OnGameStateChanged(EventGameStateChanged& event) {
    switch (event.CurrentGameState()) {
        case GameState::Menu:
            SetCameraLerpTarget(CameraTarget::Main);
            break;
        case GameState::BattleSetup:
            SetCameraLerpTarget(CameraTarget::BattleSetup);
            break;
        case GameState::Battle:
            SetCameraLerpTarget(CameraTarget::Battle);
            // Separate from the move: dragging is enabled even if the call above stopped at its
            // warning.
            SetCameraMoveEnabled(true);
            break;
        case GameState::BattleTypeMenu:
            SetCameraLerpTarget(CameraTarget::BattleTypeMenu);
            break;
        default:
            break;
    }
}

// Blocking is kept apart from enabling: the start of a move blocks drag and zoom and its end
// releases them, while the movement's enabled flag stays as the game state left it.
void MainCameraController::OnCameraLerp(EventCameraLerp& event) {
    if (auto movement = cameraMovement_.lock())
        movement->SetIsBlocked(event.IsInProgress());
    if (auto zoom = cameraZoom_.lock())
        zoom->SetIsBlocked(event.IsInProgress());
}

// Dragging stays off until something enables it again, such as the next Battle state.
void MainCameraController::OnWarEnded(Battle::EventWarManagerWarEnded&) {
    DisableCameraMovement();
}

}  // namespace Client
