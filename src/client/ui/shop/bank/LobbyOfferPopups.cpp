#include "client/ui/shop/bank/LobbyOfferPopups.h"

#include <mutex>
#include <utility>

#include "base/Format.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/TransactionEvents.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/PurchaseButtons.h"
#include "client/ui/shop/UIOfferControllers.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/LocalizationConfig.h"
#include "config/economy/OfferLobbyCurrencyConfig.h"
#include "config/economy/PlacementOfferLobbyCurrencyConfig.h"
#include "meta/economy/ShopOffers.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Label.h"
#include "records/economy/EventTransactionCurrencyDelayed.h"
#include "services/economy/IOfferService.h"

namespace Client {
namespace {

void SetText(const std::weak_ptr<Platform::Label>& label, const std::string& text) {
    if (auto shown = label.lock()) shown->SetText(text);
}

}  // namespace

// ---- one pack

UIPopupOfferLobbyCurrencyElement::UIPopupOfferLobbyCurrencyElement() = default;

UIPopupOfferLobbyCurrencyElement::~UIPopupOfferLobbyCurrencyElement() {
    if (subscribed_) Unsubscribe();
}

void UIPopupOfferLobbyCurrencyElement::SetContent(const Model::Configs::OfferLobbyCurrencyConfig* offerConfig) {
    config_ = offerConfig;
    offer_ = nullptr;
    source_ = nullptr;
    if (config_ == nullptr) return;
    if (auto offers = FindService<Meta::Managers::IOfferService>(ServiceLocator::Instance())) {
        auto offer = offers->GetOffer(config_->Key());
        if (dynamic_cast<Meta::Managers::BankOfferLobbyCurrency*>(offer.get()) != nullptr) offer_ = std::move(offer);
    }
    if (offer_ != nullptr) {
        source_ = std::make_shared<OfferTransactionSourceButton>(
            offer_, DefaultOfferTransactionSettings(*offer_->OfferConfig()), std::nullopt);
    }
    SetText(captionAmount_, NumFormatExtensions::ToStringLeadingSpaces(config_->CurrencyAmount()));
    SetText(captionAmountStroke_, NumFormatExtensions::ToStringLeadingSpaces(config_->CurrencyAmountStroke()));
    SetText(captionExtra_, Ember::Format("{0}%", config_->ExtraAmountPercent()));
    if (auto icon = icon_.lock()) icon->SetContent(config_->IconIdRef());
    SetBuyState();
}

void UIPopupOfferLobbyCurrencyElement::SetBuyState() {
    const bool bought = offer_ != nullptr && offer_->IsBought();
    NodeActivation::SetActive(soldObject_, bought);
    NodeActivation::SetActive(buttonContainer_, !bought);
    if (bought) return;
    if (auto old = priceButton_.lock(); old != nullptr && old->Node() != nullptr) {
        Platform::Engine::Current()->Destroy(*old->Node());
    }
    priceButton_.reset();
    auto* root = buttonContainer_.Get();
    // A pack that is not registered has nothing to sell.
    if (offer_ == nullptr || root == nullptr) return;
    auto provider = std::make_shared<DefaultButtonInappDataProvider>(*offer_, source_.get());
    if (auto creator = UniversalPurchaseButtonCreator::Instance()) priceButton_ = creator->CreateButton(provider, *root);
}

void UIPopupOfferLobbyCurrencyElement::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventTransactionEnded>(this, &UIPopupOfferLobbyCurrencyElement::OnTransactionEnded);
    bus.Subscribe<Meta::BusEvents::EventTransactionCurrencyDelayed>(this,
                                                                    &UIPopupOfferLobbyCurrencyElement::OnCurrencyDelayed);
}

void UIPopupOfferLobbyCurrencyElement::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventTransactionEnded>(this, &UIPopupOfferLobbyCurrencyElement::OnTransactionEnded);
    bus.Unsubscribe<Meta::BusEvents::EventTransactionCurrencyDelayed>(
        this, &UIPopupOfferLobbyCurrencyElement::OnCurrencyDelayed);
}

void UIPopupOfferLobbyCurrencyElement::OnTransactionEnded(const EventTransactionEnded&) {
    if (config_ != nullptr) SetBuyState();
}

