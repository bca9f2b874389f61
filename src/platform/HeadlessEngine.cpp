/*
 * Runs a scene tree without a display: it owns scenes and nodes, wakes, updates and destroys
 * components, and moves everything on by one frame per RunFrame call. Nodes are owned by their
 * parent's child list or by a root list; the lists for starts, updates and class lookups refer to
 * components in that tree and must be tidied after a destruction. Queued destroys, resource loads
 * and scene loads wait for their fixed place in the frame. Frame hooks, starts, updates and
 * destruction callbacks run inside Guarded, so one that throws becomes an error line and the
 * others still run.
 */
#include "platform/HeadlessEngine.h"

#include <algorithm>
#include <chrono>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "platform/PlatformSettings.h"
#include "platform/anim/AnimationRunner.h"
#include "platform/app/DeviceServices.h"
#include "platform/input/Input.h"
#include "platform/net/WebNetwork.h"
#include "platform/resources/TemplateReader.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Layout.h"

namespace Platform {
namespace {

// While the recorded touch-screen keyboard is open, a run's typed text and submit go to it, as
// a device's keyboard takes them.
void FeedOpenKeyboard(const Input& input) {
    auto services = DeviceServices::Current();
    // Null for another implementation of the services, which then gets no input from here.
    auto* keyboard = dynamic_cast<RecordingDeviceServices*>(services.get());
    if (keyboard == nullptr || !keyboard->KeyboardActive() || !keyboard->KeyboardVisible() ||
        keyboard->KeyboardState() != KeyboardStatus::Visible) {
        return;
    }
    // The text goes in before the state changes, so a frame with both typed "ab" and a submit ends
    // with "ab" in the finished text.
    if (!input.TypedText().empty()) keyboard->SetKeyboardText(keyboard->KeyboardText() + input.TypedText());
    if (input.SubmitDown()) keyboard->SetKeyboardState(KeyboardStatus::Done);
}

}  // namespace

HeadlessEngine::HeadlessEngine() : store_(PlatformSettings::Current()->ResourcesFolder) {
    const auto settings = PlatformSettings::Current();
    for (const auto& [prefix, folder] : settings->TextAssetFolders) {
        store_.AddTextFolder(prefix, folder);
    }
    resourceLoadFrames_ = settings->ResourceLoadFrames;
    // The clock gets its start time before the network is made, because the network is handed
    // clock_ in its constructor.
    clock_ = FrameClock(UtcTime(std::chrono::seconds(settings->UtcStart)));
    random_.InitState(settings->RandomSeed);
    network_ = std::make_shared<WebNetwork>(settings->WebMode, settings->SecretHeaders, trace_, clock_);
    surviving_.name = "DontDestroyOnLoad";
    // There has to be a scene from the start: NewNode, SceneOf and SceneRoots use scenes_.back()
    // without asking whether the list is empty.
    scenes_.push_back(std::make_unique<Scene>(Scene{"Main", {}}));
    tweening_ = std::make_unique<TweenRunner>(*this);
    animating_ = std::make_unique<AnimationRunner>(*this);
}

HeadlessEngine::~HeadlessEngine() = default;

// ---- console

void HeadlessEngine::Log(std::string_view message) { WriteConsole(ConsoleKind::Log, message); }
void HeadlessEngine::LogWarning(std::string_view message) { WriteConsole(ConsoleKind::Warning, message); }
void HeadlessEngine::LogError(std::string_view message) { WriteConsole(ConsoleKind::Error, message); }

void HeadlessEngine::WriteConsole(ConsoleKind kind, std::string_view message) {
    std::lock_guard lock(consoleLock_);
    // The line is stored before the sink runs, so a sink that throws does not lose it. The sink is
    // called with consoleLock_ held, which gives it the lines in the order they are stored.
    console_.push_back({kind, std::string(message)});
    if (consoleSink_) {
        consoleSink_(kind, message);
    }
}

void HeadlessEngine::SetConsoleSink(ConsoleSink sink) {
    std::lock_guard lock(consoleLock_);
    consoleSink_ = std::move(sink);
}

std::vector<HeadlessEngine::ConsoleLine> HeadlessEngine::ConsoleLines() const {
    std::lock_guard lock(consoleLock_);
    return console_;
}

template <typename F>
void HeadlessEngine::Guarded(F&& call) {
    try {
        call();
    } catch (...) {
        // Logged inside the handler, while the exception is still current. What the call did
        // before it threw stays done.
        LogError(Ember::ExceptionText(std::current_exception()));
    }
}

// ---- finding things

namespace {

// Depth first, in child order; stops when visit returns true.
template <typename Visit>
bool Walk(const SceneNode& node, Visit& visit) {
    // The node comes before its children, which gives the scene order that the class indexes rely
    // on.
    if (visit(node)) {
        return true;
    }
    // The size is read again at each step and the children are reached by index, because a visit
    // may run component hooks that add children; an iterator could go stale when the list grows.
    for (size_t i = 0; i < node.Children().size(); ++i) {
        if (Walk(*node.Children()[i], visit)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The first match in scene order wins: loaded scenes in turn, then the surviving roots. Components
// on inactive nodes are found too, since just destroyed ones are passed over.
std::shared_ptr<Component> HeadlessEngine::FindComponent(const std::function<bool(const Component&)>& match) {
    std::shared_ptr<Component> found;
    auto visit = [&](const SceneNode& node) {
        for (const auto& component : node.Components()) {
            if (!component->IsDestroyed() && match(*component)) {
                found = component;
                return true;
            }
        }
        return false;
    };
    for (const auto& scene : scenes_) {
        for (const auto& root : scene->roots) {
            if (Walk(*root, visit)) {
                return found;
            }
        }
    }
    for (const auto& root : surviving_.roots) {
        if (Walk(*root, visit)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<Component>> HeadlessEngine::FindComponents(
    const std::function<bool(const Component&)>& match) {
    std::vector<std::shared_ptr<Component>> found;
    FindComponents(match, found);
    return found;
}

void HeadlessEngine::FindComponents(const std::function<bool(const Component&)>& match,
                                    std::vector<std::shared_ptr<Component>>& found) {
    // Clearing rather than replacing the vector keeps its capacity, so a caller that searches
    // often can reuse one.
    found.clear();
    auto visit = [&](const SceneNode& node) {
        for (const auto& component : node.Components()) {
            if (!component->IsDestroyed() && match(*component)) {
                found.push_back(component);
            }
        }
        return false;
    };
    for (const auto& scene : scenes_) {
        for (const auto& root : scene->roots) {
            Walk(*root, visit);
        }
    }
    for (const auto& root : surviving_.roots) {
        Walk(*root, visit);
    }
}

// ---- components by class

int32_t HeadlessEngine::RootListRank(const SceneNode& node) const {
    // Gives the place of the node's root list in scene order. With two scenes loaded, their trees
    // give 0 and 1 and a surviving tree gives 2. A tree whose list is none of these gives -1, as
    // do the nodes of a scene that LoadScene is unloading.
    const SceneNode* root = &node;
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    const auto* list = EngineAccess::Siblings(*root);
    for (size_t i = 0; i < scenes_.size(); ++i) {
        // Lists are told apart by address. Scenes sit behind unique pointers, so the address holds
        // when scenes_ itself grows.
        if (list == &scenes_[i]->roots) {
            return static_cast<int32_t>(i);
        }
    }
    return list == &surviving_.roots ? static_cast<int32_t>(scenes_.size()) : -1;
}

// Tells whether a depth-first walk meets a before b, without making that walk. Both components
// must be on a node. Example: root R has children A and B, and C is a child of A. Comparing C with
// B, C is one level deeper and climbs to A; A and B share a parent, and index 0 is below 1, so C
// comes first.
bool HeadlessEngine::InSceneOrder(const Component& a, const Component& b) const {
    const SceneNode* x = a.Node();
    const SceneNode* y = b.Node();
    if (x == y) {
        // On one node: in the node's order.
        for (const auto& component : x->Components()) {
            // A component does not come before itself: sorting and the binary search in IndexAdded
            // need a strict order.
            if (component.get() == &a) return &a != &b;
            if (component.get() == &b) return false;
        }
        return false;
    }
    const auto depth = [](const SceneNode* node) {
        int32_t depth = 0;
        for (; node->Parent() != nullptr; node = node->Parent()) {
            ++depth;
        }
        return depth;
    };
    int32_t dx = depth(x);
    int32_t dy = depth(y);
    for (; dx > dy; --dx) {
        x = x->Parent();
    }
    for (; dy > dx; --dy) {
        y = y->Parent();
    }
    // A node comes before everything below it.
    if (x == y) {
        // After levelling, equal nodes mean that one contained the other. If x is still a's own
        // node, it did not climb, so a is on the ancestor.
        return x == a.Node();
    }
    // This also ends for nodes of different trees: at the roots both parents are null and so
    // equal.
    while (x->Parent() != y->Parent()) {
        x = x->Parent();
        y = y->Parent();
    }
    // Sibling indexes compare only within one list, that is under a shared parent or in the same
    // root list. Roots of different lists are ordered by the rank of their lists.
    if (x->Parent() != nullptr || EngineAccess::Siblings(*x) == EngineAccess::Siblings(*y)) {
        return x->SiblingIndex() < y->SiblingIndex();
    }
    return RootListRank(*x) < RootListRank(*y);
}

// Returns the class's members without destroyed ones and in scene order, doing the postponed work
// first. A class asked for the first time gets its index here; from then on IndexAdded and
// IndexMoved keep it up or mark it for repair.
HeadlessEngine::ClassIndex& HeadlessEngine::ReadIndex(const ComponentClass& type) {
    ClassIndex* index = nullptr;
    for (const auto& entry : classIndexes_) {
        if (entry->type.Key == type.Key) {
            index = entry.get();
            break;
        }
    }
    if (indexesStale_) {
        // The stale flag covers the indexes together, so they are all rebuilt before it may count
        // as settled. An index for a new class is made afterwards and walks the tree for itself.
        indexesStale_ = false;
        for (const auto& entry : classIndexes_) {
            Reindex(*entry);
        }
    }
    if (index == nullptr) {
        // Held by unique pointer, so the reference returned stays good when a later class makes
        // the list grow.
        index = classIndexes_.emplace_back(std::make_unique<ClassIndex>(ClassIndex{type, {}, true})).get();
        Reindex(*index);
    }
    auto& members = index->members;
    // This has to come before the sort: a destroyed component has no node, and InSceneOrder
    // follows the node pointers without a check.
    std::erase_if(members, [](const std::shared_ptr<Component>& c) { return c->IsDestroyed(); });
    if (!index->sorted) {
        // Nearly in order after a move: an insertion sort does about one comparison each.
        for (size_t i = 1; i < members.size(); ++i) {
            for (size_t j = i; j > 0 && InSceneOrder(*members[j], *members[j - 1]); --j) {
                std::swap(members[j], members[j - 1]);
            }
        }
        index->sorted = true;
    }
    return *index;
}

void HeadlessEngine::Reindex(ClassIndex& index) {
    FindComponents([&index](const Component& component) { return index.type.Test(component); }, index.members);
    // The walk collects in scene order, so the fresh list needs no sort.
    index.sorted = true;
}

void HeadlessEngine::IndexAdded(const std::shared_ptr<Component>& component) {
    // A rebuild is due anyway and its walk will find the component.
    if (indexesStale_) {
        return;
    }
    // The climb to the root is made at most once, and not at all when no index takes the
    // component. The value -2 stands apart from RootListRank's own -1.
    int32_t rank = -2;  // not looked up yet
    for (const auto& index : classIndexes_) {
        if (!index->type.Test(*component)) {
            continue;
        }
        if (rank == -2) {
            rank = RootListRank(*component->Node());
        }
        // The node is in no loaded list, so the component has no place in the order. The next read
        // walks the tree and decides what belongs.
        if (rank < 0) {
            indexesStale_ = true;
            return;
        }
        auto& members = index->members;
        // A binary search needs a sorted list. An unsorted one takes the component at its end, and
        // ReadIndex sorts it when it is next read.
        if (!index->sorted) {
            members.push_back(component);
            continue;
        }
        // The search below compares nodes, which destroyed members no longer have.
        std::erase_if(members, [](const std::shared_ptr<Component>& c) { return c->IsDestroyed(); });
        const auto at = std::upper_bound(members.begin(), members.end(), component,
                                         [this](const std::shared_ptr<Component>& a, const std::shared_ptr<Component>& b) {
                                             return InSceneOrder(*a, *b);
                                         });
        members.insert(at, component);
    }
}

void HeadlessEngine::IndexMoved(const SceneNode& node, bool wasLoaded) {
    if (classIndexes_.empty() || indexesStale_) {
        return;
    }
    // Entering or leaving the loaded lists changes which components an index should hold, and that
    // takes a rebuild. A move within them changes the order alone, so the cheaper sort is enough.
    // The caller must work out wasLoaded before the move, since the old list is unknown here.
    if (!wasLoaded || RootListRank(node) < 0) {
        indexesStale_ = true;
        return;
    }
    for (const auto& index : classIndexes_) {
        if (!index->members.empty()) {
            index->sorted = false;
        }
    }
}

std::shared_ptr<Component> HeadlessEngine::FindComponent(const ComponentClass& type,
                                                        const std::function<bool(const Component&)>& match) {
    const auto& members = ReadIndex(type).members;
    // Walked by index because match is the caller's code and may add components while the search
    // runs. An empty match accepts the first live member.
    for (size_t i = 0; i < members.size(); ++i) {
        if (!members[i]->IsDestroyed() && (!match || match(*members[i]))) {
            return members[i];
        }
    }
    return nullptr;
}

void HeadlessEngine::FindComponents(const ComponentClass& type, const std::function<bool(const Component&)>& match,
                                    std::vector<std::shared_ptr<Component>>& found) {
    found.clear();
    const auto& members = ReadIndex(type).members;
    for (size_t i = 0; i < members.size(); ++i) {
        if (!members[i]->IsDestroyed() && (!match || match(*members[i]))) {
            found.push_back(members[i]);
        }
    }
}

SceneNode* HeadlessEngine::FindNode(int32_t id) {
    SceneNode* node = nullptr;
    auto visit = [&](const SceneNode& n) {
        if (n.GetInstanceID() == id) {
            // Walk hands out const nodes, but the tree belongs to this engine and its nodes are
            // made non-const, so the cast is allowed.
            node = const_cast<SceneNode*>(&n);
            return true;
        }
        return false;
    };
    for (const auto& scene : scenes_) {
        for (const auto& root : scene->roots) {
            if (Walk(*root, visit)) {
                return node;
            }
        }
    }
    for (const auto& root : surviving_.roots) {
        if (Walk(*root, visit)) {
            return node;
        }
    }
    return nullptr;
}

HeadlessEngine::Scene* HeadlessEngine::SceneOf(const SceneNode& node) {
    const SceneNode* root = &node;
    while (root->Parent()) {
        root = root->Parent();
    }
    const auto* list = EngineAccess::Siblings(*root);
    if (list == &surviving_.roots) {
        return &surviving_;
    }
    for (auto& scene : scenes_) {
        if (list == &scene->roots) {
            return scene.get();
        }
    }
    // A node in none of the lists is counted to the newest scene, so callers get a scene back in
    // every case.
    return scenes_.back().get();
}

// ---- resources and making nodes

void HeadlessEngine::AddResource(std::string path, std::shared_ptr<const Resource> resource) {
    store_.Add(std::move(path), std::move(resource));
}

std::shared_ptr<const Resource> HeadlessEngine::LoadResource(std::string_view path) {
    return store_.Load(path);
}

std::vector<std::shared_ptr<const Resource>> HeadlessEngine::LoadAllResources(std::string_view folder) {
    return store_.LoadAll(folder);
}

std::shared_ptr<ResourceRequest> HeadlessEngine::LoadResourceAsync(std::string_view path) {
    // Checked before a request is queued: an exception from the check reaches the caller at once
    // and not through the request's error. A cached path skips the check.
    if (!store_.IsCached(path)) {
        ResourceStore::CheckPath(path);
    }
    auto request = std::make_shared<ResourceRequest>(std::string(path), resourceLoadFrames_);
    resourceRequests_.push_back(request);
    return request;
}

void HeadlessEngine::AdvanceResourceRequests() {
    if (resourceRequests_.empty()) {
        return;
    }
    // Works on a copy, because a finished request's handlers may ask for another resource and so
    // append to the member list. Such a request is first counted down in the next frame.
    const auto requests = resourceRequests_;
    for (const auto& request : requests) {
        // With 2 load frames the first step leaves 1 and waits, and the second leaves 0 and loads.
        // A count of 0 or less also finishes at the first step.
        if (--request->framesLeft_ > 0) {
            continue;
        }
        try {
            request->asset_ = LoadResource(request->path_);
        } catch (...) {
            request->error_ = Ember::ExceptionText(std::current_exception());
            LogError(request->error_);
        }
        // Set before the handlers run, so they see a finished request. A failed load gets here
        // too, with its error filled in and no asset.
        request->done_ = true;
        // The handlers are moved out first, so one that registers another on the same request does
        // not change the list being walked.
        const auto handlers = std::move(request->handlers_);
        request->handlers_.clear();
        for (const auto& handler : handlers) {
            Guarded([&] { handler(*request); });
        }
    }
    std::erase_if(resourceRequests_, [](const auto& request) { return request->done_; });
}

SceneNode& HeadlessEngine::NewNode(std::string name, SceneNode* parent, bool active) {
    auto node = EngineAccess::MakeNode(nextId_++, std::move(name), parent);
    EngineAccess::SetActive(*node, active);
    // Without a parent the node becomes a root of the newest scene.
    auto& list = parent ? EngineAccess::Children(*parent) : scenes_.back()->roots;
    EngineAccess::Place(*node, parent, &list);
    // Taken before ownership moves into the list. The node itself stays where it is in memory, so
    // the reference remains good.
    auto& placed = *node;
    list.push_back(std::move(node));
    ++nodesCreated_;
    return placed;
}

void HeadlessEngine::Register(SceneNode& node, std::shared_ptr<Component> component) {
    // An id other than 0 shows that the component was attached before, even if it sits on no node
    // now. Nothing has been changed when this throws.
    if (!component || component->Node() != nullptr || component->IsDestroyed() || component->GetInstanceID() != 0) {
        throw Ember::ArgumentException("A component can be added once, to one node", "component");
    }
    EngineAccess::Attach(*component, nextId_++, node);
    // Ids grow, so appending keeps these lists in creation order.
    unstarted_.push_back(component);
    if (HasFlag(component->Updates(), ComponentUpdates::Update)) {
        updating_.push_back(component);
    }
    if (HasFlag(component->Updates(), ComponentUpdates::LateUpdate)) {
        lateUpdating_.push_back(component);
    }
    // The node's list must hold the component before IndexAdded runs, because InSceneOrder finds
    // the order of components on one node by reading that list. Register runs no lifecycle hook;
    // its callers wake the component afterwards.
    EngineAccess::Components(node).push_back(component);
    if (!classIndexes_.empty()) {
        IndexAdded(component);
    }
}

SceneNode& HeadlessEngine::Copy(const NodeTemplate& original, std::string name, SceneNode* parent,
                                std::vector<PendingMembers>& pending) {
    // Copies one template node and then its children, waking nothing. Names are used as given, so
    // "(Clone)" appears on the root alone, where Instantiate adds it.
    auto& node = NewNode(std::move(name), parent, original.Active);
    node.SetLayer(original.Layer);
    auto& transform = node.GetTransform();
    transform.SetLocalPosition(original.LocalPosition);
    transform.SetLocalRotation(original.LocalRotation);
    transform.SetLocalScale(original.LocalScale);
    for (const auto& entry : original.Components) {
        auto component = entry.Make ? entry.Make() : nullptr;
        if (!component) {
            throw Ember::ArgumentException("A node template made no component", "original");
        }
        if (entry.Stored) {
            // Both are plain pointers: the stored members stay owned by the template entry, so the
            // template must live until ReadStoredMembers is done.
            pending.push_back({component.get(), entry.Stored.get()});
        }
        // Remembers the entry the component was made from, which is what lets a live node be
        // copied later. It is recorded before Register, where the local pointer is moved away.
        sources_[component.get()] = {component, std::make_shared<const TemplateComponent>(entry)};
        Register(node, std::move(component));
    }
    for (const auto& child : original.Children) {
        Copy(child, child.Name, &node, pending);
    }
    return node;
}

SceneNode& HeadlessEngine::Instantiate(const NodeTemplate& original) { return Instantiate(original, nullptr); }

SceneNode& HeadlessEngine::Instantiate(const NodeTemplate& original, SceneNode* parent) {
    auto& list = parent ? EngineAccess::Children(*parent) : scenes_.back()->roots;
    // NewNode appends, so this is also the index the copy's root will get: with 3 entries now, the
    // root lands at index 3. In the catch block a longer list tells that the root was already
    // placed.
    const size_t before = list.size();
    SceneNode* copy = nullptr;
    try {
        // The stored members are read once the whole copy exists, so references find it.
        std::vector<PendingMembers> pending;
        copy = &Copy(original, original.Name + "(Clone)", parent, pending);
        // Runs after Copy has built the whole tree but before the components wake, so the hooks
        // see the stored values.
        ReadStoredMembers(pending, copy, copy->Children());
    } catch (...) {
        // No hook has run: the half-made copy goes without a trace.
        if (list.size() > before) {
            // Register has already put these components in the engine's lists, so they are
            // discarded before their nodes are freed, and Prune then tidies those lists.
            auto discard = [](const SceneNode& n) {
                for (const auto& component : n.Components()) {
                    EngineAccess::Discard(*component);
                }
                return false;
            };
            Walk(*list[before], discard);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(before));
            // Without this flag Prune would return at once.
            destroyedSincePrune_ = true;
            Prune();
        }
        throw;
    }
    // Like a real engine, the copy's components wake once the whole copy exists.
    if (copy->ActiveInHierarchy()) {
        EngineAccess::SyncTree(*copy);
    }
    return *copy;
}

namespace {

// The live node as a template: its present state, and each component's own template entry.
template <typename EntryOf>
NodeTemplate Snapshot(const SceneNode& node, const EntryOf& entryOf) {
    NodeTemplate copy;
    copy.Name = node.Name();
    copy.Active = node.ActiveSelf();
    copy.Layer = node.Layer();
    const auto& transform = node.GetTransform();
    copy.LocalPosition = transform.LocalPosition();
    copy.LocalRotation = transform.LocalRotation();
    copy.LocalScale = transform.LocalScale();
    for (const auto& component : node.Components()) {
        if (component->IsDestroyed()) {
            continue;
        }
        // A component with no entry cannot be rebuilt. The throw comes while the snapshot is being
        // taken, before a new node exists, so there is nothing to undo.
        const auto* source = entryOf(*component);
        if (source == nullptr) {
            throw Ember::ArgumentException(
                Ember::Format("A component of \"{0}\" was added in code and cannot be copied", node.Name()),
                "original");
        }
        copy.Components.push_back(*source);
    }
    for (const auto& child : node.Children()) {
        if (!child->IsDestroyed()) {
            copy.Children.push_back(Snapshot(*child, entryOf));
        }
    }
    return copy;
}

}  // namespace

SceneNode& HeadlessEngine::Instantiate(const SceneNode& original, SceneNode* parent) {
    if (original.IsDestroyed()) {
        throw Ember::ArgumentException("A destroyed node cannot be copied", "original");
    }
    const auto entryOf = [this](const Component& component) -> const TemplateComponent* {
        const auto it = sources_.find(&component);
        // The map is keyed by address, and a new component may get the address of one that was
        // freed. The entry counts only if its weak pointer still leads to this very component.
        return it != sources_.end() && it->second.component.lock().get() == &component ? it->second.entry.get()
                                                                                        : nullptr;
    };
    // The snapshot is complete before copying starts, so a node can be copied under itself without
    // the growing copy being copied as well. Node state is taken as it is now, while component
    // members come from the template entries.
    return Instantiate(Snapshot(original, entryOf), parent);
}

SceneNode& HeadlessEngine::CreateNode(std::string name) { return NewNode(std::move(name), nullptr, true); }

SceneNode& HeadlessEngine::CreateChild(std::string name, SceneNode* parent) {
    return NewNode(std::move(name), parent, true);
}

void HeadlessEngine::AddComponent(SceneNode& node, std::shared_ptr<Component> component) {
    // Kept as a plain pointer because ownership moves into Register. A null component makes
    // Register throw, so the line after it is not reached with one.
    Component* added = component.get();
    Register(node, std::move(component));
    EngineAccess::Sync(*added);
}

// ---- moving nodes

void HeadlessEngine::SetActive(SceneNode& node, bool active) {
    // Compares the node's own flag, not its state in the hierarchy: a node under an inactive
    // parent still records the change, which counts once the parent is active.
    if (node.ActiveSelf() == active) {
        return;
    }
    EngineAccess::SetActive(node, active);
    EngineAccess::SyncTree(node);
}

void HeadlessEngine::SetParent(SceneNode& node, SceneNode* parent, bool worldPositionStays) {
    // Climbs from the new parent to its root. Starting at the parent itself also catches a node
    // being made its own parent.
    for (const SceneNode* p = parent; p != nullptr; p = p->Parent()) {
        if (p == &node) {
            throw Ember::InvalidOperationException(Ember::Format(
                "Cannot make {0} a child of {1}, which lies inside it", node.Name(), parent->Name()));
        }
    }
    if (parent == node.Parent()) {
        return;
    }
    auto& transform = node.GetTransform();
    // The world values are read before the move, since afterwards they would be worked out from
    // the new parent.
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.LossyScale();

    // Chosen while the node is still in its old place. Without a parent it becomes a root of the
    // tree group it is in now, so a child taken out of a surviving tree becomes a surviving root.
    EngineAccess::NodeList* to = parent ? &EngineAccess::Children(*parent) : &SceneOf(node)->roots;
    // Has to be known before Detach. With no class index the climb to the root is skipped, since
    // IndexMoved then returns at once.
    const bool wasLoaded = classIndexes_.empty() || RootListRank(node) >= 0;
    auto owned = Detach(node);
    EngineAccess::Place(node, parent, to);
    if (!parent) {
        EngineAccess::SetSurvivesSceneLoads(node, to == &surviving_.roots);
    }
    to->push_back(std::move(owned));
    IndexMoved(node, wasLoaded);

    if (worldPositionStays) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        const Vector3 parentScale = parent ? parent->GetTransform().LossyScale() : Vector3::One();
        const Vector3 local = transform.LocalScale();
        // The local scale is the old world scale divided by the parent's: 6 under a parent of
        // scale 2 gives 3. Where the parent's scale is 0 no local value could restore it, so that
        // axis keeps its own.
        transform.SetLocalScale({parentScale.x == 0.0f ? local.x : scale.x / parentScale.x,
                                 parentScale.y == 0.0f ? local.y : scale.y / parentScale.y,
                                 parentScale.z == 0.0f ? local.z : scale.z / parentScale.z});
    }
    // Comes last, so that hooks run by the change see the node in its final place and with its
    // final transform.
    EngineAccess::SyncTree(node);
}

void HeadlessEngine::SetSiblingIndex(SceneNode& node, int32_t index) {
    auto& list = *EngineAccess::Siblings(node);
    const auto from = static_cast<size_t>(node.SiblingIndex());
    // Out-of-range indexes go to the nearest end: in a list of 4, index 9 becomes 3 and -1 becomes
    // 0.
    const auto to = static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(list.size()) - 1));
    if (from == to) {
        return;
    }
    auto owned = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    // The target is the index after the removal. Moving A from 0 to 2 in [A, B, C] first leaves
    // [B, C], and inserting at 2 gives [B, C, A].
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), std::move(owned));
    IndexMoved(node, true);
}

void HeadlessEngine::DontDestroyOnLoad(SceneNode& node) {
    // Survival belongs to whole trees: asked for on a child, it moves the child's root and
    // everything below it.
    SceneNode* root = &node;
    while (root->Parent()) {
        root = root->Parent();
    }
    if (root->SurvivesSceneLoads()) {
        return;
    }
    EngineAccess::SetSurvivesSceneLoads(*root, true);
    const bool wasLoaded = classIndexes_.empty() || RootListRank(*root) >= 0;
    auto owned = Detach(*root);
    // Empty when the root was in no list; then there is nothing to move, and just the flag has
    // been set.
    if (owned) {
        EngineAccess::Place(*root, nullptr, &surviving_.roots);
        surviving_.roots.push_back(std::move(owned));
        IndexMoved(*root, wasLoaded);
    }
}

// Takes the node out of its sibling list and passes its ownership to the caller, who must place it
// again or let it go: dropping the result frees the node and all below it. Returns null when the
// node is in no list.
std::unique_ptr<SceneNode> HeadlessEngine::Detach(SceneNode& node) {
    auto* list = EngineAccess::Siblings(node);
    if (list == nullptr) {
        return nullptr;
    }
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& n) { return n.get() == &node; });
    if (it == list->end()) {
        return nullptr;
    }
    auto owned = std::move(*it);
    list->erase(it);
    return owned;
}

