/*
 * Shows the state of a subscription in the bank and opens its offer window on a click. The page
 * view holds the subscription alias and pushes the mode and end time into the panel, which draws
 * them and raises OnOfferClick when a button is pressed. Data is pushed again when content is set
 * and after a transaction ends, so a purchase shows up without reopening the page. The panel has
 * no knowledge of services other than the clock and the timers.
 */
#include "client/ui/shop/subscription/BankSubscriptionPanels.h"

#include <algorithm>
#include <chrono>
#include <mutex>

#include "client/core/AnalyticsManager.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/TransactionEvents.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/subscription/SubscriptionWindows.h"
#include "client/util/Localization.h"
#include "client/util/format/TimeUtils.h"
#include "meta/economy/VipService.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Label.h"
#include "services/economy/IShopOffer.h"
#include "config/economy/IOffer.h"

namespace Client {

// ---- the passive panel

UIPanelSubscriptionView::UIPanelSubscriptionView() = default;
UIPanelSubscriptionView::~UIPanelSubscriptionView() = default;

// Both buttons raise the same event, so listeners can't tell go from renew. The loop takes
// pointers to avoid copying the weak handles, and a button missing from the layout is skipped.
void UIPanelSubscriptionView::Initialize() {
    for (const auto* button : {&buttonGo_, &buttonRenew_}) {
        if (auto shown = button->lock()) shown->OnClick.Subscribe([this] { OnOfferClick.Raise(); });
    }
}

// The caption is fetched once per activation; a Refresh before that prints the time without it.
void UIPanelSubscriptionView::Activate() { remainingLocalized_ = Localization::Get("caption_remaining"); }

void UIPanelSubscriptionView::TearDown() {
    // No timer is registered under the key; one left by an earlier owner still goes.
    if (!timerKey_.empty() && CentralizedTimerService::HasInstance()) {
        CentralizedTimerService::Instance()->Kill(timerKey_, false);
    }
}

// The two nodes are set independently, so an alias that is neither of these hides both.
void UIPanelSubscriptionView::SetMode(const std::string& subscriptionAlias) {
    NodeActivation::SetActive(modeVip_, subscriptionAlias == Meta::Managers::VipService::Vip);
    NodeActivation::SetActive(modeDaruv_, subscriptionAlias == Meta::Managers::VipService::Daruv);
}

// The end time must be stored before Refresh reads it. Nothing here ticks the countdown: the text
// and buttons change only when SetTimer is called again.
void UIPanelSubscriptionView::SetTimer(const std::string& offerKey, int64_t cooldownTill) {
    timerKey_ = TimerKeyPrefix + offerKey;
    cooldownTill_ = cooldownTill;
    Refresh();
}

// Exactly one button is active, since remaining is a whole number of seconds that is either below
// 1 or above 0. With an end time of 1000 and a clock at 940, 60 seconds remain and renew shows;
// from 1000 on the value is clamped to 0 and go shows. Without a clock now stays 0, so any
// positive end time counts as running.
void UIPanelSubscriptionView::Refresh() {
    int64_t now = 0;
    if (auto clock = FindService<CloudTimeManager>(ServiceLocator::Instance())) now = clock->Timestamp();
    const int64_t remaining = std::max<int64_t>(0, cooldownTill_ - now);
    if (auto label = renewCountdown_.lock()) {
        label->SetText(remainingLocalized_ + " " + TimeUtils::TimeToStr(std::chrono::seconds(remaining)));
    }
    if (auto button = buttonGo_.lock()) NodeActivation::SetActive(button->Node(), remaining < 1);
    if (auto button = buttonRenew_.lock()) NodeActivation::SetActive(button->Node(), remaining > 0);
}

const Platform::SerializedMembers<UIPanelSubscriptionView>& UIPanelSubscriptionView::Serialized() {
    using T = UIPanelSubscriptionView;
    using M = Platform::SerializedMembers<T>;
    // Built on the first call and shared afterwards. The strings are the serialized names, which
    // do not follow when a C++ field is renamed.
    static const M members{M::Member<&T::buttonGo_>("_buttonGo"), M::Member<&T::buttonRenew_>("_buttonRenew"),
                           M::Member<&T::renewCountdown_>("_renewCountdown"), M::Member<&T::modeVip_>("_modeVip"),
                           M::Member<&T::modeDaruv_>("_modeDaruv")};
    return members;
}

// ---- the page view

UIPageBankSubscriptionView::UIPageBankSubscriptionView() = default;

UIPageBankSubscriptionView::~UIPageBankSubscriptionView() {
    // The bus was given a raw this, so a view destroyed while still subscribed has to remove
    // itself here.
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<EventTransactionEnded>(this, &UIPageBankSubscriptionView::OnTransactionEnded);
    }
}

