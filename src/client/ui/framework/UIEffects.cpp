/*
 * Drives the motion and feedback of UI elements from engine callbacks: enable, disable, pointer
 * events and per-frame updates. The looping move, scale and rotate effects build a sequence on
 * enable; on disable they put the target back to its start state and kill the sequence. The
 * spinner is started by a call instead, and its main sequence spawns one short sequence per dot on
 * each pass. Pointer effects set scale, visuals or sound directly, without a tween. References to
 * scene objects are weak or held by handle, so methods look them up at each use and skip what is
 * gone.
 */
#include "client/ui/framework/UIEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/app/DeviceServices.h"
#include "platform/input/Input.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Screen.h"
#include "platform/sdk/AdsService.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace Client {

namespace {

// Tweens the anchored position from the value the getter reads to the given point. Both lambdas
// hold a raw pointer to the rect, so the link to its node is what ties the life of the tween to
// that of the rect.
Platform::TweenHandle AnchoredMove(Platform::RectTransform& rect, Platform::Vector2 to, float duration) {
    auto* r = &rect;
    auto tween = Platform::Tween::To([r] { return r->AnchoredPosition(); },
                                     [r](Platform::Vector2 v) { r->SetAnchoredPosition(v); }, to, duration);
    if (rect.Node() != nullptr) tween.SetLink(*rect.Node());
    return tween;
}

// Changes the alpha alone. The setter reads the colour anew on each step and writes it back with
// the new alpha, so red, green and blue set by other code during the fade are kept.
Platform::TweenHandle Fade(Platform::Graphic& graphic, float alpha, float duration) {
    auto* g = &graphic;
    auto tween = Platform::Tween::To([g] { return g->GetColor().a; },
                                     [g](float a) {
                                         auto color = g->GetColor();
                                         color.a = a;
                                         g->SetColor(color);
                                     },
                                     alpha, duration);
    if (graphic.Node() != nullptr) tween.SetLink(*graphic.Node());
    return tween;
}

// A handle that yields no node is skipped, so the lists passed through here may hold empty
// entries.
void SetActive(const Platform::NodeHandle& handle, bool active) {
    if (auto* node = handle.Get()) {
        Platform::Engine::Current()->SetActive(*node, active);
    }
}

}  // namespace

// ---- looping tweens

AbstractTweenAnimations::AbstractTweenAnimations() = default;
// Kills the sequence but does not call Clear: it is pure virtual in this class, and the derived
// part that implements it has already been destroyed at this point.
AbstractTweenAnimations::~AbstractTweenAnimations() { sequence_.Kill(false); }

// Stop comes first so that a sequence left over from an earlier Play is killed and two never drive
// the target at once. With playOnEnable_ off, nothing starts until other code calls Play or
// Restart.
void AbstractTweenAnimations::OnEnable() {
    if (playOnEnable_) {
        Stop();
        Play();
    }
}

void AbstractTweenAnimations::OnDisable() { Stop(); }

void AbstractTweenAnimations::Restart() {
    Stop();
    Play();
}

// Puts the target back and ends the sequence. OnEnable calls this before the first Play, so Kill
// is also called on a handle that has no sequence yet.
void AbstractTweenAnimations::Stop() {
    Clear();
    sequence_.Kill(false);
}

// Builds the sequence as the delay followed by the steps PlayInternal appends. The handle is
// overwritten without a kill, so callers run Stop first, as Restart and OnEnable do.
void AbstractTweenAnimations::Play() {
    sequence_ = Platform::Tween::Sequence();
    // The delay is a step inside the sequence, so a looped effect waits it out again on each pass.
    // With a delay of 1 and two phases of 0.5 move and 0.25 interval, one pass lasts 1 + 2 * 0.75
    // = 2.5 seconds.
    sequence_.AppendInterval(delay_);
    // Runs before the steps are appended, so the target already stands in its start state while
    // the delay passes.
    Clear();
    PlayInternal(sequence_);
    if (isLooped_) {
        // Each loop restarts from the start state, which Clear put in place.
        sequence_.SetLoops(-1, Platform::LoopType::Restart);
    }
}

// The strings are the names the stored fields go by, separate from the C++ names; changing one
// breaks the match with data saved under it. The function-local static is built on the first call
// and shared by later ones, as in the other Serialized functions here.
const Platform::SerializedMembers<MovePhases>& MovePhases::Serialized() {
    using M = Platform::SerializedMembers<MovePhases>;
    static const M members{M::Member<&MovePhases::To>("To"), M::Member<&MovePhases::TimeMove>("TimeMove"),
                           M::Member<&MovePhases::Interval>("Interval"), M::Member<&MovePhases::Ease>("Ease")};
    return members;
}

const Platform::SerializedMembers<ScalePhases>& ScalePhases::Serialized() {
    using M = Platform::SerializedMembers<ScalePhases>;
    static const M members{M::Member<&ScalePhases::To>("To"), M::Member<&ScalePhases::TimeMove>("TimeMove"),
                           M::Member<&ScalePhases::Interval>("Interval"), M::Member<&ScalePhases::Ease>("Ease")};
    return members;
}

UIEffectAnimationMoveTarget::UIEffectAnimationMoveTarget() = default;
UIEffectAnimationMoveTarget::~UIEffectAnimationMoveTarget() = default;

