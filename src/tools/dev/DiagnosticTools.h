#pragma once
// Developer tools that exercise the game's failure paths, and a driver that scrolls the
// top-most scroll view by synthetic wheel steps.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIComponentBase.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/EventData.h"

namespace Platform {
class InputField;
class Label;
class Slider;
}  // namespace Platform

namespace Client {
class UIButton;
}

namespace DevTools {

// Raises a non-fatal error out of the frame update every 30 frames while switched on.
class UICheatsFaultlineCrash final : public Client::UIComponentBase {
public:
    static constexpr const char* Message = "test exception please ignore";

    UICheatsFaultlineCrash();
    ~UICheatsFaultlineCrash() override;
    void Click();
    bool IsRunning() const { return running_; }
    static const Platform::SerializedMembers<UICheatsFaultlineCrash>& Serialized();

protected:
    void Initialize() override;
    void Update() override;

private:
    bool running_ = false;
};

// Asks the stall diagnostics for their simulated stall.
class UICheatsAnrSimulator final : public Client::UIComponentBase {
public:
    UICheatsAnrSimulator();
    ~UICheatsAnrSimulator() override;
    void Click();
    static const Platform::SerializedMembers<UICheatsAnrSimulator>& Serialized();

protected:
    void Initialize() override;
};

// Opens the clan chat's lost-connection confirmation, whose retry restarts the chat session.
class UICheatsChatRestore final : public Platform::Component, public Platform::IPointerClickHandler {
public:
    UICheatsChatRestore();
    ~UICheatsChatRestore() override;
    void OnPointerClick(Platform::PointerEventData& data) override;
    static const Platform::SerializedMembers<UICheatsChatRestore>& Serialized();
};

// Sends wheel steps to the scroll view under the top-most window, once per click or every frame
// while a control is held.
class UIChestsEditorManualScroll final : public Platform::Component {
public:
    static constexpr float MaxScrollDelta = 100.0f;

    UIChestsEditorManualScroll();
    ~UIChestsEditorManualScroll() override;

    Platform::SceneNode* FindTarget() const;
    static int32_t FindParentIndex(const Platform::Component& component);
    void SetupMovement(Platform::MoveDirection direction);
    void UpdateMove();
    void MoveOnce(Platform::MoveDirection direction);
    void MoveContinuous(Platform::MoveDirection direction, bool isEnabled);

    void ButtonFindTargetClicked();
    void ButtonUpClicked();
    void ButtonDownClicked();
    void ButtonScrollDown();
    void ButtonScrollUp();
    void ButtonDisableScroll();
    void SliderScrollSpeedValuedChanged(float value);
    void InputFieldScrollSpeedValueChanged(const std::string& text);

    float ScrollDelta() const { return scrollDelta_; }
    Platform::SceneNode* Target() const { return target_.Get(); }
    bool IsScrollEnabled() const { return isScrollEnabled_; }
    Platform::MoveDirection Direction() const { return direction_; }

    static const Platform::SerializedMembers<UIChestsEditorManualScroll>& Serialized();

protected:
    void OnCreate() override;
    void Update() override;

private:
    std::weak_ptr<Client::UIButton> buttonFind_;
    std::weak_ptr<Client::UIButton> buttonUp_;
    std::weak_ptr<Client::UIButton> buttonDown_;
    std::weak_ptr<Platform::Slider> sliderScrollSpeed_;
    std::weak_ptr<Platform::InputField> inputFieldScrollSpeed_;
    std::weak_ptr<Platform::Label> captionTarget_;
    float scrollDelta_ = 10.0f;
    Platform::NodeHandle target_;
    bool isScrollEnabled_ = false;
    Platform::MoveDirection direction_ = Platform::MoveDirection::Up;
};

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsFaultlineCrash, "DevTools.UICheatsFaultlineCrash")
EMBER_TYPE_NAME(DevTools::UICheatsAnrSimulator, "DevTools.UICheatsAnrSimulator")
EMBER_TYPE_NAME(DevTools::UICheatsChatRestore, "DevTools.UICheatsChatRestore")
EMBER_TYPE_NAME(DevTools::UIChestsEditorManualScroll, "DevTools.UIChestsEditorManualScroll")
