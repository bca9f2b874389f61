/*
 * Drives the subscription windows, the daily bonus popup and the trial popups. The two windows
 * share a base that picks offers by subscription type, binds them to a fixed set of slots and
 * keeps the remaining time and ticket captions current; the concrete windows supply the type names
 * and the ticket count. The popups fill their labels or reward cells in SetContent from config,
 * and a claim goes through a meta command. Services are looked up at the time of use and may be
 * absent, in which case a caption falls back to zero or an element is left out.
 * RegisterSubscriptionTypes has to run before these classes can be created by name from resources
 * or by the UI manager.
 */
#include "client/ui/shop/subscription/SubscriptionWindows.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <utility>

#include "base/Format.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/FindService.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/EventGameStateChanged.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/shop/UIOfferControllers.h"
#include "client/ui/shop/subscription/BankSubscriptionPanels.h"
#include "client/util/Localization.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "config/economy/OfferDaruvDemoConfig.h"
#include "config/economy/OfferSubscriptionConfig.h"
#include "config/economy/OfferVipDemoConfig.h"
#include "config/economy/ResourceRewardConfig.h"
#include "config/economy/RewardCurrencyConfig.h"
#include "config/economy/SubscriptionsConfig.h"
#include "meta/economy/CoinsXService.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/VipService.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Label.h"
#include "records/economy/EconomyCommands.h"

namespace Client {
namespace {

// Null when the service is not registered; callers test it before use.
std::shared_ptr<Meta::Managers::VipService> Vip() {
    return FindService<Meta::Managers::VipService>(ServiceLocator::Instance());
}

// Falls back to 0 without a clock, which makes any positive end time look like it is still ahead.
int64_t ServerNow() {
    auto clock = FindService<CloudTimeManager>(ServiceLocator::Instance());
    return clock ? clock->Timestamp() : 0;
}

// Null for an offer of another kind, and also when the offer has no config, since dynamic_cast of
// a null pointer gives null.
const Model::Configs::OfferSubscriptionConfig* SubscriptionRow(const Meta::Managers::IShopOffer& offer) {
    return dynamic_cast<const Model::Configs::OfferSubscriptionConfig*>(offer.OfferConfig());
}

// A label missing from the layout, or already destroyed, is skipped.
void SetText(const std::weak_ptr<Platform::Label>& label, const std::string& text) {
    if (auto shown = label.lock()) shown->SetText(text);
}

}  // namespace

UISetupWindowVip::UISetupWindowVip() = default;
UISetupWindowVip::~UISetupWindowVip() = default;
UISetupWindowX4Coins::UISetupWindowX4Coins() = default;
UISetupWindowX4Coins::~UISetupWindowX4Coins() = default;

// Collects the offers of one subscription type, sorted by their Order. Without the offer service
// the list is empty, which the windows show as hidden slots and the bank click reports as an empty
// id list.
std::vector<std::shared_ptr<Meta::Managers::IShopOffer>> SubscriptionOffersOf(std::string_view subscriptionType) {
    std::vector<std::shared_ptr<Meta::Managers::IShopOffer>> offers;
    auto service = FindService<Meta::Managers::OfferService>(ServiceLocator::Instance());
    if (service == nullptr) return offers;
    for (const auto& [key, offer] : service->Offers()) {
        // Null entries and offers of other kinds are dropped here, which is what lets the sort
        // below dereference SubscriptionRow without a check.
        const auto* row = offer != nullptr ? SubscriptionRow(*offer) : nullptr;
        if (row != nullptr && row->SubscribtionType() == subscriptionType) offers.push_back(offer);
    }
    // Stable, so offers with equal Order stay in the service's iteration order: A with 2, B with 1
    // and C with 1 come out as B, C, A.
    std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) {
        return SubscriptionRow(*a)->Order() < SubscriptionRow(*b)->Order();
    });
    return offers;
}

// ---- the windows

AbstractWindowVipBase::~AbstractWindowVipBase() = default;

// Takes the close action as a callback, which is discarded if the second close button is missing.
// The caption is cached here because RefreshTimer reuses it on each refresh, so this should run
// before the first one.
void AbstractWindowVipBase::InitializeParts(std::function<void()> close) {
    if (auto button = buttonClose2_.lock()) button->OnClick.Subscribe(std::move(close));
    remainingLocalized_ = Localization::Get("caption_remaining");
}

