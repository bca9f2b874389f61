/*
 * Asks the player to confirm buying one formation slot and passes the purchase to the formation
 * client. SetContent keeps the slot's config and fills the caption and price button from it; the
 * price button's click then buys that same config.
 */
#include "client/ui/army/UIPopupFormationsBuy.h"

#include <optional>
#include <string>

#include "base/Format.h"
#include "client/battle/army/FormationServiceClient.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/battle/PlayerFormationConfig.h"
#include "platform/ui/Label.h"

namespace Client {

UISetupPopupFormationsBuy::UISetupPopupFormationsBuy(const Model::Configs::PlayerFormationConfig* formationConfigToBuy)
    : FormationConfigToBuy(formationConfigToBuy) {}
UISetupPopupFormationsBuy::~UISetupPopupFormationsBuy() = default;

UIPopupFormationsBuy::UIPopupFormationsBuy() = default;
UIPopupFormationsBuy::~UIPopupFormationsBuy() = default;

const Platform::SerializedMembers<UIPopupFormationsBuy>& UIPopupFormationsBuy::Serialized() {
    using T = UIPopupFormationsBuy;
    using M = Platform::SerializedMembers<T>;
    // buttonClose_ comes from the popup base; the other three are this class's own.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::captionConfirmation_>("_captionConfirmation"),
                           M::Member<&T::buttonCancel_>("_buttonCancel"),
                           M::Member<&T::buttonCurrencyPrice_>("_buttonCurrencyPrice")};
    return members;
}

void UIPopupFormationsBuy::Initialize() {
    UIPopupBase<UISetupPopupFormationsBuy>::Initialize();
    if (auto button = buttonCancel_.lock())
        button->OnClick.Subscribe([this] { Close(); });
    if (auto button = buttonCurrencyPrice_.lock())
        button->OnClick.Subscribe([this] { BuyClick(); });
}

bool UIPopupFormationsBuy::SetContent(UISetupPopupFormationsBuy& setup) {
    // Stored before the null test, so a setup without a config also clears the one from an earlier
    // showing, and BuyClick then does nothing.
    config_ = setup.FormationConfigToBuy;
    if (config_ == nullptr)
        return false;
    // Order counts from 0, so Order 2 is shown as slot 3. Adding in uint32_t avoids signed
    // overflow at the largest value. The slot list numbers by sorted position instead, so both
    // agree while Order runs 0, 1, 2 without gaps.
    const int32_t slotNumber = static_cast<int32_t>(static_cast<uint32_t>(config_->Order()) + 1U);
    if (auto caption = captionConfirmation_.lock()) {
        caption->SetText(Ember::Format(Localization::Get("caption_formation_slot_buy_confirmation"),
                                       NumFormatExtensions::ToStringLeadingSpaces(config_->PriceCurrencyAmount()),
                                       slotNumber));
    }
    if (auto button = buttonCurrencyPrice_.lock())
        button->SetContent(config_->PriceCurrencyIdRef(), config_->PriceCurrencyAmount(), AnalyticsSource);
    return true;
}

void UIPopupFormationsBuy::BuyClick() {
    if (config_ == nullptr)
        return;
    // Filled by the client when it refuses; if it gives no reason, the hint text is empty.
    std::optional<std::string> message;
    if (ServiceLocator::Instance().GetInstance<FormationServiceClient>()->TryBuyFormation(*config_, message)) {
        Close();
        return;
    }
    UIManager::Instance()->ShowHint(message.value_or(std::string()));
}

}  // namespace Client
