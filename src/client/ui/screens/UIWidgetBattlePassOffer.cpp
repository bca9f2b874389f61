/*
 * Puts an in-app offer button in the widget column and makes the widget model behind it.
 * Initialize registers that model with the widgets service under a text built from the shop's
 * current offers, and TearDown takes it out again. A tap builds the same text afresh for an
 * analytics event, then opens the rewards popup.
 */
#include "client/ui/screens/UIWidgetBattlePassOffer.h"

#include <algorithm>

#include "client/core/AnalyticsManager.h"
#include "client/core/ServiceLocator.h"
#include "client/features/widgets/Widget.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/OfferPremiumBattlepassConfig.h"
#include "config/economy/RewardPremiumBattlepassConfig.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ShopOffers.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"

namespace Client {

UIWidgetBattlePassOffer::UIWidgetBattlePassOffer() = default;
UIWidgetBattlePassOffer::~UIWidgetBattlePassOffer() = default;

std::string UIWidgetBattlePassOffer::WidgetTypeName() const { return DeclaredName<UIWidgetBattlePassOffer>(); }

const Platform::SerializedMembers<UIWidgetBattlePassOffer>& UIWidgetBattlePassOffer::Serialized() {
    using T = UIWidgetBattlePassOffer;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::content_>("_content"), M::Member<&T::button_>("_button")};
    return members;
}

// With a normal type of "n", offers ("a", type n, 10 extra levels), ("b", type p, 0) and ("c",
// type n, 0) give "c/a": b is dropped and c sorts ahead of a. No match gives an empty text.
std::string UIWidgetBattlePassOffer::InappText(const std::vector<Offer>& offers,
                                               const std::optional<std::string>& normalTypeId) {
    std::vector<Offer> normal;
    for (const auto& offer : offers) {
        // An offer without a reward is dropped here, so the sort below can read the reward
        // unchecked.
        if (offer.second != nullptr && offer.second->BattlepassTypeId() == normalTypeId) normal.push_back(offer);
    }
    std::stable_sort(normal.begin(), normal.end(), [](const Offer& a, const Offer& b) {
        return a.second->ExtraLevels() < b.second->ExtraLevels();
    });
    std::string text;
    for (const auto& offer : normal) {
        if (!text.empty()) text += "/";
        text += offer.first;
    }
    return text;
}

std::string UIWidgetBattlePassOffer::CurrentInappText() {
    auto& locator = ServiceLocator::Instance();
    auto offers = locator.GetInstance<Meta::Managers::OfferService>();
    auto configs = locator.GetInstance<Model::Configs::IConfigManager>();
    // A missing service or alias config gives the same empty text as having no matching offers.
    if (!offers || !configs || configs->Alias() == nullptr) return {};
    std::vector<Offer> found;
    for (const auto& offer : offers->GetOffersOfType<Meta::Managers::BankOfferBattlepassPremium>()) {
        // An offer whose config is of another type fails the cast and is left out.
        const auto* config = dynamic_cast<const Model::Configs::OfferPremiumBattlepassConfig*>(offer->OfferConfig());
        if (config != nullptr) found.emplace_back(config->Key(), config->RewardIdRef());
    }
    return InappText(found, configs->Alias()->BattlepassNormalTypeId());
}

void UIWidgetBattlePassOffer::Initialize() {
    if (auto button = button_.lock()) button->OnClick.Subscribe([this] { OnTap(); });
    if (auto widgets = ServiceLocator::Instance().GetInstance<WidgetsService>()) {
        SetWidget(&widgets->AddMadeWidget<WidgetBattlePassOffer>(*this, CurrentInappText()));
    }
}

void UIWidgetBattlePassOffer::Activate() {
    // Always available: shown and counted in the layout.
    if (auto* node = content_.Get()) Platform::Engine::Current()->SetActive(*node, true);
}

void UIWidgetBattlePassOffer::TearDown() {
    if (GetWidget() == nullptr) return;
    // The widgets service may already be gone; the view's pointer is cleared either way, which
    // also makes a second call do nothing.
    if (auto widgets = ServiceLocator::Instance().GetInstance<WidgetsService>()) widgets->RemoveWidget(GetWidget());
    SetWidget(nullptr);
}

void UIWidgetBattlePassOffer::OnTap() {
    const auto& analytics = AnalyticsManager::Instance();
    // Sent before the popup opens, so the screen is read while the player is still where the tap
    // happened.
    analytics->TrackEvent("inapp_open", {{"name", "battle_pass"},
                                         {"screen", analytics->GetCurrentScreenForAnalytics()},
                                         {"inapp_id", CurrentInappText()}});
    Open();
}

void UIWidgetBattlePassOffer::Open() {
    // The popup lives in the shop's folder: opened by its registered names.
    const auto makeSetup = UIManager::FindSetupClass("Client.UISetupPopupBattlePassOfferRewards");
    // With no setup class registered under that name the popup is still requested, with a null
    // setup.
    UIManager::Instance()->ActivatePopupByName("Client.UIPopupBattlePassOfferRewards",
                                               makeSetup != nullptr ? makeSetup() : nullptr);
}

}  // namespace Client
