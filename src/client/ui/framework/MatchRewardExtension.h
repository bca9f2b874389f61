#pragma once
// What a campaign reward shows as its icon.

namespace Meta::Modes {
struct MatchReward;
}
namespace Model::Configs {
class ResourceBundleSpriteConfig;
}

namespace Client {

class MatchRewardExtension {
public:
    // The bundle sprite row named by the reward's sprite key; null without a key, and
    // KeyNotFoundException for a key the table lacks.
    static const Model::Configs::ResourceBundleSpriteConfig* GetSprite(const Meta::Modes::MatchReward& reward);
};

}  // namespace Client
