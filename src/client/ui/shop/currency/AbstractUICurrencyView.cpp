/*
 * Keeps a currency's counter in step with the amount by polling it each frame instead of listening
 * for changes. The base view compares GetAmount with the amount shown last, then shakes and
 * rewrites the caption on a difference. The bar form adds a second pair of values, the amount it
 * is heading for and the amount on display, and runs a tween between them; each tween step goes
 * through UpdateAnimation, which sets the slider and the caption together. Derived views supply
 * the amount, the visibility rule and, for bars, the split into steps.
 */
#include "client/ui/shop/currency/AbstractUICurrencyView.h"

#include <cmath>

#include "base/Format.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/shop/currency/UICurrencyViewHelper.h"
#include "client/util/format/NumFormatExtensions.h"
#include "platform/Engine.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Client {

AbstractUICurrencyView::AbstractUICurrencyView() : UIComponentBase(Platform::ComponentUpdates::Update) {}
AbstractUICurrencyView::~AbstractUICurrencyView() { tweener_.Kill(); }

bool AbstractUICurrencyView::IsVisible() const { return IsContentVisible() || IsForceVisible(); }

bool AbstractUICurrencyView::ForceUpdateVisibility() {
    const bool visible = IsVisible();
    NodeActivation::SetActive(contents_, visible);
    return visible;
}

void AbstractUICurrencyView::SetReceiveClicks(bool receiveClicks) {
    if (auto button = buttonBuy_.lock()) button->SetClickFlag(receiveClicks);
}

bool AbstractUICurrencyView::IsBuyAvailable() { return UICurrencyViewHelper::IsBuyContentVisible(); }

void AbstractUICurrencyView::SetInitial() {
    prevAmount_ = GetAmount();
    RefreshContent(prevAmount_);
}

std::shared_ptr<Platform::RectTransform> AbstractUICurrencyView::Rect() const {
    return Node() != nullptr ? Platform::RectTransform::Of(*Node()) : nullptr;
}

void AbstractUICurrencyView::Initialize() {
    UIComponentBase::Initialize();
    if (Node() != nullptr) {
        // The scale from the layout is kept here, before a shake can change it, so that Activate
        // can put it back when the view is enabled again.
        rememberedScale_ = Node()->GetTransform().LocalScale();
        scaleRemembered_ = true;
    }
    prevAmount_ = GetAmount();
    RefreshContent(prevAmount_);
}

void AbstractUICurrencyView::Activate() {
    UIComponentBase::Activate();
    if (scaleRemembered_ && Node() != nullptr) Node()->GetTransform().SetLocalScale(rememberedScale_);
    prevAmount_ = GetAmount();
    RefreshContent(prevAmount_);
}

void AbstractUICurrencyView::UpdatePerFrame() {
    // A hidden view stops here and leaves prevAmount_ as it was, so a change made while hidden is
    // noticed, with its shake, on the first visible frame.
    if (!ForceUpdateVisibility()) return;
    NodeActivation::SetActive(buttonBuyContent_, IsBuyAvailable());
    const int32_t amount = GetAmount();
    if (amount == prevAmount_) return;
    PlayChangeAnimation();
    // The old amount is passed on before prevAmount_ is overwritten, because RefreshContent is
    // promised the amount shown before.
    RefreshContent(prevAmount_);
    prevAmount_ = amount;
}

void AbstractUICurrencyView::RefreshContent(int32_t) { SetCaption(NumFormatExtensions::ToStringKilos(GetAmount(), 4)); }

void AbstractUICurrencyView::SetCaption(const std::string& text) {
    if (auto caption = captionAmount_.lock()) caption->SetText(text);
}

void AbstractUICurrencyView::PlayChangeAnimation() {
    if (!isAnimationEnabled_) return;
    auto* target = currencyChangeAnimationTarget_.Get();
    if (target == nullptr) return;
    // The running shake is completed, not just stopped, so its OnComplete resets the scale to one
    // and the next shake does not start from a distorted size.
    tweener_.Kill(true);
    auto handle = currencyChangeAnimationTarget_;
    tweener_ = Platform::Tween::ShakeScale(target->GetTransform(), shakeAnimationDuration_, shakeAnimationVector3_, 10,
                                           90.0f, true);
    // The handle is captured instead of the node pointer, so a target destroyed during the shake
    // gives null here and is skipped.
    tweener_.OnComplete([handle] {
        if (auto* node = handle.Get()) node->GetTransform().SetLocalScale(Platform::Vector3::One());
    });
}

// ---- the bar

