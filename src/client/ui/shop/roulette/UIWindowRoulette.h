/*
 * Declares the scene views, setup objects, window and popup that together carry one roll from
 * button to reward. Purchase controllers raise an event with the number of spins bought, the same
 * argument the window's two bought-spins handlers take, and bought and free spins alike are
 * described to CallForRolls by count, item id and source. The roll must be saved before the roll
 * sequence starts. Wheel state lives in one RouletteWheel value inside the window, while most
 * scene objects are held weakly and services and offers are shared.
 */
#pragma once
// The roulette window: the twelve-ray wheel with its featured hero, progress track, horseshoe
// balance and countdown, the free daily spin and the four spin purchases, and the roll that
// winds up, spins until the save reached the server, lands on the saved ray and only then
// applies the reward. Also the chances popup.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/core/ITransaction.h"
#include "client/core/Task.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/IHasEmulatedCurrencyTarget.h"
#include "client/ui/framework/IWindowChangeMusic.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIEvent.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/ui/shop/roulette/RouletteWheel.h"
#include "records/progression/SpinCallSource.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Model::Configs {
// These types are only declared because the header uses them through pointers, references and
// smart pointers and never needs their size. Code that calls into them must include their own
// headers. RouletteWheel is different: the window holds one by value, so its full header is
// included above.
class RouletteConfig;
class RouletteRollConfig;
}  // namespace Model::Configs
namespace Meta::Managers {
class BankOfferCurrency;
class CurrencyAlias;
class EventRouletteActivated;
class EventRouletteSpinsCountChanged;
class IPlayerWalletManager;
class OfferService;
class RouletteService;
}  // namespace Meta::Managers
namespace Meta::BusEvents {
class EventCurrencyChanged;
class EventNewDay;
class EventRouletteDelayedReward;
class EventTransactionCurrencyDelayed;
}  // namespace Meta::BusEvents
namespace Platform {
class Label;
class RawImage;
class RectTransform;
}  // namespace Platform

namespace Client {

class AudioClipsGroup;
class EventTransactionEnded;
class EventTransactionStarted;
class IRouletteRewardsLine;
class ResourceObjectCameraFollower;
class RouletteServiceClient;
class ShowcaseObject;
class UIButton;
class UIButtonController;
class UICloudTimer;
class UIReward;
class UISliderAnimated;

// Must stay equal to the name registered for UIWindowRoulette at the end of this header. The two
// strings are written separately, so renaming one does not change the other.
inline constexpr std::string_view UIWindowRouletteTypeName = "Client.UIWindowRoulette";

class UISetupWindowRoulette final : public AbstractUISetup {
public:
    UISetupWindowRoulette();
    ~UISetupWindowRoulette() override;
    // This returns the bare name, while EMBER_TYPE_NAME below gives the same class the name with
    // the "Client." prefix. The two strings are not interchangeable in a lookup by name.
    std::string_view TypeName() const override { return "UISetupWindowRoulette"; }
};

class UISetupPopupRouletteInfo final : public AbstractUISetup {
public:
    UISetupPopupRouletteInfo();
    explicit UISetupPopupRouletteInfo(const Model::Configs::RouletteConfig* rouletteConfig);
    ~UISetupPopupRouletteInfo() override;
    std::string_view TypeName() const override { return "UISetupPopupRouletteInfo"; }

    // Borrowed, not owned: the config has to outlive this setup. It starts as null, so code that
    // reads it must allow for a setup that was never given a config.
    const Model::Configs::RouletteConfig* RouletteConfig = nullptr;
};

// One ray of the wheel: its reward, and the point its reward icons fly from.
class UIRouletteRay final : public UIBase, public IDelayedRewardEmitSource {
public:
    UIRouletteRay();
    ~UIRouletteRay() override;
    // A roll without a reward fails with GameDesignException.
    void SetContent(const Model::Configs::RouletteRollConfig& roll, int32_t multiplyCoeff);
    // Gives null once the reward view is gone, because the ray holds it weakly. A non-null result
    // keeps the view alive for as long as the caller holds it.
    std::shared_ptr<UIReward> Reward() const { return reward_.lock(); }

    // The interface asks for a separate point for each kind of reward, but a ray answers all seven
    // with the same one. A new kind added to the interface needs another override here that
    // forwards to EmitPoint.
    Platform::Vector2 GetEmitSoftPosition() const override { return EmitPoint(); }
    Platform::Vector2 GetEmitHardPosition() const override { return EmitPoint(); }
    Platform::Vector2 GetEmitBattlePassPointsPosition() const override { return EmitPoint(); }
    Platform::Vector2 GetEmitTroopChestPosition() const override { return EmitPoint(); }
    Platform::Vector2 GetEmitHeroChestPosition() const override { return EmitPoint(); }
    Platform::Vector2 GetEmitHuntMedalPosition() const override { return EmitPoint(); }
    Platform::Vector2 GetEmitTalentCurrencyPosition() const override { return EmitPoint(); }

