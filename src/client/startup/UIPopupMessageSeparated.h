#pragma once
// The start-up message popup. It lives in the start-up scene, outside the UI manager, since
// the lobby's UI does not exist while it is needed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "base/TypeName.h"
#include "platform/Component.h"

namespace Platform {
class Button;
class Label;
class SceneNode;
}  // namespace Platform

namespace Client::Startup {

struct UIPopupMessageSeparatedContent {
    UIPopupMessageSeparatedContent() = default;
    // Without a button.
    UIPopupMessageSeparatedContent(std::string caption, std::string message, std::string additionalText)
        : Caption(std::move(caption)),
          Message(std::move(message)),
          ShowButton(false),
          AdditionalText(std::move(additionalText)) {}
    UIPopupMessageSeparatedContent(std::string caption, std::string message, std::string buttonCaption,
                                   std::function<void()> buttonAction, bool useDelay)
        : Caption(std::move(caption)),
          Message(std::move(message)),
          ButtonCaption(std::move(buttonCaption)),
          ButtonAction(std::move(buttonAction)),
          UseDelay(useDelay) {}
    UIPopupMessageSeparatedContent(std::string caption, std::string message, int64_t timerDuration,
                                   std::string buttonCaption, std::function<void()> buttonAction, bool useDelay)
        : Caption(std::move(caption)),
          Message(std::move(message)),
          ButtonCaption(std::move(buttonCaption)),
          ButtonAction(std::move(buttonAction)),
          UseDelay(useDelay),
          TimerDuration(timerDuration) {}

    std::string Caption;
    std::string Message;
    bool ShowButton = true;
    // Empty: the translated "OK_Button_Name".
    std::string ButtonCaption;
    std::function<void()> ButtonAction;
    // The button shows only ButtonDelaySeconds after the content was set.
    bool UseDelay = false;
    std::string AdditionalText;
    // Seconds of the countdown; none when 0 or less.
    int64_t TimerDuration = 0;
};

class UIPopupMessageSeparated final : public Platform::Component {
public:
    static constexpr float ButtonDelaySeconds = 3.0f;
    // The one-shot timer that shows a delayed button.
    static constexpr const char* ButtonDelayTimerId = "UIPopupMessageSeparated_ButtonDelay";

    UIPopupMessageSeparated();
    ~UIPopupMessageSeparated() override;

    // A popup node with its labels and button under parent (the scene root when null), hidden.
    static std::shared_ptr<UIPopupMessageSeparated> Create(Platform::SceneNode* parent);

    void SetContent(UIPopupMessageSeparatedContent content);
    void Show();
    void Hide();
    bool IsShown() const;
    bool IsButtonVisible() const;
    // Presses the button as a click would; nothing while it is hidden.
    void PressButton();

    const UIPopupMessageSeparatedContent& Content() const { return content_; }
    std::string CaptionText() const;
    std::string MessageText() const;
    std::string ButtonText() const;
    std::string AdditionalText() const;
    // Whole seconds left on the countdown, rounded up; 0 without one.
    int64_t TimerRemaining() const;
    std::string TimerText() const;

protected:
    void Update() override;

private:
    void Refresh();

    UIPopupMessageSeparatedContent content_;
    // Set by the delay timer of the content it was made for.
    std::shared_ptr<bool> delayPassed_ = std::make_shared<bool>(false);
    // Seconds left on the countdown; it falls by the frame time and stops at 0.
    double timerDuration_ = 0.0;
    std::weak_ptr<Platform::Label> caption_;
    std::weak_ptr<Platform::Label> message_;
    std::weak_ptr<Platform::Label> additional_;
    std::weak_ptr<Platform::Label> timer_;
    std::weak_ptr<Platform::Button> button_;
    std::weak_ptr<Platform::Label> buttonCaption_;
};

}  // namespace Client::Startup

EMBER_TYPE_NAME(Client::Startup::UIPopupMessageSeparated, "Client.Startup.UIPopupMessageSeparated")
