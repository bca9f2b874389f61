#include "client/ui/framework/MatchRewardExtension.h"

#include "client/core/ServiceLocator.h"
#include "config/IConfigManager.h"
#include "records/modes/MatchReward.h"

namespace Client {

const Model::Configs::ResourceBundleSpriteConfig* MatchRewardExtension::GetSprite(const Meta::Modes::MatchReward& reward) {
    if (reward.ResourceBundleSpriteKey.empty()) return nullptr;
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    // The key comes from the table's own rows: one it lacks is broken data, the lookup's error.
    return configs->ResourceBundleSpriteTable()->Item(reward.ResourceBundleSpriteKey);
}

}  // namespace Client
