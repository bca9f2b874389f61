#pragma once
// The in-game progress banners: any feature publishes EventNotificationCall with a banner, the
// manager queues it, shows one at a time (slide in, hold, slide out) and skips over banners
// that may not show now. A speed-up makes the next banners faster until the queue is empty.

#include <list>
#include <memory>
#include <set>
#include <vector>

#include "base/TypeName.h"
#include "client/core/events/QuestNotificationEvents.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Canvas;
class GraphicRaycaster;
class RectTransform;
}  // namespace Platform

namespace Client {

class IUINotification {
public:
    virtual ~IUINotification();
    // The banner's view rectangle, now placed under the manager's root.
    virtual std::shared_ptr<Platform::RectTransform> OnBeforeAppear() = 0;
    virtual void OnDidAppear() = 0;
    virtual void OnBeforeDisappear() = 0;
    virtual void OnDidDisappear() = 0;
    virtual bool CanBeShownNow() = 0;
};

class NotificationManager final : public Platform::Component {
public:
    static constexpr float DefaultSpeedupCoeff = 1.0f;
    // Seconds no other banner starts after one begins, unless its slide-out comes first.
    static constexpr float ShowingCooldown = 10.0f;

    NotificationManager();
    ~NotificationManager() override;

    // The layer's nodes and timings, set in the lobby scene.
    static const Platform::SerializedMembers<NotificationManager>& Serialized();

    // The banner layer, its touch input and the parent of the shown banners.
    void SetViews(std::shared_ptr<Platform::Canvas> canvas, std::shared_ptr<Platform::GraphicRaycaster> graphicRaycaster,
                  std::shared_ptr<Platform::RectTransform> root);

    // Queues the banner unless one with the same identity waits.
    void ShowUnique(const void* uniqId, std::shared_ptr<IUINotification> notification);
    bool IsScheduledUniq(const void* uniqId) const { return unique_.contains(uniqId); }

    size_t QueuedCount() const { return queue_.size(); }
    bool IsVisible() const { return isVisible_; }
    float CurrentCoeff() const { return currentCoeff_; }

    float targetYShow = -240.0f;
    float targetYHide = 0.0f;
    float animationInterval = 2.0f;
    float animationCooldown = 0.4f;
    float animationDuration = 0.5f;
    float speedupCoefficient = 0.33f;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Entry {
        std::shared_ptr<IUINotification> Notification;
        const void* UniqId;
    };

    void OnNotificationCall(const EventNotificationCall& event);
    void OnSpeedup(const EventNotificationCallSpeedup& event);
    void UpdatePlaying();
    void UpdateVisibility();
    void AnimatedShow(const std::shared_ptr<IUINotification>& notification);
    void SetVisible(bool visible);

    // The scene owns the views.
    std::weak_ptr<Platform::Canvas> canvas_;
    std::weak_ptr<Platform::GraphicRaycaster> graphicRaycaster_;
    std::weak_ptr<Platform::RectTransform> root_;
    std::list<Entry> queue_;
    std::set<const void*> unique_;
    float cooldown_ = 0.0f;
    float currentCoeff_ = DefaultSpeedupCoeff;
    float visibilityCooldown_ = 0.0f;
    bool isVisible_ = false;
    bool subscribed_ = false;
    std::vector<Platform::SequenceHandle> sequences_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::NotificationManager, "Client.NotificationManager")