void AbstractWindowVipBase::RefreshContent() {
    auto offers = SubscriptionOffersOf(SubscriptionType());
    // The cut comes after sorting, so the offers with the lowest Order are the ones kept.
    if (offers.size() > MaxOffersToShow) offers.resize(MaxOffersToShow);
    // The smaller of both counts, so offers[i] below stays in range when there are more slots than
    // offers. With 2 offers and 3 slots, slots 0 and 1 are bound and slot 2 is hidden.
    shownOffers_ = std::min(offers.size(), offerControllers_.size());
    // Fewer offers than slots: the slots left over are hidden, never bound.
    for (size_t i = 0; i < offerControllers_.size(); ++i) {
        auto controller = offerControllers_[i].lock();
        // A missing controller still uses up its index: its offer is not moved to the next slot.
        if (controller == nullptr) continue;
        const bool used = i < shownOffers_;
        NodeActivation::SetActive(controller->Node(), used);
        if (used) controller->SetContent(offers[i], static_cast<int32_t>(i));
    }
    RefreshTimer();
    RefreshTickets();
}

// Shows whichever of the trial and the full subscription ends later. At time 1000, with the trial
// ending at 1300 and the subscription at 900, the larger of 300 and -100 gives 300 seconds. When
// both are over the value is zero or negative and the caption is hidden; the same happens without
// the VIP service.
void AbstractWindowVipBase::RefreshTimer() {
    int64_t remaining = 0;
    if (auto vip = Vip()) {
        const int64_t now = ServerNow();
        remaining = std::max(vip->GetEndTs(SubscriptionTypeDemo()) - now, vip->GetEndTs(SubscriptionType()) - now);
    }
    auto caption = captionRemainingTime_.lock();
    if (caption == nullptr) return;
    NodeActivation::SetActive(caption->Node(), remaining > 0);
    if (remaining > 0) {
        caption->SetText(remainingLocalized_ + ": " + TimeUtils::TimeToStr(std::chrono::seconds(remaining)));
    }
}

void AbstractWindowVipBase::RefreshTickets() { SetText(captionRemainingTickets_, GetRemainingCaption()); }

// Updates the captions once every RefreshFrames ticks, to avoid formatting text each frame. The
// offers are not rebound here; that takes a RefreshContent.
void AbstractWindowVipBase::Tick() {
    if (++frames_ % RefreshFrames != 0) return;
    RefreshTimer();
    RefreshTickets();
}

UIWindowVip::UIWindowVip() = default;
UIWindowVip::~UIWindowVip() = default;

std::string UIWindowVip::SubscriptionType() const { return std::string(Meta::Managers::VipService::Vip); }
std::string UIWindowVip::SubscriptionTypeDemo() const { return std::string(Meta::Managers::VipService::VipDemo); }

// Hands out a mutable reference to a single function shared by the whole process, so other code
// can assign the ticket counter. Until it does, the function is empty and must not be called.
std::function<int32_t()>& UIWindowVip::TicketCountSource() {
    static std::function<int32_t()> source;
    return source;
}

std::string UIWindowVip::GetRemainingCaption() const {
    const auto& source = TicketCountSource();
    // Testing the source first matters: calling an empty std::function throws, so an unset source
    // is shown as 0.
    return Ember::Format("{0}: {1}", Localization::Get("caption_remaining_auto_battle_tickets"), source ? source() : 0);
}

void UIWindowVip::ShowHook() {
    AbstractWindowVip::ShowHook();
    auto& state = GameStateController::Instance();
    // Pauses only a running battle; opened from any other state, the window leaves the game state
    // alone.
    if (state.CurrentState() == GameState::Battle) state.SwitchState(GameState::Pause);
}

// Counterpart of ShowHook: a paused game goes back to battle when the window goes away, and any
// time modifier registered under this window is removed, so that none stays keyed to a destroyed
// object.
void UIWindowVip::TearDown() {
    if (GameTimeController::HasInstance()) GameTimeController::Instance()->RemoveModifier(this);
    auto& state = GameStateController::Instance();
    if (state.CurrentState() == GameState::Pause) state.SwitchState(GameState::Battle);
}

