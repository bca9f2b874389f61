#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/IEngine.h"
#include "platform/NodeCopy.h"
#include "platform/resources/ResourceStore.h"

namespace Platform {

struct PendingMembers;

// The engine without rendering: scenes are trees of nodes in memory, RunFrame runs one
// frame, and console lines are recorded (and kept for tests to read). Its random seed, UTC
// clock start, resources folder and asynchronous load frames come from the platform settings
// current when it is made. Resources added in code win over the files of the folder.
//
// A frame, RunFrame(dt):
//  1. the clocks advance (FrameClock::Advance), then scene loads in progress move on, then
//     resource requests due this frame complete;
//  2. the input is sampled (Input) and the UI event system dispatches it, then the Input hooks;
//  3. Start of every component due to start, then Update of every updating one;
//  4. the Tasks hooks; 5. animators, clip players and timelines (Animating), then the
//     Animation hooks; 6. LateUpdate;
//  7. tweens and delayed calls (Tweening), then the Tweens hooks; 8. the UI's end of frame
//     (LayoutRebuilder::RunEndOfFrame: layout, meshes, the canvases' before-render hooks), then
//     the BeforeRender hooks, then the Network hooks, then the web
//     network's step (WebNetwork::RunStep);
//  9. EndFrame: the deferred destructions.
// Each step walks in creation order over what it had when it began: what is added during a
// step waits for that step of the next frame; what is destroyed, disabled or deactivated
// earlier in a step is skipped. A failing hook or component call is written to the console
// as an error and the frame goes on.
class HeadlessEngine : public IEngine, public INodeCopier {
public:
    enum class ConsoleKind { Log, Warning, Error };
    struct ConsoleLine {
        ConsoleKind Kind;
        std::string Text;
        bool operator==(const ConsoleLine&) const = default;
    };
    using ConsoleSink = std::function<void(ConsoleKind, std::string_view)>;

    HeadlessEngine();
    ~HeadlessEngine() override;

    // IEngine
    void Log(std::string_view message) override;
    void LogWarning(std::string_view message) override;
    void LogError(std::string_view message) override;
    bool IsPlaying() const override { return playing_; }
    std::shared_ptr<Component> FindComponent(const std::function<bool(const Component&)>& match) override;
    std::vector<std::shared_ptr<Component>> FindComponents(
        const std::function<bool(const Component&)>& match) override;
    void FindComponents(const std::function<bool(const Component&)>& match,
                        std::vector<std::shared_ptr<Component>>& found) override;
    std::shared_ptr<Component> FindComponent(const ComponentClass& type,
                                             const std::function<bool(const Component&)>& match) override;
    void FindComponents(const ComponentClass& type, const std::function<bool(const Component&)>& match,
                        std::vector<std::shared_ptr<Component>>& found) override;
    std::shared_ptr<const Resource> LoadResource(std::string_view path) override;
    std::vector<std::shared_ptr<const Resource>> LoadAllResources(std::string_view folder) override;
    std::shared_ptr<ResourceRequest> LoadResourceAsync(std::string_view path) override;
    SceneNode& Instantiate(const NodeTemplate& original) override;
    SceneNode& Instantiate(const NodeTemplate& original, SceneNode* parent) override;
    SceneNode& CreateNode(std::string name) override;
    void AddComponent(SceneNode& node, std::shared_ptr<Component> component) override;
    void SetActive(SceneNode& node, bool active) override;
    using IEngine::SetParent;
    void SetParent(SceneNode& node, SceneNode* parent, bool worldPositionStays) override;
    void SetSiblingIndex(SceneNode& node, int32_t index) override;
    void DontDestroyOnLoad(SceneNode& node) override;
    void Destroy(SceneNode& node) override;
    void Destroy(Component& component) override;
    void DestroyImmediate(SceneNode& node) override;
    void DestroyImmediate(Component& component) override;
    // Unloads every scene (destroying what does not survive) and makes a new active one, with
    // the nodes of "scenes/<name>" when that resource exists (checked before anything unloads).
    void LoadScene(std::string name) override;
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string name) override;
    const std::string& ActiveSceneName() const override { return scenes_.back()->name; }
    HookHandle AddSceneLoadedHandler(std::function<void(const std::string&)> handler) override;
    HookHandle AddFrameHook(FrameStep step, std::function<void()> hook) override;
    FrameClock& Clock() override { return clock_; }
    RandomGenerator& Random() override { return random_; }
    TraceLog& Trace() override { return trace_; }
    WebNetwork& Network() override { return *network_; }
    TweenRunner& Tweening() override { return *tweening_; }
    AnimationRunner& Animating() override { return *animating_; }
    // INodeCopier
    SceneNode& Instantiate(const SceneNode& original, SceneNode* parent) override;

    // Driving the engine.
    void SetPlaying(bool playing) { playing_ = playing; }
    void AddResource(std::string path, std::shared_ptr<const Resource> resource);
    ResourceStore& Resources() { return store_; }
    // A child node (active); parent null puts it at the root of the active scene.
    SceneNode& CreateChild(std::string name, SceneNode* parent);
    // One frame of dt seconds (finite, not negative); not from inside a frame.
    void RunFrame(double dt);
    // Carries out the deferred destructions (the frame's last step; callable alone).
    void EndFrame();
    // How many frames an asynchronous scene load takes to reach 0.9 (at least 1; 3 at first).
    void SetSceneLoadFrames(int32_t frames);
    // Also hands each console line to sink as it is written, under the console's lock.
    void SetConsoleSink(ConsoleSink sink);