void UIEffectAnimationMoveTarget::Clear() {
    if (auto target = target_.lock()) target->SetAnchoredPosition(from_);
}

// Each phase adds a move and then a pause, so the phases run one after another. The interval after
// the last phase counts too, which leaves a rest before a loop jumps back to from_. With the
// target gone nothing is appended and the sequence holds just the delay.
void UIEffectAnimationMoveTarget::PlayInternal(Platform::SequenceHandle& sequence) {
    auto target = target_.lock();
    if (!target) return;
    for (const auto& phase : movePhases_) {
        sequence.Append(AnchoredMove(*target, phase.To, phase.TimeMove).SetEase(phase.Ease));
        sequence.AppendInterval(phase.Interval);
    }
}

// The first three fields are protected members of the base class. C++ lets this function take
// pointers to them only when they are named through this class, so each derived effect lists them
// itself.
const Platform::SerializedMembers<UIEffectAnimationMoveTarget>& UIEffectAnimationMoveTarget::Serialized() {
    using M = Platform::SerializedMembers<UIEffectAnimationMoveTarget>;
    static const M members{M::Member<&UIEffectAnimationMoveTarget::delay_>("_delay"),
                           M::Member<&UIEffectAnimationMoveTarget::playOnEnable_>("_playOnEnable"),
                           M::Member<&UIEffectAnimationMoveTarget::isLooped_>("_isLooped"),
                           M::Member<&UIEffectAnimationMoveTarget::target_>("_target"),
                           M::Member<&UIEffectAnimationMoveTarget::from_>("_from"),
                           M::Member<&UIEffectAnimationMoveTarget::movePhases_>("_movePhases")};
    return members;
}

UIEffectAnimationMoveTargetInFrame::UIEffectAnimationMoveTargetInFrame() = default;
UIEffectAnimationMoveTargetInFrame::~UIEffectAnimationMoveTargetInFrame() = default;

// The start is fixed at the anchored origin; this effect has no from_ field.
void UIEffectAnimationMoveTargetInFrame::Clear() {
    if (auto target = target_.lock()) target->SetAnchoredPosition({0.0f, 0.0f});
}

// Moves the target right by the frame's width plus its own: a frame of 300 and a target of 100 end
// at x = 400. Without a frame the distance is the target's own width, 100. The widths are read
// once per Play, so a later resize counts only from the next Play.
void UIEffectAnimationMoveTargetInFrame::PlayInternal(Platform::SequenceHandle& sequence) {
    auto target = target_.lock();
    if (!target) return;
    auto frame = frame_.lock();
    const float frameWidth = frame ? frame->GetRect().width : 0.0f;
    sequence.Append(AnchoredMove(*target, {frameWidth + target->GetRect().width, 0.0f}, time_).SetEase(ease_));
}

const Platform::SerializedMembers<UIEffectAnimationMoveTargetInFrame>& UIEffectAnimationMoveTargetInFrame::Serialized() {
    using M = Platform::SerializedMembers<UIEffectAnimationMoveTargetInFrame>;
    static const M members{M::Member<&UIEffectAnimationMoveTargetInFrame::delay_>("_delay"),
                           M::Member<&UIEffectAnimationMoveTargetInFrame::playOnEnable_>("_playOnEnable"),
                           M::Member<&UIEffectAnimationMoveTargetInFrame::isLooped_>("_isLooped"),
                           M::Member<&UIEffectAnimationMoveTargetInFrame::target_>("_target"),
                           M::Member<&UIEffectAnimationMoveTargetInFrame::frame_>("_frame"),
                           M::Member<&UIEffectAnimationMoveTargetInFrame::time_>("_time"),
                           M::Member<&UIEffectAnimationMoveTargetInFrame::ease_>("_ease")};
    return members;
}

UIEffectAnimationScaleTarget::UIEffectAnimationScaleTarget() = default;
UIEffectAnimationScaleTarget::~UIEffectAnimationScaleTarget() = default;

// Scale belongs to the node's transform, not to the rect, so a target without a node has nothing
// to reset and is skipped.
void UIEffectAnimationScaleTarget::Clear() {
    if (auto target = target_.lock(); target && target->Node() != nullptr) {
        target->Node()->GetTransform().SetLocalScale(from_);
    }
}

void UIEffectAnimationScaleTarget::PlayInternal(Platform::SequenceHandle& sequence) {
    auto target = target_.lock();
    if (!target || target->Node() == nullptr) return;
    // An empty phase list adds no steps, and the target simply stays at from_.
    for (const auto& phase : scalePhases_) {
        sequence.Append(Platform::Tween::Scale(target->Node()->GetTransform(), phase.To, phase.TimeMove).SetEase(phase.Ease));
        sequence.AppendInterval(phase.Interval);
    }
}

const Platform::SerializedMembers<UIEffectAnimationScaleTarget>& UIEffectAnimationScaleTarget::Serialized() {
    using M = Platform::SerializedMembers<UIEffectAnimationScaleTarget>;
    static const M members{M::Member<&UIEffectAnimationScaleTarget::delay_>("_delay"),
                           M::Member<&UIEffectAnimationScaleTarget::playOnEnable_>("_playOnEnable"),
                           M::Member<&UIEffectAnimationScaleTarget::isLooped_>("_isLooped"),
                           M::Member<&UIEffectAnimationScaleTarget::target_>("_target"),
                           M::Member<&UIEffectAnimationScaleTarget::from_>("_from"),
                           M::Member<&UIEffectAnimationScaleTarget::scalePhases_>("_scalePhases")};
    return members;
}

