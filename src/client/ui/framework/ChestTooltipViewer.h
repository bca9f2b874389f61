#pragma once
// How screens outside the shop fill a chest contents tooltip: the shop sets the filler when its
// types are registered, so the callers need not include the tooltip.

#include <functional>

namespace Model::Configs {
class RewardChestConfig;
}
namespace Platform {
class SceneNode;
}

namespace Client {

class ChestTooltipViewer {
public:
    // Fills the tooltip on that node with the chest's contents.
    using Filler = std::function<void(Platform::SceneNode& tooltip, const Model::Configs::RewardChestConfig& chest)>;

    // Gives the filler set before.
    static Filler SetFiller(Filler filler);
    // False when no filler is set.
    static bool Fill(Platform::SceneNode& tooltip, const Model::Configs::RewardChestConfig& chest);
};

}  // namespace Client
