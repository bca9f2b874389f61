/*
 * Flies an effect toward a pivot that may itself be moving, reports the hit and then waits before
 * completing. Init sets start, target, speed and callback, Restart clears the hit flag and replays
 * the particles, and Update moves the node until Hit takes over. OnCreate must have run before
 * Init, which uses the view service found there.
 */
#include "client/battle/views/MoveToPosVFX.h"

#include "battle/world/Unit.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewService.h"
#include "client/core/ServiceLocator.h"
#include "client/util/F64Convert.h"
#include "platform/Engine.h"
#include "platform/math/Vector3.h"
#include "platform/time/Time.h"

namespace Client {

namespace {
constexpr float HitDistance = 0.001f;
}

MoveToPosVFX::MoveToPosVFX() : AbstractVFX(Platform::ComponentUpdates::Update) {}
MoveToPosVFX::~MoveToPosVFX() = default;

void MoveToPosVFX::OnCreate() { viewService_ = ServiceLocator::Instance().GetInstance<ViewService>(); }

void MoveToPosVFX::Init(Battle::Unit& source, Battle::Unit& target, std::string pivotKey, FixMath::F64 speed,
                        HitCallback onHit) {
    // Replaces the serialized speed, which therefore counts only until the first Init.
    speed_ = speed.Float();
    if (Node() != nullptr) Node()->GetTransform().SetPosition(F64Convert::ToEngine(source.Position));
    targetUnitView_ = &viewService_->GetView(target);
    pivotKey_ = std::move(pivotKey);
    onHitCallback_ = std::move(onHit);
}

void MoveToPosVFX::Restart() {
    for (const auto& weak : systems_) {
        if (auto system = weak.lock()) {
            system->Clear(true);
            system->Play(true);
        }
    }
    timestamp_ = 0.0f;
    isHitHappened_ = false;
    SetTurnOffObjectsActive(true);
}

void MoveToPosVFX::SetTurnOffObjectsActive(bool active) const {
    for (const auto& handle : turnOffObjectsOnHit_) {
        if (Platform::SceneNode* node = handle.Get()) Platform::Engine::Current()->SetActive(*node, active);
    }
}

void MoveToPosVFX::Update() {
    const float now = Platform::Time::GameTime();
    if (isHitHappened_) {
        if (lifetimeAfterHit_ >= 0.0f && now > timestamp_) CallOnComplete();
        return;
    }
    if (targetUnitView_ == nullptr || Node() == nullptr) return;
    auto& transform = Node()->GetTransform();
    // The pivot is read again each frame so the effect homes in on a moving target. MoveTowards
    // never overshoots: at speed 10 and a 0.02 s frame the step is 0.2, so from 0.15 away it lands
    // exactly on the pivot and hits.
    const Platform::Vector3 target = targetUnitView_->GetPivot(pivotKey_).Position();
    const Platform::Vector3 moved =
        Platform::Vector3::MoveTowards(transform.Position(), target, speed_ * Platform::Time::DeltaTime());
    transform.SetPosition(moved);
    if (Platform::Vector3::Distance(moved, target) < HitDistance) Hit();
}

void MoveToPosVFX::Hit() {
    // Set before the callback runs, so IsHitHappened already answers true inside it.
    isHitHappened_ = true;
    SetTurnOffObjectsActive(false);
    if (onHitCallback_) onHitCallback_(*this);
    if (lifetimeAfterHit_ > 0.0f) {
        // With the default 3 seconds, a hit at time 12 completes on the first update after 15.
        timestamp_ = Platform::Time::GameTime() + lifetimeAfterHit_;
    } else {
        CallOnComplete();
    }
}

const Platform::SerializedMembers<MoveToPosVFX>& MoveToPosVFX::Serialized() {
    using M = Platform::SerializedMembers<MoveToPosVFX>;
    static const M members{
        M::Member<&MoveToPosVFX::systems_>("_systems"),
        M::Member<&MoveToPosVFX::lifetimeAfterHit_>("_lifetimeAfterHit"),
        M::Member<&MoveToPosVFX::turnOffObjectsOnHit_>("_turnOffObjectsOnHit"),
        M::Member<&MoveToPosVFX::speed_>("_speed"),
    };
    return members;
}

}  // namespace Client
