/*
 * Declares the windows and popups for two subscriptions and the setup objects that carry their
 * input. The common window logic sits in a plain base class, and a thin template joins that base
 * to the typed window class, forwarding initialisation, content and per-frame updates to it. The
 * concrete windows supply the subscription kind, the trial kind and the remaining caption through
 * virtual methods, so the shared code needs no knowledge of which window it serves. The popups
 * stand apart from that base and take their content from their own setup types.
 */
#pragma once
// The two subscription windows, "vip" and "daruv": up to three subscription offers of their
// kind, the time left of the subscription or its trial, and the remaining tickets. Beside
// them the VIP daily bonus popup and the two trial popups.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
// Only pointers to these rows are stored below, so forward declarations are enough and the config
// headers stay out of this one.
class OfferDaruvDemoConfig;
class OfferVipDemoConfig;
}  // namespace Model::Configs
namespace Meta::Managers {
class IShopOffer;
}
namespace Platform {
class Label;
}

namespace Client {

class UIBaseReward;
class UIButton;
class UIOfferSubscriptionController;

// Adds no data to its base; its type is what ties it to a window, as the argument of the window
// template.
class UISetupWindowVip final : public AbstractUISetup {
public:
    UISetupWindowVip();
    ~UISetupWindowVip() override;
    std::string_view TypeName() const override { return "UISetupWindowVip"; }
};

class UISetupWindowX4Coins final : public AbstractUISetup {
public:
    UISetupWindowX4Coins();
    ~UISetupWindowX4Coins() override;
    std::string_view TypeName() const override { return "UISetupWindowX4Coins"; }
};

// The registered subscription offers of one kind ("vip", "daruv") by their row's order; equal
// orders keep the offer service's order.
std::vector<std::shared_ptr<Meta::Managers::IShopOffer>> SubscriptionOffersOf(std::string_view subscriptionType);

// What the two windows share; each names its subscription, its trial and its tickets.
class AbstractWindowVipBase {
public:
    static constexpr size_t MaxOffersToShow = 3;
    // Frames between two refreshes of the time left and the tickets.
    static constexpr int32_t RefreshFrames = 30;
    virtual ~AbstractWindowVipBase();

    // Pure virtual, so the shared code may ask for these only once the concrete window is
    // constructed; a call from this base's constructor would not reach an override.
    virtual std::string SubscriptionType() const = 0;
    virtual std::string SubscriptionTypeDemo() const = 0;
    virtual std::string GetRemainingCaption() const = 0;

    void RefreshContent();
    void RefreshTimer();
    void RefreshTickets();
    // The offer slots in use; the others are hidden.
    size_t ShownOffers() const { return shownOffers_; }

protected:
    // This base is no template and does not know the window's Close, so the closing step is handed
    // in as a callable.
    void InitializeParts(std::function<void()> close);
    void Tick();

