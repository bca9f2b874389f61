#pragma once
// A lifetime effect whose particle timing stretches to the wanted duration each time it is
// shown, by the difference to the duration it was last set for.

#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/battle/effects/AbstractVFX.h"
#include "platform/render/Particles.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class PuddleVfx final : public LifetimeVFX {
public:
    ~PuddleVfx() override;

    // Set by the user of the template before the effect is shown.
    float Duration = 0.0f;

    float defaultDuration_ = 0.0f;
    std::vector<std::weak_ptr<Platform::ParticleSystem>> particlesChangeDuration_;
    std::vector<std::weak_ptr<Platform::ParticleSystem>> particlesChangeStartLifetime_;

    float CurrentDuration() const { return currentDuration_; }

    static const Platform::SerializedMembers<PuddleVfx>& Serialized();

protected:
    void OnEnable() override;

private:
    std::vector<std::shared_ptr<Platform::ParticleSystem>> allParticleSystems_;
    bool isInitialized_ = false;
    float currentDuration_ = 0.0f;
};

// Copies another node's local rotation each time it is shown.
class RotationOverrider final : public Platform::Component {
public:
    RotationOverrider();
    ~RotationOverrider() override;

    Platform::NodeHandle overrideTo_;

    static const Platform::SerializedMembers<RotationOverrider>& Serialized();

protected:
    void OnEnable() override;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::PuddleVfx, "Client.PuddleVfx")
EMBER_TYPE_NAME(Client::RotationOverrider, "Client.RotationOverrider")
