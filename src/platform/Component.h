#pragma once

#include <cstdint>
#include <memory>

namespace Platform {

class SceneNode;

// Which per-frame calls a component takes; the frame walks only the components that asked.
enum class ComponentUpdates : uint8_t { None = 0, Update = 1, LateUpdate = 2 };

constexpr ComponentUpdates operator|(ComponentUpdates a, ComponentUpdates b) {
    return static_cast<ComponentUpdates>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasFlag(ComponentUpdates set, ComponentUpdates flag) {
    return (static_cast<uint8_t>(set) & static_cast<uint8_t>(flag)) != 0;
}

// A component on a scene node, with the engine's lifecycle:
// - OnCreate once, when the component first finds its node active in the hierarchy (inside
//   AddComponent, Instantiate, SetActive or SetParent);
// - OnEnable and OnDisable whenever it becomes, or stops being, enabled and active in the
//   hierarchy (after OnCreate; a change that leaves that state as it was calls nothing);
// - Start once, at the update step of the first frame in which it is enabled and active,
//   before its first Update;
// - Update and LateUpdate each frame while enabled and active, if asked for at construction;
// - OnDestroy when a component that ran OnCreate is destroyed (after OnDisable).
// A destroyed component still exists for those who hold it, but counts as gone (IsDestroyed).
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The engine's id, unique among live objects and fixed for the object's life; ids grow in
    // creation order.
    int32_t GetInstanceID() const { return id_; }
    // The node it sits on; null once destroyed.
    SceneNode* Node() const { return node_; }
    bool IsDestroyed() const { return destroyed_; }
    bool HasCreated() const { return created_; }
    bool HasStarted() const { return started_; }
    ComponentUpdates Updates() const { return updates_; }

    bool Enabled() const { return enabled_; }
    // Runs OnEnable or OnDisable at once when this changes whether the component is enabled
    // and active in the hierarchy.
    void SetEnabled(bool enabled);
    // Enabled, on a node active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;

protected:
    explicit Component(ComponentUpdates updates = ComponentUpdates::None) : updates_(updates) {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class EngineAccess;
    int32_t id_ = 0;
    SceneNode* node_ = nullptr;
    ComponentUpdates updates_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;        // OnEnable ran and OnDisable has not since
    bool destroying_ = false;  // its destruction has begun: it never becomes live again
    bool destroyed_ = false;
};

// Whether a component is there and not destroyed: the engine's test for a live object.
inline bool IsAlive(const Component* component) {
    return component != nullptr && !component->IsDestroyed();
}

}  // namespace Platform
