/*
 * Turns game events from the shared ServiceBus into analytics reports with named fields. Each
 * Subscribe method connects one group of handlers and records its bit in subscribed_, which the
 * destructor reads to disconnect those groups again. Handlers drop events that lack what a report
 * needs, look services up through the locator when the event arrives, build an AnalyticsPayload
 * and pass it on, mostly to MetricsWrapper. The chest handlers all end in ReportChestAction. The
 * transaction handlers share an offer that the AnalyticsManager holds under the transaction's
 * owner: a start reads it, while a failure or an end reads it and then removes it.
 */
#include "client/features/analytics/EconomyAnalytics.h"

#include <any>
#include <utility>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "client/core/FindService.h"
#include "client/core/ITransaction.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/TransactionEvents.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/BattlepassLevelsConfig.h"
#include "config/battle/CampaignChestConfig.h"
#include "config/economy/CriteriaConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/GloryRoadConfig.h"
#include "config/economy/IOffer.h"
#include "config/economy/RewardChestConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "meta/economy/EventPassiveReward.h"
#include "meta/economy/GachaEvents.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/BattlePassEvents.h"
#include "meta/progression/EventRouletteSpinCall.h"
#include "meta/progression/GloryRoadEvents.h"
#include "meta/progression/GloryRoadService.h"
#include "records/economy/CampaignChestEvents.h"
#include "records/economy/EventOfferScheduled.h"
#include "services/economy/IPlayerWalletManager.h"
#include "services/economy/IShopOffer.h"

