/*
 * Lays out trees of UI nodes. A change queues the topmost node reached through enabled groups, and
 * the end of the frame lays out the queued roots, then rebuilds graphic meshes, then calls hooks.
 * A pass takes widths before heights; per axis, elements work out their sizes from the leaves up,
 * then controllers set rects from the root down. A group plays both parts: the child list and
 * totals it stores in the first half are what its SetLayout reads in the second, so the two halves
 * must run in that order. Queue, hooks and scratch lists share one RebuildState.
 */
#include "platform/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/Format.h"
#include "platform/ProcessSlot.h"
#include "platform/SceneNode.h"
#include "platform/ui/Graphic.h"

namespace Platform {

namespace {

using Axis = RectTransform::Axis;
// The order is part of the contract: groups gather their children in the horizontal step, and a
// flexible grid counts its rows from the width that step has set.
constexpr Axis Axes[] = {Axis::Horizontal, Axis::Vertical};

size_t IndexOf(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }

// The roots queued for the next pass, by node, so that marking stays cheap however many are
// queued: open addressing over a table kept with its room, so a frame allocates nothing. A slot
// holds the root's place in the queue; a node freed and another made at its address is told
// apart by the queue's handle, which reads empty for the freed one.
class QueuedRoots {
public:
    // The queue position of the root, or npos; Add records it at the position given.
    size_t Find(const SceneNode* node, const std::vector<NodeHandle>& queue) const {
        // Before the first Add the table has no slots, so the mask in the probe would wrap around
        // and index nothing; the count keeps Find out of that case.
        if (count_ == 0) return npos;
        for (size_t at = Slot(node);; at = (at + 1) & (slots_.size() - 1)) {
            const auto& [held, position] = slots_[at];
            if (held == nullptr) return npos;
            // A match by address alone is not enough: if the queue's handle no longer yields this
            // node, the entry belongs to a freed one and the root counts as not queued.
            if (held == node) return queue[position].Get() == node ? position : npos;
        }
    }
    void Add(const SceneNode* node, size_t position) {
        // Keeps the table at most half full, so a probe meets an empty slot and ends. With 64
        // slots, 32 roots fit; adding the 33rd gives 66 > 64 and doubles the table first.
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        for (size_t at = Slot(node);; at = (at + 1) & (slots_.size() - 1)) {
            auto& [held, place] = slots_[at];
            // An entry with the same address is overwritten in place, which is how a stale one
            // left by a freed node gets its new queue position; the count grows just for a fresh
            // slot.
            if (held == nullptr || held == node) {
                if (held == nullptr) ++count_;
                held = node;
                place = position;
                return;
            }
        }
    }
    // Has to go with emptying the queue, since the positions held here index into it. The table
    // keeps its size, and a frame with nothing queued skips the fill.
    void Clear() {
        if (count_ == 0) return;
        std::fill(slots_.begin(), slots_.end(), Entry{nullptr, 0});
        count_ = 0;
    }

    static constexpr size_t npos = static_cast<size_t>(-1);

private:
    using Entry = std::pair<const SceneNode*, size_t>;
    size_t Slot(const SceneNode* node) const {
        // Fibonacci hashing: the product's high half mixes every bit of the address.
        const uint64_t mixed = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(node)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(mixed >> 32) & (slots_.size() - 1);
    }
    void Grow() {
        // Starting at 64 and doubling keeps the size a power of two, which the probes need to wrap
        // with a mask instead of a division.
        std::vector<Entry> old(std::max<size_t>(64, slots_.size() * 2), Entry{nullptr, 0});
        old.swap(slots_);
        count_ = 0;
        // Entries are added afresh because a slot depends on the table size. The old entries fill
        // at most a quarter of the new table, so Add does not come back here.
        for (const auto& [node, position] : old) {
            if (node != nullptr) Add(node, position);
        }
    }

