#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/RememberedCast.h"
#include "platform/Component.h"
#include "platform/Transform.h"

namespace Platform {

class NodeHandle;

// One object of a scene: a name, a layer, a transform, child nodes and components. Nodes are
// made, moved and destroyed by the engine only. A destroyed node is freed at the end of the
// frame: whatever keeps a node longer holds a NodeHandle.
class SceneNode {
public:
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int32_t GetInstanceID() const { return id_; }
    int32_t Layer() const { return layer_; }
    void SetLayer(int32_t layer) { layer_ = layer; }
    SceneNode* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneNode>>& Children() const { return children_; }
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }
    // The place among the parent's children, or among the scene's roots.
    int32_t SiblingIndex() const;

    Platform::Transform& GetTransform() { return transform_; }
    const Platform::Transform& GetTransform() const { return transform_; }

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const { return active_ && (parent_ == nullptr || parent_->ActiveInHierarchy()); }
    // Marked to stay when another scene is loaded (set on the root of the hierarchy).
    bool SurvivesSceneLoads() const { return parent_ ? parent_->SurvivesSceneLoads() : survivesSceneLoads_; }
    bool IsDestroyed() const { return destroyed_; }

    NodeHandle Handle() const;

    // The first component of type C (or derived from it) that is not destroyed. The type test
    // is remembered per component class: asked of every node up a tree each frame, the run-time
    // library's class walk would compare class names all the time.
    template <typename C>
    std::shared_ptr<C> GetComponent() const {
        for (const auto& component : components_) {
            if (C* typed = Ember::RememberedCast<C, 16>(component.get()); typed && !component->IsDestroyed()) {
                return std::shared_ptr<C>(component, typed);
            }
        }
        return nullptr;
    }

private:
    friend class EngineAccess;
    friend class NodeHandle;
    SceneNode(int32_t id, std::string name, SceneNode* parent)
        : name_(std::move(name)), id_(id), parent_(parent), transform_(*this) {}

    std::string name_;
    int32_t id_;
    int32_t layer_ = 0;
    SceneNode* parent_;
    std::vector<std::unique_ptr<SceneNode>>* siblings_ = nullptr;  // the list that owns this node
    std::vector<std::unique_ptr<SceneNode>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Platform::Transform transform_;
    bool active_ = true;
    bool survivesSceneLoads_ = false;
    bool destroyed_ = false;
    std::shared_ptr<const char> life_ = std::make_shared<const char>('\0');  // handles watch it go
};

// Refers to a node without owning it: empty once the node is destroyed or freed, so it may
// be kept across frames.
class NodeHandle {
public:
    NodeHandle() = default;

    // The node, or null once it is destroyed or gone.
    SceneNode* Get() const {
        return !life_.expired() && node_ != nullptr && !node_->destroyed_ ? node_ : nullptr;
    }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }

private:
    friend class SceneNode;
    explicit NodeHandle(const SceneNode& node) : node_(const_cast<SceneNode*>(&node)), life_(node.life_) {}

    SceneNode* node_ = nullptr;
    std::weak_ptr<const char> life_;
};

inline NodeHandle SceneNode::Handle() const { return NodeHandle(*this); }

// What engine implementations use to drive nodes and the lifecycle of components.
class EngineAccess {
public:
    using NodeList = std::vector<std::unique_ptr<SceneNode>>;

    static std::unique_ptr<SceneNode> MakeNode(int32_t id, std::string name, SceneNode* parent) {
        return std::unique_ptr<SceneNode>(new SceneNode(id, std::move(name), parent));
    }
    static NodeList& Children(SceneNode& node) { return node.children_; }
    static std::vector<std::shared_ptr<Component>>& Components(SceneNode& node) { return node.components_; }
    static NodeList* Siblings(const SceneNode& node) { return node.siblings_; }
    static void Place(SceneNode& node, SceneNode* parent, NodeList* siblings) {
        node.parent_ = parent;
        node.siblings_ = siblings;
    }
    static void SetActive(SceneNode& node, bool active) { node.active_ = active; }
    static void SetSurvivesSceneLoads(SceneNode& node, bool value) { node.survivesSceneLoads_ = value; }
    static void MarkDestroyed(SceneNode& node) { node.destroyed_ = true; }

    static void Attach(Component& component, int32_t id, SceneNode& node) {
        component.id_ = id;
        component.node_ = &node;
    }

    // Brings the component's hooks in line with its state: OnCreate once its node is active,
    // then OnEnable or OnDisable as it becomes or stops being enabled and active. A failing
    // hook's error reaches the caller.
    static void Sync(Component& component);
    // Sync of every component of the subtree, depth first in child order; subtrees inactive in
    // themselves are skipped, since nothing under them can change.
    static void SyncTree(SceneNode& node);

    // How many times a component has turned live, in any engine: only that makes one startable,
    // so a step that starts components need not look for due ones while it stands still.
    static uint64_t LiveTurns() { return liveTurns_.load(std::memory_order_relaxed); }

    // The frame's calls, for a component that is due.
    static bool NeedsStart(const Component& c) { return !c.started_ && !c.destroyed_; }
    static bool CanStart(const Component& c) { return !c.started_ && c.live_ && !c.destroying_; }
    static void CallStart(Component& c) {
        c.started_ = true;
        c.Start();
    }
    static bool CanUpdate(const Component& c) { return c.started_ && c.live_ && !c.destroying_; }
    static void CallUpdate(Component& c) { c.Update(); }
    static void CallLateUpdate(Component& c) { c.LateUpdate(); }

    // Destruction in two passes over everything that goes: first Disable (OnDisable of a live
    // component, and it never becomes live again), then Destroy (OnDestroy if it ran OnCreate;
    // then it counts as destroyed and leaves its node).
    static bool BeginDestroy(Component& c) {
        if (c.destroying_ || c.destroyed_) {
            return false;
        }
        c.destroying_ = true;
        return true;
    }
    static void Disable(Component& c) {
        if (c.live_) {
            c.live_ = false;
            c.OnDisable();
        }
    }
    static void Destroy(Component& c) {
        if (c.destroyed_) {
            return;
        }
        c.destroying_ = true;
        c.destroyed_ = true;  // before the hook: a hook that destroys again does nothing
        if (c.created_) {
            try {
                c.OnDestroy();
            } catch (...) {
                c.node_ = nullptr;
                throw;
            }
        }
        c.node_ = nullptr;
    }
    // A component of a copy that failed half-way: gone without any hook, none having run.
    static void Discard(Component& c) {
        c.destroying_ = c.destroyed_ = true;
        c.node_ = nullptr;
    }

private:
    static inline std::atomic<uint64_t> liveTurns_{0};
};

}  // namespace Platform