void UIPageBankSubscriptionView::Initialize() {
    if (auto panel = panel_.lock()) panel->OnOfferClick.Subscribe([this] { OnClick(); });
}

void UIPageBankSubscriptionView::Subscribe() {
    // Guards against a second registration, which would refresh the page twice for each event.
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<EventTransactionEnded>(this, &UIPageBankSubscriptionView::OnTransactionEnded);
}

void UIPageBankSubscriptionView::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<EventTransactionEnded>(this, &UIPageBankSubscriptionView::OnTransactionEnded);
}

// The event's content is ignored: any finished transaction rereads the end time.
void UIPageBankSubscriptionView::OnTransactionEnded(const EventTransactionEnded&) { RefreshContent(); }

void UIPageBankSubscriptionView::SetContent(const std::string& subscriptionAlias) {
    subscriptionType_ = subscriptionAlias;
    RefreshContent();
}

void UIPageBankSubscriptionView::RefreshContent() {
    auto panel = panel_.lock();
    if (panel == nullptr) return;
    panel->SetMode(subscriptionType_);
    auto vip = FindService<Meta::Managers::VipService>(ServiceLocator::Instance());
    // Without the VIP service the end time is 0, so the panel offers go instead of renew. The
    // alias doubles as the offer key in the timer key.
    panel->SetTimer(subscriptionType_, vip ? vip->GetEndTs(subscriptionType_) : 0);
}

// Any other alias returns before the event is tracked. Keys are joined with a slash, so offers a
// and b are sent as "a/b", and no offers as an empty string.
void UIPageBankSubscriptionView::OnClick() {
    const bool isVip = subscriptionType_ == Meta::Managers::VipService::Vip;
    if (!isVip && subscriptionType_ != Meta::Managers::VipService::Daruv) return;
    std::string ids;
    for (const auto& offer : SubscriptionOffersOf(subscriptionType_)) {
        if (!ids.empty()) ids += "/";
        ids += offer->OfferConfig()->Key();
    }
    const auto& analytics = AnalyticsManager::Instance();
    // Tracked before the window is activated, so the screen reported is the one the click came
    // from.
    analytics->TrackEvent("inapp_open", AnalyticsPayload{{"name", subscriptionType_},
                                                         {"screen", analytics->GetCurrentScreenForAnalytics()},
                                                         {"inapp_id", ids}});
    if (isVip) {
        UIManager::Instance()->ActivateWindow<UIWindowVip>(std::make_shared<UISetupWindowVip>());
    } else {
        UIManager::Instance()->ActivateWindow<UIWindowX4Coins>(std::make_shared<UISetupWindowX4Coins>());
    }
}

const Platform::SerializedMembers<UIPageBankSubscriptionView>& UIPageBankSubscriptionView::Serialized() {
    using T = UIPageBankSubscriptionView;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::panel_>("_panel"), M::Member<&T::subscriptionType_>("_subscriptionType")};
    return members;
}

void RegisterBankSubscriptionPanelTypes() {
    static std::once_flag once;
    // RegisterSubscriptionTypes calls this too; the flag turns repeated calls into no-ops.
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UIPanelSubscriptionView>();
        Platform::ResourceTypes::Register<UIPageBankSubscriptionView>();
    });
}

}  // namespace Client
