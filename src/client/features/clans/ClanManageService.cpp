/*
 * Each public method builds a key from its arguments and passes a private coroutine to the
 * ClanOperation of that action. The coroutines share one pattern: bus listeners first, then one
 * awaited request, then a look at which listener caught something. A success is returned, an error
 * answer becomes a typed exception, and silence becomes an InternalLogicErrorException. Kick,
 * Transfer, Role and Info also publish an event before returning, and Role and Info first read the
 * state that their event reports as previous.
 */
#include "client/features/clans/ClanManageService.h"

#include <optional>
#include <utility>
#include <vector>

#include "client/core/BusEavesdropper.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/net/ClanExceptions.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/InternalErrors.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/requests/ClanRequests.h"

namespace Client {
namespace {

// A plain function, not a coroutine: seed and request are copied or moved into the call before it
// returns, so the caller's references are not needed by Send while the returned task runs. The
// seed here is the clan id, wrapped in an optional because RequestAsync takes it that way.
Tasks::Task<Net::RequestResult> Send(Net::ClanServerRequestManager& requestManager, const std::string& seed,
                                     Net::NetRequest request) {
    std::vector<Net::NetRequest> requests{std::move(request)};
    return requestManager.RequestAsync(std::optional<std::string>(seed), std::move(requests));
}

}  // namespace

ClanManageService::ClanManageService() = default;
ClanManageService::~ClanManageService() = default;

void ClanManageService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    requestManager_ = serviceLocator.GetInstance<Net::ClanServerRequestManager>();
    clanMembersService_ = serviceLocator.GetInstance<ClanMembersService>();
    clanInfoService_ = serviceLocator.GetInstance<ClanInfoService>();
}

void ClanManageService::TearDown() {}

Tasks::Task<Net::NetClanKickResponse> ClanManageService::KickFromClan(std::string clanId, std::string userId) {
    // RemoveMessages builds the same key for the same clan and user. The two do not meet, because
    // each action has its own ClanOperation object.
    std::string key = ClanOperationKey({clanId, userId});
    // The closure copies the ids, so it does not depend on this function's parameters, which end
    // when the call returns.
    return kickResult_.Call(std::move(key), [this, clanId, userId] { return Kick(clanId, userId); });
}

Tasks::Task<Net::NetClanRemoveMessagesResponse> ClanManageService::RemoveMessages(std::string clanId,
                                                                                  std::string userId) {
    std::string key = ClanOperationKey({clanId, userId});
    return cleanResult_.Call(std::move(key), [this, clanId, userId] { return Clean(clanId, userId); });
}

Tasks::Task<Net::NetClanTransferOwnershipResponse> ClanManageService::TransferOwnership(std::string clanId,
                                                                                        std::string toUserId) {
    std::string key = ClanOperationKey({clanId, toUserId});
    return transferOwnershipResult_.Call(std::move(key),
                                         [this, clanId, toUserId] { return Transfer(clanId, toUserId); });
}

Tasks::Task<Net::NetClanChangeRoleResponse> ClanManageService::ChangeRole(std::string clanId, std::string toUserId,
                                                                          std::string newRoleId) {
    // The new role is part of the key: giving one member role A and then role B makes two
    // different keys, while repeating role A makes the same one.
    std::string key = ClanOperationKey({clanId, toUserId, newRoleId});
    return changeRoleResult_.Call(std::move(key), [this, clanId, toUserId, newRoleId] {
        return Role(clanId, toUserId, newRoleId);
    });
}

Tasks::Task<Net::NetClanChangeInfoResponse> ClanManageService::ChangeInfo(std::string clanId, std::string name,
                                                                          std::string description, int32_t avatar,
                                                                          int32_t avatarColor, std::string regionId) {
    // All six values go into the key, so two edits that differ in a single field are told apart.
    // The numbers are turned into text first: avatar 3 with color 12 adds "3" and "12" as separate
    // parts.
    std::string key = ClanOperationKey(
        {clanId, name, description, std::to_string(avatar), std::to_string(avatarColor), regionId});
    return changeInfoResult_.Call(std::move(key), [this, clanId, name, description, avatar, avatarColor, regionId] {
        return Info(clanId, name, description, avatar, avatarColor, regionId);
    });
}

Tasks::Task<Net::NetClanKickResponse> ClanManageService::Kick(std::string clanId, std::string userId) {
    // The listeners come before the send because the answer arrives on the bus while the batch is
    // awaited, not as the result of Send.
    BusEavesdropper<Net::NetClanKickResponse> kicked;
    BusEavesdropper<Net::NetClanKickErrorResponse> refused;
    // Made before the await: GCC mishandles a braced temporary inside one.
    Net::NetRequest request(Net::NetClanKick{clanId, userId});
    co_await Send(*requestManager_, clanId, std::move(request));
    if (kicked.IsValid()) {
        // The event is built from the arguments, not from the answer, so it names the ids that
        // were asked for. It goes out before the task completes.
        ServiceBus::Instance().Publish(EventClanUserKicked(clanId, userId));
        co_return kicked.Result();
    }
    if (refused.IsValid()) {
        throw ClanKickException(static_cast<ClanKickErrorCode>(refused.Result().Code), "Clan Kick Exception");
    }
    throw InternalLogicErrorException("Clan Kick Error", InternalErrors::CLAN_KICK);
}

