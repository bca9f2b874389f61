/*
 * Declares two presentations of one offer, a scene and a popup, both filled from the same
 * UISetupPopupTroopsOffer. Each BankOfferLobbyTroops is passed on as a shared pointer: a card
 * takes one in SetContent, and the purchase panel receives one inside its own setup. Components
 * are referred to through weak pointers and scene nodes through handles, so the classes here do
 * not keep those components alive. The wrapper service stands in front of the scene form and is
 * the way to show, close or query it.
 */
#pragma once
// The lobby troops offer: three troop-chest offers with a daily limit and a doubled first
// purchase of the day. The lobby shows them as a full-screen scene outside the UI manager's
// windows; a card's select button opens the purchase panel with the offer's two chests.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
// Forward declarations suffice for the types up to UICloudTimer, because the header names them
// only through pointers, references and smart pointers. Code that dereferences one needs its full
// header.
class OfferLobbyTroopsEntryConfig;
class PlacementOfferLobbyTroopsConfig;
}  // namespace Model::Configs
namespace Meta::Managers {
class BankOfferLobbyTroops;
}
namespace Platform {
class Image;
class Label;
class RawImage;
}  // namespace Platform

namespace Client {

class EventGachaVisibility;
class OfferTransactionSourceButton;
class ResourceObjectCameraFollower;
class UIButton;
class UIChestTooltip;
class UICloudTimer;

// Input of both the scene and the popup form, so one setup object can fill either.
class UISetupPopupTroopsOffer final : public AbstractUISetup {
public:
    // The default argument also makes the setup default-constructible, and Placement is then null.
    explicit UISetupPopupTroopsOffer(const Model::Configs::PlacementOfferLobbyTroopsConfig* placement = nullptr)
        : Placement(placement) {}
    ~UISetupPopupTroopsOffer() override;
    std::string_view TypeName() const override { return "UISetupPopupTroopsOffer"; }

    // Not owned: the configuration must outlive every use of this setup.
    const Model::Configs::PlacementOfferLobbyTroopsConfig* Placement;
};

// Unlike the placement setup, this one shares ownership of its offer, which therefore lives at
// least as long as the setup does.
class UISetupPopupOfferTroopsPurchase final : public AbstractUISetup {
public:
    // Taken by value and moved into the member, so a caller that hands over a temporary pays for
    // no extra reference count.
    explicit UISetupPopupOfferTroopsPurchase(std::shared_ptr<Meta::Managers::BankOfferLobbyTroops> offer = nullptr)
        : BankOffer(std::move(offer)) {}
    ~UISetupPopupOfferTroopsPurchase() override;
    std::string_view TypeName() const override { return "UISetupPopupOfferTroopsPurchase"; }

