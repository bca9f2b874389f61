#pragma once
// The scene root every UI test opens windows under: a root canvas "Canvas" with the roots
// "Windows", "Popups" (its dimmed "Background" first) and "Hints", a core canvas on it, and
// the UI manager initialised over it.

#include <memory>
#include <string>
#include <utility>

#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/UIManager.h"
#include "platform/IEngine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace TestSupport {

inline Platform::SceneNode& StretchedChild(Platform::IEngine& engine, std::string name, Platform::SceneNode& parent) {
    auto& node = engine.CreateNode(std::move(name));
    engine.SetParent(node, &parent, false);
    node.SetLayer(5);
    auto rect = std::make_shared<Platform::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    engine.AddComponent(node, rect);
    return node;
}

inline Client::CoreCanvas& MakeCoreCanvas(Platform::IEngine& engine, Platform::SceneNode* canvasNode = nullptr) {
    auto& canvas = canvasNode != nullptr ? *canvasNode : Platform::CreateRootCanvas("Canvas");
    auto& windows = StretchedChild(engine, "Windows", canvas);
    auto& popups = StretchedChild(engine, "Popups", canvas);
    auto& background = StretchedChild(engine, "Background", popups);
    auto image = std::make_shared<Platform::Image>();
    image->SetColor({0, 0, 0, 0.5f});
    engine.AddComponent(background, image);
    auto& hints = StretchedChild(engine, "Hints", canvas);
    auto core = std::make_shared<Client::CoreCanvas>();
    core->SetRoots({&windows, &popups, &hints, nullptr, &background});
    engine.AddComponent(canvas, core);
    Client::UIManager::Instance()->Initialize();
    return *core;
}

}  // namespace TestSupport
