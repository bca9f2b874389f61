#include "client/ui/framework/UIHintLoading.h"

namespace Client {

UIHintLoading::UIHintLoading() = default;
UIHintLoading::~UIHintLoading() = default;

void UIHintLoading::Show() { SetVisibility(true); }
void UIHintLoading::Hide() { SetVisibility(false); }

const Platform::SerializedMembers<UIHintLoading>& UIHintLoading::Serialized() {
    static const Platform::SerializedMembers<UIHintLoading> members{};
    return members;
}

}  // namespace Client
