/*
 * Declares the window, its popup, the setups that carry their input and the queue for delayed
 * currency. A setup goes into SetContent, which fills the runtime members; the widget members are
 * filled from the layout through Serialized(). Widgets are held weakly or by handle and so may
 * vanish at any time, while offers and transaction sources are shared between window and popup.
 * Both overlays pair Subscribe with Unsubscribe through a flag, so that no bus handler outlives
 * its object.
 */
#pragma once
// The lobby hero offer window: one hero with its One and Many offers side by side, the hero's
// showcase on its lobby background, the rewards and a countdown; and the details popup of
// either offer. Purchases go through transaction sources and price buttons; delayed currency
// flies once the card-draw scene has gone.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "records/core/PlacementToken.h"

namespace Model::Configs {
class HeroConfig;
class PlacementOfferLobbyHeroConfig;
}  // namespace Model::Configs
namespace Meta::Managers {
class BankOfferLobbyHero;
}
namespace Meta::BusEvents {
class EventTransactionCurrencyDelayed;
}
namespace Platform {
class Camera;
class Image;
class Label;
class RawImage;
}  // namespace Platform

namespace Client {

class CameraHeroInfoController;
class CameraHeroInfoSettings;
class EventTransactionEnded;
class OfferTransactionSourceButton;
class ResourceObjectCameraFollower;
class SetCanvasBoundsIOS;
class ShowcaseObject;
class UIButton;
class UICloudTimer;
class UIDelayedRewardEmitSource;
class UIHeroShowcase;
class UILuxaryText;

// Delayed currency rewards held back while the card-draw scene plays: every placement that
// arrives is kept and flies, in arrival order, on the first tick after the scene has gone; a
// hide applies those still waiting so the shown wallet keeps up.
class HeroOfferDelayedCurrency {
public:
    // Hold registers the timer under this key, and Check, Hide and the destructor remove it by the
    // same key.
    static constexpr const char* TimerKey = "WindowHeroOffer_CheckCurrency";
    static constexpr float CheckInterval = 0.33f;

    ~HeroOfferDelayedCurrency();
    // Takes over the placement but keeps just a weak reference to the emit source.
    void Hold(Meta::Core::PlacementTokenPtr placement, const std::weak_ptr<UIDelayedRewardEmitSource>& emitSource);
    // Has to be called while the reward manager can still be found, since the destructor stops the
    // timer but applies nothing.
    void Hide();
    size_t Waiting() const { return waiting_.size(); }

private:
    // The source is weak so that a queued reward does not keep a widget alive after its window is
    // gone.
    struct Entry {
        Meta::Core::PlacementTokenPtr Placement;
        std::weak_ptr<UIDelayedRewardEmitSource> EmitSource;
    };
    void Check();

    // Filled at the back and played from the front, which preserves arrival order.
    std::vector<Entry> waiting_;
    // True while the timer entry exists. Between calls it goes together with waiting_: entries are
    // queued exactly when the timer is registered.
    bool registered_ = false;
};

class UISetupWindowHeroOffer final : public AbstractUISetup {
public:
    // The default argument lets the setup be created without arguments; the window's SetContent
    // then refuses the null placement.
    explicit UISetupWindowHeroOffer(const Model::Configs::PlacementOfferLobbyHeroConfig* placement = nullptr)
        : Placement(placement) {}
    ~UISetupWindowHeroOffer() override;
    std::string_view TypeName() const override { return "UISetupWindowHeroOffer"; }

    // Not owned. The config row has to outlive the setup.
    const Model::Configs::PlacementOfferLobbyHeroConfig* Placement;
};

// Carries live objects instead of a config row, so the popup buys through the very source the
// window created.
class UISetupHeroOfferDetails final : public AbstractUISetup {
public:
    UISetupHeroOfferDetails(std::shared_ptr<Meta::Managers::BankOfferLobbyHero> offer,
                            std::shared_ptr<OfferTransactionSourceButton> source, bool isOne)
        : Offer(std::move(offer)), OfferTransactionSource(std::move(source)), IsOne(isOne) {}
    ~UISetupHeroOfferDetails() override;
    std::string_view TypeName() const override { return "UISetupHeroOfferDetails"; }

