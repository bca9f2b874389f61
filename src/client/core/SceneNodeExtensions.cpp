#include "client/core/SceneNodeExtensions.h"

#include <vector>

#include "platform/Engine.h"

namespace Client {

std::string SceneNodeExtensions::GetHierarchy(const Platform::SceneNode* node) {
    if (node == nullptr) {
        return "(null)";
    }
    std::vector<const Platform::SceneNode*> chain;
    for (auto* n = node; n != nullptr; n = n->Parent()) {
        chain.push_back(n);
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) {
            path += '/';
        }
        path += (*it)->Name();
    }
    return path;
}

void SceneNodeExtensions::SetActive(const Platform::NodeHandle& handle, bool active) { SetActive(handle.Get(), active); }

void SceneNodeExtensions::SetActive(Platform::SceneNode* node, bool active) {
    if (node != nullptr) Platform::Engine::Current()->SetActive(*node, active);
}

}  // namespace Client
