/*
 * Drives the shop's offer cards: each controller takes an offer, fills its view from the offer's
 * config, attaches a purchase button and keeps the card in step with cooldowns and finished
 * transactions. The controllers built on AbstractUIOfferController share one path: SetContent
 * first calls InitializeTransactionSource, which sets offer_ and transactionSource_, then fills
 * the view, and ends with UpdateCooldown, which picks the cooldown or default look. A button press
 * comes back through RunTransaction, which may show a confirmation popup before the transaction
 * source starts the purchase. The beginner, subscription and battle pass controllers keep their
 * own offer_ and source_ and hand that source straight to the button. Currencies reported as
 * delayed are played as a flight from the card, at once or after DelayedCurrencyHolder has waited
 * for the gacha to close.
 */
#include "client/ui/shop/UIOfferControllers.h"

#include <mutex>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/TransactionEvents.h"
#include "client/features/notifications/Notificators.h"
#include "client/features/reminders/OfferReminderSources.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/IHeroInfoSetup.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIReminder.h"
#include "client/ui/shop/PurchaseButtons.h"
#include "client/ui/shop/UIOfferViews.h"
#include "client/ui/shop/UIPopupOfferConfirmation.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/ui/shop/services/TransactionService.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "client/util/format/TimeUtils.h"
#include "config/LocalizationConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/economy/OfferBankChestConfig.h"
#include "config/economy/OfferBankDailyConfig.h"
#include "config/economy/OfferBeginnerConfig.h"
#include "config/economy/OfferBeginnerEntryConfig.h"
#include "config/economy/OfferCurrencyConfig.h"
#include "config/economy/OfferDaruvDemoConfig.h"
#include "config/economy/OfferHeroConfig.h"
#include "config/economy/OfferHeroSkinConfig.h"
#include "config/economy/OfferPremiumBattlepassConfig.h"
#include "config/economy/OfferSubscriptionConfig.h"
#include "config/economy/OfferTroopsConfig.h"
#include "config/economy/OfferVipDemoConfig.h"
#include "config/economy/PlacementOfferBankConfig.h"
#include "config/economy/PlacementOfferBankHeroSkinConfig.h"
#include "config/economy/ResourceRewardConfig.h"
#include "config/economy/RewardChestConfig.h"
#include "config/economy/RewardPremiumBattlepassConfig.h"
#include "meta/economy/ShopOffers.h"
#include "meta/progression/LevelService.h"
#include "platform/Engine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Label.h"
#include "records/economy/EventTransactionCurrencyDelayed.h"
#include "services/economy/IOfferPrice.h"
#include "services/economy/IOfferService.h"
#include "services/economy/IRewardManager.h"

