/*
 * Builds the price button that fits an offer and puts it under a given parent node. CreateButton
 * looks at the run-time class of the price: a currency price is unpacked and passed to
 * CreateButtonPriceCurrency, an in-app price gets a button that receives the whole data provider.
 * Both routes instantiate a template through Copy, and the templates come from the creator's
 * serialized members. RegisterShopAssetTypes makes the shop's component classes known to the
 * resource system.
 */
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"

#include "client/ui/shop/UIPopupNetworkErrorTransaction.h"
#include "client/ui/shop/OfferCardTypes.h"
#include "client/ui/shop/UITransactionHandler.h"
#include "client/ui/shop/currency/UICurrency.h"

#include <mutex>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/SingletonMandatory.h"
#include "config/economy/IOffer.h"
#include "meta/economy/CurrencyAlias.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/resources/ResourceTypes.h"
#include "services/ServiceLocatorCore.h"
#include "services/economy/IOfferPrice.h"
#include "services/economy/IShopOffer.h"

namespace Client {

namespace {

// Instantiates the template under the parent and returns the first component that is a Button or
// derives from it, in the order the node lists them. The member argument only serves the error
// texts, so that a failure names the field to look at.
template <typename Button>
std::shared_ptr<Button> Copy(const std::shared_ptr<const Platform::NodeTemplate>& original, Platform::SceneNode& parent,
                             const char* member) {
    // Checked before instantiating, so a template that isn't set leaves nothing under the parent.
    if (!original) throw Ember::NullReferenceException(Ember::Format("UniversalPurchaseButtonCreator has no {0}", member));
    auto& node = Platform::Engine::Current()->Instantiate(*original, &parent);
    for (const auto& component : node.Components()) {
        if (auto button = std::dynamic_pointer_cast<Button>(component)) return button;
    }
    throw Ember::NullReferenceException(
        Ember::Format("The template of {0} has no {1}", member, Ember::TypeName<Button>()));
}

}  // namespace

IUniversalPurchaseButtonCreatorDataProvider::~IUniversalPurchaseButtonCreatorDataProvider() = default;
IUniversalPurchaseButtonCreatorAnalyticsDataProvider::~IUniversalPurchaseButtonCreatorAnalyticsDataProvider() = default;

// Takes what the button needs from the offer once, at construction. An offer without a config
// counts as not promoted. The transaction source comes as a raw pointer, so the caller has to keep
// it alive for as long as the provider is in use.
DefaultButtonInappDataProvider::DefaultButtonInappDataProvider(const Meta::Managers::IShopOffer& shopOffer,
                                                               const ITransactionSource* transactionSource,
                                                               std::optional<UniversalPurchaseButtonCreatorOptions> options)
    : price_(shopOffer.Price()),
      criteria_(shopOffer.Criteria()),
      isPromoFlag_(shopOffer.OfferConfig() != nullptr && shopOffer.OfferConfig()->IsPromoFlag()),
      transactionSource_(transactionSource),
      options_(std::move(options)) {}

std::string_view DefaultButtonInappDataProvider::DeclaredTypeName() const {
    return Ember::TypeName<DefaultButtonInappDataProvider>();
}

std::shared_ptr<UIButtonController> UniversalPurchaseButtonCreator::CreateButton(
    const std::shared_ptr<const IUniversalPurchaseButtonCreatorDataProvider>& dataProvider, Platform::SceneNode& parent,
    const IUniversalPurchaseButtonCreatorAnalyticsDataProvider* analyticsProvider) const {
    if (!dataProvider) throw Ember::ArgumentNullException("dataProvider");
    const auto* price = dataProvider->Price();
    // The cast also gives null for a null price, so a provider without a price passes both tests
    // and ends in the exception at the bottom, which names the provider's type and not the
    // price's.
    if (const auto* currency = dynamic_cast<const Meta::Managers::OfferPriceCurrency*>(price)) {
        // Stays empty without an analytics provider, which keeps "no source" distinct from an
        // empty source name. An in-app price never reads it.
        std::optional<std::string> analyticsSource;
        if (analyticsProvider != nullptr) analyticsSource = analyticsProvider->AnalyticsSource();
        return CreateButtonPriceCurrency(*currency, parent, dataProvider->OfferCriteria(),
                                         dataProvider->TransactionSource(), std::move(analyticsSource),
                                         dataProvider->Options());
    }
    if (dynamic_cast<const Meta::Managers::OfferPriceInApp*>(price) != nullptr) {
        auto button = Copy<UIInappButtonController>(inappButton_, parent, "_inappButton");
        // The button gets the shared provider itself, so unlike the currency route it can go on
        // reading price and options from it.
        button->SetContent(dataProvider);
        return button;
    }
    throw Ember::Exception(
        Ember::Format("Price button cant be created for type [{0}]", dataProvider->DeclaredTypeName()));
}

std::shared_ptr<UICurrencyButtonController> UniversalPurchaseButtonCreator::CreateButtonPriceCurrency(
    const Meta::Managers::OfferPriceCurrency& price, Platform::SceneNode& parent,
    const Meta::Managers::IOfferCriteria* offerCriteria, const ITransactionSource* transactionSource,
    std::optional<std::string> analyticsSource, const std::optional<UniversalPurchaseButtonCreatorOptions>& options) const {
    std::shared_ptr<UICurrencyButtonController> button;
    // Three cases lead to the plain button: no options, options without a caption, and a caption
    // that is an empty string. In the last two the styles are still applied; without options the
    // template keeps its own.
    if (!options || !options->CustomLocalization || options->CustomLocalization->empty()) {
        button = Copy<UICurrencyButtonController>(currencyButton_, parent, "_currencyButton");
        if (options) button->SetStyles(options->DefaultStyle, options->NotEnoughStyle);
    } else {
        // Options are known to be present in this branch, so they are read without another test.
        // The captioned controller derives from the plain one, which lets both branches share the
        // calls below.
        auto captioned = Copy<UICurrencyButtonControllerWithCaption>(currencyButtonWithLocalization_, parent,
                                                                     "_currencyButtonWithLocalization");
        captioned->SetCaption(*options->CustomLocalization);
        captioned->SetStyles(options->DefaultStyle, options->NotEnoughStyle);
        button = captioned;
    }
    button->SetContent(price.Currency, price.Amount, offerCriteria, transactionSource, std::move(analyticsSource));
    // Replaces whatever mode the template came with; a caller wanting another one sets it on the
    // returned button.
    button->SetNotEnoughCurrencyMode(GetDefaultNotEnoughCurrencyMode(price.Currency));
    return button;
}

NotEnoughCurrencyMode UniversalPurchaseButtonCreator::GetDefaultNotEnoughCurrencyMode(
    const Model::Configs::CurrencyConfig* currency) {
    auto alias = SingletonMandatory<Meta::Core::ServiceLocation::ServiceLocatorCore>::Instance()
                     .GetInstance<Meta::Managers::CurrencyAlias>();
    if (!alias) throw Ember::NullReferenceException("CurrencyAlias is not registered");
    // Compares addresses, not contents: the currency must be the very config object the alias
    // returns, and an equal copy would be sent to the shop. Every currency other than HuntMedal
    // gets MoveToShop.
    return currency == alias->HuntMedal() ? NotEnoughCurrencyMode::ShowHint : NotEnoughCurrencyMode::MoveToShop;
}

const Platform::SerializedMembers<UniversalPurchaseButtonCreator>& UniversalPurchaseButtonCreator::Serialized() {
    using M = Platform::SerializedMembers<UniversalPurchaseButtonCreator>;
    // Built on the first call and shared afterwards. The strings are the serialized names and are
    // independent of the C++ field names, so renaming a field leaves its string as it is.
    static const M members{
        M::Member<&UniversalPurchaseButtonCreator::currencyButton_>("_currencyButton"),
        M::Member<&UniversalPurchaseButtonCreator::currencyButtonWithLocalization_>("_currencyButtonWithLocalization"),
        M::Member<&UniversalPurchaseButtonCreator::inappButton_>("_inappButton"),
    };
    return members;
}

void RegisterShopAssetTypes() {
    static std::once_flag once;
    // Later calls do nothing, and a call made at the same time waits until the first has finished.
    // If a registration throws, the flag stays unset and the next call starts again from the first
    // line. Nothing called inside may call RegisterShopAssetTypes again, as that would deadlock.
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UICurrencyButtonView>();
        Platform::ResourceTypes::Register<UIInappButtonView>();
        Platform::ResourceTypes::Register<UICurrencyButtonController>();
        Platform::ResourceTypes::Register<UICurrencyButtonControllerWithCaption>();
        Platform::ResourceTypes::Register<UIInappButtonController>();
        Platform::ResourceTypes::Register<UniversalPurchaseButtonCreator>();
        Platform::ResourceTypes::Register<UITransactionHandler>();
        Platform::ResourceTypes::Register<UIPopupNetworkErrorTransaction>();
        RegisterCurrencyBarTypes();
        RegisterOfferCardTypes();
    });
}

}  // namespace Client