UIEffectAnimationRotateTarget::UIEffectAnimationRotateTarget() = default;
UIEffectAnimationRotateTarget::~UIEffectAnimationRotateTarget() { sequence_.Kill(false); }

// There are no settings for looping or for play on enable: the turn starts at each enable and
// repeats until OnDisable. One pass is delay_, the turn, then timeInterval_, which with the
// defaults makes 0 + 1 + 5 = 6 seconds.
void UIEffectAnimationRotateTarget::OnEnable() {
    auto target = target_.lock();
    if (!target || target->Node() == nullptr) return;
    auto* transform = &target->Node()->GetTransform();
    transform->SetLocalEulerAngles(from_);
    // The angles are tweened as numbers, so a turn past 360 degrees is made in full.
    const auto from = from_;
    // The getter returns a copy of from_, so the start does not depend on how the transform
    // reports its angles. The setter holds a raw transform pointer, which is why the tween is
    // linked to the target's node below.
    auto turn = Platform::Tween::To([from] { return from; },
                                    [transform](Platform::Vector3 angles) { transform->SetLocalEulerAngles(angles); },
                                    to_, timeMove_);
    turn.SetEase(ease_).SetLink(*target->Node());
    sequence_ = Platform::Tween::Sequence();
    sequence_.AppendInterval(delay_).Append(turn).AppendInterval(timeInterval_);
    sequence_.SetLoops(-1, Platform::LoopType::Restart);
}

// The angles are put back only if the target still exists, but the sequence is killed in either
// case.
void UIEffectAnimationRotateTarget::OnDisable() {
    if (auto target = target_.lock(); target && target->Node() != nullptr) {
        target->Node()->GetTransform().SetLocalEulerAngles(from_);
    }
    sequence_.Kill(false);
}

const Platform::SerializedMembers<UIEffectAnimationRotateTarget>& UIEffectAnimationRotateTarget::Serialized() {
    using M = Platform::SerializedMembers<UIEffectAnimationRotateTarget>;
    static const M members{M::Member<&UIEffectAnimationRotateTarget::target_>("_target"),
                           M::Member<&UIEffectAnimationRotateTarget::from_>("_from"),
                           M::Member<&UIEffectAnimationRotateTarget::to_>("_to"),
                           M::Member<&UIEffectAnimationRotateTarget::delay_>("_delay"),
                           M::Member<&UIEffectAnimationRotateTarget::timeMove_>("_timeMove"),
                           M::Member<&UIEffectAnimationRotateTarget::timeInterval_>("_timeInterval"),
                           M::Member<&UIEffectAnimationRotateTarget::ease_>("_ease")};
    return members;
}

// ---- spinner

UIEffectLoadingAnimation::UIEffectLoadingAnimation() = default;
UIEffectLoadingAnimation::~UIEffectLoadingAnimation() {
    sequence_.Kill(false);
    for (auto& dot : animationSequences_) dot.second.Kill(false);
}

// Restarts the spinner: ends a running one, works out the timings and starts a main sequence that
// calls Play once per totalDuration_. With the defaults of 1 second and 8 dots, each fade takes
// 0.5 seconds, the dots start 0.125 apart and a new pass begins every second.
void UIEffectLoadingAnimation::PlayAnimation() {
    TearDown();
    fadeDuration_ = totalDuration_ * 0.5f;
    // The lower limit of 1 prevents a division by zero, and keeps a negative count from producing
    // negative delays.
    fadeDelayInterval_ = totalDuration_ / static_cast<float>(std::max(count_, 1));
    fadeDelayPause_ = totalDuration_;
    sequence_ = Platform::Tween::Sequence();
    // The callback stands before the interval so that the first dots start at once and not after a
    // full pause.
    sequence_.AppendCallback([this] { Play(); }).AppendInterval(fadeDelayPause_);
    sequence_.SetLoops(-1, Platform::LoopType::Restart);
}

// Starts one fade in and out per dot, each delayed by its index. The last of 8 dots starts at
// 0.875 and ends at 1.875 seconds, after the next pass has begun at 1. Sequences of two passes
// therefore run side by side, and the list must not be emptied at the start of a pass.
void UIEffectLoadingAnimation::Play() {
    for (size_t a = 0; a < images_.size(); ++a) {
        auto image = images_[a].lock();
        if (!image) continue;
        image->SetColor(Transparent);
        auto dot = Platform::Tween::Sequence();
        dot.Append(Fade(*image, 1.0f, fadeDuration_)).Append(Fade(*image, 0.0f, fadeDuration_));
        dot.SetDelay(fadeDelayInterval_ * static_cast<float>(a));
        // A finished dot leaves the running list.
        const int64_t id = ++lastDotId_;
        // The callback finds its entry by id, since positions in the list shift as other dots
        // finish. It captures this, so these sequences have to be killed before the object goes.
        dot.OnComplete([this, id] {
            std::erase_if(animationSequences_, [id](const auto& entry) { return entry.first == id; });
        });
        animationSequences_.emplace_back(id, dot);
    }
}

void UIEffectLoadingAnimation::ShowAnimation() {
    SetVisibility(true);
    PlayAnimation();
}