    // What the engine was asked.
    std::vector<ConsoleLine> ConsoleLines() const;
    // Root nodes of the active scene, and of the scene of nodes that survive scene loads.
    std::vector<SceneNode*> SceneRoots() const;
    std::vector<SceneNode*> SurvivingRoots() const;
    int32_t NodesCreated() const { return nodesCreated_; }

private:
    static constexpr size_t FrameStepCount = static_cast<size_t>(FrameStep::Network) + 1;

    struct Scene {
        std::string name;
        std::vector<std::unique_ptr<SceneNode>> roots;
    };
    struct Hook {
        std::shared_ptr<bool> registered;
        int32_t firstFrame;
        std::function<void()> run;
    };
    struct SceneLoadedHandler {
        std::shared_ptr<bool> registered;
        std::function<void(const std::string&)> run;
    };

    void WriteConsole(ConsoleKind kind, std::string_view message);
    template <typename F>
    void Guarded(F&& call);
    SceneNode& NewNode(std::string name, SceneNode* parent, bool active);
    SceneNode& Copy(const NodeTemplate& original, std::string name, SceneNode* parent,
                    std::vector<PendingMembers>& pending);
    void AdvanceResourceRequests();
    void Register(SceneNode& node, std::shared_ptr<Component> component);
    Scene* SceneOf(const SceneNode& node);
    void DestroyTrees(const std::vector<SceneNode*>& nodes, const std::vector<Component*>& components);
    void Prune();
    std::unique_ptr<SceneNode> Detach(SceneNode& node);
    SceneNode* FindNode(int32_t id);
    void AdvanceSceneLoads();
    void NotifySceneLoaded(const std::string& name);
    void RunHooks(FrameStep step);
    void RunStarts();
    void RunUpdates(const std::vector<std::shared_ptr<Component>>& list, bool late);
    static std::vector<SceneNode*> Roots(const Scene& scene);
    // The live components of one class in the loaded scenes, kept in scene order as they come
    // and go, so a search by class walks no scene. A move among the nodes may change their
    // order: they are sorted again when next read. After a scene load, or when a node has sat
    // outside the loaded scenes, they are made again by a walk when next read.
    struct ClassIndex {
        ComponentClass type;
        std::vector<std::shared_ptr<Component>> members;
        bool sorted = true;
    };
    ClassIndex& ReadIndex(const ComponentClass& type);
    void Reindex(ClassIndex& index);
    void IndexAdded(const std::shared_ptr<Component>& component);
    void IndexMoved(const SceneNode& node, bool wasLoaded);
    // Where a node's root lies: the place of its scene (the surviving one last), or -1 outside them.
    int32_t RootListRank(const SceneNode& node) const;
    // Whether a comes before b in a walk of the loaded scenes.
    bool InSceneOrder(const Component& a, const Component& b) const;

    bool playing_ = true;
    bool inFrame_ = false;
    bool destroyedSincePrune_ = false;
    // The template entry each component of a copy came from, while it lives.
    struct ComponentSource {
        std::weak_ptr<Component> component;
        std::shared_ptr<const TemplateComponent> entry;
    };
    std::unordered_map<const Component*, ComponentSource> sources_;
    int32_t nextId_ = 1;
    int32_t nodesCreated_ = 0;
    int32_t sceneLoadFrames_ = 3;
    std::vector<std::unique_ptr<Scene>> scenes_;  // the last one is active
    Scene surviving_;
    ResourceStore store_;
    int32_t resourceLoadFrames_ = 1;
    std::vector<std::shared_ptr<ResourceRequest>> resourceRequests_;
    std::vector<int32_t> nodesToDestroy_;  // by id: a node may go before the frame ends
    std::vector<std::shared_ptr<Component>> componentsToDestroy_;
    // Components by creation order: those still to start, and those taking the frame calls.
    std::vector<std::shared_ptr<Component>> unstarted_;
    std::vector<std::shared_ptr<Component>> updating_;
    std::vector<std::shared_ptr<Component>> lateUpdating_;
    std::vector<std::shared_ptr<Component>> stepSnapshot_;  // reused, so a frame allocates nothing
    uint64_t liveTurnsSeen_ = ~uint64_t{0};  // EngineAccess::LiveTurns at the last look for starts
    // While an update step runs, what it destroys stays in the update lists, which keep it,
    // and leaves them once the step is over.
    bool inUpdateStep_ = false;
    std::vector<std::unique_ptr<ClassIndex>> classIndexes_;  // few classes: a list
    bool indexesStale_ = false;
    std::array<std::vector<std::shared_ptr<Hook>>, FrameStepCount> hooks_;
    std::vector<std::shared_ptr<SceneLoadedHandler>> sceneLoadedHandlers_;
    std::vector<std::shared_ptr<SceneLoadOperation>> sceneLoads_;
    FrameClock clock_;
    RandomGenerator random_;
    TraceLog trace_;
    std::shared_ptr<WebNetwork> network_;  // after the clock and trace it uses
    // Last, so they go before the nodes their work points at.
    std::unique_ptr<TweenRunner> tweening_;
    std::unique_ptr<AnimationRunner> animating_;
    mutable std::mutex consoleLock_;
    std::vector<ConsoleLine> console_;
    ConsoleSink consoleSink_;
};

}  // namespace Platform
