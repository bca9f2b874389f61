#pragma once
// The in-game keyboard panel: a text field with a send and a close button.

#include <functional>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Platform {
class InputField;
class RectTransform;
}  // namespace Platform

namespace Client {

class UIButton;

class UIVirtualKeyboard : public UIBase {
public:
    using ShowCallback = std::function<void(float)>;
    using TextCallback = std::function<void(const std::string&)>;

    UIVirtualKeyboard();
    ~UIVirtualKeyboard() override;

    // Shows the panel with the text; onShow gets the panel's height.
    void Open(const std::string& initialText, ShowCallback onShow, TextCallback onDone, TextCallback onClose);
    // Hide the panel and hand the field's text to onClose or onDone.
    void Close();
    void CloseDone();
    // Hidden at once, the running slide killed, no callback.
    void HideImmediately();

    std::string Text() const;
    float Height() const;

    static const Platform::SerializedMembers<UIVirtualKeyboard>& Serialized();

protected:
    void Initialize() override;

private:
    void SlideOut(bool done);

    std::weak_ptr<Platform::RectTransform> rootTransform_;
    std::weak_ptr<Platform::InputField> inputFieldText_;
    std::weak_ptr<UIButton> buttonSend_;
    std::weak_ptr<UIButton> buttonClose_;
    float hidePosition_ = -1000.0f;
    float showPosition_ = 1000.0f;
    float animationTime_ = 0.5f;
    Platform::TweenHandle tweener_;
    TextCallback onDone_;
    TextCallback onClose_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIVirtualKeyboard, "Client.UIVirtualKeyboard")