namespace Client {

namespace {

// An unset key gives an empty string without a lookup, so callers can pass optional config fields
// straight through.
std::string Translated(const std::optional<std::string>& key) {
    return key ? Localization::Get(*key) : std::string();
}

// A null row, meaning the config has no such text, gives an empty string, so views can be handed
// the result without a check.
std::string ValueOf(const Model::Configs::LocalizationConfig* row) {
    return row != nullptr ? row->Value() : std::string();
}

// Puts the multiplication sign before the count with no space between: 3 gives "×3".
std::string Times(int32_t count) {
    return Ember::Format("{0}{1}", "\u00d7", count);
}

// The cast succeeds only for a price in game currency. Any other kind of price, no price at all,
// or a currency price of 0 gives false, and RunTransaction then asks for no confirmation.
bool IsPositiveCurrencyPrice(const Meta::Managers::IShopOffer& offer) {
    const auto* price = dynamic_cast<const Meta::Managers::OfferPriceCurrency*>(offer.Price());
    return price != nullptr && price->Amount > 0;
}

// Narrows the shared offer while sharing its ownership. The result is null when the offer is of
// another type.
template <class TOffer>
std::shared_ptr<TOffer> As(const OfferPtr& offer) {
    return std::dynamic_pointer_cast<TOffer>(offer);
}

// Returns 0 when the offer service is not registered. SetTimerCooldownView treats 0 the same as
// having no expiry to count down to.
int64_t SavedExpiry(const std::string& key) {
    auto offers = FindService<Meta::Managers::IOfferService>(ServiceLocator::Instance());
    return offers ? offers->GetExpired(key) : 0;
}

// Does nothing when no fly-in is current. The source is taken by reference, so callers keep the
// view that owns it locked during the call.
void FlyFrom(const Meta::Core::PlacementTokenPtr& placement, IDelayedRewardEmitSource& source) {
    if (auto flyIn = ICurrencyFlyIn::Current())
        flyIn->TryPlayAnimationEvent(placement, source);
}

}  // namespace

// Transaction source

OfferTransactionSourceButton::OfferTransactionSourceButton(
    OfferPtr offer, Shop::TransactionSettings settings, std::optional<OfferAnalyticsContent> analyticsContent)
    : offer_(std::move(offer)),
      settings_(std::move(settings)),
      analyticsContent_(std::move(analyticsContent)) {}

// Same as the constructor above, but the analytics content is shared with its owner instead of
// held by value. Passing std::nullopt selects the other overload, as it does not convert to a
// shared_ptr.
OfferTransactionSourceButton::OfferTransactionSourceButton(
    OfferPtr offer, Shop::TransactionSettings settings, std::shared_ptr<const OfferAnalyticsContent> sharedAnalyticsContent)
    : offer_(std::move(offer)),
      settings_(std::move(settings)),
      sharedAnalyticsContent_(std::move(sharedAnalyticsContent)) {}

OfferTransactionSourceButton::~OfferTransactionSourceButton() = default;

// Compares by identity, not by offer: only the transaction object returned by this source's latest
// purchase matches. Another card selling the same offer therefore does not react to it, and before
// the first purchase nothing matches.
bool OfferTransactionSourceButton::IsMyTransaction(const Shop::ITransaction& transaction) const {
    return pending_ != nullptr && pending_.get() == &transaction;
}

// Starts the purchase and keeps the returned transaction in pending_, which is what
// IsMyTransaction compares against later. The analytics event follows right after the start, so it
// records the button press and not whether the purchase succeeded.
void OfferTransactionSourceButton::RunTransaction() {
    auto service = ServiceLocator::Instance().GetInstance<Shop::TransactionService>();
    pending_ = service->PurchaseOffer(offer_, settings_);
    const auto* config = offer_->OfferConfig();
    const auto& analytics = AnalyticsManager::Instance();
    AnalyticsPayload payload{{"category", config->AnalyticsCategory()},
                             {"offer_id", config->Key()},
                             {"screen", analytics->GetCurrentScreenForAnalytics()}};
    // Extra content may come by value or shared. Each constructor fills just one of the two
    // members, so at most one of these loops runs.
    if (analyticsContent_) {
        for (const auto& [name, value] : *analyticsContent_)
            payload.TryAdd(name, value);
    }
    if (sharedAnalyticsContent_) {
        for (const auto& [name, value] : *sharedAnalyticsContent_)
            payload.TryAdd(name, value);
    }
    analytics->TrackEvent("offer_button_purchase", std::move(payload));
}

// Settings for offers sold from the bank, with the offer's key as the analytics content.
// PassSettings below builds the same settings for the battle pass screen under another place name.
Shop::TransactionSettings DefaultOfferTransactionSettings(const Model::Configs::IOffer& offerConfig) {
    return {Shop::TransactionAnalyticsContents(std::string("bank"), offerConfig.Key(), std::nullopt), false,
            false};
}

// Chooses between two waiting texts. An offer with a SKU, or with a currency and a nonzero amount,
// gets "caption_refresh_in"; one with neither gets "caption_bank_offer_cooldown". A currency
// reference with an amount of 0 and no SKU counts as free and gets the second.
std::string GetCooldownCaption(const Model::Configs::IOffer& offerConfig) {
    const bool hasCurrencyPrice =
        offerConfig.PriceCurrencyIdRef() != nullptr && offerConfig.PriceCurrencyAmount() != 0;
    return Localization::Get(hasCurrencyPrice || offerConfig.SkuIdRef() != nullptr
                                 ? "caption_refresh_in"
                                 : "caption_bank_offer_cooldown");
}

// Opens the hero window without depending on its concrete class: setup and window are looked up by
// type name and filled through IHeroInfoSetup. The skin may be null, as when the hero card opens
// it.
void OpenHeroInfoWindow(const Model::Configs::HeroConfig* hero, const Model::Configs::HeroSkinConfig* skin,
                        int32_t mode) {
    const auto factory = UIManager::FindSetupClass(IHeroInfoSetup::SetupTypeName);
    const auto* window = UIManager::FindOverlayClass(IHeroInfoSetup::WindowTypeName);
    // A missing factory leaves setup empty, and dynamic_cast of a null pointer yields null, so the
    // one check below covers both an unregistered setup and one that does not implement the
    // interface.
    auto setup = factory != nullptr ? factory() : nullptr;
    auto* heroInfo = dynamic_cast<IHeroInfoSetup*>(setup.get());
    if (heroInfo == nullptr) {
        Platform::Engine::Current()->LogError("The hero info window is not registered");
        return;
    }
    // The setup must be filled before activation, because the window is opened with it.
    heroInfo->SetHeroInfo(hero, skin, mode);
    if (window != nullptr)
        UIManager::Instance()->ActivateWindow(*window, setup, ActivationSettings::Default());
}

// Holding delayed currencies

void DelayedCurrencyHolder::Hold(Meta::Core::PlacementTokenPtr placement,
                                 std::function<void(const Meta::Core::PlacementTokenPtr&)> play) {
    // Keeps the token and the callback until Check can play them. The timer's callback captures
    // this, so the timer must be killed before the holder goes away; the owning controllers do
    // that by calling Hide from Unsubscribe.
    placement_ = std::move(placement);
    play_ = std::move(play);
    CentralizedTimerService::Instance()->RegisterEntry(
        CheckInterval, [this] { Check(); }, -1, timerKey_, false);
}

// Runs on each timer tick. While the gacha is visible it returns and leaves the token in place, so
// the next tick tries again; the flight starts at the first tick that finds the gacha closed.
void DelayedCurrencyHolder::Check() {
    if (!placement_ || NotificationConditions::IsGachaVisible())
        return;
    // The token is taken out and the timer killed before play_ runs. A Hide during or after the
    // flight then finds no token and does not book the same currencies a second time.
    auto placement = std::move(placement_);
    placement_ = nullptr;
    CentralizedTimerService::Instance()->Kill(timerKey_, false);
    if (play_)
        play_(placement);
}

// Called when the card stops listening. The timer is killed even if no token is held, so no later
// tick can reach this holder.
void DelayedCurrencyHolder::Hide() {
    CentralizedTimerService::Instance()->Kill(timerKey_, false);
    if (!placement_)
        return;
    // The flight can no longer play: book the currencies at once so the shown wallet keeps up.
    auto placement = std::move(placement_);
    // Cleared before booking, so that a repeated Hide finds nothing left and the token is applied
    // once.
    placement_ = nullptr;
    if (auto rewards = FindService<Meta::Managers::IRewardManager>(ServiceLocator::Instance())) {
        rewards->ApplyByPlacement(placement);
    }
}

// Base controller

AbstractUIOfferController::AbstractUIOfferController(bool followsDelayedCurrency)
    : UIBase(Platform::ComponentUpdates::Update), followsDelayedCurrency_(followsDelayedCurrency) {}

// Defined here, and not in the header, like the other destructors in this group.
AbstractUIOfferController::~AbstractUIOfferController() = default;

// Creates the source behind the reminder badge. It has no offer yet; InitializeTransactionSource
// passes one in when content is set. A card without a badge still gets the source.
void AbstractUIOfferController::Initialize() {
    reminderSource_ = std::make_shared<OfferCooldownFreeReminderSource>();
    if (auto badge = reminder_.lock())
        badge->SetContent(reminderSource_);
}

// The two flags choose what the card listens to: delayed currencies for cards that can play a
// flight, ended transactions and the reminder source for cards with followsTransactions_.
// Unsubscribe reads the same flags, so they must not change between the two calls or a
// subscription would be left behind.
void AbstractUIOfferController::Subscribe() {
    auto& bus = ServiceBus::Instance();
    if (followsDelayedCurrency_) {
        bus.Subscribe<Meta::BusEvents::EventTransactionCurrencyDelayed>(
            this, &AbstractUIOfferController::OnCurrencyDelayed);
    }
    if (!followsTransactions_)
        return;
    bus.Subscribe<EventTransactionEnded>(this, &AbstractUIOfferController::OnTransactionEnded);
    // Paired with Tear in Unsubscribe, under the same condition.
    if (reminderSource_)
        reminderSource_->Init();
}

// Mirrors Subscribe step by step. A new subscription there needs its counterpart here, in the same
// flag's branch.
void AbstractUIOfferController::Unsubscribe() {
    auto& bus = ServiceBus::Instance();
    if (followsDelayedCurrency_) {
        bus.Unsubscribe<Meta::BusEvents::EventTransactionCurrencyDelayed>(
            this, &AbstractUIOfferController::OnCurrencyDelayed);
    }
    if (!followsTransactions_)
        return;
    bus.Unsubscribe<EventTransactionEnded>(this, &AbstractUIOfferController::OnTransactionEnded);
    if (reminderSource_)
        reminderSource_->Tear();
}

// Polls the offer, so a cooldown that runs out while the card is on screen is noticed without an
// event. The view is redrawn only when the state differs from lastCooldown_, not on every update.
void AbstractUIOfferController::Update() {
    if (offer_ && offer_->IsOnCooldown() != lastCooldown_)
        UpdateCooldown(*offer_);
}

// Forwards to the source created for the current offer. False until content has been set.
bool AbstractUIOfferController::IsMyTransaction(const Shop::ITransaction& transaction) const {
    return transactionSource_ != nullptr && transactionSource_->IsMyTransaction(transaction);
}

// The entry point for the purchase button, since CreateButton passes this controller as the
// button's transaction source. An offer with a currency price above 0 that needs confirmation
// stops at the popup; free offers and those with another kind of price go straight to the
// transaction source.
void AbstractUIOfferController::RunTransaction() {
    if (offer_ && IsPositiveCurrencyPrice(*offer_) && IsConfirmationRequired()) {
        // The popups are given transactionSource_ and not this controller, so going on from there
        // does not pass this check again and open a second popup.
        ShowConfirmationPopup();
        return;
    }
    if (transactionSource_)
        transactionSource_->RunTransaction();
}

// Reacts only to this card's own purchase and redraws with the state already known. A change of
// cooldown is left to Update. The redraw still matters where the look depends on more than the
// cooldown, as on the skin card, which asks whether the offer was bought.
void AbstractUIOfferController::OnTransactionEnded(EventTransactionEnded& event) {
    if (!transactionSource_ || !event.Transaction() ||
        !transactionSource_->IsMyTransaction(*event.Transaction()))
        return;
    SetCooldownViewInternal(lastCooldown_);
}

// The event carries an offer key and goes to every subscribed card, so each keeps only the events
// for its own offer. PlayDelayed is where a subclass decides how the flight is played.
void AbstractUIOfferController::OnCurrencyDelayed(Meta::BusEvents::EventTransactionCurrencyDelayed& event) {
    if (!offer_ || event.OfferKey != offer_->OfferConfig()->Key())
        return;
    PlayDelayed(event.Placement);
}

// Must run first in each SetContent: the later steps read offer_ and transactionSource_. The offer
// must not be null, as its config is read at once. A new source also drops the previous pending
// transaction, so its end no longer redraws this card.
void AbstractUIOfferController::InitializeTransactionSource(OfferPtr offer) {
    transactionSource_ = std::make_shared<OfferTransactionSourceButton>(
        offer, DefaultOfferTransactionSettings(*offer->OfferConfig()), std::nullopt);
    // The offer is moved only now, after the source has taken its own copy of the pointer and the
    // settings have read the config.
    offer_ = std::move(offer);
    if (reminderSource_)
        reminderSource_->SetContent(offer_);
}

// Records the state before drawing it, so that the next Update compares against what is on screen.
// It also works without a view: the state is stored and the draw step finds nothing to lock.
void AbstractUIOfferController::UpdateCooldown(const Meta::Managers::IShopOffer& offer) {
    lastCooldown_ = offer.IsOnCooldown();
    SetCooldownViewInternal(lastCooldown_);
}

// The two calls are the points where a card can change its look. The skin card replaces both; the
// base versions below show a timer or the purchase button.
void AbstractUIOfferController::SetCooldownViewInternal(bool state) {
    if (state) {
        SetCooldownView();
    } else {
        SetDefaultView();
    }
}

// Builds the price button for offer_ and places it in the view. With clickOnCard the whole card
// acts as the button; without it the card click stays free, which the hero and skin cards use to
// open the info window. Needs offer_ to be set.
void AbstractUIOfferController::CreateButton(AbstractUIOfferView& view, bool clickOnCard,
                                             std::optional<NotEnoughCurrencyMode> notEnough) {
    auto provider = std::make_shared<DefaultButtonInappDataProvider>(*offer_, this, std::nullopt);
    // The button goes into the container of the view's button root. If the root or its container
    // is missing, it is attached to the view's own node instead.
    auto* slot = view.ButtonRoot() ? view.ButtonRoot()->ButtonContainer() : nullptr;
    Platform::SceneNode* parent = slot != nullptr ? slot : view.Node();
    auto button = UniversalPurchaseButtonCreator::Instance()->CreateButton(provider, *parent);
    // Stored before the null check, so after a failed creation priceButton_ is empty and does not
    // still point to an earlier button.
    priceButton_ = button;
    if (!button)
        return;
    // Without a value the button keeps the mode it was created with.
    if (notEnough)
        button->SetNotEnoughCurrencyMode(*notEnough);
    // Stays empty when the card itself should not buy, and the view receives the empty function.
    std::function<void()> onClick;
    if (clickOnCard) {
        // Held weakly so the view's click handler does not keep the button alive. A click after
        // the button is gone does nothing.
        std::weak_ptr<UIButtonController> weak = button;
        onClick = [weak] {
            if (auto shown = weak.lock())
                shown->OnButtonClick();
        };
    }
    view.SetButtonPurchase(button->Node(), std::move(onClick));
}

// A view that has been destroyed is skipped without an error; the same holds for SetDefaultView.
void AbstractUIOfferController::SetCooldownView() {
    if (auto view = LockedView()) SetTimerCooldownView(*view);
}

void AbstractUIOfferController::SetDefaultView() {
    if (auto view = LockedView()) SetStandardDefaultView(*view);
}

// The card is marked as purchased in either case, but the second flag is set only when a saved
// expiry above 0 exists. With an expiry of 0 the card shows as purchased with that flag off.
void AbstractUIOfferController::SetTimerCooldownView(AbstractUIOfferView& view) {
    const int64_t expiry = SavedExpiry(offer_->OfferConfig()->Key());
    view.SetModeTimer(GetCooldownCaption(*offer_->OfferConfig()), expiry);
    view.SetPurchased(true, expiry > 0);
}

// Undoes SetTimerCooldownView: the purchased mark is cleared before the purchase mode is switched
// on.
void AbstractUIOfferController::SetStandardDefaultView(AbstractUIOfferView& view) {
    view.SetPurchased(false, false);
    view.SetModePurchase(true);
}

// Daily

UIOfferDailyController::UIOfferDailyController() : AbstractUIOfferController(true) {
    // With this off the card neither listens for ended transactions nor starts its reminder source
    // in Subscribe; its look changes through the polling in Update. The true passed to the base
    // turns on delayed currencies.
    followsTransactions_ = false;
}
UIOfferDailyController::~UIOfferDailyController() = default;
// Gives the base class this card's view under its common type. The result is null once the view is
// destroyed, and holding it keeps the view alive for the length of the call. The other controllers
// do the same.
std::shared_ptr<AbstractUIOfferView> UIOfferDailyController::LockedView() const { return view_.lock(); }

// If the view is gone or the config is of another type, nothing is drawn or created, but the offer
// and its cooldown state are still taken over.
void UIOfferDailyController::SetContent(OfferPtr offer) {
    InitializeTransactionSource(offer);
    auto view = view_.lock();
    const auto* config = dynamic_cast<const Model::Configs::OfferBankDailyConfig*>(offer_->OfferConfig());
    if (view && config != nullptr) {
        view->SetAmounts(config->GoldAmount(), config->GemAmount(), config->BadgesAmount(),
                         config->TroopChestEpicCount(), config->TroopChestLegendaryCount());
        view->SetCaptions(ValueOf(config->TitleRef()));
        // The tooltip compares two troop chests, so it is set only when the config names both.
        if (config->TroopChestEpicIdRef() != nullptr && config->TroopChestLegendaryIdRef() != nullptr) {
            view->SetTooltipInfo(*config->TroopChestEpicIdRef(), *config->TroopChestLegendaryIdRef());
        }
        CreateButton(*view, false, std::nullopt);
    }
    UpdateCooldown(*offer_);
}

// Hide comes after the base has unsubscribed, so no new delayed currency can be held once the
// holder has been emptied.
void UIOfferDailyController::Unsubscribe() {
    AbstractUIOfferController::Unsubscribe();
    holder_.Hide();
}

// Waits in the holder instead of flying at once. The callback keeps the view weakly: if the card
// is destroyed while waiting, the flight is skipped. The currency card below plays without
// waiting.
void UIOfferDailyController::PlayDelayed(const Meta::Core::PlacementTokenPtr& placement) {
    std::weak_ptr<UIOfferDailyView> weak = view_;
    holder_.Hold(placement, [weak](const Meta::Core::PlacementTokenPtr& held) {
        auto view = weak.lock();
        if (view && view->EmitSource())
            FlyFrom(held, *view->EmitSource());
    });
}

// Chest

UIOfferBankChestController::UIOfferBankChestController() = default;
UIOfferBankChestController::~UIOfferBankChestController() = default;
std::shared_ptr<AbstractUIOfferView> UIOfferBankChestController::LockedView() const { return view_.lock(); }

// The texts and the chest come from the offer's config, while the styles come from the placement,
// which may be null; the style parsers then get an unset value.
void UIOfferBankChestController::SetContent(OfferPtr offer,
                                            const Model::Configs::PlacementOfferBankConfig* placement) {
    InitializeTransactionSource(offer);
    auto view = view_.lock();
    const auto* config = dynamic_cast<const Model::Configs::OfferBankChestConfig*>(offer_->OfferConfig());
    if (view && config != nullptr) {
        const auto headerStyle = placement ? placement->HeaderStyle() : std::nullopt;
        const auto contentStyle = placement ? placement->ContentStyle() : std::nullopt;
        view->SetHeader(OfferViewStyles::ParseHeader(headerStyle), Translated(config->Title_Localized()));
        const auto* chest = config->RewardChestIdRef();
        // The icon is reached through chest, resource and icon reference. A missing chest or
        // resource gives a null icon instead of a failed access.
        const auto* resource = chest != nullptr && chest->ResourceIdRef() != nullptr
                                   ? chest->ResourceIdRef()->IconIdRef()
                                   : nullptr;
        view->SetImage(resource, contentStyle, placement ? placement->CustomStyleIdRef() : nullptr);
        const int32_t count = chest != nullptr ? chest->Count() : 0;
        // The count is shown in one place only. For a chest count of 5, the extended style passes
        // -1 as the extra amount and writes "×5"; any other style passes 5 and clears the extended
        // text, so nothing remains from an earlier content.
        if (OfferViewStyles::ParseContent(contentStyle) == ImageStyle::Extended) {
            view->SetExtraAmount(-1);
            view->SetExtended(Times(count));
        } else {
            view->SetExtraAmount(count);
            view->SetExtended("");
        }
        CreateButton(*view, true, NotEnoughCurrencyMode::ShowHint);
    }
    UpdateCooldown(*offer_);
}

// Passes the offer as a chest offer together with the transaction source, which the popup needs to
// continue the purchase.
void UIOfferBankChestController::ShowConfirmationPopup() {
    UIManager::Instance()->ActivatePopup<UIPopupOfferConfirmationChest>(
        std::make_shared<UISetupPopupOfferConfirmationChest>(As<Meta::Managers::BankOfferChest>(offer_),
                                                             transactionSource_));
}

// Hero

UIOfferBankHeroController::UIOfferBankHeroController() = default;
UIOfferBankHeroController::~UIOfferBankHeroController() = default;
std::shared_ptr<AbstractUIOfferView> UIOfferBankHeroController::LockedView() const { return view_.lock(); }

// Differs from the chest card in what a card click does: it opens the hero's info window, and only
// the price button buys.
void UIOfferBankHeroController::SetContent(OfferPtr offer,
                                           const Model::Configs::PlacementOfferBankConfig* placement) {
    InitializeTransactionSource(offer);
    auto view = view_.lock();
    const auto* config = dynamic_cast<const Model::Configs::OfferHeroConfig*>(offer_->OfferConfig());
    if (view && config != nullptr) {
        view->SetHeader(OfferViewStyles::ParseHeader(placement ? placement->HeaderStyle() : std::nullopt),
                        ValueOf(config->Title_LocalizedRef()));
        if (config->HeroIdRef() != nullptr)
            view->SetHero(*config->HeroIdRef(), 1);
        CreateButton(*view, false, NotEnoughCurrencyMode::ShowHint);
        // Must follow CreateButton, which sets priceButton_. The root gets the button's node, or
        // null if none was created, together with the handler for clicks on the card.
        if (auto root = view->ButtonRoot()) {
            root->SetButton(priceButton_.lock() ? priceButton_.lock()->Node() : nullptr,
                            [this] { OnCardClick(); });
        }
    }
    UpdateCooldown(*offer_);
}

// Reads the hero from the offer held at the moment of the click, so the handler stays right after
// SetContent is called with another offer. Without a hero offer it does nothing.
void UIOfferBankHeroController::OnCardClick() {
    const auto* config =
        offer_ ? dynamic_cast<const Model::Configs::OfferHeroConfig*>(offer_->OfferConfig()) : nullptr;
    if (config != nullptr)
        OpenHeroInfoWindow(config->HeroIdRef(), nullptr, 2);
}

// Shares the squad popup with the troops card, so the offer is passed under its general type.
void UIOfferBankHeroController::ShowConfirmationPopup() {
    UIManager::Instance()->ActivatePopup<UIPopupOfferConfirmationSquad>(
        std::make_shared<UISetupPopupOfferConfirmationSquad>(offer_, transactionSource_));
}

// Skin

UIOfferBankSkinController::UIOfferBankSkinController() = default;
UIOfferBankSkinController::~UIOfferBankSkinController() = default;
std::shared_ptr<AbstractUIOfferView> UIOfferBankSkinController::LockedView() const { return view_.lock(); }

// The picture, title and style come from the placement and not from the offer's config. Without a
// placement those parts of the view stay as they are, but the button and the cooldown state are
// still set up.
void UIOfferBankSkinController::SetContent(
    OfferPtr offer, const Model::Configs::PlacementOfferBankHeroSkinConfig* placement) {
    InitializeTransactionSource(offer);
    if (auto view = view_.lock()) {
        if (placement != nullptr) {
            view->SetSkin(placement->IconRef(), ValueOf(placement->Title_LocalizedRef()), placement->Style());
        }
        CreateButton(*view, false, NotEnoughCurrencyMode::ShowHint);
        if (auto root = view->ButtonRoot()) {
            root->SetButton(priceButton_.lock() ? priceButton_.lock()->Node() : nullptr,
                            [this] { OnCardClick(); });
        }
    }
    UpdateCooldown(*offer_);
}

// The hero is found through the skin's config, so the skin reference is checked before it is
// followed. The window receives both hero and skin.
void UIOfferBankSkinController::OnCardClick() {
    const auto* config =
        offer_ ? dynamic_cast<const Model::Configs::OfferHeroSkinConfig*>(offer_->OfferConfig()) : nullptr;
    if (config == nullptr || config->HeroSkinIdRef() == nullptr)
        return;
    OpenHeroInfoWindow(config->HeroSkinIdRef()->HeroIdRef(), config->HeroSkinIdRef(), 4);
}

// Replaces the timer look: a skin on cooldown is shown as purchased, with the purchase mode off
// and no countdown.
void UIOfferBankSkinController::SetCooldownView() {
    if (auto view = view_.lock()) {
        view->SetModePurchase(false);
        view->SetPurchased(true, false);
    }
}

// No cooldown does not mean the skin can be bought, so ownership is checked too. Bought gives the
// purchased mark and no purchase mode; not bought gives the reverse. This is what turns the card
// over after its own transaction ends.
void UIOfferBankSkinController::SetDefaultView() {
    auto view = view_.lock();
    if (!view || !offer_)
        return;
    const bool bought = offer_->IsBought();
    view->SetPurchased(bought, false);
    view->SetModePurchase(!bought);
}

// Subscription demo

UIOfferBankSubscriptionDemoController::UIOfferBankSubscriptionDemoController() = default;
UIOfferBankSubscriptionDemoController::~UIOfferBankSubscriptionDemoController() = default;
std::shared_ptr<AbstractUIOfferView> UIOfferBankSubscriptionDemoController::LockedView() const { return view_.lock(); }

// One card serves two offer types that share no common config for these fields, so title, icon and
// duration are first copied into locals. An offer of neither type leaves them null and 0, and the
// card is drawn with an empty title.
void UIOfferBankSubscriptionDemoController::SetContent(
    OfferPtr offer, const Model::Configs::PlacementOfferBankConfig* placement) {
    InitializeTransactionSource(offer);
    auto view = view_.lock();
    const Model::Configs::LocalizationConfig* title = nullptr;
    const Model::Configs::ResourceConfig* icon = nullptr;
    int32_t duration = 0;
    if (const auto* daruv =
            dynamic_cast<const Model::Configs::OfferDaruvDemoConfig*>(offer_->OfferConfig())) {
        title = daruv->Title_LocalizedRef();
        icon = daruv->IconRef();
        duration = daruv->DurationInSeconds();
    } else if (const auto* vip =
                   dynamic_cast<const Model::Configs::OfferVipDemoConfig*>(offer_->OfferConfig())) {
        title = vip->Title_LocalizedRef();
        icon = vip->IconRef();
        duration = vip->DurationInSeconds();
    }
    if (view) {
        const auto contentStyle = placement ? placement->ContentStyle() : std::nullopt;
        view->SetHeader(OfferViewStyles::ParseHeader(placement ? placement->HeaderStyle() : std::nullopt),
                        ValueOf(title));
        view->SetImage(icon, contentStyle, placement ? placement->CustomStyleIdRef() : nullptr);
        // The config holds seconds, which are turned into text by TimeToMinutes. Styles other than
        // extended get an empty string, which clears an earlier duration.
        view->SetExtended(OfferViewStyles::ParseContent(contentStyle) == ImageStyle::Extended
                              ? TimeUtils::TimeToMinutes(static_cast<int64_t>(duration))
                              : std::string());
        CreateButton(*view, true, std::nullopt);
    }
    UpdateCooldown(*offer_);
}

// RunTransaction gets here only for a currency price above 0 that needs confirmation. These offers
// are meant to be free, so such a price is an error in the configured data, and the key in the
// message tells which offer to correct.
void UIOfferBankSubscriptionDemoController::ShowConfirmationPopup() {
    throw Ember::GameDesignException("Attempt to sold offer which should be free by design: '" +
                                     offer_->OfferConfig()->Key() + "'");
}

// Troops

UIOfferBankTroopsController::UIOfferBankTroopsController() = default;
UIOfferBankTroopsController::~UIOfferBankTroopsController() = default;
std::shared_ptr<AbstractUIOfferView> UIOfferBankTroopsController::LockedView() const { return view_.lock(); }

// The troops and their amount are set only if the config names a troop level; header, button and
// cooldown do not depend on it.
void UIOfferBankTroopsController::SetContent(OfferPtr offer,
                                             const Model::Configs::PlacementOfferBankConfig* placement) {
    InitializeTransactionSource(offer);
    auto view = view_.lock();
    const auto* config = dynamic_cast<const Model::Configs::OfferTroopsConfig*>(offer_->OfferConfig());
    if (view && config != nullptr) {
        view->SetHeader(OfferViewStyles::ParseHeader(placement ? placement->HeaderStyle() : std::nullopt),
                        ValueOf(config->Title_LocalizedRef()));
        if (config->TroopsLevelIdRef() != nullptr)
            view->SetTroops(*config->TroopsLevelIdRef(), config->Amount());
        CreateButton(*view, true, NotEnoughCurrencyMode::ShowHint);
    }
    UpdateCooldown(*offer_);
}

// Uses the same squad popup as the hero card.
void UIOfferBankTroopsController::ShowConfirmationPopup() {
    UIManager::Instance()->ActivatePopup<UIPopupOfferConfirmationSquad>(
        std::make_shared<UISetupPopupOfferConfirmationSquad>(offer_, transactionSource_));
}

// Currency

UIOfferCurrencyController::UIOfferCurrencyController() : AbstractUIOfferController(true) {}
UIOfferCurrencyController::~UIOfferCurrencyController() = default;
std::shared_ptr<AbstractUIOfferView> UIOfferCurrencyController::LockedView() const { return view_.lock(); }

// The header shows the amount unless the extended style has a title to put there; the amount then
// moves to the extended text.
void UIOfferCurrencyController::SetContent(OfferPtr offer,
                                           const Model::Configs::PlacementOfferBankConfig* placement) {
    InitializeTransactionSource(offer);
    auto view = view_.lock();
    const auto* config = dynamic_cast<const Model::Configs::OfferCurrencyConfig*>(offer_->OfferConfig());
    if (view && config != nullptr) {
        const auto contentStyle = placement ? placement->ContentStyle() : std::nullopt;
        const auto headerStyle =
            OfferViewStyles::ParseHeader(placement ? placement->HeaderStyle() : std::nullopt);
        // Set from the config first; the extended branch below replaces it with -1, so this order
        // must be kept.
        view->SetExtraAmount(config->ExtraAmount());
        view->SetImage(config->IconIdRef(), contentStyle,
                       placement ? placement->CustomStyleIdRef() : nullptr);
        const std::string amount = NumFormatExtensions::ToStringLeadingSpaces(config->CurrencyAmount());
        // Example with an amount of 500: the extended style shows the title in the header, or the
        // formatted 500 when the title is unset or empty, and "×500" as the extended text. Other
        // styles show the formatted 500 in the header and no extended text.
        if (OfferViewStyles::ParseContent(contentStyle) == ImageStyle::Extended) {
            const auto& title = config->Title_Localized();
            view->SetHeader(headerStyle, title && !title->empty() ? Localization::Get(*title) : amount);
            view->SetExtraAmount(-1);
            view->SetExtended(Times(config->CurrencyAmount()));
        } else {
            view->SetHeader(headerStyle, amount);
            view->SetExtended("");
        }
        // The mode is a serialized member here, so it can differ between cards, where the chest,
        // hero, skin and troops cards always pass ShowHint.
        CreateButton(*view, true, notEnoughCurrencyMode_);
    }
    UpdateCooldown(*offer_);
}

// The flight starts at once from the card itself. If the view is gone nothing is played.
void UIOfferCurrencyController::PlayDelayed(const Meta::Core::PlacementTokenPtr& placement) {
    if (auto view = view_.lock())
        FlyFrom(placement, *view);
}

// Passes the offer as a currency offer along with the source that carries out the purchase.
void UIOfferCurrencyController::ShowConfirmationPopup() {
    UIManager::Instance()->ActivatePopup<UIPopupOfferConfirmationCurrency>(
        std::make_shared<UISetupPopupOfferConfirmationCurrency>(As<Meta::Managers::BankOfferCurrency>(offer_),
                                                                transactionSource_));
}

// Beginner bundle

UIOfferBeginnerBundleController::UIOfferBeginnerBundleController() = default;
UIOfferBeginnerBundleController::~UIOfferBeginnerBundleController() = default;

// A null offer leaves the current content untouched. Offer and source are replaced together, so a
// set source_ implies a set offer_, which OnTransactionEnded relies on.
void UIOfferBeginnerBundleController::SetContent(OfferPtr offer) {
    if (!offer)
        return;
    offer_ = std::move(offer);
    source_ = std::make_shared<OfferTransactionSourceButton>(
        offer_, DefaultOfferTransactionSettings(*offer_->OfferConfig()), std::nullopt);
    auto view = view_.lock();
    const auto* config = dynamic_cast<const Model::Configs::OfferBeginnerConfig*>(offer_->OfferConfig());
    if (!view || config == nullptr)
        return;
    // Stays 0 if the level service is not registered, and the entry for level 0 is then used.
    int32_t level = 0;
    if (auto levels = FindService<Meta::Managers::LevelService>(ServiceLocator::Instance()))
        level = levels->CurrentLevel();
    // The bundle's contents depend on the player's level at this moment. They are not refreshed
    // when the level changes, only by another SetContent.
    const auto& entry = config->GetEntryByCampaignLevel(level);
    view->SetAmounts(entry.GoldAmount(), entry.GemAmount(), entry.BadgesX2Amount(), entry.TroopsAmount(),
                     entry.HeroAmount());
    view->SetCaptions(ValueOf(config->TitleRef()), ValueOf(config->DescriptionRef()));
    view->SetPurchased(offer_->IsBought());
    // Repeated calls would otherwise stack buttons in the same slot, so the one from the last call
    // is destroyed before a new one is created.
    if (auto previous = priceButton_.lock(); previous && previous->Node() != nullptr) {
        Platform::Engine::Current()->Destroy(*previous->Node());
    }
    auto* slot = view->PurchaseButtonRoot() != nullptr ? view->PurchaseButtonRoot() : view->Node();
    // The button gets source_ directly, so a press starts the transaction without a confirmation
    // step in this controller. It is a bare pointer: source_ is what keeps the object alive.
    auto provider = std::make_shared<DefaultButtonInappDataProvider>(*offer_, source_.get(), std::nullopt);
    priceButton_ = UniversalPurchaseButtonCreator::Instance()->CreateButton(provider, *slot);
}

// Each subscription here is undone in Unsubscribe; the two lists must stay equal.
void UIOfferBeginnerBundleController::Subscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventTransactionEnded>(this, &UIOfferBeginnerBundleController::OnTransactionEnded);
    bus.Subscribe<Meta::BusEvents::EventTransactionCurrencyDelayed>(
        this, &UIOfferBeginnerBundleController::OnCurrencyDelayed);
}