    static const Platform::SerializedMembers<UIRouletteRay>& Serialized();

private:
    Platform::Vector2 EmitPoint() const;

    std::weak_ptr<UIReward> reward_;
    Platform::NodeHandle emitPosition_;
};

// One spin purchase button: builds the offer's price button and reports the spins its own
// purchase added.
class UIRouletteBuySpinController final : public UIBase, public Shop::ITransactionSource {
public:
    static constexpr const char* AnalyticsSource = "roulette";
    static constexpr const char* AnalyticsCategory = "roulette";
    // The placeholder is the varying part of the id: with 10 filled in, it reads
    // "spin_roulette_10".
    static constexpr const char* ItemIdFormat = "spin_roulette_{0}";

    UIRouletteBuySpinController();
    ~UIRouletteBuySpinController() override;

    void SetContent(std::shared_ptr<Meta::Managers::BankOfferCurrency> offer, const std::string& caption);
    void SetButtonBuyVisible(bool isVisible);
    bool IsButtonBuyVisible() const;
    // This getter and Offer return a reference to the member itself, not a copy. A caller that
    // must keep the object past a later change of the member should copy the shared_ptr.
    const std::shared_ptr<UIButtonController>& Button() const { return button_; }
    const std::shared_ptr<Meta::Managers::BankOfferCurrency>& Offer() const { return toBuy_; }

    bool IsMyTransaction(const Shop::ITransaction& transaction) const override;
    void RunTransaction() override;

    // The spins the purchase added.
    UIEvent<int32_t> BuySpinsCompleted;

    static const Platform::SerializedMembers<UIRouletteBuySpinController>& Serialized();

private:
    void Listen();
    void StopListening();
    void OnTransactionEnded(EventTransactionEnded& event);
    int32_t VirtualSpins();

    Platform::NodeHandle buttonRoot_;
    std::shared_ptr<Meta::Managers::CurrencyAlias> currencyAlias_;
    std::shared_ptr<Meta::Managers::BankOfferCurrency> toBuy_;
    // Shared ownership keeps the transaction object valid here even after other holders let it go,
    // so comparing against it later cannot hit a freed object.
    Shop::TransactionPtr pendingTransaction_;
    std::shared_ptr<UIButtonController> button_;
    int32_t previousSpins_ = 0;
    bool subscribed_ = false;
};

class UIWindowRoulette final : public UIWindowBase<UISetupWindowRoulette>,
                               public IHasEmulatedCurrencyTarget,
                               public IWindowChangeMusic {
public:
    // Ray size and ray count belong together: 12 rays of 30 degrees make exactly 360. Changing one
    // alone leaves a gap or an overlap on the circle.
    static constexpr float RouletteRaySize = 30.0f;
    static constexpr int32_t RouletteRaysCount = 12;
    static constexpr int32_t RollOnce = 1;
    static constexpr int32_t MainRewardId = 6;
    static constexpr int32_t MultiplyCoeff = 10;
    // The free spin has this fixed id, whereas bought spins have the format in
    // UIRouletteBuySpinController. Neither pattern can produce the other's id.
    static constexpr const char* FreeSpinItemId = "free_spin";
    static constexpr const char* NoSavedRollMessage = "Roulette service is not initialized by command CallForRolls!";

    UIWindowRoulette();
    ~UIWindowRoulette() override;

    const CurrencyVisibilitySet* CurrencyVisibilityEntries() override;
    std::shared_ptr<Platform::RectTransform> GetTarget(const std::string& key) override;
    void OnPieceCompleted(const std::optional<std::string>& key) override;
    AudioID WindowMusicId() const override { return AudioID::Roulette; }

    // Read-only access: callers can inspect the wheel, but only the window's own code can change
    // it through this member.
    const Roulette::RouletteWheel& Wheel() const { return wheel_; }
    bool IsRouletteActive() const { return isRouletteActive_; }
    bool IsTransactionInProgress() const { return isTransactionInProgress_; }
    // Asks the wheel instead of keeping a second flag in the window, so the two cannot disagree
    // about whether the roll was sped up.
    bool IsSpeedupPerformed() const { return wheel_.IsSpeedup(); }
    // Redraws the reward progress line from the roulette's current experience.
    void SetProgressLine() { RefreshRewardsLine(); }

    static const Platform::SerializedMembers<UIWindowRoulette>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupWindowRoulette& setup) override;
    // Subscribe and Unsubscribe form a pair around the bus handlers below, with subscribed_ as the
    // state they share. A handler added to one needs its counterpart in the other, or the bus
    // could call a window that is already gone.
    void Subscribe() override;
    void Unsubscribe() override;
    void TearDown() override;
    void Update() override;

private:
    void Refresh();
    void RefreshRays();
    void RefreshHero();
    void RefreshBalance();
    void RefreshButtons();
    void RefreshRewardsLine();

