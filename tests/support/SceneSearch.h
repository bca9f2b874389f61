#pragma once
// Finding a node below another by name in tests: depth first, the first match in child order.

#include <string>

#include "platform/SceneNode.h"

namespace TestSupport {

inline Platform::SceneNode* FindDescendant(Platform::SceneNode& root, const std::string& name) {
    for (const auto& child : root.Children()) {
        if (child->Name() == name)
            return child.get();
        if (auto* found = FindDescendant(*child, name))
            return found;
    }
    return nullptr;
}

}  // namespace TestSupport
