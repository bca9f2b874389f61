#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace Platform {

// One object of a scene: a name, child nodes and components. Nodes are made, moved and
// destroyed by the engine only.
class SceneNode {
public:
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int32_t GetInstanceID() const { return id_; }
    SceneNode* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneNode>>& Children() const { return children_; }
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const { return active_ && (parent_ == nullptr || parent_->ActiveInHierarchy()); }
    // Marked to stay when another scene is loaded (set on the root of the hierarchy).
    bool SurvivesSceneLoads() const { return parent_ ? parent_->SurvivesSceneLoads() : survivesSceneLoads_; }
    bool IsDestroyed() const { return destroyed_; }

    // The first component of type C (or derived from it) that is not destroyed.
    template <typename C>
    std::shared_ptr<C> GetComponent() const {
        for (const auto& component : components_) {
            if (auto typed = std::dynamic_pointer_cast<C>(component); typed && !typed->IsDestroyed()) {
                return typed;
            }
        }
        return nullptr;
    }

private:
    friend class EngineAccess;
    SceneNode(int32_t id, std::string name, SceneNode* parent)
        : name_(std::move(name)), id_(id), parent_(parent) {}

    std::string name_;
    int32_t id_;
    SceneNode* parent_;
    std::vector<std::unique_ptr<SceneNode>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    bool active_ = true;
    bool survivesSceneLoads_ = false;
    bool destroyed_ = false;
};

// What engine implementations use to drive the lifecycle of nodes and components.
class EngineAccess {
public:
    static std::unique_ptr<SceneNode> MakeNode(int32_t id, std::string name, SceneNode* parent) {
        return std::unique_ptr<SceneNode>(new SceneNode(id, std::move(name), parent));
    }
    static std::vector<std::unique_ptr<SceneNode>>& Children(SceneNode& node) { return node.children_; }
    static std::vector<std::shared_ptr<Component>>& Components(SceneNode& node) { return node.components_; }
    static void SetParent(SceneNode& node, SceneNode* parent) { node.parent_ = parent; }
    static void SetActive(SceneNode& node, bool active) { node.active_ = active; }
    static void SetSurvivesSceneLoads(SceneNode& node, bool value) { node.survivesSceneLoads_ = value; }
    static void MarkDestroyed(SceneNode& node) { node.destroyed_ = true; }

    static void Attach(Component& component, int32_t id, SceneNode& node) {
        component.id_ = id;
        component.node_ = &node;
    }
    // Runs the start-up hook once; its failure reaches the caller.
    static void Start(Component& component) {
        if (!component.started_ && !component.destroyed_) {
            component.started_ = true;
            component.Start();
        }
    }
    // Marks the component destroyed and runs its destruction hook if it had started.
    static void Destroy(Component& component) {
        if (component.destroyed_) {
            return;
        }
        component.destroyed_ = true;
        component.node_ = nullptr;
        if (component.started_) {
            component.OnDestroy();
        }
    }
};

}  // namespace Platform
