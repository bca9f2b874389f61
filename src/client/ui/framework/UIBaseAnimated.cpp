/*
 * Plays a tween sequence around the plain switching on and off of a view. Opening activates the
 * object first and then moves, resizes or fades it in; closing runs the tweens first and
 * deactivates the object when they complete. Both directions store their sequence in one handle
 * and kill the previous one, so a change of mind halfway does not leave two sequences driving the
 * same view. Closing takes half as long as opening, for movement and fade alike.
 */
#include "client/ui/framework/UIBaseAnimated.h"

#include "base/Exceptions.h"
#include "platform/Engine.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Client {
namespace {

// The nearest canvas scaler on the node or above it.
const Platform::SceneNode* ScalerNode(const Platform::SceneNode* node) {
    // The search starts at the node itself, so a view that carries its own scaler uses that one.
    for (; node != nullptr; node = node->Parent()) {
        if (node->GetComponent<Platform::CanvasScaler>()) {
            return node;
        }
    }
    return nullptr;
}

void CheckType(AnimationType type) {
    // The enum is stored as an int32_t, so a value can hold a number outside its six names; 6, for
    // example, throws here before Show or Hide has changed anything.
    if (static_cast<int32_t>(type) < 0 || static_cast<int32_t>(type) > 5) {
        throw Ember::ArgumentOutOfRangeException("animationType", std::to_string(static_cast<int32_t>(type)),
                                                 "Specified argument was out of the range of valid values.");
    }
}

// Tweens that hold their target weakly, so a destroyed view ends them quietly.
Platform::TweenHandle PositionTo(const std::shared_ptr<Platform::RectTransform>& rect, Platform::Vector2 end, float time) {
    std::weak_ptr<Platform::RectTransform> weak = rect;
    return Platform::Tween::To(
        [weak] { auto r = weak.lock(); return r ? r->AnchoredPosition() : Platform::Vector2{}; },
        [weak](Platform::Vector2 value) { if (auto r = weak.lock()) r->SetAnchoredPosition(value); }, end, time);
}

Platform::TweenHandle SizeTo(const std::shared_ptr<Platform::RectTransform>& rect, Platform::Vector2 end, float time) {
    std::weak_ptr<Platform::RectTransform> weak = rect;
    return Platform::Tween::To(
        [weak] { auto r = weak.lock(); return r ? r->SizeDelta() : Platform::Vector2{}; },
        [weak](Platform::Vector2 value) { if (auto r = weak.lock()) r->SetSizeDelta(value); }, end, time);
}

Platform::TweenHandle AlphaTo(const std::shared_ptr<Platform::CanvasGroup>& group, float end, float time) {
    std::weak_ptr<Platform::CanvasGroup> weak = group;
    return Platform::Tween::To([weak] { auto g = weak.lock(); return g ? g->Alpha() : 0.0f; },
                               [weak](float alpha) { if (auto g = weak.lock()) g->SetAlpha(alpha); }, end, time);
}

}  // namespace

std::span<const std::pair<std::string_view, AnimationType>> SerializedEnumNames(AnimationType) {
    // The array is static because the returned span only points at it; a local array would be gone
    // on return.
    static constexpr std::pair<std::string_view, AnimationType> names[]{
        {"None", AnimationType::None}, {"Left", AnimationType::Left}, {"Right", AnimationType::Right},
        {"Top", AnimationType::Top},   {"Down", AnimationType::Down}, {"Middle", AnimationType::Middle}};
    return names;
}

UIBaseAnimated::UIBaseAnimated() = default;
UIBaseAnimated::~UIBaseAnimated() = default;

void UIBaseAnimated::SetVisibility(bool isVisible) {
    if (isVisible) {
        Show();
    } else {
        Hide();
    }
}

Platform::Vector2 UIBaseAnimated::ScaledScreen() const {
    Platform::Vector2 scale{1.0f, 1.0f};
    // Without a scaler the scale stays 1 and screen pixels are used as they are. With a 1920 by
    // 1080 screen and a scale of 0.5 the result is 3840 by 2160, and a slide from the left then
    // starts at x = -3840.
    if (const auto* scaler = ScalerNode(Node())) {
        const auto local = scaler->GetTransform().LocalScale();
        scale = {local.x, local.y};
    }
    return {static_cast<float>(Platform::Screen::Width()) / scale.x,
            static_cast<float>(Platform::Screen::Height()) / scale.y};
}

Platform::Vector2 UIBaseAnimated::OffScreen(AnimationType type) const {
    const auto screen = ScaledScreen();
    switch (type) {
        case AnimationType::Left: return {-screen.x, 0.0f};
        case AnimationType::Right: return {screen.x, 0.0f};
        case AnimationType::Top: return {0.0f, screen.y};
        case AnimationType::Down: return {0.0f, -screen.y};
        default: return {};
    }
}

