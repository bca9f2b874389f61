/*
 * Fetches the clan's chest, claims it, and tells whether a change of clan still holds the next
 * claim back. Chest answers are cached by the player's last claim, and callers with the same key
 * share one request. Replies arrive over the service bus, where listeners opened for the length of
 * a request catch them. A new clan or a claimed chest empties the cache, and Tick drops expired
 * answers and notices the end of the cooldown; each publishes EventClanChestChanged so that
 * readers ask again. Initialize has to come first.
 */
#include "client/features/clans/ClanChestService.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <limits>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "client/core/BusEavesdropper.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanChestPointsService.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/net/ClanExceptions.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/InternalErrors.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/requests/ClanRequests.h"
#include "meta/economy/ClanChestManager.h"
#include "records/economy/EconomyCommands.h"

namespace Client {
namespace {

constexpr int64_t Forever = std::numeric_limits<int64_t>::max();

// Missing, empty and whitespace-only ids all count as no earlier claim.
bool IsBlank(const std::optional<std::string>& text) {
    return !text || std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

ClanChestDto::ClanChestDto(int64_t points, Net::NetGetClanChestResponse chest, int64_t lastClaimedTimestamp,
                           bool chestInCooldown)
    : Points(points),
      Chest(std::move(chest)),
      LastClaimedTimestamp(lastClaimedTimestamp),
      ChestInCooldown(chestInCooldown) {}

ClanChestDto::~ClanChestDto() = default;

ClanChestService::ClanChestService() = default;

ClanChestService::~ClanChestService() {
    if (subscribed_) TearDown();
}

void ClanChestService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // Kept as a plain pointer for the claim command, so the locator must outlive the claims made
    // here.
    serviceLocator_ = &serviceLocator;
    requestManager_ = serviceLocator.GetInstance<Net::ClanServerRequestManager>();
    clanMyClanService_ = serviceLocator.GetInstance<ClanMyClanService>();
    clanChestPointsService_ = serviceLocator.GetInstance<ClanChestPointsService>();
    clanChestManager_ = serviceLocator.GetInstance<Meta::Managers::ClanChestManager>();
    cloudTimeManager_ = serviceLocator.GetInstance<CloudTimeManager>();
    chestCooldownTimestamp_ = 0;
    // A second call renews the services and clears the cooldown mark, but must not subscribe or
    // register the timer again.
    if (subscribed_) return;
    subscribed_ = true;
    if (auto* timers = CentralizedTimerService::Instance()) {
        // The entry captures this, so TearDown has to kill it before the service goes. Without a
        // timer service nothing calls Tick, and the end of a cooldown goes unannounced.
        timers->RegisterEntry(-1.0f, [this] { Tick(); }, -1, TimerKey, false);
    }
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventClanMyClanChanged>(this, &ClanChestService::OnClanMyClanChanged);
    bus.Subscribe<Meta::BusEvents::EventClanChestClaimed>(this, &ClanChestService::OnClanChestClaimed);
}

void ClanChestService::TearDown() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventClanMyClanChanged>(this, &ClanChestService::OnClanMyClanChanged);
    bus.Unsubscribe<Meta::BusEvents::EventClanChestClaimed>(this, &ClanChestService::OnClanChestClaimed);
    if (CentralizedTimerService::HasInstance()) CentralizedTimerService::Instance()->Kill(TimerKey, true);
}

Tasks::Task<Net::NetGetClanChestResponse> ClanChestService::GetChest(std::optional<std::string> lastClaimedClanId,
                                                                     int32_t lastClaimedChestId) {
    // The last claim is part of the key, so a new claim leads to a new request, not to the answer
    // for the old chest.
    const ClanChestCacheKey key{lastClaimedClanId, lastClaimedChestId};
    const Cache::Entry entry = cache_.GetOrCreate(
        key, [this, lastClaimedClanId, lastClaimedChestId](CacheableTask<Net::NetGetClanChestResponse>& task,
                                                           Tasks::CancellationToken token) {
            return RequestChest(task, std::move(token), lastClaimedClanId, lastClaimedChestId);
        });
    // The local copies keep the shared task for this caller even if InvalidateCache empties the
    // cache during the wait.
    const auto shared = entry->Task();
    co_return co_await shared;
}

Tasks::Task<Net::NetGetClanChestResponse> ClanChestService::RequestChest(
    CacheableTask<Net::NetGetClanChestResponse>& task, Tasks::CancellationToken token,
    std::optional<std::string> lastClaimedClanId, int32_t lastClaimedChestId) {
    // Set before the request goes out, so that the entry has a deadline of its own while the reply
    // is pending.
    task.SetCacheTill(Now() + ReserveCooldown);
    std::exception_ptr failure;
    try {
        // Both listeners must exist before the request is sent: the reply is published on the bus
        // while RequestAsync runs, and a later listener would miss it.
        BusEavesdropper<Net::NetGetClanChestResponse> chest;
        BusEavesdropper<Net::NetGetClanChestErrorResponse> refused;
        std::vector<Net::NetRequest> requests{
            Net::NetRequest(Net::NetClanGetChest{std::move(lastClaimedClanId), lastClaimedChestId})};
        co_await requestManager_->RequestAsync(std::move(requests));
        task.SetCacheTill(Now() + CacheCooldown);
        // InvalidateCache may have cancelled this entry during the wait. Throwing here keeps an
        // answer meant for the former state from being announced or held without a time limit.
        token.ThrowIfCancellationRequested();
        // A chest answer wins over a refusal in the same reply, the reverse of the order in
        // ClaimChestInternal.
        if (chest.IsValid()) {
            // A good answer does not age; it goes when the clan changes or a chest is claimed.
            task.SetCacheTill(Forever);
            ServiceBus::Instance().Publish(EventClanChestChanged());
            co_return chest.Result();
        }
        if (refused.IsValid()) {
            throw ClanGetChestException(static_cast<ClanGetChestErrorCode>(refused.Result().Code),
                                        "Clan Get Chest Exception");
        }
        throw InternalLogicErrorException("Clan Get Chest Error", InternalErrors::CLAN_GET_CHEST);
    } catch (...) {
        failure = std::current_exception();
    }
    // Refusals, network failures and cancellation all end here. The failed task keeps its place
    // for CacheCooldown, so callers with the same key meet the same exception meanwhile and send
    // no new request.
    task.SetCacheTill(Now() + CacheCooldown);
    std::rethrow_exception(failure);
}

Tasks::Task<void> ClanChestService::ClaimChest(std::string claimToken) {
    // claimTask_ doubles as the busy flag: a second claim is turned away, not queued or joined to
    // the first.
    if (claimTask_) throw Ember::InvalidOperationException("A clan chest claim is already in process");
    claimTask_ = ClaimChestInternal(std::move(claimToken));
    std::exception_ptr failure;
    try {
        const auto claim = *claimTask_;
        co_await claim;
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached after success and failure alike, which is why the exception is held back until the
    // next line. If the flag stayed set after a failed claim, every later claim would be refused.
    claimTask_.reset();
    if (failure) std::rethrow_exception(failure);
}

Tasks::Task<void> ClanChestService::ClaimChestInternal(std::string claimToken) {
    BusEavesdropper<Net::NetClanClaimChestResponse> claimed;
    BusEavesdropper<Net::NetClanClaimChestErrorResponse> refused;
    // The token is copied, not moved, because a refusal below still reports it.
    std::vector<Net::NetRequest> requests{Net::NetRequest(Net::NetClanClaimChest{claimToken})};
    co_await requestManager_->RequestAsync(std::move(requests));
    // The refusal wins over a claim answer in the same reply.
    if (refused.IsValid()) {
        throw ClanClaimChestException(
            static_cast<ClanClaimChestErrorCode>(static_cast<int32_t>(refused.Result().Code)), claimToken);
    }
    if (!claimed.IsValid()) throw Ember::Exception("No claim clan chest response");
    // The signed claim goes into the journal, where the server checks it again.
    ServiceLocatorExtensions::ProcessCommand(
        *serviceLocator_,
        Meta::CommandProcessor::Commands::Clan::ClanClaimChestCommand(claimed.Result().ClanChestJournalClaimToken));
}

Tasks::Task<bool> ClanChestService::CheckChestInCooldown() {
    const std::string myClan = co_await clanMyClanService_->GetMyClan();
    const std::optional<std::string>& lastClan = clanChestManager_->GetLastClaimedClanId();
    // The wait concerns only a player whose last claim was made in another clan; a first claim or
    // one in the same clan is free.
    if (IsBlank(lastClan) || *lastClan == myClan) co_return false;
    const int64_t now = cloudTimeManager_->Timestamp();
    const int64_t last = clanChestManager_->GetLastClaimedTimestamp();
    // In unsigned arithmetic, so a far-off saved time cannot overflow the difference.
    const bool waiting = last > now || static_cast<uint64_t>(now) - static_cast<uint64_t>(last) <
                                           static_cast<uint64_t>(CooldownSeconds);
    // For example, with a CooldownSeconds of 100 and a last claim at 1000, the check waits at
    // 1099, where the difference is 99, and is free at 1100. A last claim later than the present
    // also counts as waiting.
    if (!waiting) co_return false;
    // Arms Tick to announce the end, here at 1100, the same second in which this check turns free.
    // The sum is capped at the largest value, as a far-off saved time would overflow it. A
    // cooldown that nobody checks is not announced.
    chestCooldownTimestamp_ =
        last > std::numeric_limits<int64_t>::max() - CooldownSeconds ? std::numeric_limits<int64_t>::max()
                                                                     : last + CooldownSeconds;
    co_return true;
}

void ClanChestService::InvalidateCache() {
    for (const auto& item : cache_) {
        // Cancelled before the cache is cleared, since afterwards the running requests could no
        // longer be reached from here.
        if (item.second) item.second->Cancel();
    }
    cache_.Clear();
    // Published last, so that a listener asking again at once finds an empty cache and gets a new
    // request.
    ServiceBus::Instance().Publish(EventClanChestChanged());
}

void ClanChestService::OnClanMyClanChanged(const EventClanMyClanChanged&) { InvalidateCache(); }

void ClanChestService::OnClanChestClaimed(const Meta::BusEvents::EventClanChestClaimed&) { InvalidateCache(); }

void ClanChestService::Tick() {
    if (cache_.RemoveExpired(Now())) ServiceBus::Instance().Publish(EventClanChestChanged());
    if (chestCooldownTimestamp_ > 0 && cloudTimeManager_ && cloudTimeManager_->Timestamp() >= chestCooldownTimestamp_) {
        // Cleared before publishing, so the event goes out once and a listener that calls
        // CheckChestInCooldown can arm a new time without losing it.
        chestCooldownTimestamp_ = 0;
        ServiceBus::Instance().Publish(EventClanChestChanged());
    }
}

// Cache deadlines use this clock, while the cooldown compares Timestamp in both
// CheckChestInCooldown and Tick; those two must stay on the same clock. Before Initialize the time
// is 0.
int64_t ClanChestService::Now() const { return cloudTimeManager_ ? cloudTimeManager_->NotRewoundTimestamp() : 0; }

}  // namespace Client
