#pragma once
// The one settings asset the shop, offer and reward windows make their price buttons with: a
// currency price gets a currency button (plain, or captioned when asked), a store price the
// in-app button.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/config/settings/SettingsAssets.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/ui/shop/PurchaseButtons.h"
#include "platform/Resource.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class SceneNode;
}
namespace Model::Configs {
class CurrencyConfig;
}
namespace Meta::Managers {
class IOfferCriteria;
class IOfferPrice;
class IShopOffer;
class OfferPriceCurrency;
}  // namespace Meta::Managers

namespace Client {

class UniversalPurchaseButtonCreatorOptions {
public:
    UniversalPurchaseButtonCreatorOptions(std::optional<std::string> customLocalization, UIButtonStyle defaultStyle,
                                          UIButtonStyle notEnoughStyle, double strokedMultiplier = 0.0)
        : CustomLocalization(std::move(customLocalization)),
          DefaultStyle(defaultStyle),
          NotEnoughStyle(notEnoughStyle),
          StrokedMultiplier(strokedMultiplier) {}

    // The caption of the captioned button; none or empty for no caption.
    const std::optional<std::string> CustomLocalization;
    const UIButtonStyle DefaultStyle;
    const UIButtonStyle NotEnoughStyle;
    // Above 0: a store price shows crossed out, multiplied by it.
    const double StrokedMultiplier;
};

class IUniversalPurchaseButtonCreatorDataProvider {
public:
    virtual ~IUniversalPurchaseButtonCreatorDataProvider();
    virtual const Meta::Managers::IOfferPrice* Price() const = 0;
    virtual const Meta::Managers::IOfferCriteria* OfferCriteria() const = 0;
    virtual bool IsPromoFlag() const = 0;
    virtual const ITransactionSource* TransactionSource() const = 0;
    virtual const std::optional<UniversalPurchaseButtonCreatorOptions>& Options() const = 0;
    // The implementation's declared type name, for messages.
    virtual std::string_view DeclaredTypeName() const = 0;
};

class IUniversalPurchaseButtonCreatorAnalyticsDataProvider {
public:
    virtual ~IUniversalPurchaseButtonCreatorAnalyticsDataProvider();
    virtual std::string AnalyticsSource() const = 0;
};

// What a shop offer had when the provider was made; later changes are not seen.
class DefaultButtonInappDataProvider final : public IUniversalPurchaseButtonCreatorDataProvider {
public:
    DefaultButtonInappDataProvider(const Meta::Managers::IShopOffer& shopOffer, const ITransactionSource* transactionSource,
                                   std::optional<UniversalPurchaseButtonCreatorOptions> options = std::nullopt);

    const Meta::Managers::IOfferPrice* Price() const override { return price_; }
    const Meta::Managers::IOfferCriteria* OfferCriteria() const override { return criteria_; }
    bool IsPromoFlag() const override { return isPromoFlag_; }
    const ITransactionSource* TransactionSource() const override { return transactionSource_; }
    const std::optional<UniversalPurchaseButtonCreatorOptions>& Options() const override { return options_; }
    std::string_view DeclaredTypeName() const override;

private:
    const Meta::Managers::IOfferPrice* price_;
    const Meta::Managers::IOfferCriteria* criteria_;
    bool isPromoFlag_;
    const ITransactionSource* transactionSource_;
    std::optional<UniversalPurchaseButtonCreatorOptions> options_;
};

class DefaultButtonInappAnalyticsDataProvider final : public IUniversalPurchaseButtonCreatorAnalyticsDataProvider {
public:
    explicit DefaultButtonInappAnalyticsDataProvider(std::string analyticsSource)
        : analyticsSource_(std::move(analyticsSource)) {}
    std::string AnalyticsSource() const override { return analyticsSource_; }

private:
    std::string analyticsSource_;
};

class UniversalPurchaseButtonCreator final : public SettingsAssetSingleton<UniversalPurchaseButtonCreator> {
public:
    static std::string GetResourcesPath() { return "SettingsAssetSingletons/UniversalPurchaseButtonCreator"; }

    // A copy of the template the price asks for, under parent. A provider without a price, or
    // with a price of another kind, fails and nothing is made.
    std::shared_ptr<UIButtonController> CreateButton(
        const std::shared_ptr<const IUniversalPurchaseButtonCreatorDataProvider>& dataProvider,
        Platform::SceneNode& parent,
        const IUniversalPurchaseButtonCreatorAnalyticsDataProvider* analyticsProvider = nullptr) const;
    std::shared_ptr<UICurrencyButtonController> CreateButtonPriceCurrency(
        const Meta::Managers::OfferPriceCurrency& price, Platform::SceneNode& parent,
        const Meta::Managers::IOfferCriteria* offerCriteria, const ITransactionSource* transactionSource,
        std::optional<std::string> analyticsSource,
        const std::optional<UniversalPurchaseButtonCreatorOptions>& options) const;
    // ShowHint for the hunt-medal row itself, MoveToShop for every other currency.
    static NotEnoughCurrencyMode GetDefaultNotEnoughCurrencyMode(const Model::Configs::CurrencyConfig* currency);

    std::shared_ptr<const Platform::NodeTemplate> currencyButton_;
    std::shared_ptr<const Platform::NodeTemplate> currencyButtonWithLocalization_;
    std::shared_ptr<const Platform::NodeTemplate> inappButton_;
    static const Platform::SerializedMembers<UniversalPurchaseButtonCreator>& Serialized();
};

// Registers the buttons and the creator with the resource store; calling it again changes nothing.
void RegisterShopAssetTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::DefaultButtonInappDataProvider, "Client.DefaultButtonInappDataProvider")
EMBER_TYPE_NAME(Client::UniversalPurchaseButtonCreator, "Client.UniversalPurchaseButtonCreator")
