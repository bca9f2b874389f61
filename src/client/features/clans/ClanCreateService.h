#pragma once
// Creates a clan with the player as its owner: one "ClanCreate" request, the answer heard on
// the bus, and EventClanCreated on success. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/clans/ClanOperation.h"
#include "services/IServiceLocator.h"

namespace Client::Net {
class ClanServerRequestManager;
}

namespace Client {

class ClanCreateService : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                          public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    ClanCreateService();
    ~ClanCreateService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void TearDown() override;

    // The new clan's id. Fails with ClanCreateException (the player is in another clan),
    // ClanInputInfoException (a refused field), InternalLogicErrorException "Clan Create Error"
    // without an answer, or the batch's failure.
    Tasks::Task<std::string> CreateClan(std::string name, std::string description, int32_t avatar,
                                        int32_t avatarColor, std::string regionId);

private:
    Tasks::Task<std::string> Create(std::string name, std::string description, int32_t avatar,
                                    int32_t avatarColor, std::string regionId);

    std::shared_ptr<Net::ClanServerRequestManager> requestManager_;
    ClanOperation<std::string> clanCreateResult_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ClanCreateService, "Client.ClanCreateService")