// Unlike the other four actions this one publishes no event; the caller learns of the removal from
// the returned answer alone.
Tasks::Task<Net::NetClanRemoveMessagesResponse> ClanManageService::Clean(std::string clanId, std::string userId) {
    BusEavesdropper<Net::NetClanRemoveMessagesResponse> removed;
    BusEavesdropper<Net::NetClanCleanRemoveMessagesErrorResponse> refused;
    std::vector<Net::NetRequest> requests{Net::NetRequest(Net::NetClanChatRemoveMessages{clanId, userId})};
    // The plain form: the player's own id as seed.
    co_await requestManager_->RequestAsync(std::move(requests));
    if (removed.IsValid()) co_return removed.Result();
    if (refused.IsValid()) {
        throw ClanChatRemoveMessagesException(static_cast<ClanChatRemoveMessagesErrorCode>(refused.Result().Code),
                                              "Clan Clean Messages Exception");
    }
    throw InternalLogicErrorException("Clan Kick Error", InternalErrors::CLAN_KICK);
}

Tasks::Task<Net::NetClanTransferOwnershipResponse> ClanManageService::Transfer(std::string clanId,
                                                                               std::string toUserId) {
    BusEavesdropper<Net::NetClanTransferOwnershipResponse> transferred;
    BusEavesdropper<Net::NetClanTransferOwnershipErrorResponse> refused;
    Net::NetRequest request(Net::NetClanTransferOwnership{clanId, toUserId});
    co_await Send(*requestManager_, clanId, std::move(request));
    if (transferred.IsValid()) {
        // Published only on the success answer; a refusal or a failed batch leaves without an
        // event. The ids are those of the request.
        ServiceBus::Instance().Publish(EventClanOwnershipTransferred(clanId, toUserId));
        co_return transferred.Result();
    }
    if (refused.IsValid()) {
        throw ClanTransferOwnershipException(static_cast<ClanTransferOwnershipErrorCode>(refused.Result().Code),
                                             "Clan TransferOwnership Exception");
    }
    throw InternalLogicErrorException("Clan Transfer Ownership Error", InternalErrors::CLAN_TRANSFER_OWNERSHIP);
}

Tasks::Task<Net::NetClanChangeRoleResponse> ClanManageService::Role(std::string clanId, std::string toUserId,
                                                                    std::string newRoleId) {
    // Has to be read before the request: the members service overwrites the role in its cached
    // list when a role update comes in, and a later read could return the new role as the previous
    // one. Holding a copy keeps the value through the await.
    const std::string previousRole = co_await clanMembersService_->GetUserRole(clanId, toUserId);
    BusEavesdropper<Net::NetClanChangeRoleResponse> changed;
    BusEavesdropper<Net::NetClanChangeRoleErrorResponse> refused;
    Net::NetRequest request(Net::NetClanChangeRole{clanId, toUserId, newRoleId});
    co_await Send(*requestManager_, clanId, std::move(request));
    if (changed.IsValid()) {
        ServiceBus::Instance().Publish(EventClanUserRoleChanged(clanId, toUserId, previousRole, newRoleId));
        co_return changed.Result();
    }
    if (refused.IsValid()) {
        throw ClanChangeRoleException(static_cast<ClanChangeRoleErrorCode>(refused.Result().Code),
                                      "Clan Change Role Exception");
    }
    throw InternalLogicErrorException("Clan Change Role Error", InternalErrors::CLAN_CHANGE_ROLE);
}

Tasks::Task<Net::NetClanChangeInfoResponse> ClanManageService::Info(std::string clanId, std::string name,
                                                                    std::string description, int32_t avatar,
                                                                    int32_t avatarColor, std::string regionId) {
    // Three listeners, since a change of info can be turned down in two ways: a general error
    // code, or an error tied to one input field.
    BusEavesdropper<Net::NetClanChangeInfoResponse> changed;
    BusEavesdropper<Net::NetClanChangeInfoErrorResponse> refused;
    BusEavesdropper<Net::NetClanInfoInputErrorResponse> inputRefused;
    // Read before the request so the event can show what the info was. It comes from the cache or
    // is loaded; if loading fails, the change is not sent.
    const Net::NetGetClanInfoResponse previous = co_await clanInfoService_->GetOrLoadInfo(clanId);
    Net::NetRequest request(Net::NetClanChangeInfo{clanId, name, description, avatar, avatarColor, regionId});
    co_await Send(*requestManager_, clanId, std::move(request));
    if (changed.IsValid()) {
        // The new info is put together from the arguments. HashCode is not among them, so it is
        // carried over from the previous info; a listener comparing the two will find it unchanged
        // even when the other fields differ.
        const Net::NetGetClanInfoResponse next{clanId, name, description, avatar, avatarColor, previous.HashCode,
                                               regionId};
        ServiceBus::Instance().Publish(EventClanInfoChanged(clanId, previous, next));
        co_return changed.Result();
    }
    if (refused.IsValid()) {
        throw ClanChangeInfoException(static_cast<ClanChangeInfoErrorCode>(refused.Result().Code),
                                      "Clan Change Info Exception");
    }
    // Looked at only when there was no general refusal, so that one wins if both were heard. The
    // exception also carries the name of the field, or an empty string when the answer left it
    // out.
    if (inputRefused.IsValid()) {
        throw ClanInputInfoException(inputRefused.Result().Field.value_or(std::string()),
                                     static_cast<ClanInputInfoErrorCode>(inputRefused.Result().Code),
                                     "Clan Input Info Exception");
    }
    // The batch succeeded but none of the three answers was heard.
    throw InternalLogicErrorException("Clan Change Info Error", InternalErrors::CLAN_CHANGE_INFO);
}

}  // namespace Client
