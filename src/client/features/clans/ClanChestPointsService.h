#pragma once
// The clan's chest points, which clan answers carry along without a request of their own.
// Main thread only.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Client::Net {
class ClanServerRequestManager;
struct NetGetClanChestPointsResponse;
}  // namespace Client::Net

namespace Client {

class ClanChestPointsService : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                               public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    ClanChestPointsService();
    ~ClanChestPointsService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void TearDown() override;

    // The last points heard; 0 at start.
    int64_t StoredPoints = 0;

private:
    void OnClanChestPointsResponse(const Net::NetGetClanChestPointsResponse& response);

    std::shared_ptr<Net::ClanServerRequestManager> requestManager_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ClanChestPointsService, "Client.ClanChestPointsService")