    std::shared_ptr<Meta::Managers::BankOfferLobbyHero> Offer;
    std::shared_ptr<OfferTransactionSourceButton> OfferTransactionSource;
    // The One offer; false for the Many offer.
    bool IsOne;
};

// The hero parts the window and the details popup share.
struct HeroOfferCommonParts {
    // The parts are filled by position in both Common() methods. The three image lists have the
    // same type, so reordering them here would still compile but put icons, borders and gradients
    // on the wrong images.
    std::vector<std::weak_ptr<Platform::Label>> HeroCaptions;
    std::vector<std::weak_ptr<Platform::Image>> HeroImages;
    std::vector<std::weak_ptr<Platform::Image>> HeroBorderImages;
    std::vector<std::weak_ptr<Platform::Image>> HeroRarityImages;
    std::weak_ptr<UILuxaryText> CaptionHeroType;
};

class UIWindowHeroOffer final : public UIWindowBase<UISetupWindowHeroOffer> {
public:
    UIWindowHeroOffer();
    // Defined in the source file because cameraController_ is a unique_ptr to a type that is just
    // forward-declared here, and destroying it needs the complete type.
    ~UIWindowHeroOffer() override;

    // Names, icons, rarity gradients and borders, and the hero type caption with "!" in the
    // rarity's luxury style.
    static void SetCommon(const Model::Configs::HeroConfig& hero, const HeroOfferCommonParts& parts);

    void LocalizationChanged(const std::string& language) override;
    void Final() override;
    // True opens the One offer, false the Many offer.
    void OpenDetails(bool isOne);

    // Null until SetContent has succeeded.
    const std::shared_ptr<OfferTransactionSourceButton>& Source(bool isOne) const { return isOne ? source1_ : source2_; }
    // Null before the button is made and again once that offer is bought.
    Platform::SceneNode* PriceButton(bool isOne) const { return (isOne ? buttonBuy1_ : buttonBuy2_).Get(); }
    // Null when the skin had no model to load, and after Final.
    Platform::SceneNode* HeroModel() const { return heroModel_.Get(); }
    const HeroOfferDelayedCurrency& DelayedCurrency() const { return delayed_; }
    static const Platform::SerializedMembers<UIWindowHeroOffer>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupWindowHeroOffer& setup) override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void SetLobbyBackground();
    void SetHero();
    void SetRewards();
    void UpdateButtons();
    void SetTimer();
    // Returns copies of the weak references, so the result can be passed on without tying it to
    // the window's lifetime.
    HeroOfferCommonParts Common() const;
    void OnTransactionEnded(const EventTransactionEnded& event);
    void OnCurrencyDelayed(const Meta::BusEvents::EventTransactionCurrencyDelayed& event);

    // From here to emitSource2_ the members are listed in Serialized(). In the numbered pairs, 1
    // belongs to the One offer and 2 to the Many offer.
    std::weak_ptr<ResourceObjectCameraFollower> follower_;
    std::weak_ptr<Platform::RawImage> rawImage_;
    std::weak_ptr<UIHeroShowcase> showcase_;
    Platform::NodeHandle lobbyRoot_;
    std::vector<std::weak_ptr<Platform::Label>> heroCaptions_;
    std::vector<std::weak_ptr<Platform::Image>> heroImages_;
    std::vector<std::weak_ptr<Platform::Image>> heroBorderImages_;
    std::vector<std::weak_ptr<Platform::Image>> heroRarityImages_;
    std::weak_ptr<UILuxaryText> captionHeroType_;
    std::weak_ptr<Platform::Camera> camera_;
    std::weak_ptr<SetCanvasBoundsIOS> safeZone_;
    std::shared_ptr<const CameraHeroInfoSettings> cameraHeroesSettings_;
    std::weak_ptr<Platform::Label> coinAmount1_;
    std::weak_ptr<Platform::Label> gemAmount1_;
    std::weak_ptr<Platform::Label> coinAmount2_;
    std::weak_ptr<Platform::Label> gemAmount2_;
    std::weak_ptr<UIButton> buttonInfo1_;
    std::weak_ptr<UIButton> buttonInfo2_;
    std::weak_ptr<UIButton> buttonCard1_;
    std::weak_ptr<UIButton> buttonCard2_;
    std::weak_ptr<UICloudTimer> timer_;
    Platform::NodeHandle buyContainer1_;
    Platform::NodeHandle buyContainer2_;
    Platform::NodeHandle bought1_;
    Platform::NodeHandle bought2_;
    std::weak_ptr<UIDelayedRewardEmitSource> emitSource1_;
    std::weak_ptr<UIDelayedRewardEmitSource> emitSource2_;