// The main sequence is killed first so that it cannot start new dots while the running ones are
// being ended.
void UIEffectLoadingAnimation::TearDown() {
    sequence_.Kill(false);
    // Killed from a copy: a kill must not reach the list while it is walked.
    auto running = std::move(animationSequences_);
    animationSequences_.clear();
    for (auto& dot : running) dot.second.Kill(false);
}

// Spreads count_ copies of the template evenly on a circle. With 8 dots and a radius of 50, dot 0
// sits at (50, 0) from the centre and dot 2, at 90 degrees, at (0, -50). The old dots are removed
// first, so a second call replaces the ring; they go even when the root or template turns out to
// be missing.
void UIEffectLoadingAnimation::Place() {
    Remove();
    auto* root = root_.Get();
    if (root == nullptr || !imageTemplate_) return;
    auto engine = Platform::Engine::Current();
    for (int32_t i = 0; i < count_; ++i) {
        auto& node = engine->Instantiate(*imageTemplate_, root);
        // The loop body runs only while i is below count_, so count_ is at least 1 here and the
        // division holds.
        const float angle = static_cast<float>(i) * 360.0f / static_cast<float>(count_);
        const float radians = angle * std::numbers::pi_v<float> / 180.0f;
        if (auto rect = Platform::RectTransform::Of(node)) {
            rect->SetAnchoredPosition(
                {center_.x + radius_ * std::cos(radians), center_.y - radius_ * std::sin(radians)});
        }
        // The turn is the negative angle, to match the minus sign of the y term above; each dot is
        // rotated in step with its place on the circle.
        node.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -angle});
        if (auto image = node.GetComponent<Platform::Image>()) images_.push_back(image);
    }
}

// Destroys all children of the root, not just the dots, so nothing else may be kept under it. Dots
// listed in images_ but placed elsewhere are destroyed afterwards.
void UIEffectLoadingAnimation::Remove() {
    auto engine = Platform::Engine::Current();
    if (auto* root = root_.Get()) {
        // The children are gathered first because destroying one changes the list being walked.
        std::vector<Platform::SceneNode*> children;
        for (const auto& child : root->Children()) children.push_back(child.get());
        for (auto* child : children) engine->DestroyImmediate(*child);
    }
    for (const auto& weak : images_) {
        // A dot destroyed in the loop above may still be reachable through its weak pointer; the
        // IsDestroyed check keeps it from being destroyed a second time.
        if (auto image = weak.lock(); image && image->Node() != nullptr && !image->Node()->IsDestroyed()) {
            engine->DestroyImmediate(*image->Node());
        }
    }
    images_.clear();
}

const Platform::SerializedMembers<UIEffectLoadingAnimation>& UIEffectLoadingAnimation::Serialized() {
    using M = Platform::SerializedMembers<UIEffectLoadingAnimation>;
    static const M members{M::Member<&UIEffectLoadingAnimation::imageTemplate_>("_imageTemplate"),
                           M::Member<&UIEffectLoadingAnimation::radius_>("_radius"),
                           M::Member<&UIEffectLoadingAnimation::count_>("_count"),
                           M::Member<&UIEffectLoadingAnimation::center_>("_center"),
                           M::Member<&UIEffectLoadingAnimation::root_>("_root"),
                           M::Member<&UIEffectLoadingAnimation::images_>("_images"),
                           M::Member<&UIEffectLoadingAnimation::totalDuration_>("_totalDuration")};
    return members;
}

// ---- legacy animation loop

UIEffectPlayAnimation::UIEffectPlayAnimation() = default;
UIEffectPlayAnimation::~UIEffectPlayAnimation() { sequence_.Kill(false); }

// Turns off the player's automatic start, so that the delay in the OnEnable sequence is not
// bypassed by the clip starting on its own.
void UIEffectPlayAnimation::OnCreate() {
    if (auto animation = animation_.lock()) animation->SetPlayAutomatically(false);
}

// One cycle is delay_ plus waitTime_; the length of the clip is not counted. With a delay of 1 and
// a wait of 5 the clip is started at 1, 7 and 13 seconds, and a clip longer than 6 seconds gets
// Play called again while it is still running.
void UIEffectPlayAnimation::OnEnable() {
    auto animation = animation_.lock();
    if (animation) animation->Stop();
    sequence_.Kill(false);
    std::weak_ptr<Platform::ClipPlayer> weak = animation;
    sequence_ = Platform::Tween::Sequence();
    sequence_.AppendInterval(delay_)
        .AppendCallback([weak] {
            // The sequence holds the player weakly: it does not keep it alive, and a player that
            // is gone is skipped.
            if (auto player = weak.lock()) player->Play();
        })
        .AppendInterval(waitTime_);
    sequence_.SetLoops(-1, Platform::LoopType::Restart);
}

void UIEffectPlayAnimation::OnDisable() {
    if (auto animation = animation_.lock()) animation->Stop();
    sequence_.Kill(false);
}

const Platform::SerializedMembers<UIEffectPlayAnimation>& UIEffectPlayAnimation::Serialized() {
    using M = Platform::SerializedMembers<UIEffectPlayAnimation>;
    static const M members{M::Member<&UIEffectPlayAnimation::delay_>("_delay"),
                           M::Member<&UIEffectPlayAnimation::waitTime_>("_waitTime"),
                           M::Member<&UIEffectPlayAnimation::animation_>("_animation")};
    return members;
}

