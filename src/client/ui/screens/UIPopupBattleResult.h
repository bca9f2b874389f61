#pragma once
// The popup every battle ends with: victory or defeat, the rewards with the x2 and x4 coin
// badges, the triple-reward and boss-replay ads, the defeat hints, and the report buttons. It
// applies the rewards once, through the mode's finisher, and then leaves the battle.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "battle/kernel/BattleResult.h"
#include "client/battle/service/UISetupPopupBattleResult.h"
#include "client/config/settings/UIStyleSettings.h"
#include "client/core/Task.h"
#include "client/ui/framework/IHintView.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIWindowBase.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class CurrencyConfig;
}
namespace Platform {
class CanvasGroup;
class Image;
class Label;
class PlayableDirector;
class Toggle;
}  // namespace Platform

namespace Client {

class EventStartBattleTokenExpired;
class UIBannerStyleSwitcher;
class UIMatchRewardsContainer;

// What the popup reaches of the managers above the screens; the composition root fills them.
// An empty door is skipped (HonorHunt's finish then has nothing to wait for).
struct BattleResultDoors {
    // AutoBattleManager.OnBattleEnded
    std::function<void(const Battle::BattleResult&)> OnBattleEnded;
    // BossManager.FinishBattle: sends the damage result.
    std::function<Tasks::Task<void>()> FinishBossBattle;
    std::function<bool()> IsBossAdReplayUsed;
    std::function<void(bool)> SetBossAdReplayUsed;
    // BossManager.SetupForBattle(fromAdReplay, skipExpireBehaviour)
    std::function<void(bool, bool)> SetupBossForBattle;
    // The boss season is Available.
    std::function<bool()> IsBossSeasonAvailable;
    // The return action of the battle HUD buttons; by default UIButtonReturnFromBattleSettings.Return.
    std::function<void()> ReturnFromBattle;
    // UIScreenController.SwitchScreenToGame(BattleSettings); by default the live controller.
    std::function<void()> SwitchToBattleSettings;

    static BattleResultDoors& Current();
};

// A coin badge switch: shown only where a boost applies, blocked without badges.
class UIToggleCurrency : public UIBase {
public:
    UIToggleCurrency();
    ~UIToggleCurrency() override;

    void SetContent(const Model::Configs::CurrencyConfig* currency, std::function<bool()> tickedFunc,
                    std::function<void(bool)> onValueChanged);
    void SetToggle(bool isShow, bool isNotBlocked);
    bool IsTicked() const;

    static const Platform::SerializedMembers<UIToggleCurrency>& Serialized();

private:
    std::weak_ptr<Platform::Label> countText_;
    std::weak_ptr<Platform::Toggle> toggle_;
    std::weak_ptr<Platform::CanvasGroup> canvasGroup_;
    float toggleBlockedAlpha_ = 0.5f;
    const Model::Configs::CurrencyConfig* currency_ = nullptr;
    std::function<bool()> tickedFunc_;
    bool listening_ = false;
};

class UIPopupBattleResultHint : public UIBase, public IHintView {
public:
    UIPopupBattleResultHint();
    ~UIPopupBattleResultHint() override;

    void SetContent(const BattleResultHintContentsEntry& entry, std::function<void()> closeAction) override;
    Meta::Managers::GoCriteriaType Transition() const { return transition_; }

    static const Platform::SerializedMembers<UIPopupBattleResultHint>& Serialized();

protected:
    void Initialize() override;

private:
    void OnClick();

    std::weak_ptr<Platform::Image> imageIcon_;
    std::weak_ptr<Platform::Label> captionHint_;
    std::weak_ptr<UIButton> buttonTransition_;
    bool battleDefeatOption_ = false;
    Meta::Managers::GoCriteriaType transition_ = Meta::Managers::GoCriteriaType::GoUseHero;
    std::function<void()> closeAction_;
};

class UIPopupBattleResultHintController : public Platform::Component {
public:
    UIPopupBattleResultHintController();
    ~UIPopupBattleResultHintController() override;

    void SetContent(bool isUnlocked, const std::function<void()>& closeAction);