void UIOfferBeginnerBundleController::Unsubscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventTransactionEnded>(this, &UIOfferBeginnerBundleController::OnTransactionEnded);
    bus.Unsubscribe<Meta::BusEvents::EventTransactionCurrencyDelayed>(
        this, &UIOfferBeginnerBundleController::OnCurrencyDelayed);
    // Stops the waiting timer, whose callback points into this controller, and books currencies
    // still held.
    holder_.Hide();
}

// Only this card's own purchase matters. Whether it succeeded is read from the offer, so a failed
// or cancelled purchase leaves the bundle shown as not bought.
void UIOfferBeginnerBundleController::OnTransactionEnded(EventTransactionEnded& event) {
    if (!source_ || !event.Transaction() || !source_->IsMyTransaction(*event.Transaction()))
        return;
    if (auto view = view_.lock())
        view->SetPurchased(offer_->IsBought());
}

void UIOfferBeginnerBundleController::OnCurrencyDelayed(
    Meta::BusEvents::EventTransactionCurrencyDelayed& event) {
    // The event reaches all subscribers, so bundles with another key ignore it.
    if (!offer_ || event.OfferKey != offer_->OfferConfig()->Key())
        return;
    std::weak_ptr<UIOfferBeginnerBundleView> weak = view_;
    // The token waits until the gacha has closed. The view is captured weakly, so a card destroyed
    // in the meantime is skipped.
    holder_.Hold(event.Placement, [weak](const Meta::Core::PlacementTokenPtr& held) {
        auto view = weak.lock();
        if (view && view->EmitSource())
            FlyFrom(held, *view->EmitSource());
    });
}