// ---- click sound

UIEffectPlaySound::UIEffectPlaySound() = default;
UIEffectPlaySound::~UIEffectPlaySound() = default;

// Plays the clip on each click delivered here. No button state is checked, so the sound does not
// depend on whether a button on the node is interactable.
void UIEffectPlaySound::OnPointerClick(Platform::PointerEventData& /*eventData*/) {
    ISfxPlayer::Current()->PlaySFX(audioClip_);
}

const Platform::SerializedMembers<UIEffectPlaySound>& UIEffectPlaySound::Serialized() {
    using M = Platform::SerializedMembers<UIEffectPlaySound>;
    static const M members{M::Member<&UIEffectPlaySound::audioClip_>("_audioClip")};
    return members;
}

// ---- press scale

UIEffectScale::UIEffectScale() = default;
UIEffectScale::~UIEffectScale() = default;

// hasButton_ is kept apart from the weak pointer so that ScaleDown can tell a node that had no
// button from one whose button is gone: the first may shrink, the second may not. The lookup
// happens once, so a button added later is not noticed.
void UIEffectScale::OnCreate() {
    if (Node() != nullptr) {
        auto button = Node()->GetComponent<Platform::Button>();
        button_ = button;
        hasButton_ = button != nullptr;
    }
}

// An element disabled in the middle of a press comes back at its up size, not stuck at the pressed
// one.
void UIEffectScale::OnEnable() { ScaleUp(); }

// Prefers the node chosen in the layout and falls back to the component's own node. The result is
// null when there is neither, so callers test it.
Platform::Transform* UIEffectScale::ScaleTarget() const {
    if (auto* node = scaleTarget_.Get()) return &node->GetTransform();
    return Node() != nullptr ? &Node()->GetTransform() : nullptr;
}

void UIEffectScale::ScaleUp() {
    if (auto* target = ScaleTarget()) target->SetLocalScale(scaleUpSize_);
}

// With a button, shrinking requires that the button is alive and interactable and that the press
// began on this component; without one, none of this is asked. ScaleUp makes no such checks, so a
// pressed element still grows back if its button stops being interactable meanwhile.
void UIEffectScale::ScaleDown() {
    if (hasButton_) {
        const auto button = button_.lock();
        if (!button || !button->Interactable() || !downAnimationFlag_) return;
    }
    if (auto* target = ScaleTarget()) target->SetLocalScale(scaleDownSize_);
}

void UIEffectScale::OnPointerDown(Platform::PointerEventData& /*eventData*/) {
    // The flag has to be set before the call, because with a button ScaleDown returns early while
    // it is false.
    downAnimationFlag_ = true;
    ScaleDown();
}

void UIEffectScale::OnPointerUp(Platform::PointerEventData& /*eventData*/) {
    ScaleUp();
    downAnimationFlag_ = false;
}

void UIEffectScale::OnPointerEnter(Platform::PointerEventData& /*eventData*/) {
    if (Platform::Input::Current()->PointerDown()) ScaleDown();
}

void UIEffectScale::OnPointerExit(Platform::PointerEventData& /*eventData*/) {
    if (Platform::Input::Current()->PointerDown()) ScaleUp();
}

const Platform::SerializedMembers<UIEffectScale>& UIEffectScale::Serialized() {
    using M = Platform::SerializedMembers<UIEffectScale>;
    static const M members{M::Member<&UIEffectScale::scaleTarget_>("_scaleTarget"),
                           M::Member<&UIEffectScale::scaleUpSize_>("_scaleUpSize"),
                           M::Member<&UIEffectScale::scaleDownSize_>("_scaleDownSize")};
    return members;
}

// ---- on/off visuals

UIEffectToggle::UIEffectToggle() = default;
UIEffectToggle::~UIEffectToggle() = default;

// Refreshes even if the state is unchanged, so calling this with the current value reapplies the
// visuals. No event is raised; code that needs the state reads IsOn.
void UIEffectToggle::SetState(bool isOn) {
    isOn_ = isOn;
    Refresh();
}

// A click flips this toggle alone. A group holding it is not told, so its other members keep their
// state until SetActiveInGroup is called.
void UIEffectToggle::OnPointerClick(Platform::PointerEventData& /*eventData*/) {
    if (isReceiveClicks_) SetState(!isOn_);
}

// Applies the state in three independent ways, each behind its own switch, so they can be
// combined. A switched-off way leaves its targets untouched.
void UIEffectToggle::Refresh() {
    if (useColorSwap_) {
        for (const auto& weak : targetGraphics_) {
            if (auto graphic = weak.lock()) graphic->SetColor(isOn_ ? onColor_ : offColor_);
        }
    }
    if (useSpriteSwap_) {
        for (const auto& weak : targetImages_) {
            if (auto image = weak.lock()) image->SetSprite(isOn_ ? onSprite_ : offSprite_);
        }
    }
    if (useObjectEnable_) {
        for (const auto& node : enableObjects_) SetActive(node, isOn_);
        // These nodes get the opposite state. A node in both lists ends up inactive while the
        // toggle is on, because this loop runs last.
        for (const auto& node : disableObjects_) SetActive(node, !isOn_);
    }
}

