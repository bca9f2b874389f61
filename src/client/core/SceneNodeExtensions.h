#pragma once

#include <string>

#include "platform/SceneNode.h"

namespace Client {

class SceneNodeExtensions {
public:
    // "Root/Child/Node" from the scene root down; "(null)" for no node.
    static std::string GetHierarchy(const Platform::SceneNode* node);
};

}  // namespace Client
