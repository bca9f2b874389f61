/*
 * Plays unit animations by driving the shader directly, for looking at them frame by frame.
 * Choosing a character activates its node, switches off its animator and offers one button per
 * animation type; a button passes its animation to SetSlice, which writes the frame ranges and
 * timing into the renderer's property block. Time is the bench's own clock, gtime_, published to
 * shaders as _GTime, and it moves either continuously or by one typed step at a time. FrameIndex
 * repeats the frame calculation on the CPU for the label.
 */
#include "tools/dev/CharacterAnimationTestController.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/util/ScenePools.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace DevTools {

namespace {

// A slice that does not loop never wraps.
constexpr float NoLoopFrames = 2147483648.0f;
// Green marks the button of the animation now playing, white the others.
const Platform::Color Green{0.0f, 1.0f, 0.0f, 1.0f};
const Platform::Color White{1.0f, 1.0f, 1.0f, 1.0f};

// Rounds to one decimal for display only; a frame length of 0.033 reads 0.0.
std::string Text(Platform::Vector4 v) { return Ember::Format("({0:F1}, {1:F1}, {2:F1}, {3:F1})", v.x, v.y, v.z, v.w); }

std::string TypeName(CharacterAnimationType type) {
    // A negative value turns into a very large size_t and fails the range check, so unknown types
    // are shown by their number.
    const auto index = static_cast<size_t>(type);
    return index < Model::Configs::CharacterAnimationTypeNames.size()
               ? std::string(Model::Configs::CharacterAnimationTypeNames[index])
               : std::to_string(static_cast<int32_t>(type));
}

template <typename T>
std::shared_ptr<T> OnNodeOrChildren(Platform::SceneNode& node) {
    std::vector<std::shared_ptr<T>> found;
    Client::Detail::ComponentsInChildren(node, found);
    // Takes the first match in the order the search delivers them, or null when there is none.
    return found.empty() ? nullptr : found.front();
}

float ParseDuration(std::string text) {
    // Accepts a decimal comma, so "0,05" is read as 0.05.
    std::replace(text.begin(), text.end(), ',', '.');
    try {
        size_t used = 0;
        const float value = std::stof(text, &used);
        // The whole text must be a number: "0.05s" stops at the s and gives 0. Text that cannot be
        // read at all throws and gives 0 too, which makes a step that moves nothing.
        return used == text.size() ? value : 0.0f;
    } catch (const std::exception&) {
        return 0.0f;
    }
}

// The button's own graphic carries its colour.
void SetButtonColor(const UICharacterAnimationTestAnimation& button, Platform::Color color) {
    const auto click = button.Button.lock();
    // A button without a node or an image keeps its colour.
    Platform::SceneNode* node = click ? click->Node() : nullptr;
    if (node == nullptr) return;
    if (auto image = Client::Detail::FirstComponent<Platform::Image>(*node)) image->SetColor(color);
}

void SetButtonShown(const UICharacterAnimationTestAnimation& button, bool shown) {
    if (Platform::SceneNode* node = button.Node()) Platform::Engine::Current()->SetActive(*node, shown);
}

}  // namespace

UICharacterAnimationTestAnimation::UICharacterAnimationTestAnimation()
    : Platform::Component(Platform::ComponentUpdates::None) {}

UICharacterAnimationTestAnimation::~UICharacterAnimationTestAnimation() = default;

const Platform::SerializedMembers<UICharacterAnimationTestAnimation>& UICharacterAnimationTestAnimation::Serialized() {
    using M = Platform::SerializedMembers<UICharacterAnimationTestAnimation>;
    static const M members{
        M::Member<&UICharacterAnimationTestAnimation::Button>("Button"),
        M::Member<&UICharacterAnimationTestAnimation::TitleText>("TitleText"),
    };
    return members;
}

CharacterAnimationTestMouseDown::CharacterAnimationTestMouseDown()
    : Platform::Component(Platform::ComponentUpdates::None) {}

CharacterAnimationTestMouseDown::~CharacterAnimationTestMouseDown() = default;

const Platform::SerializedMembers<CharacterAnimationTestMouseDown>& CharacterAnimationTestMouseDown::Serialized() {
    using M = Platform::SerializedMembers<CharacterAnimationTestMouseDown>;
    static const M members{};
    return members;
}

CharacterAnimationTestController::CharacterAnimationTestController()
    : Platform::Component(Platform::ComponentUpdates::Update) {}

CharacterAnimationTestController::~CharacterAnimationTestController() = default;

void CharacterAnimationTestController::OnCreate() {
    characterOptions_.clear();
    for (const auto& handle : characters_) {
        const Platform::SceneNode* node = handle.Get();
        const std::string name = node != nullptr ? node->Name() : std::string();
        // Cuts the name at its first dot, so "Knight.01" is offered as "Knight"; without a dot the
        // whole name stays. An empty handle still adds an empty entry, which keeps option and
        // character indices equal.
        characterOptions_.push_back(name.substr(0, name.find('.')));
    }
    if (!characters_.empty()) InitializeCharacter(0);
}