const Platform::SerializedMembers<UIEffectToggle>& UIEffectToggle::Serialized() {
    using M = Platform::SerializedMembers<UIEffectToggle>;
    static const M members{M::Member<&UIEffectToggle::isReceiveClicks_>("_isReceiveClicks"),
                           M::Member<&UIEffectToggle::isOn_>("_isOn"),
                           M::Member<&UIEffectToggle::useColorSwap_>("_useColorSwap"),
                           M::Member<&UIEffectToggle::targetGraphics_>("_targetGraphics"),
                           M::Member<&UIEffectToggle::onColor_>("_onColor"),
                           M::Member<&UIEffectToggle::offColor_>("_offColor"),
                           M::Member<&UIEffectToggle::useSpriteSwap_>("_useSpriteSwap"),
                           M::Member<&UIEffectToggle::targetImages_>("_targetImages"),
                           M::Member<&UIEffectToggle::onSprite_>("_onSprite"),
                           M::Member<&UIEffectToggle::offSprite_>("_offSprite"),
                           M::Member<&UIEffectToggle::useObjectEnable_>("_useObjectEnable"),
                           M::Member<&UIEffectToggle::enableObjects_>("_enableObjects"),
                           M::Member<&UIEffectToggle::disableObjects_>("_disableObjects")};
    return members;
}

UIEffectToggleGroup::UIEffectToggleGroup() = default;
UIEffectToggleGroup::~UIEffectToggleGroup() = default;

// Members are compared by address, so the given object itself is turned on and the others off. If
// it is not in the list, all members go off.
void UIEffectToggleGroup::SetActiveInGroup(const UIEffectToggle& element) {
    for (const auto& weak : toggles_) {
        if (auto toggle = weak.lock()) toggle->SetState(toggle.get() == &element);
    }
}

// Entries whose toggle is gone still take up their index, so the others do not shift. With three
// toggles, index 1 gives off, on, off, while -1 or 3 turns them all off.
void UIEffectToggleGroup::SetActiveInGroup(int32_t index) {
    for (size_t i = 0; i < toggles_.size(); ++i) {
        if (auto toggle = toggles_[i].lock()) toggle->SetState(static_cast<int32_t>(i) == index);
    }
}

const Platform::SerializedMembers<UIEffectToggleGroup>& UIEffectToggleGroup::Serialized() {
    using M = Platform::SerializedMembers<UIEffectToggleGroup>;
    static const M members{M::Member<&UIEffectToggleGroup::toggles_>("_toggles")};
    return members;
}

// ---- scroll shades

UIScrollShadows::UIScrollShadows() : Platform::Component(Platform::ComponentUpdates::Update) {}
UIScrollShadows::~UIScrollShadows() = default;

// Scrolling is enabled only above the limit: with the default of 5, five elements leave it off and
// six turn it on. RefreshContent has to follow, since it reads the enabled state set here.
void UIScrollShadows::SetContent(int32_t count) {
    if (auto scroll = scroll_.lock()) scroll->SetEnabled(count > maxElementsWithoutScroll_);
    RefreshContent();
}

// Both shades are active only while the scroll view exists and is enabled. The view is then moved
// to position 1, where Update gives the top shade an alpha of 0 and the bottom one 1, unless
// inverse_ is set.
void UIScrollShadows::RefreshContent() {
    auto scroll = scroll_.lock();
    const bool scrolling = scroll && scroll->Enabled();
    for (const auto& weak : {topGradientImage_, bottomGradientImage_}) {
        if (auto image = weak.lock(); image && image->Node() != nullptr) {
            Platform::Engine::Current()->SetActive(*image->Node(), scrolling);
        }
    }
    if (scroll) scroll->SetVerticalNormalizedPosition(1.0f);
}

// Shows one shade and hides the other by switching their nodes; the alpha written by Update is
// left alone. A later RefreshContent gives both the same state again.
void UIScrollShadows::RefreshTop(bool isTop) {
    if (auto image = topGradientImage_.lock(); image && image->Node() != nullptr) {
        Platform::Engine::Current()->SetActive(*image->Node(), isTop);
    }
    if (auto image = bottomGradientImage_.lock(); image && image->Node() != nullptr) {
        Platform::Engine::Current()->SetActive(*image->Node(), !isTop);
    }
}

// Cross-fades the shades with the scroll position, the two alphas adding up to 1. At 0.25 the top
// shade gets 0.75 and the bottom one 0.25; inverse_ swaps them. The colour is written as white, so
// a tint set on either image is lost.
void UIScrollShadows::Update() {
    auto scroll = scroll_.lock();
    if (!scroll || !scroll->Enabled()) return;
    const float p = scroll->VerticalNormalizedPosition();
    // Skips frames in which the view has not moved. prevValue_ begins at -1, outside the range
    // from 0 to 1, so the first frame with scrolling enabled does write the colours.
    if (std::fabs(p - prevValue_) <= 1e-6f) return;
    prevValue_ = p;
    if (auto image = topGradientImage_.lock()) image->SetColor({1.0f, 1.0f, 1.0f, inverse_ ? p : 1.0f - p});
    if (auto image = bottomGradientImage_.lock()) image->SetColor({1.0f, 1.0f, 1.0f, inverse_ ? 1.0f - p : p});
}

