/*
 * Keeps one process-wide filler and forwards tooltip requests to it.
 */
#include "client/ui/framework/ChestTooltipViewer.h"

#include <utility>

namespace Client {
namespace {

ChestTooltipViewer::Filler& Current() {
    static ChestTooltipViewer::Filler filler;
    return filler;
}

}  // namespace

ChestTooltipViewer::Filler ChestTooltipViewer::SetFiller(Filler filler) {
    return std::exchange(Current(), std::move(filler));
}

bool ChestTooltipViewer::Fill(Platform::SceneNode& tooltip, const Model::Configs::RewardChestConfig& chest) {
    // Works on a copy, so a filler that calls SetFiller does not destroy itself while it is
    // running.
    const Filler filler = Current();
    if (!filler)
        return false;
    filler(tooltip, chest);
    return true;
}

}  // namespace Client
