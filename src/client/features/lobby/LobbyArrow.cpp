/*
 * Moves an arrow along a parabola and hands it back to the installed pool on arrival. SetContent
 * fixes the endpoints, the duration and the arc height and clears the hit flag. Update then
 * advances the flight each frame until it calls OnHit. An arrow without content stays still,
 * because the flag starts out set.
 */
#include "client/features/lobby/LobbyArrow.h"

#include <algorithm>
#include <utility>

#include "platform/SceneNode.h"
#include "platform/time/Time.h"

namespace Client {

namespace {

std::shared_ptr<ILobbyArrowPool>& Slot() {
    static std::shared_ptr<ILobbyArrowPool> pool;
    return pool;
}

}  // namespace

ILobbyArrowPool::~ILobbyArrowPool() = default;

std::shared_ptr<ILobbyArrowPool> ILobbyArrowPool::Current() { return Slot(); }

// Gives back the pool that was installed before, so a caller can put it back later.
std::shared_ptr<ILobbyArrowPool> ILobbyArrowPool::Install(std::shared_ptr<ILobbyArrowPool> next) {
    return std::exchange(Slot(), std::move(next));
}

LobbyArrow::LobbyArrow() : Platform::Component(Platform::ComponentUpdates::Update) {}
LobbyArrow::~LobbyArrow() = default;

void LobbyArrow::SetContent(std::shared_ptr<const Platform::NodeTemplate> ownTemplate, Platform::Vector3 startPosition,
                            Platform::Quaternion startRotation, Platform::Vector3 targetPosition) {
    ownTemplate_ = std::move(ownTemplate);
    hitDone_ = false;
    elapsed_ = 0.0f;
    startPosition_ = startPosition;
    targetPosition_ = targetPosition;
    const float distance = Platform::Vector3::Distance(startPosition, targetPosition);
    // With the default fields a 10 unit shot takes 0.04 * 10 = 0.4 seconds and peaks 10 * 0.14 =
    // 1.4 units above the straight line.
    duration_ = durationPerMeter_ * (distance + 0.7f * minBallisticUp_);
    maxBallisticUp_ = minBallisticUp_ + distance * ballisticUpPerMeter_;
    if (auto* node = Node()) {
        node->GetTransform().SetPosition(startPosition);
        node->GetTransform().SetRotation(startRotation);
    }
}

void LobbyArrow::Update() {
    auto* node = Node();
    if (hitDone_ || node == nullptr) return;
    elapsed_ += Platform::Time::DeltaTime();
    const float t = duration_ > 0.0f ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 1.0f;
    // Runs from -1 to 1, so the added height is zero at both ends and full halfway: at t = 0.25
    // rise is -0.5 and the arrow gets 0.75 of the peak.
    const float rise = 2.0f * t - 1.0f;
    const Platform::Vector3 position = Platform::Vector3::Lerp(startPosition_, targetPosition_, t) +
                                       Platform::Vector3::Up() * (maxBallisticUp_ * (1.0f - rise * rise));
    auto& transform = node->GetTransform();
    const Platform::Vector3 previous = transform.Position();
    const Platform::Vector3 back = previous - position;
    // The node's forward axis points back along the path. A frame without movement keeps the old
    // rotation, as a zero vector has no direction.
    if (back.SqrMagnitude() > 0.0f) transform.SetRotation(Platform::Quaternion::LookRotation(back));
    transform.SetPosition(position);
    if (t >= 1.0f) {
        // Set before OnHit so that one flight is returned only once.
        hitDone_ = true;
        OnHit();
    }
}

void LobbyArrow::OnHit() {
    if (const auto pool = ILobbyArrowPool::Current(); pool != nullptr && ownTemplate_ != nullptr) {
        pool->Return(*ownTemplate_, *this, destroyDelay_);
    }
}

const Platform::SerializedMembers<LobbyArrow>& LobbyArrow::Serialized() {
    using M = Platform::SerializedMembers<LobbyArrow>;
    static const M members{M::Member<&LobbyArrow::destroyDelay_>("_destroyDelay"),
                           M::Member<&LobbyArrow::ballisticUpPerMeter_>("_ballisticUpPerMeter"),
                           M::Member<&LobbyArrow::minBallisticUp_>("_minBallisticUp"),
                           M::Member<&LobbyArrow::durationPerMeter_>("_durationPerMeter")};
    return members;
}

}  // namespace Client
