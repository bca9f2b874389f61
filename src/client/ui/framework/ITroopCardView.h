#pragma once
// A troop card as screens of other folders fill it: made from a template and handed the troop.

namespace Model::Configs {
class RarityConfig;
class TroopsConfig;
}  // namespace Model::Configs

namespace Client {

class ITroopCardView {
public:
    virtual ~ITroopCardView() = default;
    // forceRarity may be null: the troop's own rarity then.
    virtual void SetTroopContent(const Model::Configs::TroopsConfig& troopsConfig, bool isFound,
                                 bool isDefaultOpenAction,
                                 const Model::Configs::RarityConfig* forceRarity) = 0;
};

}  // namespace Client
