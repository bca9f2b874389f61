/*
 * Feeds the arena badges from bus events and asynchronous requests, and raises an update whenever
 * new numbers are stored. The base class listens for content unlocks and calls OnUnlocked when its
 * own content opens, at which point both sources request their values. Those requests run detached
 * and carry a weak copy of alive_ beside the raw source pointer, so an answer that arrives after
 * destruction is dropped. A source reacts to events only once Init, or Initialize for the revenge
 * count, has subscribed it.
 */
#include "client/features/arena/ArenaReminderSources.h"

#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/features/arena/PvpLimitManager.h"
#include "client/features/arena/PvpVengeanceService.h"
#include "client/net/NetGetBattleLimitResult.h"
#include "client/net/responses/ArenaResponses.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "meta/progression/ContentEvents.h"
#include "meta/progression/ContentManager.h"

namespace Client::Arena {
namespace {

std::shared_ptr<ILog> Log() {
    static const auto log = LogManager::GetLogger<FullArenaReminderSource>();
    return log;
}

// The manager comes in as a shared pointer by value, so it outlives the wait. The source is a raw
// pointer and may be touched only after the alive check.
Tasks::Task<void> CopyLimit(std::shared_ptr<PvpLimitManager> limits, std::weak_ptr<bool> alive,
                            FullArenaReminderSource* source) {
    const auto limit = co_await limits->GetLimitAsync();
    if (alive.expired()) co_return;
    source->SetValues(limit.RemainingBattles, limit.MaxBattles);
}

Tasks::Task<void> CountHistory(std::shared_ptr<PvpVengeanceService> vengeance, std::weak_ptr<bool> alive,
                               VengeanceArenaReminderSourceService* source) {
    const auto* history = co_await vengeance->GetHistory(false);
    // A null history leaves the earlier count standing; an empty list still goes through and sets
    // it to zero.
    if (alive.expired() || history == nullptr) co_return;
    source->UpdateReminder(*history);
}

}  // namespace

// ---- the content-gated base

AbstractContentNeedUnlockReminderSource::AbstractContentNeedUnlockReminderSource(
    const Model::Configs::ContentConfig* content)
    : content_(content) {}

AbstractContentNeedUnlockReminderSource::~AbstractContentNeedUnlockReminderSource() {
    // The requests hold this token weakly, so dropping the strong reference here is what makes
    // their expired() check succeed.
    alive_.reset();
    AbstractContentNeedUnlockReminderSource::Tear();
}

ReminderStyle AbstractContentNeedUnlockReminderSource::GetStyle() { return ReminderStyle::CreateDefault(); }

void AbstractContentNeedUnlockReminderSource::Init() {
    // The flag keeps repeated Init calls at one subscription, and Tear clears it so that a later
    // Init can subscribe again.
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Meta::BusEvents::EventContentUnlocked>(
        this, &AbstractContentNeedUnlockReminderSource::OnEventContentUnlocked);
}

void AbstractContentNeedUnlockReminderSource::Tear() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Meta::BusEvents::EventContentUnlocked>(
        this, &AbstractContentNeedUnlockReminderSource::OnEventContentUnlocked);
}

std::shared_ptr<Meta::Managers::ContentManager> AbstractContentNeedUnlockReminderSource::ContentManager() {
    return ServiceLocator::Instance().GetInstance<Meta::Managers::ContentManager>();
}

// A source without content counts as locked, and the manager is not asked. This also covers a
// missing alias row, for which ArenaContent returns null.
bool AbstractContentNeedUnlockReminderSource::IsUnlocked() const {
    return content_ != nullptr && ContentManager()->IsUnlocked(*content_);
}

const Model::Configs::ContentConfig* AbstractContentNeedUnlockReminderSource::ArenaContent() {
    const auto* alias = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>()->Alias();
    return alias != nullptr ? alias->ContentArenaIdRef() : nullptr;
}

// Content is matched by address, not by key. The null test keeps a source without content from
// matching an event without content.
void AbstractContentNeedUnlockReminderSource::OnEventContentUnlocked(Meta::BusEvents::EventContentUnlocked& event) {
    if (event.Content != nullptr && event.Content == content_) OnUnlocked();
}

// ---- the full arena

FullArenaReminderSource::FullArenaReminderSource() : AbstractContentNeedUnlockReminderSource(ArenaContent()) {}

// The call is qualified because virtual dispatch no longer reaches further down in a destructor.
// The base destructor runs its own Tear afterwards, which finds the flag cleared and returns.
FullArenaReminderSource::~FullArenaReminderSource() { FullArenaReminderSource::Tear(); }

void FullArenaReminderSource::Init() {
    AbstractContentNeedUnlockReminderSource::Init();
    if (!limitSubscribed_) {
        limitSubscribed_ = true;
        ServiceBus::Instance().Subscribe<EventPvpLimitChanged>(this, &FullArenaReminderSource::OnEventPvpLimitChanged);
    }
    // Asks at once instead of waiting for a limit event. While the arena is locked this does
    // nothing, and OnUnlocked repeats the request later.
    UpdateValues();
}

