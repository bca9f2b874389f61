#pragma once

#include <cstdint>
#include <memory>

namespace Platform {

class SceneNode;

// A component on a scene node. The engine runs Start when the component first becomes
// active and OnDestroy when a component that has started is destroyed. A destroyed
// component still exists for those who hold it, but counts as gone (IsDestroyed).
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The engine's id, unique among live objects and fixed for the object's life.
    int32_t GetInstanceID() const { return id_; }
    // The node it sits on; null once destroyed.
    SceneNode* Node() const { return node_; }
    bool IsDestroyed() const { return destroyed_; }
    bool HasStarted() const { return started_; }

protected:
    Component() = default;
    virtual void Start() {}
    virtual void OnDestroy() {}

private:
    friend class EngineAccess;
    int32_t id_ = 0;
    SceneNode* node_ = nullptr;
    bool started_ = false;
    bool destroyed_ = false;
};

// Whether a component is there and not destroyed: the engine's test for a live object.
inline bool IsAlive(const Component* component) {
    return component != nullptr && !component->IsDestroyed();
}

}  // namespace Platform
