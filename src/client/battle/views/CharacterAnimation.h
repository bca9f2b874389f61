#pragma once
// One animation of a unit: its type, the vertex-animation slice, and the lengths the animator
// reads for the clip-based kinds.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "config/battle/CharacterAnimationType.h"
#include "math/IEngineObject.h"
#include "platform/resources/Assets.h"

namespace Client {

using Model::Configs::CharacterAnimationType;

class CharacterAnimation final : public Battle::Utils::OrderedCollections::IEngineObject {
public:
    struct AnimationTextureSlice {
        float startFrameIndex = 0.0f;
        float frames = 0.0f;
        float duration = 0.0f;
        bool loop = false;
        float blendTime = 0.0f;
        float atlasStartFrameIndex = 0.0f;
        float atlasFrames = 0.0f;
        float atlasVertexOffset = 0.0f;
        bool playFromAtlas = false;
    };

    CharacterAnimation();
    ~CharacterAnimation() override;
    int32_t GetInstanceID() const override { return instanceId_; }

    CharacterAnimationType type = CharacterAnimationType::Idle;
    AnimationTextureSlice slice;
    // The engine clip of the clip-based kinds.
    std::shared_ptr<const Platform::Clip> clip;
    float originalAnimationDuration = 0.0f;
    float distancePerAnimationLoop = 0.0f;

    // 0 without a clip.
    float ClipLength() const { return clip ? clip->Length : 0.0f; }
    // originalAnimationDuration when above 0, else the clip length.
    float NominalLength() const {
        return originalAnimationDuration > 0.0f ? originalAnimationDuration : ClipLength();
    }

private:
    int32_t instanceId_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::CharacterAnimation, "Client.CharacterAnimation")
