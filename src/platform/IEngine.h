#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"

namespace Platform {

// The engine as the client sees it: its console, play mode, the loaded scenes and their
// nodes, and the built-in resources. Main thread only, except the console.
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
    // None when nothing is stored at the path.
    virtual std::shared_ptr<const Resource> LoadResource(std::string_view path) = 0;
    // A copy of the template in the active scene, named after it with "(Clone)".
    virtual SceneNode& Instantiate(const NodeTemplate& original) = 0;
    // A new active node at the root of the active scene.
    virtual SceneNode& CreateNode(std::string name) = 0;
    // Adds the component; it starts at once when the node is active.
    virtual void AddComponent(SceneNode& node, std::shared_ptr<Component> component) = 0;
    // Keeps the node's hierarchy when another scene is loaded.
    virtual void DontDestroyOnLoad(SceneNode& node) = 0;
    // Deferred: carried out at the end of the frame.
    virtual void Destroy(SceneNode& node) = 0;
    virtual void Destroy(Component& component) = 0;
};

template <typename C>
std::shared_ptr<C> FindComponentOfType(IEngine& engine) {
    return std::static_pointer_cast<C>(
        engine.FindComponent([](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; }));
}

}  // namespace Platform
