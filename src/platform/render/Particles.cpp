/*
 * Advances particle systems and trails from the engine's animation frame hook, without simulating
 * single particles. A particle system is only a clock: the time elapsed, the time its emission
 * ended and its longest start lifetime decide whether it is alive. Play, Stop and Clear change
 * that state over a subtree, and Step moves it on. A trail keeps timestamped points and drops
 * those that are too old.
 */
#include "platform/render/Particles.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/SceneNode.h"

namespace Platform {

void FrameStepped::OnCreate() {
    auto engine = Engine::Current();
    hook_ = engine->AddFrameHook(FrameStep::Animation, [this, &clock = engine->Clock()] {
        // The hook stays registered while the component is disabled; a particle system's elapsed
        // time then stands still.
        if (IsActiveAndEnabled()) {
            Step(clock);
        }
    });
}

const FrameClock& FrameStepped::Clock() { return Engine::Current()->Clock(); }

template <typename F>
void ParticleSystem::ForEach(bool withChildren, F&& action) {
    action(*this);
    if (!withChildren || Node() == nullptr) {
        return;
    }
    // The subtrees below the node, depth first.
    const auto visit = [&](const auto& self, const SceneNode& node) -> void {
        for (const auto& component : node.Components()) {
            auto* system = dynamic_cast<ParticleSystem*>(component.get());
            if (system && !system->IsDestroyed()) {
                action(*system);
            }
        }
        for (const auto& child : node.Children()) {
            self(self, *child);
        }
    };
    // The walk starts at the children, so another particle system on this same node is not
    // reached.
    for (const auto& child : Node()->Children()) {
        visit(visit, *child);
    }
}

void ParticleSystem::Play(bool withChildren) { ForEach(withChildren, [](ParticleSystem& s) { s.PlayOne(); }); }
void ParticleSystem::Stop(bool withChildren) { ForEach(withChildren, [](ParticleSystem& s) { s.StopOne(); }); }
void ParticleSystem::Clear(bool withChildren) { ForEach(withChildren, [](ParticleSystem& s) { s.ClearOne(); }); }

void ParticleSystem::PlayOne() {
    ++playCalls_;
    if (emitting_) {
        return;
    }
    emitting_ = true;
    elapsed_ = 0.0;
    emissionEnd_ = std::numeric_limits<double>::infinity();
    playFrame_ = Clock().FrameCount();
}

void ParticleSystem::StopOne() {
    if (emitting_) {
        emitting_ = false;
        emissionEnd_ = elapsed_;
    }
}

void ParticleSystem::ClearOne() {
    emitting_ = false;
    // Minus infinity plus a finite lifetime stays below any elapsed time, so IsAlive turns false
    // at once, whereas StopOne leaves the last particles their lifetime.
    emissionEnd_ = -std::numeric_limits<double>::infinity();
}

void ParticleSystem::Step(const FrameClock& clock) {
    if (clock.FrameCount() == playFrame_ || !IsAlive()) {
        return;
    }
    elapsed_ += clock.DeltaTime();
    if (emitting_ && !loop_ && elapsed_ >= duration_) {
        emitting_ = false;
        // The end is the duration, not the overshot time: with duration 5, lifetime 5 and a step
        // from 4.9 to 5.1, the system dies at 10, not 10.1.
        emissionEnd_ = duration_;
    }
}

void TrailRenderer::Step(const FrameClock& clock) {
    const double now = clock.GameTime();
    // Pruning before adding keeps the new point for this frame even when the trail time is 0.
    std::erase_if(points_, [&](const Point& p) { return now - p.Time >= time_; });
    if (emitting_) {
        points_.push_back({Node()->GetTransform().Position(), now});
    }
}

}  // namespace Platform
