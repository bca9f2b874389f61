#include "client/ui/framework/UIHintGradient.h"

#include "platform/ui/Label.h"

namespace Client {

UIHintGradient::UIHintGradient() = default;
UIHintGradient::~UIHintGradient() = default;

void UIHintGradient::SetContent(const std::string& text) {
    if (auto label = text_.lock()) {
        label->SetText(text);
    }
    SetVisibility(true);
}

const Platform::SerializedMembers<UIHintGradient>& UIHintGradient::Serialized() {
    using M = Platform::SerializedMembers<UIHintGradient>;
    static const M members{M::Member<&UIHintGradient::text_>("_text")};
    return members;
}

}  // namespace Client