const Platform::SerializedMembers<UIScrollShadows>& UIScrollShadows::Serialized() {
    using M = Platform::SerializedMembers<UIScrollShadows>;
    static const M members{M::Member<&UIScrollShadows::scroll_>("_scroll"),
                           M::Member<&UIScrollShadows::topGradientImage_>("_topGradientImage"),
                           M::Member<&UIScrollShadows::bottomGradientImage_>("_bottomGradientImage"),
                           M::Member<&UIScrollShadows::maxElementsWithoutScroll_>("_maxElementsWithoutScroll"),
                           M::Member<&UIScrollShadows::inverse_>("_inverse")};
    return members;
}

// ---- developer panel

Draggable::Draggable()
    : Platform::Component(Platform::ComponentUpdates::Update | Platform::ComponentUpdates::LateUpdate) {}
Draggable::~Draggable() = default;

// Works out the scale and the drag limits, in panel units, from the current screen size. At 1080
// by 1920 the scale is 0.75 and the screen measures 1440 by 2560 units, so x may run from 5 to
// 1235 and y from -2355 to -5. A change of screen size while enabled needs another call.
void Draggable::RefreshScale() {
    const auto w = static_cast<float>(Platform::Screen::Width());
    const auto h = static_cast<float>(Platform::Screen::Height());
    // The smaller ratio wins, so the tighter axis sets the size. On a 2160 by 1920 screen the
    // ratios are 2 and 1, and the scale stays at 0.75.
    scale_ = refScale_ * std::min(w / refScreenSize_.x, h / refScreenSize_.y);
    minLeftPoint_ = {5.0f, -(h / scale_ - 5.0f - 200.0f)};
    maxRightPoint_ = {w / scale_ - 5.0f - 200.0f, -5.0f};
}

// With the default limits this is the corner of the allowed area with the smallest x and the
// largest y.
void Draggable::SetToDefaultPosition() {
    if (auto target = target_.lock()) target->SetAnchoredPosition({5.0f, -5.0f});
}

void Draggable::OnBeginDrag(Platform::PointerEventData& eventData) {
    isDrag_ = true;
    startDragPosition_ = eventData.Position;
    if (auto target = target_.lock()) startPosition_ = target->AnchoredPosition();
}

void Draggable::OnDrag(Platform::PointerEventData& eventData) {
    if (!isDrag_) return;
    if (auto target = target_.lock()) {
        // The offset is measured from the start of the drag and not from the last event, so a
        // target held back by the limits lines up with the pointer again when it returns. Dividing
        // by scale_ turns pixels into panel units: 75 pixels at 0.75 make 100 units.
        const auto delta = eventData.Position - startDragPosition_;
        target->SetAnchoredPosition({startPosition_.x + delta.x / scale_, startPosition_.y + delta.y / scale_});
    }
}

// There is no end-drag handler, so this is what ends a drag: once the pointer is not held, OnDrag
// does nothing until the next OnBeginDrag.
void Draggable::Update() {
    if (!Platform::Input::Current()->PointerHeld()) isDrag_ = false;
}

// Clamps on every frame, dragged or not, so a position set by other code is brought within the
// limits too.
void Draggable::LateUpdate() {
    if (!useLimit_) return;
    if (auto target = target_.lock()) {
        auto position = target->AnchoredPosition();
        // std::clamp requires a low bound no greater than the high one. With the default reference
        // size and scale, a screen measures at least 1440 by 2560 units, which keeps both pairs in
        // order; check this when changing those values.
        position.x = std::clamp(position.x, minLeftPoint_.x, maxRightPoint_.x);
        position.y = std::clamp(position.y, minLeftPoint_.y, maxRightPoint_.y);
        target->SetAnchoredPosition(position);
    }
}

const Platform::SerializedMembers<Draggable>& Draggable::Serialized() {
    using M = Platform::SerializedMembers<Draggable>;
    static const M members{M::Member<&Draggable::target_>("_target"), M::Member<&Draggable::refScale_>("_refScale"),
                           M::Member<&Draggable::refScreenSize_>("_refScreenSize"),
                           M::Member<&Draggable::useLimit_>("_useLimit")};
    return members;
}

// ---- glow

ImageColorGlow::ImageColorGlow() : Platform::Component(Platform::ComponentUpdates::Update) {}
ImageColorGlow::~ImageColorGlow() = default;

// Blends the two colours along a triangle wave that repeats every phase_ seconds. With a phase of
// 2, time 4 gives k = 1 and colorB_, 4.5 gives k = 0.5, halfway, and 5 gives k = 0 and colorA_.
// The time comes from a shared clock, so glows with equal settings pulse together whenever they
// were enabled.
void ImageColorGlow::Update() {
    auto image = image_.lock();
    // phase_ is a divisor below, so zero has to stop here. A negative value also switches the glow
    // off, and the image keeps its last colour.
    if (!image || phase_ <= 0.0f) return;
    const double t = useUnscaledTime_ ? Platform::Time::UnscaledTimeAsDouble() : Platform::Time::GameTimeAsDouble();
    const double cycles = t / static_cast<double>(phase_);
    // Whole cycles are dropped while the value is still a double. Converting a large cycle count
    // to float first would lose precision in the fraction and make the glow jerky after a long
    // run.
    const auto fraction = static_cast<float>(cycles - std::floor(cycles));
    const float k = std::min(std::fabs(fraction - 0.5f) * 2.0f, 1.0f);
    image->SetColor({colorA_.r + (colorB_.r - colorA_.r) * k, colorA_.g + (colorB_.g - colorA_.g) * k,
                     colorA_.b + (colorB_.b - colorA_.b) * k, colorA_.a + (colorB_.a - colorA_.a) * k});
}