    // Horseshoe and gem purchases have separate handlers because the spin count alone does not
    // tell which currency paid, while CallForRolls also needs an item id and a source.
    void OnHorseshoeSpinsBought(int32_t spins);
    void OnGemSpinsBought(int32_t spins);
    void OnFreeSpinClicked();
    void OnSpeedupClicked();
    void OnShowPopupClicked();
    void OnSwitchClicked();
    // Has to come before StartRollSequence, which throws when no saved roll exists. The item id is
    // taken by value, so the caller's string need not outlive the call.
    void CallForRolls(int32_t spins, std::string itemId, Meta::Progression::SpinCallSource source);

    // Throws without a saved roll; the save is waited for on its own.
    void StartRollSequence();
    Tasks::Task<void> SaveRoll();
    // Takes the failure as an exception_ptr because saving is a separate task: its exception
    // cannot reach the code that started the roll by ordinary unwinding and has to be handed over
    // as a value.
    void OnSaveFailed(std::exception_ptr failure);
    // Only phases 1 and 3 have a start method and an ease. Phase 2 is described by a rotation
    // speed instead, which suits a spin whose end depends on the save rather than on a fixed
    // angle.
    void StartPhase1();
    void StartPhase3();
    void Complete();
    void StopAnimation();
    void ApplyWheelAngle();

    // These handlers receive the event by non-const reference, so anything changed in it is
    // visible to later readers of the same object. Treat the event as shared data, not as a
    // private copy.
    void OnCurrencyChanged(Meta::BusEvents::EventCurrencyChanged& event);
    void OnSpinsCountChanged(Meta::Managers::EventRouletteSpinsCountChanged& event);
    void OnDelayedReward(Meta::BusEvents::EventRouletteDelayedReward& event);
    void OnTransactionCurrencyDelayed(Meta::BusEvents::EventTransactionCurrencyDelayed& event);
    void OnTransactionStarted(EventTransactionStarted& event);
    void OnTransactionEnded(EventTransactionEnded& event);
    void OnRouletteActivated(Meta::Managers::EventRouletteActivated& event);
    void OnNewDay(Meta::BusEvents::EventNewDay& event);

    Meta::Managers::IPlayerWalletManager& Wallet();
    Meta::Managers::CurrencyAlias& Alias();

    // Layout tuning.
    Platform::Vector3 animationArrowShakeAmount_{0.0f, 0.0f, 90.0f};
    int32_t animationArrowShakeVibrato_ = 10;
    float animationArrowShakeRandomness_ = 10.0f;
    float animationPauseBetween_ = 0.25f;
    std::shared_ptr<const AudioClipsGroup> rouletteAudio_;
    float audioPlaySectorDiff_ = 0.2f;
    float phase1Duration_ = 1.0f;
    // With an InQuad ease the progress is the square of the elapsed share: halfway through the
    // duration the turn has covered 0.5 x 0.5 x 360 = 90, and it ends at twice its average speed.
    // Changing the duration or the amount therefore also changes the speed at which this phase
    // ends.
    float phase1Amount_ = 360.0f;
    Platform::Ease phase1Ease_ = Platform::Ease::InQuad;
    float phase2Duration_ = 3.0f;
    // At this speed the default duration of 3.0 corresponds to 480 x 3.0 = 1440, which is four
    // whole turns of 360.
    float phase2RotationSpeed_ = 480.0f;
    float phase2DurationTransition_ = 0.5f;
    float phase3Duration_ = 1.0f;
    int32_t phase3Count_ = 2;
    // The mirror image of phase 1: OutQuad starts at twice its average speed and slows to rest,
    // with three quarters of the way covered at half time.
    Platform::Ease phase3Ease_ = Platform::Ease::OutQuad;
    float phase2RotationSpeedSpeedup_ = 360.0f;

