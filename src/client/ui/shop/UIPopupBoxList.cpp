/*
 * Draws a popup with two chest boxes and the allowance of ads that shorten their wait. The popup
 * hands each box its chest row; the box reads the chest manager, derives one of three modes from
 * the opening time and switches its nodes and texts to match. Opening a chest or watching an ad
 * goes out as a command or request, and bus events then lead back to a refresh. What changes
 * without an event, such as the time left, the price and an ad that finishes loading, is polled
 * every 30th frame. Services are looked up at each use instead of being kept.
 */
#include "client/ui/shop/UIPopupBoxList.h"

#include <mutex>

#include "base/Format.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/FindService.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/ads/AdWrapper.h"
#include "client/features/ads/AdsForChestsManager.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/ui/shop/UIChestTooltip.h"
#include "client/util/Localization.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "config/battle/CampaignChestConfig.h"
#include "config/battle/CampaignChestSequenceConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/RewardChestConfig.h"
#include "meta/economy/CampaignChestManager.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "platform/Component.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "records/economy/CampaignChestEvents.h"
#include "records/economy/ChestEvents.h"
#include "records/economy/EconomyCommands.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client {
namespace {

// Time in seconds. Without a clock it is 0, so a chest with a later opening time stays closed
// instead of appearing ready.
int64_t Now() {
    const auto clock = FindService<CloudTimeManager>(ServiceLocator::Instance());
    return clock != nullptr ? clock->Timestamp() : 0;
}

std::shared_ptr<Meta::Managers::CampaignChestManager> Chests() {
    return FindService<Meta::Managers::CampaignChestManager>(ServiceLocator::Instance());
}

std::shared_ptr<AdsForChestsManager> AdsForChests() {
    return FindService<AdsForChestsManager>(ServiceLocator::Instance());
}

// The ad back end, null when there is none.
IAdWrapper* Ads() {
    // The wrapper and its back end can be missing independently, so both are tested before
    // anything is asked of them.
    auto* wrapper = AdWrapper::Instance();
    return wrapper != nullptr ? wrapper->Ads() : nullptr;
}

bool IsAdServiceAvailable() {
    const auto* ads = Ads();
    return ads != nullptr && ads->IsAvailable();
}

// Differs from IsAdServiceAvailable: that one decides whether ad controls appear at all, this one
// whether a rewarded video can start at this moment.
bool IsRewardedReady() {
    auto* wrapper = AdWrapper::Instance();
    return wrapper != nullptr && wrapper->IsRewardedAdReady();
}

// Time until the ad allowance is refilled. With a reset at 1600 and a clock at 1000 it formats 600
// seconds; a reset already past, or no manager, counts as 0 and not as a negative duration.
std::string RefillText() {
    const auto ads = AdsForChests();
    const int64_t left = ads != nullptr ? ads->AdsResetTime() - Now() : 0;
    return TimeUtils::TimeToStr(std::chrono::seconds(left > 0 ? left : 0));
}

// Pads to two digits: 7 gives "07" and 12 stays "12". A negative number would read "0-5", so
// callers have to clamp first.
std::string Two(int64_t value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); }

}  // namespace

// ---- one chest

// The waiting chest refreshes its time and price every 30th frame.
UIPopupBoxListElement::UIPopupBoxListElement() : UIBase(Platform::ComponentUpdates::Update) {}
UIPopupBoxListElement::~UIPopupBoxListElement() = default;

// The boundary belongs to the open side: with an opening time of 1000, a clock at 999 gives Closed
// and 1000 gives ToOpen. No opening time means that there is no chest to wait for.
UIPopupBoxListElement::Mode UIPopupBoxListElement::ModeFor(std::optional<int64_t> openTime, int64_t now) {
    if (!openTime.has_value()) return Mode::NoBox;
    return now >= *openTime ? Mode::ToOpen : Mode::Closed;
}

std::string UIPopupBoxListElement::TimeLeftText(int64_t seconds) {
    // The mode changes only in RefreshView, so a box can still be in Closed mode for a moment
    // after its deadline while the remaining time drops below zero. The clamp shows 00:00:00 then.
    // For 3725 seconds the parts are 1, 2 and 5, written 01:02:05.
    if (seconds < 0) seconds = 0;
    // The hours of the day, as a time of day is written.
    return Two((seconds / 3600) % 24) + ":" + Two((seconds / 60) % 60) + ":" + Two(seconds % 60);
}