// ---- destruction

void HeadlessEngine::Destroy(SceneNode& node) {
    // The id is queued once and not the pointer, because the node may be freed before the frame
    // ends, for example with its parent.
    if (std::find(nodesToDestroy_.begin(), nodesToDestroy_.end(), node.GetInstanceID()) == nodesToDestroy_.end()) {
        nodesToDestroy_.push_back(node.GetInstanceID());
    }
}

// The queue shares ownership, so the component still exists at the end of the frame even if its
// node has gone by then.
void HeadlessEngine::Destroy(Component& component) { componentsToDestroy_.push_back(component.shared_from_this()); }

void HeadlessEngine::DestroyImmediate(SceneNode& node) {
    if (node.IsDestroyed()) {
        return;
    }
    // Taken off the queue, so EndFrame does not search the tree for a node that is gone.
    std::erase(nodesToDestroy_, node.GetInstanceID());
    DestroyTrees({&node}, {});
}

void HeadlessEngine::DestroyImmediate(Component& component) {
    if (component.IsDestroyed() || component.Node() == nullptr) {
        return;
    }
    std::erase_if(componentsToDestroy_, [&](const std::shared_ptr<Component>& queued) { return queued.get() == &component; });
    DestroyTrees({}, {&component});
}

void HeadlessEngine::EndFrame() {
    if (componentsToDestroy_.empty() && nodesToDestroy_.empty()) {
        return;
    }
    // The queues are emptied before a callback runs. A Destroy called from OnDisable or OnDestroy
    // lands in the fresh queue and is handled at the next EndFrame.
    const auto components = std::move(componentsToDestroy_);
    componentsToDestroy_.clear();
    const auto ids = std::move(nodesToDestroy_);
    nodesToDestroy_.clear();

    // Nodes are looked up by id: one may have gone already, with an ancestor or its scene.
    std::vector<SceneNode*> nodes;
    for (const int32_t id : ids) {
        if (SceneNode* node = FindNode(id)) {
            nodes.push_back(node);
        }
    }
    // A node that goes with a listed ancestor is not listed itself.
    std::vector<SceneNode*> tops;
    for (SceneNode* node : nodes) {
        bool inside = false;
        // If A and its child B are both queued, A alone is passed on: its walk reaches B anyway,
        // and B's pointer would dangle once A is freed.
        for (const SceneNode* p = node->Parent(); p != nullptr && !inside; p = p->Parent()) {
            inside = std::find(nodes.begin(), nodes.end(), p) != nodes.end();
        }
        if (!inside) {
            tops.push_back(node);
        }
    }
    std::vector<Component*> alone;
    for (const auto& component : components) {
        // Components destroyed at once since they were queued are left out here.
        if (component->Node() != nullptr && !component->IsDestroyed()) {
            alone.push_back(component.get());
        }
    }
    DestroyTrees(tops, alone);
}

