#pragma once

#include <map>

#include "base/TypeName.h"
#include "records/modes/MatchReward.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class ResourceBundleSpriteConfig;
}

namespace Meta::Managers {

// The icon of each kind of battle reward, from the reward sprite table.
class RewardSprites : public Core::ServiceLocation::IServiceLocation {
public:
    // A key that names no reward kind (case aside), or a kind named twice, fails.
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Null when the table has no row for the kind.
    Model::Configs::ResourceBundleSpriteConfig* GetRewardSprite(Modes::MatchRewardType matchRewardType) const;

private:
    std::map<Modes::MatchRewardType, Model::Configs::ResourceBundleSpriteConfig*> sprites_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::RewardSprites, "Meta.Managers.RewardSprites")