std::shared_ptr<UIButton> UIPopupBoxListElement::ButtonOpen() const { return buttonOpen_.lock(); }

// Each button is optional, and a missing one is just not wired. The lambdas hold a bare this, so
// the element has to exist for as long as its buttons can be clicked.
void UIPopupBoxListElement::Initialize() {
    if (auto button = buttonOpen_.lock()) button->OnClick.Subscribe([this] { OnOpenClicked(); });
    if (auto button = buttonCurrencyOpen_.lock()) button->OnClick.Subscribe([this] { OnOpenForCurrencyClicked(); });
    if (auto button = buttonTimeShort_.lock()) button->OnClick.Subscribe([this] { OnSkipByAdClicked(); });
    if (auto button = buttonChestInfo_.lock()) button->OnClick.Subscribe([this] { OnChestInfoClicked(); });
}

void UIPopupBoxListElement::Subscribe() {
    // The flag makes a repeated call do nothing; a second round of subscriptions would otherwise
    // break the one-to-one match with Unsubscribe.
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Meta::Managers::EventChestBecameAvailable>(this, &UIPopupBoxListElement::OnChestBecameAvailable);
    bus.Subscribe<Meta::Managers::EventChestTimeSkipByAds>(this, &UIPopupBoxListElement::OnChestTimeSkipByAds);
    bus.Subscribe<Meta::Managers::EventCampaignChestOpen>(this, &UIPopupBoxListElement::OnCampaignChestOpen);
    bus.Subscribe<Meta::BusEvents::EventCurrencyChanged>(this, &UIPopupBoxListElement::OnCurrencyChanged);
}

// Has to mirror Subscribe entry by entry. A handler left on the bus would still be called with
// this pointer after the element is gone.
void UIPopupBoxListElement::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::Managers::EventChestBecameAvailable>(this, &UIPopupBoxListElement::OnChestBecameAvailable);
    bus.Unsubscribe<Meta::Managers::EventChestTimeSkipByAds>(this, &UIPopupBoxListElement::OnChestTimeSkipByAds);
    bus.Unsubscribe<Meta::Managers::EventCampaignChestOpen>(this, &UIPopupBoxListElement::OnCampaignChestOpen);
    bus.Unsubscribe<Meta::BusEvents::EventCurrencyChanged>(this, &UIPopupBoxListElement::OnCurrencyChanged);
}

// Both boxes receive the event for either chest, so the check keeps a box from refreshing for its
// neighbour. The handler takes nothing else from the event, since RefreshView reads the current
// state from the manager.
void UIPopupBoxListElement::OnChestBecameAvailable(Meta::Managers::EventChestBecameAvailable& event) {
    if (IsMine(event.ChestConfig)) RefreshView();
}
void UIPopupBoxListElement::OnChestTimeSkipByAds(Meta::Managers::EventChestTimeSkipByAds& event) {
    if (IsMine(event.ChestConfig)) RefreshView();
}
void UIPopupBoxListElement::OnCampaignChestOpen(Meta::Managers::EventCampaignChestOpen& event) {
    if (IsMine(event.ChestConfig)) RefreshView();
}
void UIPopupBoxListElement::OnCurrencyChanged(Meta::BusEvents::EventCurrencyChanged& event) {
    // Currencies are compared by address, which works when event and chest point to the same
    // config row. The null test on the event matters: without it a chest with no currency would
    // match an event with none.
    if (chestConfig_ != nullptr && event.CurrencyType != nullptr &&
        event.CurrencyType == chestConfig_->CurrencyInWalletIdRef()) {
        RefreshView();
    }
}

void UIPopupBoxListElement::SetContent(const Model::Configs::CampaignChestConfig* chestConfig) {
    // Only the pointer is kept, so the config row has to outlive the element. With null,
    // RefreshView returns at once and the box keeps its previous look.
    chestConfig_ = chestConfig;
    RefreshView();
}