void HeadlessEngine::DestroyTrees(const std::vector<SceneNode*>& nodes, const std::vector<Component*>& components) {
    auto disable = [this](const SceneNode& node) {
        // A copy, because an OnDisable may add or remove components on this node while the loop
        // runs.
        const auto list = node.Components();
        for (const auto& component : list) {
            // Marked before the callback, so nothing done inside it can bring the component to
            // life again.
            EngineAccess::BeginDestroy(*component);
            Guarded([&] { EngineAccess::Disable(*component); });
        }
        return false;
    };
    auto destroy = [&](const SceneNode& node) {
        disable(node);  // anything a hook added since
        const auto list = node.Components();
        for (const auto& component : list) {
            Guarded([&] { EngineAccess::Destroy(*component); });
        }
        auto& mutableNode = const_cast<SceneNode&>(node);
        // The components leave the node after their OnDestroy calls. Those still held elsewhere go
        // on existing, but count as destroyed.
        EngineAccess::Components(mutableNode).clear();
        EngineAccess::MarkDestroyed(mutableNode);
        return false;
    };

    // OnDisable of everything that goes, then OnDestroy, then the nodes leave the tree.
    for (Component* component : components) {
        if (EngineAccess::BeginDestroy(*component)) {
            Guarded([&] { EngineAccess::Disable(*component); });
        }
    }
    for (SceneNode* node : nodes) {
        Walk(*node, disable);
    }
    for (Component* component : components) {
        // Read before the destruction, after which the component no longer knows its node. The
        // shared hold below keeps it alive until it is out of the node's list.
        SceneNode* node = component->Node();
        const auto keep = component->shared_from_this();
        Guarded([&] { EngineAccess::Destroy(*component); });
        if (node) {
            auto& list = EngineAccess::Components(*node);
            list.erase(std::remove(list.begin(), list.end(), keep), list.end());
        }
    }
    for (SceneNode* node : nodes) {
        Walk(*node, destroy);
    }
    for (SceneNode* node : nodes) {
        Detach(*node);  // freed here: handles to it and below read empty from now on
    }
    destroyedSincePrune_ = true;
    Prune();
}

