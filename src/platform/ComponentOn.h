#pragma once
// SceneNode::GetComponent without the shared hold, its type test remembered over many classes:
// for the walks up and down a tree that the UI makes every frame, where a node's components
// are of many classes in turn. The lobby's screens hold a few hundred component classes, all
// met by a walk up from every graphic: fewer slots than that and they push each other out.

#include "base/RememberedCast.h"
#include "platform/SceneNode.h"

namespace Platform {

template <typename C>
C* ComponentOn(const SceneNode& node) {
    for (const auto& component : node.Components()) {
        if (C* typed = Ember::RememberedCast<C, 512>(component.get()); typed && !component->IsDestroyed()) {
            return typed;
        }
    }
    return nullptr;
}

}  // namespace Platform
