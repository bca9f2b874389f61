/*
 * Declares tab elements that switch between an active and an inactive look, the strips that hold
 * them, and an on/off switch. There are two strip designs: UISliderButtons works with elements
 * that carry their own widths, while UISliderTargetStrip is a shared template that
 * UISliderButtons2 and UISliderButtons3 complete for their element types. Presses travel by
 * integer id, and a press made from code through SliderButtonClicked enters the same OnButtonClick
 * handler. Scene objects are held by weak pointers, so these classes keep none of them alive and a
 * pointer must be locked before use. Elements and strips have separate sequence handles, so
 * stopping a highlight does not by itself stop a tab's own style animation.
 */
#pragma once
// Tab strips with a sliding highlight, and a two-state switch with a sliding knob. Each owner
// keeps its running sequence and kills it before starting another (with or without its end,
// as each strip's rules say).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIComponentBase.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Button;
class CanvasGroup;
class Graphic;
class Image;
class Label;
class LayoutElement;
class RectTransform;
}  // namespace Platform

namespace Client {

class UIButton;

// The element type with its own sizes: the strip can read DefaultWidth() and ActiveWidth() and
// impose a width through SetMinWidth(). The other two element types offer no widths, so they do
// not fit a strip that needs them.
class UISliderButtonElement : public UIComponentBase {
public:
    static constexpr Platform::Color ActiveColor{1.0f, 1.0f, 1.0f, 1.0f};
    // The same white as ActiveColor with alpha 0, so a blend between the two changes only
    // transparency and never passes through another tint.
    static constexpr Platform::Color InactiveColor{1.0f, 1.0f, 1.0f, 0.0f};

    UISliderButtonElement();
    ~UISliderButtonElement() override;
    void SetMinWidth(float width);
    void SetStyle(bool isActive);
    void PlayStyleAnimation(bool isActive, float time, Platform::Ease ease);
    int32_t Id() const { return id_; }
    float DefaultWidth() const { return defaultWidth_; }
    float ActiveWidth() const { return activeWidth_; }
    static const Platform::SerializedMembers<UISliderButtonElement>& Serialized();

    UIEvent<int32_t> OnSliderButtonClick;

protected:
    void Initialize() override;

private:
    void SetCaption(bool isActive);

    // Non-owning, like the other component references here: lock() gives null once the component
    // is destroyed, so a check belongs with each use.
    std::weak_ptr<Platform::Button> buttonComponent_;
    std::weak_ptr<Platform::LayoutElement> layoutElement_;
    std::weak_ptr<Platform::Label> caption_;
    // Elements left at this default all report 0, so a strip cannot tell them apart by id until
    // each has its own number.
    int32_t id_ = 0;
    std::weak_ptr<Platform::CanvasGroup> groupInactive_;
    std::weak_ptr<Platform::CanvasGroup> groupActive_;
    std::weak_ptr<Platform::Image> imageInactiveHighlight_;
    std::string fontActiveMaterial_;
    std::string fontInactiveMaterial_;
    // Both caption colours start as opaque white, so the two states differ in caption colour only
    // after one of them is set.
    Platform::Color fontActiveColor_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color fontInactiveColor_{1.0f, 1.0f, 1.0f, 1.0f};
    float defaultWidth_ = 100.0f;
    float activeWidth_ = 200.0f;
    float defaultHeight_ = 100.0f;
    float activeHeight_ = 200.0f;
    float activeWidthCoeff_ = 1.4f;
    Platform::SequenceHandle sequence_;
};

// Variant that recolours a list of graphics. It has no Id() getter, so outside code learns its
// number only from the argument of OnSliderButtonClick.
class UISliderButtonElement2 : public UIBase {
public:
    UISliderButtonElement2();
    ~UISliderButtonElement2() override;
    void SetStyle(bool isActive);
    void PlayStyleAnimation(bool isActive, float time, Platform::Ease ease);
    static const Platform::SerializedMembers<UISliderButtonElement2>& Serialized();

