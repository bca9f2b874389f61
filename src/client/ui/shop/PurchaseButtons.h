#pragma once
// The purchase buttons the creator makes. Until the shop screens land they are small views
// that keep what they are given, for the screens and the tests to read.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/core/ITransaction.h"
#include "client/ui/framework/NotEnoughCurrencyMode.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class CurrencyConfig;
}
namespace Meta::Managers {
class IOfferCriteria;
}

namespace Client {

class IUniversalPurchaseButtonCreatorDataProvider;

// The owner that runs and recognises a purchase transaction.
using ITransactionSource = Shop::ITransactionSource;

class UIButtonController : public Platform::Component {
public:
    ~UIButtonController() override;
    void SetNotEnoughCurrencyMode(NotEnoughCurrencyMode mode) { notEnoughCurrencyMode_ = mode; }
    NotEnoughCurrencyMode GetNotEnoughCurrencyMode() const { return notEnoughCurrencyMode_; }

private:
    NotEnoughCurrencyMode notEnoughCurrencyMode_ = NotEnoughCurrencyMode::Nothing;
};

class UICurrencyButtonController : public UIButtonController {
public:
    struct Content {
        const Model::Configs::CurrencyConfig* Currency = nullptr;
        int32_t Amount = 0;
        const Meta::Managers::IOfferCriteria* OfferCriteria = nullptr;
        const ITransactionSource* TransactionSource = nullptr;
        std::optional<std::string> AnalyticsSource;
    };

    ~UICurrencyButtonController() override;
    void SetStyles(UIButtonStyle defaultStyle, UIButtonStyle notEnoughStyle);
    void SetContent(const Model::Configs::CurrencyConfig* currency, int32_t amount,
                    const Meta::Managers::IOfferCriteria* offerCriteria, const ITransactionSource* transactionSource,
                    std::optional<std::string> analyticsSource);

    UIButtonStyle DefaultStyle() const { return defaultStyle_; }
    UIButtonStyle NotEnoughStyle() const { return notEnoughStyle_; }
    const std::optional<Content>& GivenContent() const { return content_; }
    // The free look for an amount below 1.
    bool ShowsFree() const { return content_ && content_->Amount < 1; }

    UIButtonStyle defaultStyle_ = UIButtonStyle::Gold;
    UIButtonStyle notEnoughStyle_ = UIButtonStyle::Gray;
    static const Platform::SerializedMembers<UICurrencyButtonController>& Serialized();

private:
    std::optional<Content> content_;
};

class UICurrencyButtonControllerWithCaption final : public UICurrencyButtonController {
public:
    ~UICurrencyButtonControllerWithCaption() override;
    void SetCaption(std::string text) { caption_ = std::move(text); }
    const std::string& Caption() const { return caption_; }
    static const Platform::SerializedMembers<UICurrencyButtonControllerWithCaption>& Serialized();

private:
    std::string caption_;
};

class UIInappButtonController final : public UIButtonController {
public:
    ~UIInappButtonController() override;
    void SetContent(std::shared_ptr<const IUniversalPurchaseButtonCreatorDataProvider> dataProvider);
    const std::shared_ptr<const IUniversalPurchaseButtonCreatorDataProvider>& DataProvider() const { return dataProvider_; }
    static const Platform::SerializedMembers<UIInappButtonController>& Serialized();

private:
    std::shared_ptr<const IUniversalPurchaseButtonCreatorDataProvider> dataProvider_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIButtonController, "Client.UIButtonController")
EMBER_TYPE_NAME(Client::UICurrencyButtonController, "Client.UICurrencyButtonController")
EMBER_TYPE_NAME(Client::UICurrencyButtonControllerWithCaption, "Client.UICurrencyButtonControllerWithCaption")
EMBER_TYPE_NAME(Client::UIInappButtonController, "Client.UIInappButtonController")