AbstractUICurrencyViewProgressBar::AbstractUICurrencyViewProgressBar() = default;
AbstractUICurrencyViewProgressBar::~AbstractUICurrencyViewProgressBar() { amountTweener_.Kill(); }

std::shared_ptr<Platform::RectTransform> AbstractUICurrencyViewProgressBar::DelayedItemTarget() const {
    auto* node = delayedItemTarget_.Get();
    return node != nullptr ? Platform::RectTransform::Of(*node) : nullptr;
}

float AbstractUICurrencyViewProgressBar::SliderValue() const {
    auto slider = experienceSlider_.lock();
    return slider != nullptr ? slider->Value() : 0.0f;
}

void AbstractUICurrencyViewProgressBar::Initialize() {
    AbstractUICurrencyView::Initialize();
    const int32_t amount = GetAmount();
    currentDisplayedValue_ = currentAnimationValue_ = amount;
    ShowAtOnce(amount);
}

// Empty on purpose of the override: the base calls it with the plain amount, which would overwrite
// the "current/next" caption that UpdateAnimation writes.
void AbstractUICurrencyViewProgressBar::RefreshContent(int32_t) {}

void AbstractUICurrencyViewProgressBar::UpdatePerFrame() {
    AbstractUICurrencyView::UpdatePerFrame();
    const bool contentVisible = IsContentVisible();
    if (contentVisible && !prevIsContentVisible_) {
        // Just shown by its own rule: no animation of what changed while hidden.
        amountTweener_.Kill();
        currentAnimationValue_ = GetAmount();
        ShowAtOnce(currentAnimationValue_);
    }
    prevIsContentVisible_ = contentVisible;
    // Being forced is enough here, so the bar moves while icons fly in even though its own rule
    // keeps it hidden at other times.
    if (IsVisible()) TryCallNextAnimation();
}

void AbstractUICurrencyViewProgressBar::TryCallNextAnimation() {
    const int32_t amount = GetAmount();
    if (amount == currentAnimationValue_) return;
    const int32_t previous = currentAnimationValue_;
    // The new goal is stored before the tween starts, so the following frames see no difference
    // and leave the tween running.
    currentAnimationValue_ = amount;
    const int32_t scale = Scale();
    amountTweener_.Kill();
    // A drop is shown at once; only a rise is animated. The rise starts from the value on display,
    // so if the amount goes from 10 to 15 and then to 20 while 12 is shown, the second tween runs
    // from 12 to 20.
    if (amount < previous) {
        UpdateAnimation(amount * scale);
        return;
    }
    TweenAmount(currentDisplayedValue_ * scale, amount * scale, [this](int32_t value) { UpdateAnimationTween(value); });
}

void AbstractUICurrencyViewProgressBar::TweenAmount(int32_t from, int32_t to, std::function<void(int32_t)> step) {
    amountTweener_.Kill();
    // The exact fractional value lives in a float shared by the getter and the setter; only the
    // copy given to step is rounded, so rounding does not build up.
    auto value = std::make_shared<float>(static_cast<float>(from));
    amountTweener_ = Platform::Tween::To([value] { return *value; },
                                         [value, step = std::move(step)](float v) {
                                             *value = v;
                                             step(static_cast<int32_t>(std::lround(v)));
                                         },
                                         static_cast<float>(to), animationTime_);
    amountTweener_.SetEase(animationEase_);
    if (Node() != nullptr) amountTweener_.SetLink(*Node());
}

void AbstractUICurrencyViewProgressBar::OnUpdateAnimation(int32_t) {}

void AbstractUICurrencyViewProgressBar::UpdateAnimation(int32_t value) {
    // Integer division drops the part below one unit: with a scale of 10, a tween value of 57
    // shows amount 5.
    const int32_t current = value / Scale();
    currentDisplayedValue_ = current;
    const int32_t a = GetCurrent(current);
    const int32_t b = GetNext(current);
    // A step size below 1 gives an empty bar and avoids dividing by zero. A current part of 30 in
    // a step of 120 gives 0.25 and the caption 30/120.
    SetSlider(b < 1 ? 0.0f : static_cast<float>(a) / static_cast<float>(b));
    SetStepCaption(a, b);
    OnUpdateAnimation(current);
}

void AbstractUICurrencyViewProgressBar::SetSlider(float value) {
    if (auto slider = experienceSlider_.lock()) slider->SetValueWithoutNotify(value);
}

void AbstractUICurrencyViewProgressBar::SetStepCaption(int32_t current, int32_t next) {
    SetCaption(Ember::Format("{0}/{1}", current, next));
}

}  // namespace Client