void UIPopupBoxListElement::RefreshView() {
    const auto chests = Chests();
    if (chestConfig_ == nullptr || chests == nullptr) return;
    // Stores the address of a row that the manager owns. It is fetched again at each refresh, so a
    // later row in the chest sequence is picked up, and the price and the tooltip then work from
    // the same row.
    chestSequenceConfig_ = &chests->GetCampaignChestConfig(*chestConfig_);
    // Supplies currency and amount together. RefreshSkipPrice later replaces only the amount, so
    // this call has to come before ApplyMode for the button to show the right currency.
    openPrice_ = chests->GetOpenPrice(*chestConfig_, Now());
    mode_ = ModeFor(chests->GetOpenBoxTime(*chestConfig_), Now());
    ApplyMode();
}

// Needs mode_, the price and the sequence row to be set first, which is the order RefreshView
// keeps. Each mode owns one box node and one button node, and every pair is switched on each call,
// so exactly one is active whatever was shown before.
void UIPopupBoxListElement::ApplyMode() {
    NodeActivation::SetActive(modeBoxClosed_, mode_ == Mode::Closed);
    NodeActivation::SetActive(modeButtonClosed_, mode_ == Mode::Closed);
    NodeActivation::SetActive(modeBoxToOpen_, mode_ == Mode::ToOpen);
    NodeActivation::SetActive(modeButtonToOpen_, mode_ == Mode::ToOpen);
    NodeActivation::SetActive(modeBoxNoBox_, mode_ == Mode::NoBox);
    NodeActivation::SetActive(modeButtonNoBox_, mode_ == Mode::NoBox);
    if (auto info = buttonChestInfo_.lock()) NodeActivation::SetActive(info->Node(), mode_ != Mode::NoBox);
    const auto wallet = FindService<Meta::Managers::IPlayerWalletManager>(ServiceLocator::Instance());
    const auto* currency = chestConfig_ != nullptr ? chestConfig_->CurrencyInWalletIdRef() : nullptr;
    // The counter is the wallet balance of the chest's own currency; without a wallet or a
    // currency it falls back to 0.
    const int32_t count = wallet != nullptr && currency != nullptr ? wallet->Get(*currency) : 0;
    if (mode_ == Mode::Closed) {
        if (auto caption = captionCounter_.lock()) caption->SetText(std::to_string(count));
        RefreshTime();
        RefreshSkipPrice();
        if (auto button = buttonTimeShort_.lock()) {
            button->SetContent(Ember::Format(Localization::Get("chest_skip_time"), 1));
        }
        SetUpAdButton();
    } else if (mode_ == Mode::ToOpen) {
        // The ready state has its own counter label because it lives in another node group. NoBox
        // has no branch, as it has no text to fill.
        if (auto caption = captionCounter2_.lock()) caption->SetText(std::to_string(count));
    }
}

void UIPopupBoxListElement::RefreshTime() {
    const auto chests = Chests();
    auto caption = captionTime_.lock();
    if (chests == nullptr || caption == nullptr || chestConfig_ == nullptr) return;
    // The end is read again on each tick, so time skipped by an ad shows up without extra work. If
    // there is no opening time any more, the label keeps its last text until the next refresh
    // changes the mode.
    const auto end = chests->GetOpenBoxTime(*chestConfig_);
    if (end.has_value()) caption->SetText(TimeLeftText(*end - Now()));
}

void UIPopupBoxListElement::RefreshSkipPrice() {
    const auto chests = Chests();
    if (chests == nullptr || chestSequenceConfig_ == nullptr) return;
    // The price depends on the time, so it is asked for with the current clock. The stored
    // currency stays as RefreshView left it.
    openPrice_.Amount = chests->GetOpenPriceCount(*chestSequenceConfig_, Now());
    if (auto button = buttonCurrencyOpen_.lock()) button->SetContent(openPrice_.Currency, openPrice_.Amount, "chest_speedup");
}

