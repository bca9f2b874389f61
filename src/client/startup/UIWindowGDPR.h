#pragma once
// The consent window of the start-up scene, outside the UI manager: accept, and a link to the
// policy. Only Accept answers; a window that goes any other way calls nothing, which its owner
// takes as no consent.

#include <functional>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "platform/Component.h"

namespace Platform {
class Button;
class SceneNode;
}  // namespace Platform

namespace Client::Startup {

struct UISetupWindowGDPR : AbstractUISetup {
    explicit UISetupWindowGDPR(std::function<void()> onAccept);
    ~UISetupWindowGDPR() override;
    std::string_view TypeName() const override { return "UISetupWindowGDPR"; }

    std::function<void()> OnAccept;
};

class UIWindowGDPR final : public Platform::Component {
public:
    UIWindowGDPR();
    ~UIWindowGDPR() override;

    // A window node with its two buttons under parent (the scene root when null); url is the
    // layout's policy address.
    static std::shared_ptr<UIWindowGDPR> Create(Platform::SceneNode* parent, std::string url);

    void SetContent(const UISetupWindowGDPR& setup);
    // Calls the accept action, when set, and destroys the window.
    void PressAccept();
    // Opens the policy through the shared URL helper, which refuses unsafe addresses.
    void PressLink();

private:
    std::string url_;
    std::function<void()> acceptAction_;
};

// Puts the canvas on its object above the UI manager's layers.
class UICanvasOfSeparated final : public Platform::Component {
public:
    static constexpr int32_t DefaultSortOrder = 2122;

    UICanvasOfSeparated();
    ~UICanvasOfSeparated() override;

protected:
    void OnCreate() override;

private:
    int32_t targetSortOrder_ = DefaultSortOrder;
};

}  // namespace Client::Startup

EMBER_TYPE_NAME(Client::Startup::UIWindowGDPR, "Client.Startup.UIWindowGDPR")
EMBER_TYPE_NAME(Client::Startup::UICanvasOfSeparated, "Client.Startup.UICanvasOfSeparated")
