#include "platform/HeadlessEngine.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {

HeadlessEngine::HeadlessEngine() {
    surviving_.name = "DontDestroyOnLoad";
    scenes_.push_back(std::make_unique<Scene>(Scene{"Main", {}}));
}

HeadlessEngine::~HeadlessEngine() = default;

void HeadlessEngine::Log(std::string_view message) { WriteConsole(ConsoleKind::Log, message); }
void HeadlessEngine::LogWarning(std::string_view message) { WriteConsole(ConsoleKind::Warning, message); }
void HeadlessEngine::LogError(std::string_view message) { WriteConsole(ConsoleKind::Error, message); }

void HeadlessEngine::WriteConsole(ConsoleKind kind, std::string_view message) {
    std::lock_guard lock(consoleLock_);
    console_.push_back({kind, std::string(message)});
}

std::vector<HeadlessEngine::ConsoleLine> HeadlessEngine::ConsoleLines() const {
    std::lock_guard lock(consoleLock_);
    return console_;
}

std::shared_ptr<Component> HeadlessEngine::FindComponent(
    const std::function<bool(const Component&)>& match) {
    std::shared_ptr<Component> found;
    std::function<bool(const SceneNode&)> visit = [&](const SceneNode& node) {
        for (const auto& component : node.Components()) {
            if (!component->IsDestroyed() && match(*component)) {
                found = component;
                return true;
            }
        }
        return std::any_of(node.Children().begin(), node.Children().end(),
                           [&](const auto& child) { return visit(*child); });
    };
    for (const auto& scene : scenes_) {
        for (const auto& root : scene->roots) {
            if (visit(*root)) {
                return found;
            }
        }
    }
    for (const auto& root : surviving_.roots) {
        if (visit(*root)) {
            return found;
        }
    }
    return nullptr;
}

void HeadlessEngine::AddResource(std::string path, std::shared_ptr<const Resource> resource) {
    resources_[std::move(path)] = std::move(resource);
}

std::shared_ptr<const Resource> HeadlessEngine::LoadResource(std::string_view path) {
    const auto it = resources_.find(path);
    return it == resources_.end() ? nullptr : it->second;
}

SceneNode& HeadlessEngine::NewNode(std::string name, SceneNode* parent, bool active) {
    auto node = EngineAccess::MakeNode(nextId_++, std::move(name), parent);
    EngineAccess::SetActive(*node, active);
    auto& placed = *node;
    if (parent) {
        EngineAccess::Children(*parent).push_back(std::move(node));
    } else {
        scenes_.back()->roots.push_back(std::move(node));
    }
    ++nodesCreated_;
    return placed;
}

SceneNode& HeadlessEngine::Instantiate(const NodeTemplate& original) {
    auto& node = NewNode(original.Name + "(Clone)", nullptr, original.Active);
    for (const auto& make : original.Components) {
        auto component = make();
        if (!component) {
            throw std::invalid_argument("A node template made no component");
        }
        EngineAccess::Attach(*component, nextId_++, node);
        EngineAccess::Components(node).push_back(std::move(component));
    }
    // Like a real engine, the copy's components start once the whole copy exists.
    if (node.ActiveInHierarchy()) {
        StartActive(node);
    }
    return node;
}

SceneNode& HeadlessEngine::CreateNode(std::string name) { return NewNode(std::move(name), nullptr, true); }

SceneNode& HeadlessEngine::CreateChild(std::string name, SceneNode* parent) {
    return NewNode(std::move(name), parent, true);
}

void HeadlessEngine::AddComponent(SceneNode& node, std::shared_ptr<Component> component) {
    if (!component || component->Node() != nullptr || component->IsDestroyed()) {
        throw std::invalid_argument("A component can be added once, to one node");
    }
    EngineAccess::Attach(*component, nextId_++, node);
    EngineAccess::Components(node).push_back(component);
    if (node.ActiveInHierarchy()) {
        EngineAccess::Start(*component);
    }
}

void HeadlessEngine::StartActive(SceneNode& node) {
    // Copy: a start-up hook may add components or request destructions.
    const auto components = node.Components();
    for (const auto& component : components) {
        EngineAccess::Start(*component);
    }
    for (size_t i = 0; i < node.Children().size(); ++i) {
        auto& child = *node.Children()[i];
        if (child.ActiveSelf()) {
            StartActive(child);
        }
    }
}

