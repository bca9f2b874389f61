#pragma once
// Pools of scene nodes and of components on them, over the engine of the process. Items hold
// node handles, so a node the engine has freed is never touched again.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/util/ObjectPool.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"

namespace Client {

// A pooled scene node: its handle, and its instance id for identity (a freed node's address may
// be reused, its id never is). False once the node is destroyed.
class PooledNode {
public:
    PooledNode() = default;
    explicit PooledNode(Platform::SceneNode& node) : handle_(node.Handle()), id_(node.GetInstanceID()) {}

    Platform::SceneNode* Get() const { return handle_.Get(); }
    int32_t InstanceId() const { return id_; }
    explicit operator bool() const { return id_ != 0 && handle_.IsAlive(); }
    bool operator==(const PooledNode& other) const { return id_ == other.id_; }

private:
    Platform::NodeHandle handle_;
    int32_t id_ = 0;
};

}  // namespace Client

template <>
struct std::hash<Client::PooledNode> {
    size_t operator()(const Client::PooledNode& node) const noexcept { return std::hash<int32_t>()(node.InstanceId()); }
};

namespace Client {
namespace Detail {

inline void SetNodeActive(Platform::SceneNode* node, bool active) {
    if (node) Platform::Engine::Current()->SetActive(*node, active);
}
inline void DestroyNode(Platform::SceneNode* node) {
    if (node) Platform::Engine::Current()->Destroy(*node);
}
// The node of a live component, or null.
template <typename T>
Platform::SceneNode* NodeOf(const std::shared_ptr<T>& component) {
    return Platform::IsAlive(component.get()) ? component->Node() : nullptr;
}
// The first T on the node.
template <typename T>
std::shared_ptr<T> FirstComponent(Platform::SceneNode& node) {
    for (const auto& component : node.Components()) {
        if (auto typed = std::dynamic_pointer_cast<T>(component)) return typed;
    }
    return nullptr;
}
// Every T on the node and below it, inactive nodes included, depth first.
template <typename T>
void ComponentsInChildren(const Platform::SceneNode& node, std::vector<std::shared_ptr<T>>& found) {
    for (const auto& component : node.Components()) {
        if (auto typed = std::dynamic_pointer_cast<T>(component)) found.push_back(std::move(typed));
    }
    for (const auto& child : node.Children()) ComponentsInChildren(*child, found);
}
template <typename T>
std::string ShortName() {
    const std::string_view full = Ember::TypeName<T>();
    const auto dot = full.rfind('.');
    return std::string(dot == std::string_view::npos ? full : full.substr(dot + 1));
}
// A new root node of the active scene carrying a new T.
template <typename T>
std::shared_ptr<T> NewNodeWith() {
    auto engine = Platform::Engine::Current();
    auto& node = engine->CreateNode(ShortName<T>());
    auto component = std::make_shared<T>();
    engine->AddComponent(node, component);
    return component;
}
// A copy of the template under the root (the scene's root when gone), keeping its local placement.
inline Platform::SceneNode& Instantiate(const Platform::NodeTemplate& original, const Platform::NodeHandle& root) {
    return Platform::Engine::Current()->Instantiate(original, root.Get());
}

}  // namespace Detail

// Components on new empty nodes.
template <Ember::HasTypeName T>
class PoolControllerComponent final : public IObjectPoolController<std::shared_ptr<T>> {
public:
    std::shared_ptr<T> Create() override {
        ++internalCounter_;
        return Detail::NewNodeWith<T>();
    }
    void Activate(const std::shared_ptr<T>& element) override { Detail::SetNodeActive(Detail::NodeOf(element), true); }
    void Deactivate(const std::shared_ptr<T>& element) override { Detail::SetNodeActive(Detail::NodeOf(element), false); }
    void DestroyElement(const std::shared_ptr<T>& element) override { Detail::DestroyNode(Detail::NodeOf(element)); }

private:
    int32_t internalCounter_ = 0;
};

// Copies of a template under a root; the item is the copy's T.
template <typename T>
class PoolControllerSceneNode final : public IObjectPoolController<std::shared_ptr<T>> {
public:
    PoolControllerSceneNode(std::shared_ptr<const Platform::NodeTemplate> original, Platform::SceneNode* root)
        : template_(std::move(original)), root_(root ? root->Handle() : Platform::NodeHandle()) {}