const Platform::SerializedMembers<UIWindowVip>& UIWindowVip::Serialized() {
    using T = UIWindowVip;
    using M = Platform::SerializedMembers<T>;
    // Fields inherited from the base windows are listed too, so a new serialized base field has to
    // be added to the table of each concrete window.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::offerControllers_>("_offerControllers"),
                           M::Member<&T::captionRemainingTime_>("_captionRemainingTime"),
                           M::Member<&T::captionRemainingTickets_>("_captionRemainingTickets"),
                           M::Member<&T::buttonClose2_>("_buttonClose2")};
    return members;
}

UIWindowX4Coins::UIWindowX4Coins() = default;
UIWindowX4Coins::~UIWindowX4Coins() = default;

// This window sells the Daruv subscription; its alias decides both the offers listed and the end
// time shown.
std::string UIWindowX4Coins::SubscriptionType() const { return std::string(Meta::Managers::VipService::Daruv); }
std::string UIWindowX4Coins::SubscriptionTypeDemo() const {
    return std::string(Meta::Managers::VipService::DaruvDemo);
}

std::string UIWindowX4Coins::GetRemainingCaption() const {
    // The count comes from a service here, not from an assignable source as in UIWindowVip;
    // without the service it reads 0.
    auto coins = FindService<Meta::Managers::CoinsX4Service>(ServiceLocator::Instance());
    return Ember::Format("{0}: {1}", Localization::Get("caption_remaining_gold_tickets"), coins ? coins->GetCurrent() : 0);
}

const Platform::SerializedMembers<UIWindowX4Coins>& UIWindowX4Coins::Serialized() {
    using T = UIWindowX4Coins;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::offerControllers_>("_offerControllers"),
                           M::Member<&T::captionRemainingTime_>("_captionRemainingTime"),
                           M::Member<&T::captionRemainingTickets_>("_captionRemainingTickets"),
                           M::Member<&T::buttonClose2_>("_buttonClose2")};
    return members;
}

// ---- the daily bonus

UISetupPopupVipDailyBonus::UISetupPopupVipDailyBonus() = default;
UISetupPopupVipDailyBonus::~UISetupPopupVipDailyBonus() = default;

UIPopupVipDailyBonus::UIPopupVipDailyBonus() = default;
UIPopupVipDailyBonus::~UIPopupVipDailyBonus() = default;

void UIPopupVipDailyBonus::Initialize() {
    // The base sets up its own parts first, then the claim button is added.
    UIPopupBase::Initialize();
    if (auto button = buttonClaim_.lock()) button->OnClick.Subscribe([this] { ButtonClaimClicked(); });
}

// Rebuilds the reward cells at each opening and returns true even when there is nothing to show,
// unlike the trial popups, which return false without an offer.
bool UIPopupVipDailyBonus::SetContent(UISetupPopupVipDailyBonus&) {
    // The cells of an earlier opening go first, so the day's rewards show once.
    auto engine = Platform::Engine::Current();
    // The nodes must be destroyed before the list is cleared, because the cells are the way to
    // reach them. A cell that is null or has lost its node is passed over.
    for (const auto& cell : cells_) {
        if (auto* node = cell != nullptr ? cell->Node() : nullptr) engine->Destroy(*node);
    }
    cells_.clear();
    auto configs = FindService<Model::Configs::IConfigManager>(ServiceLocator::Instance());
    const auto* subscriptions = configs ? configs->Subscriptions() : nullptr;
    // Checked only after the cleanup, so a missing config or template leaves an empty popup and
    // not the rewards of the previous opening.
    if (subscriptions == nullptr || rewardTemplate_ == nullptr) return true;
    for (const auto* reward : subscriptions->ActiveVIPRewardsList()) {
        if (reward == nullptr) continue;
        // Each reward gets its own copy of the template, parented to the rewards root.
        auto& node = engine->Instantiate(*rewardTemplate_, rewardsRoot_.Get());
        auto cell = node.GetComponent<UIBaseReward>();
        if (cell == nullptr) continue;
        cell->SetAmount(reward->Count());
        const auto* resource = reward->ResourceIdRef();
        // The amount is already set, so without a resource row or a sprite provider the cell still
        // shows its count, with the template's image untouched.
        if (resource != nullptr && IResourceSprites::Current()) {
            cell->SetSprite(IResourceSprites::Current()->GetSprite(resource->IconIdRef()));
        }
        // Remembering the cell is what allows the next SetContent to destroy it.
        cells_.push_back(std::move(cell));
    }
    return true;
}

