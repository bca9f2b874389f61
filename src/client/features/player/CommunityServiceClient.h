#pragma once
// The game's community link: opens it, grants the one-time visit reward, and plays the
// reward's fly-out once the player comes back to the game.

#include <memory>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class CommunityService;
class ContentManager;
}  // namespace Meta::Managers
namespace Model::Configs {
class ContentConfig;
}

namespace Client {

class IDelayedRewardEmitSource;

class CommunityServiceClient final : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    CommunityServiceClient();
    ~CommunityServiceClient() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // The content row the community constants name for the lobby button.
    const Model::Configs::ContentConfig* Content() const;
    bool IsCommunityAvailable() const;

    // Starts the visit and returns at once; a failure of it is logged.
    void GoToCommunity(IDelayedRewardEmitSource* emitSource);
    // Opens the link, reports it, grants the reward, waits for the player's return and plays
    // the reward's fly-out from emitSource.
    Tasks::Task<void> GoToCommunityAsync(IDelayedRewardEmitSource* emitSource);

private:
    Meta::Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
    std::shared_ptr<Meta::Managers::CommunityService> communityService_;
    std::shared_ptr<Meta::Managers::ContentManager> contentManager_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::CommunityServiceClient, "Client.CommunityServiceClient")
