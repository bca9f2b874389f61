#pragma once
// A plain 300 x 120 button centred on its parent at a vertical offset, for the scenario tests
// that tap a lobby button the lobby does not have yet.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/IEngine.h"
#include "platform/SceneNode.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace TestSupport {

inline Platform::SceneNode& AddStandInButton(Platform::IEngine& engine, Platform::SceneNode& parent, std::string name,
                                             float y, std::function<void()> onClick) {
    auto& node = engine.CreateNode(std::move(name));
    engine.SetParent(node, &parent, false);
    node.SetLayer(5);
    auto rect = std::make_shared<Platform::RectTransform>();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({300, 120});
    rect->SetAnchoredPosition({0, y});
    engine.AddComponent(node, rect);
    engine.AddComponent(node, std::make_shared<Platform::Image>());
    auto button = std::make_shared<Platform::Button>();
    engine.AddComponent(node, button);
    button->AddOnClick(std::move(onClick));
    return node;
}

}  // namespace TestSupport
