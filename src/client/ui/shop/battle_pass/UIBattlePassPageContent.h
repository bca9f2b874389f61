#pragma once
// The reward track of a battle pass: a recycling list of level elements (data index d shows
// level N - d), each with its free and premium reward, one continuous progress bar through the
// level nodes and the claim buttons; two floating widgets point at what is scrolled out of
// view; below the list the endless reward and extra levels. Also the pass offer openers.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/EventData.h"

namespace Model::Configs {
class IRewardBattlePass;
class IRewardGloryRoad;
}  // namespace Model::Configs
namespace Meta::Managers {
class AbstractBattlePassManager;
}
namespace Meta::BusEvents {
class EventBattlePassDelayedReward;
}
namespace Meta::BusEvents::BattlePass {
class EventBattlePassActivated;
class EventBattlePassExperienceChanged;
class EventBattlePassRewardGathered;
class EventBattlePassUpgraded;
}  // namespace Meta::BusEvents::BattlePass
namespace Platform {
class Label;
class Slider;
}  // namespace Platform

namespace Client {

class AbstractTweenAnimations;
class InfinityScrollRect;
class UIButton;
class UIDelayedRewardEmitSource;
class UIReward;

// What one element's bar shows, and whether its handle does.
struct TrackBarValue {
    float Value = 0.0f;
    bool Handle = false;
    bool operator==(const TrackBarValue&) const = default;
};

// The pass bar of level `level` with the player at `currentLevel` and `experienceInLevel` of a
// level of `levelStep`: full below the current level, empty above the next, and the progress
// split at the node between the current level's element and the next one's. The handle shows
// only strictly between empty and full. A step of 0 counts the current level as complete.
TrackBarValue PassTrackBar(int32_t level, int32_t currentLevel, int32_t experienceInLevel, int32_t levelStep);

// The floating widget at an end of a reward track: a reward, or the number of a level.
class UIWidgetBattlePass : public UIBase, public Platform::IPointerClickHandler {
public:
    enum class Mode { Reward = 0, NextLevel = 1 };

    UIWidgetBattlePass();
    ~UIWidgetBattlePass() override;

    void SetClickCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    // Switches to reward mode; the view is set up only when the reward changed.
    void SetReward(const Model::Configs::IRewardBattlePass* reward);
    void SetReward(const Model::Configs::IRewardGloryRoad* reward);
    // Switches to number mode; the caption is written only when the level changed.
    void SetLevel(int32_t level);
    void SetMode(Mode mode);
    Mode CurrentMode() const { return mode_; }
    void OnPointerClick(Platform::PointerEventData& data) override;

    static const Platform::SerializedMembers<UIWidgetBattlePass>& Serialized();

private:
    std::weak_ptr<UIReward> reward_;
    Platform::NodeHandle nextLevel_;
    std::weak_ptr<Platform::Label> nextLevelCaption_;
    Mode mode_ = Mode::Reward;
    int32_t lastLevel_ = -1;
    const Model::Configs::IRewardBattlePass* lastPassReward_ = nullptr;
    const Model::Configs::IRewardGloryRoad* lastGloryRoadReward_ = nullptr;
    std::function<void()> callback_;
};

// One level of a reward track.
class UIWindowBattlePassElement : public UIBase {
public:
    static constexpr std::string_view PlacementBig = "big";
    static constexpr std::string_view EffectShine = "effect_1";

    UIWindowBattlePassElement();
    ~UIWindowBattlePassElement() override;

    void SetContent(Meta::Managers::AbstractBattlePassManager* manager, int32_t contentLevel);
    void RefreshContent();
    void SetEffect(bool isAvailable);
    int32_t ContentLevel() const { return contentLevel_; }

    static const Platform::SerializedMembers<UIWindowBattlePassElement>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void SetLevel();
    void SetSlider();
    void SetReward(bool isPremium);
    void SetButtonPlusLevel();
    void SetButtonBuyPremium();
    void Claim(bool isPremium);
    void OnDelayedReward(Meta::BusEvents::EventBattlePassDelayedReward& event);
    void OnRewardGathered(Meta::BusEvents::BattlePass::EventBattlePassRewardGathered& event);
    void OnUpgraded(Meta::BusEvents::BattlePass::EventBattlePassUpgraded& event);

    std::weak_ptr<Platform::Slider> slider_;
    Platform::NodeHandle sliderHandle_;
    std::weak_ptr<Platform::Label> captionLevel_;
    std::weak_ptr<Platform::Label> captionLevel2_;
    Platform::NodeHandle notCurrentLevel_;
    Platform::NodeHandle levelReached_;
    std::weak_ptr<UIReward> freeReward_;
    Platform::NodeHandle freeEffects_;
    Platform::NodeHandle freeClaimed_;
    std::weak_ptr<UIButton> freeClaim_;
    std::weak_ptr<UIReward> premiumReward_;
    Platform::NodeHandle premiumEffects_;
    Platform::NodeHandle premiumClaimed_;
    std::weak_ptr<UIButton> premiumClaim_;
    Platform::NodeHandle premiumLocked_;
    std::weak_ptr<UIDelayedRewardEmitSource> freeEmitSource_;
    std::weak_ptr<UIDelayedRewardEmitSource> premiumEmitSource_;
    std::vector<std::weak_ptr<AbstractTweenAnimations>> appearEffects_;
    std::weak_ptr<UIButton> buttonPlusLevel_;
    std::weak_ptr<UIButton> buttonBuyPremium_;
    int32_t lastContentSiblingIndex_ = 11;

