#pragma once
// The vertex-animation test bench: drives the animation shader of one character by hand with
// its own timing, frame by frame or playing. Its loop length is the whole frame count and its
// frame duration the slice's duration over the frame count, on purpose unlike the unit
// animator's, so the two can be compared.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/battle/views/CharacterAnimation.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/ui/EventData.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector4.h"
#include "platform/render/Renderer.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {
class UnitAnimator;
}
namespace Platform {
class Button;
class Label;
}  // namespace Platform

namespace DevTools {

using Client::CharacterAnimation;
using Client::CharacterAnimationType;

// A hold button: down while the pointer holds it.
class CharacterAnimationTestMouseDown final : public Platform::Component,
                                              public Platform::IPointerDownHandler,
                                              public Platform::IPointerUpHandler {
public:
    CharacterAnimationTestMouseDown();
    ~CharacterAnimationTestMouseDown() override;

    void OnPointerDown(Platform::PointerEventData&) override { IsDown = true; }
    void OnPointerUp(Platform::PointerEventData&) override { IsDown = false; }

    bool IsDown = false;

    static const Platform::SerializedMembers<CharacterAnimationTestMouseDown>& Serialized();
};

// One animation type's button, made from the bench's template; the bench writes its title.
class UICharacterAnimationTestAnimation final : public Platform::Component {
public:
    UICharacterAnimationTestAnimation();
    ~UICharacterAnimationTestAnimation() override;

    std::weak_ptr<Platform::Button> Button;
    std::weak_ptr<Platform::Label> TitleText;

    static const Platform::SerializedMembers<UICharacterAnimationTestAnimation>& Serialized();
};

class CharacterAnimationTestController final : public Platform::Component {
public:
    static constexpr float StartGTime = 10.0f;
    static constexpr float StepCooldown = 0.1f;

    CharacterAnimationTestController();
    ~CharacterAnimationTestController() override;

    // The dropdown's options: each character's name up to its first ".".
    const std::vector<std::string>& CharacterOptions() const { return characterOptions_; }
    // A dropdown change: the chosen character alone is shown and its animations offered.
    // InvalidOperationException "Cant find active AnimatorAbility" without a unit animator.
    void SelectCharacter(int32_t index);
    // An animation button's click.
    void SetSlice(const CharacterAnimation& animation);
    void TogglePlay() { forcePlay_ = !forcePlay_; }
    // One frame duration (the text input's, a comma taken as the point) forward or back.
    void StepFrame(bool forward);

    // 0 before the first slice; else min(w, ceil((gtime - dt.y) / length.y) mod loop) + z.
    int32_t FrameIndex() const;

    std::vector<Platform::NodeHandle> characters_;
    std::shared_ptr<const Platform::NodeTemplate> characterAnimationTestAnimationTemplate_;
    Platform::NodeHandle animationContent_;
    CharacterAnimationType defaultAnimation_ = CharacterAnimationType::Idle;
    std::string frameDuration_ = "0.033";
    std::weak_ptr<CharacterAnimationTestMouseDown> prevFrameButton_;
    std::weak_ptr<CharacterAnimationTestMouseDown> nextFrameButton_;

    float GTime() const { return gtime_; }
    bool ShaderAnimationStarted() const { return shaderAnimationStarted_; }
    Platform::Vector4 AnimationFrames() const { return animationFrames_; }
    Platform::Vector4 Offset() const { return offset_; }
    Platform::Vector4 Length() const { return length_; }
    // One button per animation type met so far, in the animation content.
    const std::map<CharacterAnimationType, std::shared_ptr<UICharacterAnimationTestAnimation>>& Buttons() const {
        return uiAnimations_;
    }
    const std::string& GTimeLabel() const { return gTimeLabel_; }
    const std::string& AnimationStartLabel() const { return animationStartLabel_; }
    const std::string& ShaderLabel() const { return shaderLabel_; }

    static const Platform::SerializedMembers<CharacterAnimationTestController>& Serialized();

protected:
    void OnCreate() override;
    void Update() override;

private:
    void InitializeCharacter(int32_t index);
    std::shared_ptr<UICharacterAnimationTestAnimation> MakeButton(CharacterAnimationType type);
    // A button's click: the shown character's animation of that type.
    void OnAnimationButton(CharacterAnimationType type);

    std::vector<std::string> characterOptions_;
    std::shared_ptr<Client::UnitAnimator> unitAnimator_;
    std::shared_ptr<Platform::Renderer> meshRenderer_;
    std::map<CharacterAnimationType, std::shared_ptr<UICharacterAnimationTestAnimation>> uiAnimations_;
    float gtime_ = StartGTime;
    float nextFrameDownCD_ = 0.0f;
    bool forcePlay_ = false;
    bool shaderAnimationStarted_ = false;
    Platform::Vector4 offset_;
    Platform::Vector4 animationFrames_;
    Platform::Vector4 length_;
    std::string gTimeLabel_;
    std::string animationStartLabel_;
    std::string shaderLabel_;
};

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::CharacterAnimationTestMouseDown, "DevTools.CharacterAnimationTestMouseDown")
EMBER_TYPE_NAME(DevTools::UICharacterAnimationTestAnimation, "DevTools.UICharacterAnimationTestAnimation")
EMBER_TYPE_NAME(DevTools::CharacterAnimationTestController, "DevTools.CharacterAnimationTestController")
