#pragma once
// The banned-player popup of the start-up scene, outside the UI manager.

#include <functional>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "platform/Component.h"

namespace Platform {
class Button;
class Label;
class SceneNode;
}  // namespace Platform

namespace Client::Startup {

class UIPopupBanned final : public Platform::Component {
public:
    UIPopupBanned();
    ~UIPopupBanned() override;

    // A popup node with its label and two buttons under parent (the scene root when null), hidden.
    static std::shared_ptr<UIPopupBanned> Create(Platform::SceneNode* parent);

    // Shows "User Id: " + userId.
    void SetContent(const std::string& userId);
    void Show();
    void Hide();
    bool IsShown() const;
    std::string UserIdText() const;

    // The support address of the credentials table, read when the button is pressed.
    void SetSupportAddress(std::function<std::string()> supportAddress) { supportAddress_ = std::move(supportAddress); }
    // Saves and exits without a journal flush.
    void SetSaveAndExit(std::function<void()> saveAndExit) { saveAndExit_ = std::move(saveAndExit); }

    void PressTechSupport();
    void PressClose();

private:
    std::string userId_;
    std::function<std::string()> supportAddress_;
    std::function<void()> saveAndExit_;
    std::weak_ptr<Platform::Label> userIdLabel_;
};

}  // namespace Client::Startup

EMBER_TYPE_NAME(Client::Startup::UIPopupBanned, "Client.Startup.UIPopupBanned")
