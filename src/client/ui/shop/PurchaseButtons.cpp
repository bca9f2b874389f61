#include "client/ui/shop/PurchaseButtons.h"

#include <utility>

namespace Client {

UIButtonController::~UIButtonController() = default;
UICurrencyButtonController::~UICurrencyButtonController() = default;
UICurrencyButtonControllerWithCaption::~UICurrencyButtonControllerWithCaption() = default;
UIInappButtonController::~UIInappButtonController() = default;

void UICurrencyButtonController::SetStyles(UIButtonStyle defaultStyle, UIButtonStyle notEnoughStyle) {
    defaultStyle_ = defaultStyle;
    notEnoughStyle_ = notEnoughStyle;
}

void UICurrencyButtonController::SetContent(const Model::Configs::CurrencyConfig* currency, int32_t amount,
                                            const Meta::Managers::IOfferCriteria* offerCriteria,
                                            const ITransactionSource* transactionSource,
                                            std::optional<std::string> analyticsSource) {
    content_ = Content{currency, amount, offerCriteria, transactionSource, std::move(analyticsSource)};
}

const Platform::SerializedMembers<UICurrencyButtonController>& UICurrencyButtonController::Serialized() {
    using M = Platform::SerializedMembers<UICurrencyButtonController>;
    static const M members{
        M::Member<&UICurrencyButtonController::defaultStyle_>("_defaultStyle"),
        M::Member<&UICurrencyButtonController::notEnoughStyle_>("_notEnoughStyle"),
    };
    return members;
}

const Platform::SerializedMembers<UICurrencyButtonControllerWithCaption>&
UICurrencyButtonControllerWithCaption::Serialized() {
    using M = Platform::SerializedMembers<UICurrencyButtonControllerWithCaption>;
    static const M members{
        M::Member<&UICurrencyButtonControllerWithCaption::defaultStyle_>("_defaultStyle"),
        M::Member<&UICurrencyButtonControllerWithCaption::notEnoughStyle_>("_notEnoughStyle"),
    };
    return members;
}

void UIInappButtonController::SetContent(std::shared_ptr<const IUniversalPurchaseButtonCreatorDataProvider> dataProvider) {
    dataProvider_ = std::move(dataProvider);
}

const Platform::SerializedMembers<UIInappButtonController>& UIInappButtonController::Serialized() {
    static const Platform::SerializedMembers<UIInappButtonController> members{};
    return members;
}

}  // namespace Client
