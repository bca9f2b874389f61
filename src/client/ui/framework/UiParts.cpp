/*
 * Builds scene nodes for windows made in code. RectNode is the base of the other two: AddLabel
 * puts a label on such a node, and AddButton puts an image and a button on one and hangs a caption
 * node below it.
 */
#include "client/ui/framework/UiParts.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace Client::UiParts {

// The engine creates the node; the caller gets a reference, not ownership. The rect has its size
// before it joins the node.
Platform::SceneNode& RectNode(std::string name, Platform::SceneNode* parent, Platform::Vector2 size) {
    auto engine = Platform::Engine::Current();
    Platform::SceneNode& node = engine->CreateNode(std::move(name));
    if (parent != nullptr) engine->SetParent(node, parent, false);
    auto rect = std::make_shared<Platform::RectTransform>();
    rect->SetSizeDelta(size);
    engine->AddComponent(node, rect);
    return node;
}

std::shared_ptr<Platform::Label> AddLabel(std::string name, Platform::SceneNode& parent, Platform::Vector2 size) {
    Platform::SceneNode& node = RectNode(std::move(name), &parent, size);
    auto label = std::make_shared<Platform::Label>();
    Platform::Engine::Current()->AddComponent(node, label);
    return label;
}

// The caption is created in any case, as large as the button and without text; caption may be null
// when the caller doesn't need the label.
std::shared_ptr<Platform::Button> AddButton(std::string name, Platform::SceneNode& parent,
                                            std::shared_ptr<Platform::Label>* caption, Platform::Vector2 size) {
    auto engine = Platform::Engine::Current();
    Platform::SceneNode& node = RectNode(std::move(name), &parent, size);
    engine->AddComponent(node, std::make_shared<Platform::Image>());
    auto button = std::make_shared<Platform::Button>();
    engine->AddComponent(node, button);
    auto label = AddLabel("Caption", node, size);
    if (caption != nullptr) *caption = label;
    return button;
}

}  // namespace Client::UiParts
