/*
 * Moves a fixed ring of element views along one axis and gives a view that leaves at one end a new
 * place and data entry at the other. SetContent must come first: it lays out the views, binds the
 * first entries and sets the two end views that recycling measures from. After that, Update and
 * OnDrag both pass a signed distance to AddMovement, which shifts the views and calls MoveToEnd or
 * MoveToStart. Those two keep the end views and the data window in step and raise
 * OnElementSwitched so that a listener can fill the view.
 */
#include "client/ui/framework/UISlotMachine.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "platform/math/FloatMath.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

namespace Client {

using Platform::FloatMath;
using Platform::Vector2;

// The argument is unused; its type only selects this overload. The table is static, so the
// returned span stays valid after the call.
std::span<const std::pair<std::string_view, UISlotMachine::Movement>> SerializedEnumNames(
    UISlotMachine::Movement) {
    using E = UISlotMachine::Movement;
    static constexpr std::pair<std::string_view, E> names[] = {{"Horizontal", E::Horizontal},
                                                               {"Vertical", E::Vertical}};
    return names;
}

UISlotMachine::UISlotMachine() : Component(Platform::ComponentUpdates::Update) {}
UISlotMachine::~UISlotMachine() = default;

// The enum can hold another number because SetMovement casts a plain int. Callers check before
// touching positions, so a bad value throws and leaves the views as they were.
void UISlotMachine::CheckMovement() const {
    if (movement_ != Movement::Horizontal && movement_ != Movement::Vertical) {
        throw Ember::ArgumentOutOfRangeException("_movement");
    }
}

// Handles a single step past either end, not a full modulo: with 10 entries, 10 becomes 0 and -1
// becomes 9, but 12 also becomes 0. Callers therefore move by one at a time.
int32_t UISlotMachine::Wrap(int32_t index) const {
    if (index >= maxElementsCount_)
        return 0;
    if (index < 0)
        return maxElementsCount_ - 1;
    return index;
}

void UISlotMachine::SetContent(const std::vector<std::shared_ptr<Platform::RectTransform>>& elements,
                               int32_t maxElementsCount) {
    CheckMovement();
    elements_.clear();
    // The views must not be null, as they are dereferenced below. Index is the view's fixed place
    // in the ring and does not change when the view is recycled.
    for (size_t i = 0; i < elements.size(); ++i)
        elements_.push_back({elements[i], static_cast<int32_t>(i)});
    maxElementsCount_ = maxElementsCount;
    const int32_t start = 0;
    int32_t data = start < 0 ? maxElementsCount_ + start : start;
    for (size_t k = 0; k < elements_.size(); ++k) {
        auto& rt = *elements_[k].Rt;
        Vector2 position = rt.AnchoredPosition();
        // Views are laid edge to edge from zero. With size 100 the third sits at x = 200, or at y
        // = -200 in a vertical reel, where later entries lie lower.
        const float at = static_cast<float>(k) * elementSize_;
        if (movement_ == Movement::Vertical) {
            position.y = -at;
        } else {
            position.x = at;
        }
        rt.SetAnchoredPosition(position);
        OnElementSwitched.Raise(elements_[k].Index, data);
        // Entries repeat when there are more views than data: 5 views over 3 entries show 0, 1, 2,
        // 0, 1.
        data = Wrap(data + 1);
    }
    first_ = elements_.empty() ? nullptr : elements_.front().Rt;
    last_ = elements_.empty() ? nullptr : elements_.back().Rt;
    startIndex_ = start;
    // The next view recycled at the end shows endIndex_ + 1, so numbering follows on from the last
    // view only with one view more than the visible count. With 3 visible and 4 views, the last
    // shows 3 and the next gets 4.
    endIndex_ = start + visibleElementsCount_;
}

void UISlotMachine::Update() {
    if (!enabled_)
        return;
    const float dt = Platform::Time::DeltaTime();
    float amount = 0.0f;
    if (isSmoothDampMode_) {
        // targetVelocity_ stays at zero, so this lets a fling die away. ref_ carries the damping
        // state between frames and has to be reset together with the velocity.
        currentVelocity_ =
            FloatMath::SmoothDamp(currentVelocity_, targetVelocity_, ref_, smoothTime_, maxVelocity_, dt);
        currentVelocity_ = FloatMath::Clamp(currentVelocity_, -maxVelocity_, maxVelocity_);
        // The velocity counts as a distance per frame here and is not multiplied by dt, unlike
        // speed_ below.
        amount = currentVelocity_;
    } else if (!useAmount_) {
        amount = speed_ * dt;
    } else if (movementAmount_ > 0.0f) {
        amount = speed_ * dt;
        // The budget shrinks by distance whatever the direction: speed -600 with dt 0.01 moves by
        // -6 and takes 6 off.
        movementAmount_ -= std::abs(amount);
    }
    AddMovement(amount);
}

void UISlotMachine::AddMovement(float movementAmount) {
    if (movementAmount == 0.0f || std::isnan(movementAmount))
        return;
    CheckMovement();
    const bool vertical = movement_ == Movement::Vertical;
    const float sign = movementAmount < 0.0f ? -1.0f : 1.0f;
    float remaining = std::abs(movementAmount);
    const auto viewport = viewport_.lock();
    const Vector2 viewportSize = viewport ? viewport->SizeDelta() : Vector2{};
    while (remaining > 0.0f) {
        // Splits a long move so that views cross an edge in small steps: 2.5 with step 1 becomes
        // 1, 1 and 0.5. step_ must be above zero, or remaining would never shrink and the loop
        // would not end.
        const float step = std::min(step_, remaining);
        remaining -= step;
        for (size_t i = 0; i < elements_.size(); ++i) {
            auto& rt = *elements_[i].Rt;
            Vector2 position = rt.AnchoredPosition();
            if (vertical) {
                position.y += sign * step;
            } else {
                position.x += sign * step;
            }
            rt.SetAnchoredPosition(position);
            if (vertical) {
                // A view is recycled once it is a full element beyond the near edge, or past the
                // viewport size on the far side. The position is read again for the second test
                // because MoveToEnd may just have changed it.
                if (rt.AnchoredPosition().y > elementSize_)
                    MoveToEnd(i);
                if (rt.AnchoredPosition().y < -viewportSize.y)
                    MoveToStart(i);
            } else {
                if (rt.AnchoredPosition().x + elementSize_ < 0.0f)
                    MoveToEnd(i);
                if (rt.AnchoredPosition().x > viewportSize.x)
                    MoveToStart(i);
            }
        }
    }
}

void UISlotMachine::MoveToEnd(size_t entry) {
    auto& view = elements_[entry];
    Vector2 position = view.Rt->AnchoredPosition();
    if (movement_ == Movement::Vertical) {
        position.y = last_->AnchoredPosition().y - elementSize_;
    } else {
        position.x = last_->AnchoredPosition().x + elementSize_;
    }
    view.Rt->SetAnchoredPosition(position);
    startIndex_ = Wrap(startIndex_ + 1);
    endIndex_ = Wrap(endIndex_ + 1);
    last_ = view.Rt;
    // The views keep their cyclic order in elements_, so the one after the moved view is the new
    // first. With 4 views, moving entry 3 makes entry 0 the first.
    first_ = elements_[(entry + 1) % elements_.size()].Rt;
    // Raised last, so a listener that reads the indices or end views already sees the new state.
    OnElementSwitched.Raise(view.Index, endIndex_);
}

void UISlotMachine::MoveToStart(size_t entry) {
    auto& view = elements_[entry];
    Vector2 position = view.Rt->AnchoredPosition();
    if (movement_ == Movement::Vertical) {
        position.y = first_->AnchoredPosition().y + elementSize_;
    } else {
        position.x = first_->AnchoredPosition().x - elementSize_;
    }
    view.Rt->SetAnchoredPosition(position);
    startIndex_ = Wrap(startIndex_ - 1);
    endIndex_ = Wrap(endIndex_ - 1);
    first_ = view.Rt;
    last_ = elements_[(entry + elements_.size() - 1) % elements_.size()].Rt;
    OnElementSwitched.Raise(view.Index, startIndex_);
}

void UISlotMachine::OnDrag(Platform::PointerEventData& data) {
    if (!enabled_)
        return;
    // Taking hold of the reel cancels a running fling, so the release starts from rest.
    currentVelocity_ = 0.0f;
    ref_ = 0.0f;
    // The horizontal delta in both orientations, as the reel has always taken it.
    AddMovement(FloatMath::Clamp(data.Delta.x, -maxVelocity_, maxVelocity_));
}

void UISlotMachine::OnEndDrag(Platform::PointerEventData& data) {
    if (!enabled_)
        return;
    CheckMovement();
    // The last drag delta becomes the fling: 20 with factor 1.5 adds 30. Only smooth damp mode
    // turns this velocity into movement.
    currentVelocity_ += (movement_ == Movement::Vertical ? data.Delta.y : data.Delta.x) * speedDelta_;
}

float UISlotMachine::CalculateAmount(int32_t currentIndex, int32_t targetIndex) const {
    if (!useAmount_ || targetIndex == currentIndex)
        return 0.0f;
    int32_t steps = 0;
    if (speed_ > 0.0f) {
        // A positive speed counts down through the entries and a negative one counts up, wrapping
        // at the end. With 10 entries, going from 7 to 3 takes 4 steps at positive speed and 6 at
        // negative. The result has no sign, as movementAmount_ expects.
        steps = targetIndex < currentIndex ? currentIndex - targetIndex
                                           : currentIndex - targetIndex + maxElementsCount_;
    } else if (speed_ < 0.0f) {
        steps = targetIndex < currentIndex ? targetIndex - currentIndex + maxElementsCount_
                                           : targetIndex - currentIndex;
    }
    return static_cast<float>(steps) * elementSize_;
}

void UISlotMachine::SetSmoothDampMode(bool isEnabled) {
    // Switches the whole reel as well as the mode: after passing false, it neither moves nor takes
    // drags until SetMovementEnabled(true).
    enabled_ = isEnabled;
    isSmoothDampMode_ = isEnabled;
    currentVelocity_ = 0.0f;
    ref_ = 0.0f;
}

const Platform::SerializedMembers<UISlotMachine>& UISlotMachine::Serialized() {
    using T = UISlotMachine;
    using M = Platform::SerializedMembers<T>;
    // Built once, on the first call. It lists settings only; velocity, indices and views are
    // run-time state and are left out.
    static const M members{M::Member<&T::viewport_>("_viewport"),
                           M::Member<&T::elementSize_>("_elementSize"),
                           M::Member<&T::visibleElementsCount_>("_visibleElementsCount"),
                           M::Member<&T::movement_>("_movement"),
                           M::Member<&T::speed_>("_speed"),
                           M::Member<&T::useAmount_>("_useAmount"),
                           M::Member<&T::movementAmount_>("_movementAmount"),
                           M::Member<&T::enabled_>("_enabled"),
                           M::Member<&T::isSmoothDampMode_>("_isSmoothDampMode"),
                           M::Member<&T::maxVelocity_>("_maxVelocity"),
                           M::Member<&T::smoothTime_>("_smoothTime"),
                           M::Member<&T::speedDelta_>("_speedDelta"),
                           M::Member<&T::step_>("_step")};
    return members;
}

}  // namespace Client
