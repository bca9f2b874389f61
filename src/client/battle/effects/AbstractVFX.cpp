/*
 * Implements battle visual effects: restarting them, timing their end and reporting completion
 * through a callback. Restart toggles scene nodes or replays particle systems; the timed kinds
 * also compute absolute game-time deadlines there, which Update checks on each call. The concrete
 * effects here expose tables of serialized members, and RegisterEffectTypes makes the types known
 * to the resource system.
 */
#include "client/battle/effects/AbstractVFX.h"

#include <mutex>

#include "client/battle/effects/CoinThrowController.h"
#include "client/battle/effects/EffectComponents.h"
#include "client/battle/effects/PuddleVfx.h"
#include "client/battle/effects/UnitsBurstlessCrowdParticlesSystem.h"
#include "platform/Engine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/time/Time.h"

namespace Client {
namespace {

void SetActive(const Platform::NodeHandle& handle, bool active) {
    if (Platform::SceneNode* node = handle.Get()) Platform::Engine::Current()->SetActive(*node, active);
}

}  // namespace

AbstractVFX::~AbstractVFX() = default;

void AbstractVFX::CallOnComplete() {
    if (onCompleted_) onCompleted_();
}

AbstractRestartVFX::~AbstractRestartVFX() = default;

void AbstractRestartVFX::Restart() {
    for (const auto& target : RestartTargets) {
        // Switching off first gives even an already active node a fresh activation.
        SetActive(target, false);
        SetActive(target, true);
    }
}

InfiniteVFX::~InfiniteVFX() = default;

const Platform::SerializedMembers<InfiniteVFX>& InfiniteVFX::Serialized() {
    using M = Platform::SerializedMembers<InfiniteVFX>;
    static const M members{M::Member<&InfiniteVFX::RestartTargets>("_restartTargets")};
    return members;
}

// Asks the component base for per-frame updates, which the deadline check depends on.
LifetimeVFX::LifetimeVFX() : AbstractRestartVFX(Platform::ComponentUpdates::Update) {}
LifetimeVFX::~LifetimeVFX() = default;

float LifetimeVFX::Now() { return Platform::Time::GameTime(); }

const Platform::SerializedMembers<LifetimeVFX>& LifetimeVFX::Serialized() {
    using M = Platform::SerializedMembers<LifetimeVFX>;
    static const M members{
        M::Member<&LifetimeVFX::RestartTargets>("_restartTargets"),
        M::Member<&LifetimeVFX::lifetime_>("_lifetime"),
    };
    return members;
}

void LifetimeVFX::Restart() {
    AbstractRestartVFX::Restart();
    // Game time 10 with a lifetime of 2 sets the deadline to 12. A lifetime of zero or less leaves
    // the old deadline in place.
    if (lifetime_ > 0.0f) timestamp_ = Now() + lifetime_;
}

void LifetimeVFX::SetLifetime(float seconds) {
    lifetime_ = seconds;
    // Counts from now, not from the last Restart, so a change midway gives the effect the full new
    // lifetime from this moment.
    if (seconds > 0.0f) timestamp_ = Now() + seconds;
}

// Runs the completion each frame past the end until the return hides it.
void LifetimeVFX::Update() {
    // With a negative lifetime the effect never completes by itself.
    if (lifetime_ < 0.0f) return;
    if (Now() > timestamp_) CallOnComplete();
}

ObjectWithTrailVFX::~ObjectWithTrailVFX() = default;

const Platform::SerializedMembers<ObjectWithTrailVFX>& ObjectWithTrailVFX::Serialized() {
    using M = Platform::SerializedMembers<ObjectWithTrailVFX>;
    // The inherited members are listed again because this table is built without reference to the
    // one in LifetimeVFX.
    static const M members{
        M::Member<&ObjectWithTrailVFX::RestartTargets>("_restartTargets"),
        M::Member<&ObjectWithTrailVFX::lifetime_>("_lifetime"),
        M::Member<&ObjectWithTrailVFX::Base>("_base"),
        M::Member<&ObjectWithTrailVFX::trailTime_>("_trailTime"),
    };
    return members;
}

void ObjectWithTrailVFX::Restart() {
    LifetimeVFX::Restart();
    // The base nodes go trailTime_ seconds before the end, while the object itself stays active.
    // Restarted at 10 with lifetime 3 and trail time 1, they hide after 12 and completion follows
    // after 13.
    if (lifetime_ > 0.0f) timestampBase_ = Now() + lifetime_ - trailTime_;
    // Undoes the hiding done by Update in the previous run.
    for (const auto& node : Base) SetActive(node, true);
}

void ObjectWithTrailVFX::Update() {
    LifetimeVFX::Update();
    if (lifetime_ < 0.0f) return;
    if (Now() > timestampBase_) {
        for (const auto& node : Base) SetActive(node, false);
    }
}

ParticleEffectMany::~ParticleEffectMany() = default;

const Platform::SerializedMembers<ParticleEffectMany>& ParticleEffectMany::Serialized() {
    using M = Platform::SerializedMembers<ParticleEffectMany>;
    static const M members{M::Member<&ParticleEffectMany::Systems>("_systems")};
    return members;
}

void ParticleEffectMany::Restart() {
    for (const auto& weak : Systems) {
        // A system that no longer exists is skipped.
        if (auto system = weak.lock()) {
            // Cleared before playing, so particles of the previous run do not linger into the new
            // one.
            system->Clear(true);
            system->Play(true);
        }
    }
}

void RegisterEffectTypes() {
    static std::once_flag once;
    // Repeated or concurrent calls register the types once.
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<InfiniteVFX>();
        Platform::ResourceTypes::Register<LifetimeVFX>();
        Platform::ResourceTypes::Register<ObjectWithTrailVFX>();
        Platform::ResourceTypes::Register<ParticleEffectMany>();
        Platform::ResourceTypes::Register<ParticleEffectForPool>();
        Platform::ResourceTypes::Register<DustSettings>();
        Platform::ResourceTypes::Register<PuddleVfx>();
        Platform::ResourceTypes::Register<RotationOverrider>();
        Platform::ResourceTypes::Register<CoinThrowController>();
        Platform::ResourceTypes::Register<CoinThrowElement>();
        RegisterEffectComponentTypes();
    });
}

}  // namespace Client
