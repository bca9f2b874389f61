#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentClass.h"
#include "platform/EngineRandom.h"
#include "platform/Resource.h"
#include "platform/resources/ResourceRequest.h"
#include "platform/SceneNode.h"
#include "platform/time/FrameClock.h"
#include "platform/trace/Trace.h"

namespace Platform {

class WebNetwork;
class TweenRunner;
class AnimationRunner;

// The steps of a frame that code outside the engine hooks into, in frame order. Components'
// Start, Update and LateUpdate come between them: Input, Update, Tasks, Animation,
// LateUpdate, Tweens, BeforeRender, Network, then deferred destruction.
enum class FrameStep { Input, Tasks, Animation, Tweens, BeforeRender, Network };

// A registration (a frame hook, a scene-loaded handler) that ends with Remove or when the
// handle goes away; it never outlives what it registered with.
class [[nodiscard]] HookHandle {
public:
    HookHandle() = default;
    explicit HookHandle(const std::shared_ptr<bool>& registered) : registered_(registered) {}
    HookHandle(HookHandle&& other) noexcept : registered_(std::move(other.registered_)) {}
    HookHandle& operator=(HookHandle&& other) noexcept {
        if (this != &other) {
            Remove();
            registered_ = std::move(other.registered_);
        }
        return *this;
    }
    HookHandle(const HookHandle&) = delete;
    HookHandle& operator=(const HookHandle&) = delete;
    ~HookHandle() { Remove(); }

    void Remove() {
        if (auto registered = registered_.lock()) {
            *registered = false;
        }
        registered_.reset();
    }
    bool IsRegistered() const {
        auto registered = registered_.lock();
        return registered && *registered;
    }

private:
    std::weak_ptr<bool> registered_;
};

// A scene loading over frames: progress climbs to 0.9 while it loads and holds there until
// activation is allowed; the frame after that it replaces the loaded scenes, progress is 1
// and it is done.
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& SceneName() const { return sceneName_; }
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    // Empty unless the scene failed to load (done, and the loaded scenes as they were).
    const std::string& Error() const { return error_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class HeadlessEngine;
    std::string sceneName_;
    float progress_ = 0.0f;
    int32_t framesLoaded_ = 0;
    bool allowActivation_ = true;
    bool done_ = false;
    std::string error_;
};

// The engine as the client sees it: its console, play mode, the loaded scenes and their
// nodes, the built-in resources, the frame's clocks, random source, trace and hooks. Main
// thread only, except the console and the trace.
class IEngine {
public:
    virtual ~IEngine() = default;

