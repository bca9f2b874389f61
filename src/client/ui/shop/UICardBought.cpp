/*
 * Runs the panel shown after a card purchase. SetContent starts a card: it clears the completed
 * flag, then compares the wallet's lucky points with the current lucky chest's price to offer
 * either lucky time or the next card chest. From there the buttons drive it: a click sends an open
 * command, ends the card through Complete, or does both. Buttons, slider and text are held weakly
 * and locked at each use, so one that is gone is skipped.
 */
#include "client/ui/shop/UICardBought.h"

#include <string>

#include "client/core/FindService.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/core/logging/ILog.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/UICardPurchaseViews.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/CardChestConfig.h"
#include "config/economy/CardChestSequenceConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/LuckyChestSequenceConfig.h"
#include "meta/economy/CardChestService.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "meta/economy/LuckyChestService.h"
#include "meta/progression/ContentManager.h"
#include "platform/ui/Label.h"
#include "records/economy/EconomyCommands.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client {

namespace {

// Looked up on each call, unlike the three services further down, which the panel keeps once
// found.
std::shared_ptr<Meta::Managers::IPlayerWalletManager> Wallet() {
    return FindService<Meta::Managers::IPlayerWalletManager>(ServiceLocator::Instance());
}

// Answers false when the config manager, the alias config, its content reference or the content
// manager is missing, so the next card is offered only on a definite unlock.
bool IsBuyNextUnlocked() {
    auto& locator = ServiceLocator::Instance();
    const auto configs = FindService<Model::Configs::IConfigManager>(locator);
    const auto contents = FindService<Meta::Managers::ContentManager>(locator);
    const auto* alias = configs != nullptr ? configs->Alias() : nullptr;
    const auto* content = alias != nullptr ? alias->ContentBuyNextButtonRef() : nullptr;
    return content != nullptr && contents != nullptr && contents->IsUnlocked(*content);
}

}  // namespace

UICardBought::UICardBought() = default;
UICardBought::~UICardBought() = default;

const Platform::SerializedMembers<UICardBought>& UICardBought::Serialized() {
    using T = UICardBought;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::luckyContainer_>("_luckyContainer"),
                           M::Member<&T::luckyBonusNumberText_>("_luckyBonusNumberText"),
                           M::Member<&T::uiLuckyPointsSlider_>("_uiLuckyPointsSlider"),
                           M::Member<&T::buttonOk_>("_buttonOk"),
                           M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::buttonOpenNext_>("_buttonOpenNext"),
                           M::Member<&T::buttonLuckyTime_>("_buttonLuckyTime")};
    return members;
}

void UICardBought::Initialize() {
    // OK and close share one handler, and clicking both is harmless because Complete acts once per
    // card.
    if (auto button = buttonOk_.lock()) button->OnClick.Subscribe([this] { Complete(); });
    if (auto button = buttonClose_.lock()) button->OnClick.Subscribe([this] { Complete(); });
    if (auto button = buttonOpenNext_.lock()) button->OnClick.Subscribe([this] { OnOpenNextClicked(); });
    if (auto button = buttonLuckyTime_.lock()) button->OnClick.Subscribe([this] { OnLuckyTimeClicked(); });
}

void UICardBought::Subscribe() {
    // The flag keeps a repeated call from registering the handler twice, and lets Unsubscribe do
    // nothing when there was no registration.
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Meta::BusEvents::EventCurrencyChanged>(this, &UICardBought::OnCurrencyChanged);
}

void UICardBought::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Meta::BusEvents::EventCurrencyChanged>(this, &UICardBought::OnCurrencyChanged);
}

// Keeps the service after the first successful lookup. A failed lookup leaves the field null, so
// the next call tries again and callers must check the result. The two getters below work the same
// way.
Meta::Managers::CardChestService* UICardBought::CardChests() {
    if (cardChestService_ == nullptr) {
        cardChestService_ = FindService<Meta::Managers::CardChestService>(ServiceLocator::Instance());
    }
    return cardChestService_.get();
}

Meta::Managers::LuckyChestService* UICardBought::LuckyChests() {
    if (luckyChestService_ == nullptr) {
        luckyChestService_ = FindService<Meta::Managers::LuckyChestService>(ServiceLocator::Instance());
    }
    return luckyChestService_.get();
}

Meta::Managers::CurrencyAlias* UICardBought::Alias() {
    if (currencyAlias_ == nullptr) {
        currencyAlias_ = FindService<Meta::Managers::CurrencyAlias>(ServiceLocator::Instance());
    }
    return currencyAlias_.get();
}

void UICardBought::SetContent(const Model::Configs::CardChestConfig* cardChestConfig,
                              const Model::Configs::TroopsConfig* troopsConfig, float luckyModifier,
                              int32_t luckyPoints) {
    // Has to be set before SetButtons runs, which uses the star count to find the next chest. A
    // missing chest config counts as 0 stars.
    starsCount_ = cardChestConfig != nullptr ? cardChestConfig->Stars() : 0;
    // Kept as a plain pointer that the panel does not own, so the config must live as long as
    // TroopsConfig() may be read.
    troopsConfig_ = troopsConfig;
    luckyPoints_ = luckyPoints;
    isCompleted_ = false;
    SetButtons(luckyPoints);
    SetLuckyBonus(luckyModifier);
}