namespace Client::Analytics {

namespace {

using namespace Meta::Managers;
using Meta::BusEvents::EventCurrencyChanged;
using Meta::BusEvents::EventOfferScheduled;
using Meta::BusEvents::EventGloryRoadLevelChanged;
using Meta::BusEvents::BattlePass::EventBattlePassLevelChanged;

// One bit for each Subscribe method, so subscribed_ can hold any mix of them: chests and currency
// together give 1 | 4 = 5. The values must stay distinct single bits, or the destructor would
// mistake one group for another.
enum Group : uint32_t {
    Chests = 1U << 0,
    BattlePassChests = 1U << 1,
    Currency = 1U << 2,
    Roulette = 1U << 4,
    TransactionEnded = 1U << 5,
    TransactionFailed = 1U << 6,
    TransactionStarted = 1U << 7,
    Passive = 1U << 8,
    OfferScheduled = 1U << 9,
};

constexpr const char* ChestSourceGloryRoad = "glory_road";

// A service the report cannot do without: a failure the bus logs, never a null.
template <class T>
std::shared_ptr<T> Need(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    auto service = locator.GetInstance<T>();
    if (!service) throw Ember::InvalidOperationException("The locator holds no " + Ember::TypeName<T>());
    return service;
}

// The shared "not required" info reaches the bus as a copy: an info with no reason at all.
bool IsNotRequired(const Meta::Economy::CurrencyChangeInfo& info) {
    // All five conditions must hold. One filled field, such as a category beside a zero total, is
    // enough for the info to count as a reason.
    return !info.Category && !info.ItemId && !info.AdditionalFields && info.TransactionTotalAmount == 0 &&
           !info.IsCompleted;
}

// Takes whatever reward pointer a level row returns. A null reward and a reward of another kind
// both give null, so callers need a single test.
template <class Reward>
const Model::Configs::RewardChestConfig* AsChest(const Reward* reward) {
    return dynamic_cast<const Model::Configs::RewardChestConfig*>(reward);
}

}  // namespace

IAnalyticsRoulette::~IAnalyticsRoulette() = default;

// Stores two references, so the manager and the locator must outlive this object. No bus event
// arrives before a Subscribe method has been called.
EconomyAnalytics::EconomyAnalytics(AnalyticsManager& manager, Meta::Core::ServiceLocation::IServiceLocator& locator)
    : manager_(manager), locator_(locator) {}

// The bus was given a plain this pointer, so connected handlers have to be taken off before the
// object goes. Each Unsubscribe names the same event and method as its Subscribe; a handler added
// to a group there must be added here too.
EconomyAnalytics::~EconomyAnalytics() {
    auto& bus = ServiceBus::Instance();
    if (subscribed_ & Chests) {
        bus.Unsubscribe<EventNewCampaignChest>(this, &EconomyAnalytics::OnNewCampaignChest);
        bus.Unsubscribe<EventGachaDrop>(this, &EconomyAnalytics::OnGachaDrop);
        bus.Unsubscribe<EventGloryRoadLevelChanged>(this, &EconomyAnalytics::OnGloryRoadLevelChanged);
    }
    if (subscribed_ & BattlePassChests) {
        bus.Unsubscribe<EventBattlePassLevelChanged>(this, &EconomyAnalytics::OnBattlePassLevelChanged);
    }
    if (subscribed_ & Currency) bus.Unsubscribe<EventCurrencyChanged>(this, &EconomyAnalytics::OnCurrencyChanged);
    if (subscribed_ & Roulette) bus.Unsubscribe<EventRouletteSpinCall>(this, &EconomyAnalytics::OnRouletteSpinCall);
    if (subscribed_ & TransactionEnded) bus.Unsubscribe<EventTransactionEnded>(this, &EconomyAnalytics::OnTransactionEnded);
    if (subscribed_ & TransactionFailed) bus.Unsubscribe<EventTransactionFailed>(this, &EconomyAnalytics::OnTransactionFailed);
    if (subscribed_ & TransactionStarted) {
        bus.Unsubscribe<EventTransactionStarted>(this, &EconomyAnalytics::OnTransactionStarted);
    }
    if (subscribed_ & Passive) bus.Unsubscribe<EventPassiveReward>(this, &EconomyAnalytics::OnPassiveRewardClaimed);
    if (subscribed_ & OfferScheduled) bus.Unsubscribe<EventOfferScheduled>(this, &EconomyAnalytics::OnOfferScheduled);
}

// Three handlers share one bit, so they are connected and removed as a unit. The method does not
// test the bit first, so call it once: the destructor unsubscribes each handler a single time.
void EconomyAnalytics::SubscribeChestAction() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventNewCampaignChest>(this, &EconomyAnalytics::OnNewCampaignChest);
    bus.Subscribe<EventGachaDrop>(this, &EconomyAnalytics::OnGachaDrop);
    bus.Subscribe<EventGloryRoadLevelChanged>(this, &EconomyAnalytics::OnGloryRoadLevelChanged);
    subscribed_ |= Chests;
}

// Has its own bit, although its reports also go out through ReportChestAction, so pass chests can
// be switched on without the other chest sources.
void EconomyAnalytics::SubscribeBattlePassChests() {
    ServiceBus::Instance().Subscribe<EventBattlePassLevelChanged>(this, &EconomyAnalytics::OnBattlePassLevelChanged);
    subscribed_ |= BattlePassChests;
}

void EconomyAnalytics::SubscribeCurrency() {
    ServiceBus::Instance().Subscribe<EventCurrencyChanged>(this, &EconomyAnalytics::OnCurrencyChanged);
    subscribed_ |= Currency;
}

void EconomyAnalytics::SubscribeRoulette() {
    ServiceBus::Instance().Subscribe<EventRouletteSpinCall>(this, &EconomyAnalytics::OnRouletteSpinCall);
    subscribed_ |= Roulette;
}

void EconomyAnalytics::SubscribeTransactionEnded() {
    ServiceBus::Instance().Subscribe<EventTransactionEnded>(this, &EconomyAnalytics::OnTransactionEnded);
    subscribed_ |= TransactionEnded;
}

void EconomyAnalytics::SubscribeTransactionFailed() {
    ServiceBus::Instance().Subscribe<EventTransactionFailed>(this, &EconomyAnalytics::OnTransactionFailed);
    subscribed_ |= TransactionFailed;
}

