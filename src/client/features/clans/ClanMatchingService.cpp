/*
 * Connects one cached result, clanListResult_, to its three sources of change: GetClanList starts
 * or joins a request, the bus handler supplies the list, and a timer tick lets it expire.
 * EventClanListChanged goes out when the handler or the tick reports a change. Initialize must
 * come before GetClanList, which dereferences both fetched services; TearDown undoes the
 * subscription and the timer entry.
 */
#include "client/features/clans/ClanMatchingService.h"

#include <exception>
#include <utility>

#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanEvents.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/InternalErrors.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/requests/ClanRequests.h"

namespace Client {
namespace {

std::exception_ptr NoList() { return std::make_exception_ptr(NoServerResponseException("Clan List Exception")); }

std::exception_ptr Dropped() {
    return std::make_exception_ptr(InternalLogicErrorException("Clan Matching Error", InternalErrors::CLAN_MATCHING));
}

}  // namespace

ClanMatchingService::ClanMatchingService() = default;

// Covers an owner that never called TearDown: the bus and the timer both hold this object's
// address.
ClanMatchingService::~ClanMatchingService() {
    if (subscribed_) TearDown();
}

void ClanMatchingService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    requestManager_ = serviceLocator.GetInstance<Net::ClanServerRequestManager>();
    cloudTimeManager_ = serviceLocator.GetInstance<CloudTimeManager>();
    // Done on a repeated Initialize too, before the early return that keeps the subscription and
    // the timer entry single.
    clanListResult_.SetCacheTill(0);
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Net::NetGetClanListResponse>(this, &ClanMatchingService::OnNetGetClanListResponse);
    if (auto* timers = CentralizedTimerService::Instance()) {
        timers->RegisterEntry(-1.0f, [this] { Tick(); }, -1, TickEntryId, false);
    }
}

void ClanMatchingService::TearDown() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Net::NetGetClanListResponse>(this, &ClanMatchingService::OnNetGetClanListResponse);
    // The entry would otherwise call a torn-down service and refuse the next one's id.
    if (CentralizedTimerService::HasInstance()) CentralizedTimerService::Instance()->Kill(TickEntryId, false);
}

Tasks::Task<ClanList> ClanMatchingService::GetClanList(std::string regionId) {
    // The region only shapes the request and is not passed to the cache as a key. The two
    // functions supply the errors for a missing list and for a dropped request.
    return clanListResult_.Request(*requestManager_, Net::NetRequest(Net::NetGetClanMatching{std::move(regionId)}),
                                   *cloudTimeManager_, ReserveCooldown, &NoList, &Dropped);
}

void ClanMatchingService::OnNetGetClanListResponse(const Net::NetGetClanListResponse& response) {
    // An answer without a list counts as an empty list, not as a failure.
    auto clans = std::make_shared<const std::vector<Net::ClanListEntry>>(
        response.Clans.value_or(std::vector<Net::ClanListEntry>{}));
    // With InvalidationCooldown at 3600, a list answered at time 1000 gets the deadline 4600.
    if (clanListResult_.Answer(std::move(clans), Now() + InvalidationCooldown)) {
        ServiceBus::Instance().Publish(EventClanListChanged());
    }
}

void ClanMatchingService::Tick() {
    if (clanListResult_.Tick(Now(), &Dropped)) ServiceBus::Instance().Publish(EventClanListChanged());
}

int64_t ClanMatchingService::Now() const { return cloudTimeManager_ ? cloudTimeManager_->NotRewoundTimestamp() : 0; }

}  // namespace Client
