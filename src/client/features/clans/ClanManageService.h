#pragma once
// What a clan's leaders do to its members and to the clan: kick, remove a member's chat
// messages, hand over ownership, change a role, change the clan's info. Each is one request
// with its own shared outcome; different operations run at the same time. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/clans/ClanOperation.h"
#include "client/net/responses/ChatResponses.h"
#include "client/net/responses/ClanResponses.h"
#include "services/IServiceLocator.h"

namespace Client::Net {
class ClanServerRequestManager;
}

namespace Client {

class ClanInfoService;
class ClanMembersService;

class ClanManageService : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                          public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    ClanManageService();
    ~ClanManageService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void TearDown() override;

    // Each fails with its own clan exception for the error answer, InternalLogicErrorException
    // without an answer ("Clan Kick Error" for a kick and for a message removal), the failures
    // of its reads, or the batch's failure.
    Tasks::Task<Net::NetClanKickResponse> KickFromClan(std::string clanId, std::string userId);
    Tasks::Task<Net::NetClanRemoveMessagesResponse> RemoveMessages(std::string clanId, std::string userId);
    Tasks::Task<Net::NetClanTransferOwnershipResponse> TransferOwnership(std::string clanId, std::string toUserId);
    // Fails before any request when the member is not in the clan's list.
    Tasks::Task<Net::NetClanChangeRoleResponse> ChangeRole(std::string clanId, std::string toUserId,
                                                           std::string newRoleId);
    // The info cache is not written: the event carries the previous and the new info.
    Tasks::Task<Net::NetClanChangeInfoResponse> ChangeInfo(std::string clanId, std::string name,
                                                           std::string description, int32_t avatar,
                                                           int32_t avatarColor, std::string regionId);

private:
    Tasks::Task<Net::NetClanKickResponse> Kick(std::string clanId, std::string userId);
    Tasks::Task<Net::NetClanRemoveMessagesResponse> Clean(std::string clanId, std::string userId);
    Tasks::Task<Net::NetClanTransferOwnershipResponse> Transfer(std::string clanId, std::string toUserId);
    Tasks::Task<Net::NetClanChangeRoleResponse> Role(std::string clanId, std::string toUserId, std::string newRoleId);
    Tasks::Task<Net::NetClanChangeInfoResponse> Info(std::string clanId, std::string name, std::string description,
                                                     int32_t avatar, int32_t avatarColor, std::string regionId);

    std::shared_ptr<Net::ClanServerRequestManager> requestManager_;
    std::shared_ptr<ClanMembersService> clanMembersService_;
    std::shared_ptr<ClanInfoService> clanInfoService_;
    ClanOperation<Net::NetClanKickResponse> kickResult_;
    ClanOperation<Net::NetClanRemoveMessagesResponse> cleanResult_;
    ClanOperation<Net::NetClanTransferOwnershipResponse> transferOwnershipResult_;
    ClanOperation<Net::NetClanChangeRoleResponse> changeRoleResult_;
    ClanOperation<Net::NetClanChangeInfoResponse> changeInfoResult_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ClanManageService, "Client.ClanManageService")