    // The widgets are referenced weakly: the window does not keep them alive, and each reference
    // must be locked and checked before use.
    std::vector<std::weak_ptr<UIOfferSubscriptionController>> offerControllers_;
    std::weak_ptr<Platform::Label> captionRemainingTime_;
    std::weak_ptr<Platform::Label> captionRemainingTickets_;
    std::weak_ptr<UIButton> buttonClose2_;
    std::string remainingLocalized_;
    // Zero until content is first refreshed, so a caller asking early is told that no slot is in
    // use.
    size_t shownOffers_ = 0;
    // The refresh interval is counted in frames, not seconds: 30 frames last half a second at 60
    // frames a second and a whole second at 30.
    int32_t frames_ = 0;
};

// Keeps the part that depends on the setup type as small as possible; the refresh code behind it
// exists once for both windows.
template <class TSetup>
class AbstractWindowVip : public UIWindowBase<TSetup>, public AbstractWindowVipBase {
protected:
    // Requests the per-frame Update, on which Tick relies to count frames.
    AbstractWindowVip() : UIWindowBase<TSetup>(Platform::ComponentUpdates::Update) {}
    void Initialize() override {
        UIWindowBase<TSetup>::Initialize();
        // The callable captures the window as a raw pointer, so it must not be kept longer than
        // the window. The explicit this-> is required because Close comes from a base that depends
        // on the template parameter.
        InitializeParts([this] { this->Close(); });
    }
    // The setup is left unnamed because nothing is read from it, and content is never refused: the
    // result is true whatever the refresh finds.
    bool SetContent(TSetup&) override {
        RefreshContent();
        return true;
    }
    void Update() override { Tick(); }
};

class UIWindowVip final : public AbstractWindowVip<UISetupWindowVip> {
public:
    UIWindowVip();
    ~UIWindowVip() override;
    std::string SubscriptionType() const override;
    std::string SubscriptionTypeDemo() const override;
    std::string GetRemainingCaption() const override;
    // The auto battle tickets; the client's composition points it at the auto battle manager.
    static std::function<int32_t()>& TicketCountSource();
    static const Platform::SerializedMembers<UIWindowVip>& Serialized();

protected:
    void ShowHook() override;
    void TearDown() override;
};

class UIWindowX4Coins final : public AbstractWindowVip<UISetupWindowX4Coins> {
public:
    UIWindowX4Coins();
    ~UIWindowX4Coins() override;
    std::string SubscriptionType() const override;
    std::string SubscriptionTypeDemo() const override;
    std::string GetRemainingCaption() const override;
    static const Platform::SerializedMembers<UIWindowX4Coins>& Serialized();
};

class UISetupPopupVipDailyBonus final : public AbstractUISetup {
public:
    UISetupPopupVipDailyBonus();
    ~UISetupPopupVipDailyBonus() override;
    std::string_view TypeName() const override { return "UISetupPopupVipDailyBonus"; }
};

// The day's VIP bonus; the claim flies it from the claim button.
class UIPopupVipDailyBonus final : public UIPopupBase<UISetupPopupVipDailyBonus>, public IDelayedRewardEmitSource {
public:
    UIPopupVipDailyBonus();
    ~UIPopupVipDailyBonus() override;
    void ButtonClaimClicked();
    // Refers to the live list, so copy it if the cells must outlast the popup.
    const std::vector<std::shared_ptr<UIBaseReward>>& Cells() const { return cells_; }

    // Each reward kind gets the same answer, the claim button's position. To let one kind start
    // elsewhere, change its override alone and leave ClaimPosition as it is.
    Platform::Vector2 GetEmitSoftPosition() const override { return ClaimPosition(); }
    Platform::Vector2 GetEmitHardPosition() const override { return ClaimPosition(); }
    Platform::Vector2 GetEmitBattlePassPointsPosition() const override { return ClaimPosition(); }
    Platform::Vector2 GetEmitTroopChestPosition() const override { return ClaimPosition(); }
    Platform::Vector2 GetEmitHeroChestPosition() const override { return ClaimPosition(); }
    Platform::Vector2 GetEmitHuntMedalPosition() const override { return ClaimPosition(); }
    Platform::Vector2 GetEmitTalentCurrencyPosition() const override { return ClaimPosition(); }
    static const Platform::SerializedMembers<UIPopupVipDailyBonus>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupVipDailyBonus& setup) override;

private:
    Platform::Vector2 ClaimPosition() const;

    std::weak_ptr<UIButton> buttonClaim_;
    Platform::NodeHandle rewardsRoot_;
    // Shared and const, unlike the weak widget references: the popup keeps the template alive and
    // cannot alter it through this pointer.
    std::shared_ptr<const Platform::NodeTemplate> rewardTemplate_;
    std::vector<std::shared_ptr<UIBaseReward>> cells_;
};

