#pragma once
// Before a reward that would bring a capped currency over its cap is taken: the room left, the
// part over the cap and what that part converts into. The reward is taken only on confirm.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class CurrencyConfig;
}
namespace Platform {
class Label;
}

namespace Client {

class UIButton;
class UICurrencyReward;

class UISetupPopupCurrencyConversionConfirmation final : public AbstractUISetup {
public:
    UISetupPopupCurrencyConversionConfirmation();
    UISetupPopupCurrencyConversionConfirmation(const Model::Configs::CurrencyConfig* currency, int32_t amount,
                                               std::function<void()> rewardAction);
    ~UISetupPopupCurrencyConversionConfirmation() override;
    std::string_view TypeName() const override { return "UISetupPopupCurrencyConversionConfirmation"; }

    const Model::Configs::CurrencyConfig* Currency = nullptr;
    int32_t Amount = 0;
    std::function<void()> RewardAction;
};

class UIPopupCurrencyConversionConfirmation final : public UIPopupBase<UISetupPopupCurrencyConversionConfirmation> {
public:
    UIPopupCurrencyConversionConfirmation();
    ~UIPopupCurrencyConversionConfirmation() override;
    // Takes the reward, then closes.
    void ButtonClaimClicked();
    static const Platform::SerializedMembers<UIPopupCurrencyConversionConfirmation>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupCurrencyConversionConfirmation& setup) override;

private:
    std::weak_ptr<Platform::Label> captionReceiveLimit_;
    std::weak_ptr<UICurrencyReward> currencyAmountOverLimit_;
    std::weak_ptr<UICurrencyReward> currencyAmountConversion_;
    std::weak_ptr<UIButton> buttonCancel_;
    std::weak_ptr<UIButton> buttonClaim_;
    std::function<void()> claimAction_;
};

void RegisterCurrencyConversionTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupPopupCurrencyConversionConfirmation, "Client.UISetupPopupCurrencyConversionConfirmation")
EMBER_TYPE_NAME(Client::UIPopupCurrencyConversionConfirmation, "Client.UIPopupCurrencyConversionConfirmation")