// Claims first, then starts the animation, then closes. The animation is handed this popup as its
// source, so it is started while the popup is still open. Without the VIP service or a fly-in
// provider only the animation is skipped; the claim and the close still happen.
void UIPopupVipDailyBonus::ButtonClaimClicked() {
    ServiceLocatorExtensions::ProcessCommand(
        ServiceLocator::Instance(),
        Meta::CommandProcessor::Commands::Subscription::VipGetDailyBonusCommand(std::string(Meta::Managers::VipService::Vip)));
    if (auto vip = Vip(); vip != nullptr && ICurrencyFlyIn::Current()) {
        ICurrencyFlyIn::Current()->TryPlayAnimationEvent(vip->Placement(), *this);
    }
    Close();
}

// Drops the z of the button's position. A missing button or node gives a default vector, so
// callers need no null check.
Platform::Vector2 UIPopupVipDailyBonus::ClaimPosition() const {
    auto button = buttonClaim_.lock();
    if (button == nullptr || button->Node() == nullptr) return {};
    const auto position = button->Node()->GetTransform().Position();
    return {position.x, position.y};
}

const Platform::SerializedMembers<UIPopupVipDailyBonus>& UIPopupVipDailyBonus::Serialized() {
    using T = UIPopupVipDailyBonus;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::buttonClaim_>("_buttonClaim"),
                           M::Member<&T::rewardsRoot_>("_rewardsRoot"),
                           M::Member<&T::rewardTemplate_>("_rewardTemplate")};
    return members;
}

// ---- the trials

UISetupPopupVipDemo::UISetupPopupVipDemo() = default;
// Stores the pointer without taking ownership: the config row has to live at least until
// SetContent has read it.
UISetupPopupVipDemo::UISetupPopupVipDemo(const Model::Configs::OfferVipDemoConfig* offer) : OfferVipDemoConfig(offer) {}
UISetupPopupVipDemo::~UISetupPopupVipDemo() = default;
UISetupPopupDaruvDemo::UISetupPopupDaruvDemo() = default;
UISetupPopupDaruvDemo::UISetupPopupDaruvDemo(const Model::Configs::OfferDaruvDemoConfig* offer)
    : OfferDaruvDemoConfig(offer) {}
UISetupPopupDaruvDemo::~UISetupPopupDaruvDemo() = default;

UIPopupVipDemo::UIPopupVipDemo() = default;
UIPopupVipDemo::~UIPopupVipDemo() = default;

void UIPopupVipDemo::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonClose2_.lock()) button->OnClick.Subscribe([this] { Close(); });
}

bool UIPopupVipDemo::SetContent(UISetupPopupVipDemo& setup) {
    const auto* offer = setup.OfferVipDemoConfig;
    // Returns before any label is touched, so a setup without an offer leaves the previous texts
    // as they were.
    if (offer == nullptr) return false;
    // Whole minutes, rounded down: 150 seconds shows as 2, and anything under 60 as 0.
    const int32_t minutes = offer->DurationInSeconds() / 60;
    SetText(captionYouGot_, Ember::Format(Localization::Get("caption_vip_demo_got"), minutes));
    SetText(captionBattleSpeedupDuration_,
            Ember::Format(Localization::Get("caption_vip_demo_battle_speedup_duration"), minutes));
    SetText(captionAutoBattlesCount_,
            Ember::Format(Localization::Get("caption_vip_demo_auto_battles_count"), offer->AutobattleCount()));
    SetText(captionGemsCount_, Ember::Format(Localization::Get("caption_vip_demo_gems_count"), offer->GemsCount()));
    return true;
}

