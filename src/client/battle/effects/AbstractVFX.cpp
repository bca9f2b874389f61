#include "client/battle/effects/AbstractVFX.h"

#include "platform/Engine.h"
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
        SetActive(target, false);
        SetActive(target, true);
    }
}

InfiniteVFX::~InfiniteVFX() = default;

LifetimeVFX::LifetimeVFX() : AbstractRestartVFX(Platform::ComponentUpdates::Update) {}
LifetimeVFX::~LifetimeVFX() = default;

float LifetimeVFX::Now() { return Platform::Time::GameTime(); }

void LifetimeVFX::Restart() {
    AbstractRestartVFX::Restart();
    if (lifetime_ > 0.0f) timestamp_ = Now() + lifetime_;
}

void LifetimeVFX::SetLifetime(float seconds) {
    lifetime_ = seconds;
    if (seconds > 0.0f) timestamp_ = Now() + seconds;
}

// Runs the completion each frame past the end until the return hides it.
void LifetimeVFX::Update() {
    if (lifetime_ < 0.0f) return;
    if (Now() > timestamp_) CallOnComplete();
}

ObjectWithTrailVFX::~ObjectWithTrailVFX() = default;

void ObjectWithTrailVFX::Restart() {
    LifetimeVFX::Restart();
    if (lifetime_ > 0.0f) timestampBase_ = Now() + lifetime_ - trailTime_;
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

void ParticleEffectMany::Restart() {
    for (const auto& weak : Systems) {
        if (auto system = weak.lock()) {
            system->Clear(true);
            system->Play(true);
        }
    }
}

}  // namespace Client
