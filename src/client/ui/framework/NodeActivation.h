#pragma once
// Turning a referenced node on or off; nothing for a node that is gone or a part not set.

#include <memory>

#include "platform/SceneNode.h"

namespace Client {

class NodeActivation {
public:
    static void SetActive(const Platform::NodeHandle& handle, bool active) { SetActive(handle.Get(), active); }
    template <class P>
    static void SetActive(const std::weak_ptr<P>& part, bool active) {
        if (auto component = part.lock()) SetActive(component->Node(), active);
    }
    static void SetActive(Platform::SceneNode* node, bool active);
};

}  // namespace Client
