/*
 * Passes the switch on to the current engine and skips a null node before the engine is even asked
 * for.
 */
#include "client/ui/framework/NodeActivation.h"

#include "platform/Engine.h"

namespace Client {

void NodeActivation::SetActive(Platform::SceneNode* node, bool active) {
    if (node != nullptr) Platform::Engine::Current()->SetActive(*node, active);
}

}  // namespace Client