void CharacterAnimationTestController::SelectCharacter(int32_t index) {
    // Has to come before InitializeCharacter. Otherwise SetSlice would take the previous
    // character's slice as the one that came before the new character's first.
    shaderAnimationStarted_ = false;
    InitializeCharacter(index);
}

// Makes the character at the index the only active one and rebuilds the bench around it. An index
// out of range, an empty handle or a character without an animator throws, but by then the other
// characters are already hidden and unitAnimator_ is empty, which makes later button clicks do
// nothing.
void CharacterAnimationTestController::InitializeCharacter(int32_t index) {
    auto& engine = *Platform::Engine::Current();
    for (size_t i = 0; i < characters_.size(); ++i) {
        if (Platform::SceneNode* node = characters_[i].Get()) engine.SetActive(*node, static_cast<int32_t>(i) == index);
    }
    Platform::SceneNode* chosen =
        index >= 0 && static_cast<size_t>(index) < characters_.size() ? characters_[static_cast<size_t>(index)].Get() : nullptr;
    unitAnimator_ = chosen != nullptr ? OnNodeOrChildren<Client::UnitAnimator>(*chosen) : nullptr;
    if (!unitAnimator_) {
        throw Ember::InvalidOperationException("Cant find active AnimatorAbility");
    }
    meshRenderer_ = unitAnimator_->Node() != nullptr ? OnNodeOrChildren<Platform::Renderer>(*unitAnimator_->Node()) : nullptr;
    // The bench drives the shader; the animator would overwrite it.
    unitAnimator_->SetEnabled(false);
    for (const auto& animation : unitAnimator_->animations) {
        // Buttons are kept by type across characters, so one is made only for a type not met
        // before, and two animations of the same type share it.
        if (animation && !uiAnimations_.contains(animation->type)) {
            if (auto button = MakeButton(animation->type)) uiAnimations_.emplace(animation->type, std::move(button));
        }
    }
    // Hides everything first, so types that only an earlier character had do not stay visible; the
    // next loop shows this character's own.
    for (const auto& [type, button] : uiAnimations_) SetButtonShown(*button, false);
    for (const auto& animation : unitAnimator_->animations) {
        if (!animation) continue;
        auto found = uiAnimations_.find(animation->type);
        if (found == uiAnimations_.end()) continue;
        SetButtonShown(*found->second, true);
        SetButtonColor(*found->second, White);
    }
    // Runs after the buttons are whitened, because SetSlice paints its own button green. The first
    // animation of the default type is taken; if there is none, no slice starts here.
    for (const auto& animation : unitAnimator_->animations) {
        if (animation && animation->type == defaultAnimation_) {
            SetSlice(*animation);
            break;
        }
    }
}

std::shared_ptr<UICharacterAnimationTestAnimation> CharacterAnimationTestController::MakeButton(
    CharacterAnimationType type) {
    // A bench without a button template still drives the shader; it only offers no buttons.
    if (!characterAnimationTestAnimationTemplate_) return nullptr;
    Platform::SceneNode& node =
        Platform::Engine::Current()->Instantiate(*characterAnimationTestAnimationTemplate_, animationContent_.Get());
    auto button = Client::Detail::FirstComponent<UICharacterAnimationTestAnimation>(node);
    if (!button) {
        throw Ember::InvalidOperationException(
            Ember::Format("The animation button template {0} has no UICharacterAnimationTestAnimation",
                          characterAnimationTestAnimationTemplate_->Name));
    }
    if (auto title = button->TitleText.lock()) title->SetText(TypeName(type));
    // The click follows the character shown at the time, not the one the button was made for;
    // a button left behind by a destroyed bench does nothing.
    std::weak_ptr<Platform::Component> self = weak_from_this();
    if (auto click = button->Button.lock()) {
        click->AddOnClick([self, this, type] {
            if (auto alive = self.lock(); alive && !IsDestroyed()) OnAnimationButton(type);
        });
    }
    return button;
}

void CharacterAnimationTestController::OnAnimationButton(CharacterAnimationType type) {
    // Empty after a failed character choice, when buttons from an earlier character may still
    // exist.
    if (!unitAnimator_) return;
    for (const auto& animation : unitAnimator_->animations) {
        if (animation && animation->type == type) {
            SetSlice(*animation);
            return;
        }
    }
}

