#pragma once
// Shakes a child transform of the camera rig.

#include <memory>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Ease.h"

namespace Client {

class CameraShake final : public Platform::Component {
public:
    ~CameraShake() override;

    // Vibrato 10, randomness 90, no snapping, fading out; a given curve is the easing. The
    // randomness comes from the engine's random source.
    void Shake(float durationSec, Platform::Vector3 strength,
               std::shared_ptr<const Platform::AnimationCurve> ease = nullptr);
    // Kills the shake and puts the transform back to local zero with no rotation.
    void Reset();

    Platform::NodeHandle cameraTransform_;
    static const Platform::SerializedMembers<CameraShake>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::CameraShake, "Client.CameraShake")