// Subscription

UIOfferSubscriptionController::UIOfferSubscriptionController() = default;
UIOfferSubscriptionController::~UIOfferSubscriptionController() = default;

// Fills one subscription card. The order selects the header look and is cast to the enum without a
// range check, so callers must pass a value that HeaderStyle defines.
void UIOfferSubscriptionController::SetContent(OfferPtr offer, int32_t order) {
    if (!offer)
        return;
    offer_ = std::move(offer);
    source_ = std::make_shared<OfferTransactionSourceButton>(
        offer_, DefaultOfferTransactionSettings(*offer_->OfferConfig()), std::nullopt);
    auto view = view_.lock();
    const auto* config = dynamic_cast<const Model::Configs::OfferSubscriptionConfig*>(offer_->OfferConfig());
    if (!view || config == nullptr)
        return;
    view->SetTitle(Localization::Get(config->Duration_Localized()));
    view->SetHeaderStyle(static_cast<UIOfferSubscriptionView::HeaderStyle>(order));
    view->SetHeaderVFX(UIOfferSubscriptionView::HeaderVFX::VFX);
    view->SetPriceOff(config->Discount());
    // Removes the button made by an earlier call, so that the slot holds one button.
    if (auto previous = priceButton_.lock(); previous && previous->Node() != nullptr) {
        Platform::Engine::Current()->Destroy(*previous->Node());
    }
    // Falls back to the view's own node if the view has no separate root for the button.
    auto* slot = view->PurchaseButtonRoot() != nullptr ? view->PurchaseButtonRoot() : view->Node();
    auto provider = std::make_shared<DefaultButtonInappDataProvider>(*offer_, source_.get(), std::nullopt);
    priceButton_ = UniversalPurchaseButtonCreator::Instance()->CreateButton(provider, *slot);
}

