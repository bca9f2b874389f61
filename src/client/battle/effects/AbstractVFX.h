#pragma once
// Pooled visual effects. Each variant decides when it has finished and then runs its completion
// callback, which the effect service sets to return it to its pool. "Now" is the engine's scaled
// game time.

#include <functional>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/render/Particles.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class AbstractVFX : public Platform::Component {
public:
    ~AbstractVFX() override;

    virtual void Restart() = 0;
    void SetOnAnimationCompleted(std::function<void()> callback) { onCompleted_ = std::move(callback); }
    void CallOnComplete();

protected:
    explicit AbstractVFX(Platform::ComponentUpdates updates = Platform::ComponentUpdates::None)
        : Platform::Component(updates) {}

private:
    std::function<void()> onCompleted_;
};

// Restarts by hiding and showing its targets.
class AbstractRestartVFX : public AbstractVFX {
public:
    ~AbstractRestartVFX() override;
    void Restart() override;

    std::vector<Platform::NodeHandle> RestartTargets;

protected:
    using AbstractVFX::AbstractVFX;
};

// Never ends by itself; the owner calls Complete.
class InfiniteVFX : public AbstractRestartVFX {
public:
    ~InfiniteVFX() override;
    void Complete() { CallOnComplete(); }

    static const Platform::SerializedMembers<InfiniteVFX>& Serialized();
};

class LifetimeVFX : public AbstractRestartVFX {
public:
    LifetimeVFX();
    ~LifetimeVFX() override;

    void Restart() override;
    void SetLifetime(float seconds);
    float Lifetime() const { return lifetime_; }

    static const Platform::SerializedMembers<LifetimeVFX>& Serialized();

protected:
    void Update() override;
    static float Now();

    float lifetime_ = 3.0f;
    float timestamp_ = 0.0f;
};

// Hides its base nodes TrailTime before the end, so only the trail plays out.
class ObjectWithTrailVFX : public LifetimeVFX {
public:
    ~ObjectWithTrailVFX() override;

    void Restart() override;
    float TrailTime() const { return trailTime_; }
    void SetTrailTime(float seconds) { trailTime_ = seconds; }

    std::vector<Platform::NodeHandle> Base;

    static const Platform::SerializedMembers<ObjectWithTrailVFX>& Serialized();

protected:
    void Update() override;

private:
    float trailTime_ = 0.0f;
    float timestampBase_ = 0.0f;
};

class ParticleEffectMany : public AbstractVFX {
public:
    ~ParticleEffectMany() override;
    void Restart() override;

    std::vector<std::weak_ptr<Platform::ParticleSystem>> Systems;

    static const Platform::SerializedMembers<ParticleEffectMany>& Serialized();
};

// The effect variants as template component types.
void RegisterEffectTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::AbstractVFX, "Client.AbstractVFX")
EMBER_TYPE_NAME(Client::InfiniteVFX, "Client.InfiniteVFX")
EMBER_TYPE_NAME(Client::LifetimeVFX, "Client.LifetimeVFX")
EMBER_TYPE_NAME(Client::ObjectWithTrailVFX, "Client.ObjectWithTrailVFX")
EMBER_TYPE_NAME(Client::ParticleEffectMany, "Client.ParticleEffectMany")
