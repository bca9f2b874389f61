#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform {

// Something loaded from the built-in resources by path.
class Resource {
public:
    virtual ~Resource() = default;
};

// A scene-node template: a copy gets a node per template, in the same tree, with a fresh
// component from each factory and the template's layer and local placement.
class NodeTemplate : public Resource {
public:
    std::string Name;
    bool Active = true;
    int32_t Layer = 0;
    Vector3 LocalPosition;
    Quaternion LocalRotation;
    Vector3 LocalScale = Vector3::One();
    std::vector<std::function<std::shared_ptr<Component>()>> Components;
    std::vector<NodeTemplate> Children;
};

}  // namespace Platform