    // Null in a default-constructed setup.
    std::shared_ptr<Meta::Managers::BankOfferLobbyTroops> BankOffer;
};

// One chest of a purchase: its rarity, stars and amount, doubled on the first purchase of a day.
class UIPopupOfferTroopsPurchaseCard final : public Platform::Component {
public:
    UIPopupOfferTroopsPurchaseCard();
    ~UIPopupOfferTroopsPurchaseCard() override;
    // GameDesignException when the chest has no rarity row or no matching drop set.
    void SetContent(const Model::Configs::OfferLobbyTroopsEntryConfig& entry, bool isDoubleRewardAvailable);
    // A static member, so the table it returns can name the private fields below.
    static const Platform::SerializedMembers<UIPopupOfferTroopsPurchaseCard>& Serialized();

private:
    // Weak, as are the captions below: lock each one before use and expect null once the component
    // has gone.
    std::weak_ptr<Platform::Image> cardImage_;
    std::vector<Platform::NodeHandle> stars_;
    std::weak_ptr<Platform::Label> rarityCaption_;
    std::weak_ptr<Platform::Label> amountCaption_;
    std::weak_ptr<Platform::Label> crossedAmountCaption_;
};

// Serves both as a window of its own and as the panel embedded in the scene; isSimpleClose_ tells
// the two uses apart when it closes.
class UIPopupOfferTroopsPurchase final : public UIPopupBase<UISetupPopupOfferTroopsPurchase> {
public:
    UIPopupOfferTroopsPurchase();
    ~UIPopupOfferTroopsPurchase() override;
    // With the flag, closing only hides the panel (the scene embeds it).
    void SetSimpleClose(bool flag) { isSimpleClose_ = flag; }
    void Close() override;
    void ButtonHintClicked();
    // A raw pointer taken from the handle at each call. Ask again when it is needed rather than
    // storing the result.
    Platform::SceneNode* PriceButton() const { return buttonBuy_.Get(); }
    // Refers to the panel's own member, so copy the pointer if the source must outlive the panel
    // or a later change of content.
    const std::shared_ptr<OfferTransactionSourceButton>& Source() const { return source_; }
    static const Platform::SerializedMembers<UIPopupOfferTroopsPurchase>& Serialized();

protected:
    void Initialize() override;
    // Receives the setup by reference, while setup_ holds a shared pointer, so the reference alone
    // does not extend the setup's life.
    bool SetContent(UISetupPopupOfferTroopsPurchase& setup) override;

private:
    std::weak_ptr<Platform::Label> windowCaption_;
    std::weak_ptr<Platform::Label> todayLimitCaption_;
    Platform::NodeHandle firstDailyPurchase_;
    std::weak_ptr<UIPopupOfferTroopsPurchaseCard> leftCard_;
    std::weak_ptr<UIPopupOfferTroopsPurchaseCard> rightCard_;
    std::weak_ptr<Platform::Label> totalCardsCaption_;
    std::weak_ptr<UIButton> buttonHint_;
    std::weak_ptr<UIChestTooltip> tooltip_;
    Platform::NodeHandle buyContainer_;
    std::shared_ptr<UISetupPopupOfferTroopsPurchase> setup_;
    std::shared_ptr<OfferTransactionSourceButton> source_;
    Platform::NodeHandle buttonBuy_;
    // False by default, so a scene that embeds the panel has to call SetSimpleClose(true) itself.
    bool isSimpleClose_ = false;
};

// A card of the scene form.
class UIPopupOfferTroopsElement2 final : public UIBase {
public:
    UIPopupOfferTroopsElement2();
    ~UIPopupOfferTroopsElement2() override;
    // Takes a share in the offer, which the card holds in offer_ for its later button click.
    void SetContent(std::shared_ptr<Meta::Managers::BankOfferLobbyTroops> offer);
    void ButtonSelectClicked();
    Platform::SceneNode* PriceButton() const { return buttonBuy_.Get(); }
    const std::shared_ptr<OfferTransactionSourceButton>& Source() const { return source_; }
    static const Platform::SerializedMembers<UIPopupOfferTroopsElement2>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::Label> title_;
    std::weak_ptr<UIButton> buttonSelect_;
    Platform::NodeHandle buyContainer_;
    Platform::NodeHandle soldOut_;
    // The panel belongs to the scene rather than to the card, hence a weak pointer; the scene
    // refers to a panel of this type in the same way.
    std::weak_ptr<UIPopupOfferTroopsPurchase> purchasePanel_;
    std::shared_ptr<Meta::Managers::BankOfferLobbyTroops> offer_;
    std::shared_ptr<OfferTransactionSourceButton> source_;
    Platform::NodeHandle buttonBuy_;
};

// The full-screen scene: while shown it owns the core canvas's mode and popup root.
class UIOfferTroops2 final : public UIBase {
public:
    UIOfferTroops2();
    ~UIOfferTroops2() override;
    void SetContent(const UISetupPopupTroopsOffer& setup);
    void Show();
    void Hide();
    // The vector may hold expired entries, so lock each card and test it before use.
    const std::vector<std::weak_ptr<UIPopupOfferTroopsElement2>>& Cards() const { return cards_; }
    // Null when the panel is unset or already gone; the returned pointer keeps it alive while the
    // caller holds it.
    std::shared_ptr<UIPopupOfferTroopsPurchase> PurchasePanel() const { return purchasePanel_.lock(); }
    static const Platform::SerializedMembers<UIOfferTroops2>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnGachaVisibility(const EventGachaVisibility& event);

    Platform::NodeHandle offersNode_;
    Platform::NodeHandle alternativePopupRoot_;
    std::vector<std::weak_ptr<UIPopupOfferTroopsElement2>> cards_;
    std::weak_ptr<UICloudTimer> timer_;
    std::weak_ptr<UIPopupOfferTroopsPurchase> purchasePanel_;
    std::weak_ptr<UIButton> buttonClose_;
    // Starts false, since a new scene has subscribed to nothing yet.
    bool subscribed_ = false;
};

// Owns the troops offer scene, made on first use and then only shown and hidden.
class UIOfferTroops2WrapperService final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr const char* ScenePath = "Scene/UIOfferTroops3";

