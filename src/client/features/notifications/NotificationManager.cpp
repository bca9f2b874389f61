/*
 * Queues the banners that arrive over the ServiceBus and plays them one after another as tween
 * sequences under root_. The event handlers only add to the queue, show the layer or change the
 * speed; Update does the rest. It starts the next banner once cooldown_ has passed, and hides the
 * layer once the queue is empty and visibilityCooldown_ has passed. AnimatedShow sets both times,
 * and a callback in its sequence later replaces cooldown_ with the real end of the wait.
 */
#include "client/features/notifications/NotificationManager.h"

#include "client/core/ServiceBus.h"
#include "platform/Engine.h"
#include "platform/render/Screen.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Client {

IUINotification::~IUINotification() = default;

NotificationManager::NotificationManager() : Platform::Component(Platform::ComponentUpdates::Update) {}

const Platform::SerializedMembers<NotificationManager>& NotificationManager::Serialized() {
    using T = NotificationManager;
    using M = Platform::SerializedMembers<T>;
    // The strings are the names under which the values are stored, so they must stay in step with
    // the scene data even if a member is renamed.
    static const M members{M::Member<&T::canvas_>("_canvas"),
                           M::Member<&T::graphicRaycaster_>("_graphicRaycaster"),
                           M::Member<&T::root_>("_root"),
                           M::Member<&T::targetYShow>("_targetYShow"),
                           M::Member<&T::targetYHide>("_targetYHide"),
                           M::Member<&T::animationInterval>("_animationInterval"),
                           M::Member<&T::animationCooldown>("_animationCooldown"),
                           M::Member<&T::animationDuration>("_animationDuration"),
                           M::Member<&T::speedupCoefficient>("_speedupCoefficient")};
    return members;
}

NotificationManager::~NotificationManager() {
    // The sequences call back into the manager.
    for (auto& sequence : sequences_) sequence.Kill();
    // OnDisable may already have ended the subscriptions.
    if (!subscribed_) return;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventNotificationCall>(this, &NotificationManager::OnNotificationCall);
    bus.Unsubscribe<EventNotificationCallSpeedup>(this, &NotificationManager::OnSpeedup);
}

// The views are held weakly, so each use locks them first and does nothing if they are gone.
void NotificationManager::SetViews(std::shared_ptr<Platform::Canvas> canvas,
                                   std::shared_ptr<Platform::GraphicRaycaster> graphicRaycaster,
                                   std::shared_ptr<Platform::RectTransform> root) {
    canvas_ = std::move(canvas);
    graphicRaycaster_ = std::move(graphicRaycaster);
    root_ = std::move(root);
}

void NotificationManager::OnEnable() {
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventNotificationCall>(this, &NotificationManager::OnNotificationCall);
    bus.Subscribe<EventNotificationCallSpeedup>(this, &NotificationManager::OnSpeedup);
}

// Only stops new calls from coming in; queued banners and running sequences are left as they are.
void NotificationManager::OnDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventNotificationCall>(this, &NotificationManager::OnNotificationCall);
    bus.Unsubscribe<EventNotificationCallSpeedup>(this, &NotificationManager::OnSpeedup);
}

void NotificationManager::Start() {
    // Set first, so that switching off takes effect.
    isVisible_ = true;
    SetVisible(false);
}

void NotificationManager::SetVisible(bool visible) {
    if (isVisible_ == visible) return;
    isVisible_ = visible;
    if (auto canvas = canvas_.lock()) canvas->SetEnabled(visible);
    if (auto raycaster = graphicRaycaster_.lock()) raycaster->SetEnabled(visible);
}

void NotificationManager::OnNotificationCall(const EventNotificationCall& event) {
    // Switched on even if ShowUnique then drops the banner as a duplicate; UpdateVisibility hides
    // the layer again when nothing is left.
    SetVisible(true);
    ShowUnique(event.UniqId(), event.UINotification());
}

// Read when a banner starts, so the one on screen keeps its pace.
void NotificationManager::OnSpeedup(const EventNotificationCallSpeedup&) { currentCoeff_ = speedupCoefficient; }

void NotificationManager::ShowUnique(const void* uniqId, std::shared_ptr<IUINotification> notification) {
    // The identity is only compared as an address and never dereferenced. It is released when its
    // banner starts, so the same one can be queued again while that banner is still on screen.
    if (!notification || IsScheduledUniq(uniqId)) return;
    unique_.insert(uniqId);
    queue_.push_back({std::move(notification), uniqId});
}