// Works through three questions in order: is there an ad service, is any allowance left, is a
// video loaded. The first no decides the look, so the spinner can show only when an ad would be
// allowed but is not ready yet.
void UIPopupBoxListElement::SetUpAdButton() {
    auto button = buttonTimeShort_.lock();
    if (button == nullptr) return;
    if (!IsAdServiceAvailable()) {
        NodeActivation::SetActive(button->Node(), false);
        return;
    }
    NodeActivation::SetActive(button->Node(), true);
    auto style = buttonTimeShortStyle_.lock();
    const auto ads = AdsForChests();
    // With the allowance used up the button turns gray but stays visible, because a tap on it
    // still explains when ads return. The spinner is switched off, which also stops Update from
    // checking whether a video is ready.
    if (ads == nullptr || ads->TimesLeft() <= 0) {
        NodeActivation::SetActive(buttonTimeShortVideoIcon_, true);
        NodeActivation::SetActive(buttonTimeShortLoadingAnimation_, false);
        if (style) style->SetStyle(UIButtonStyle::Gray);
        return;
    }
    // Read once, so that spinner, icon and colour agree even if the ad finishes loading between
    // the lines.
    const bool ready = IsRewardedReady();
    NodeActivation::SetActive(buttonTimeShortLoadingAnimation_, !ready);
    NodeActivation::SetActive(buttonTimeShortVideoIcon_, ready);
    if (style) style->SetStyle(ready ? UIButtonStyle::Green : UIButtonStyle::Gray);
}

void UIPopupBoxListElement::Update() {
    // Only a closed chest has anything that runs. The pace follows frames and not time: at 60
    // frames a second the texts change twice a second, at 30 once.
    if (mode_ != Mode::Closed || Platform::Time::FrameCount() % 30 != 0) return;
    RefreshTime();
    // The spinner's own active flag serves as the memory of waiting for a video, so the button is
    // rebuilt once when the ad arrives and not on each tick. A change to how the spinner is shown
    // also affects this check.
    const Platform::SceneNode* loading = buttonTimeShortLoadingAnimation_.Get();
    if (loading != nullptr && loading->ActiveSelf() && IsRewardedReady()) SetUpAdButton();
    RefreshSkipPrice();
}

void UIPopupBoxListElement::OnOpenClicked() {
    if (chestConfig_ == nullptr) return;
    // A refused command goes to the button's dispatch, which logs it.
    ServiceLocatorExtensions::ProcessCommand(
        ServiceLocator::Instance(),
        Meta::CommandProcessor::Commands::CampaignChestOpenCommand(chestConfig_->Key()));
    // Runs after the command has returned. If a refusal is thrown from the call above, this line
    // is not reached and the popups stay open.
    UIManager::Instance()->CloseAllPopups();
}

void UIPopupBoxListElement::OnOpenForCurrencyClicked() {
    if (chestConfig_ == nullptr) return;
    // Brings the displayed amount up to the moment of the tap, as it may be up to 30 frames old.
    // The command itself carries the chest key and no price. Unlike OnOpenClicked this leaves the
    // popup open, and the chest event refreshes it.
    RefreshSkipPrice();
    ServiceLocatorExtensions::ProcessCommand(
        ServiceLocator::Instance(),
        Meta::CommandProcessor::Commands::CampaignChestOpenCommand(chestConfig_->Key()));
}

// The click is tracked before the allowance is checked, so taps made with no ads left are counted
// too.
void UIPopupBoxListElement::OnSkipByAdClicked() {
    if (chestConfig_ == nullptr) return;
    const auto ads = AdsForChests();
    const int32_t left = ads != nullptr ? ads->TimesLeft() : 0;
    AnalyticsManager::Instance()->TrackEvent("click_watch_adv_chest_open",
                                             {{"chest_id", chestConfig_->Key()}, {"time_to_end", std::to_string(left)}});
    if (ads == nullptr || left <= 0) {
        // Joins two texts into one hint: that no ads are left, and on the next line the time until
        // the refill. The return keeps the ad request from being made.
        UIManager::Instance()->ShowHint(Localization::Get("no_ads_left") + "\n" +
                                        Ember::Format(Localization::Get("ads_refresh_in"), RefillText()));
        return;
    }
    ads->WatchAdsForChest(*chestConfig_);
}

// The reward comes from the sequence row stored by RefreshView, so before the first successful
// refresh a tap does nothing.
void UIPopupBoxListElement::OnChestInfoClicked() {
    auto tooltip = chestTooltip_.lock();
    const auto* reward = chestSequenceConfig_ != nullptr ? chestSequenceConfig_->RewardChestIdRef() : nullptr;
    if (tooltip == nullptr || reward == nullptr) return;
    // Content goes in before the tooltip is shown, so the rewards of a chest opened earlier do not
    // flash up.
    tooltip->SetContent(*reward);
    tooltip->SetVisibility(true);
}