std::shared_ptr<Platform::CanvasGroup> UIBaseAnimated::Group() {
    auto group = canvasGroup_.lock();
    // A group already on the object is reused. A new one is created with input left on, so adding
    // it for a fade does not block clicks on the view.
    if (!group && Node() != nullptr) {
        group = Node()->GetComponent<Platform::CanvasGroup>();
        if (!group) {
            group = std::make_shared<Platform::CanvasGroup>();
            group->SetInteractable(true);
            group->SetBlocksRaycasts(true);
            Platform::Engine::Current()->AddComponent(*Node(), group);
        }
        canvasGroup_ = group;
    }
    return group;
}

void UIBaseAnimated::Show() {
    CheckType(animationOpen_);
    animationSequence_.Kill(false);
    closing_ = false;
    // The base version is named in full, since a plain SetVisibility(true) would come back to Show
    // through the override. The object becomes active before the start position and alpha are set.
    UIBase::SetVisibility(true);
    auto* node = Node();
    if (node == nullptr) {
        return;
    }
    auto rect = Platform::RectTransform::Of(*node);
    auto sequence = Platform::Tween::Sequence();
    sequence.SetLink(*node);
    switch (animationOpen_) {
        case AnimationType::Left:
        case AnimationType::Right:
        case AnimationType::Top:
        case AnimationType::Down:
            if (rect) {
                // Placed off screen first, so the slide to zero has the same start wherever the
                // view was left.
                rect->SetAnchoredPosition(OffScreen(animationOpen_));
                sequence.Join(PositionTo(rect, {}, animationTime_));
            }
            break;
        case AnimationType::Middle:
            if (rect) {
                const auto screen = ScaledScreen();
                rect->SetSizeDelta({screen.x * 0.5f, screen.y * 0.5f});
                sequence.Join(SizeTo(rect, {}, animationTime_));
            }
            break;
        case AnimationType::None:
            break;
    }
    if (useAlpha_) {
        if (auto group = Group()) {
            group->SetAlpha(0.0f);
            sequence.Join(AlphaTo(group, 1.0f, animationTime_ * 0.5f));
        }
    }
    animationSequence_ = sequence;
}

void UIBaseAnimated::Hide() {
    CheckType(animationClose_);
    animationSequence_.Kill(false);
    auto* node = Node();
    // An inactive view has nothing to play, so it is switched off at once and no closing phase
    // begins.
    if (node == nullptr || !node->ActiveSelf()) {
        closing_ = false;
        UIBase::SetVisibility(false);
        return;
    }
    closing_ = true;
    auto rect = Platform::RectTransform::Of(*node);
    auto sequence = Platform::Tween::Sequence();
    sequence.SetLink(*node);
    switch (animationClose_) {
        case AnimationType::Left:
        case AnimationType::Right:
        case AnimationType::Top:
        case AnimationType::Down:
            if (rect) {
                sequence.Join(PositionTo(rect, OffScreen(animationClose_), animationTime_ * 0.5f));
            }
            break;
        case AnimationType::Middle:
            if (rect) {
                // Returned to zero first, because a slide in that was cut short may have left the
                // view away from its resting place.
                rect->SetAnchoredPosition({});
                const auto screen = ScaledScreen();
                sequence.Join(SizeTo(rect, {screen.x * 0.25f, screen.y * 0.25f}, animationTime_ * 0.5f));
            }
            break;
        case AnimationType::None:
            break;
    }
    if (useAlpha_) {
        if (auto group = Group()) {
            sequence.Join(AlphaTo(group, 0.0f, animationTime_ * 0.25f));
        }
    }
    // The sequence is linked to the node and owned by the runner, so the view outlives it.
    sequence.OnComplete([this] {
        // Cleared before the object goes inactive, so hide hooks that ask IsClosing() get false.
        closing_ = false;
        UIBase::SetVisibility(false);
    });
    // Kept so that the next Show or Hide can kill it.
    animationSequence_ = sequence;
}

const Platform::SerializedMembers<UIBaseAnimated>& UIBaseAnimated::Serialized() {
    using M = Platform::SerializedMembers<UIBaseAnimated>;
    static const M members{M::Member<&UIBaseAnimated::animationOpen_>("_animationOpen"),
                           M::Member<&UIBaseAnimated::animationClose_>("_animationClose"),
                           M::Member<&UIBaseAnimated::animationTime_>("_animationTime"),
                           M::Member<&UIBaseAnimated::useAlpha_>("_useAlpha")};
    return members;
}

}  // namespace Client
