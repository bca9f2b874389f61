#pragma once
// A decorative projectile effect flown along its model flight: the straight line shaped by a
// speed curve, bent by two optional curves; its core and trail hide a while after the hit.

#include <functional>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Client {

class VFXProjectileConfig;

// The client side of a model projectile's flight, as the effects see it.
class BallisticClient : public Platform::Component {
public:
    using HitHandler = std::function<void()>;
    ~BallisticClient() override;

    float AnimationDuration = 0.0f;
    Platform::Vector3 StartPosition;
    Platform::Vector3 TargetPosition;

    // Returns an id for RemoveClientHit.
    int32_t AddClientHit(HitHandler handler);
    void RemoveClientHit(int32_t id);
    // The flight reached its target.
    void RaiseClientHit();

private:
    std::vector<std::pair<int32_t, HitHandler>> onClientHit_;
    int32_t nextId_ = 1;
};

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

EMBER_TYPE_NAME(Client::BallisticClient, "Client.BallisticClient")
EMBER_TYPE_NAME(Client::VFXProjectileController, "Client.VFXProjectileController")
