/*
 * Fades the loading indicator through its canvas group, and hides it with a timer that runs beside
 * the fade. Show and Hide both cancel the fade and the timer first, so the latest call wins.
 */
#include "client/ui/framework/UIHintLoading.h"

#include "client/ui/framework/UIEffects.h"
#include "platform/ui/Canvas.h"

namespace Client {

UIHintLoading::UIHintLoading() = default;
UIHintLoading::~UIHintLoading() {
    fade_.Kill(false);
    hideTimer_.Kill(false);
}

float UIHintLoading::Alpha() const {
    const auto group = canvasGroup_.lock();
    return group ? group->Alpha() : 1.0f;
}

void UIHintLoading::Show() {
    // A timer left from an earlier Hide would otherwise turn the indicator off in the middle of
    // this Show.
    hideTimer_.Kill(false);
    fade_.Kill(false);
    SetVisibility(true);
    auto group = canvasGroup_.lock();
    if (group) {
        group->SetAlpha(0.0f);
    }
    if (auto animation = effectLoadingAnimation_.lock()) {
        animation->PlayAnimation();
    }
    if (group) {
        auto* g = group.get();
        fade_ = Platform::Tween::To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, 1.0f, appearTime_);
        fade_.SetEase(ease_);
    }
}

void UIHintLoading::Hide() {
    fade_.Kill(false);
    hideTimer_.Kill(false);
    if (auto group = canvasGroup_.lock()) {
        auto* g = group.get();
        // This fade starts from the current alpha, so a Hide halfway through a Show doesn't jump
        // to full first.
        fade_ = Platform::Tween::To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, 0.0f, appearTime_);
        fade_.SetEase(ease_);
    }
    // The timer, not the fade, ends visibility, so hiding works without a canvas group too. With
    // appearTime_ at 1, a Hide at 0.5 seconds takes effect at 1.5, and a second Hide restarts the
    // wait.
    hideTimer_ = Platform::Tween::DelayedCall(appearTime_, [this] { SetVisibility(false); }, true);
}

const Platform::SerializedMembers<UIHintLoading>& UIHintLoading::Serialized() {
    using M = Platform::SerializedMembers<UIHintLoading>;
    static const M members{M::Member<&UIHintLoading::effectLoadingAnimation_>("_effectLoadingAnimation"),
                           M::Member<&UIHintLoading::canvasGroup_>("_canvasGroup"),
                           M::Member<&UIHintLoading::appearTime_>("_appearTime"),
                           M::Member<&UIHintLoading::ease_>("_ease")};
    return members;
}

}  // namespace Client
