#pragma once
// A decorative projectile effect flown along its model flight: the straight line shaped by a
// speed curve, bent by two optional curves; its core and trail hide a while after the hit.

#include <functional>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/battle/views/BallisticClient.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Client {

class VFXProjectileConfig;

class VFXProjectileController final : public Platform::Component {
public:
    VFXProjectileController();
    ~VFXProjectileController() override;

    // Uniform in [0, 1] when fully random, else the flexibility or its complement, even odds.
    static float RandomFactor(bool isFullyRandom, float flexibility);
    float Progress() const { return progress_; }

    std::weak_ptr<BallisticClient> ballistic_;
    Platform::NodeHandle objectToMove_;
    std::shared_ptr<const VFXProjectileConfig> vfxProjectileConfig_;
    Platform::NodeHandle projectileCore_;
    Platform::NodeHandle projectileTrail_;
    static const Platform::SerializedMembers<VFXProjectileController>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnHit();

    float progress_ = 0.0f;
    float lerpFactorX_ = 0.0f;
    float lerpFactorY_ = 0.0f;
    Platform::TweenHandle coreTween_;
    Platform::TweenHandle trailTween_;
    int32_t hitSubscription_ = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::VFXProjectileController, "Client.VFXProjectileController")
