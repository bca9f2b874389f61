/*
 * Declares components that take their settings from layout data and do their work in engine
 * callbacks. Serialized lists the stored fields of a type, and the initial values written here are
 * what a field holds until something is loaded over it. A type that runs a tween owns its sequence
 * handle and kills it in the destructor. Targets are referred to weakly or by handle, so an effect
 * does not keep a UI element alive, while sprites and the dot template are shared.
 */
#pragma once
// Small components that layouts attach for motion and feedback: looping tween animations,
// the dotted loading spinner, a click sound, the press scale, on/off visuals and their groups,
// scroll shades, a colour glow, a camera-facing billboard, the draggable developer panel, a
// link button, a one-off text fitter and the ad mediation debugger button.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/SettingsAssets.h"
#include "client/config/settings/UIAssets.h"
#include "client/ui/framework/UIBase.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventData.h"

namespace Platform {
// These types appear here only inside weak_ptr, which accepts an incomplete type, so a forward
// declaration is enough. Code that calls into them needs the full header.
class Button;
class ClipPlayer;
class Graphic;
class Image;
class Label;
class RectTransform;
}  // namespace Platform

namespace Client {

class CustomScrollRect;

// One looping tween sequence; its owner kills it before starting another.
class AbstractTweenAnimations : public Platform::Component {
public:
    ~AbstractTweenAnimations() override;
    void Restart();
    void Stop();
    void Play();
    const Platform::SequenceHandle& Sequence() const { return sequence_; }

protected:
    AbstractTweenAnimations();
    // Puts the target in its start state.
    virtual void Clear() = 0;
    // Appends the effect's own steps to a sequence that already holds the delay. Play adds the
    // looping afterwards, so overrides leave both alone.
    virtual void PlayInternal(Platform::SequenceHandle& sequence) = 0;
    void OnEnable() override;
    void OnDisable() override;

    // Common settings that the base does not serialize itself. A new derived effect has to list
    // them in its own Serialized, or they keep these defaults.
    float delay_ = 0.0f;
    bool playOnEnable_ = true;
    bool isLooped_ = true;

private:
    // Private, so a derived effect can add to the sequence only through the argument of
    // PlayInternal.
    Platform::SequenceHandle sequence_;
};

// One leg of a move: the goal, the travel time and the rest after arrival. To is an absolute
// anchored position, not an offset from the leg before.
struct MovePhases {
    Platform::Vector2 To;
    float TimeMove = 0.0f;
    float Interval = 0.0f;
    Platform::Ease Ease = Platform::Ease::Linear;
    static const Platform::SerializedMembers<MovePhases>& Serialized();
};

// Like MovePhases, but To is a scale for each axis.
struct ScalePhases {
    Platform::Vector3 To;
    float TimeMove = 0.0f;
    float Interval = 0.0f;
    Platform::Ease Ease = Platform::Ease::Linear;
    static const Platform::SerializedMembers<ScalePhases>& Serialized();
};

// Moves the target through a list of positions. from_ is the start and also where Stop leaves the
// target, whatever position it had in the layout.
class UIEffectAnimationMoveTarget : public AbstractTweenAnimations {
public:
    UIEffectAnimationMoveTarget();
    ~UIEffectAnimationMoveTarget() override;
    static const Platform::SerializedMembers<UIEffectAnimationMoveTarget>& Serialized();

protected:
    void Clear() override;
    void PlayInternal(Platform::SequenceHandle& sequence) override;

private:
    std::weak_ptr<Platform::RectTransform> target_;
    Platform::Vector2 from_;
    std::vector<MovePhases> movePhases_;
};

// Slides the target along x in one move. The end point is measured when the effect plays, so the
// same settings work for frames of different widths.
class UIEffectAnimationMoveTargetInFrame : public AbstractTweenAnimations {
public:
    UIEffectAnimationMoveTargetInFrame();
    ~UIEffectAnimationMoveTargetInFrame() override;
    static const Platform::SerializedMembers<UIEffectAnimationMoveTargetInFrame>& Serialized();

protected:
    void Clear() override;
    void PlayInternal(Platform::SequenceHandle& sequence) override;

private:
    std::weak_ptr<Platform::RectTransform> target_;
    std::weak_ptr<Platform::RectTransform> frame_;
    float time_ = 1.0f;
    Platform::Ease ease_ = Platform::Ease::Linear;
};

// Takes the target through a list of scales. A pulse, for example, is two phases: one to 1.2 and
// one back to 1.
class UIEffectAnimationScaleTarget : public AbstractTweenAnimations {
public:
    UIEffectAnimationScaleTarget();
    ~UIEffectAnimationScaleTarget() override;
    static const Platform::SerializedMembers<UIEffectAnimationScaleTarget>& Serialized();

protected:
    void Clear() override;
    void PlayInternal(Platform::SequenceHandle& sequence) override;

private:
    std::weak_ptr<Platform::RectTransform> target_;
    // Matches the normal size; a zero vector here would make the target vanish whenever Clear
    // runs.
    Platform::Vector3 from_{1.0f, 1.0f, 1.0f};
    std::vector<ScalePhases> scalePhases_;
};

// Does not derive from AbstractTweenAnimations, so it has no Play, Stop or Restart and runs for as
// long as it is enabled. With from_ at 0, a to_ of 720 on one axis makes two full turns per pass.
class UIEffectAnimationRotateTarget : public Platform::Component {
public:
    UIEffectAnimationRotateTarget();
    ~UIEffectAnimationRotateTarget() override;
    static const Platform::SerializedMembers<UIEffectAnimationRotateTarget>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::weak_ptr<Platform::RectTransform> target_;
    Platform::Vector3 from_;
    Platform::Vector3 to_;
    float delay_ = 0.0f;
    float timeMove_ = 1.0f;
    float timeInterval_ = 5.0f;
    Platform::Ease ease_ = Platform::Ease::Linear;
    Platform::SequenceHandle sequence_;
};

// A ring of dots that fade in and out one after another. Place builds the dots and records them in
// images_, which is stored with the layout, so PlayAnimation can animate them without building
// them again.
class UIEffectLoadingAnimation : public UIBase {
public:
    // White with zero alpha. Play writes this to each dot, so a tint given in the layout is
    // replaced by white.
    static constexpr Platform::Color Transparent{1.0f, 1.0f, 1.0f, 0.0f};

