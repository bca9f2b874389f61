#pragma once
// Attachment points baked per frame with a unit's vertex animation: for one animation type, the
// local position and rotation of each pivot at every frame.

#include <cstdint>
#include <map>
#include <vector>

#include "base/TypeName.h"
#include "client/battle/views/CharacterAnimation.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Client {

enum class BakedPivotType : int32_t { None = 0, LeftHand = 1, RightHand = 2, Chest = 3, Tail = 4 };

class BakedAnimationPivots final {
public:
    BakedAnimationPivots();
    ~BakedAnimationPivots();

    CharacterAnimationType type = CharacterAnimationType::Idle;
    std::map<BakedPivotType, std::vector<Platform::Vector3>> pivots;
    std::map<BakedPivotType, std::vector<Platform::Quaternion>> pivotsRotations;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::BakedAnimationPivots, "Client.BakedAnimationPivots")
