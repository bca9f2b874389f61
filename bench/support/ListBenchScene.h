#pragma once
// The scene the list benchmarks share: a 1000 x 1000 view on a root canvas holding the list,
// and rects anchored and pivoted top-left as the lists lay their rows out.

#include <memory>

#include "platform/HeadlessEngine.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Bench {

inline std::shared_ptr<Platform::RectTransform> TopLeft(Platform::HeadlessEngine& engine, Platform::SceneNode& parent,
                                                       Platform::Vector2 size) {
    auto& node = engine.CreateNode("Rect");
    engine.SetParent(node, &parent, false);
    auto rect = std::make_shared<Platform::RectTransform>();
    engine.AddComponent(node, rect);
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(size);
    return rect;
}

// A vertical list of type TList on a 1000 x 1000 view, with a top-left content of that size.
template <class TList>
std::shared_ptr<TList> MakeVerticalList(Platform::HeadlessEngine& engine) {
    auto& canvas = Platform::CreateRootCanvas("Canvas");
    auto& view = engine.CreateNode("View");
    engine.SetParent(view, &canvas, false);
    auto viewRect = std::make_shared<Platform::RectTransform>();
    engine.AddComponent(view, viewRect);
    viewRect->SetSizeDelta({1000, 1000});
    auto list = std::make_shared<TList>();
    engine.AddComponent(view, list);
    list->SetHorizontal(false);
    list->SetContent(TopLeft(engine, view, {1000, 1000}));
    return list;
}

}  // namespace Bench