    UIEffectLoadingAnimation();
    ~UIEffectLoadingAnimation() override;
    void PlayAnimation();
    void ShowAnimation();
    // Layout tools: make the dots around the centre, or remove them.
    void Place();
    void Remove();
    const std::vector<std::weak_ptr<Platform::Image>>& Images() const { return images_; }
    // Can exceed the number of dots: with the defaults, dots 1 to 7 of one pass are still running
    // when the next pass adds eight more.
    size_t RunningDotSequences() const { return animationSequences_.size(); }
    const Platform::SequenceHandle& MainSequence() const { return sequence_; }
    static const Platform::SerializedMembers<UIEffectLoadingAnimation>& Serialized();

protected:
    void TearDown() override;

private:
    void Play();

    std::shared_ptr<const Platform::NodeTemplate> imageTemplate_;
    float radius_ = 50.0f;
    // Sets both the spacing of the ring in Place and the time between dots in PlayAnimation. The
    // dots spread evenly over a pass only while it equals the number of images, so a change calls
    // for a new Place.
    int32_t count_ = 8;
    Platform::Vector2 center_;
    Platform::NodeHandle root_;
    std::vector<std::weak_ptr<Platform::Image>> images_;
    float totalDuration_ = 1.0f;
    Platform::SequenceHandle sequence_;
    std::vector<std::pair<int64_t, Platform::SequenceHandle>> animationSequences_;
    // TearDown does not reset this, so ids are not reused when the spinner is restarted.
    int64_t lastDotId_ = 0;
    // These three are worked out by PlayAnimation and not stored, so a new totalDuration_ takes
    // effect at the next call.
    float fadeDuration_ = 0.0f;
    float fadeDelayInterval_ = 0.0f;
    float fadeDelayPause_ = 0.0f;
};

// Plays the legacy animation's default clip after a delay, then waits, over and over.
class UIEffectPlayAnimation : public Platform::Component {
public:
    UIEffectPlayAnimation();
    ~UIEffectPlayAnimation() override;
    static const Platform::SerializedMembers<UIEffectPlayAnimation>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float delay_ = 0.0f;
    float waitTime_ = 5.0f;
    std::weak_ptr<Platform::ClipPlayer> animation_;
    Platform::SequenceHandle sequence_;
};

class UIEffectPlaySound : public Platform::Component, public Platform::IPointerClickHandler {
public:
    UIEffectPlaySound();
    ~UIEffectPlaySound() override;
    void OnPointerClick(Platform::PointerEventData& eventData) override;
    static const Platform::SerializedMembers<UIEffectPlaySound>& Serialized();

private:
    std::string audioClip_;
};

// Switches the target between two fixed sizes in one step. scaleUpSize_ replaces whatever scale
// the target had, so an element laid out at another size needs that size entered here.
class UIEffectScale : public Platform::Component,
                      public Platform::IPointerDownHandler,
                      public Platform::IPointerUpHandler,
                      public Platform::IPointerEnterHandler,
                      public Platform::IPointerExitHandler {
public:
    UIEffectScale();
    ~UIEffectScale() override;
    Platform::Transform* ScaleTarget() const;
    void ScaleUp();
    void ScaleDown();
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnPointerEnter(Platform::PointerEventData& eventData) override;
    void OnPointerExit(Platform::PointerEventData& eventData) override;
    static const Platform::SerializedMembers<UIEffectScale>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Platform::NodeHandle scaleTarget_;
    Platform::Vector3 scaleUpSize_{1.0f, 1.0f, 1.0f};
    Platform::Vector3 scaleDownSize_{0.9f, 0.9f, 0.9f};
    std::weak_ptr<Platform::Button> button_;
    bool hasButton_ = false;
    // True from a pointer-down on this component until the pointer-up; it matters only when the
    // node has a button.
    bool downAnimationFlag_ = false;
};

// Keeps an on/off state and shows it through colours, sprites or active nodes. With
// isReceiveClicks_ off it ignores clicks and shows just what SetState is given, which suits a
// toggle driven by other code.
class UIEffectToggle : public Platform::Component, public Platform::IPointerClickHandler {
public:
    UIEffectToggle();
    ~UIEffectToggle() override;
    bool IsOn() const { return isOn_; }
    void SetState(bool isOn);
    void Refresh();
    void OnPointerClick(Platform::PointerEventData& eventData) override;
    static const Platform::SerializedMembers<UIEffectToggle>& Serialized();

protected:
    // Shows the isOn_ value loaded from the layout, so the visuals need not be matched to it by
    // hand.
    void Start() override { Refresh(); }

private:
    bool isReceiveClicks_ = true;
    bool isOn_ = false;
    bool useColorSwap_ = false;
    std::vector<std::weak_ptr<Platform::Graphic>> targetGraphics_;
    Platform::Color onColor_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color offColor_{1.0f, 1.0f, 1.0f, 1.0f};
    bool useSpriteSwap_ = false;
    std::vector<std::weak_ptr<Platform::Image>> targetImages_;
    std::shared_ptr<const Platform::Sprite> onSprite_;
    std::shared_ptr<const Platform::Sprite> offSprite_;
    bool useObjectEnable_ = false;
    std::vector<Platform::NodeHandle> enableObjects_;
    std::vector<Platform::NodeHandle> disableObjects_;
};

// Offers a one-of-many choice by setting every living member in turn, so members whose state stays
// the same are refreshed too. The group keeps no record of the choice; it lives in the toggles.
class UIEffectToggleGroup : public Platform::Component {
public:
    UIEffectToggleGroup();
    ~UIEffectToggleGroup() override;
    void SetActiveInGroup(const UIEffectToggle& element);
    void SetActiveInGroup(int32_t index);
    static const Platform::SerializedMembers<UIEffectToggleGroup>& Serialized();

private:
    std::vector<std::weak_ptr<UIEffectToggle>> toggles_;
};

// Shades the two ends of a scroll view as it moves. The caller reports the number of elements
// through SetContent, as the class does not count them itself.
class UIScrollShadows : public Platform::Component {
public:
    UIScrollShadows();
    ~UIScrollShadows() override;
    void SetContent(int32_t count);
    void RefreshContent();
    void RefreshTop(bool isTop);
    static const Platform::SerializedMembers<UIScrollShadows>& Serialized();

protected:
    void Update() override;

private:
    std::weak_ptr<CustomScrollRect> scroll_;
    std::weak_ptr<Platform::Image> topGradientImage_;
    std::weak_ptr<Platform::Image> bottomGradientImage_;
    int32_t maxElementsWithoutScroll_ = 5;
    bool inverse_ = false;
    float prevValue_ = -1.0f;
};

// Moves a panel with the pointer. target_ is set separately, so the component may sit on another
// node than the one it moves. scale_ is computed and used for the drag arithmetic but not applied
// to the target here; Scale hands it to other code.
class Draggable : public Platform::Component, public Platform::IBeginDragHandler, public Platform::IDragHandler {
public:
    Draggable();
    ~Draggable() override;
    void RefreshScale();
    void SetToDefaultPosition();
    float Scale() const { return scale_; }
    Platform::Vector2 MinLeftPoint() const { return minLeftPoint_; }
    Platform::Vector2 MaxRightPoint() const { return maxRightPoint_; }
    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    static const Platform::SerializedMembers<Draggable>& Serialized();

protected:
    void OnEnable() override { RefreshScale(); }
    void Update() override;
    void LateUpdate() override;

private:
    std::weak_ptr<Platform::RectTransform> target_;
    float scale_ = 0.75f;
    float refScale_ = 0.75f;
    Platform::Vector2 refScreenSize_{1080.0f, 1920.0f};
    bool useLimit_ = true;
    Platform::Vector2 minLeftPoint_;
    Platform::Vector2 maxRightPoint_;
    bool isDrag_ = false;
    Platform::Vector2 startDragPosition_;
    Platform::Vector2 startPosition_;
};

class ImageColorGlow : public Platform::Component {
public:
    ImageColorGlow();
    ~ImageColorGlow() override;
    static const Platform::SerializedMembers<ImageColorGlow>& Serialized();

protected:
    void Update() override;

private:
    // Unscaled time keeps the glow running while game time is slowed or paused.
    bool useUnscaledTime_ = true;
    // Both colours start as white, so the pulse is invisible until the layout changes at least one
    // of them.
    Platform::Color colorA_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color colorB_{1.0f, 1.0f, 1.0f, 1.0f};
    float phase_ = 1.0f;
    std::weak_ptr<Platform::Image> image_;
};

// Has no settings; it suits a node that must stay parallel to the screen however the camera turns.
class LookAtCamera : public Platform::Component {
public:
    LookAtCamera();
    ~LookAtCamera() override;
    static const Platform::SerializedMembers<LookAtCamera>& Serialized();

protected:
    void Update() override;
};

// Opens links for the views: the platform takes only the schemes it allows; anything it
// refuses is logged as a warning naming the view, and nothing opens.
class UIUrl {
public:
    static bool Open(const std::string& viewName, const std::string& url);
};

// Opens one fixed link when the button on the same node is clicked. Click is public, so code can
// open the link without a button as well.
class ButtonOpenURL : public Platform::Component {
public:
    ButtonOpenURL();
    ~ButtonOpenURL() override;
    void Click();
    static const Platform::SerializedMembers<ButtonOpenURL>& Serialized();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::string url_;
    std::weak_ptr<Platform::Button> button_;
    // Shared with the listener stored in the button, which can outlive this component. It is null
    // until Start finds a button and holds false once the component is gone.
    std::shared_ptr<bool> listening_;
};

class CalculateTextSizeOnce : public UIBase {
public:
    CalculateTextSizeOnce();
    ~CalculateTextSizeOnce() override;
    static const Platform::SerializedMembers<CalculateTextSizeOnce>& Serialized();

protected:
    void Start() override;

private:
    std::weak_ptr<Platform::Label> targetCaption_;
    // Used as it is for the rect's height, so leaving it at 0 flattens the rect.
    float targetHeight_ = 0.0f;
    std::weak_ptr<Platform::RectTransform> targetLayoutRect_;
};

class MediationDebugButton : public Platform::Component, public Platform::IPointerClickHandler {
public:
    MediationDebugButton();
    ~MediationDebugButton() override;
    void OnPointerClick(Platform::PointerEventData& eventData) override;
    static const Platform::SerializedMembers<MediationDebugButton>& Serialized();
};


}  // namespace Client