    UIEvent<int32_t> OnSliderButtonClick;

protected:
    void Initialize() override;

private:
    int32_t id_ = 0;
    std::weak_ptr<UIButton> buttonComponent_;
    // Each entry can expire separately, so one destroyed graphic must not stop the others from
    // being coloured.
    std::vector<std::weak_ptr<Platform::Graphic>> graphics_;
    Platform::Color colorActiveGraphic_{1.0f, 1.0f, 1.0f, 1.0f};
    // Opaque half grey: an inactive tab is dimmed and stays visible, unlike the alpha 0 of
    // UISliderButtonElement::InactiveColor.
    Platform::Color colorInactiveGraphic_{0.5f, 0.5f, 0.5f, 1.0f};
    Platform::SequenceHandle sequence_;
};

// Variant that reports to one stored function in place of an event, and receives its number
// together with that function. This lets a strip number its elements at run time.
class UISliderButtonElement3 : public UIBase {
public:
    UISliderButtonElement3();
    ~UISliderButtonElement3() override;
    int32_t Id() const { return id_; }
    void SetButtonAction(int32_t id, std::function<void(int32_t)> action);
    void SetStyle(bool isActive);
    void PlayStyleAnimation(bool isActive, float time, Platform::Ease ease);
    static const Platform::SerializedMembers<UISliderButtonElement3>& Serialized();

protected:
    void Initialize() override;

private:
    int32_t id_ = 0;
    std::weak_ptr<UIButton> buttonComponent_;
    std::weak_ptr<Platform::CanvasGroup> activeGraphic_;
    std::weak_ptr<Platform::CanvasGroup> inactiveGraphic_;
    // Empty until SetButtonAction supplies a function. Calling an empty std::function throws
    // std::bad_function_call, so it must be tested before the call.
    std::function<void(int32_t)> onSliderButtonClick_;
    Platform::SequenceHandle sequence_;
};

class UISliderButtons : public UIBase {
public:
    UISliderButtons();
    ~UISliderButtons() override;
    float GetX(int32_t id) const;
    int32_t CurrentElementId() const { return currentElementId_; }
    // Presses the tab of that number, as a tap on it does.
    void SliderButtonClicked(int32_t id) { OnButtonClick(id); }
    static const Platform::SerializedMembers<UISliderButtons>& Serialized();

    UIEvent<int32_t> OnSliderButtonClicked;

protected:
    void Initialize() override;
    void Start() override;

private:
    void OnButtonClick(int32_t id);
    void PlaceFirst();
    void PlaceMeasured();
    // Hands out a strong pointer although buttons_ holds weak ones, so the element stays alive
    // while the caller works with it.
    std::shared_ptr<UISliderButtonElement> Element(int32_t id) const;

    std::vector<std::weak_ptr<UISliderButtonElement>> buttons_;
    int32_t defaultElementId_ = 3;
    std::weak_ptr<Platform::RectTransform> highlighterTransform_;
    float positionCorrection_ = 10.0f;
    float space_ = 0.0f;
    std::weak_ptr<Platform::RectTransform> layoutRectDefault_;
    std::weak_ptr<Platform::RectTransform> layoutRectExpanded_;
    float time_ = 1.0f;
    Platform::Ease ease_ = Platform::Ease::Linear;
    float defaultWidth_ = 264.0f;
    // Starts empty, so at the first selection there is no earlier tab to return to its inactive
    // look.
    std::weak_ptr<UISliderButtonElement> prevElement_;
    Platform::SequenceHandle highlighterSequence_;
    // Starts at -1, so CurrentElementId() can be told apart from tab 0 before a tab has been
    // recorded.
    int32_t currentElementId_ = -1;
    // Kept on the heap so that a delayed callback can hold a weak_ptr to it: that pointer expires
    // with this object as long as nobody else keeps a strong copy. Touching the strip itself to
    // find out would already be too late.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The strips whose highlight follows one target rectangle per button.
template <class Element>
class UISliderTargetStrip : public UIBase {
public:
    // Declared without a body, like most members of this template, so a new Element type also
    // needs the definitions instantiated for it, or the program will not link.
    ~UISliderTargetStrip() override;
    virtual void SetIndex(int32_t index);
    virtual void SetIndexAnimated(int32_t index);
    // A tap on the button, as if the user did it.
    void SliderButtonClicked(int32_t id) { OnButtonClick(id); }

    UIEvent<int32_t> OnSliderButtonClicked;

protected:
    // Protected, so the template serves only as a base and a strip is created through a concrete
    // derived class.
    UISliderTargetStrip();
    void Start() override;
    void OnButtonClick(int32_t id);
    // Hook for refusing a tap by id. The base refuses none, and UISliderButtons3 overrides it.
    virtual bool IgnoresTap(int32_t /*id*/) const { return false; }
    // Hook that lets a derived strip record the chosen index; it does nothing here, so an override
    // need not call it.
    virtual void Selected(int32_t /*index*/) {}

