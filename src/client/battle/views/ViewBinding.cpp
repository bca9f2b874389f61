/*
 * Shows, hides and restarts scene nodes, logs why a view draws nothing, and picks random points in
 * a ball. The node helpers all go through the pointer form of SetActive, which ignores null and
 * destroyed nodes, so callers need no checks of their own.
 */
#include "client/battle/views/ViewBinding.h"

#include <string>

#include "base/Format.h"
#include "battle/world/Unit.h"
#include "client/battle/effects/AbstractVFX.h"
#include "platform/Engine.h"

namespace Client::ViewBinding {

void SetActive(Platform::SceneNode* node, bool active) {
    if (node != nullptr && !node->IsDestroyed()) Platform::Engine::Current()->SetActive(*node, active);
}

void SetActive(const Platform::NodeHandle& handle, bool active) { SetActive(handle.Get(), active); }

// Reads the node's own flag, so a node under an inactive parent can still count as shown.
bool IsShown(const Platform::NodeHandle& handle) {
    const Platform::SceneNode* node = handle.Get();
    return node != nullptr && node->ActiveSelf();
}

// The hide has to come first: showing a node that is already active changes nothing. A hidden node
// simply ends up shown.
void Restart(Platform::SceneNode* node) {
    SetActive(node, false);
    SetActive(node, true);
}

void Restart(const Platform::NodeHandle& handle) { Restart(handle.Get()); }

void Restart(AbstractVFX* effect) {
    if (effect == nullptr || effect->IsDestroyed() || effect->Node() == nullptr) return;
    SetActive(effect->Node(), false);
    SetActive(effect->Node(), true);
    // Runs once the node is active again, so the effect restarts on a shown node.
    effect->Restart();
}

void WarnMismatch(std::string_view view, std::string_view wanted, const Battle::AttackMachineState* state) {
    Platform::Engine::Current()->LogWarning(
        Ember::Format("{0}: tracked state {1} is not a {2}; nothing is shown", std::string(view),
                      state != nullptr ? std::string(state->MachineStateTypeName()) : std::string("(none)"),
                      std::string(wanted)));
}

void WarnMissing(std::string_view view, std::string_view wanted, const Battle::Unit& unit) {
    Platform::Engine::Current()->LogWarning(Ember::Format("{0}: unit [{1}] has no {2}; nothing is shown",
                                                          std::string(view), unit.ToString(), std::string(wanted)));
}

Platform::Vector3 RandomInsideUnitSphere() {
    auto& random = Platform::Engine::Current()->Random();
    // Draws from the enclosing cube until a point lies in the ball, which keeps the spread even.
    // (0.5, 0.5, 0.5) has squared length 0.75 and is taken; (0.9, 0.9, 0) has 1.62 and is drawn
    // again. About 52% of draws pass, so two tries are typical.
    for (;;) {
        const Platform::Vector3 p(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace Client::ViewBinding
