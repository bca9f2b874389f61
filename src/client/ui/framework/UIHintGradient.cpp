/*
 * Plays a text hint as one tween sequence on a canvas group's alpha, ending in a callback that
 * hides the view. SetContent kills the running sequence before building the next, so two never
 * compete for alpha and visibility.
 */
#include "client/ui/framework/UIHintGradient.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

namespace Client {

UIHintGradient::UIHintGradient() = default;
// The sequence's last callback captures this, so it must not run once the view is gone.
UIHintGradient::~UIHintGradient() { sequence_.Kill(false); }

float UIHintGradient::Alpha() const {
    const auto group = canvasGroup_.lock();
    return group ? group->Alpha() : 1.0f;
}

void UIHintGradient::SetContent(const std::string& text) {
    if (auto label = text_.lock()) {
        label->SetText(text);
    }
    SetVisibility(true);
    auto group = canvasGroup_.lock();
    // Killed before the group check, so an earlier hint's callback can't hide the new text even if
    // the group is gone. Without a group no sequence is built and the text stays visible.
    sequence_.Kill(false);
    if (!group) {
        return;
    }
    group->SetAlpha(0.0f);
    auto* g = group.get();
    const auto fade = [g](float to, float duration) {
        return Platform::Tween::To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, to, duration);
    };
    sequence_ = Platform::Tween::Sequence();
    // With the default times, alpha reaches 1 after 1 second, starts falling at 2 and the hint
    // hides at 3.
    sequence_.Append(fade(1.0f, appearTime_).SetEase(ease_))
        .AppendInterval(stayTime_)
        .Append(fade(0.0f, disappearTime_).SetEase(ease_))
        .AppendCallback([this] { SetVisibility(false); });
}

const Platform::SerializedMembers<UIHintGradient>& UIHintGradient::Serialized() {
    using M = Platform::SerializedMembers<UIHintGradient>;
    static const M members{M::Member<&UIHintGradient::text_>("_text"),
                           M::Member<&UIHintGradient::canvasGroup_>("_canvasGroup"),
                           M::Member<&UIHintGradient::appearTime_>("_appearTime"),
                           M::Member<&UIHintGradient::stayTime_>("_stayTime"),
                           M::Member<&UIHintGradient::disappearTime_>("_disappearTime"),
                           M::Member<&UIHintGradient::ease_>("_ease")};
    return members;
}

}  // namespace Client
