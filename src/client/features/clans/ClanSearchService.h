#pragma once
// Clan search by text: every search asks the server; overlapping searches share the latest
// pending result. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/clans/ClanMatchingService.h"
#include "services/IServiceLocator.h"

namespace Client {

class ClanSearchService : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                          public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    ClanSearchService();
    ~ClanSearchService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void TearDown() override;

    // Fails with NoServerResponseException "Clan Search Exception" when no list came, or with
    // the batch's failure.
    Tasks::Task<ClanList> SearchClans(std::string query);

private:
    void OnNetClanSearchResponse(const Net::NetClanSearchResponse& response);

    std::shared_ptr<Net::ClanServerRequestManager> requestManager_;
    std::optional<Tasks::TaskCompletionSource<ClanList>> clanSearchResult_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ClanSearchService, "Client.ClanSearchService")