void HeadlessEngine::Prune() {
    if (!destroyedSincePrune_) {
        return;
    }
    destroyedSincePrune_ = false;
    auto gone = [](const std::shared_ptr<Component>& c) { return c->IsDestroyed(); };
    // Cleared even during an update step: RunStarts walks a snapshot, so this list is free to
    // shrink.
    std::erase_if(unstarted_, [](const std::shared_ptr<Component>& c) { return !EngineAccess::NeedsStart(*c); });
    if (inUpdateStep_) {
        // RunUpdates walks its list by index up to a fixed count, so removing entries now would
        // shift it. Raising the flag again makes the Prune at the end of that step do the rest.
        destroyedSincePrune_ = true;  // the update lists' turn comes when the step is over
    } else {
        std::erase_if(updating_, gone);
        std::erase_if(lateUpdating_, gone);
    }
    for (const auto& index : classIndexes_) {
        std::erase_if(index->members, gone);
    }
    std::erase_if(sources_, [](const auto& entry) {
        const auto component = entry.second.component.lock();
        return !component || component->IsDestroyed();
    });
}

// ---- scenes

void HeadlessEngine::LoadScene(std::string name) {
    const std::string path = "scenes/" + name;
    // Read and checked before anything is unloaded, so a failure here leaves the present scenes
    // standing. A null resource is no error: the new scene is then simply empty.
    const auto resource = LoadResource(path);
    const auto* contents = dynamic_cast<const SceneAsset*>(resource.get());
    if (resource && !contents) {
        throw Ember::FormatException(Ember::Format("Resource \"{0}\" is not a scene", path));
    }
    auto unloaded = std::move(scenes_);
    scenes_.clear();
    // The new scene is in place before the old ones are destroyed, because their callbacks may
    // create nodes, and NewNode puts those in scenes_.back().
    scenes_.push_back(std::make_unique<Scene>(Scene{name, {}}));
    // What the unloaded scenes held is found no more, even while it goes.
    indexesStale_ = !classIndexes_.empty();
    std::vector<SceneNode*> roots;
    for (const auto& scene : unloaded) {
        for (const auto& root : scene->roots) {
            roots.push_back(root.get());
        }
    }
    DestroyTrees(roots, {});
    if (contents) {
        auto& scene = *scenes_.back();
        std::vector<PendingMembers> pending;
        for (const auto& root : contents->Contents.Children) {
            Copy(root, root.Name, nullptr, pending);
        }
        // Run once the scene's roots all exist, so stored references may point from one root's
        // tree into another's. Waking follows afterwards.
        ReadStoredMembers(pending, nullptr, scene.roots);
        // The root pointers are gathered first, since waking components may add roots to the
        // scene's own list.
        const auto built = Roots(scene);
        for (SceneNode* root : built) {
            if (root->ActiveInHierarchy()) {
                EngineAccess::SyncTree(*root);
            }
        }
    }
    NotifySceneLoaded(name);
}

