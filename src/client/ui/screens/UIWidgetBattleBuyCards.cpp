/*
 * Draws a chest-buying button with its lucky points slider and carries out its tap. Drawing takes
 * one path: ReadState gathers points, the needed amount and the offers from the services, Decide
 * turns them into a Look, and Apply writes that to the nodes. A tap reads the state afresh and
 * goes through DecideTap, which puts the lucky chest first just as Decide does, so the two have to
 * change together. Bus events redraw with a sliding slider, activation without. Between drawings,
 * sliderTween_ allows an old slide to be stopped and glowShown_ allows the caption to be
 * translated again.
 */
#include "client/ui/screens/UIWidgetBattleBuyCards.h"

#include <algorithm>
#include <cmath>

#include "client/core/IClientCommandProcessor.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/logging/ILog.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/util/CollectionExtensions.h"
#include "client/util/Localization.h"
#include "config/economy/CardChestConfig.h"
#include "config/economy/CardChestSequenceConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/LuckyChestSequenceConfig.h"
#include "meta/economy/CardChestService.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "meta/economy/LuckyChestService.h"
#include "meta/progression/LevelService.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "records/economy/ChestEvents.h"
#include "records/economy/EconomyCommands.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client {

namespace {

constexpr float SliderTweenTime = 0.3f;

// A handle that resolves to no node is skipped, so a part may be left unset.
void SetNodeActive(const Platform::NodeHandle& handle, bool active) {
    if (auto* node = handle.Get()) Platform::Engine::Current()->SetActive(*node, active);
}

template <class T>
std::shared_ptr<T> Service() {
    return ServiceLocator::Instance().GetInstance<T>();
}

}  // namespace

// Used where there is no single price to show.
const Model::Configs::CurrencyPrice UIWidgetBattleBuyCards::EmptyPrice{};

UIWidgetBattleBuyCards::UIWidgetBattleBuyCards() = default;
UIWidgetBattleBuyCards::~UIWidgetBattleBuyCards() = default;

const Platform::SerializedMembers<UIWidgetBattleBuyCards>& UIWidgetBattleBuyCards::Serialized() {
    using T = UIWidgetBattleBuyCards;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::content_>("_content"),
                           M::Member<&T::uiPriceElement_>("_uiPriceElement"),
                           M::Member<&T::buttonBuyCard_>("_buttonBuyCard"),
                           M::Member<&T::sliderLuckyPoints_>("_sliderLuckyPoints"),
                           M::Member<&T::captionSlider_>("_captionSlider"),
                           M::Member<&T::sliderCaptionColorActive_>("_sliderCaptionColorActive"),
                           M::Member<&T::sliderCaptionColorInactive_>("_sliderCaptionColorInactive"),
                           M::Member<&T::imageIconDefault_>("_imageIconDefault"),
                           M::Member<&T::imageIconGray_>("_imageIconGray"),
                           M::Member<&T::imageIconClover_>("_imageIconClover"),
                           M::Member<&T::glow_>("_glow"),
                           M::Member<&T::particles_>("_particles"),
                           M::Member<&T::reminder_>("_reminder")};
    return members;
}

// A need of 0 is settled by floating-point rules: 0 / 0 is NaN, which std::clamp would let
// through, hence the separate test, while 5 / 0 is infinity and clamps to 1. In the plain case 30
// of 40 gives 0.75.
float UIWidgetBattleBuyCards::LuckyProgress(int32_t points, int32_t need) {
    const float value = static_cast<float>(points) / static_cast<float>(need);
    if (std::isnan(value)) return 0.0f;
    return std::clamp(value, 0.0f, 1.0f);
}

UIWidgetBattleBuyCards::Look UIWidgetBattleBuyCards::Decide(int32_t points, int32_t need,
                                                            const std::vector<ChestOffer>& chests) {
    Look look;
    look.SliderValue = LuckyProgress(points, need);
    // Enough points outrank the offers, so the chests are not looked at. Badge is not assigned
    // here, and Apply leaves the reminder as it is when Badge is empty.
    if (points >= need) {
        look.IconShown = Icon::Clover;
        look.CaptionActive = true;
        look.Glow = true;
        look.Price = EmptyPrice;
        return look;
    }
    look.Glow = false;
    if (chests.empty()) {
        // Nothing on sale: a grey, quiet button rather than a failed price lookup.
        look.IconShown = Icon::Gray;
        look.CaptionActive = false;
        look.Price = EmptyPrice;
        look.Badge = false;
        return look;
    }
    const ChestOffer& first = chests.front();
    look.IconShown = first.Affordable ? Icon::Default : Icon::Gray;
    look.CaptionActive = first.Affordable;
    // With several chests a tap opens a choice, so no single price would fit the button.
    look.Price = chests.size() > 1 ? EmptyPrice : first.Price;
    // The icon and caption follow the first chest, but the badge follows the one with the most
    // stars. If the first is affordable and that one is not, the button shows its default icon
    // without a badge.
    const ChestOffer best = EnumerableExtensions::GetMaxElement(chests, [](const ChestOffer& c) { return c.Stars; });
    look.Badge = best.Affordable;
    return look;
}