void FullArenaReminderSource::Tear() {
    AbstractContentNeedUnlockReminderSource::Tear();
    if (limitSubscribed_) {
        limitSubscribed_ = false;
        ServiceBus::Instance().Unsubscribe<EventPvpLimitChanged>(this, &FullArenaReminderSource::OnEventPvpLimitChanged);
    }
}

void FullArenaReminderSource::UpdateValues() {
    if (!IsUnlocked()) return;
    auto limits = ServiceLocator::Instance().GetInstance<PvpLimitManager>();
    Tasks::Forget(CopyLimit(std::move(limits), alive_, this), Log(), "FullArenaReminderSource.UpdateValues");
}

void FullArenaReminderSource::SetValues(int32_t remainingBattles, int32_t maxBattles) {
    remainingBattles_ = remainingBattles;
    maxBattles_ = maxBattles;
    Notify();
}

// The event carries the limit itself, so no request is needed. The numbers are stored even while
// the arena is locked, and Get hides them until it opens.
void FullArenaReminderSource::OnEventPvpLimitChanged(EventPvpLimitChanged& event) {
    SetValues(event.Limit.RemainingBattles, event.Limit.MaxBattles);
}

ReminderData FullArenaReminderSource::Get() {
    if (!IsUnlocked()) return ReminderData::CreateEmpty();
    // With 5 of 5 battles left the mark is urgent, with 4 of 5 it is not. Before the first answer
    // the fields hold -1 and 0, and -1 >= 0 is false, so nothing shows too early.
    return ReminderData::CreateUrgent(remainingBattles_ >= maxBattles_);
}

// ---- revenge

VengeanceArenaReminderSourceService::VengeanceArenaReminderSourceService()
    : AbstractContentNeedUnlockReminderSource(nullptr) {}

// Only the three network subscriptions are removed here; the base destructor drops the one for
// content unlocks.
VengeanceArenaReminderSourceService::~VengeanceArenaReminderSourceService() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Net::NetArenaBattleRevengeStatusChangedResponse>(
        this, &VengeanceArenaReminderSourceService::OnRevengeStatusChanged);
    bus.Unsubscribe<Net::NetArenaHistoryUpdateResponse>(this, &VengeanceArenaReminderSourceService::OnHistoryUpdate);
    bus.Unsubscribe<Net::NetGetArenaHistoryResult>(this, &VengeanceArenaReminderSourceService::OnHistoryResult);
}

void VengeanceArenaReminderSourceService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // The constructor passed null, so the content has to be set before anything calls IsUnlocked,
    // or the request below would be skipped.
    content_ = ArenaContent();
    Init();
    vengeance_ = serviceLocator.GetInstance<PvpVengeanceService>();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Net::NetArenaBattleRevengeStatusChangedResponse>(
        this, &VengeanceArenaReminderSourceService::OnRevengeStatusChanged);
    bus.Subscribe<Net::NetArenaHistoryUpdateResponse>(this, &VengeanceArenaReminderSourceService::OnHistoryUpdate);
    bus.Subscribe<Net::NetGetArenaHistoryResult>(this, &VengeanceArenaReminderSourceService::OnHistoryResult);
    // Comes last because it needs both content_ and vengeance_.
    RequestValuesAsync();
}

void VengeanceArenaReminderSourceService::RequestValuesAsync() {
    if (!IsUnlocked() || vengeance_ == nullptr) return;
    Tasks::Forget(CountHistory(vengeance_, alive_, this), Log(), "VengeanceArenaReminderSourceService.RequestValues");
}

void VengeanceArenaReminderSourceService::OnHistoryResult(const Net::NetGetArenaHistoryResult& result) {
    UpdateReminder(result.Battles.value_or(std::vector<Net::PvpArenaHistoryBattle>{}));
}

// Recounts from zero on each call, so the list must be the whole history and not a change to it.
// Given one battle without a token, one with RequestedClanHelp and one with a token and another
// status, the count is 1.
void VengeanceArenaReminderSourceService::UpdateReminder(const std::vector<Net::PvpArenaHistoryBattle>& battles) {
    count_ = 0;
    for (const auto& battle : battles) {
        if (!battle.MatchToken.value_or("").empty() && battle.RevengeStatus != Net::RevengeStatus::RequestedClanHelp) {
            ++count_;
        }
    }
    Notify();
}

ReminderData VengeanceArenaReminderSourceService::Get() { return ReminderData::CreateCounter(count_); }

ReminderStyle VengeanceArenaReminderSourceService::GetStyle() {
    return ReminderStyle::CreateCounter(ReminderStyleValue::Blue);
}

}  // namespace Client::Arena