void HeadlessEngine::SetActive(SceneNode& node, bool active) {
    const bool wasActive = node.ActiveInHierarchy();
    EngineAccess::SetActive(node, active);
    if (!wasActive && node.ActiveInHierarchy()) {
        StartActive(node);
    }
}

void HeadlessEngine::DontDestroyOnLoad(SceneNode& node) {
    SceneNode* root = &node;
    while (root->Parent()) {
        root = root->Parent();
    }
    if (root->SurvivesSceneLoads()) {
        return;
    }
    EngineAccess::SetSurvivesSceneLoads(*root, true);
    for (auto& scene : scenes_) {
        auto it = std::find_if(scene->roots.begin(), scene->roots.end(),
                               [&](const auto& r) { return r.get() == root; });
        if (it != scene->roots.end()) {
            surviving_.roots.push_back(std::move(*it));
            scene->roots.erase(it);
            return;
        }
    }
}

void HeadlessEngine::Destroy(SceneNode& node) {
    if (std::find(nodesToDestroy_.begin(), nodesToDestroy_.end(), node.GetInstanceID()) ==
        nodesToDestroy_.end()) {
        nodesToDestroy_.push_back(node.GetInstanceID());
    }
}

void HeadlessEngine::Destroy(Component& component) {
    componentsToDestroy_.push_back(component.shared_from_this());
}

void HeadlessEngine::EndFrame() {
    auto components = std::move(componentsToDestroy_);
    componentsToDestroy_.clear();
    for (const auto& component : components) {
        SceneNode* node = component->Node();
        if (!node) {
            continue;  // already gone with its node
        }
        EngineAccess::Destroy(*component);
        auto& list = EngineAccess::Components(*node);
        list.erase(std::remove(list.begin(), list.end(), component), list.end());
    }
    auto nodes = std::move(nodesToDestroy_);
    nodesToDestroy_.clear();
    // Nodes are looked up by id: one may have gone already, with an ancestor or its scene.
    for (const int32_t id : nodes) {
        SceneNode* node = nullptr;
        auto find = [&](SceneNode& root, auto&& self) -> void {
            if (root.GetInstanceID() == id) {
                node = &root;
            }
            for (const auto& child : root.Children()) {
                self(*child, self);
            }
        };
        for (const auto& scene : scenes_) {
            for (const auto& root : scene->roots) {
                find(*root, find);
            }
        }
        for (const auto& root : surviving_.roots) {
            find(*root, find);
        }
        if (node) {
            DestroyNow(*node);
            Detach(*node);
        }
    }
}

void HeadlessEngine::DestroyNow(SceneNode& node) {
    for (const auto& child : node.Children()) {
        DestroyNow(*child);
    }
    for (const auto& component : node.Components()) {
        EngineAccess::Destroy(*component);
    }
    EngineAccess::Components(node).clear();
    EngineAccess::MarkDestroyed(node);
}

std::unique_ptr<SceneNode> HeadlessEngine::Detach(SceneNode& node) {
    auto take = [&](std::vector<std::unique_ptr<SceneNode>>& list) -> std::unique_ptr<SceneNode> {
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& n) { return n.get() == &node; });
        if (it == list.end()) {
            return nullptr;
        }
        auto owned = std::move(*it);
        list.erase(it);
        return owned;
    };
    if (node.Parent()) {
        return take(EngineAccess::Children(*node.Parent()));
    }
    for (auto& scene : scenes_) {
        if (auto owned = take(scene->roots)) {
            return owned;
        }
    }
    return take(surviving_.roots);
}

void HeadlessEngine::LoadScene(std::string name) {
    auto unloaded = std::move(scenes_);
    scenes_.clear();
    scenes_.push_back(std::make_unique<Scene>(Scene{std::move(name), {}}));
    for (const auto& scene : unloaded) {
        for (const auto& root : scene->roots) {
            DestroyNow(*root);
        }
    }
}

std::vector<SceneNode*> HeadlessEngine::Roots(const Scene& scene) {
    std::vector<SceneNode*> roots;
    for (const auto& root : scene.roots) {
        roots.push_back(root.get());
    }
    return roots;
}

std::vector<SceneNode*> HeadlessEngine::SceneRoots() const { return Roots(*scenes_.back()); }
std::vector<SceneNode*> HeadlessEngine::SurvivingRoots() const { return Roots(surviving_); }

}  // namespace Platform
