/*
 * Builds a node's slash-separated path by following its parent links.
 */
#include "client/core/SceneNodeExtensions.h"

#include <vector>

namespace Client {

std::string SceneNodeExtensions::GetHierarchy(const Platform::SceneNode* node) {
    if (node == nullptr) {
        return "(null)";
    }
    // Parents are met from the bottom up: C under B under A gives C, B, A, read backwards as
    // A/B/C.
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

}  // namespace Client
