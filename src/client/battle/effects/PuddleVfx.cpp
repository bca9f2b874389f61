/*
 * Adjusts particle timing by a difference instead of setting it outright, so each system keeps its
 * own offset from the effect's duration. currentDuration_ remembers what the systems are set for
 * now, which lets a reused instance go from one duration to another without its original values.
 * The file also holds a small component that copies a rotation when enabled.
 */
#include "client/battle/effects/PuddleVfx.h"

#include "client/util/ScenePools.h"
#include "platform/SceneNode.h"
#include "platform/Transform.h"

namespace Client {

PuddleVfx::~PuddleVfx() = default;

void PuddleVfx::OnEnable() {
    LifetimeVFX::OnEnable();
    // Runs on the first show only. The template's timings are taken to fit defaultDuration_, so
    // that is the starting point for the first difference.
    if (!isInitialized_) {
        isInitialized_ = true;
        if (allParticleSystems_.empty() && Node() != nullptr) {
            Detail::ComponentsInChildren(*Node(), allParticleSystems_);
        }
        currentDuration_ = defaultDuration_;
    }
    for (const auto& system : allParticleSystems_) system->Stop(false);
    // With a default of 5 and Duration 8 the first show adds 3; a later show with Duration 6 adds
    // -2, leaving the systems 1 above their template values.
    const float d = Duration - currentDuration_;
    for (const auto& weak : particlesChangeDuration_) {
        if (auto system = weak.lock()) system->SetDuration(system->Duration() + d);
    }
    for (const auto& weak : particlesChangeStartLifetime_) {
        auto system = weak.lock();
        if (!system) continue;
        if (system->HasStartLifetimeRange()) {
            // Both ends move by the same amount, so the width of the range is kept: 1 to 2 with d
            // = 3 becomes 4 to 5.
            system->SetStartLifetimeRange(system->StartLifetime() + d, system->StartLifetimeMax() + d);
        } else {
            system->SetStartLifetime(system->StartLifetime() + d);
        }
    }
    for (const auto& system : allParticleSystems_) system->Play(false);
    currentDuration_ = Duration;
}

const Platform::SerializedMembers<PuddleVfx>& PuddleVfx::Serialized() {
    using M = Platform::SerializedMembers<PuddleVfx>;
    static const M members{
        M::Member<&PuddleVfx::RestartTargets>("_restartTargets"),
        M::Member<&PuddleVfx::lifetime_>("_lifetime"),
        M::Member<&PuddleVfx::Duration>("Duration"),
        M::Member<&PuddleVfx::defaultDuration_>("_defaultDuration"),
        M::Member<&PuddleVfx::particlesChangeDuration_>("_particlesChangeDuration"),
        M::Member<&PuddleVfx::particlesChangeStartLifetime_>("_particlesChangeStartLifetime"),
    };
    return members;
}

RotationOverrider::RotationOverrider() : Platform::Component(Platform::ComponentUpdates::None) {}

RotationOverrider::~RotationOverrider() = default;

// The rotation is copied once per enable; if the source turns afterwards, this node does not
// follow. An unset source leaves the node's rotation alone.
void RotationOverrider::OnEnable() {
    Platform::SceneNode* source = overrideTo_.Get();
    if (source != nullptr && Node() != nullptr) {
        Node()->GetTransform().SetLocalRotation(source->GetTransform().LocalRotation());
    }
}

const Platform::SerializedMembers<RotationOverrider>& RotationOverrider::Serialized() {
    using M = Platform::SerializedMembers<RotationOverrider>;
    static const M members{M::Member<&RotationOverrider::overrideTo_>("_overrideTo")};
    return members;
}

}  // namespace Client