// Battle pass

namespace {

// Null if the offer is not a premium battle pass or its config has no reward. Both callers then
// show 0 extra levels.
const Model::Configs::RewardPremiumBattlepassConfig* PassReward(const Meta::Managers::IShopOffer& offer) {
    const auto* config =
        dynamic_cast<const Model::Configs::OfferPremiumBattlepassConfig*>(offer.OfferConfig());
    return config != nullptr ? config->RewardIdRef() : nullptr;
}

// Same as DefaultOfferTransactionSettings apart from the place name, so that purchases made here
// are told apart from those in the bank.
Shop::TransactionSettings PassSettings(const Model::Configs::IOffer& config) {
    return {Shop::TransactionAnalyticsContents(std::string("battle_pass"), config.Key(), std::nullopt), false,
            false};
}

}  // namespace

UIOfferBattlePassButtonController::UIOfferBattlePassButtonController() = default;
UIOfferBattlePassButtonController::~UIOfferBattlePassButtonController() = default;

// The button is wired up in advance and not created here, so a change of offer gives it a new data
// provider instead of replacing it.
void UIOfferBattlePassButtonController::SetContent(OfferPtr offer) {
    if (!offer)
        return;
    offer_ = std::move(offer);
    source_ = std::make_shared<OfferTransactionSourceButton>(offer_, PassSettings(*offer_->OfferConfig()),
                                                             std::nullopt);
    if (auto caption = levelsCaption_.lock()) {
        const auto* reward = PassReward(*offer_);
        // The level count is handed to the translated text as its argument 0.
        caption->SetText(
            Ember::Format(Localization::Get("plus_levels_battlepass"), reward ? reward->ExtraLevels() : 0));
    }
    if (auto button = button_.lock()) {
        button->SetContent(
            std::make_shared<DefaultButtonInappDataProvider>(*offer_, source_.get(), std::nullopt));
        // Comes after SetContent so that the button draws from the new provider.
        button->Refresh();
    }
}