    // Console lines; callable from any thread.
    virtual void Log(std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;

    virtual bool IsPlaying() const = 0;

    // The first live component in the loaded scenes, inactive nodes included, that match accepts.
    virtual std::shared_ptr<Component> FindComponent(
        const std::function<bool(const Component&)>& match) = 0;
    // Every such component, in scene order (depth first, in child and creation order).
    virtual std::vector<std::shared_ptr<Component>> FindComponents(
        const std::function<bool(const Component&)>& match) = 0;
    // The same into a list the caller keeps (cleared first), so a search made every frame
    // allocates nothing once the list has grown.
    virtual void FindComponents(const std::function<bool(const Component&)>& match,
                                std::vector<std::shared_ptr<Component>>& found) = 0;
    // The same among the components of one class (derived classes included), every one when
    // match is empty: the engine keeps them indexed, so no scene is searched. match must leave
    // the scene as it is.
    virtual std::shared_ptr<Component> FindComponent(const ComponentClass& type,
                                                     const std::function<bool(const Component&)>& match) = 0;
    virtual void FindComponents(const ComponentClass& type, const std::function<bool(const Component&)>& match,
                                std::vector<std::shared_ptr<Component>>& found) = 0;
    // None when nothing is stored at the path. A damaged file fails with an error naming it.
    virtual std::shared_ptr<const Resource> LoadResource(std::string_view path) = 0;
    // Every resource directly inside a resource folder, ordered by path (ResourceStore::LoadAll).
    virtual std::vector<std::shared_ptr<const Resource>> LoadAllResources(std::string_view folder) = 0;
    // The same, completing at the first step of a later frame (see ResourceRequest).
    virtual std::shared_ptr<ResourceRequest> LoadResourceAsync(std::string_view path) = 0;
    // A copy of the template at the root of the active scene, named after it with "(Clone)";
    // its components run OnCreate and OnEnable once the whole copy exists, when it is active.
    virtual SceneNode& Instantiate(const NodeTemplate& original) = 0;
    // The same under parent (the active scene's root when null), keeping the template's
    // local placement.
    virtual SceneNode& Instantiate(const NodeTemplate& original, SceneNode* parent) = 0;
    // A new active node at the root of the active scene.
    virtual SceneNode& CreateNode(std::string name) = 0;
    // Adds the component; OnCreate and OnEnable run at once when the node is active.
    virtual void AddComponent(SceneNode& node, std::shared_ptr<Component> component) = 0;
    // Runs OnEnable, OnDisable and OnCreate below the node as its activity changes.
    virtual void SetActive(SceneNode& node, bool active) = 0;
    // Moves the node under parent (the root of its scene when null). Keeping the world
    // placement adjusts the local one. A parent inside the node's own subtree is refused.
    virtual void SetParent(SceneNode& node, SceneNode* parent, bool worldPositionStays) = 0;
    void SetParent(SceneNode& node, SceneNode* parent) { SetParent(node, parent, true); }
    // Moves the node among its siblings (clamped to the list).
    virtual void SetSiblingIndex(SceneNode& node, int32_t index) = 0;
    // Keeps the node's hierarchy when another scene is loaded.
    virtual void DontDestroyOnLoad(SceneNode& node) = 0;
    // Deferred: carried out at the end of the frame.
    virtual void Destroy(SceneNode& node) = 0;
    virtual void Destroy(Component& component) = 0;
    // At once, hooks and all, as the end of a frame would; the node leaves the tree now.
    virtual void DestroyImmediate(SceneNode& node) = 0;
    // At once: OnDisable and OnDestroy run and the component leaves its node now.
    virtual void DestroyImmediate(Component& component) = 0;

    // Scenes by name. At once: everything not kept across scene loads is destroyed now.
    virtual void LoadScene(std::string name) = 0;
    // Over frames (see SceneLoadOperation).
    virtual std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string name) = 0;
    virtual const std::string& ActiveSceneName() const = 0;
    // Called with the scene's name each time a scene has loaded, in registration order.
    virtual HookHandle AddSceneLoadedHandler(std::function<void(const std::string&)> handler) = 0;

    // Runs hook at its step of every frame, in registration order, from the next frame on.
    virtual HookHandle AddFrameHook(FrameStep step, std::function<void()> hook) = 0;

    virtual FrameClock& Clock() = 0;
    virtual RandomGenerator& Random() = 0;
    virtual TraceLog& Trace() = 0;
    // Where web requests run (WebRequest::Send).
    virtual WebNetwork& Network() = 0;
    // The tweens and delayed calls (the tween step), and the animators, clip players and
    // timelines with their clip event handlers (the animation step).
    virtual TweenRunner& Tweening() = 0;
    virtual AnimationRunner& Animating() = 0;
};

template <typename C>
std::shared_ptr<C> FindComponentOfType(IEngine& engine) {
    return std::static_pointer_cast<C>(engine.FindComponent(ComponentClassOf<C>(), nullptr));
}

template <typename C>
std::vector<std::shared_ptr<C>> FindComponentsOfType(IEngine& engine) {
    std::vector<std::shared_ptr<Component>> components;
    engine.FindComponents(ComponentClassOf<C>(), nullptr, components);
    std::vector<std::shared_ptr<C>> found;
    found.reserve(components.size());
    for (auto& component : components) {
        found.push_back(std::static_pointer_cast<C>(std::move(component)));
    }
    return found;
}

}  // namespace Platform
