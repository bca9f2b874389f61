#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/IEngine.h"

namespace Platform {

// The engine without rendering: scenes are trees of nodes in memory, the frame ends when
// EndFrame is called, and console lines are recorded (and kept for tests to read).
class HeadlessEngine : public IEngine {
public:
    enum class ConsoleKind { Log, Warning, Error };
    struct ConsoleLine {
        ConsoleKind Kind;
        std::string Text;
        bool operator==(const ConsoleLine&) const = default;
    };

    HeadlessEngine();
    ~HeadlessEngine() override;

    // IEngine
    void Log(std::string_view message) override;
    void LogWarning(std::string_view message) override;
    void LogError(std::string_view message) override;
    bool IsPlaying() const override { return playing_; }
    std::shared_ptr<Component> FindComponent(const std::function<bool(const Component&)>& match) override;
    std::shared_ptr<const Resource> LoadResource(std::string_view path) override;
    SceneNode& Instantiate(const NodeTemplate& original) override;
    SceneNode& CreateNode(std::string name) override;
    void AddComponent(SceneNode& node, std::shared_ptr<Component> component) override;
    void DontDestroyOnLoad(SceneNode& node) override;
    void Destroy(SceneNode& node) override;
    void Destroy(Component& component) override;

    // Driving the engine.
    void SetPlaying(bool playing) { playing_ = playing; }
    void AddResource(std::string path, std::shared_ptr<const Resource> resource);
    // A child node (active); parent null puts it at the root of the active scene.
    SceneNode& CreateChild(std::string name, SceneNode* parent);
    // Starts the components that become active.
    void SetActive(SceneNode& node, bool active);
    // Unloads every scene (destroying what does not survive) and makes a new active one.
    void LoadScene(std::string name);
    // Carries out the deferred destructions.
    void EndFrame();

    // What the engine was asked.
    std::vector<ConsoleLine> ConsoleLines() const;
    // Root nodes of the active scene, and of the scene of nodes that survive scene loads.
    std::vector<SceneNode*> SceneRoots() const;
    std::vector<SceneNode*> SurvivingRoots() const;
    int32_t NodesCreated() const { return nodesCreated_; }

private:
    struct Scene {
        std::string name;
        std::vector<std::unique_ptr<SceneNode>> roots;
    };

    void WriteConsole(ConsoleKind kind, std::string_view message);
    SceneNode& NewNode(std::string name, SceneNode* parent, bool active);
    void StartActive(SceneNode& node);
    void DestroyNow(SceneNode& node);
    std::unique_ptr<SceneNode> Detach(SceneNode& node);
    static std::vector<SceneNode*> Roots(const Scene& scene);

    bool playing_ = true;
    int32_t nextId_ = 1;
    int32_t nodesCreated_ = 0;
    std::vector<std::unique_ptr<Scene>> scenes_;  // the last one is active
    Scene surviving_;
    std::map<std::string, std::shared_ptr<const Resource>, std::less<>> resources_;
    std::vector<int32_t> nodesToDestroy_;  // by id: a node may go before the frame ends
    std::vector<std::shared_ptr<Component>> componentsToDestroy_;
    mutable std::mutex consoleLock_;
    std::vector<ConsoleLine> console_;
};

}  // namespace Platform
