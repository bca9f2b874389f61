/*
 * Keeps component hooks in step with the state of nodes and components. SetEnabled goes straight
 * to Sync, while SyncTree copies a node's components, syncs them and then goes down into the
 * active children. Sync compares the wanted state with the recorded flags and calls a hook only
 * where they differ, so repeating it without a change does nothing. Hooks run in the middle of
 * this and may re-enter it.
 */
#include "platform/SceneNode.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace Platform {

int32_t SceneNode::SiblingIndex() const {
    if (siblings_ == nullptr) {
        return 0;
    }
    const auto it = std::find_if(siblings_->begin(), siblings_->end(), [&](const auto& n) { return n.get() == this; });
    return static_cast<int32_t>(it - siblings_->begin());
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    EngineAccess::Sync(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && node_ != nullptr && node_->ActiveInHierarchy();
}

void EngineAccess::Sync(Component& c) {
    if (c.destroying_ || c.destroyed_ || c.node_ == nullptr) {
        return;
    }
    if (!c.created_ && c.node_->ActiveInHierarchy()) {
        // Set before the hook, so that a SetEnabled inside OnCreate, which re-enters Sync, cannot
        // run OnCreate a second time.
        c.created_ = true;
        c.OnCreate();
    }
    // The hook may have changed anything: read the state again.
    const bool want = c.created_ && c.enabled_ && !c.destroying_ && c.node_ != nullptr && c.node_->ActiveInHierarchy();
    if (want && !c.live_) {
        c.live_ = true;
        liveTurns_.fetch_add(1, std::memory_order_relaxed);
        c.OnEnable();
    } else if (!want && c.live_) {
        c.live_ = false;
        c.OnDisable();
    }
}

namespace {

// The components being synced, copied because a hook may add components to the node: one
// buffer per nesting depth, kept between syncs so that showing and hiding allocates nothing.
struct SyncSnapshots {
    std::vector<std::unique_ptr<std::vector<std::shared_ptr<Component>>>> buffers;
    size_t depth = 0;
};
thread_local SyncSnapshots snapshots;

}  // namespace

void EngineAccess::SyncTree(SceneNode& node) {
    if (snapshots.depth == snapshots.buffers.size()) {
        snapshots.buffers.push_back(std::make_unique<std::vector<std::shared_ptr<Component>>>());
    }
    // Each buffer sits behind its own pointer, so this reference stays valid when a nested call
    // grows the outer list.
    auto& components = *snapshots.buffers[snapshots.depth];
    components.assign(node.components_.begin(), node.components_.end());
    ++snapshots.depth;
    struct Leave {
        std::vector<std::shared_ptr<Component>>& components;
        ~Leave() {
            components.clear();
            --snapshots.depth;
        }
    } leave{components};
    for (const auto& component : components) {
        Sync(*component);
    }
    // By index, with the size read afresh: a hook may add children, and iterators would not
    // survive that.
    for (size_t i = 0; i < node.children_.size(); ++i) {
        SceneNode& child = *node.children_[i];
        if (child.active_) {
            SyncTree(child);
        }
    }
}

}  // namespace Platform
