#pragma once
// Behaviours of particular effect templates: phased start, idle and end parts, following a
// unit, a node or a battle transform, a ray stretched between two points, an effect turning
// toward its target, and particle effects restarted when shown. Delays are tween delayed
// calls on game time; each component kills what it started when disabled, so a pooled
// instance starts clean.

#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/UnitAttackVFX.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Particles.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Battle {
class ITransform;
class Unit;
}  // namespace Battle

namespace Client {

class ClawVFX : public Platform::Component {
public:
    ~ClawVFX() override;
    void StartVfx();
    void StartEnd();

    Platform::NodeHandle startPart_;
    Platform::NodeHandle infinitePart_;
    Platform::NodeHandle endPart_;
    Platform::NodeHandle intiniteBase_;
    float startLength_ = 0.0f;
    float infiniteTurnOffDelay_ = 0.0f;

    static const Platform::SerializedMembers<ClawVFX>& Serialized();

protected:
    void OnDisable() override;

private:
    Platform::TweenHandle startTween_;
    Platform::TweenHandle endTween_;
};

class FlamePeojectileVFX : public LifetimeVFX {
public:
    ~FlamePeojectileVFX() override;
    float Delay() const { return delay_; }
    void SetDelay(float seconds) { delay_ = seconds; }
    float EndDelay() const { return endDelay_; }

    Platform::NodeHandle idleVfx_;
    Platform::NodeHandle endVfx_;
    float endDelay_ = 0.0f;

    static const Platform::SerializedMembers<FlamePeojectileVFX>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float delay_ = 0.0f;
    Platform::TweenHandle tween_;
};

class PhoenixDeathVFX : public LifetimeVFX {
public:
    ~PhoenixDeathVFX() override;
    void SetContent(float duration, Platform::Transform* target, Platform::Vector3 animatorPosition);

    Platform::NodeHandle phoenixEgg_;

    static const Platform::SerializedMembers<PhoenixDeathVFX>& Serialized();

protected:
    void Update() override;
    void OnDisable() override;

private:
    void CopyTarget();

    Platform::NodeHandle target_;
    Platform::SequenceHandle sequence_;
};

class PoisonDebuffPuddleVFX : public LifetimeVFX {
public:
    ~PoisonDebuffPuddleVFX() override;
    void Show();

    Platform::NodeHandle startVfx_;
    Platform::NodeHandle idleVfx_;
    Platform::NodeHandle endVfx_;
    float startDelay_ = 0.0f;
    float endLength_ = 0.0f;

    static const Platform::SerializedMembers<PoisonDebuffPuddleVFX>& Serialized();

protected:
    void OnDisable() override;

private:
    Platform::TweenHandle tweenIdle_;
    Platform::TweenHandle tweenEnd_;
};

class PositionTargetFollowerVFX : public LifetimeVFX {
public:
    ~PositionTargetFollowerVFX() override;
    void Initialize(const Battle::Unit* target, Platform::Vector3 offset);
    void SetTarget(const Battle::Unit* target) { target_ = target; }

    static const Platform::SerializedMembers<PositionTargetFollowerVFX>& Serialized();

protected:
    void Update() override;

private:
    const Battle::Unit* target_ = nullptr;
    Platform::Vector3 offset_;
};

class RayVFX : public LifetimeVFX {
public:
    static constexpr float MetersInRayUnscaled = 15.0f;

    ~RayVFX() override;
    void Initialize(Platform::Vector3 start, Platform::Vector3 final);

    static const Platform::SerializedMembers<RayVFX>& Serialized();

private:
    Platform::Vector3 startPosition_;
    Platform::Vector3 finalPosition_;
};

// The radius an explosion template is drawn for; its user scales it to the area's radius.
class ScaleRadiusVFX : public Platform::Component {
public:
    ~ScaleRadiusVFX() override;
    float defaultRadius = 1.0f;

    static const Platform::SerializedMembers<ScaleRadiusVFX>& Serialized();
};

class TargetFollowerVFX : public Platform::Component {
public:
    TargetFollowerVFX();
    ~TargetFollowerVFX() override;
    void Initialize(Platform::Transform* target, Platform::Vector3 offset);

    static const Platform::SerializedMembers<TargetFollowerVFX>& Serialized();

protected:
    void Update() override;

private:
    Platform::NodeHandle target_;
    Platform::Vector3 offset_;
};

class TransformTargetFollowerVFX : public LifetimeVFX {
public:
    ~TransformTargetFollowerVFX() override;
    void Initialize(const Battle::ITransform* target);
    void Initialize(const Battle::ITransform* target, Platform::Vector3 offset);
    // Keeps the target's transform while it follows it.
    void Initialize(std::shared_ptr<const Battle::ITransform> target, Platform::Vector3 offset);

    bool isSetRotation_ = false;

    static const Platform::SerializedMembers<TransformTargetFollowerVFX>& Serialized();

protected:
    void Update() override;

private:
    const Battle::ITransform* target_ = nullptr;
    std::shared_ptr<const Battle::ITransform> ownedTarget_;
    Platform::Vector3 offset_;
};

// Turns toward its target each frame; its owner shows and hides it, so it has no countdown.
class UnitTargetFollowerAttackVFX : public UnitAttackVFX {
public:
    ~UnitTargetFollowerAttackVFX() override;

    static const Platform::SerializedMembers<UnitTargetFollowerAttackVFX>& Serialized();

protected:
    void Update() override;
    void OnDisable() override;

private:
    Platform::TweenHandle tweener_;
    Platform::Quaternion targetRotation_;
};

// A plain component of effect objects: its particle effects start over each time it is shown.
class RestartParticleSystem : public Platform::Component {
public:
    ~RestartParticleSystem() override;
    std::vector<std::weak_ptr<Platform::ParticleSystem>> particleSystems_;

    static const Platform::SerializedMembers<RestartParticleSystem>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The components above and the unit attack effects, as template component types.
void RegisterEffectComponentTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::ClawVFX, "Client.ClawVFX")
EMBER_TYPE_NAME(Client::FlamePeojectileVFX, "Client.FlamePeojectileVFX")
EMBER_TYPE_NAME(Client::PhoenixDeathVFX, "Client.PhoenixDeathVFX")
EMBER_TYPE_NAME(Client::PoisonDebuffPuddleVFX, "Client.PoisonDebuffPuddleVFX")
EMBER_TYPE_NAME(Client::PositionTargetFollowerVFX, "Client.PositionTargetFollowerVFX")
EMBER_TYPE_NAME(Client::RayVFX, "Client.RayVFX")
EMBER_TYPE_NAME(Client::ScaleRadiusVFX, "Client.ScaleRadiusVFX")
EMBER_TYPE_NAME(Client::TargetFollowerVFX, "Client.TargetFollowerVFX")
EMBER_TYPE_NAME(Client::TransformTargetFollowerVFX, "Client.TransformTargetFollowerVFX")
EMBER_TYPE_NAME(Client::UnitTargetFollowerAttackVFX, "Client.UnitTargetFollowerAttackVFX")
EMBER_TYPE_NAME(Client::RestartParticleSystem, "Client.RestartParticleSystem")
