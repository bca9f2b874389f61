#pragma once
// The glory road: the power levels as a recycling list (data index d shows level N - d) with
// the current and the best power's bars, a marker on the current progress point, the two edge
// widgets of the reward tracks and the total power; reached levels' rewards are claimed here.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/ui/shop/battle_pass/UIBattlePassPageContent.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"

namespace Meta::Managers {
class GloryRoadService;
}
namespace Meta::BusEvents {
class EventGloryRoadDelayedReward;
class EventGloryRoadRewardGathered;
}  // namespace Meta::BusEvents
namespace Platform {
class Label;
class RectTransform;
class Slider;
}  // namespace Platform

namespace Client {

class AbstractTweenAnimations;
class InfinityScrollRect;
class InfinityScrollRectScroller;
class UIButton;
class UIDelayedRewardEmitSource;
class UIReward;
class UISimplePopup;

class UISetupWindowGloryRoad final : public AbstractUISetup {
public:
    UISetupWindowGloryRoad();
    ~UISetupWindowGloryRoad() override;
    std::string_view TypeName() const override { return "UISetupWindowGloryRoad"; }
};

// Taken by no window.
class UISetupWindowTrophyRoad final : public AbstractUISetup {
public:
    UISetupWindowTrophyRoad();
    ~UISetupWindowTrophyRoad() override;
    std::string_view TypeName() const override { return "UISetupWindowTrophyRoad"; }
};

// The glory road bar of level `level` with the player at `currentLevel` and `experienceInLevel`
// of the steps around it; unlike the pass bar the handle shows on the current level's element
// up to full and on the next one's above empty, so exactly one element has it. A step of 0
// counts the current level as complete.
TrackBarValue GloryRoadTrackBar(int32_t level, int32_t currentLevel, int32_t experienceInLevel, int32_t currentStep,
                                int32_t previousStep);
// Space-separated thousands below `shortFrom`, else the short kilo form starting at 4 digits.
std::string GloryRoadPower(int32_t value, int32_t shortFrom);
// The level to show: the given reward level when it lies strictly between 0 and the current
// level, else the current level; clamped into [0, levels].
int32_t GloryRoadTarget(int32_t rewardLevel, int32_t currentLevel, int32_t levels);

class UIWindowGloryRoadElement : public UIBase {
public:
    static constexpr std::string_view PlacementBig = "big";
    static constexpr std::string_view EffectShine = "effect_1";

    UIWindowGloryRoadElement();
    ~UIWindowGloryRoadElement() override;

    void SetContent(int32_t contentLevel);
    void RefreshContent();
    void SetEffect(bool isOn);
    // The slider handle's rectangle while the element and its handle are shown; null otherwise.
    std::shared_ptr<Platform::RectTransform> GetHandle() const;
    void ButtonRewardClicked();
    int32_t ContentLevel() const { return contentLevel_; }

    static const Platform::SerializedMembers<UIWindowGloryRoadElement>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Meta::Managers::GloryRoadService& Service();
    void SetAmount();
    void SetReward();
    void OnDelayedReward(Meta::BusEvents::EventGloryRoadDelayedReward& event);
    void OnRewardGathered(Meta::BusEvents::EventGloryRoadRewardGathered& event);

    std::weak_ptr<Platform::Label> captionAmount_;
    int32_t numberToShort_ = 9999;
    std::weak_ptr<UIReward> reward_;
    Platform::NodeHandle effects_;
    Platform::NodeHandle claimed_;
    std::weak_ptr<UIButton> buttonClaim_;
    std::weak_ptr<Platform::Slider> slider_;
    Platform::NodeHandle sliderHandle_;
    std::weak_ptr<Platform::Slider> sliderPreviousBest_;
    std::weak_ptr<UIDelayedRewardEmitSource> emitSource_;
    std::vector<std::weak_ptr<AbstractTweenAnimations>> appearAnimations_;

    std::shared_ptr<Meta::Managers::GloryRoadService> service_;
    int32_t contentLevel_ = 0;
    bool subscribed_ = false;
};

class UIWindowGloryRoad final : public UIWindowBase<UISetupWindowGloryRoad> {
public:
    UIWindowGloryRoad();
    ~UIWindowGloryRoad() override;

    int32_t GetTargetLevel(int32_t previousLevel);
    void ReachTarget(int32_t targetLevel, bool isInstantly);
    void UpdateHandle();
    void UpdateWidgetReward();
    void UpdateWidgetLvl();
    void UpdateContentForWidget();
    void MoveToCurrentLevel();
    void MoveWidgetReward();
    void ButtonShowPopupClicked();
    void OnElementEnabled(int32_t index, int32_t dataIndex);
    void OnElementDisabled(int32_t index);

    int32_t LevelsCount() const { return levelsCount_; }
    int32_t WidgetRewardTarget() const { return widgetRewardTarget_; }
    const std::vector<int32_t>& SpecialRewards() const { return specialRewards_; }
    std::shared_ptr<InfinityScrollRect> List() const { return scroll_.lock(); }

    static const Platform::SerializedMembers<UIWindowGloryRoad>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupWindowGloryRoad& setup) override;
    void TearDown() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void LateUpdate() override;

private:
    bool LiesBeforeView(int32_t level) const;
    void ShowWidgetReward(int32_t level, int32_t target);
    void OnRewardGathered(Meta::BusEvents::EventGloryRoadRewardGathered& event);

    std::weak_ptr<InfinityScrollRect> scroll_;
    std::vector<std::weak_ptr<UIWindowGloryRoadElement>> elements_;
    std::weak_ptr<InfinityScrollRectScroller> scroller_;
    std::weak_ptr<Platform::Label> captionTotal_;
    int32_t numberToShortTotal_ = 999;
    Platform::NodeHandle handle_;
    Platform::Vector3 handleOffset_;
    std::weak_ptr<UIWidgetBattlePass> widgetReward_;
    std::weak_ptr<UIWidgetBattlePass> widgetLvl_;
    std::weak_ptr<UIButton> buttonShowPopup_;
    std::weak_ptr<UISimplePopup> infoPopup_;

    std::shared_ptr<Meta::Managers::GloryRoadService> service_;
    int32_t levelsCount_ = 0;
    std::vector<int32_t> playedEffects_;
    std::vector<int32_t> specialRewards_;
    int32_t widgetRewardTarget_ = -1;
    bool subscribed_ = false;
};

// The glory road window, its elements and setups; calling it again changes nothing.
void RegisterGloryRoadWindowTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupWindowGloryRoad, "Client.UISetupWindowGloryRoad")
EMBER_TYPE_NAME(Client::UISetupWindowTrophyRoad, "Client.UISetupWindowTrophyRoad")
EMBER_TYPE_NAME(Client::UIWindowGloryRoadElement, "Client.UIWindowGloryRoadElement")
EMBER_TYPE_NAME(Client::UIWindowGloryRoad, "Client.UIWindowGloryRoad")
