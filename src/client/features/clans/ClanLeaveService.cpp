/*
 * LeaveClan hands the Leave coroutine to a ClanOperation keyed by clan id. Leave works in two
 * stages: it gathers what the event will report from the members and info services, then sends the
 * request and picks up the reply through bus listeners. A failure in the first stage ends the call
 * with nothing sent. Initialize has to run before either stage, as it fetches the four services
 * used here.
 */
#include "client/features/clans/ClanLeaveService.h"

#include <optional>
#include <utility>
#include <vector>

#include "client/core/BusEavesdropper.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/ClanExceptions.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/InternalErrors.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/requests/ClanRequests.h"

namespace Client {

ClanLeaveService::ClanLeaveService() = default;
ClanLeaveService::~ClanLeaveService() = default;

void ClanLeaveService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    requestManager_ = serviceLocator.GetInstance<Net::ClanServerRequestManager>();
    clanMembersService_ = serviceLocator.GetInstance<ClanMembersService>();
    clanInfoService_ = serviceLocator.GetInstance<ClanInfoService>();
    authInfoManager_ = serviceLocator.GetInstance<Net::AuthInfoManager>();
}

void ClanLeaveService::TearDown() {}

Tasks::Task<Net::NetClanLeaveResponse> ClanLeaveService::LeaveClan(std::string clanId) {
    std::string key = ClanOperationKey({clanId});
    return leaveClanResult_.Call(std::move(key), [this, clanId] { return Leave(clanId); });
}

Tasks::Task<Net::NetClanLeaveResponse> ClanLeaveService::Leave(std::string clanId) {
    std::string userId = authInfoManager_->UserId();
    // A copy of the role, so it outlives the player's removal from the list. GetUserRole throws
    // when the player is not in that list, which ends the call here.
    const std::string role = co_await clanMembersService_->GetUserRole(clanId, std::move(userId));
    // A shared pointer to the cached list, not a snapshot: if the cache still holds this list when
    // the reply comes, 10 members read here are 9 in the event.
    const std::shared_ptr<ClanMembersDto> members = co_await clanMembersService_->GetClanMembers(clanId);
    Net::NetGetClanInfoResponse info = co_await clanInfoService_->GetOrLoadInfo(clanId);
    // Set up after the reads but before the send, so a reply counts only if it is published from
    // here on.
    BusEavesdropper<Net::NetClanLeaveResponse> left;
    BusEavesdropper<Net::NetClanLeaveErrorResponse> refused;
    std::vector<Net::NetRequest> requests{Net::NetRequest(Net::NetClanLeave{clanId})};
    const std::optional<std::string> seed(clanId);
    co_await requestManager_->RequestAsync(seed, std::move(requests));
    if (left.IsValid()) {
        const Net::NetClanLeaveResponse answer = left.Result();
        // The members service removed the player from this same list while the reply was read.
        ServiceBus::Instance().Publish(EventClanUserLeft(answer.ClanId.value_or(std::string()),
                                                         answer.UserId.value_or(std::string()), role, members,
                                                         std::move(info)));
        co_return answer;
    }
    if (refused.IsValid()) {
        throw ClanLeaveException(static_cast<ClanLeaveErrorCode>(refused.Result().Code), "Clan Leave Exception");
    }
    throw InternalLogicErrorException("Clan Leave Error", InternalErrors::CLAN_LEAVE);
}

}  // namespace Client