void EconomyAnalytics::SubscribeTransactionStarted() {
    ServiceBus::Instance().Subscribe<EventTransactionStarted>(this, &EconomyAnalytics::OnTransactionStarted);
    subscribed_ |= TransactionStarted;
}

void EconomyAnalytics::SubscribePassiveReward() {
    ServiceBus::Instance().Subscribe<EventPassiveReward>(this, &EconomyAnalytics::OnPassiveRewardClaimed);
    subscribed_ |= Passive;
}

void EconomyAnalytics::SubscribeOfferScheduled() {
    ServiceBus::Instance().Subscribe<EventOfferScheduled>(this, &EconomyAnalytics::OnOfferScheduled);
    subscribed_ |= OfferScheduled;
}

void EconomyAnalytics::ReportChestAction(const void* owner, const std::string& action, const std::string& chestId,
                                         std::optional<std::string> rewardId, const std::string& source) {
    // The reward_id key is set even when there is no reward, whereas source is left out altogether
    // when the caller passes an empty string.
    AnalyticsPayload payload{{"action", action}, {"chest_id", chestId}, {"reward_id", std::move(rewardId)}};
    if (!source.empty()) payload.Set("source", source);
    // Comes before the report so that whatever the merge changes in the payload is part of what is
    // sent.
    manager_.MergeCumulativePayload(payload, owner);
    MetricsWrapper::Instance().ReportEvent("chest_action", payload);
}

// Receiving a chest is reported with neither owner nor reward; opening one, in OnGachaDrop,
// supplies both.
void EconomyAnalytics::OnNewCampaignChest(const EventNewCampaignChest& event) {
    if (event.Config == nullptr) return;
    ReportChestAction(nullptr, "get", event.Config->Key(), std::nullopt, "campaign");
}

// Joins the keys of all dropped units into one text, heroes before troops. Heroes h1 and h2 with
// troop t1 give "h1/h2/t1"; null entries are skipped without leaving a stray slash. An empty drop
// is still reported, with an empty text as its reward.
void EconomyAnalytics::OnGachaDrop(const EventGachaDrop& event) {
    std::string rewardId;
    auto append = [&rewardId](const std::string& key) {
        if (!rewardId.empty()) rewardId += '/';
        rewardId += key;
    };
    for (const auto* hero : event.Heroes) {
        if (hero != nullptr) append(static_cast<const Model::Configs::IUnit&>(*hero).Key());
    }
    for (const auto* troop : event.Troops) {
        if (troop != nullptr) append(troop->Key());
    }
    ReportChestAction(event.Owner, "open", event.RewardId, rewardId, std::string());
}

// One event can cover several levels, so each level gained is checked by itself. Going from 3 to 5
// looks at levels 4 and 5; the old level is excluded because it was reached earlier. If the level
// did not rise, the loop does not run.
void EconomyAnalytics::OnGloryRoadLevelChanged(const EventGloryRoadLevelChanged& event) {
    const auto gloryRoad = Need<GloryRoadService>(locator_);
    for (int32_t level = event.PrevLevel + 1; level <= event.CurrentLevel; ++level) {
        const auto* row = gloryRoad->GetLevelReward(level);
        // A level without a reward row must not end the loop, as later levels may still hold a
        // chest.
        if (row == nullptr) continue;
        if (const auto* chest = AsChest(row->RewardIdRef())) {
            ReportChestAction(nullptr, "get", chest->Key(), std::nullopt, ChestSourceGloryRoad);
        }
    }
}

// Handles one level of one track, free or premium. A missing row or a reward that is not a chest
// produces no report.
void EconomyAnalytics::TryReportNewBattlePassChest(int32_t level, bool isPremium) {
    const auto pass = Need<BattlePassManager>(locator_);
    const auto* row = pass->GetLevelReward(level, isPremium);
    if (row == nullptr) return;
    if (const auto* chest = AsChest(row->RewardIdRef())) {
        ReportChestAction(nullptr, "get", chest->Key(), std::nullopt, ChestSourceGloryRoad);
    }
}

