/*
 * Keeps the player's clan id current from bus answers, not from the return value of the request.
 * GetMyClan passes the request to the cached result, while the two possible replies come in
 * through their handlers and meet in ProcessResult, which stores the id. A failed chat start and
 * the periodic tick can end the held result as well. All three paths publish
 * EventClanMyClanChanged, which carries no id, so a listener has to call GetMyClan to learn the
 * new one.
 */
#include "client/features/clans/ClanMyClanService.h"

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
#include "client/net/responses/ClanResponses.h"

namespace Client {
namespace {

std::exception_ptr NoAnswer() { return std::make_exception_ptr(NoServerResponseException("Clan Exception")); }

std::exception_ptr Dropped() {
    return std::make_exception_ptr(InternalLogicErrorException("Clan My Clan Error", InternalErrors::CLAN_MYCLAN));
}

}  // namespace

ClanMyClanService::ClanMyClanService() = default;

// The bus subscriptions and the timer callback refer to this object by raw pointer, so they have
// to be gone before its memory is.
ClanMyClanService::~ClanMyClanService() {
    if (subscribed_) TearDown();
}

void ClanMyClanService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    requestManager_ = serviceLocator.GetInstance<Net::ClanServerRequestManager>();
    cloudTimeManager_ = serviceLocator.GetInstance<CloudTimeManager>();
    myClanResult_.SetCacheTill(0);
    // A repeated Initialize still takes the services again and sets the cache deadline to 0, but
    // stops here so that handlers and tick are not registered twice.
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Net::NetGetClanMyClanResponse>(this, &ClanMyClanService::OnNetGetClanMyClanResponse);
    bus.Subscribe<Net::NetClanNotInClanResponse>(this, &ClanMyClanService::OnNetNotInClanResponse);
    bus.Subscribe<EventClanChatStartupStatusChanged>(this, &ClanMyClanService::OnClanChatStartupStatusChanged);
    if (auto* timers = CentralizedTimerService::Instance()) {
        timers->RegisterEntry(-1.0f, [this] { Tick(); }, -1, TickEntryId, false);
    }
}

void ClanMyClanService::TearDown() {
    // A second call, or one without a prior Initialize, ends here and leaves the bus and the timer
    // alone.
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Net::NetGetClanMyClanResponse>(this, &ClanMyClanService::OnNetGetClanMyClanResponse);
    bus.Unsubscribe<Net::NetClanNotInClanResponse>(this, &ClanMyClanService::OnNetNotInClanResponse);
    bus.Unsubscribe<EventClanChatStartupStatusChanged>(this, &ClanMyClanService::OnClanChatStartupStatusChanged);
    // The entry would otherwise call a torn-down service and refuse the next one's id.
    if (CentralizedTimerService::HasInstance()) CentralizedTimerService::Instance()->Kill(TickEntryId, false);
}

Tasks::Task<std::string> ClanMyClanService::GetMyClan() {
    // Both services are dereferenced here, so Initialize must have run before the first call.
    return myClanResult_.Request(*requestManager_, Net::NetRequest(Net::NetGetMyClan{}), *cloudTimeManager_,
                                 ReserveCooldown, &NoAnswer, &Dropped);
}

// An answer without a ClanId is stored as "", the same value the not-in-clan answer gives, so
// callers have one case to test for.
void ClanMyClanService::OnNetGetClanMyClanResponse(const Net::NetGetClanMyClanResponse& response) {
    ProcessResult(response.ClanId.value_or(std::string()));
}

void ClanMyClanService::OnNetNotInClanResponse(const Net::NetClanNotInClanResponse&) { ProcessResult(std::string()); }

void ClanMyClanService::ProcessResult(std::string clanId) {
    // Not compared with the id held: every answer outside a request of ours is announced.
    if (myClanResult_.Answer(std::move(clanId), ClanCachedResult<std::string>::Forever)) {
        ServiceBus::Instance().Publish(EventClanMyClanChanged());
    }
}

void ClanMyClanService::OnClanChatStartupStatusChanged(const EventClanChatStartupStatusChanged& event) {
    // A successful start leaves the held id alone. After a failed one the drop comes before the
    // event, so a listener that asks again at once does not meet the result from before the
    // failure.
    if (event.IsSuccess) return;
    myClanResult_.Drop(&Dropped);
    ServiceBus::Instance().Publish(EventClanMyClanChanged());
}

void ClanMyClanService::Tick() {
    if (myClanResult_.Tick(Now(), &Dropped)) ServiceBus::Instance().Publish(EventClanMyClanChanged());
}

// Gives 0 as long as Initialize has not supplied a clock.
int64_t ClanMyClanService::Now() const { return cloudTimeManager_ ? cloudTimeManager_->NotRewoundTimestamp() : 0; }

}  // namespace Client
