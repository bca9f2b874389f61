#pragma once
// The home page's views of the default widgets that lead to a feature's window: each finds its
// widget, shows its content while the widget is available and opens what the widget leads to.

#include <functional>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/ui/framework/UIWidget.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Meta::BusEvents {
class EventContentUnlocked;
class EventContentUnlockRevoked;
}  // namespace Meta::BusEvents
namespace Meta::Managers {
class EventRouletteActivated;
}
namespace Platform {
class Image;
class LayoutElement;
}  // namespace Platform
namespace Client::Net {
struct NetGetBossSeasonInfoResult;
}

namespace Client {

class DailyQuestReminderSource;
class IReminderSource;
class UIButton;
class UICloudTimer;
class UIDelayedRewardEmitSource;
class UIEffectLoadingAnimation;
class UIReminder;

// What the four views share: the content node shown while available, and the button. The
// content is refreshed when shown; each view adds its own refreshes.
class UIWidgetFeatureView : public UIWidget {
public:
    ~UIWidgetFeatureView() override;

protected:
    UIWidgetFeatureView();
    void Initialize() override;
    void Activate() override;
    // Finds the view's own widget in the widget list.
    virtual Widget* FindModel() const = 0;
    virtual void Refresh();
    bool IsAvailable() const;

    std::weak_ptr<UIButton> button_;
    Platform::NodeHandle content_;
};

class UIWidgetCommunity final : public UIWidgetFeatureView {
public:
    UIWidgetCommunity();
    ~UIWidgetCommunity() override;
    void Open() override;
    std::string WidgetTypeName() const override;
    static const Platform::SerializedMembers<UIWidgetCommunity>& Serialized();

protected:
    Widget* FindModel() const override;
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Refresh() override;

private:
    void OnUnlocked(const Meta::BusEvents::EventContentUnlocked& event);
    void OnRevoked(const Meta::BusEvents::EventContentUnlockRevoked& event);
    void OnContentChanged(const void* content);

    std::weak_ptr<Platform::LayoutElement> layoutElement_;
    std::weak_ptr<UIDelayedRewardEmitSource> emitSource_;
};

class UIWidgetDailyQuests final : public UIWidgetFeatureView {
public:
    UIWidgetDailyQuests();
    ~UIWidgetDailyQuests() override;
    void Open() override;
    std::string WidgetTypeName() const override;
    static const Platform::SerializedMembers<UIWidgetDailyQuests>& Serialized();
    const std::shared_ptr<DailyQuestReminderSource>& ReminderSource() const { return reminderSource_; }

protected:
    Widget* FindModel() const override;
    void Activate() override;
    void Update() override;
    // The button itself comes and goes with the feature.
    void Refresh() override;

private:
    std::weak_ptr<UIReminder> reminder_;
    // Made anew on every showing; the badge holds it weakly.
    std::shared_ptr<DailyQuestReminderSource> reminderSource_;
};

class UIWidgetRoulette final : public UIWidgetFeatureView {
public:
    UIWidgetRoulette();
    ~UIWidgetRoulette() override;
    void Open() override;
    std::string WidgetTypeName() const override;
    static const Platform::SerializedMembers<UIWidgetRoulette>& Serialized();
    const std::shared_ptr<IReminderSource>& ReminderSource() const { return reminderSource_; }

protected:
    Widget* FindModel() const override;
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    // The content, then the timer to the running roulette's end.
    void Refresh() override;

private:
    void OnUnlocked(const Meta::BusEvents::EventContentUnlocked& event);
    void OnActivated(const Meta::Managers::EventRouletteActivated& event);

    std::weak_ptr<UICloudTimer> timer_;
    std::weak_ptr<UIReminder> uiReminder_;
    // Made with the view and kept for its life; the badge holds it weakly.
    std::shared_ptr<IReminderSource> reminderSource_;
};

class UIWidgetBoss final : public UIWidgetFeatureView {
public:
    static constexpr const char* BossSeasonCalculatingKey = "Boss_season_calculating";

    UIWidgetBoss();
    ~UIWidgetBoss() override;
    // While the season is being calculated a hint says so; otherwise the season screen opens.
    void Open() override;
    // Loads the season and shows the boss-season screen with it. The start-up sets it, since the
    // boss screens live in a folder the screens do not include; unset, a tap opens nothing.
    static std::function<Tasks::Task<void>()>& OpenScreen();
    std::string WidgetTypeName() const override;
    static const Platform::SerializedMembers<UIWidgetBoss>& Serialized();

protected:
    Widget* FindModel() const override;
    void Initialize() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSeasonInfo(const Net::NetGetBossSeasonInfoResult& result);
    void ReloadIcon();

    std::weak_ptr<UIReminder> uiReminder_;
    std::weak_ptr<Platform::Image> bossIcon_;
    std::weak_ptr<UIEffectLoadingAnimation> loadingAnimation_;
    // The availability last seen by the frame check.
    bool changed_ = false;
    bool listening_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIWidgetCommunity, "Client.UIWidgetCommunity")
EMBER_TYPE_NAME(Client::UIWidgetDailyQuests, "Client.UIWidgetDailyQuests")
EMBER_TYPE_NAME(Client::UIWidgetRoulette, "Client.UIWidgetRoulette")
EMBER_TYPE_NAME(Client::UIWidgetBoss, "Client.UIWidgetBoss")