std::shared_ptr<SceneLoadOperation> HeadlessEngine::LoadSceneAsync(std::string name) {
    auto operation = std::make_shared<SceneLoadOperation>(std::move(name));
    // Nothing is read yet: the work starts at the next AdvanceSceneLoads.
    sceneLoads_.push_back(operation);
    return operation;
}

void HeadlessEngine::SetSceneLoadFrames(int32_t frames) {
    if (frames < 1) {
        throw Ember::ArgumentOutOfRangeException("frames", std::to_string(frames),
                                                 "A scene load takes at least one frame");
    }
    sceneLoadFrames_ = frames;
}

void HeadlessEngine::AdvanceSceneLoads() {
    if (sceneLoads_.empty()) {
        return;
    }
    // Walks a copy, because activating a scene runs hooks and handlers that may ask for another
    // load. That one takes its first step in the next frame.
    const auto loads = sceneLoads_;
    for (const auto& load : loads) {
        if (load->framesLoaded_ < sceneLoadFrames_) {
            if (load->framesLoaded_ == 0) {
                // The scene's file is read while it loads, so its activation only builds it; a
                // file that does not read fails the activation, which reads it again.
                try {
                    static_cast<void>(LoadResource("scenes/" + load->sceneName_));
                } catch (...) {
                }
            }
            ++load->framesLoaded_;
            // With 3 load frames the progress goes 0.3, 0.6, 0.9 and stays there. Activation is
            // the other branch, so it comes at the earliest one frame after 0.9 is reached, and
            // later if it is not yet allowed.
            load->progress_ = 0.9f * (static_cast<float>(load->framesLoaded_) / static_cast<float>(sceneLoadFrames_));
        } else if (load->allowActivation_) {
            try {
                LoadScene(load->sceneName_);
            } catch (...) {
                load->error_ = Ember::ExceptionText(std::current_exception());
                LogError(load->error_);
            }
            // A failed activation ends the operation as well, with its error set, so it is not
            // tried again.
            load->progress_ = 1.0f;
            load->done_ = true;
        }
    }
    std::erase_if(sceneLoads_, [](const auto& load) { return load->done_; });
}

