/*
 * JoinClan hands the private Join coroutine to a keyed ClanOperation, and Join turns one request
 * into an answer or an exception. The reply does not come back from the request itself: two bus
 * listeners, set up before the send, catch it while the batch is awaited. Initialize must have run
 * first, since requestManager_ is dereferenced without a check.
 */
#include "client/features/clans/ClanJoinService.h"

#include <optional>
#include <utility>
#include <vector>

#include "client/core/BusEavesdropper.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanEvents.h"
#include "client/net/ClanExceptions.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/InternalErrors.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/requests/ClanRequests.h"

namespace Client {

ClanJoinService::ClanJoinService() = default;
ClanJoinService::~ClanJoinService() = default;

void ClanJoinService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    requestManager_ = serviceLocator.GetInstance<Net::ClanServerRequestManager>();
}

void ClanJoinService::TearDown() {}

Tasks::Task<Net::NetClanJoinResponse> ClanJoinService::JoinClan(std::string clanId) {
    std::string key = ClanOperationKey({clanId});
    return joinClanResult_.Call(std::move(key), [this, clanId] { return Join(clanId); });
}

Tasks::Task<Net::NetClanJoinResponse> ClanJoinService::Join(std::string clanId) {
    // Both listeners have to exist before the request goes out; one made after the await would
    // miss a reply published during it.
    BusEavesdropper<Net::NetClanJoinResponse> joined;
    BusEavesdropper<Net::NetClanJoinErrorResponse> refused;
    std::vector<Net::NetRequest> requests{Net::NetRequest(Net::NetClanJoin{clanId})};
    const std::optional<std::string> seed(clanId);
    co_await requestManager_->RequestAsync(seed, std::move(requests));
    if (joined.IsValid()) {
        const Net::NetClanJoinResponse answer = joined.Result();
        // A field missing from the answer reaches the event as an empty string.
        ServiceBus::Instance().Publish(EventClanUserJoined(answer.ClanId.value_or(std::string()),
                                                           answer.UserId.value_or(std::string()),
                                                           answer.RoleId.value_or(std::string())));
        co_return answer;
    }
    if (refused.IsValid()) {
        throw ClanJoinException(static_cast<ClanJoinErrorCode>(refused.Result().Code), "Clan Join Exception");
    }
    // The batch ended without failing, yet neither reply was heard.
    throw InternalLogicErrorException("Clan Join Error", InternalErrors::CLAN_JOIN);
}

}  // namespace Client