void UIPopupOfferLobbyCurrencyElement::OnCurrencyDelayed(const Meta::BusEvents::EventTransactionCurrencyDelayed& event) {
    if (offer_ == nullptr || event.OfferKey != offer_->OfferConfig()->Key()) return;
    auto source = emitSource_.lock();
    auto flyIn = ICurrencyFlyIn::Current();
    if (source != nullptr && flyIn != nullptr) flyIn->TryPlayAnimationEvent(event.Placement, *source);
}

const Platform::SerializedMembers<UIPopupOfferLobbyCurrencyElement>& UIPopupOfferLobbyCurrencyElement::Serialized() {
    using T = UIPopupOfferLobbyCurrencyElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::captionAmount_>("_captionAmount"),
                           M::Member<&T::captionAmountStroke_>("_captionAmountStroke"),
                           M::Member<&T::captionExtra_>("_captionExtra"),
                           M::Member<&T::icon_>("_icon"),
                           M::Member<&T::buttonContainer_>("_buttonContainer"),
                           M::Member<&T::soldObject_>("_soldObject"),
                           M::Member<&T::emitSource_>("_emitSource")};
    return members;
}

// ---- the two packs

UIPopupOfferLobbyCurrencyContent::UIPopupOfferLobbyCurrencyContent() = default;
UIPopupOfferLobbyCurrencyContent::~UIPopupOfferLobbyCurrencyContent() = default;

void UIPopupOfferLobbyCurrencyContent::Initialize() {
    if (auto timer = timer_.lock()) timer->OnTimerExpired.Subscribe([this] { OnTimerExpired.Raise(); });
}

void UIPopupOfferLobbyCurrencyContent::SetContent(const Model::Configs::PlacementOfferLobbyCurrencyConfig& placement,
                                                  bool showArt) {
    if (auto image = headerImage_.lock()) {
        image->SetVisibility(showArt);
        if (showArt) image->SetContent(placement.WindowArtRef());
    }
    const auto* caption = placement.WindowCaptionRef();
    SetText(headerCaption_, caption != nullptr ? caption->Value() : std::string());
    if (auto timer = timer_.lock()) {
        auto clock = ServiceLocator::Instance().GetInstance<CloudTimeManager>();
        timer->SetContent(Localization::Get("caption_end_in"), clock != nullptr ? clock->DayStartAt(1) : 0);
    }
    if (auto element = left_.lock()) element->SetContent(placement.Offer1Ref());
    if (auto element = right_.lock()) element->SetContent(placement.Offer2Ref());
}

const Platform::SerializedMembers<UIPopupOfferLobbyCurrencyContent>& UIPopupOfferLobbyCurrencyContent::Serialized() {
    using T = UIPopupOfferLobbyCurrencyContent;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::headerImage_>("_headerImage"), M::Member<&T::headerCaption_>("_headerCaption"),
                           M::Member<&T::timer_>("_timer"), M::Member<&T::left_>("_left"),
                           M::Member<&T::right_>("_right")};
    return members;
}

// ---- the popup

UISetupPopupOfferLobbyCurrency::~UISetupPopupOfferLobbyCurrency() = default;
UIPopupOfferLobbyCurrency::UIPopupOfferLobbyCurrency() = default;
UIPopupOfferLobbyCurrency::~UIPopupOfferLobbyCurrency() = default;

void UIPopupOfferLobbyCurrency::Initialize() {
    UIPopupBase::Initialize();
    if (auto content = content_.lock()) content->OnTimerExpired.Subscribe([this] { Close(); });
}

bool UIPopupOfferLobbyCurrency::SetContent(UISetupPopupOfferLobbyCurrency& setup) {
    if (setup.Placement == nullptr) throw Ember::ArgumentNullException("The popup needs a placement", "Placement");
    if (auto content = content_.lock()) content->SetContent(*setup.Placement, true);
    return true;
}

const Platform::SerializedMembers<UIPopupOfferLobbyCurrency>& UIPopupOfferLobbyCurrency::Serialized() {
    using T = UIPopupOfferLobbyCurrency;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"), M::Member<&T::content_>("_content")};
    return members;
}

void RegisterLobbyOfferPopupTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<UIPopupOfferLobbyCurrencyElement>();
        ResourceTypes::Register<UIPopupOfferLobbyCurrencyContent>();
        ResourceTypes::Register<UIPopupOfferLobbyCurrency>();
        UIManager::RegisterOverlayClass<UIPopupOfferLobbyCurrency>();
        UIManager::RegisterSetupClass<UISetupPopupOfferLobbyCurrency>();
    });
}

}  // namespace Client