UIOfferBattlePassController::UIOfferBattlePassController() = default;
UIOfferBattlePassController::~UIOfferBattlePassController() = default;

// The multiplier is the old price relative to the current one, with 1 as no difference: 1.25 gives
// (1.25 - 1) x 100 = 25, and 1.5 gives 50. The cast drops any fraction instead of rounding.
int32_t UIOfferBattlePassController::DiscountPercent() const {
    return static_cast<int32_t>((discountMultiplier_ - 1.0f) * 100.0f);
}

// Like the pass button above, with a discount on top. Here the levels are shown as a bare number,
// without a translated text around it.
void UIOfferBattlePassController::SetContent(OfferPtr offer) {
    if (!offer)
        return;
    offer_ = std::move(offer);
    source_ = std::make_shared<OfferTransactionSourceButton>(offer_, PassSettings(*offer_->OfferConfig()),
                                                             std::nullopt);
    if (auto caption = levelsCaption_.lock()) {
        const auto* reward = PassReward(*offer_);
        caption->SetText(std::to_string(reward ? reward->ExtraLevels() : 0));
    }
    // A multiplier of 0 or below means no discount: the badge is hidden, the percent text is left
    // alone and the button gets no special options.
    const bool discounted = discountMultiplier_ > 0.0f;
    Platform::SceneNode* badge = discountBadge_.Get();
    if (badge != nullptr)
        Platform::Engine::Current()->SetActive(*badge, discounted);
    if (auto caption = discountCaption_.lock(); caption && discounted)
        caption->SetText(std::to_string(DiscountPercent()));
    // Left unset without a discount. With one, it carries the two button styles and the multiplier
    // widened to double.
    std::optional<UniversalPurchaseButtonCreatorOptions> options;
    if (discounted) {
        options.emplace(std::nullopt, UIButtonStyle::Gold, UIButtonStyle::GrayRedText,
                        static_cast<double>(discountMultiplier_));
    }
    // The options are moved into the provider, so they must not be read after this point.
    if (auto button = button_.lock()) {
        button->SetContent(
            std::make_shared<DefaultButtonInappDataProvider>(*offer_, source_.get(), std::move(options)));
        button->Refresh();
    }
}

