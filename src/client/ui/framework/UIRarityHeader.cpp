/*
 * Switches a strip of rarity objects by position, so that the object whose index equals the
 * rarity's type is on and the others are off.
 */
#include "client/ui/framework/UIRarityHeader.h"

#include <algorithm>

#include "client/ui/framework/NodeActivation.h"
#include "config/economy/RarityConfigExtension.h"

namespace Client {

UIRarityHeader::UIRarityHeader() = default;
UIRarityHeader::~UIRarityHeader() = default;

void UIRarityHeader::SetContent(const Model::Configs::RarityConfig* rarity) {
    // An empty list would make last -1, and std::clamp requires a lower bound not above the upper
    // one.
    if (rarityObjects_.empty()) return;
    const int32_t last = static_cast<int32_t>(rarityObjects_.size()) - 1;
    // With four objects last is 3, so type 5 shows index 3 and a negative type shows index 0.
    const int32_t type = std::clamp(static_cast<int32_t>(Model::Configs::RarityConfigExtension::GetRarityType(rarity)), 0, last);
    for (int32_t i = 0; i <= last; ++i) NodeActivation::SetActive(rarityObjects_[static_cast<size_t>(i)], i == type);
}

const Platform::SerializedMembers<UIRarityHeader>& UIRarityHeader::Serialized() {
    using M = Platform::SerializedMembers<UIRarityHeader>;
    static const M members{M::Member<&UIRarityHeader::rarityObjects_>("_rarityObjects")};
    return members;
}

}  // namespace Client