// The order of the checks is the order of precedence. Several chests lead to the choice even if
// none is affordable. Past the empty check exactly one chest is left, so front() is valid here and
// also in the NotEnough and OpenChest cases of OnBuyClicked.
UIWidgetBattleBuyCards::TapAction UIWidgetBattleBuyCards::DecideTap(int32_t points, int32_t need,
                                                                    const std::vector<ChestOffer>& chests) {
    if (points >= need) return TapAction::OpenLuckyChest;
    if (chests.size() > 1) return TapAction::ChooseChest;
    if (chests.empty()) return TapAction::NothingToBuy;
    return chests.front().Affordable ? TapAction::OpenChest : TapAction::NotEnough;
}

// When a service is missing, its part of the state keeps its default. The offers stay in the order
// the service gives them, which matters because Decide treats the first one specially.
UIWidgetBattleBuyCards::State UIWidgetBattleBuyCards::ReadState() const {
    State state;
    const auto wallet = Service<Meta::Managers::IPlayerWalletManager>();
    const auto alias = Service<Meta::Managers::CurrencyAlias>();
    const auto lucky = Service<Meta::Managers::LuckyChestService>();
    const auto cards = Service<Meta::Managers::CardChestService>();
    if (wallet && alias && alias->LuckyPoints() != nullptr) state.Points = wallet->Get(*alias->LuckyPoints());
    if (lucky) {
        if (const auto* step = lucky->GetCurrentChest()) state.Need = step->LuckyPointsPrice();
    }
    if (cards) {
        for (Model::Configs::CardChestConfig* chest : cards->GetAvailableCardChestsToBuy()) {
            ChestOffer offer;
            offer.Chest = chest;
            offer.Stars = chest->Stars();
            offer.Price = cards->GetPrice(*chest);
            // The short-circuit keeps Has from being called without a wallet or a currency; an
            // offer without a currency counts as unaffordable, whatever its amount.
            offer.Affordable = wallet && offer.Price.Currency != nullptr &&
                               wallet->Has(*offer.Price.Currency, offer.Price.Amount);
            state.Chests.push_back(offer);
        }
    }
    return state;
}

void UIWidgetBattleBuyCards::Initialize() {
    if (auto button = buttonBuyCard_.lock()) button->OnClick.Subscribe([this] { OnBuyClicked(); });
}

// The content is hidden at level 1, and also when there is no LevelService. Passing false makes
// the slider jump to its value instead of sliding from what it showed before.
void UIWidgetBattleBuyCards::Activate() {
    const auto levels = Service<Meta::Managers::LevelService>();
    SetNodeActive(content_, levels != nullptr && levels->CurrentLevel() > 1);
    RefreshView(false);
}

// Stops a slide still in progress and drops the handle, so the next Apply finds none.
void UIWidgetBattleBuyCards::TearDown() {
    if (sliderTween_) sliderTween_->Kill(false);
    sliderTween_.reset();
}

// Each subscription needs its twin in Unsubscribe with the same event and handler, since the bus
// is given a raw this pointer.
void UIWidgetBattleBuyCards::Subscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Meta::BusEvents::EventCurrencyChanged>(this, &UIWidgetBattleBuyCards::OnCurrencyChanged);
    bus.Subscribe<Meta::Managers::EventCardChestDrop>(this, &UIWidgetBattleBuyCards::OnCardChestDrop);
    bus.Subscribe<Meta::Managers::EventLuckyChestPick>(this, &UIWidgetBattleBuyCards::OnLuckyChestPick);
}

void UIWidgetBattleBuyCards::Unsubscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::BusEvents::EventCurrencyChanged>(this, &UIWidgetBattleBuyCards::OnCurrencyChanged);
    bus.Unsubscribe<Meta::Managers::EventCardChestDrop>(this, &UIWidgetBattleBuyCards::OnCardChestDrop);
    bus.Unsubscribe<Meta::Managers::EventLuckyChestPick>(this, &UIWidgetBattleBuyCards::OnLuckyChestPick);
}