// Each type with a Serialized method has a line here; the abstract tween base and the static link
// helper have neither. The lines stand outside the namespace, so the types are written with their
// full names.
EMBER_TYPE_NAME(Client::MovePhases, "Client.MovePhases")
EMBER_TYPE_NAME(Client::ScalePhases, "Client.ScalePhases")
EMBER_TYPE_NAME(Client::UIEffectAnimationMoveTarget, "Client.UIEffectAnimationMoveTarget")
EMBER_TYPE_NAME(Client::UIEffectAnimationMoveTargetInFrame, "Client.UIEffectAnimationMoveTargetInFrame")
EMBER_TYPE_NAME(Client::UIEffectAnimationScaleTarget, "Client.UIEffectAnimationScaleTarget")
EMBER_TYPE_NAME(Client::UIEffectAnimationRotateTarget, "Client.UIEffectAnimationRotateTarget")
EMBER_TYPE_NAME(Client::UIEffectLoadingAnimation, "Client.UIEffectLoadingAnimation")
EMBER_TYPE_NAME(Client::UIEffectPlayAnimation, "Client.UIEffectPlayAnimation")
EMBER_TYPE_NAME(Client::UIEffectPlaySound, "Client.UIEffectPlaySound")
EMBER_TYPE_NAME(Client::UIEffectScale, "Client.UIEffectScale")
EMBER_TYPE_NAME(Client::UIEffectToggle, "Client.UIEffectToggle")
EMBER_TYPE_NAME(Client::UIEffectToggleGroup, "Client.UIEffectToggleGroup")
EMBER_TYPE_NAME(Client::UIScrollShadows, "Client.UIScrollShadows")
EMBER_TYPE_NAME(Client::Draggable, "Client.Draggable")
EMBER_TYPE_NAME(Client::ImageColorGlow, "Client.ImageColorGlow")
EMBER_TYPE_NAME(Client::LookAtCamera, "Client.LookAtCamera")
EMBER_TYPE_NAME(Client::ButtonOpenURL, "Client.ButtonOpenURL")
EMBER_TYPE_NAME(Client::CalculateTextSizeOnce, "Client.CalculateTextSizeOnce")
EMBER_TYPE_NAME(Client::MediationDebugButton, "Client.MediationDebugButton")
