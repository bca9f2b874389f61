#pragma once
// The game's community link: opens it and grants the visit reward.

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Client {

class IDelayedRewardEmitSource;

class CommunityServiceClient final : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    CommunityServiceClient();
    ~CommunityServiceClient() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Opens the credentials' community address and runs the visit reward command; failures are
    // logged. The reward's fly-out from emitSource comes with the currency bar's animations.
    void GoToCommunity(const IDelayedRewardEmitSource* emitSource);

private:
    Meta::Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::CommunityServiceClient, "Client.CommunityServiceClient")
