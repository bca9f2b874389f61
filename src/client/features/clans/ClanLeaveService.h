#pragma once
// Takes the player out of a clan: reads the player's role, the member list and the clan info
// first, so EventClanUserLeft can report what was before. Main thread only.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/clans/ClanOperation.h"
#include "client/net/responses/ClanResponses.h"
#include "services/IServiceLocator.h"

namespace Client::Net {
class AuthInfoManager;
class ClanServerRequestManager;
}  // namespace Client::Net

namespace Client {

class ClanInfoService;
class ClanMembersService;

class ClanLeaveService : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                         public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    ClanLeaveService();
    ~ClanLeaveService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void TearDown() override;

    // Fails with the reads' failures, ClanLeaveException, InternalLogicErrorException "Clan
    // Leave Error" without an answer, or the batch's failure.
    Tasks::Task<Net::NetClanLeaveResponse> LeaveClan(std::string clanId);

private:
    Tasks::Task<Net::NetClanLeaveResponse> Leave(std::string clanId);

    std::shared_ptr<Net::ClanServerRequestManager> requestManager_;
    std::shared_ptr<ClanMembersService> clanMembersService_;
    std::shared_ptr<ClanInfoService> clanInfoService_;
    std::shared_ptr<Net::AuthInfoManager> authInfoManager_;
    ClanOperation<Net::NetClanLeaveResponse> leaveClanResult_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ClanLeaveService, "Client.ClanLeaveService")
