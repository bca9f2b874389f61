/*
 * Throws pooled coins with physics and later tweens them to a target point. ThrowCoins takes coins
 * from the pool, gives their bodies an impulse and a spin and arms them with SetContent; the
 * coin's own Update waits for the start time, and StartFlight then switches physics off and runs
 * the tween. The callback at the end of the flight releases the coin for another throw. OnCreate
 * has to run before ThrowCoins, since it builds the pool.
 */
#include "client/battle/effects/CoinThrowController.h"

#include <utility>

#include "client/util/UnitSphereLib.h"
#include "platform/Engine.h"
#include "platform/EngineRandom.h"
#include "platform/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

namespace Client {

CoinThrowElement::CoinThrowElement() : Platform::Component(Platform::ComponentUpdates::Update) {}

CoinThrowElement::~CoinThrowElement() = default;

void CoinThrowElement::SetContent(float waitTime, std::function<void()> deactivationCallback,
                                  Platform::NodeHandle targetPoint, float randomSphereRadius, float animationTime,
                                  std::optional<Platform::Ease> animationEase) {
    // The start is stored as an absolute time: called at 12.0 with a waitTime of 1.5, the flight
    // begins in the first Update at or after 13.5.
    waitTs_ = Platform::Time::RealtimeSinceStartup() + waitTime;
    deactivationCallback_ = std::move(deactivationCallback);
    targetPoint_ = targetPoint;
    randomSphereRadius_ = randomSphereRadius;
    animationTime_ = animationTime;
    animationEase_ = animationEase;
}

void CoinThrowElement::Update() {
    // The sign check is needed beside the time check: the idle value -1 lies below the current
    // time and would otherwise start a flight every frame.
    if (waitTs_ < 0.0f || Platform::Time::RealtimeSinceStartup() < waitTs_) {
        return;
    }
    // Disarmed before the flight, so the next Update does not start a second one.
    waitTs_ = -1.0f;
    StartFlight();
}

void CoinThrowElement::StartFlight() {
    Platform::SceneNode* node = Node();
    if (node == nullptr) return;
    Platform::Vector3 target = Platform::Vector3();
    if (Platform::SceneNode* point = targetPoint_.Get()) {
        target = point->GetTransform().Position();
    }
    target = target + UnitSphereLib::InsideUnitSphere() * randomSphereRadius_;
    // The body would pull the coin off its path.
    if (auto body = node->GetComponent<Platform::Rigidbody>()) {
        body->SetIsKinematic(true);
    }
    Platform::TweenHandle move = Platform::Tween::Move(node->GetTransform(), target, animationTime_);
    if (animationEase_) move.SetEase(*animationEase_);
    // Copied into a local so that the lambda holds its own callback and does not touch this
    // element when the flight ends.
    auto callback = deactivationCallback_;
    Platform::Tween::Sequence()
        .Append(move)
        .AppendCallback([callback] {
            if (callback) callback();
        })
        .SetUpdate(true)
        .SetLink(*node);
}

const Platform::SerializedMembers<CoinThrowElement>& CoinThrowElement::Serialized() {
    using M = Platform::SerializedMembers<CoinThrowElement>;
    static const M members{};
    return members;
}

CoinThrowController::CoinThrowController() : Platform::Component(Platform::ComponentUpdates::None) {}

CoinThrowController::~CoinThrowController() = default;

void CoinThrowController::OnCreate() {
    // Without a template there is no pool, and the loop in ThrowCoins then throws nothing.
    if (template_) {
        pool_ = std::make_unique<ComponentObjectPoolSceneNode<CoinThrowElement>>(template_, root_.Get());
    }
}

void CoinThrowController::ThrowCoins() {
    for (int32_t i = 0; pool_ && i < burstCount_; ++i) {
        std::shared_ptr<CoinThrowElement> coin = pool_->Get();
        Platform::SceneNode* node = coin->Node();
        if (node == nullptr) continue;
        ++coinsOut_;
        if (Platform::SceneNode* spawn = spawnPoint_.Get()) {
            node->GetTransform().SetPosition(spawn->GetTransform().Position());
        }
        const Platform::Vector3 direction =
            UnitSphereLib::GetPointOnRing(coneInnerAngle_, coneOuterAngle_, Platform::Quaternion::Euler(throwOrientation_));
        if (auto body = node->GetComponent<Platform::Rigidbody>()) {
            // Undoes the kinematic state that StartFlight left on a reused coin. A kinematic body
            // does not react to forces, so this has to come before AddForce.
            body->SetIsKinematic(false);
            // Clears the speed left from an earlier throw, which would otherwise add to the new
            // impulse.
            body->SetVelocity({});
            body->AddForce(direction * Platform::EngineRandom::Range(forceAmountMin_, forceAmountMax_),
                           Platform::ForceMode::Impulse);
            body->AddTorque(UnitSphereLib::OnUnitSphere() * Platform::EngineRandom::Range(torqueAmountMin_, torqueAmountMax_),
                            Platform::ForceMode::Impulse);
        }
        // Weak, because the coin stores this callback itself; a strong pointer would make it keep
        // itself alive.
        std::weak_ptr<CoinThrowElement> weak = coin;
        std::weak_ptr<bool> alive = alive_;
        coin->SetContent(
            timeDelay_,
            [this, weak, alive] {
                auto back = weak.lock();
                // The callback may run after the controller is gone, so members are touched only
                // while alive_ exists. It is declared after pool_ and therefore destroyed before
                // it.
                if (back && !alive.expired()) {
                    --coinsOut_;
                    pool_->Release(back);
                }
            },
            targetPoint_, randomSphereRadius_, animationTime_, animationEase_);
    }
    std::weak_ptr<bool> alive = alive_;
    // One timer serves the whole burst: with a delay of 1.5 and a flight of 0.5 it fires after 2
    // seconds. It goes by time alone and does not look at coinsOut_.
    Platform::Tween::Sequence()
        .AppendInterval(timeDelay_ + animationTime_)
        .AppendCallback([this, alive] {
            if (!alive.expired()) ActivateObject();
        })
        .SetUpdate(true);
}

void CoinThrowController::ActivateObject() {
    if (Platform::SceneNode* node = objectToActivate_.Get()) {
        Platform::Engine::Current()->SetActive(*node, true);
    }
}

const Platform::SerializedMembers<CoinThrowController>& CoinThrowController::Serialized() {
    using M = Platform::SerializedMembers<CoinThrowController>;
    static const M members{
        M::Member<&CoinThrowController::burstCount_>("_burstCount"),
        M::Member<&CoinThrowController::template_>("_template"),
        M::Member<&CoinThrowController::root_>("_root"),
        M::Member<&CoinThrowController::spawnPoint_>("_spawnPoint"),
        M::Member<&CoinThrowController::targetPoint_>("_targetPoint"),
        M::Member<&CoinThrowController::coneInnerAngle_>("_coneInnerAngle"),
        M::Member<&CoinThrowController::coneOuterAngle_>("_coneOuterAngle"),
        M::Member<&CoinThrowController::throwOrientation_>("_throwOrientation"),
        M::Member<&CoinThrowController::forceAmountMin_>("_forceAmountMin"),
        M::Member<&CoinThrowController::forceAmountMax_>("_forceAmountMax"),
        M::Member<&CoinThrowController::torqueAmountMin_>("_torqueAmountMin"),
        M::Member<&CoinThrowController::torqueAmountMax_>("_torqueAmountMax"),
        M::Member<&CoinThrowController::timeDelay_>("_timeDelay"),
        M::Member<&CoinThrowController::randomSphereRadius_>("_randomSphereRadius"),
        M::Member<&CoinThrowController::animationTime_>("_animationTime"),
        M::Member<&CoinThrowController::objectToActivate_>("_objectToActivate"),
    };
    return members;
}

}  // namespace Client