    std::vector<std::weak_ptr<Element>> buttons_;
    int32_t defaultElementId_ = 0;
    std::weak_ptr<Platform::RectTransform> sliderTransform_;
    // Runs parallel to buttons_, so both lists must keep the same order and length: target 2
    // belongs to button 2.
    std::vector<std::weak_ptr<Platform::RectTransform>> sliderTargets_;
    Platform::Vector2 sliderPositionCorrection_;
    Platform::Vector2 sliderSizeCorrection_;
    float time_ = 1.0f;
    Platform::Ease ease_ = Platform::Ease::Linear;
    std::weak_ptr<Element> prevElement_;
    Platform::SequenceHandle highlighterSequence_;
};

class UISliderButtons2 : public UISliderTargetStrip<UISliderButtonElement2> {
public:
    UISliderButtons2();
    ~UISliderButtons2() override;
    static const Platform::SerializedMembers<UISliderButtons2>& Serialized();

protected:
    void Initialize() override;
};

class UISliderButtons3 : public UISliderTargetStrip<UISliderButtonElement3> {
public:
    UISliderButtons3();
    ~UISliderButtons3() override;
    // Numbers the elements 0, 1, 2, ... and gives each the strip's handler.
    void SetContent(std::vector<std::weak_ptr<UISliderButtonElement3>> buttons,
                    std::vector<std::weak_ptr<Platform::RectTransform>> targets);
    // Replaces the whole list, so passing {4} after {1, 2} leaves only 4 in it, and an empty list
    // clears it. It only stores the numbers: a tab that is already selected stays selected.
    void SetDisableIndices(std::vector<int32_t> indices) { disableIndices_ = std::move(indices); }
    int32_t CurrentIndex() const { return currentIndex_; }
    int32_t DefaultElementId() const { return defaultElementId_; }
    static const Platform::SerializedMembers<UISliderButtons3>& Serialized();

protected:
    void Initialize() override;
    bool IgnoresTap(int32_t id) const override;
    void Selected(int32_t index) override;

private:
    std::vector<int32_t> disableIndices_;
    // Starts at 0, so CurrentIndex() answers 0 even before a selection, unlike the -1 of
    // UISliderButtons.
    int32_t currentIndex_ = 0;
};

class UISliderAnimated : public UIBase {
public:
    UISliderAnimated();
    ~UISliderAnimated() override;
    void SetState(bool isOn, bool isAnimate);
    bool IsOn() const { return isOn_; }
    bool IsEnabled() const;
    void SetEnabled(bool isEnabled);
    // Returns a reference to the member, so the caller sees a later sequence once the handle is
    // replaced. Copy it to keep hold of one particular run, and do not use the reference after the
    // switch is gone.
    const Platform::SequenceHandle& Sequence() const { return sequence_; }
    static const Platform::SerializedMembers<UISliderAnimated>& Serialized();

    UIEvent<bool> OnSliderButtonClicked;

protected:
    void Initialize() override;

private:
    std::weak_ptr<UIButton> button_;
    std::weak_ptr<Platform::Image> bcgrImage_;
    std::weak_ptr<Platform::CanvasGroup> onCanvasGroup_;
    std::weak_ptr<Platform::CanvasGroup> offCanvasGroup_;
    std::weak_ptr<Platform::RectTransform> sliderTransform_;
    float tweenTime_ = 0.5f;
    Platform::Ease ease_ = Platform::Ease::Linear;
    Platform::Color colorActiveGraphic_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color colorInactiveGraphic_{0.5f, 0.5f, 0.5f, 1.0f};
    Platform::Vector3 sliderPositionOn_;
    Platform::Vector3 sliderPositionOff_;
    bool isOn_ = false;
    Platform::SequenceHandle sequence_;
};

}  // namespace Client

// Stands outside the namespace with qualified names. Only concrete classes are registered; the
// strip template has no entry of its own.
EMBER_TYPE_NAME(Client::UISliderButtonElement, "Client.UISliderButtonElement")
EMBER_TYPE_NAME(Client::UISliderButtonElement2, "Client.UISliderButtonElement2")
EMBER_TYPE_NAME(Client::UISliderButtonElement3, "Client.UISliderButtonElement3")
EMBER_TYPE_NAME(Client::UISliderButtons, "Client.UISliderButtons")
EMBER_TYPE_NAME(Client::UISliderButtons2, "Client.UISliderButtons2")
EMBER_TYPE_NAME(Client::UISliderButtons3, "Client.UISliderButtons3")
EMBER_TYPE_NAME(Client::UISliderAnimated, "Client.UISliderAnimated")
