#pragma once
// An archer of the lobby scenery: idles for a while, swings at a target in range, turns to it
// and shoots an arcing arrow, over and over, unless a timeline has taken it over.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
}

namespace Client {

class AimTarget;

class LobbyArcherShooter final : public Platform::Component {
public:
    enum class AttackState : int32_t { Idle = 0, Swing = 1, Attack = 2 };

    LobbyArcherShooter();
    ~LobbyArcherShooter() override;

    // Taking the archer over or giving it back restarts the cycle from idle.
    void IsControlledByTimeline(bool flag);

    AimTarget* ChooseTarget();
    void StartIdle();
    void StartSwing();
    void StartAttack();
    void ShootProjectile(Platform::Vector3 startPosition, Platform::Quaternion startRotation,
                         Platform::Vector3 targetPosition);

    AttackState NextState() const { return nextState_; }
    float NextStateTime() const { return nextStateTime_; }
    AimTarget* CurrentTarget() const { return currentTarget_; }

    std::weak_ptr<Platform::Animator> animator_;
    Platform::NodeHandle projectileTransform_;
    float attackRange_ = 10.0f;
    float minWaitTime_ = 1.0f;
    float maxWaitTime_ = 3.0f;
    float swingDuration_ = 1.0f;
    float postSwingDuration_ = 1.0f;
    float lookAtSpeed_ = 1.0f;
    std::shared_ptr<const Platform::NodeTemplate> projectileTemplate_;

    static const Platform::SerializedMembers<LobbyArcherShooter>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetAnimation(bool attack);
    void TurnTo(Platform::Vector3 target);
    bool IsTargetLive(const AimTarget* target) const;

    float sqrAttackRange_ = 0.0f;
    std::vector<int32_t> candidates_;
    float nextStateTime_ = 0.0f;
    AttackState nextState_ = AttackState::Idle;
    AimTarget* currentTarget_ = nullptr;
    float disabledAt_ = -1.0f;
    bool controlledByTimeline_ = false;
    Platform::TweenHandle lookTween_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::LobbyArcherShooter, "Client.LobbyArcherShooter")
