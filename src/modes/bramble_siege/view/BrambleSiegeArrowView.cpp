/*
 * Flies one arrow along an arc by recomputing its place each frame from the shot's record, whose
 * time is advanced elsewhere. Init starts a flight and Step either moves the arrow or ends the
 * flight through the release callback.
 */
#include "modes/bramble_siege/view/BrambleSiegeArrowView.h"

#include <algorithm>
#include <cmath>

#include "modes/bramble_siege/model/BrambleSiegeUnit.h"
#include "platform/SceneNode.h"
#include "platform/math/Quaternion.h"

namespace BrambleSiege {

BrambleSiegeArrowView::BrambleSiegeArrowView() : Platform::Component(Platform::ComponentUpdates::Update) {}
BrambleSiegeArrowView::~BrambleSiegeArrowView() = default;

void BrambleSiegeArrowView::Init(Platform::Vector3 sourcePosition, ArrowInfo arrow, ReleaseAction release) {
    source_ = sourcePosition;
    arrow_ = std::move(arrow);
    release_ = std::move(release);
    const float y0 = source_.y;
    // Start of the arc parameter, which runs from n_ to 1 and peaks at zero. For a source height
    // of 2.5, n_ is -0.5 and d_ is 1.5, so the peak comes a third of the way through.
    n_ = y0 > 0.0f ? -std::sqrt(y0 / YMax) : -1.0f;
    d_ = 1.0f - n_;
    if (Node() != nullptr) {
        // Placed at the source before the first step, so the first heading is not measured from
        // where the pooled node last lay.
        Node()->GetTransform().SetPosition(source_);
    }
    Step();
}

void BrambleSiegeArrowView::Update() {
    if (arrow_) {
        Step();
    }
}

void BrambleSiegeArrowView::Step() {
    if (!arrow_ || Node() == nullptr) {
        return;
    }
    if (arrow_->Time >= arrow_->Duration) {
        // Once released the arrow waits in the pool until it is fired again.
        auto release = std::move(release_);
        arrow_.reset();
        release_ = {};
        if (release) {
            release(std::static_pointer_cast<BrambleSiegeArrowView>(shared_from_this()));
        }
        return;
    }
    const float t = arrow_->Time / arrow_->Duration;
    const float c = std::clamp(t, 0.0f, 1.0f);
    // Read on each step, so the arrow follows a moving unit.
    const Platform::Vector3 target = arrow_->Target ? arrow_->Target->Position() : source_;
    const float x = source_.x + c * (target.x - source_.x);
    const float z = source_.z + c * (target.z - source_.z);
    const float arc = d_ * t + n_;
    // Top height is 11 where arc is 0; at arc 1 it comes down to Y1.
    const float y = YMax * (1.0f - arc * arc) + Y1;
    Platform::Transform& transform = Node()->GetTransform();
    const Platform::Vector3 next{x, y, z};
    const Platform::Vector3 move = next - transform.Position();
    // Too short a move gives no usable direction, so position and rotation stay as they are.
    if (move.SqrMagnitude() < 1e-10f) {
        return;
    }
    transform.SetPosition(next);
    transform.SetRotation(Platform::Quaternion::LookRotation(move));
}

const Platform::SerializedMembers<BrambleSiegeArrowView>& BrambleSiegeArrowView::Serialized() {
    using M = Platform::SerializedMembers<BrambleSiegeArrowView>;
    static const M members{};
    return members;
}

}  // namespace BrambleSiege
