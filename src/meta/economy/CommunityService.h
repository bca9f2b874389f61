#pragma once
// The one-time reward for visiting the community page: paid while its content lock is open,
// which the payment closes again.

#include <memory>

#include "base/TypeName.h"
#include "records/core/PlacementToken.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Meta::Managers {

class ContentManager;
class IRewardManager;

class CommunityService : public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Nothing happens while the community button's content is locked.
    void ApplyVisitReward();

    // The token the reward is queued under.
    const Core::PlacementTokenPtr& Placement() const { return placement_; }

private:
    std::shared_ptr<IRewardManager> rewardManager_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<ContentManager> contentManager_;
    const Core::PlacementTokenPtr placement_ = std::make_shared<const Core::PlacementToken>();
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::CommunityService, "Meta.Managers.CommunityService")
