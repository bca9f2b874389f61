/*
 * Orders the active widgets below a sorter's node and moves their nodes to match. Sort gathers the
 * widgets through Collect, turns each into a pair of type name and sort value, lets Order compute
 * a permutation and applies it as sibling indices. Order touches no scene state, so the ordering
 * rule works on plain data alone.
 */
#include "client/ui/framework/UIWidget.h"

#include <algorithm>
#include <memory>

#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/SceneNode.h"

namespace Client {

UIWidget::UIWidget() = default;
UIWidget::UIWidget(Platform::ComponentUpdates updates) : UIBase(updates) {}
UIWidget::~UIWidget() = default;

UIWidgetSorter::UIWidgetSorter() = default;
UIWidgetSorter::~UIWidgetSorter() = default;

const Platform::SerializedMembers<UIWidgetSorter>& UIWidgetSorter::Serialized() {
    using T = UIWidgetSorter;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::orderedWidgetTypes_>("_orderedWidgetTypes")};
    return members;
}

// Returns indices into entries: the value at place k names the entry that goes there. With the
// types {A, B} and the entries B/"1", X/"5", A/"2", A/"10" the type places are 1, -1, 0, 0 and the
// result is {1, 3, 2, 0}; "10" precedes "2" because values compare as text.
std::vector<size_t> UIWidgetSorter::Order(const std::vector<Entry>& entries,
                                          const std::vector<std::string>& orderedTypes) {
    auto typeIndex = [&](const std::string& name) -> int64_t {
        const auto it = std::find(orderedTypes.begin(), orderedTypes.end(), name);
        return it == orderedTypes.end() ? -1 : it - orderedTypes.begin();
    };
    std::vector<size_t> order(entries.size());
    std::vector<int64_t> typeOrder(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        order[i] = i;
        typeOrder[i] = typeIndex(entries[i].TypeName);
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (typeOrder[a] != typeOrder[b]) return typeOrder[a] < typeOrder[b];
        return entries[a].SortValue < entries[b].SortValue;
    });
    return order;
}

namespace {

// Depth first, a node's own widgets before its children's; this order later decides ties. An
// inactive node drops its whole subtree, while a disabled widget is skipped alone and the nodes
// below it are still searched.
void Collect(Platform::SceneNode& node, std::vector<std::shared_ptr<UIWidget>>& found) {
    if (!node.ActiveInHierarchy()) return;
    for (const auto& component : node.Components()) {
        if (auto widget = std::dynamic_pointer_cast<UIWidget>(component); widget && widget->IsActiveAndEnabled()) {
            found.push_back(widget);
        }
    }
    for (const auto& child : node.Children()) Collect(*child, found);
}

}  // namespace

void UIWidgetSorter::Sort() {
    Platform::SceneNode* root = Node();
    if (root == nullptr) return;
    std::vector<std::shared_ptr<UIWidget>> widgets;
    Collect(*root, widgets);
    std::vector<Entry> entries;
    entries.reserve(widgets.size());
    // entries and widgets share their indices, so what Order returns can index widgets below.
    for (const auto& widget : widgets) entries.push_back({widget->WidgetTypeName(), widget->GetSortValue()});
    const auto engine = Platform::Engine::Current();
    int32_t sibling = 0;
    for (size_t index : Order(entries, orderedWidgetTypes_)) {
        engine->SetSiblingIndex(*widgets[index]->Node(), sibling++);
    }
}

}  // namespace Client
