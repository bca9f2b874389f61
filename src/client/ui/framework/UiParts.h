#pragma once
// Building blocks of the windows made in code (the start-up windows, the consent window) until
// their layouts come.

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"

namespace Platform {
class Button;
class Label;
}  // namespace Platform

namespace Client::UiParts {

// A node with a rect transform under parent (the scene root when null).
Platform::SceneNode& RectNode(std::string name, Platform::SceneNode* parent, Platform::Vector2 size);
std::shared_ptr<Platform::Label> AddLabel(std::string name, Platform::SceneNode& parent, Platform::Vector2 size);
// A button with its caption label (the second), as a node under parent.
std::shared_ptr<Platform::Button> AddButton(std::string name, Platform::SceneNode& parent,
                                            std::shared_ptr<Platform::Label>* caption,
                                            Platform::Vector2 size = {300.0f, 100.0f});

}  // namespace Client::UiParts