void EconomyAnalytics::OnBattlePassLevelChanged(const EventBattlePassLevelChanged& event) {
    // The seasonal pass, whatever pass the event names.
    const bool upgraded = Need<BattlePassManager>(locator_)->IsUpgraded();
    // With the upgraded pass, going from 4 to 6 checks free 5, premium 5, free 6 and premium 6;
    // without it, just free 5 and free 6. The upgrade state is read once, before the loop, and
    // holds for all the levels.
    for (int32_t level = event.PrevLevel + 1; level <= event.CurrentLevel; ++level) {
        TryReportNewBattlePassChest(level, false);
        if (upgraded) TryReportNewBattlePassChest(level, true);
    }
}

// Reports a wallet change under the currency's own event name. The filters come first, so a
// rejected change costs no service lookup.
void EconomyAnalytics::OnCurrencyChanged(const EventCurrencyChanged& event) {
    if (!event.SendToAnalytics) return;
    const bool isTransaction = event.IsTransaction();
    // Changes that belong to a transaction are held back until its info is marked completed.
    if (isTransaction && !event.CurrencyChangeInfo->IsCompleted) return;
    if (!event.CurrencyChangeInfo || IsNotRequired(*event.CurrencyChangeInfo) || event.CurrencyType == nullptr) return;
    const auto& info = *event.CurrencyChangeInfo;
    const auto& currency = *event.CurrencyType;
    // A completed transaction reports its total instead of the single change: with a change of 30
    // and a total of 100, the value is 100. Outside a transaction it would be 30.
    const int32_t value = isTransaction ? info.TransactionTotalAmount : event.ChangeCount;
    const auto& analyticsName = currency.NameForAnalytics();
    // An absent analytics name and an empty one are treated alike: the config key then names the
    // event.
    const std::string name = analyticsName && !analyticsName->empty() ? *analyticsName : currency.Key();

    AnalyticsPayload payload{{"value", value},
                             {"category", info.Category},
                             {"item_id", info.ItemId},
                             {"balance", Need<IPlayerWalletManager>(locator_)->Get(currency)},
                             {"screen", manager_.GetCurrentScreenForAnalytics()}};
    // These fields come from whoever caused the change, so their keys are not fixed here. They are
    // set after the standard ones.
    if (info.AdditionalFields) {
        for (const auto& [key, text] : *info.AdditionalFields) payload.Set(key, text);
    }
    // Unlike Need, this lookup may come back empty; a missing alias costs the season_id field, not
    // the whole report.
    const auto alias = FindService<CurrencyAlias>(locator_);
    // Compares addresses, not keys, so the event and the alias must point to the same config row.
    if (alias && alias->RouletteSpin() == &currency) {
        const auto roulette = FindService<IAnalyticsRoulette>(locator_);
        // A missing roulette service and a service without a current roulette both lead to the
        // "no_roulette" text below.
        const auto key = roulette ? roulette->CurrentRouletteKey() : std::nullopt;
        payload.Set("season_id", key.value_or("no_roulette"));
    }
    MetricsWrapper::Instance().ReportEvent(name, payload);
}

// The spin is reported even when no roulette service is found. Both roulette fields then hold a
// default AnalyticsValue, so their keys stay in the payload.
void EconomyAnalytics::OnRouletteSpinCall(const EventRouletteSpinCall& event) {
    const auto roulette = FindService<IAnalyticsRoulette>(locator_);
    AnalyticsPayload payload{{"source", Meta::Progression::SpinCallSourceName(event.CallSource)},
                             {"value", event.ItemsCount},
                             {"multiplier", event.Multiplier}};
    payload.Set("reward_name", roulette ? AnalyticsValue(roulette->RewardCaptionAt(event.Result)) : AnalyticsValue());
    payload.Set("season_id", roulette ? AnalyticsValue(roulette->CurrentRouletteKey()) : AnalyticsValue());
    MetricsWrapper::Instance().ReportEvent("spin_roulette", payload);
}

