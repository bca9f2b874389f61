#pragma once

#include <memory>
#include <string>

#include "platform/SceneNode.h"

namespace Client {

class SceneNodeExtensions {
public:
    // "Root/Child/Node" from the scene root down; "(null)" for no node.
    static std::string GetHierarchy(const Platform::SceneNode* node);
    // Nothing for a node that is gone or a part that is not set.
    static void SetActive(const Platform::NodeHandle& handle, bool active);
    template <class P>
    static void SetActive(const std::weak_ptr<P>& part, bool active) {
        if (auto component = part.lock()) SetActive(component->Node(), active);
    }

private:
    static void SetActive(Platform::SceneNode* node, bool active);
};

}  // namespace Client