    static const Platform::SerializedMembers<UIPopupBattleResultHintController>& Serialized();

private:
    Platform::NodeHandle hintObject_;
    std::weak_ptr<UIPopupBattleResultHint> hint1_;
    std::weak_ptr<UIPopupBattleResultHint> hint2_;
    std::weak_ptr<UIPopupBattleResultHint> hint3_;
};

class UIPopupBattleResult : public UIPopupBase<UISetupPopupBattleResult> {
public:
    static constexpr float IncreaseTimeSec = 0.4f;
    static constexpr const char* TripleRewardPlacement = "tripleResultReward";
    static constexpr const char* BossReplayPlacement = "bossReplayBattle";

    UIPopupBattleResult();
    ~UIPopupBattleResult() override;

    // The Next button's action; the hints run it too.
    Tasks::Task<void> CloseAction();

    static const Platform::SerializedMembers<UIPopupBattleResult>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupBattleResult& setup) override;
    void Activate() override;
    void TearDown() override;

private:
    void RefreshView();
    void RefreshHeader(bool isWin);
    void RefreshBossAdButton();
    void SetAds();
    void SetMaxReward(bool isMax);
    void SetNumCoinsReward(bool isInstant);
    void RefreshHints();
    bool IsCampaignCompleted() const;
    bool UseX4() const;
    const Meta::Modes::MatchReward* MoneyReward() const;
    void GiveRewardsAndUseExtras(bool isForAds);
    void LeaveBattle();
    void OnToggleX2(bool use);
    void OnToggleX4(bool use);
    void OnAdsClick();
    void OnAdsBossClick();
    void OnTokenExpired(const EventStartBattleTokenExpired& event);
    void OpenReport();

    std::weak_ptr<Platform::Label> captionWindow_;
    std::weak_ptr<UIBannerStyleSwitcher> bannerStyleSwitcher_;
    std::weak_ptr<UIMatchRewardsContainer> uiRewardsContainer_;
    Platform::NodeHandle modeBattle_;
    std::weak_ptr<Platform::Label> captionUnitsPlayer_;
    std::weak_ptr<Platform::Label> captionUnitsEnemy_;
    Platform::NodeHandle modeBoss_;
    std::weak_ptr<Platform::Label> captionDamage_;
    Platform::NodeHandle modeLibrary_;
    std::weak_ptr<Platform::Label> captionLibraryRating_;
    Platform::NodeHandle rewardsContainer_;
    Platform::NodeHandle rewardsIsUnavailable_;
    Platform::NodeHandle restrictionsContainer_;
    Platform::NodeHandle togglesContainer_;
    std::weak_ptr<Platform::Label> captionAdsCoeff_;
    std::weak_ptr<UIToggleCurrency> toggleX2_;
    std::weak_ptr<UIToggleCurrency> toggleX4_;
    std::weak_ptr<Platform::PlayableDirector> winTimeline_;
    std::weak_ptr<Platform::PlayableDirector> loseTimeline_;
    std::weak_ptr<UIPopupBattleResultHintController> hintController_;
    std::weak_ptr<UIButton> buttonAds_;
    std::weak_ptr<UIButton> buttonNext_;
    std::weak_ptr<UIButton> buttonAdsBoss_;
    std::vector<std::weak_ptr<UIButton>> buttonsReport_;

    Battle::BattleResult battleResult_;
    std::vector<Meta::Modes::MatchReward> contentRewards_;
    std::shared_ptr<Battle::IBattleServiceFinisher> battleFinisher_;
    bool hasContent_ = false;
    bool isRewardGiven_ = false;
    bool isMenuOpened_ = false;
    bool rewardTaken_ = false;
    // The close action's steps already done, so that a retry resumes after them.
    bool bossResultSent_ = false;
    bool listening_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The popup's component types and its overlay class under its name.
void RegisterBattleResultPopupTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UIToggleCurrency, "Client.UIToggleCurrency")
EMBER_TYPE_NAME(Client::UIPopupBattleResultHint, "Client.UIPopupBattleResultHint")
EMBER_TYPE_NAME(Client::UIPopupBattleResultHintController, "Client.UIPopupBattleResultHintController")
EMBER_TYPE_NAME(Client::UIPopupBattleResult, "Client.UIPopupBattleResult")