// Closes first and then starts the reward animation from a separate emit source, where the daily
// bonus popup does it the other way round with itself as the source. Locking the source keeps it
// alive for the call, and if it is gone the popup just closes.
void UIPopupVipDemo::Close() {
    UIPopupBase::Close();
    auto vip = Vip();
    auto source = delayedRewardEmitSource_.lock();
    if (vip != nullptr && source != nullptr && ICurrencyFlyIn::Current()) {
        ICurrencyFlyIn::Current()->TryPlayAnimationEvent(vip->DemoPlacement(), *source);
    }
}

const Platform::SerializedMembers<UIPopupVipDemo>& UIPopupVipDemo::Serialized() {
    using T = UIPopupVipDemo;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::captionYouGot_>("_captionYouGot"),
                           M::Member<&T::captionBattleSpeedupDuration_>("_captionBattleSpeedupDuration"),
                           M::Member<&T::captionAutoBattlesCount_>("_captionAutoBattlesCount"),
                           M::Member<&T::captionGemsCount_>("_captionGemsCount"),
                           M::Member<&T::buttonClose2_>("_buttonClose2"),
                           M::Member<&T::delayedRewardEmitSource_>("_delayedRewardEmitSource")};
    return members;
}

UIPopupDaruvDemo::UIPopupDaruvDemo() = default;
UIPopupDaruvDemo::~UIPopupDaruvDemo() = default;

void UIPopupDaruvDemo::Initialize() {
    UIPopupBase::Initialize();
    // Close is not overridden in this popup's code here, so the button closes it without a reward
    // animation.
    if (auto button = buttonClose2_.lock()) button->OnClick.Subscribe([this] { Close(); });
}

bool UIPopupDaruvDemo::SetContent(UISetupPopupDaruvDemo& setup) {
    const auto* offer = setup.OfferDaruvDemoConfig;
    if (offer == nullptr) return false;
    // The same rounding as in the VIP trial: 3600 seconds gives 60. Both the headline and the ad
    // skip caption use this value, while the badge count comes straight from the config.
    const int32_t minutes = offer->DurationInSeconds() / 60;
    SetText(captionYouGot_, Ember::Format(Localization::Get("caption_daruv_demo_got"), minutes));
    SetText(captionAdsSkipDuration_, Ember::Format(Localization::Get("caption_daruv_demo_ads_duration"), minutes));
    SetText(captionBadges_, Ember::Format(Localization::Get("caption_daruv_demo_badges"), offer->Babdges4Count()));
    return true;
}

const Platform::SerializedMembers<UIPopupDaruvDemo>& UIPopupDaruvDemo::Serialized() {
    using T = UIPopupDaruvDemo;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::captionYouGot_>("_captionYouGot"),
                           M::Member<&T::captionAdsSkipDuration_>("_captionAdsSkipDuration"),
                           M::Member<&T::captionBadges_>("_captionBadges"),
                           M::Member<&T::buttonClose2_>("_buttonClose2")};
    return members;
}

// Callable any number of times; the flag lets the body run once, even with several threads
// calling. A new window or popup needs an entry in each of the three groups: its resource type,
// its overlay class and its setup class.
void RegisterSubscriptionTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<UIWindowVip>();
        ResourceTypes::Register<UIWindowX4Coins>();
        ResourceTypes::Register<UIPopupVipDailyBonus>();
        ResourceTypes::Register<UIPopupVipDemo>();
        ResourceTypes::Register<UIPopupDaruvDemo>();
        UIManager::RegisterOverlayClass<UIWindowVip>();
        UIManager::RegisterOverlayClass<UIWindowX4Coins>();
        UIManager::RegisterOverlayClass<UIPopupVipDailyBonus>();
        UIManager::RegisterOverlayClass<UIPopupVipDemo>();
        UIManager::RegisterOverlayClass<UIPopupDaruvDemo>();
        UIManager::RegisterSetupClass<UISetupWindowVip>();
        UIManager::RegisterSetupClass<UISetupWindowX4Coins>();
        UIManager::RegisterSetupClass<UISetupPopupVipDailyBonus>();
        UIManager::RegisterSetupClass<UISetupPopupVipDemo>();
        UIManager::RegisterSetupClass<UISetupPopupDaruvDemo>();
        // Has its own flag, so it does not matter whether the panels were registered earlier on
        // their own.
        RegisterBankSubscriptionPanelTypes();
    });
}

}  // namespace Client
