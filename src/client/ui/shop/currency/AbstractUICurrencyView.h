#pragma once
// One currency's counter on the currency bar: shown by its own rule or because the bar
// forces it while reward icons fly in, it shakes when its amount changes and may carry a
// buy button. The progress-bar form animates a bar towards the amount.

#include <cstdint>
#include <functional>
#include <memory>

#include "base/TypeName.h"
#include "client/ui/framework/UIComponentBase.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Label;
class RectTransform;
class Slider;
}  // namespace Platform

namespace Client {

class UIButton;

class AbstractUICurrencyView : public UIComponentBase {
public:
    ~AbstractUICurrencyView() override;

    virtual bool IsForceVisible() const { return isForceVisible_; }
    virtual void SetIsForceVisible(bool value) { isForceVisible_ = value; }
    // The view's own rule.
    virtual bool IsContentVisible() const = 0;
    virtual int32_t GetAmount() const = 0;
    virtual void UpdatePerFrame();
    // The caption for the current amount; gets the amount shown before.
    virtual void RefreshContent(int32_t prevAmount);

    // By its own rule or forced.
    bool IsVisible() const override;
    // Shows or hides the contents by IsVisible and gives it.
    bool ForceUpdateVisibility();
    void SetReceiveClicks(bool receiveClicks);
    static bool IsBuyAvailable();
    void SetInitial();

    // The view's own rectangle, which a panel slide moves.
    std::shared_ptr<Platform::RectTransform> Rect() const;
    std::shared_ptr<UIButton> ButtonBuy() const { return buttonBuy_.lock(); }
    int32_t PrevAmount() const { return prevAmount_; }

protected:
    AbstractUICurrencyView();
    void Initialize() override;
    void Activate() override;
    void Update() override { UpdatePerFrame(); }
    void SetCaption(const std::string& text);
    void PlayChangeAnimation();

    // Layout data.
    Platform::NodeHandle contents_;
    std::weak_ptr<Platform::Label> captionAmount_;
    std::weak_ptr<UIButton> buttonBuy_;
    Platform::NodeHandle buttonBuyContent_;
    bool isAnimationEnabled_ = true;
    Platform::NodeHandle currencyChangeAnimationTarget_;
    float shakeAnimationDuration_ = 0.3f;
    Platform::Vector3 shakeAnimationVector3_{1.0f, 1.0f, 1.0f};

    int32_t prevAmount_ = -1;
    Platform::TweenHandle tweener_;

private:
    bool isForceVisible_ = false;
    Platform::Vector3 rememberedScale_ = Platform::Vector3::One();
    bool scaleRemembered_ = false;
};

// A bar that moves towards the amount: inside the current step, against the step's size.
class AbstractUICurrencyViewProgressBar : public AbstractUICurrencyView {
public:
    ~AbstractUICurrencyViewProgressBar() override;

    void UpdatePerFrame() override;
    void RefreshContent(int32_t prevAmount) override;
    virtual void TryCallNextAnimation();
    virtual void OnUpdateAnimation(int32_t current);
    // The part of the amount inside the current step, and the step's size.
    virtual int32_t GetCurrent(int32_t current) const = 0;
    virtual int32_t GetNext(int32_t current) const = 0;

    std::shared_ptr<Platform::RectTransform> DelayedItemTarget() const;
    int32_t CurrentDisplayedValue() const { return currentDisplayedValue_; }
    int32_t CurrentAnimationValue() const { return currentAnimationValue_; }
    float SliderValue() const;

protected:
    AbstractUICurrencyViewProgressBar();
    void Initialize() override;
    // The bar runs on amount × this, for a smoother tween; 1 here.
    virtual int32_t Scale() const { return 1; }
    // Shows the amount without animation.
    void ShowAtOnce(int32_t amount) { UpdateAnimation(amount * Scale()); }
    // From a scaled value: the amount is value / Scale() in whole units.
    void UpdateAnimation(int32_t value);
    // Each step of the amount tween, on the scaled value.
    virtual void UpdateAnimationTween(int32_t value) { UpdateAnimation(value); }
    // An integer tween from one value to another over the animation time, killing the running
    // one without completing it; each step gets the rounded value.
    void TweenAmount(int32_t from, int32_t to, std::function<void(int32_t)> step);
    void SetSlider(float value);
    void SetStepCaption(int32_t current, int32_t next);

    std::weak_ptr<Platform::Slider> experienceSlider_;
    Platform::NodeHandle delayedItemTarget_;
    float animationTime_ = 0.5f;
    Platform::Ease animationEase_ = Platform::Ease::OutQuad;
    int32_t currentDisplayedValue_ = 0;
    int32_t currentAnimationValue_ = 0;
    Platform::TweenHandle amountTweener_;
    bool prevIsContentVisible_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AbstractUICurrencyView, "Client.AbstractUICurrencyView")
EMBER_TYPE_NAME(Client::AbstractUICurrencyViewProgressBar, "Client.AbstractUICurrencyViewProgressBar")
