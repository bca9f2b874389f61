#include "client/ui/framework/MatchRewardExtension.h"

#include "client/core/ServiceLocator.h"
#include "config/IConfigManager.h"
#include "records/modes/MatchReward.h"

namespace Client {

const Model::Configs::ResourceBundleSpriteConfig* MatchRewardExtension::GetSprite(const Meta::Modes::MatchReward& reward) {
    if (reward.ResourceBundleSpriteKey.empty()) return nullptr;
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    Model::Configs::ResourceBundleSpriteConfig* row = nullptr;
    if (configs == nullptr || !configs->ResourceBundleSpriteTable()->TryGetValue(reward.ResourceBundleSpriteKey, row)) {
        return nullptr;
    }
    return row;
}

}  // namespace Client