// Expects the points of this purchase to be in the wallet already. With a balance of 120, 20
// points added and a price of 150, the bar runs from 100 to 120 out of 150.
void UICardBought::SetButtons(int32_t added) {
    auto* alias = Alias();
    const auto wallet = Wallet();
    auto* points = alias != nullptr ? alias->LuckyPoints() : nullptr;
    const int32_t to = wallet != nullptr && points != nullptr ? wallet->Get(*points) : 0;
    auto* lucky = LuckyChests();
    const auto* luckyStep = lucky != nullptr ? lucky->GetCurrentChest() : nullptr;
    const int32_t price = luckyStep != nullptr ? luckyStep->LuckyPointsPrice() : 0;
    if (auto slider = uiLuckyPointsSlider_.lock()) {
        slider->SetContent(static_cast<float>(to - added), static_cast<float>(to), static_cast<float>(price));
    }
    auto openNext = buttonOpenNext_.lock();
    auto luckyTime = buttonLuckyTime_.lock();
    // Cleared before the early return below. Otherwise the price of an earlier card would survive
    // while lucky time is offered, and NextPrice and OnCurrencyChanged would still use it.
    nextPrice_.reset();
    // Without a lucky chest there is no lucky time to offer.
    if (luckyStep != nullptr && to >= price) {
        // The two offers exclude each other. At a price of 150, a balance of exactly 150 is enough
        // to show lucky time and hide open-next.
        if (luckyTime) NodeActivation::SetActive(luckyTime->Node(), true);
        if (openNext) NodeActivation::SetActive(openNext->Node(), false);
        return;
    }
    if (luckyTime) NodeActivation::SetActive(luckyTime->Node(), false);
    if (IsBuyNextUnlocked()) {
        auto* cards = CardChests();
        const auto* next = cards != nullptr ? cards->GetNextCardChestToBuy(starsCount_) : nullptr;
        if (next != nullptr && alias != nullptr) nextPrice_ = Model::Configs::CurrencyPrice{alias->Soft(), next->PriceSoft()};
    }
    // The price is stored before this check, so NextPrice gives the same answer whether or not the
    // button exists.
    if (openNext == nullptr) return;
    NodeActivation::SetActive(openNext->Node(), nextPrice_.has_value());
    if (nextPrice_) openNext->SetContent(nextPrice_->Currency, nextPrice_->Amount, AnalyticsSource);
}

void UICardBought::SetLuckyBonus(float luckyModifier) {
    // The cast drops the fraction: 2.7 is shown as 2, while 1.9 becomes 1, which hides the
    // container and stores a bonus of 0.
    const auto bonus = static_cast<int32_t>(luckyModifier);
    luckyBonus_ = bonus > 1 ? bonus : 0;
    NodeActivation::SetActive(luckyContainer_, bonus > 1);
    if (auto text = luckyBonusNumberText_.lock()) text->SetText(std::to_string(bonus));
}

void UICardBought::OnCurrencyChanged(Meta::BusEvents::EventCurrencyChanged& event) {
    auto* alias = Alias();
    // Currencies are compared by pointer. An empty nextPrice_ means that open-next offers nothing,
    // so there is no button content to renew. The stored price is handed over again and not looked
    // up anew.
    if (!nextPrice_ || alias == nullptr || event.CurrencyType == nullptr || event.CurrencyType != alias->Soft()) return;
    if (auto button = buttonOpenNext_.lock()) button->SetContent(nextPrice_->Currency, nextPrice_->Amount, AnalyticsSource);
}

void UICardBought::OnOpenNextClicked() {
    auto* cards = CardChests();
    // The chest is looked up again at the click instead of being remembered from SetButtons. A
    // chest that is found also proves that cards is not null, which the GetPrice call below relies
    // on.
    const auto* next = cards != nullptr ? cards->GetNextCardChestToBuy(starsCount_) : nullptr;
    const auto* chest = next != nullptr ? next->CardChestIdRef() : nullptr;
    if (chest == nullptr) {
        LogManager::GetLogger<UICardBought>()->Error("No card available to buy");
        return;
    }
    const auto price = cards->GetPrice(*chest);
    const auto wallet = Wallet();
    if (price.Currency != nullptr && wallet != nullptr && wallet->Has(*price.Currency, price.Amount)) {
        // The panel stays: the card-draw scene shows the new card on it.
        ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(),
                                                 Meta::CommandProcessor::Commands::CardChest::CardChestOpenCommand(chest->Key()));
        return;
    }
    auto* alias = Alias();
    const auto* soft = alias != nullptr ? alias->Soft() : nullptr;
    // Reached when the price has no currency, the wallet is missing or the balance is too low. The
    // text key ends in the soft currency's key, or in nothing when that currency is unknown.
    UIManager::Instance()->ShowHint(Localization::Get("NotEnought_" + (soft != nullptr ? soft->Key() : std::string())));
}

void UICardBought::OnLuckyTimeClicked() {
    // Ends the card first, so the closing event is published before the command to open the lucky
    // chest goes out. If the card was already completed, only the command is sent.
    Complete();
    ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(),
                                             Meta::CommandProcessor::Commands::LuckyChest::LuckyChestOpenCommand());
}

void UICardBought::Complete() {
    if (isCompleted_) {
        return;
    }
    // Set before publishing, so a handler that reads IsCompleted or calls Complete again already
    // finds the card done. The flag stays up until SetContent starts another card.
    isCompleted_ = true;
    EventCardBuyPopupClosed event;
    ServiceBus::Instance().Publish(event);
}

}  // namespace Client