const Platform::SerializedMembers<ImageColorGlow>& ImageColorGlow::Serialized() {
    using M = Platform::SerializedMembers<ImageColorGlow>;
    static const M members{M::Member<&ImageColorGlow::useUnscaledTime_>("_useUnscaledTime"),
                           M::Member<&ImageColorGlow::colorA_>("_colorA"), M::Member<&ImageColorGlow::colorB_>("_colorB"),
                           M::Member<&ImageColorGlow::phase_>("_phase"), M::Member<&ImageColorGlow::image_>("_image")};
    return members;
}

// ---- billboard

LookAtCamera::LookAtCamera() : Platform::Component(Platform::ComponentUpdates::Update) {}
LookAtCamera::~LookAtCamera() = default;

// Uses the camera's forward direction and not the line from node to camera, so the node's position
// plays no part and billboards at different places face the same way. It is written every frame,
// so a rotation set by other code does not last.
void LookAtCamera::Update() {
    if (Node() != nullptr) {
        Node()->GetTransform().SetRotation(Platform::Quaternion::LookRotation(IMainCameraSource::Current()->AlignForward()));
    }
}

const Platform::SerializedMembers<LookAtCamera>& LookAtCamera::Serialized() {
    static const Platform::SerializedMembers<LookAtCamera> members{};
    return members;
}

// ---- links

bool UIUrl::Open(const std::string& viewName, const std::string& url) {
    // The result passes on the platform's answer. A refused link is logged in full, so links given
    // to this method should carry nothing private.
    if (Platform::DeviceServices::Current()->OpenUrl(url)) {
        return true;
    }
    Platform::Engine::Current()->LogWarning(viewName + ": the link [" + url + "] was refused");
    return false;
}

ButtonOpenURL::ButtonOpenURL() = default;
// Clears the flag here as well, in case the component is destroyed without OnDestroy having run;
// doing it twice has no further effect.
ButtonOpenURL::~ButtonOpenURL() {
    if (listening_) *listening_ = false;
}

// Hooks Click to the button on the same node. Without a button the flag is never created, which is
// why the other methods test listening_ before they write through it.
void ButtonOpenURL::Start() {
    auto button = Node() != nullptr ? Node()->GetComponent<Platform::Button>() : nullptr;
    button_ = button;
    if (!button) return;
    listening_ = std::make_shared<bool>(true);
    // The toolkit button keeps its listeners; this flag is what removing ours comes to.
    button->AddOnClick([this, listening = listening_] {
        // The lambda owns a share of the flag, so it can still read it after this object is gone.
        // The test must come before Click, which uses this.
        if (*listening) Click();
    });
}

void ButtonOpenURL::OnDestroy() {
    if (listening_) *listening_ = false;
}

// The node's name is used as the view name, so a warning tells which button holds the refused
// link.
void ButtonOpenURL::Click() { UIUrl::Open(Node() != nullptr ? Node()->Name() : std::string("ButtonOpenURL"), url_); }

const Platform::SerializedMembers<ButtonOpenURL>& ButtonOpenURL::Serialized() {
    using M = Platform::SerializedMembers<ButtonOpenURL>;
    // This key has no leading underscore, unlike those of the other components here.
    static const M members{M::Member<&ButtonOpenURL::url_>("url")};
    return members;
}

// ---- text size

CalculateTextSizeOnce::CalculateTextSizeOnce() = default;
CalculateTextSizeOnce::~CalculateTextSizeOnce() = default;

// Fits the rect to the caption once: the width comes from the text, the height from targetHeight_,
// and the measured height is not used. Text changed later does not resize the rect. If the caption
// or the rect is missing, neither dimension is touched.
void CalculateTextSizeOnce::Start() {
    auto caption = targetCaption_.lock();
    auto rect = targetLayoutRect_.lock();
    if (!caption || !rect) return;
    const auto preferred = caption->PreferredSizeFor(caption->Text(), 0.0f);
    rect->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal, preferred.x);
    rect->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, targetHeight_);
}

const Platform::SerializedMembers<CalculateTextSizeOnce>& CalculateTextSizeOnce::Serialized() {
    using M = Platform::SerializedMembers<CalculateTextSizeOnce>;
    static const M members{M::Member<&CalculateTextSizeOnce::targetCaption_>("_targetCaption"),
                           M::Member<&CalculateTextSizeOnce::targetHeight_>("_targetHeight"),
                           M::Member<&CalculateTextSizeOnce::targetLayoutRect_>("_targetLayoutRect")};
    return members;
}

// ---- mediation debugger

MediationDebugButton::MediationDebugButton() = default;
MediationDebugButton::~MediationDebugButton() = default;

void MediationDebugButton::OnPointerClick(Platform::PointerEventData& /*eventData*/) {
    Platform::AdsService::Current()->ShowMediationDebugger();
}

const Platform::SerializedMembers<MediationDebugButton>& MediationDebugButton::Serialized() {
    static const Platform::SerializedMembers<MediationDebugButton> members{};
    return members;
}

}  // namespace Client
