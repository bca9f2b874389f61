#include "client/ui/framework/UICardSwipesController.h"

#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"

namespace Client {

UICardSwipesController::UICardSwipesController() = default;
UICardSwipesController::~UICardSwipesController() = default;

const Platform::SerializedMembers<UICardSwipesController>& UICardSwipesController::Serialized() {
    using T = UICardSwipesController;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonLeft_>("_buttonLeft"),
                           M::Member<&T::buttonRight_>("_buttonRight")};
    return members;
}

void UICardSwipesController::Initialize() {
    if (auto left = buttonLeft_.lock())
        left->OnClick.Subscribe([this] { MoveLeft(); });
    if (auto right = buttonRight_.lock())
        right->OnClick.Subscribe([this] { MoveRight(); });
}

void UICardSwipesController::SetElements(std::vector<std::shared_ptr<Platform::Component>> elements) {
    elements_ = std::move(elements);
    if (currentIndex_ >= static_cast<int32_t>(elements_.size()))
        currentIndex_ = -1;
    ShowCurrent();
}

void UICardSwipesController::SetCurrentElement(int32_t index, bool animate) {
    (void)animate;  // the headless carousel has no slide to play
    if (index < 0 || index >= static_cast<int32_t>(elements_.size()) || index == currentIndex_)
        return;
    currentIndex_ = index;
    ShowCurrent();
    OnElementChangedEvent.Raise(index);
}

std::shared_ptr<Platform::Component> UICardSwipesController::GetCurrentElement() const {
    if (currentIndex_ < 0 || currentIndex_ >= static_cast<int32_t>(elements_.size()))
        return nullptr;
    return elements_[static_cast<size_t>(currentIndex_)];
}

void UICardSwipesController::ShowCurrent() {
    for (size_t i = 0; i < elements_.size(); ++i) {
        if (elements_[i])
            NodeActivation::SetActive(elements_[i]->Node(), static_cast<int32_t>(i) == currentIndex_);
    }
}

}  // namespace Client
