#pragma once
// The daily lobby currency packs: two packs on sale until the end of the day, as a popup of
// their own and as content the mini bank embeds.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIEvent.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "services/economy/IShopOffer.h"

namespace Model::Configs {
class OfferLobbyCurrencyConfig;
class PlacementOfferLobbyCurrencyConfig;
}  // namespace Model::Configs
namespace Meta::BusEvents {
class EventTransactionCurrencyDelayed;
}
namespace Platform {
class Label;
}

namespace Client {

class EventTransactionEnded;
class OfferTransactionSourceButton;
class UIAsyncImage;
class UIButtonController;
class UICloudTimer;
class UIDelayedRewardEmitSource;

class UIPopupOfferLobbyCurrencyElement final : public UIBase {
public:
    UIPopupOfferLobbyCurrencyElement();
    ~UIPopupOfferLobbyCurrencyElement() override;
    void SetContent(const Model::Configs::OfferLobbyCurrencyConfig* offerConfig);
    const std::shared_ptr<Meta::Managers::IShopOffer>& TargetOffer() const { return offer_; }
    std::shared_ptr<UIButtonController> PriceButton() const { return priceButton_.lock(); }
    static const Platform::SerializedMembers<UIPopupOfferLobbyCurrencyElement>& Serialized();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void SetBuyState();
    void OnTransactionEnded(const EventTransactionEnded& event);
    void OnCurrencyDelayed(const Meta::BusEvents::EventTransactionCurrencyDelayed& event);

    std::weak_ptr<Platform::Label> captionAmount_;
    std::weak_ptr<Platform::Label> captionAmountStroke_;
    std::weak_ptr<Platform::Label> captionExtra_;
    std::weak_ptr<UIAsyncImage> icon_;
    Platform::NodeHandle buttonContainer_;
    Platform::NodeHandle soldObject_;
    std::weak_ptr<UIDelayedRewardEmitSource> emitSource_;
    const Model::Configs::OfferLobbyCurrencyConfig* config_ = nullptr;
    std::shared_ptr<Meta::Managers::IShopOffer> offer_;
    std::shared_ptr<OfferTransactionSourceButton> source_;
    std::weak_ptr<UIButtonController> priceButton_;
    bool subscribed_ = false;
};

class UIPopupOfferLobbyCurrencyContent final : public UIBase {
public:
    UIPopupOfferLobbyCurrencyContent();
    ~UIPopupOfferLobbyCurrencyContent() override;
    void SetContent(const Model::Configs::PlacementOfferLobbyCurrencyConfig& placement, bool showArt);
    std::shared_ptr<UIPopupOfferLobbyCurrencyElement> Left() const { return left_.lock(); }
    std::shared_ptr<UIPopupOfferLobbyCurrencyElement> Right() const { return right_.lock(); }
    static const Platform::SerializedMembers<UIPopupOfferLobbyCurrencyContent>& Serialized();

    UIEvent<> OnTimerExpired;

protected:
    void Initialize() override;

private:
    std::weak_ptr<UIAsyncImage> headerImage_;
    std::weak_ptr<Platform::Label> headerCaption_;
    std::weak_ptr<UICloudTimer> timer_;
    std::weak_ptr<UIPopupOfferLobbyCurrencyElement> left_;
    std::weak_ptr<UIPopupOfferLobbyCurrencyElement> right_;
};

class UISetupPopupOfferLobbyCurrency final : public AbstractUISetup {
public:
    explicit UISetupPopupOfferLobbyCurrency(const Model::Configs::PlacementOfferLobbyCurrencyConfig* placement = nullptr)
        : Placement(placement) {}
    ~UISetupPopupOfferLobbyCurrency() override;
    std::string_view TypeName() const override { return "UISetupPopupOfferLobbyCurrency"; }

    const Model::Configs::PlacementOfferLobbyCurrencyConfig* Placement;
};

class UIPopupOfferLobbyCurrency final : public UIPopupBase<UISetupPopupOfferLobbyCurrency> {
public:
    UIPopupOfferLobbyCurrency();
    ~UIPopupOfferLobbyCurrency() override;
    std::shared_ptr<UIPopupOfferLobbyCurrencyContent> Content() const { return content_.lock(); }
    static const Platform::SerializedMembers<UIPopupOfferLobbyCurrency>& Serialized();

protected:
    bool SetContent(UISetupPopupOfferLobbyCurrency& setup) override;
    void Initialize() override;

private:
    std::weak_ptr<UIPopupOfferLobbyCurrencyContent> content_;
};

void RegisterLobbyOfferPopupTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UIPopupOfferLobbyCurrencyElement, "Client.UIPopupOfferLobbyCurrencyElement")
EMBER_TYPE_NAME(Client::UIPopupOfferLobbyCurrencyContent, "Client.UIPopupOfferLobbyCurrencyContent")
EMBER_TYPE_NAME(Client::UISetupPopupOfferLobbyCurrency, "Client.UISetupPopupOfferLobbyCurrency")
EMBER_TYPE_NAME(Client::UIPopupOfferLobbyCurrency, "Client.UIPopupOfferLobbyCurrency")
