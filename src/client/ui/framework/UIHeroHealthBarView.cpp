/*
 * Draws a bar value and a level caption through weakly held widgets, and keeps the view over a
 * watched scene node. The content setters act on the widgets at once, while the position is worked
 * out again in LateUpdate, which the constructor asks for. A widget that is gone is skipped.
 */
#include "client/ui/framework/UIHeroHealthBarView.h"

#include "client/ui/framework/UIServiceSlots.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Client {

UIHeroHealthBarView::UIHeroHealthBarView() : UIBase(Platform::ComponentUpdates::LateUpdate) {}
UIHeroHealthBarView::~UIHeroHealthBarView() = default;

void UIHeroHealthBarView::SetContent(float value, const std::string& level) {
    SetContent(value);
    if (auto caption = captionLevel_.lock()) caption->SetText(level);
}

void UIHeroHealthBarView::SetContent(float value) {
    if (auto slider = slider_.lock()) slider->SetValue(value);
}

// Reads the value back from the slider, since the view keeps no copy of its own; without a slider
// the result is 0.
float UIHeroHealthBarView::Value() const {
    auto slider = slider_.lock();
    return slider ? slider->Value() : 0.0f;
}

void UIHeroHealthBarView::SetWatchTransform(Platform::SceneNode* watched) {
    watchTransform_ = watched != nullptr ? watched->Handle() : Platform::NodeHandle();
}

void UIHeroHealthBarView::ForceUpdatePosition() {
    Platform::SceneNode* watched = watchTransform_.Get();
    if (watched == nullptr || Node() == nullptr) return;
    const Platform::Vector2 screen = IMainCameraSource::Current()->WorldToScreenPoint(watched->GetTransform().Position());
    auto rect = Platform::RectTransform::Of(*Node());
    // SetScreenPosition can refuse the point; then, or without a RectTransform, the screen x and y
    // are used directly as the local position.
    if (!rect || !rect->SetScreenPosition(screen)) Node()->GetTransform().SetLocalPosition({screen.x, screen.y, 0.0f});
}

const Platform::SerializedMembers<UIHeroHealthBarView>& UIHeroHealthBarView::Serialized() {
    using T = UIHeroHealthBarView;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::slider_>("_slider"), M::Member<&T::captionLevel_>("_captionLevel"),
                           M::Member<&T::watchTransform_>("_watchTransform")};
    return members;
}

}  // namespace Client