    UIOfferTroops2WrapperService();
    ~UIOfferTroops2WrapperService() override;
    // Looks nothing up and creates nothing: the scene waits for its first use, so the service can
    // be initialised before anything the scene needs.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void ShowContent(const UISetupPopupTroopsOffer& setup);
    void Close();
    bool IsVisible() const;
    // Null until the scene has been made, and again once it has been destroyed.
    std::shared_ptr<UIOfferTroops2> Scene() const { return scene_.lock(); }

private:
    // Weak, so this pointer does not hold the scene in memory, and a destroyed scene shows up here
    // as an expired pointer.
    std::weak_ptr<UIOfferTroops2> scene_;
    bool backTargetInstalled_ = false;
};

// A card of the popup form, with the chest's 3D preview.
class UIPopupOfferTroopsElement final : public UIBase {
public:
    UIPopupOfferTroopsElement();
    ~UIPopupOfferTroopsElement() override;
    void SetContent(std::shared_ptr<Meta::Managers::BankOfferLobbyTroops> offer);
    Platform::SceneNode* PriceButton() const { return buttonBuy_.Get(); }
    Platform::SceneNode* Preview() const { return preview_.Get(); }
    static const Platform::SerializedMembers<UIPopupOfferTroopsElement>& Serialized();

protected:
    void Initialize() override;
    // Among the cards and panels here, only this one overrides TearDown, and it is also the only
    // one with a 3D preview to look after.
    void TearDown() override;

private:
    std::weak_ptr<Platform::Label> title_;
    std::weak_ptr<UIButton> buttonHint_;
    std::weak_ptr<UIChestTooltip> tooltip_;
    std::weak_ptr<UIButton> buttonSelect_;
    Platform::NodeHandle buyContainer_;
    Platform::NodeHandle soldOut_;
    std::weak_ptr<Platform::RawImage> previewImage_;
    std::weak_ptr<ResourceObjectCameraFollower> follower_;
    Platform::NodeHandle previewTarget_;
    std::shared_ptr<Meta::Managers::BankOfferLobbyTroops> offer_;
    std::shared_ptr<OfferTransactionSourceButton> source_;
    Platform::NodeHandle buttonBuy_;
    Platform::NodeHandle preview_;
};

// The popup form. It goes through the UI framework as a window with a typed setup, where the scene
// form derives from UIBase directly.
class UIPopupOfferTroops final : public UIPopupBase<UISetupPopupTroopsOffer> {
public:
    UIPopupOfferTroops();
    ~UIPopupOfferTroops() override;
    const std::vector<std::weak_ptr<UIPopupOfferTroopsElement>>& Cards() const { return cards_; }
    static const Platform::SerializedMembers<UIPopupOfferTroops>& Serialized();

protected:
    bool SetContent(UISetupPopupTroopsOffer& setup) override;

private:
    Platform::NodeHandle root_;
    // Shared and const: the popup keeps the template alive for as long as it needs it, but cannot
    // alter it through this pointer.
    std::shared_ptr<const Platform::NodeTemplate> cardTemplate_;
    std::weak_ptr<UICloudTimer> timer_;
    std::vector<std::weak_ptr<UIPopupOfferTroopsElement>> cards_;
};

void RegisterTroopsOfferTypes();

}  // namespace Client

// These names carry the "Client." prefix, while TypeName() of the two setups returns the bare
// class name, so the two spellings do not compare equal. Renaming a class means changing its line
// here as well.
EMBER_TYPE_NAME(Client::UISetupPopupTroopsOffer, "Client.UISetupPopupTroopsOffer")
EMBER_TYPE_NAME(Client::UISetupPopupOfferTroopsPurchase, "Client.UISetupPopupOfferTroopsPurchase")
EMBER_TYPE_NAME(Client::UIPopupOfferTroopsPurchaseCard, "Client.UIPopupOfferTroopsPurchaseCard")
EMBER_TYPE_NAME(Client::UIPopupOfferTroopsPurchase, "Client.UIPopupOfferTroopsPurchase")
EMBER_TYPE_NAME(Client::UIPopupOfferTroopsElement2, "Client.UIPopupOfferTroopsElement2")
EMBER_TYPE_NAME(Client::UIOfferTroops2, "Client.UIOfferTroops2")
EMBER_TYPE_NAME(Client::UIOfferTroops2WrapperService, "Client.UIOfferTroops2WrapperService")
EMBER_TYPE_NAME(Client::UIPopupOfferTroopsElement, "Client.UIPopupOfferTroopsElement")
EMBER_TYPE_NAME(Client::UIPopupOfferTroops, "Client.UIPopupOfferTroops")
