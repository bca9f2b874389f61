#pragma once
// Moves the camera rig between the named camera targets.

#include <map>

#include "base/TypeName.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/util/SerializableDictionary.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class CameraLerp final : public Platform::Component {
public:
    ~CameraLerp() override;

    // Tweens the rig to the target's world position and local angles over lerpTime seconds
    // (a negative time takes the default); a target without a transform is skipped silently.
    void MoveCameraToTarget(CameraTarget target, float lerpTime);
    void SetTarget(CameraTarget target, Platform::NodeHandle transform);
    // The transform known for the target; null when none.
    Platform::SceneNode* GetTarget(CameraTarget target) const;

    Platform::NodeHandle cameraTransform_;
    SerializableDictionary<CameraTarget, Platform::NodeHandle> defaultTargets_;
    float lerpTimeDefault_ = 0.25f;
    static const Platform::SerializedMembers<CameraLerp>& Serialized();

protected:
    void OnCreate() override;
    void Start() override;

private:
    std::map<CameraTarget, Platform::NodeHandle> currentTargets_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::CameraLerp, "Client.CameraLerp")