    std::shared_ptr<T> Create() override {
        ++internalCounter_;
        return Detail::FirstComponent<T>(Detail::Instantiate(*template_, root_));
    }
    void Activate(const std::shared_ptr<T>& element) override { Detail::SetNodeActive(Detail::NodeOf(element), true); }
    void Deactivate(const std::shared_ptr<T>& element) override { Detail::SetNodeActive(Detail::NodeOf(element), false); }
    void DestroyElement(const std::shared_ptr<T>& element) override { Detail::DestroyNode(Detail::NodeOf(element)); }

private:
    std::shared_ptr<const Platform::NodeTemplate> template_;
    Platform::NodeHandle root_;
    int32_t internalCounter_ = 0;
};

// As PoolControllerSceneNode, but the user places a handed-out instance and shows it itself.
template <typename T>
class PoolControllerSceneNodeEmptyActivate final : public IObjectPoolController<std::shared_ptr<T>> {
public:
    PoolControllerSceneNodeEmptyActivate(std::shared_ptr<const Platform::NodeTemplate> original,
                                         Platform::SceneNode* root)
        : template_(std::move(original)), root_(root ? root->Handle() : Platform::NodeHandle()) {}

    std::shared_ptr<T> Create() override {
        ++internalCounter_;
        return Detail::FirstComponent<T>(Detail::Instantiate(*template_, root_));
    }
    void Activate(const std::shared_ptr<T>&) override {}
    void Deactivate(const std::shared_ptr<T>& element) override { Detail::SetNodeActive(Detail::NodeOf(element), false); }
    void DestroyElement(const std::shared_ptr<T>& element) override { Detail::DestroyNode(Detail::NodeOf(element)); }

private:
    std::shared_ptr<const Platform::NodeTemplate> template_;
    Platform::NodeHandle root_;
    int32_t internalCounter_ = 0;
};

// Copies of a template node under a root.
class SceneNodePool final : public ObjectPool<PooledNode> {
public:
    SceneNodePool(std::shared_ptr<const Platform::NodeTemplate> original, Platform::SceneNode* root)
        : ObjectPool<PooledNode>(
              [original, root = root ? root->Handle() : Platform::NodeHandle()] {
                  return PooledNode(Detail::Instantiate(*original, root));
              },
              [](const PooledNode& node) { Detail::SetNodeActive(node.Get(), true); },
              [](const PooledNode& node) { Detail::SetNodeActive(node.Get(), false); },
              [](const PooledNode& node) { Detail::DestroyNode(node.Get()); }) {}
    SceneNodePool(std::shared_ptr<IObjectPoolController<PooledNode>> controller,
                  std::unique_ptr<IPoolContainer<PooledNode>> container)
        : ObjectPool<PooledNode>(std::move(controller), std::move(container)) {}
};

// Components of type T; without a constructor each on a new empty node, hidden by the given
// deactivator or else by deactivating its node.
template <Ember::HasTypeName T>
class ComponentObjectPool final : public ObjectPool<std::shared_ptr<T>> {
public:
    using Item = std::shared_ptr<T>;
    explicit ComponentObjectPool(std::function<Item()> constructor = {},
                                 std::function<void(const Item&)> deactivator = {})
        : ObjectPool<Item>(
              constructor ? std::move(constructor) : std::function<Item()>([] { return Detail::NewNodeWith<T>(); }),
              [](const Item& item) { Detail::SetNodeActive(Detail::NodeOf(item), true); },
              deactivator ? std::move(deactivator) : std::function<void(const Item&)>([](const Item& item) {
                  Detail::SetNodeActive(Detail::NodeOf(item), false);
              }),
              [](const Item& item) { Detail::DestroyNode(Detail::NodeOf(item)); }) {}
};

// The T of copies of a template under a root.
template <typename T>
class ComponentObjectPoolSceneNode final : public ObjectPool<std::shared_ptr<T>> {
public:
    using Item = std::shared_ptr<T>;
    ComponentObjectPoolSceneNode(std::shared_ptr<const Platform::NodeTemplate> original, Platform::SceneNode* root)
        : ObjectPool<Item>(
              [original, root = root ? root->Handle() : Platform::NodeHandle()] {
                  return Detail::FirstComponent<T>(Detail::Instantiate(*original, root));
              },
              [](const Item& item) { Detail::SetNodeActive(Detail::NodeOf(item), true); },
              [](const Item& item) { Detail::SetNodeActive(Detail::NodeOf(item), false); },
              [](const Item& item) { Detail::DestroyNode(Detail::NodeOf(item)); }) {}
};

// The same under a UI root; the root is taken as its node.
template <typename T>
using ComponentObjectPoolSceneNodeUI = ComponentObjectPoolSceneNode<T>;

}  // namespace Client

