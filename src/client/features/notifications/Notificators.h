#pragma once
// The two banner feeds: daily quest progress and race points. Each notifier keeps a pool of
// its views, survives scene changes, and turns its events into EventNotificationCall.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/core/IRaceNotificationSource.h"
#include "client/features/notifications/NotificationManager.h"
#include "client/features/notifications/NotificationViews.h"
#include "client/util/ObjectPool.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Meta::Managers {
class EventQuestProgressChanged;
}
namespace Client::Net {
struct NetRacePointsResponse;
struct NetRacePointsIncrementResponse;
}  // namespace Client::Net

namespace Client {

class EventScreenSwitched;

// When a banner may show: never during a battle, and some not while the card draw is open.
class NotificationConditions {
public:
    using Check = std::function<bool()>;
    // By default a battle runs while the game screen is on, and the card draw is never open.
    static bool IsBattleRunning();
    static bool IsGachaVisible();
    static void SetChecks(Check isBattleRunning, Check isGachaVisible);
    static void ScreenSwitched(const EventScreenSwitched& event);
};

// What a quest banner reads of a quest; the meta's quest manager by default.
class IQuestNotificationSource {
public:
    struct Now {
        int32_t Progress = 0;
        int32_t TargetProgress = 0;
        std::string Title;
        bool GachaIsNotVisible = false;
    };
    virtual ~IQuestNotificationSource();
    // The quest's identity when it may show a banner (active, in the table, and not premium
    // unless the pass is upgraded); null otherwise.
    virtual const void* FindEligible(const std::string& questId) = 0;
    virtual Now Read(const std::string& questId) = 0;
};

using ViewPoolDailyQuest = ObjectPool<std::shared_ptr<NotificationViewDailyQuest>>;
using ViewPoolRace = ObjectPool<std::shared_ptr<NotificationViewRace>>;

// A banner over a pooled view: taken when it appears, counted up once shown, given back when
// it has slid out.
template <typename View>
class PooledNotification : public IUINotification {
public:
    using Pool = ObjectPool<std::shared_ptr<View>>;

    ~PooledNotification() override;
    void OnDidAppear() override {
        if (view_) view_->RunAnimateProgress();
    }
    void OnBeforeDisappear() override {}
    void OnDidDisappear() override {
        if (view_) pool_->Release(view_);
        view_.reset();
    }

protected:
    explicit PooledNotification(std::shared_ptr<Pool> pool) : pool_(std::move(pool)) {}
    View& TakeView() {
        view_ = pool_->Get();
        return *view_;
    }

private:
    std::shared_ptr<Pool> pool_;
    std::shared_ptr<View> view_;
};

// Both are made once, in Notificators.cpp.
extern template class PooledNotification<NotificationViewDailyQuest>;
extern template class PooledNotification<NotificationViewRace>;

class NotificationDailyQuest final : public PooledNotification<NotificationViewDailyQuest> {
public:
    NotificationDailyQuest(std::shared_ptr<ViewPoolDailyQuest> pool, std::shared_ptr<IQuestNotificationSource> source,
                           std::string questId, int32_t initialProgress);
    ~NotificationDailyQuest() override;

    std::shared_ptr<Platform::RectTransform> OnBeforeAppear() override;
    bool CanBeShownNow() override;

private:
    std::shared_ptr<IQuestNotificationSource> source_;
    std::string questId_;
    int32_t initialProgress_;
};

// The simple banner's hidden bar counts up too.
class NotificationRace final : public PooledNotification<NotificationViewRace> {
public:
    // A progress banner.
    NotificationRace(std::shared_ptr<ViewPoolRace> pool, std::string raceName, int32_t initial, int32_t current,
                     int32_t target, const Model::Configs::IRewardLine* reward);
    // A simple banner with the points added.
    NotificationRace(std::shared_ptr<ViewPoolRace> pool, std::string raceName, int32_t amount);
    ~NotificationRace() override;

    std::shared_ptr<Platform::RectTransform> OnBeforeAppear() override;
    bool CanBeShownNow() override;

private:
    std::string raceName_;
    int32_t initial_ = 0;
    int32_t current_ = 0;
    int32_t target_ = 0;
    const Model::Configs::IRewardLine* reward_ = nullptr;
    bool simple_ = false;
    int32_t amount_ = 0;
};

class NotificatorDailyQuest final : public Platform::Component {
public:
    NotificatorDailyQuest();
    ~NotificatorDailyQuest() override;
    static const Platform::SerializedMembers<NotificatorDailyQuest>& Serialized();

    // Before the component is added: where views go and what it reads.
    void Setup(Platform::SceneNode* parent, std::shared_ptr<IQuestNotificationSource> source);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnQuestProgressChanged(const Meta::Managers::EventQuestProgressChanged& event);
    void OnScreenSwitched(const EventScreenSwitched& event);
    void Unsubscribe();

    Platform::SceneNode* parent_ = nullptr;
    std::shared_ptr<IQuestNotificationSource> source_;
    std::shared_ptr<ViewPoolDailyQuest> pool_;
    bool subscribed_ = false;
};

class NotificatorRace final : public Platform::Component {
public:
    NotificatorRace();
    ~NotificatorRace() override;
    static const Platform::SerializedMembers<NotificatorRace>& Serialized();

    void Setup(Platform::SceneNode* parent, std::shared_ptr<IRaceNotificationSource> source);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPoints(const Net::NetRacePointsResponse& response);
    void OnPointsIncrement(const Net::NetRacePointsIncrementResponse& response);
    void Notify(const std::string& raceId, int32_t points);
    void OnScreenSwitched(const EventScreenSwitched& event);
    void Unsubscribe();

    Platform::SceneNode* parent_ = nullptr;
    std::shared_ptr<IRaceNotificationSource> source_;
    std::shared_ptr<ViewPoolRace> pool_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::NotificatorDailyQuest, "Client.NotificatorDailyQuest")
EMBER_TYPE_NAME(Client::NotificatorRace, "Client.NotificatorRace")