// Starts an animation at the current bench time. Each vector pairs the previous slice with the new
// one: frames hold start and count for both, offset holds both start times and then both loop
// lengths, and length begins with both frame durations.
void CharacterAnimationTestController::SetSlice(const CharacterAnimation& animation) {
    const auto& slice = animation.slice;
    // Start and count have to come from the same set, either the atlas fields or the plain ones.
    const float start = slice.playFromAtlas ? slice.atlasStartFrameIndex : slice.startFrameIndex;
    const float frames = slice.playFromAtlas ? slice.atlasFrames : slice.frames;
    const float now = gtime_;
    const float loopFrames = slice.loop ? frames : NoLoopFrames;
    // Seconds per frame: a duration of 0.8 over 8 frames gives 0.1. A slice without frames gets 0,
    // which FrameIndex treats as nothing to play.
    const float frameLength = frames != 0.0f ? slice.duration / frames : 0.0f;
    // With nothing played before, the new slice fills both halves, so previous and new are the
    // same.
    if (!shaderAnimationStarted_) {
        animationFrames_ = {start, frames, start, frames};
        offset_ = {now, now, loopFrames, loopFrames};
        length_ = {frameLength, frameLength, length_.z, length_.w};
    } else {
        // The new half moves into the previous one before it is replaced. After a slice starting
        // at 10 with 8 frames, one starting at 30 with 5 gives 10, 8, 30, 5.
        animationFrames_ = {animationFrames_.z, animationFrames_.w, start, frames};
        offset_ = {offset_.y, now, offset_.w, loopFrames};
        length_ = {length_.y, frameLength, length_.z, length_.w};
    }
    if (meshRenderer_) {
        Platform::MaterialPropertyBlock block;
        // The block is read, changed and written back, so only the five values below are altered
        // here.
        meshRenderer_->GetPropertyBlock(block);
        block.SetFloat("_VertexOffset", slice.atlasVertexOffset);
        block.SetFloat("_BlendTime", slice.blendTime);
        block.SetVector("_AnimationFrames", animationFrames_);
        block.SetVector("_DT", offset_);
        block.SetVector("_Length", length_);
        meshRenderer_->SetPropertyBlock(block);
    }
    shaderAnimationStarted_ = true;
    for (const auto& [type, button] : uiAnimations_) SetButtonColor(*button, type == animation.type ? Green : White);
    animationStartLabel_ = Ember::Format("Animation started at: {0:F}", now);
    shaderLabel_ = Ember::Format("Offset : {0} \nAnimationFrames: {1} \nLength: {2}", Text(offset_),
                                 Text(animationFrames_), Text(length_));
}

// Time since the slice began, in whole frames rounded up, wrapped for loops, capped at the frame
// count and added to the start frame. With start 10, 8 frames of 0.1 seconds and 0.95 seconds
// gone, frame is 10: a looping slice wraps to 2 and gives 12, a slice that does not loop is capped
// at 8 and gives 18.
int32_t CharacterAnimationTestController::FrameIndex() const {
    if (!shaderAnimationStarted_ || length_.y == 0.0f) return 0;
    const float frame = std::ceil((gtime_ - offset_.y) / length_.y);
    // fmod by zero would give NaN, which has no defined conversion to an integer.
    const float wrapped = offset_.w != 0.0f ? std::fmod(frame, offset_.w) : frame;
    return static_cast<int32_t>(std::min(animationFrames_.w, wrapped) + animationFrames_.z);
}

void CharacterAnimationTestController::StepFrame(bool forward) {
    const float step = ParseDuration(frameDuration_);
    gtime_ += forward ? step : -step;
    // Published at once, so shaders and gtime_ agree after each step.
    Platform::Shader::SetGlobalFloat("_GTime", gtime_);
}

void CharacterAnimationTestController::Update() {
    // Written before the clock moves, so the label shows the time reached by the previous update.
    gTimeLabel_ = Ember::Format("GTime: {0:F}, FrameIndex: {1}", gtime_, FrameIndex());
    // Continuous play takes over completely: the step buttons are ignored and the cooldown stands
    // still until it ends.
    if (forcePlay_) {
        gtime_ += Platform::Time::DeltaTime();
        Platform::Shader::SetGlobalFloat("_GTime", gtime_);
        return;
    }
    // Holding a button repeats the step at the pace of the cooldown instead of on every update.
    // The update that uses up the last of the cooldown still returns, so the next step comes one
    // update later.
    if (nextFrameDownCD_ > 0.0f) {
        nextFrameDownCD_ -= Platform::Time::DeltaTime();
        return;
    }
    const auto next = nextFrameButton_.lock();
    const auto prev = prevFrameButton_.lock();
    // When both buttons are held, forward wins.
    if (next && next->IsDown) {
        StepFrame(true);
        nextFrameDownCD_ = StepCooldown;
    } else if (prev && prev->IsDown) {
        StepFrame(false);
        nextFrameDownCD_ = StepCooldown;
    }
}

const Platform::SerializedMembers<CharacterAnimationTestController>& CharacterAnimationTestController::Serialized() {
    using M = Platform::SerializedMembers<CharacterAnimationTestController>;
    // The clock, the vectors and the button map are left out; they are built up while the bench
    // runs.
    static const M members{
        M::Member<&CharacterAnimationTestController::characters_>("_characters"),
        M::Member<&CharacterAnimationTestController::frameDuration_>("_frameDuration"),
        M::Member<&CharacterAnimationTestController::characterAnimationTestAnimationTemplate_>(
            "_characterAnimationTestAnimationTemplate"),
        M::Member<&CharacterAnimationTestController::animationContent_>("_animationContent"),
    };
    return members;
}

}  // namespace DevTools