// Goes through the manager's TrackEvent, unlike the other reports here, which use MetricsWrapper.
void EconomyAnalytics::OnOfferScheduled(const EventOfferScheduled& event) {
    if (!event.Offer || event.Offer->OfferConfig() == nullptr) return;
    const auto& row = *event.Offer->OfferConfig();
    manager_.TrackEvent("offer_schedule", AnalyticsPayload{{"category", row.AnalyticsCategory()},
                                                           {"offer_id", row.Key()},
                                                           {"start_time", event.StartAt},
                                                           {"end_time", event.ExpireAt}});
}

void EconomyAnalytics::OnPassiveRewardClaimed(const EventPassiveReward& event) {
    AnalyticsPayload payload{{"soft", event.SoftRewardAmount}, {"hard", event.HardRewardAmount}};
    MetricsWrapper::Instance().ReportEvent("passive_rewards_claimed", payload);
}

// Finds the offer stored for the transaction's owner, or null when there is none. A non-null
// result also has a config row, which is why the callers dereference OfferConfig without a test.
std::shared_ptr<IShopOffer> EconomyAnalytics::StoredOffer(const Shop::ITransaction& transaction) const {
    const auto stored = manager_.PayloadField(IAnalyticsManager::OwnerOf(transaction), PayloadProperty::offer);
    if (!stored) return nullptr;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The type
    // must match exactly: an offer stored as a pointer to a derived class would not be found.
    const auto* offer = std::any_cast<std::shared_ptr<IShopOffer>>(&*stored);
    if (offer == nullptr || !*offer || (*offer)->OfferConfig() == nullptr) return nullptr;
    return *offer;
}

namespace {

AnalyticsPayload OfferFields(const Model::Configs::IOffer& row) {
    return AnalyticsPayload{{"offer", row.Key()}, {"category", row.AnalyticsCategory()}};
}

}  // namespace

// Leaves the stored offer in place, because the failed or ended handler for the same transaction
// still has to read it.
void EconomyAnalytics::OnTransactionStarted(const EventTransactionStarted& event) {
    if (!event.Transaction()) return;
    const auto offer = StoredOffer(*event.Transaction());
    if (!offer) return;
    auto payload = OfferFields(*offer->OfferConfig());
    MetricsWrapper::Instance().ReportEvent("transaction_started", payload);
}

void EconomyAnalytics::OnTransactionFailed(const EventTransactionFailed& event) {
    if (!event.Transaction()) return;
    const auto offer = StoredOffer(*event.Transaction());
    if (!offer) return;
    // Removal must follow StoredOffer, which reads this field. The local shared pointer keeps the
    // offer usable for the payload below.
    manager_.RemovePayloadField(IAnalyticsManager::OwnerOf(*event.Transaction()));
    auto payload = OfferFields(*offer->OfferConfig());
    // Without an exception the key is still set, with a default value, so failures carry the same
    // fields either way.
    payload.Set("exception", event.Exception() ? AnalyticsValue(Ember::ExceptionText(event.Exception())) : AnalyticsValue());
    MetricsWrapper::Instance().ReportEvent("transaction_failed", payload);
}

void EconomyAnalytics::OnTransactionEnded(const EventTransactionEnded& event) {
    if (!event.Transaction()) return;
    const auto offer = StoredOffer(*event.Transaction());
    if (!offer) return;
    manager_.RemovePayloadField(IAnalyticsManager::OwnerOf(*event.Transaction()));
    const auto& row = *offer->OfferConfig();
    auto payload = OfferFields(row);
    // An offer may have no criteria row; the key is then set with a default value.
    const auto* criteria = row.CriteriaIdRef();
    payload.Set("criteria", criteria != nullptr ? AnalyticsValue(criteria->Key()) : AnalyticsValue());
    payload.Set("price", 0.0);
    MetricsWrapper::Instance().ReportEvent("transaction_ended", payload);
}

}  // namespace Client::Analytics