HookHandle HeadlessEngine::AddSceneLoadedHandler(std::function<void(const std::string&)> handler) {
    // The handle and the list entry share this flag. Entries whose flag is false are skipped and
    // are erased after a run, so the list does not shrink while it is being walked.
    auto registered = std::make_shared<bool>(true);
    sceneLoadedHandlers_.push_back(std::make_shared<SceneLoadedHandler>(SceneLoadedHandler{registered, std::move(handler)}));
    return HookHandle(registered);
}

void HeadlessEngine::NotifySceneLoaded(const std::string& name) {
    // A copy of the list, since a handler may add handlers or load a further scene. The flag is
    // read just before the call, so a handler unregistered by an earlier one is not run.
    const auto handlers = sceneLoadedHandlers_;
    for (const auto& handler : handlers) {
        if (*handler->registered) {
            Guarded([&] { handler->run(name); });
        }
    }
    std::erase_if(sceneLoadedHandlers_, [](const auto& h) { return !*h->registered; });
}

// ---- the frame

HookHandle HeadlessEngine::AddFrameHook(FrameStep step, std::function<void()> hook) {
    auto registered = std::make_shared<bool>(true);
    // A hook added in frame 7 gets 8 as its first frame, so it waits even if its step is still to
    // come in frame 7.
    hooks_[static_cast<size_t>(step)].push_back(
        std::make_shared<Hook>(Hook{registered, clock_.FrameCount() + 1, std::move(hook)}));
    return HookHandle(registered);
}