// Members

const Platform::SerializedMembers<UIOfferDailyController>& UIOfferDailyController::Serialized() {
    using M = Platform::SerializedMembers<UIOfferDailyController>;
    // Pairs each member with the name it is serialized under. The names are part of the stored
    // data: renaming a member in code is harmless, but changing a string cuts it off from existing
    // resources. The table is built on the first call and shared afterwards.
    static const M members{M::Member<&UIOfferDailyController::view_>("_view"),
                           M::Member<&UIOfferDailyController::reminder_>("_reminder")};
    return members;
}

const Platform::SerializedMembers<UIOfferBankChestController>& UIOfferBankChestController::Serialized() {
    using M = Platform::SerializedMembers<UIOfferBankChestController>;
    static const M members{M::Member<&UIOfferBankChestController::view_>("_view"),
                           M::Member<&UIOfferBankChestController::reminder_>("_reminder")};
    return members;
}

const Platform::SerializedMembers<UIOfferBankHeroController>& UIOfferBankHeroController::Serialized() {
    using M = Platform::SerializedMembers<UIOfferBankHeroController>;
    static const M members{M::Member<&UIOfferBankHeroController::view_>("_view"),
                           M::Member<&UIOfferBankHeroController::reminder_>("_reminder")};
    return members;
}

