#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform {

// Something loaded from the built-in resources by path. Read from a file, its name is the
// path's last part.
class Resource {
public:
    virtual ~Resource() = default;

    std::string Name;
};

struct StoredComponent;

// A component of a template: made by a factory, or of a registered type whose stored members
// are read again into each copy's fresh component (so its references point into the copy).
struct TemplateComponent {
    template <typename F>
        requires std::is_invocable_r_v<std::shared_ptr<Component>, F&>
    TemplateComponent(F make) : Make(std::move(make)) {}  // NOLINT(google-explicit-constructor)
    explicit TemplateComponent(std::shared_ptr<const StoredComponent> stored);

    std::function<std::shared_ptr<Component>()> Make;
    std::shared_ptr<const StoredComponent> Stored;
};

// A scene-node template: a copy gets a node per template, in the same tree, with a fresh
// component from each entry and the template's active flag, layer and local placement.
class NodeTemplate : public Resource {
public:
    bool Active = true;
    int32_t Layer = 0;
    Vector3 LocalPosition;
    Quaternion LocalRotation;
    Vector3 LocalScale = Vector3::One();
    std::vector<TemplateComponent> Components;
    std::vector<NodeTemplate> Children;
};

// A scene read from "scenes/<name>": its root nodes, built into the scene that loads it.
class SceneAsset : public Resource {
public:
    // The roots are this template's children; the template itself makes no node.
    NodeTemplate Contents;
};

}  // namespace Platform