    // Layout references.
    std::weak_ptr<UIButton> buttonClose2_;
    Platform::NodeHandle rouletteTransform_;
    Platform::NodeHandle rouletteArrow_;
    // Each entry is weak on its own, so a full-length vector can still contain rays that no longer
    // exist. Lock and test every entry before use.
    std::vector<std::weak_ptr<UIRouletteRay>> rouletteRays_;
    Platform::NodeHandle uiRewardsLine_;
    std::weak_ptr<Platform::Label> rouletteCurrencyCaption_;
    std::weak_ptr<Platform::RectTransform> rouletteCurrencyTarget_;
    std::weak_ptr<Platform::RectTransform> badgesX2CurrencyTarget_;
    std::weak_ptr<UICloudTimer> timerRouletteReset_;
    Platform::NodeHandle objectButtons_;
    std::weak_ptr<UIButton> buttonSpinFree_;
    std::weak_ptr<UIRouletteBuySpinController> buttonControllerSpinOfferHorseshoe1_;
    std::weak_ptr<UIRouletteBuySpinController> buttonControllerSpinOfferHorseshoeMany_;
    std::weak_ptr<UIRouletteBuySpinController> buttonControllerSpinOfferGems1_;
    std::weak_ptr<UIRouletteBuySpinController> buttonControllerSpinOfferGemsMany_;
    std::weak_ptr<UIButton> buttonSpeedupRoulette_;
    std::weak_ptr<UIButton> buttonShowPopup_;
    std::weak_ptr<UISliderAnimated> sliderMultiplyRolls_;
    Platform::NodeHandle sliderMultiplyRollsObject_;
    std::weak_ptr<Platform::RawImage> heroImage_;
    std::weak_ptr<ResourceObjectCameraFollower> heroFollower_;

    // Run-time state.
    std::shared_ptr<Meta::Managers::IPlayerWalletManager> playerWallet_;
    std::shared_ptr<Meta::Managers::CurrencyAlias> currencyAlias_;
    std::shared_ptr<Meta::Managers::RouletteService> rouletteService_;
    std::shared_ptr<RouletteServiceClient> rouletteServiceClient_;
    std::shared_ptr<Meta::Managers::OfferService> offerService_;
    std::string captionSpinOnce_;
    // The window shares ownership of the four offers, so an offer dropped elsewhere stays valid
    // here until the window replaces or releases it. A held offer is therefore no proof that it is
    // still on sale.
    std::shared_ptr<Meta::Managers::BankOfferCurrency> gems1_;
    std::shared_ptr<Meta::Managers::BankOfferCurrency> gems10_;
    std::shared_ptr<Meta::Managers::BankOfferCurrency> horseshoe1_;
    std::shared_ptr<Meta::Managers::BankOfferCurrency> horseshoe10_;
    // Independent of isRouletteActive_: a purchase can be under way while the wheel stands still.
    // Code that must wait for both has to test both.
    bool isTransactionInProgress_ = false;
    std::weak_ptr<ShowcaseObject> heroModelInstance_;
    // Handles are members because the animations run on after the method that started them
    // returns, and later calls need a way to reach them.
    Platform::TweenHandle tweener_;
    Platform::TweenHandle shakeTweener_;
    Platform::SequenceHandle completeSequence_;
    bool isRouletteActive_ = false;
    bool subscribed_ = false;
    Roulette::RouletteWheel wheel_;
};

// One line of the chances popup.
class UIProbabilityElement final : public UIBase {
public:
    UIProbabilityElement();
    ~UIProbabilityElement() override;
    // The percentage arrives as finished text, so rounding and number format are decided by the
    // caller and this view knows nothing about the chance itself.
    void SetContent(const std::string& caption, const std::string& percent);
    static const Platform::SerializedMembers<UIProbabilityElement>& Serialized();

private:
    std::weak_ptr<Platform::Label> captionReward_;
    std::weak_ptr<Platform::Label> captionPercent_;
};

// The chance of every reward of a roulette, in the roll table's order.
class UIPopupRouletteInfo final : public UIPopupBase<UISetupPopupRouletteInfo> {
public:
    UIPopupRouletteInfo();
    ~UIPopupRouletteInfo() override;
    const std::vector<std::shared_ptr<UIProbabilityElement>>& Lines() const { return lines_; }
    static const Platform::SerializedMembers<UIPopupRouletteInfo>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupRouletteInfo& setup) override;

private:
    Platform::NodeHandle gridProbability_;
    std::shared_ptr<const Platform::NodeTemplate> probabilityTemplate_;
    // Shared pointers, unlike the weak references in the window: the popup keeps its lines alive
    // itself, and Lines exposes them by reference without copying.
    std::vector<std::shared_ptr<UIProbabilityElement>> lines_;
};

// Registers the roulette's views, window and popup; calling it again changes nothing.
void RegisterRouletteTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupWindowRoulette, "Client.UISetupWindowRoulette")
EMBER_TYPE_NAME(Client::UISetupPopupRouletteInfo, "Client.UISetupPopupRouletteInfo")
EMBER_TYPE_NAME(Client::UIRouletteRay, "Client.UIRouletteRay")
EMBER_TYPE_NAME(Client::UIRouletteBuySpinController, "Client.UIRouletteBuySpinController")
EMBER_TYPE_NAME(Client::UIWindowRoulette, "Client.UIWindowRoulette")
EMBER_TYPE_NAME(Client::UIProbabilityElement, "Client.UIProbabilityElement")
EMBER_TYPE_NAME(Client::UIPopupRouletteInfo, "Client.UIPopupRouletteInfo")