// ---- the list

UIPopupBoxList::UIPopupBoxList() = default;
UIPopupBoxList::~UIPopupBoxList() = default;

void UIPopupBoxList::Initialize() {
    UIPopupBase::Initialize();
    // Kept as a field because the countdown fills this same pattern again and again while the
    // popup is open.
    localizedTimeCaption_ = Localization::Get("ads_refresh_in");
}

// A missing manager counts as no ads left. A true result therefore also proves that the manager
// exists, which SetAdsDescription relies on.
bool UIPopupBoxList::IsAdsAvailable() const {
    const auto ads = AdsForChests();
    return ads != nullptr && ads->TimesLeft() > 0;
}

bool UIPopupBoxList::SetContent(UISetupPopupBoxList&) {
    const auto configs = FindService<Model::Configs::IConfigManager>(ServiceLocator::Instance());
    const auto* alias = configs != nullptr ? configs->Alias() : nullptr;
    // Covers both a missing config manager and a missing alias row. The check comes before either
    // box is touched, so a failure does not leave the popup half filled.
    if (alias == nullptr) throw Ember::InvalidOperationException("UIPopupBoxList needs the alias row");
    // The alias row decides which chest each slot shows: the troop chest goes to the common box
    // and the hero chest to the rare one.
    if (auto box = boxCommon_.lock()) box->SetContent(alias->ChestTroopsIdRef());
    if (auto box = boxRare_.lock()) box->SetContent(alias->ChestHeroIdRef());
    SetAdsDescription();
    // A named object is needed because the handlers take the event by non-const reference. This
    // popup listens to the same event while subscribed, which merely repeats SetAdsDescription.
    // That method must therefore not publish the event itself, or the two could call each other
    // without end.
    Meta::Managers::EventChestAdsRegenerated event;
    ServiceBus::Instance().PublishObject(event);
    return true;
}

void UIPopupBoxList::SetAdsDescription() {
    // Without an ad service neither line makes sense, so both are hidden. In all other cases
    // exactly one of the two is shown.
    if (!IsAdServiceAvailable()) {
        NodeActivation::SetActive(adsLeft_, false);
        NodeActivation::SetActive(noAds_, false);
        return;
    }
    const bool any = IsAdsAvailable();
    NodeActivation::SetActive(adsLeft_, any);
    NodeActivation::SetActive(noAds_, !any);
    if (!any) {
        // Fills the countdown at once; otherwise the line would appear with old text until the
        // next polled frame.
        RefreshRefillTime();
        return;
    }
    if (auto caption = captionAdsLeftNumber_.lock()) {
        // The manager is used here without a null test because any is true only when it was found.
        // With two ads left out of an allowance of five this reads "2/5".
        caption->SetText(Ember::Format("{0}/{1}", AdsForChests()->TimesLeft(), UIPopupBoxListElement::AdsAllowance));
    }
}

void UIPopupBoxList::RefreshRefillTime() {
    if (auto caption = captionTime_.lock()) caption->SetText(Ember::Format(localizedTimeCaption_, RefillText()));
}

void UIPopupBoxList::Update() {
    UIPopupBase::Update();
    // Placed after the base call, so that the base still runs on every frame and only the
    // countdown is slowed down.
    if (Platform::Time::FrameCount() % 30 != 0) return;
    // Only the countdown text is renewed here. The switch back to the line with the number of ads
    // left comes through the events that call SetAdsDescription.
    if (IsAdServiceAvailable() && !IsAdsAvailable()) RefreshRefillTime();
}

// Keeps no flag as the box element does, so it relies on being called in turn with Unsubscribe,
// whose list has to stay the same as this one.
void UIPopupBoxList::Subscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Meta::Managers::EventChestAdsRegenerated>(this, &UIPopupBoxList::OnAdsRegenerated);
    bus.Subscribe<Meta::Managers::EventChestTimeSkipByAds>(this, &UIPopupBoxList::OnChestTimeSkipByAds);
    bus.Subscribe<Meta::Managers::EventCampaignChestOpen>(this, &UIPopupBoxList::OnCampaignChestOpen);
}