// The event contents are ignored: the state is read again in full, so it makes no difference which
// currency or chest changed.
void UIWidgetBattleBuyCards::OnCurrencyChanged(const Meta::BusEvents::EventCurrencyChanged&) { RefreshView(true); }
void UIWidgetBattleBuyCards::OnCardChestDrop(const Meta::Managers::EventCardChestDrop&) { RefreshView(true); }
void UIWidgetBattleBuyCards::OnLuckyChestPick(const Meta::Managers::EventLuckyChestPick&) { RefreshView(true); }

void UIWidgetBattleBuyCards::RefreshView(bool animate) {
    const State state = ReadState();
    Apply(Decide(state.Points, state.Need, state.Chests), animate);
}

void UIWidgetBattleBuyCards::Apply(const Look& look, bool animate) {
    if (auto slider = sliderLuckyPoints_.lock()) {
        // The previous slide is stopped whether or not a new one follows, or it would go on
        // writing towards its old target.
        if (sliderTween_) sliderTween_->Kill(false);
        sliderTween_.reset();
        if (animate) {
            // The slide starts from the slider's present value, so one that was interrupted
            // continues from where it stood. The weak pointer keeps the tween from holding on to
            // the slider.
            std::weak_ptr<Platform::Slider> weak = slider;
            sliderTween_ = Platform::Tween::To(
                               [weak] {
                                   auto s = weak.lock();
                                   return s ? s->Value() : 0.0f;
                               },
                               [weak](float value) {
                                   if (auto s = weak.lock()) s->SetValue(value);
                               },
                               look.SliderValue, SliderTweenTime)
                               .SetEase(Platform::Ease::InOutSine);
        } else {
            slider->SetValue(look.SliderValue);
        }
    }
    SetNodeActive(imageIconDefault_, look.IconShown == Icon::Default);
    SetNodeActive(imageIconGray_, look.IconShown == Icon::Gray);
    SetNodeActive(imageIconClover_, look.IconShown == Icon::Clover);
    if (auto caption = captionSlider_.lock()) {
        caption->SetColor(look.CaptionActive ? sliderCaptionColorActive_ : sliderCaptionColorInactive_);
    }
    SetGlow(look.Glow);
    SetPrice(look.Price);
    if (look.Badge) SetNodeActive(reminder_, *look.Badge);
}

// Storing the flag lets LocalizationChanged pick the same caption key again.
void UIWidgetBattleBuyCards::SetGlow(bool on) {
    glowShown_ = on;
    SetNodeActive(glow_, on);
    SetNodeActive(particles_, on);
    if (auto caption = captionSlider_.lock()) caption->SetText(Localization::Get(on ? "Bonus_Name" : "caption_recruit"));
}

// The caption is a translated text set from code, so it follows the language itself.
void UIWidgetBattleBuyCards::LocalizationChanged(const std::string& language) {
    UIBase::LocalizationChanged(language);
    if (auto caption = captionSlider_.lock())
        caption->SetText(Localization::Get(glowShown_ ? "Bonus_Name" : "caption_recruit"));
}

void UIWidgetBattleBuyCards::SetPrice(const Model::Configs::CurrencyPrice& price) {
    shownPrice_ = price;
    SetNodeActive(uiPriceElement_, price.Amount != 0);
}

// The state is read at the moment of the tap, not taken from the last drawing, so the action fits
// the wallet and offers as they are now.
void UIWidgetBattleBuyCards::OnBuyClicked() {
    const State state = ReadState();
    switch (DecideTap(state.Points, state.Need, state.Chests)) {
        case TapAction::OpenLuckyChest:
            ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(),
                                                     Meta::CommandProcessor::Commands::LuckyChest::LuckyChestOpenCommand());
            return;
        case TapAction::ChooseChest: {
            auto setup = std::make_shared<UISetupPopupBuyCards>();
            // The popup receives the bare config pointers in offer order, without the price or
            // affordability worked out here.
            for (const auto& offer : state.Chests) setup->CardChestConfigs.push_back(offer.Chest);
            UIManager::Instance()->ActivatePopupByName(UIPopupBuyCardsTypeName, std::move(setup));
            return;
        }
        case TapAction::NothingToBuy:
            LogManager::GetLogger<UIWidgetBattleBuyCards>()->Error("No cards available to buy");
            return;
        case TapAction::NotEnough: {
            // An offer without a currency is unaffordable too and lands here, so the pointer can
            // be null; the key is then just the prefix.
            const auto* currency = state.Chests.front().Price.Currency;
            UIManager::Instance()->ShowHint(
                Localization::Get("NotEnought_" + (currency != nullptr ? currency->Key() : std::string())));
            return;
        }
        case TapAction::OpenChest:
            ServiceLocatorExtensions::ProcessCommand(
                ServiceLocator::Instance(),
                Meta::CommandProcessor::Commands::CardChest::CardChestOpenCommand(state.Chests.front().Chest->Key()));
            return;
    }
}

}  // namespace Client