    // Created in Initialize from the camera, safe zone and settings above, which must be filled in
    // by then.
    std::unique_ptr<CameraHeroInfoController> cameraController_;
    // Not owned; null before SetContent, or when the One offer names no hero.
    const Model::Configs::HeroConfig* heroConfig_ = nullptr;
    std::shared_ptr<Meta::Managers::BankOfferLobbyHero> offerOne_;
    std::shared_ptr<Meta::Managers::BankOfferLobbyHero> offerMany_;
    // The price buttons get these as raw pointers, so they are kept here for as long as the
    // buttons may use them.
    std::shared_ptr<OfferTransactionSourceButton> source1_;
    std::shared_ptr<OfferTransactionSourceButton> source2_;
    Platform::NodeHandle buttonBuy1_;
    Platform::NodeHandle buttonBuy2_;
    // The model stands outside the window's node tree, so this handle is the way to destroy it.
    Platform::NodeHandle heroModel_;
    HeroOfferDelayedCurrency delayed_;
    // Makes Subscribe and Unsubscribe repeatable and tells the destructor whether there is
    // anything to undo.
    bool subscribed_ = false;
};

// Shows a single offer in either form. It keeps neither the offer nor the source as members; what
// it needs later, for the info button, is heroConfig_.
class UIPopupHeroOfferDetails final : public UIPopupBase<UISetupHeroOfferDetails> {
public:
    UIPopupHeroOfferDetails();
    ~UIPopupHeroOfferDetails() override;
    void ButtonInfoClicked();
    // Null when the offer was already bought as the popup was filled.
    Platform::SceneNode* PriceButton() const { return buttonBuy_.Get(); }
    static const Platform::SerializedMembers<UIPopupHeroOfferDetails>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupHeroOfferDetails& setup) override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    // Same shape as the window's method, so UIWindowHeroOffer::SetCommon can fill this popup too.
    HeroOfferCommonParts Common() const;
    void OnTransactionEnded(const EventTransactionEnded& event);

    std::vector<std::weak_ptr<Platform::Label>> heroCaptions_;
    std::vector<std::weak_ptr<Platform::Image>> heroImages_;
    std::vector<std::weak_ptr<Platform::Image>> heroBorderImages_;
    std::vector<std::weak_ptr<Platform::Image>> heroRarityImages_;
    std::weak_ptr<UILuxaryText> captionHeroType_;
    std::weak_ptr<Platform::Label> coinAmount_;
    std::weak_ptr<Platform::Label> gemAmount_;
    Platform::NodeHandle buyContainer_;
    Platform::NodeHandle bought_;
    std::weak_ptr<UICloudTimer> timer_;
    Platform::NodeHandle oneOfferNode_;
    Platform::NodeHandle manyOfferNode_;
    std::weak_ptr<UIButton> buttonInfo_;
    // Read when the info button is clicked, which can be long after SetContent. Not owned, and may
    // be null.
    const Model::Configs::HeroConfig* heroConfig_ = nullptr;
    // Kept so that a repeated SetContent can remove the earlier button before adding a new one.
    Platform::NodeHandle buttonBuy_;
    bool subscribed_ = false;
};

void RegisterHeroOfferTypes();

}  // namespace Client

// These names carry the Client prefix, unlike the bare names returned by the setups' TypeName(),
// so the two are different strings for the same type.
EMBER_TYPE_NAME(Client::UISetupWindowHeroOffer, "Client.UISetupWindowHeroOffer")
EMBER_TYPE_NAME(Client::UISetupHeroOfferDetails, "Client.UISetupHeroOfferDetails")
EMBER_TYPE_NAME(Client::UIWindowHeroOffer, "Client.UIWindowHeroOffer")
EMBER_TYPE_NAME(Client::UIPopupHeroOfferDetails, "Client.UIPopupHeroOfferDetails")
