#pragma once
// Makes the player a member of a clan: one "ClanJoin" request seeded with the clan id, and
// EventClanUserJoined with the answer. The members service hears the same answer and refreshes
// that clan's list. Main thread only.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/clans/ClanOperation.h"
#include "client/net/responses/ClanResponses.h"
#include "services/IServiceLocator.h"

namespace Client::Net {
class ClanServerRequestManager;
}

namespace Client {

class ClanJoinService : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                        public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    ClanJoinService();
    ~ClanJoinService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void TearDown() override;

    // Fails with ClanJoinException, InternalLogicErrorException "Clan Join Error" without an
    // answer, or the batch's failure.
    Tasks::Task<Net::NetClanJoinResponse> JoinClan(std::string clanId);

private:
    Tasks::Task<Net::NetClanJoinResponse> Join(std::string clanId);

    std::shared_ptr<Net::ClanServerRequestManager> requestManager_;
    ClanOperation<Net::NetClanJoinResponse> joinClanResult_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ClanJoinService, "Client.ClanJoinService")
