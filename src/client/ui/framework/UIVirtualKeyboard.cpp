#include "client/ui/framework/UIVirtualKeyboard.h"

#include "client/ui/framework/UIButton.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

namespace Client {

UIVirtualKeyboard::UIVirtualKeyboard() = default;
UIVirtualKeyboard::~UIVirtualKeyboard() = default;

void UIVirtualKeyboard::Initialize() {
    if (auto button = buttonSend_.lock()) {
        button->OnClick.Subscribe([this] { CloseDone(); });
    }
    if (auto button = buttonClose_.lock()) {
        button->OnClick.Subscribe([this] { Close(); });
    }
}

void UIVirtualKeyboard::Open(const std::string& initialText, ShowCallback onShow, TextCallback onDone,
                             TextCallback onClose) {
    if (auto field = inputFieldText_.lock()) {
        field->SetText(initialText);
    }
    onDone_ = std::move(onDone);
    onClose_ = std::move(onClose);
    SetVisibility(true);
    if (onShow) {
        onShow(Height());
    }
}

void UIVirtualKeyboard::Close() { Finish(onClose_); }
void UIVirtualKeyboard::CloseDone() { Finish(onDone_); }

void UIVirtualKeyboard::Finish(const TextCallback& callback) {
    // A copy: the callback may open the keyboard again and replace the stored ones.
    const auto call = callback;
    SetVisibility(false);
    if (call) {
        call(Text());
    }
}

std::string UIVirtualKeyboard::Text() const {
    const auto field = inputFieldText_.lock();
    return field ? field->Text() : std::string();
}

float UIVirtualKeyboard::Height() const {
    const auto root = rootTransform_.lock();
    return root ? root->GetRect().height : 0.0f;
}

const Platform::SerializedMembers<UIVirtualKeyboard>& UIVirtualKeyboard::Serialized() {
    using M = Platform::SerializedMembers<UIVirtualKeyboard>;
    static const M members{M::Member<&UIVirtualKeyboard::rootTransform_>("_rootTransform"),
                           M::Member<&UIVirtualKeyboard::inputFieldText_>("_inputFieldText"),
                           M::Member<&UIVirtualKeyboard::buttonSend_>("_buttonSend"),
                           M::Member<&UIVirtualKeyboard::buttonClose_>("_buttonClose")};
    return members;
}

}  // namespace Client