void UIPopupBoxList::Unsubscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::Managers::EventChestAdsRegenerated>(this, &UIPopupBoxList::OnAdsRegenerated);
    bus.Unsubscribe<Meta::Managers::EventChestTimeSkipByAds>(this, &UIPopupBoxList::OnChestTimeSkipByAds);
    bus.Unsubscribe<Meta::Managers::EventCampaignChestOpen>(this, &UIPopupBoxList::OnCampaignChestOpen);
}

// All three handlers ignore what the event carries and rebuild the ad line from the manager.
// Repeated events or events in another order therefore lead to the same result.
void UIPopupBoxList::OnAdsRegenerated(Meta::Managers::EventChestAdsRegenerated&) { SetAdsDescription(); }
void UIPopupBoxList::OnChestTimeSkipByAds(Meta::Managers::EventChestTimeSkipByAds&) { SetAdsDescription(); }
void UIPopupBoxList::OnCampaignChestOpen(Meta::Managers::EventCampaignChestOpen&) { SetAdsDescription(); }

const Platform::SerializedMembers<UIPopupBoxListElement>& UIPopupBoxListElement::Serialized() {
    using T = UIPopupBoxListElement;
    using M = Platform::SerializedMembers<T>;
    // The texts are the keys under which the resource data stores each reference. A C++ field can
    // be renamed freely, but a changed text no longer matches the existing data. The table is
    // built on the first call and then shared by all elements.
    static const M members{M::Member<&T::modeBoxClosed_>("_modeBoxClosed"),
                           M::Member<&T::modeButtonClosed_>("_modeButtonClosed"),
                           M::Member<&T::captionCounter_>("_captionCounter"),
                           M::Member<&T::captionTime_>("_captionTime"),
                           M::Member<&T::modeBoxToOpen_>("_modeBoxToOpen"),
                           M::Member<&T::modeButtonToOpen_>("_modeButtonToOpen"),
                           M::Member<&T::captionCounter2_>("_captionCounter2"),
                           M::Member<&T::modeBoxNoBox_>("_modeBoxNoBox"),
                           M::Member<&T::modeButtonNoBox_>("_modeButtonNoBox"),
                           M::Member<&T::buttonTimeShort_>("_buttonTimeShort"),
                           M::Member<&T::buttonTimeShortStyle_>("_buttonTimeShortStyle"),
                           M::Member<&T::buttonTimeShortLoadingAnimation_>("_buttonTimeShortLoadingAnimation"),
                           M::Member<&T::buttonTimeShortVideoIcon_>("_buttonTimeShortVideoIcon"),
                           M::Member<&T::buttonCurrencyOpen_>("_buttonCurrencyOpen"),
                           M::Member<&T::buttonOpen_>("_buttonOpen"),
                           M::Member<&T::buttonChestInfo_>("_buttonChestInfo"),
                           M::Member<&T::chestTooltip_>("_chestTooltip"),
                           M::Member<&T::animationTarget_>("_animationTarget")};
    return members;
}

// Being a static member function, this can name private fields in the table without opening them
// to other code.
const Platform::SerializedMembers<UIPopupBoxList>& UIPopupBoxList::Serialized() {
    using T = UIPopupBoxList;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"), M::Member<&T::boxCommon_>("_boxCommon"),
                           M::Member<&T::boxRare_>("_boxRare"), M::Member<&T::adsLeft_>("_adsLeft"),
                           M::Member<&T::captionAdsLeftNumber_>("_captionAdsLeftNumber"),
                           M::Member<&T::noAds_>("_noAds"), M::Member<&T::captionTime_>("_captionTime")};
    return members;
}

void RegisterBoxListTypes() {
    static std::once_flag once;
    // Makes repeated calls harmless, also from several threads: the block runs to completion once
    // and later calls skip it. The popup is registered as a resource type, an overlay and, through
    // its setup class, a popup that can be requested; a new popup of this kind needs all of these.
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UIPopupBoxListElement>();
        Platform::ResourceTypes::Register<UIPopupBoxList>();
        UIManager::RegisterOverlayClass<UIPopupBoxList>();
        UIManager::RegisterSetupClass<UISetupPopupBoxList>();
    });
}

}  // namespace Client