void NotificationManager::Update() {
    // Comes first, because starting the last queued banner empties the queue; its new
    // visibilityCooldown_ then keeps UpdateVisibility from hiding the layer in the same frame.
    UpdatePlaying();
    UpdateVisibility();
}

void NotificationManager::UpdatePlaying() {
    if (cooldown_ > Platform::Time::GameTime()) return;
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        // Banners that may not show now keep their place and are asked again in a later frame.
        if (!it->Notification->CanBeShownNow()) continue;
        // The banner and its identity are taken out before erase, which makes the iterator
        // invalid. The queue is up to date before AnimatedShow calls into the banner, and the
        // return ends the loop over the changed list.
        auto notification = std::move(it->Notification);
        unique_.erase(it->UniqId);
        queue_.erase(it);
        AnimatedShow(notification);
        return;
    }
}

void NotificationManager::UpdateVisibility() {
    if (!queue_.empty() || visibilityCooldown_ >= Platform::Time::GameTime()) return;
    // The speed-up ends here only, after the queue has run dry and the last banner has had its
    // time.
    currentCoeff_ = DefaultSpeedupCoeff;
    SetVisible(false);
}

void NotificationManager::AnimatedShow(const std::shared_ptr<IUINotification>& notification) {
    // Fixed for the whole banner, so a speed-up in the middle does not put its steps out of line
    // with the times computed here.
    const float k = currentCoeff_;
    auto rect = notification->OnBeforeAppear();
    const float now = Platform::Time::GameTime();
    // An upper limit until the slide-out callback sets the real one. With the default timings that
    // callback runs after 0.5 + 2.0 seconds and adds 0.4, so the next banner can start at about
    // 2.9 seconds.
    cooldown_ = now + ShowingCooldown;
    if (auto root = root_.lock(); rect && root) {
        Platform::Engine::Current()->SetParent(*rect->Node(), root->Node(), false);
    }
    if (rect) {
        // The banner's bottom centre is tied to the parent's top centre: at y 0 it sits just above
        // the edge, and a negative y brings it into view.
        rect->SetPivot({0.5f, 0.0f});
        rect->SetAnchorMin({0.5f, 1.0f});
        rect->SetAnchorMax({0.5f, 1.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    // Covers both slides and the hold, plus one second that is not scaled: (2 * 0.5 + 2.0) * 1 + 1
    // = 4 seconds by default, and 1.99 at a coefficient of 0.33.
    visibilityCooldown_ = now + (2.0f * animationDuration + animationInterval) * k + 1.0f;
    // Drops finished sequences so the list does not grow; the active ones must stay for the
    // destructor to kill.
    std::erase_if(sequences_, [](const Platform::SequenceHandle& sequence) { return !sequence.IsActive(); });
    // Weak, so the tween does not keep the view alive and its steps do nothing once the view is
    // gone.
    std::weak_ptr<Platform::RectTransform> weakRect = rect;
    auto moveTo = [weakRect](float y, float duration) {
        return Platform::Tween::To(
                   [weakRect] {
                       auto live = weakRect.lock();
                       return live ? live->AnchoredPosition().y : 0.0f;
                   },
                   [weakRect](float value) {
                       if (auto live = weakRect.lock()) live->SetAnchoredPosition({live->AnchoredPosition().x, value});
                   },
                   y, duration)
            .SetEase(Platform::Ease::Linear);
    };
    // A safe area that starts at 60 moves the target from -240 to -300.
    const float showY = targetYShow - Platform::Screen::SafeArea().y;
    auto sequence = Platform::Tween::Sequence();
    sequence.Append(moveTo(showY, animationDuration * k));
    sequence.AppendCallback([notification] { notification->OnDidAppear(); });
    sequence.AppendInterval(animationInterval * k);
    // Captures this, which is why the destructor kills the sequences. The shared notification
    // keeps the banner alive for its remaining callbacks.
    sequence.AppendCallback([this, notification, k] {
        notification->OnBeforeDisappear();
        cooldown_ = Platform::Time::GameTime() + animationCooldown * k;
    });
    sequence.Append(moveTo(targetYHide, animationDuration * k));
    sequence.AppendCallback([notification] { notification->OnDidDisappear(); });
    sequences_.push_back(sequence);
}

}  // namespace Client