    std::vector<Entry> slots_;
    size_t count_ = 0;
};

// What the rebuilder keeps between frames, together with the scratch lists of a running end of
// frame.
struct RebuildState {
    std::vector<NodeHandle> Queued;
    // Positions in Queued; the two are filled and emptied together.
    QueuedRoots QueuedIndex;
    struct Hook {
        // Shared with the HookHandle given to the caller; once it reads false the hook is no
        // longer called and its entry is dropped at the next end of frame.
        std::shared_ptr<bool> Registered;
        std::function<void()> Call;
    };
    // Held by shared pointer so that the per-frame copy takes references and does not copy the
    // callables.
    std::vector<std::shared_ptr<const Hook>> Hooks;
    // Weak, so being listed does not keep a graphic alive; expired entries are swept at the end of
    // the frame.
    std::vector<std::weak_ptr<Graphic>> Graphics;
    int64_t Passes = 0;
    // Lists of the end-of-frame work, kept with their room so a frame allocates nothing; a pass
    // may start another (a controller rebuilding at once), so each depth has its own list.
    std::vector<NodeHandle> QueuedNow;
    std::vector<SceneNode*> Roots;
    std::vector<std::pair<int, size_t>> RootOrder;  // depth and queue position of each root
    std::vector<SceneNode*> Done;
    std::vector<std::shared_ptr<const Hook>> HooksNow;
    // A deque because a nested pass may append a list while the outer pass still holds a reference
    // to its own; growth at the end leaves references to a deque's elements valid, where a vector
    // would move them.
    std::deque<std::vector<SceneNode*>> PassNodes;
    size_t PassDepth = 0;
};

// Code that keeps references into the lists, as RunPass and RunEndOfFrame do, holds the returned
// pointer for the whole call so that the state outlives them.
std::shared_ptr<RebuildState> State() {
    return ProcessSlot<RebuildState>::Current([] { return std::make_shared<RebuildState>(); });
}

// Tells whether an enabled group sits on the node. Disabled groups and fitters do not count, so
// the climb in MarkForRebuild stops below such a node.
bool DrivesChildren(const SceneNode& node) {
    for (const auto& component : node.Components()) {
        if (!component->IsActiveAndEnabled()) {
            continue;
        }
        if (const auto* controller = dynamic_cast<const ILayoutController*>(component.get());
            controller != nullptr && controller->DrivesChildren()) {
            return true;
        }
    }
    return false;
}

template <typename Visit>
void ForEachElement(const SceneNode& node, Visit&& visit) {
    for (const auto& component : node.Components()) {
        if (component->IsActiveAndEnabled()) {
            if (auto* element = dynamic_cast<ILayoutElement*>(component.get())) {
                visit(*element);
            }
        }
    }
}

// The value of the highest priority element that gives one; ties take the largest.
template <typename Get>
float Combined(const SceneNode& node, float fallback, Get&& get) {
    // With preferred sizes 80 and 120 at priority 1 the result is 120; a third element giving 50
    // at priority 2 makes it 50, whatever the order of the components. If no element gives a value
    // of 0 or more, the fallback stands.
    float value = fallback;
    int32_t priority = INT32_MIN;
    ForEachElement(node, [&](const ILayoutElement& element) {
        const float v = get(element);
        if (v < 0.0f) {
            return;
        }
        if (element.LayoutPriority() > priority) {
            priority = element.LayoutPriority();
            value = v;
        } else if (element.LayoutPriority() == priority) {
            value = std::max(value, v);
        }
    });
    return value;
}

// Lists the subtree in pre-order, parents before their children, which both walks in RunPass rely
// on. Checking each node's own flag is enough: the caller has checked the root's ancestors, and
// the recursion does not go below an inactive node.
void CollectLayoutNodes(SceneNode& node, std::vector<SceneNode*>& out) {
    if (!node.ActiveSelf() || node.IsDestroyed()) {
        return;
    }
    out.push_back(&node);
    for (const auto& child : node.Children()) {
        CollectLayoutNodes(*child, out);
    }
}

void RunPass(SceneNode& root) {
    // An inactive root is left alone and does not count as a pass.
    if (!root.ActiveInHierarchy()) {
        return;
    }
    const auto state = State();
    // Takes the list of the current nesting depth, so that a pass started from within a controller
    // does not overwrite the nodes the outer one is walking.
    if (state->PassNodes.size() <= state->PassDepth) state->PassNodes.emplace_back();
    std::vector<SceneNode*>& nodes = state->PassNodes[state->PassDepth];
    nodes.clear();
    // Restores the depth on leaving the function, also when a layout call throws; otherwise later
    // passes would go on using deeper lists.
    struct Depth {
        size_t& Value;
        explicit Depth(size_t& value) : Value(value) { ++Value; }
        ~Depth() { --Value; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    } depth(state->PassDepth);
    CollectLayoutNodes(root, nodes);
    ++state->Passes;
    for (Axis axis : Axes) {
        // Children first: a pre-order list walked backwards has every node after its subtree.
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            ForEachElement(**it, [&](ILayoutElement& element) { element.CalculateLayoutInput(axis); });
        }
        // Parents first: a group has given a child its size on this axis before the child's own
        // controllers divide that size further.
        for (SceneNode* node : nodes) {
            // Controllers set rects only, so the component list stays as it is meanwhile.
            const auto& components = node->Components();
            // Round 0 runs the fitters, round 1 the groups. A group on the same node reads its own
            // rect to share out the room, so the fitter must have set that rect beforehand,
            // whatever the component order.
            for (int drivers = 0; drivers < 2; ++drivers) {
                for (size_t i = 0; i < components.size(); ++i) {
                    Component* component = components[i].get();
                    auto* controller = dynamic_cast<ILayoutController*>(component);
                    if (controller != nullptr && component->IsActiveAndEnabled() &&
                        controller->DrivesChildren() == (drivers == 1)) {
                        controller->SetLayout(axis);
                    }
                }
            }
        }
    }
}

}  // namespace

float LayoutUtility::MinSize(const SceneNode& node, Axis axis) {
    return Combined(node, 0.0f, [&](const ILayoutElement& e) { return e.MinSize(axis); });
}

float LayoutUtility::PreferredSize(const SceneNode& node, Axis axis) {
    const float preferred = Combined(node, 0.0f, [&](const ILayoutElement& e) { return e.PreferredSize(axis); });
    // Minimum and preferred size may come from different elements and disagree: a minimum of 100
    // beside a preferred 60 gives 100. LinearLayoutGroup::SetLayout relies on this order for the
    // bounds of its clamp.
    return std::max(MinSize(node, axis), preferred);
}

float LayoutUtility::FlexibleSize(const SceneNode& node, Axis axis) {
    return Combined(node, 0.0f, [&](const ILayoutElement& e) { return e.FlexibleSize(axis); });
}

// Asks enabled LayoutElement components alone; one that wants to be left out is enough, regardless
// of priority.
bool LayoutUtility::Ignores(const SceneNode& node) {
    for (const auto& component : node.Components()) {
        if (const auto* element = dynamic_cast<const LayoutElement*>(component.get());
            element != nullptr && component->IsActiveAndEnabled() && element->IgnoreLayout()) {
            return true;
        }
    }
    return false;
}

void LayoutRebuilder::MarkForRebuild(RectTransform& rect) {
    SceneNode* root = rect.Node();
    if (root == nullptr || root->IsDestroyed()) {
        return;
    }
    // Climbs as long as the direct parent has an enabled group. A label in a row inside a column
    // queues the column's node; a parent without a group ends the climb even if there is another
    // group further up.
    while (root->Parent() != nullptr && DrivesChildren(*root->Parent())) {
        root = root->Parent();
    }
    auto state = State();
    // Many changes under one root in a frame lead to a single entry, and so to one pass.
    if (state->QueuedIndex.Find(root, state->Queued) == QueuedRoots::npos) {
        state->QueuedIndex.Add(root, state->Queued.size());
        state->Queued.push_back(root->Handle());
    }
}

// Starts at the given node without climbing to its layout root, and leaves the queue as it is: a
// root marked earlier is still laid out at the end of the frame.
void LayoutRebuilder::RebuildNow(RectTransform& rect) {
    if (rect.Node() != nullptr) {
        RunPass(*rect.Node());
    }
}

void LayoutRebuilder::RunEndOfFrame() {
    auto state = State();
    // What a pass or hook marks now waits for the next frame.
    std::vector<NodeHandle>& queued = state->QueuedNow;
    queued.clear();
    // Swapping hands the emptied list with its room to the next frame's marks. The index is
    // cleared at once, as its positions refer to the queue just taken away.
    queued.swap(state->Queued);
    state->QueuedIndex.Clear();
    const auto depth = [](const SceneNode* node) {
        int depth = 0;
        for (; node != nullptr; node = node->Parent()) {
            ++depth;
        }
        return depth;
    };
    std::vector<SceneNode*>& roots = state->Roots;
    roots.clear();
    // Shallowest first, the queue's order among equals: sorted on depth and position, a total
    // order, so no stable sort's buffer is needed.
    auto& order = state->RootOrder;
    order.clear();
    for (size_t i = 0; i < queued.size(); ++i) {
        // Handles of nodes freed since they were marked read empty and drop out here.
        if (SceneNode* node = queued[i].Get()) {
            order.emplace_back(depth(node), i);
        }
    }
    std::sort(order.begin(), order.end());
    for (const auto& [nodeDepth, at] : order) {
        roots.push_back(queued[at].Get());
    }
    queued.clear();
    std::vector<SceneNode*>& done = state->Done;
    done.clear();
    for (SceneNode* root : roots) {
        // A root inside one laid out already settled with it.
        const bool covered = std::any_of(done.begin(), done.end(), [&](SceneNode* d) {
            for (SceneNode* at = root; at != nullptr; at = at->Parent()) {
                if (at == d) {
                    return true;
                }
            }
            return false;
        });
        // Roots that are inactive now are dropped from the queue, not carried over to the next
        // frame.
        if (!covered && root->ActiveInHierarchy()) {
            RunPass(*root);
            done.push_back(root);
        }
    }
    // A modifier may enable graphics: walk by index over a list that may grow.
    auto& graphics = state->Graphics;
    for (size_t i = 0; i < graphics.size(); ++i) {
        // The locked pointer keeps the graphic alive while its mesh is rebuilt, even if the last
        // other owner lets go meanwhile.
        if (auto graphic = graphics[i].lock(); graphic && graphic->IsActiveAndEnabled()) {
            graphic->RebuildMesh();
        }
    }
    std::erase_if(graphics, [](const std::weak_ptr<Graphic>& g) { return g.expired(); });
    std::erase_if(state->Hooks, [](const auto& h) { return !*h->Registered; });
    // A hook may add or remove hooks: the ones of this frame are called from a copy.
    auto& hooks = state->HooksNow;
    hooks.assign(state->Hooks.begin(), state->Hooks.end());
    for (const auto& hook : hooks) {
        // Checked again at the call, because an earlier hook of this frame may have removed this
        // one after the copy was made.
        if (*hook->Registered) {
            hook->Call();
        }
    }
    // Lets go of the hooks now, so that callables removed during the frame, and what they
    // captured, do not live on until the next one.
    hooks.clear();
    roots.clear();
    done.clear();
}

int64_t LayoutRebuilder::Passes() { return State()->Passes; }

void LayoutRebuilder::AddGraphic(const std::shared_ptr<Graphic>& graphic) { State()->Graphics.push_back(graphic); }

void LayoutRebuilder::RemoveGraphic(const Graphic& graphic) {
    // By owner, so that a screen's worth of graphics going at once locks none of the others.
    const std::weak_ptr<const Component> self = graphic.weak_from_this();
    // With no shared owner left, as while the graphic is being destroyed, there is no owner to
    // compare by. Its own entries have then expired and go with the other expired ones; the
    // address catches what still locks.
    if (self.expired()) {
        std::erase_if(State()->Graphics, [&](const std::weak_ptr<Graphic>& g) {
            auto held = g.lock();
            return !held || held.get() == &graphic;
        });
        return;
    }
    std::erase_if(State()->Graphics, [&](const std::weak_ptr<Graphic>& g) {
        // Two weak pointers have the same owner when neither orders before the other.
        return g.expired() || (!g.owner_before(self) && !self.owner_before(g));
    });
}

HookHandle LayoutRebuilder::AddBeforeRenderHook(std::function<void()> hook) {
    // The handle and the stored hook share this flag, so a hook can be switched off without
    // searching the list.
    auto registered = std::make_shared<bool>(true);
    State()->Hooks.push_back(std::make_shared<const RebuildState::Hook>(RebuildState::Hook{registered, std::move(hook)}));
    return HookHandle(registered);
}

// Layout element

void LayoutElement::SetDirty() {
    if (Node() != nullptr) {
        if (auto rect = RectTransform::Of(*Node())) {
            LayoutRebuilder::MarkForRebuild(*rect);
        }
    }
}

void LayoutElement::SetIgnoreLayout(bool value) {
    ignoreLayout_ = value;
    SetDirty();
}
void LayoutElement::SetMinSize(Axis axis, float value) {
    (Horizontal(axis) ? minWidth_ : minHeight_) = value;
    SetDirty();
}
void LayoutElement::SetPreferredSize(Axis axis, float value) {
    (Horizontal(axis) ? preferredWidth_ : preferredHeight_) = value;
    SetDirty();
}
void LayoutElement::SetFlexibleSize(Axis axis, float value) {
    (Horizontal(axis) ? flexibleWidth_ : flexibleHeight_) = value;
    SetDirty();
}
void LayoutElement::SetLayoutPriority(int32_t priority) {
    priority_ = priority;
    SetDirty();
}

// Groups

void LayoutGroup::SetDirty() {
    if (Node() != nullptr) {
        if (auto rect = RectTransform::Of(*Node())) {
            LayoutRebuilder::MarkForRebuild(*rect);
        }
    }
}

void LayoutGroup::SetPadding(RectOffset padding) {
    padding_ = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(Alignment alignment) {
    childAlignment_ = alignment;
    SetDirty();
}

// The child list is gathered in the horizontal step and kept for the vertical one and for both
// SetLayout calls. Running the vertical step alone would therefore work on the children of an
// earlier pass.
void LayoutGroup::CalculateLayoutInput(Axis axis) {
    if (axis != Axis::Horizontal) {
        return;
    }
    children_.clear();
    for (const auto& child : Node()->Children()) {
        // Left out here, a child takes no part in the totals and is not placed, so its rect stays
        // as it was.
        if (!child->ActiveSelf() || child->IsDestroyed() || LayoutUtility::Ignores(*child)) {
            continue;
        }
        if (auto rect = RectTransform::Of(*child)) {
            children_.push_back(std::move(rect));
        }
    }
}

float LayoutGroup::AlignmentFraction(Axis axis) const {
    // Relies on Alignment listing three rows of three, left to right and top to bottom.
    // MiddleRight is 5: 5 % 3 = 2 gives 1.0 across, 5 / 3 = 1 gives 0.5 down.
    const int index = static_cast<int>(childAlignment_);
    return (axis == Axis::Horizontal ? index % 3 : index / 3) * 0.5f;
}

float LayoutGroup::OwnSize(Axis axis) const {
    const Rect rect = RectTransform::Of(*Node())->GetRect();
    return axis == Axis::Horizontal ? rect.width : rect.height;
}

void LayoutGroup::SetTotals(Axis axis, float min, float preferred, float flexible) {
    // Keeps preferred at or above the minimum, so that the shrinking range between them in
    // LinearLayoutGroup::SetLayout is not negative.
    totals_[Index(axis)] = {min, std::max(min, preferred), flexible};
}

// Pins the child to one edge on this axis by putting both anchors there, so that sizeDelta is the
// size itself. The other axis keeps the values read at the start, which lets widths and heights be
// placed in separate steps.
void LayoutGroup::Place(RectTransform& child, Axis axis, float inset, float size) {
    const size_t i = IndexOf(axis);
    Vector2 anchorMin = child.AnchorMin();
    Vector2 anchorMax = child.AnchorMax();
    Vector2 position = child.AnchoredPosition();
    Vector2 sizeDelta = child.SizeDelta();
    const float pivot = i == 0 ? child.Pivot().x : child.Pivot().y;
    // From the left edge horizontally, from the top edge vertically.
    const float anchor = i == 0 ? 0.0f : 1.0f;
    // The position is that of the pivot, and y grows upwards. Inset 10, size 100 and pivot 0.5
    // give 60 horizontally and -10 - 50 = -60 vertically.
    const float at = i == 0 ? inset + size * pivot : -inset - size * (1.0f - pivot);
    (i == 0 ? anchorMin.x : anchorMin.y) = anchor;
    (i == 0 ? anchorMax.x : anchorMax.y) = anchor;
    (i == 0 ? position.x : position.y) = at;
    (i == 0 ? sizeDelta.x : sizeDelta.y) = size;
    child.SetAnchorMin(anchorMin);
    child.SetAnchorMax(anchorMax);
    child.SetAnchoredPosition(position);
    child.SetSizeDelta(sizeDelta);
}

void LayoutGroup::PlaceKeepingSize(RectTransform& child, Axis axis, float inset) {
    // The size is read before Place brings the anchors together; a child stretched between its
    // anchors would lose it otherwise.
    const Rect rect = child.GetRect();
    Place(child, axis, inset, axis == Axis::Horizontal ? rect.width : rect.height);
}

void LinearLayoutGroup::SetSpacing(float spacing) {
    spacing_ = spacing;
    SetDirty();
}
void LinearLayoutGroup::SetChildControlSize(Axis axis, bool value) {
    Control(axis) = value;
    SetDirty();
}
void LinearLayoutGroup::SetChildForceExpand(Axis axis, bool value) {
    Expand(axis) = value;
    SetDirty();
}

// Gives minimum, preferred and flexible size, in that order. A child whose size is not controlled
// reports its present rect as both minimum and preferred, so it cannot shrink. Force expand lifts
// the flexible share to at least 1 and leaves a larger one as it is.
std::array<float, 3> LinearLayoutGroup::ChildSizes(const RectTransform& child, Axis axis) const {
    std::array<float, 3> sizes{};
    if (Control(axis)) {
        sizes = {LayoutUtility::MinSize(*child.Node(), axis), LayoutUtility::PreferredSize(*child.Node(), axis),
                 LayoutUtility::FlexibleSize(*child.Node(), axis)};
    } else {
        const Rect rect = child.GetRect();
        const float size = axis == Axis::Horizontal ? rect.width : rect.height;
        sizes = {size, size, 0.0f};
    }
    if (Expand(axis)) {
        sizes[2] = std::max(sizes[2], 1.0f);
    }
    return sizes;
}

void LinearLayoutGroup::CalculateLayoutInput(Axis axis) {
    LayoutGroup::CalculateLayoutInput(axis);
    const float padding = axis == Axis::Horizontal ? static_cast<float>(padding_.Left + padding_.Right)
                                                   : static_cast<float>(padding_.Top + padding_.Bottom);
    const bool main = IsMainAxis(axis);
    float min = padding;
    float preferred = padding;
    float flexible = 0.0f;
    for (const auto& child : Children()) {
        const auto [childMin, childPreferred, childFlexible] = ChildSizes(*child, axis);
        // Along the main axis sizes add up, across it the largest child counts. With padding 5 +
        // 5, spacing 10 and preferred sizes 50 and 30, the main total is 10 + 60 + 40 - 10 = 100
        // and the cross total 50 + 10 = 60.
        if (main) {
            min += childMin + spacing_;
            preferred += std::max(childMin, childPreferred) + spacing_;
            flexible += childFlexible;
        } else {
            min = std::max(min, childMin + padding);
            preferred = std::max(preferred, std::max(childMin, childPreferred) + padding);
            flexible = std::max(flexible, childFlexible);
        }
    }
    // The loop adds a spacing after each child; the one after the last is taken back. An empty
    // group has added none and stays at its padding.
    if (main && !Children().empty()) {
        min -= spacing_;
        preferred -= spacing_;
    }
    SetTotals(axis, min, preferred, flexible);
}

void LinearLayoutGroup::SetLayout(Axis axis) {
    const float size = OwnSize(axis);
    const bool horizontal = axis == Axis::Horizontal;
    const float start = static_cast<float>(horizontal ? padding_.Left : padding_.Top);
    const float inner = size - static_cast<float>(horizontal ? padding_.Left + padding_.Right : padding_.Top + padding_.Bottom);
    const float fraction = AlignmentFraction(axis);
    const bool control = Control(axis);
    if (!IsMainAxis(axis)) {
        for (const auto& child : Children()) {
            const auto [min, preferred, flexible] = ChildSizes(*child, axis);
            // For minimum 50 and preferred 120, an inner size of 200 gives 120 without a flexible
            // share and 200 with one; an inner size of 30 gives 50, and the child sticks out. The
            // upper bound must not fall below the minimum, as std::clamp requires.
            const float required = control ? std::clamp(inner, min, flexible > 0.0f ? std::max(min, inner) : preferred)
                                           : preferred;
            const float inset = start + (inner - required) * fraction;
            if (control) {
                Place(*child, axis, inset, required);
            } else {
                PlaceKeepingSize(*child, axis, inset);
            }
        }
        return;
    }
    float position = start;
    float perFlexible = 0.0f;
    // With room the children take their preferred sizes, without it they shrink towards their minimum.
    float minToPreferred = 1.0f;
    // Measured against the group's own totals from CalculateLayoutInput, not against what other
    // elements on the node ask for.
    const float surplus = size - PreferredSize(axis);
    if (surplus > 0.0f) {
        // Extra room is used in one of two ways: with no flexible child the whole row shifts by
        // the alignment, otherwise the children absorb the room and the alignment has nothing left
        // to shift.
        if (FlexibleSize(axis) == 0.0f) {
            position += surplus * fraction;
        } else {
            // A size of 300 with 200 preferred and a flexible total of 2 gives 50 per unit of
            // flexible size.
            perFlexible = surplus / FlexibleSize(axis);
        }
    } else if (MinSize(axis) != PreferredSize(axis)) {
        minToPreferred = std::clamp((size - MinSize(axis)) / (PreferredSize(axis) - MinSize(axis)), 0.0f, 1.0f);
    }
    for (const auto& child : Children()) {
        const auto [min, preferred, flexible] = ChildSizes(*child, axis);
        const float slot = min + (std::max(min, preferred) - min) * minToPreferred + flexible * perFlexible;
        if (control) {
            Place(*child, axis, position, slot);
        } else {
            const Rect rect = child->GetRect();
            const float own = horizontal ? rect.width : rect.height;
            // The child keeps its size and is aligned within its slot: 40 wide in a slot of 100,
            // centred, it starts 30 in. The next child follows the slot, not the child.
            PlaceKeepingSize(*child, axis, position + (slot - own) * fraction);
        }
        position += slot + spacing_;
    }
}

void LinearLayoutGroup::DumpValues(DumpedValues& values) const {
    values.emplace_back("spacing", Ember::Format("{0}", spacing_));
}

// Grid

void GridLayoutGroup::SetCellSize(Vector2 size) {
    cellSize_ = size;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    spacing_ = spacing;
    SetDirty();
}
void GridLayoutGroup::SetStartCorner(Corner corner) {
    startCorner_ = corner;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(StartAxis axis) {
    startAxis_ = axis;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint constraint, int32_t count) {
    constraint_ = constraint;
    // The count is a divisor in the row and column calculations, so 0 or less is raised to 1.
    constraintCount_ = std::max(1, count);
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInput(Axis axis) {
    LayoutGroup::CalculateLayoutInput(axis);
    const auto n = static_cast<int32_t>(Children().size());
    // Rounds up: 7 children in 3 columns give (7 + 3 - 1) / 3 = 3 rows.
    const auto ceilDiv = [](int32_t a, int32_t b) { return (a + b - 1) / b; };
    if (axis == Axis::Horizontal) {
        int32_t minColumns = 1;
        int32_t preferredColumns = 1;
        if (constraint_ == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = constraintCount_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            minColumns = preferredColumns = ceilDiv(n, constraintCount_);
        } else {
            // Prefers a roughly square block: 5 children give a root of about 2.24 and so 3
            // columns. The minimum stays at one column, since a flexible grid can wrap down to
            // that.
            preferredColumns = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        const auto width = [&](int32_t columns) {
            return static_cast<float>(padding_.Left + padding_.Right) + (cellSize_.x + spacing_.x) * static_cast<float>(columns) - spacing_.x;
        };
        // A flexible size of -1 says nothing, which leaves the answer to other elements on the
        // node, or to the fallback of 0.
        SetTotals(axis, width(minColumns), width(std::max(minColumns, preferredColumns)), -1.0f);
        return;
    }
    int32_t rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        rows = ceilDiv(n, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
    } else {
        // Counts the columns from the node's current width, which the horizontal half of the pass
        // has settled by now; this is how a narrower grid asks for more height.
        rows = ceilDiv(n, CellCounts()[0]);
    }
    const float height = static_cast<float>(padding_.Top + padding_.Bottom) + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    SetTotals(axis, height, height, -1.0f);
}

std::array<int32_t, 2> GridLayoutGroup::CellCounts() const {
    const auto n = static_cast<int32_t>(Children().size());
    const auto ceilDiv = [](int32_t a, int32_t b) { return (a + b - 1) / b; };
    if (constraint_ == Constraint::FixedColumnCount) {
        return {constraintCount_, std::max(1, ceilDiv(n, constraintCount_))};
    }
    if (constraint_ == Constraint::FixedRowCount) {
        return {std::max(1, ceilDiv(n, constraintCount_)), constraintCount_};
    }
    const Rect rect = RectTransform::Of(*Node())->GetRect();
    const auto fit = [](float room, float cell, float spacing) {
        // One spacing is added to the room because the last cell needs none after it: room 320,
        // cell 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps an exact fit from rounding
        // down to one less. A step of 0 or below cannot be divided by and counts as one cell.
        return cell + spacing <= 0.0f ? 1 : std::max(1, static_cast<int32_t>(std::floor((room + spacing + 0.001f) / (cell + spacing))));
    };
    return {fit(rect.width - static_cast<float>(padding_.Left + padding_.Right), cellSize_.x, spacing_.x),
            fit(rect.height - static_cast<float>(padding_.Top + padding_.Bottom), cellSize_.y, spacing_.y)};
}

void GridLayoutGroup::SetLayout(Axis axis) {
    const auto n = static_cast<int32_t>(Children().size());
    if (n == 0) {
        return;
    }
    const auto counts = CellCounts();
    const auto ceilDiv = [](int32_t a, int32_t b) { return (a + b - 1) / b; };
    const bool byRows = startAxis_ == StartAxis::Horizontal;
    const int32_t perLine = byRows ? counts[0] : counts[1];
    // Narrows the cells the rect holds to those the children fill, so that the alignment moves the
    // visible block. With room for 8 columns but 3 children laid by rows, 3 columns are used.
    int32_t usedX = byRows ? std::clamp(counts[0], 1, n) : std::clamp(counts[0], 1, ceilDiv(n, perLine));
    int32_t usedY = byRows ? std::clamp(counts[1], 1, ceilDiv(n, perLine)) : std::clamp(counts[1], 1, n);
    const bool horizontal = axis == Axis::Horizontal;
    const float cell = horizontal ? cellSize_.x : cellSize_.y;
    const float spacing = horizontal ? spacing_.x : spacing_.y;
    const int32_t used = horizontal ? usedX : usedY;
    const float required = cell * static_cast<float>(used) + spacing * static_cast<float>(used - 1);
    const float start = static_cast<float>(horizontal ? padding_.Left : padding_.Top);
    const float inner = OwnSize(axis) - static_cast<float>(horizontal ? padding_.Left + padding_.Right : padding_.Top + padding_.Bottom);
    const float offset = start + (inner - required) * AlignmentFraction(axis);
    const bool mirrored = horizontal ? (startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight)
                                     : (startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight);
    for (int32_t i = 0; i < n; ++i) {
        int32_t x = byRows ? i % perLine : i / perLine;
        int32_t y = byRows ? i / perLine : i % perLine;
        int32_t at = horizontal ? x : y;
        if (mirrored) {
            // Counts from the far end of the used block: with 3 columns, 0, 1, 2 become 2, 1, 0,
            // so a partly filled last row keeps to the right edge.
            at = used - 1 - at;
        }
        // The cell size is given to the child on this axis whatever sizes the child asks for.
        Place(*Children()[static_cast<size_t>(i)], axis, offset + (cell + spacing) * static_cast<float>(at), cell);
    }
}

void GridLayoutGroup::DumpValues(DumpedValues& values) const {
    values.emplace_back("cell", Ember::Format("{0},{1}", cellSize_.x, cellSize_.y));
}

// Fitter

void ContentSizeFitter::SetDirty() {
    if (Node() != nullptr) {
        if (auto rect = RectTransform::Of(*Node())) {
            LayoutRebuilder::MarkForRebuild(*rect);
        }
    }
}

void ContentSizeFitter::SetFit(Axis axis, FitMode mode) {
    (axis == Axis::Horizontal ? horizontalFit_ : verticalFit_) = mode;
    SetDirty();
}

// Reads the sizes computed earlier in the same pass for this axis, including those of a group on
// the same node, so the node wraps its content. Under a parent group it runs after the parent has
// placed the node, and its size is the later one. With no element giving a size the result is 0.
void ContentSizeFitter::SetLayout(Axis axis) {
    const FitMode mode = axis == Axis::Horizontal ? horizontalFit_ : verticalFit_;
    if (mode == FitMode::Unconstrained) {
        return;
    }
    auto rect = RectTransform::Of(*Node());
    const float size = mode == FitMode::MinSize ? LayoutUtility::MinSize(*Node(), axis)
                                                : LayoutUtility::PreferredSize(*Node(), axis);
    rect->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace Platform
