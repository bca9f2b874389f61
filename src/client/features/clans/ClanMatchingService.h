#pragma once
// The clans recommended to the player, asked once and kept for an hour whatever region is
// asked next; a failure is kept for 5 s. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/clans/ClanCachedResult.h"
#include "client/net/responses/ClanResponses.h"
#include "services/IServiceLocator.h"

namespace Client {

class CloudTimeManager;

using ClanList = std::shared_ptr<const std::vector<Net::ClanListEntry>>;

class ClanMatchingService : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                            public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    static constexpr int64_t CacheCooldown = 5;
    static constexpr int64_t ReserveCooldown = 3600;
    static constexpr int64_t InvalidationCooldown = 3600;
    static constexpr const char* TickEntryId = "ClanList-Tick";

    ClanMatchingService();
    ~ClanMatchingService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Stops listening and the tick.
    void TearDown() override;

    // Fails with NoServerResponseException "Clan List Exception" when no list came, with
    // InternalLogicErrorException "Clan Matching Error" when the request was dropped while it
    // ran, or with the batch's failure.
    Tasks::Task<ClanList> GetClanList(std::string regionId);

private:
    void OnNetGetClanListResponse(const Net::NetGetClanListResponse& response);
    void Tick();
    int64_t Now() const;

    std::shared_ptr<Net::ClanServerRequestManager> requestManager_;
    std::shared_ptr<CloudTimeManager> cloudTimeManager_;
    ClanCachedResult<ClanList> clanListResult_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ClanMatchingService, "Client.ClanMatchingService")