    Meta::Managers::AbstractBattlePassManager* manager_ = nullptr;
    int32_t contentLevel_ = 0;
    bool subscribed_ = false;
};

class UIBattlePassPageContent : public UIBase {
public:
    UIBattlePassPageContent();
    ~UIBattlePassPageContent() override;

    void SetContent(Meta::Managers::AbstractBattlePassManager* battlePassManager, int32_t targetLevel,
                    bool isAlreadyOpen);
    void ClearEffects();
    void PlayEffects();
    void ReachTarget(int32_t targetLevel, float reachTime);
    void ReachFirstEligibleOrCurrent(float reachTime);
    void MoveToCurrentLevel(float reachTime);

    void UpdateButtonShowOffer();
    void UpdateButtonClaimEndlessReward();
    void UpdateButtonBuyEndlessLevel();
    void UpdateContentForWidget();
    void UpdateWidgetReward();
    void UpdateWidgetLvl();

    void OnElementEnabled(int32_t index, int32_t dataIndex);
    void OnElementDisabled(int32_t index);

    void ButtonShowOfferClicked();
    void ButtonClaimEndlessRewardClicked();
    void ButtonBuyEndlessLevelClicked();

    int32_t LevelsCount() const { return levelsCount_; }
    float ReachTime() const { return reachTime_; }
    const std::vector<int32_t>& PlayedEffects() const { return playedEffects_; }
    Meta::Managers::AbstractBattlePassManager* Manager() const { return manager_; }
    std::shared_ptr<InfinityScrollRect> List() const { return scroll_.lock(); }
    // The data index a tap on the reward widget scrolls to; -1 while it is hidden.
    int32_t WidgetRewardTarget() const { return widgetRewardTarget_; }

    static const Platform::SerializedMembers<UIBattlePassPageContent>& Serialized();

protected:
    UIBattlePassPageContent(Platform::ComponentUpdates updates);
    void Initialize() override;
    void TearDown() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void LateUpdate() override;

private:
    bool LiesBeforeView(int32_t level) const;
    void ReachDataIndex(int32_t dataIndex, float reachTime);
    void ShowWidgetReward(int32_t level, bool isPremium);
    void RefreshVisible();
    void OnUpgraded(Meta::BusEvents::BattlePass::EventBattlePassUpgraded& event);
    void OnExperienceChanged(Meta::BusEvents::BattlePass::EventBattlePassExperienceChanged& event);
    void OnRewardGathered(Meta::BusEvents::BattlePass::EventBattlePassRewardGathered& event);
    void OnActivated(Meta::BusEvents::BattlePass::EventBattlePassActivated& event);

    std::weak_ptr<InfinityScrollRect> scroll_;
    std::vector<std::weak_ptr<UIWindowBattlePassElement>> elements_;
    std::weak_ptr<UIReward> endlessReward_;
    std::weak_ptr<UIButton> buttonShowOffer_;
    std::weak_ptr<UIButton> buttonClaimEndlessReward_;
    std::weak_ptr<UIButton> buttonBuyEndlessLevel_;
    std::weak_ptr<UIWidgetBattlePass> widgetReward_;
    std::weak_ptr<UIWidgetBattlePass> widgetLvl_;
    float reachTime_ = 0.5f;

    Meta::Managers::AbstractBattlePassManager* manager_ = nullptr;
    int32_t levelsCount_ = 0;
    std::vector<int32_t> playedEffects_;
    struct SpecialReward {
        int32_t Level;
        bool IsPremium;
    };
    std::vector<SpecialReward> specialRewards_;
    int32_t widgetRewardTarget_ = -1;
    bool subscribed_ = false;
};

// The pass offers the page and its elements lead to, opened by their registered names with
// the pass manager (and the level pack placement) they show.
class UIBattlePassPageContentHelper {
public:
    static constexpr std::string_view PopupBattlePassOffer = "Client.UIPopupBattlePassOffer";
    static constexpr std::string_view PopupBattlePassArenaOffer = "Client.UIPopupBattlePassArenaOffer";
    static constexpr std::string_view PopupBattlePassOfferLevels = "Client.UIPopupBattlePassOfferLevels";

    static void OpenBattlePassOffer(const Meta::Managers::AbstractBattlePassManager* manager);
    static void OpenBattlePassOfferLevels(const Meta::Managers::AbstractBattlePassManager* manager);
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIWidgetBattlePass, "Client.UIWidgetBattlePass")
EMBER_TYPE_NAME(Client::UIWindowBattlePassElement, "Client.UIWindowBattlePassElement")
EMBER_TYPE_NAME(Client::UIBattlePassPageContent, "Client.UIBattlePassPageContent")
