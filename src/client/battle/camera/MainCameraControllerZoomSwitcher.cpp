/*
 * Chooses which zoom behaviour the camera rig uses for a battle mode and forwards reset and
 * blocking calls to it. The choice is made when the battle service announces that it is about to
 * apply the camera; until then the default is current. The behaviours are held weakly, and each
 * forwarded call does nothing when the current one is gone.
 */
#include "client/battle/camera/MainCameraControllerZoomSwitcher.h"

#include "client/core/ServiceBus.h"

namespace Client {

MainCameraControllerZoomSwitcher::~MainCameraControllerZoomSwitcher() {
    Unsubscribe();
}

const Platform::SerializedMembers<MainCameraControllerZoomSwitcher>&
MainCameraControllerZoomSwitcher::Serialized() {
    using M = Platform::SerializedMembers<MainCameraControllerZoomSwitcher>;
    static const M members{
        M::Member<&MainCameraControllerZoomSwitcher::cameraZooms_>("_cameraZooms"),
        M::Member<&MainCameraControllerZoomSwitcher::defaultCameraZoom_>("_defaultCameraZoom"),
    };
    return members;
}

void MainCameraControllerZoomSwitcher::OnCreate() {
    currentCameraZoom_ = defaultCameraZoom_;
}

void MainCameraControllerZoomSwitcher::OnEnable() {
    // A second enable without a disable between must not subscribe the handler twice.
    if (subscribed_)
        return;
    ServiceBus::Instance().Subscribe<EventBattleServiceBeforeApplyCamera>(
        this, &MainCameraControllerZoomSwitcher::OnBeforeApplyCamera);
    subscribed_ = true;
}

void MainCameraControllerZoomSwitcher::OnDisable() {
    Unsubscribe();
}
void MainCameraControllerZoomSwitcher::OnDestroy() {
    Unsubscribe();
}

// Reached from OnDisable, OnDestroy and the destructor; the flag lets the first call do the work.
void MainCameraControllerZoomSwitcher::Unsubscribe() {
    if (!subscribed_)
        return;
    ServiceBus::Instance().Unsubscribe<EventBattleServiceBeforeApplyCamera>(
        this, &MainCameraControllerZoomSwitcher::OnBeforeApplyCamera);
    subscribed_ = false;
}

AbstractCameraZoom* MainCameraControllerZoomSwitcher::CurrentCameraZoom() const {
    auto current = currentCameraZoom_.lock();
    // A destroyed component can still be held by a shared pointer elsewhere, so a successful lock
    // alone is not enough.
    return current && !current->IsDestroyed() ? current.get() : nullptr;
}

bool MainCameraControllerZoomSwitcher::IsBlocked() const {
    auto* current = CurrentCameraZoom();
    return current != nullptr && current->IsBlocked();
}

void MainCameraControllerZoomSwitcher::SetIsBlocked(bool blocked) {
    if (auto* current = CurrentCameraZoom())
        current->SetIsBlocked(blocked);
}

void MainCameraControllerZoomSwitcher::ResetZoom() {
    if (auto* current = CurrentCameraZoom())
        current->ResetZoom();
}

void MainCameraControllerZoomSwitcher::OnBeforeApplyCamera(EventBattleServiceBeforeApplyCamera& event) {
    std::weak_ptr<AbstractCameraZoom> chosen;
    // A mode without an entry uses the default.
    if (!cameraZooms_.Dictionary()->TryGetValue(event.CurrentBattleMode(), chosen))
        chosen = defaultCameraZoom_;
    currentCameraZoom_ = chosen;
    auto current = chosen.lock();
    for (const auto& [mode, zoom] : *cameraZooms_.Dictionary()) {
        // Zooms listen to pinches only while enabled, so this leaves the chosen one reacting. A
        // behaviour listed for two modes gets the same answer both times. If the chosen one has
        // expired, current is null and the rest are disabled. A default absent from the table
        // keeps its enabled state.
        if (auto behaviour = zoom.lock())
            behaviour->SetEnabled(behaviour == current);
    }
}

}  // namespace Client
