/*
 * Tells the player how much of a capped currency still fits, how much goes over and what that part
 * turns into, and runs the reward's action only when the claim button is pressed. The opener hands
 * over the currency, the amount and the action in the setup; SetContent stores the action and
 * works out the numbers from the wallet. ButtonClaimClicked later runs the stored action and
 * closes, while the cancel button closes without touching it. Registration makes the popup and its
 * setup known to the resource types and the UI manager.
 */
#include "client/ui/shop/conversion/UIPopupCurrencyConversionConfirmation.h"

#include <mutex>
#include <utility>

#include "base/Format.h"
#include "client/config/settings/ClientContentSettings.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "config/economy/CurrencyConfig.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Label.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client {

UISetupPopupCurrencyConversionConfirmation::UISetupPopupCurrencyConversionConfirmation() = default;
UISetupPopupCurrencyConversionConfirmation::UISetupPopupCurrencyConversionConfirmation(
    const Model::Configs::CurrencyConfig* currency, int32_t amount, std::function<void()> rewardAction)
    : Currency(currency), Amount(amount), RewardAction(std::move(rewardAction)) {}
UISetupPopupCurrencyConversionConfirmation::~UISetupPopupCurrencyConversionConfirmation() = default;

UIPopupCurrencyConversionConfirmation::UIPopupCurrencyConversionConfirmation() = default;
UIPopupCurrencyConversionConfirmation::~UIPopupCurrencyConversionConfirmation() = default;

void UIPopupCurrencyConversionConfirmation::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonCancel_.lock()) button->OnClick.Subscribe([this] { Close(); });
    if (auto button = buttonClaim_.lock()) button->OnClick.Subscribe([this] { ButtonClaimClicked(); });
}

bool UIPopupCurrencyConversionConfirmation::SetContent(UISetupPopupCurrencyConversionConfirmation& setup) {
    claimAction_ = setup.RewardAction;
    const auto* currency = setup.Currency;
    // The lines below dereference the currency, so a default-constructed setup, whose currency is
    // null, is turned down before the wallet or a label is touched.
    if (currency == nullptr) return false;
    auto wallet = FindService<Meta::Managers::IPlayerWalletManager>(ServiceLocator::Instance());
    // Without a wallet service the player counts as holding nothing, so the room left is then the
    // whole cap.
    const int64_t held = wallet ? wallet->Get(*currency) : 0;
    const int64_t cap = currency->MaxValue();
    // The caller opens this only when the reward goes over the room left, so the excess is positive.
    const int64_t excess = setup.Amount + held - cap;
    // With a cap of 100, 90 held, a reward of 30 and a ratio of 5, the room is 10, the excess 20
    // and the converted amount 100. Only the excess is multiplied, not the whole reward.
    const int64_t converted = static_cast<int64_t>(currency->ConversionRatio()) * excess;
    if (auto caption = captionReceiveLimit_.lock()) {
        const auto products = Products::Instance();
        const std::string icon = products ? products->GetEntry(currency).AtlasKey : std::string();
        caption->SetText(Ember::Format(Localization::Get("caption_currency_limit_reached"), icon, cap - held));
    }
    if (auto cell = currencyAmountOverLimit_.lock()) cell->SetContent(currency, static_cast<int32_t>(excess));
    if (auto cell = currencyAmountConversion_.lock()) {
        cell->SetContent(currency->ConversionCurrencyRef(), static_cast<int32_t>(converted));
    }
    return true;
}

void UIPopupCurrencyConversionConfirmation::ButtonClaimClicked() {
    // Taken out first: the action may open another popup over this one.
    auto action = std::exchange(claimAction_, nullptr);
    // A second click finds the stored action empty, so one opening runs it at most once; a setup
    // without an action just closes the popup.
    if (action) action();
    Close();
}

const Platform::SerializedMembers<UIPopupCurrencyConversionConfirmation>& UIPopupCurrencyConversionConfirmation::Serialized() {
    using T = UIPopupCurrencyConversionConfirmation;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::captionReceiveLimit_>("_captionReceiveLimit"),
                           M::Member<&T::currencyAmountOverLimit_>("_currencyAmountOverLimit"),
                           M::Member<&T::currencyAmountConversion_>("_currencyAmountConversion"),
                           M::Member<&T::buttonCancel_>("_buttonCancel"),
                           M::Member<&T::buttonClaim_>("_buttonClaim")};
    return members;
}

void RegisterCurrencyConversionTypes() {
    // The flag is shared by all calls, so repeated registration from several places does the work
    // once.
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UIPopupCurrencyConversionConfirmation>();
        UIManager::RegisterOverlayClass<UIPopupCurrencyConversionConfirmation>();
        UIManager::RegisterSetupClass<UISetupPopupCurrencyConversionConfirmation>();
    });
}

}  // namespace Client