void HeadlessEngine::RunHooks(FrameStep step) {
    auto& list = hooks_[static_cast<size_t>(step)];
    if (list.empty()) {
        return;
    }
    // Hooks added while the step runs are appended and wait for the next frame; removed ones
    // stay listed until the step ends. So the entries there at the start hold still, and the
    // list keeps each one alive while it runs: no copy of it is needed.
    const size_t count = list.size();
    const int32_t frame = clock_.FrameCount();
    for (size_t i = 0; i < count; ++i) {
        // A plain pointer to the hook itself, not a reference into the list: the running hook may
        // append to the list and move its slots.
        Hook* hook = list[i].get();
        if (*hook->registered && hook->firstFrame <= frame) {
            Guarded([&] { hook->run(); });
        }
    }
    std::erase_if(list, [](const auto& hook) { return !*hook->registered; });
}

void HeadlessEngine::RunStarts() {
    // Only a component turning live becomes startable: with none since the last look, none is
    // due. Those that turn live during the starts below bring the next frame's look.
    const uint64_t liveTurns = EngineAccess::LiveTurns();
    if (liveTurns == liveTurnsSeen_) {
        return;
    }
    liveTurnsSeen_ = liveTurns;
    // Only a Start makes another component startable: with none due, the step does nothing.
    if (std::none_of(unstarted_.begin(), unstarted_.end(),
                     [](const std::shared_ptr<Component>& c) { return EngineAccess::CanStart(*c); })) {
        return;
    }
    // A copy, because a Start may add or destroy components and so change unstarted_. The member
    // vector keeps its capacity from frame to frame.
    stepSnapshot_.assign(unstarted_.begin(), unstarted_.end());
    for (const auto& component : stepSnapshot_) {
        // Asked again for each one, since an earlier Start may have disabled or destroyed it.
        if (EngineAccess::CanStart(*component)) {
            Guarded([&] { EngineAccess::CallStart(*component); });
        }
    }
    // Lets go of the shared holds, so destroyed components are not kept alive until the next
    // starts.
    stepSnapshot_.clear();
    std::erase_if(unstarted_, [](const std::shared_ptr<Component>& c) { return !EngineAccess::NeedsStart(*c); });
}

