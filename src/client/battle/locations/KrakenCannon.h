#pragma once
// The player's cannon in the kraken fight: the shot's projectile flies so that it reaches the
// boss as the model's explode delay ends, shows its hit, and returns to its start in real time.

#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace BusEvents::Abilities::Kraken {
class EventKrakenCannonFired;
class EventKrakenCannonHit;
}  // namespace BusEvents::Abilities::Kraken

namespace Platform {
class PlayableDirector;
}

namespace Client {

class AudioClipsGroup;
class AudioManager;

class FXCannonProjectile : public Platform::Component {
public:
    static constexpr float MaxRaycastDistance = 100.0f;

    FXCannonProjectile();
    ~FXCannonProjectile() override;

    // Shows the projectile and flies it for explodeDelay seconds of game time.
    void Fire(float explodeDelay);
    // The hit look; the disable delay later, in real time, it returns.
    void Hit();
    // The in-flight look (no code calls it).
    void Init();
    // Hidden, back in its start pose, in-flight look.
    void ReturnToStartPos();

    bool IsMoving() const { return isMoving_; }
    float Speed() const { return speed_; }

    // Set in the scene (the values it starts with).
    std::vector<Platform::NodeHandle> disableGOs_;
    std::vector<Platform::NodeHandle> enableGOs_;
    float disableDelay_ = 2.0f;
    int32_t bossRaycastLayers_ = Platform::Physics::AllLayers;
    float initialSpeed_ = 10.0f;
    static const Platform::SerializedMembers<FXCannonProjectile>& Serialized();

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowFlight(bool inFlight);

    Platform::Vector3 startPosition_;
    Platform::Quaternion startRotation_;
    float timeLeft_ = 0.0f;
    bool isMoving_ = false;
    float speed_ = 0.0f;
    Platform::TweenHandle returnCall_;
};

class KrakenCannon : public Platform::Component {
public:
    KrakenCannon();
    ~KrakenCannon() override;

    // Set in the scene.
    std::weak_ptr<Platform::PlayableDirector> cannonTimeline_;
    std::weak_ptr<Platform::PlayableDirector> tentacleAbilityTimeline_;
    std::weak_ptr<FXCannonProjectile> projectile_;
    std::shared_ptr<const AudioClipsGroup> shotAudio_;
    static const Platform::SerializedMembers<KrakenCannon>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFired(BusEvents::Abilities::Kraken::EventKrakenCannonFired& event);
    void OnHit(BusEvents::Abilities::Kraken::EventKrakenCannonHit& event);

    // Found at creation; a battle played without sound has none.
    std::shared_ptr<AudioManager> audio_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::FXCannonProjectile, "Client.FXCannonProjectile")
EMBER_TYPE_NAME(Client::KrakenCannon, "Client.KrakenCannon")
