#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace Platform {

// Something loaded from the built-in resources by path.
class Resource {
public:
    virtual ~Resource() = default;
};

// A scene-node template: copies get a fresh component from each factory.
class NodeTemplate : public Resource {
public:
    std::string Name;
    bool Active = true;
    std::vector<std::function<std::shared_ptr<Component>()>> Components;
};

}  // namespace Platform