void HeadlessEngine::RunUpdates(const std::vector<std::shared_ptr<Component>>& list, bool late) {
    // Components added during the step are appended and wait for the next frame, and nothing
    // leaves the list until the step is over (Prune waits for it): the entries there at the
    // start hold still and stay alive, so the list is walked by index, without a copy.
    inUpdateStep_ = true;
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i].get();
        // Checked at its turn: a component disabled or destroyed earlier in this step is still
        // listed but must not be called.
        if (EngineAccess::CanUpdate(*component)) {
            Guarded([&] { late ? EngineAccess::CallLateUpdate(*component) : EngineAccess::CallUpdate(*component); });
        }
    }
    inUpdateStep_ = false;
    // Does the tidying that Prune put off during the step, so the flag has to be false by now.
    Prune();
}

void HeadlessEngine::RunFrame(double dt) {
    // Throws before the guard below exists, so the outer frame's flag stays set.
    if (inFrame_) {
        throw Ember::InvalidOperationException("RunFrame was called inside a frame");
    }
    inFrame_ = true;
    // Resets the flag on the way out even when a step throws; otherwise later frames would be
    // refused.
    struct Leave {
        bool& inFrame;
        ~Leave() { inFrame = false; }
    } leave{inFrame_};

    // Time moves first, so the whole frame sees one frame number, which hooks compare with their
    // first frame.
    clock_.Advance(dt);
    // Scenes activate ahead of RunStarts, so components woken by a load can have their Start and
    // first Update in this same frame.
    AdvanceSceneLoads();
    AdvanceResourceRequests();
    {
        // The UI sees this frame's input before any hook or Update does.
        const auto input = Input::Current();
        input->Sample(clock_.FrameCount());
        FeedOpenKeyboard(*input);
        EventSystem::Current()->Process(*input);
    }
    RunHooks(FrameStep::Input);
    RunStarts();
    RunUpdates(updating_, false);
    RunHooks(FrameStep::Tasks);
    // Animation runs between Update and LateUpdate, so LateUpdate sees the values animated in this
    // frame. Tweens step after both.
    animating_->Step(static_cast<float>(clock_.DeltaTime()), static_cast<float>(clock_.UnscaledDeltaTime()));
    RunHooks(FrameStep::Animation);
    RunUpdates(lateUpdating_, true);
    tweening_->Step(static_cast<float>(clock_.DeltaTime()), static_cast<float>(clock_.UnscaledDeltaTime()));
    RunHooks(FrameStep::Tweens);
    // Layout, meshes and the canvases' own hooks settle before anything else reads the UI.
    Guarded([] { LayoutRebuilder::RunEndOfFrame(); });
    RunHooks(FrameStep::BeforeRender);
    RunHooks(FrameStep::Network);
    network_->RunStep();
    // Queued destroys are carried out last, so a node given to Destroy during the frame can still
    // be used by its remaining steps.
    EndFrame();
}

// ---- what the engine holds

std::vector<SceneNode*> HeadlessEngine::Roots(const Scene& scene) {
    std::vector<SceneNode*> roots;
    for (const auto& root : scene.roots) {
        roots.push_back(root.get());
    }
    return roots;
}

// Covers the newest scene alone; the surviving roots are listed separately.
std::vector<SceneNode*> HeadlessEngine::SceneRoots() const { return Roots(*scenes_.back()); }
std::vector<SceneNode*> HeadlessEngine::SurvivingRoots() const { return Roots(surviving_); }

}  // namespace Platform