class UISetupPopupVipDemo final : public AbstractUISetup {
public:
    UISetupPopupVipDemo();
    explicit UISetupPopupVipDemo(const Model::Configs::OfferVipDemoConfig* offer);
    ~UISetupPopupVipDemo() override;
    std::string_view TypeName() const override { return "UISetupPopupVipDemo"; }

    // Not owned: the config row must outlive the setup. It is null unless a constructor sets it,
    // so readers have to check.
    const Model::Configs::OfferVipDemoConfig* OfferVipDemoConfig = nullptr;
};

class UISetupPopupDaruvDemo final : public AbstractUISetup {
public:
    UISetupPopupDaruvDemo();
    explicit UISetupPopupDaruvDemo(const Model::Configs::OfferDaruvDemoConfig* offer);
    ~UISetupPopupDaruvDemo() override;
    std::string_view TypeName() const override { return "UISetupPopupDaruvDemo"; }

    const Model::Configs::OfferDaruvDemoConfig* OfferDaruvDemoConfig = nullptr;
};

// What a VIP trial gives; its gems fly to the display when the popup goes.
class UIPopupVipDemo final : public UIPopupBase<UISetupPopupVipDemo> {
public:
    UIPopupVipDemo();
    ~UIPopupVipDemo() override;
    // Closing is overridden here because the gems leave at that moment; the daruv trial popup has
    // neither this override nor an emit source.
    void Close() override;
    static const Platform::SerializedMembers<UIPopupVipDemo>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupVipDemo& setup) override;

private:
    std::weak_ptr<Platform::Label> captionYouGot_;
    std::weak_ptr<Platform::Label> captionBattleSpeedupDuration_;
    std::weak_ptr<Platform::Label> captionAutoBattlesCount_;
    std::weak_ptr<Platform::Label> captionGemsCount_;
    std::weak_ptr<UIButton> buttonClose2_;
    std::weak_ptr<UIDelayedRewardEmitSource> delayedRewardEmitSource_;
};

class UIPopupDaruvDemo final : public UIPopupBase<UISetupPopupDaruvDemo> {
public:
    UIPopupDaruvDemo();
    ~UIPopupDaruvDemo() override;
    static const Platform::SerializedMembers<UIPopupDaruvDemo>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupDaruvDemo& setup) override;

private:
    std::weak_ptr<Platform::Label> captionYouGot_;
    std::weak_ptr<Platform::Label> captionAdsSkipDuration_;
    std::weak_ptr<Platform::Label> captionBadges_;
    std::weak_ptr<UIButton> buttonClose2_;
};

void RegisterSubscriptionTypes();

}  // namespace Client

// These lines stand outside the namespace and so use full names. A setup's string is its
// TypeName() with "Client." in front, so renaming a setup means changing both places.
EMBER_TYPE_NAME(Client::UISetupWindowVip, "Client.UISetupWindowVip")
EMBER_TYPE_NAME(Client::UISetupWindowX4Coins, "Client.UISetupWindowX4Coins")
EMBER_TYPE_NAME(Client::UIWindowVip, "Client.UIWindowVip")
EMBER_TYPE_NAME(Client::UIWindowX4Coins, "Client.UIWindowX4Coins")
EMBER_TYPE_NAME(Client::UISetupPopupVipDailyBonus, "Client.UISetupPopupVipDailyBonus")
EMBER_TYPE_NAME(Client::UIPopupVipDailyBonus, "Client.UIPopupVipDailyBonus")
EMBER_TYPE_NAME(Client::UISetupPopupVipDemo, "Client.UISetupPopupVipDemo")
EMBER_TYPE_NAME(Client::UISetupPopupDaruvDemo, "Client.UISetupPopupDaruvDemo")
EMBER_TYPE_NAME(Client::UIPopupVipDemo, "Client.UIPopupVipDemo")
EMBER_TYPE_NAME(Client::UIPopupDaruvDemo, "Client.UIPopupDaruvDemo")
