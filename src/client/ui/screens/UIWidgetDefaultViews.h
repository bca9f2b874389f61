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

namespace Client {

class UIButton;
class UIDelayedRewardEmitSource;

// What the four views share: the content node shown while available, and the button.
class UIWidgetFeatureView : public UIWidget {
public:
    ~UIWidgetFeatureView() override;

protected:
    UIWidgetFeatureView();
    void Initialize() override;
    void Activate() override;
    void Update() override;
    // Finds the view's own widget in the widget list.
    virtual Widget* FindModel() const = 0;

    std::weak_ptr<UIButton> button_;
    Platform::NodeHandle content_;

private:
    void Refresh();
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

private:
    std::weak_ptr<UIDelayedRewardEmitSource> emitSource_;
};

class UIWidgetDailyQuests final : public UIWidgetFeatureView {
public:
    UIWidgetDailyQuests();
    ~UIWidgetDailyQuests() override;
    void Open() override;
    std::string WidgetTypeName() const override;
    static const Platform::SerializedMembers<UIWidgetDailyQuests>& Serialized();

protected:
    Widget* FindModel() const override;
};

class UIWidgetRoulette final : public UIWidgetFeatureView {
public:
    UIWidgetRoulette();
    ~UIWidgetRoulette() override;
    void Open() override;
    std::string WidgetTypeName() const override;
    static const Platform::SerializedMembers<UIWidgetRoulette>& Serialized();

protected:
    Widget* FindModel() const override;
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
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIWidgetCommunity, "Client.UIWidgetCommunity")
EMBER_TYPE_NAME(Client::UIWidgetDailyQuests, "Client.UIWidgetDailyQuests")
EMBER_TYPE_NAME(Client::UIWidgetRoulette, "Client.UIWidgetRoulette")
EMBER_TYPE_NAME(Client::UIWidgetBoss, "Client.UIWidgetBoss")
