#pragma once
// What the animation texture baker leaves in the scene and in its settings: the pivot markers
// on bones and the list of clips it bakes. The baking itself is an editor tool.

#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/battle/views/BakedAnimationPivots.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

// Marks a bone whose per-frame position and rotation the baker records.
class TextureBakerPivot final : public Platform::Component {
public:
    TextureBakerPivot();
    ~TextureBakerPivot() override;

    BakedPivotType PivotType = BakedPivotType::None;

    static const Platform::SerializedMembers<TextureBakerPivot>& Serialized();
};

struct AnimationClipInfo {
    // The clip's name in the character's animations.
    std::string Clip;
    float BlendTime = 0.0f;
    float SwingDuration = 0.0f;
    float DistancePerAnimationLoop = 0.0f;

    static const Platform::SerializedMembers<AnimationClipInfo>& Serialized();
};

class AnimationClipTextureBaker final : public Platform::Component {
public:
    AnimationClipTextureBaker();
    ~AnimationClipTextureBaker() override;

    std::vector<AnimationClipInfo> Clips;

    static const Platform::SerializedMembers<AnimationClipTextureBaker>& Serialized();
};

// The scene components of this folder as template types.
void RegisterSceneEffectTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::TextureBakerPivot, "Client.TextureBakerPivot")
EMBER_TYPE_NAME(Client::AnimationClipInfo, "Client.AnimationClipInfo")
EMBER_TYPE_NAME(Client::AnimationClipTextureBaker, "Client.AnimationClipTextureBaker")
