#pragma once
// Switching a node's component of a given type on or off, when the node has one.

#include "platform/Component.h"
#include "platform/SceneNode.h"

namespace Client {

class ComponentExtensions {
public:
    template <typename T>
    static void EnableComponent(Platform::SceneNode& node, bool isEnabled) {
        if (const auto component = node.GetComponent<T>()) {
            component->SetEnabled(isEnabled);
        }
    }
    // On the component's own node; a destroyed component has none.
    template <typename T>
    static void EnableComponent(Platform::Component& component, bool isEnabled) {
        if (auto* node = component.Node()) {
            EnableComponent<T>(*node, isEnabled);
        }
    }
};

}  // namespace Client