const Platform::SerializedMembers<UIOfferBankSkinController>& UIOfferBankSkinController::Serialized() {
    using M = Platform::SerializedMembers<UIOfferBankSkinController>;
    // reminder_ belongs to the base class but is listed by each card, since each table covers its
    // type's complete set of members.
    static const M members{M::Member<&UIOfferBankSkinController::view_>("_view"),
                           M::Member<&UIOfferBankSkinController::reminder_>("_reminder")};
    return members;
}

const Platform::SerializedMembers<UIOfferBankSubscriptionDemoController>&
UIOfferBankSubscriptionDemoController::Serialized() {
    using M = Platform::SerializedMembers<UIOfferBankSubscriptionDemoController>;
    static const M members{M::Member<&UIOfferBankSubscriptionDemoController::view_>("_view"),
                           M::Member<&UIOfferBankSubscriptionDemoController::reminder_>("_reminder")};
    return members;
}

const Platform::SerializedMembers<UIOfferBankTroopsController>& UIOfferBankTroopsController::Serialized() {
    using M = Platform::SerializedMembers<UIOfferBankTroopsController>;
    static const M members{M::Member<&UIOfferBankTroopsController::view_>("_view"),
                           M::Member<&UIOfferBankTroopsController::reminder_>("_reminder")};
    return members;
}

const Platform::SerializedMembers<UIOfferCurrencyController>& UIOfferCurrencyController::Serialized() {
    using M = Platform::SerializedMembers<UIOfferCurrencyController>;
    // Besides view and badge, this card stores its mode for a lack of currency, which CreateButton
    // receives.
    static const M members{
        M::Member<&UIOfferCurrencyController::view_>("_view"),
        M::Member<&UIOfferCurrencyController::reminder_>("_reminder"),
        M::Member<&UIOfferCurrencyController::notEnoughCurrencyMode_>("_notEnoughCurrencyMode")};
    return members;
}

const Platform::SerializedMembers<UIOfferBeginnerBundleController>&
UIOfferBeginnerBundleController::Serialized() {
    using M = Platform::SerializedMembers<UIOfferBeginnerBundleController>;
    // No badge is listed, as this controller does not derive from the shared base and has no
    // reminder.
    static const M members{M::Member<&UIOfferBeginnerBundleController::view_>("_view")};
    return members;
}

const Platform::SerializedMembers<UIOfferSubscriptionController>&
UIOfferSubscriptionController::Serialized() {
    using M = Platform::SerializedMembers<UIOfferSubscriptionController>;
    static const M members{M::Member<&UIOfferSubscriptionController::view_>("_view")};
    return members;
}

const Platform::SerializedMembers<UIOfferBattlePassButtonController>&
UIOfferBattlePassButtonController::Serialized() {
    using M = Platform::SerializedMembers<UIOfferBattlePassButtonController>;
    static const M members{M::Member<&UIOfferBattlePassButtonController::levelsCaption_>("_levelsCaption"),
                           M::Member<&UIOfferBattlePassButtonController::button_>("_button")};
    return members;
}

const Platform::SerializedMembers<UIOfferBattlePassController>& UIOfferBattlePassController::Serialized() {
    using M = Platform::SerializedMembers<UIOfferBattlePassController>;
    // The multiplier is stored with the card, so the discount shown is set in the resource and not
    // taken from the offer.
    static const M members{
        M::Member<&UIOfferBattlePassController::levelsCaption_>("_levelsCaption"),
        M::Member<&UIOfferBattlePassController::discountBadge_>("_discountBadge"),
        M::Member<&UIOfferBattlePassController::discountCaption_>("_discountCaption"),
        M::Member<&UIOfferBattlePassController::button_>("_button"),
        M::Member<&UIOfferBattlePassController::discountMultiplier_>("_discountMultiplier")};
    return members;
}

// Makes the concrete controllers known to the resource system; a new one has to be added here as
// well. The abstract base is left out, as it is never created itself. Repeated calls register
// nothing, and a call from another thread returns only after the first has finished.
void RegisterOfferControllerTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UIOfferDailyController>();
        Platform::ResourceTypes::Register<UIOfferBankChestController>();
        Platform::ResourceTypes::Register<UIOfferBankHeroController>();
        Platform::ResourceTypes::Register<UIOfferBankSkinController>();
        Platform::ResourceTypes::Register<UIOfferBankSubscriptionDemoController>();
        Platform::ResourceTypes::Register<UIOfferBankTroopsController>();
        Platform::ResourceTypes::Register<UIOfferCurrencyController>();
        Platform::ResourceTypes::Register<UIOfferBeginnerBundleController>();
        Platform::ResourceTypes::Register<UIOfferSubscriptionController>();
        Platform::ResourceTypes::Register<UIOfferBattlePassButtonController>();
        Platform::ResourceTypes::Register<UIOfferBattlePassController>();
    });
}

}  // namespace Client
