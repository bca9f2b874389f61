/*
 * Slides a text panel in and out and reports the typed text through callbacks. Open stores the
 * callbacks and starts the slide; the send and close buttons start the slide out, which ends by
 * hiding the panel and calling the one that fits. One tween handle is shared by both directions,
 * so each new move first kills the running one. Without a root transform the same steps happen at
 * once, with no animation.
 */
#include "client/ui/framework/UIVirtualKeyboard.h"

#include "client/ui/framework/UIButton.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

namespace Client {

UIVirtualKeyboard::UIVirtualKeyboard() = default;
// The completion handlers capture this, so a running slide must not outlive the panel.
UIVirtualKeyboard::~UIVirtualKeyboard() { tweener_.Kill(false); }

void UIVirtualKeyboard::Initialize() {
    if (auto button = buttonSend_.lock()) {
        button->OnClick.Subscribe([this] { CloseDone(); });
    }
    if (auto button = buttonClose_.lock()) {
        button->OnClick.Subscribe([this] { Close(); });
    }
}

namespace {

// The x value is read afresh at each step, so the tween drives only y.
Platform::TweenHandle SlideY(Platform::RectTransform& root, float to, float duration) {
    auto* r = &root;
    return Platform::Tween::To([r] { return r->AnchoredPosition().y; },
                               [r](float y) { r->SetAnchoredPosition({r->AnchoredPosition().x, y}); }, to, duration);
}

}  // namespace

void UIVirtualKeyboard::Open(const std::string& initialText, ShowCallback onShow, TextCallback onDone,
                             TextCallback onClose) {
    if (auto field = inputFieldText_.lock()) {
        field->SetText(initialText);
    }
    onDone_ = std::move(onDone);
    onClose_ = std::move(onClose);
    SetVisibility(true);
    // Stops a slide still under way before the position is reset; two tweens would otherwise drive
    // the same y.
    tweener_.Kill(false);
    auto root = rootTransform_.lock();
    if (!root) {
        // Height() is 0 without a root, so that is what onShow receives here.
        if (onShow) onShow(Height());
        return;
    }
    // Starts from the hidden position even if the panel was already partly visible.
    root->SetAnchoredPosition({0.0f, hidePosition_});
    tweener_ = SlideY(*root, showPosition_, animationTime_);
    tweener_.OnComplete([this, onShow = std::move(onShow)] {
        if (onShow) onShow(Height());
    });
}

void UIVirtualKeyboard::Close() { SlideOut(false); }
void UIVirtualKeyboard::CloseDone() { SlideOut(true); }

// Killing the tween first also drops an onShow that has not fired yet. Calling this twice restarts
// the slide, and the later call decides which callback runs.
void UIVirtualKeyboard::SlideOut(bool done) {
    tweener_.Kill(false);
    const auto finish = [this, done] {
        // A copy: the callback may open the keyboard again and replace the stored ones.
        const auto call = done ? onDone_ : onClose_;
        // Hiding comes before the callback, so a panel that the callback opens again stays
        // visible.
        SetVisibility(false);
        if (call) call(Text());
    };
    auto root = rootTransform_.lock();
    if (!root) {
        finish();
        return;
    }
    tweener_ = SlideY(*root, hidePosition_, animationTime_);
    tweener_.OnComplete(finish);
}

void UIVirtualKeyboard::HideImmediately() {
    tweener_.Kill(false);
    SetVisibility(false);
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
                           M::Member<&UIVirtualKeyboard::buttonClose_>("_buttonClose"),
                           M::Member<&UIVirtualKeyboard::hidePosition_>("_hidePosition"),
                           M::Member<&UIVirtualKeyboard::showPosition_>("_showPosition"),
                           M::Member<&UIVirtualKeyboard::animationTime_>("_animationTime")};
    return members;
}

}  // namespace Client
