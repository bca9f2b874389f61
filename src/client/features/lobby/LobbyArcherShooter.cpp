/*
 * Drives an archer through a timed loop of waiting, swinging and shooting at a random target in
 * range. Update enters the state in nextState_ once game time has passed nextStateTime_, and each
 * Start method then sets the pair for the next one. Targets come from the list that AimTarget
 * keeps, and arrows from the current arrow pool. A timeline can suspend the loop, and disabling
 * the archer shifts its schedule.
 */
#include "client/features/lobby/LobbyArcherShooter.h"

#include <algorithm>

#include "client/features/lobby/AimTarget.h"
#include "client/features/lobby/LobbyArrow.h"
#include "platform/EngineRandom.h"
#include "platform/anim/Animator.h"
#include "platform/time/Time.h"

namespace Client {

LobbyArcherShooter::LobbyArcherShooter() : Platform::Component(Platform::ComponentUpdates::Update) {}
LobbyArcherShooter::~LobbyArcherShooter() = default;

void LobbyArcherShooter::OnCreate() {
    // The animator keeps its parameters and state while its node is inactive, so an archer
    // hidden with the lobby comes back mid-swing.
    sqrAttackRange_ = attackRange_ * attackRange_;
    if (projectileTemplate_ != nullptr) {
        if (const auto pool = ILobbyArrowPool::Current()) pool->EnsurePool(projectileTemplate_);
    }
}

// A setter, despite its name. Both taking and giving back control reset the schedule, so a
// released archer begins with a fresh idle wait instead of finishing an old swing.
void LobbyArcherShooter::IsControlledByTimeline(bool flag) {
    controlledByTimeline_ = flag;
    nextState_ = AttackState::Idle;
    nextStateTime_ = 0.0f;
}

// With a wait of 2 s, a swing of 0.5 and a post-swing of 1, an idle begun at 10 leads to the swing
// just after 12, the arrow after 12.5 and the next idle after 13.5.
void LobbyArcherShooter::Update() {
    if (controlledByTimeline_) return;
    if (Platform::Time::GameTime() <= nextStateTime_) return;
    switch (nextState_) {
        case AttackState::Idle:
            StartIdle();
            break;
        case AttackState::Swing:
            StartSwing();
            break;
        case AttackState::Attack:
            StartAttack();
            break;
    }
}

void LobbyArcherShooter::StartIdle() {
    SetAnimation(false);
    nextStateTime_ = Platform::Time::GameTime() + Platform::EngineRandom::Range(minWaitTime_, maxWaitTime_);
    nextState_ = AttackState::Swing;
}

void LobbyArcherShooter::StartSwing() {
    currentTarget_ = ChooseTarget();
    // State and time stay as they are, so the search is repeated on each Update until a target
    // comes into range.
    if (currentTarget_ == nullptr) return;
    SetAnimation(true);
    TurnTo(currentTarget_->Node()->GetTransform().Position());
    nextState_ = AttackState::Attack;
    nextStateTime_ = Platform::Time::GameTime() + swingDuration_;
}

void LobbyArcherShooter::StartAttack() {
    // The target may have been disabled or destroyed during the swing; another one in range is
    // then shot at instead.
    if (!IsTargetLive(currentTarget_)) currentTarget_ = ChooseTarget();
    if (currentTarget_ == nullptr) return;
    const Platform::Vector3 target = currentTarget_->Node()->GetTransform().Position();
    TurnTo(target);
    Platform::Vector3 start;
    Platform::Quaternion rotation = Platform::Quaternion::Identity();
    // Without a launch node the arrow starts from the archer's own position and rotation.
    if (auto* launch = projectileTransform_.Get()) {
        start = launch->GetTransform().Position();
        rotation = launch->GetTransform().Rotation();
    } else if (auto* node = Node()) {
        start = node->GetTransform().Position();
        rotation = node->GetTransform().Rotation();
    }
    ShootProjectile(start, rotation, target);
    nextState_ = AttackState::Idle;
    nextStateTime_ = Platform::Time::GameTime() + postSwingDuration_;
}

// Returns a target whose node exists, or null, so callers may use Node() directly. The stored
// indexes are valid only within this call, as the shared list can change afterwards.
AimTarget* LobbyArcherShooter::ChooseTarget() {
    candidates_.clear();
    auto* node = Node();
    if (node == nullptr) return nullptr;
    const Platform::Vector3 position = node->GetTransform().Position();
    const auto& targets = AimTarget::AimTargets();
    for (size_t i = 0; i < targets.size(); ++i) {
        const auto* target = targets[i]->Node();
        if (target == nullptr) continue;
        // Squared values avoid a square root. With a range of 10 the limit is 100, and a target
        // offset by (6, 0, 8) gives 36 + 64 = 100, which is just out of range.
        if ((target->GetTransform().Position() - position).SqrMagnitude() < sqrAttackRange_) {
            candidates_.push_back(static_cast<int32_t>(i));
        }
    }
    if (candidates_.empty()) return nullptr;
    const auto pick = Platform::EngineRandom::Range(0, static_cast<int32_t>(candidates_.size()));
    return targets[static_cast<size_t>(candidates_[static_cast<size_t>(pick)])];
}

void LobbyArcherShooter::ShootProjectile(Platform::Vector3 startPosition, Platform::Quaternion startRotation,
                                         Platform::Vector3 targetPosition) {
    const auto pool = ILobbyArrowPool::Current();
    // No arrow flies without a pool or template, yet the caller still moves on to its next state.
    if (pool == nullptr || projectileTemplate_ == nullptr) return;
    if (const auto arrow = pool->Take(*projectileTemplate_, startPosition, startRotation)) {
        arrow->SetContent(projectileTemplate_, startPosition, startRotation, targetPosition);
    }
}

void LobbyArcherShooter::OnDisable() {
    disabledAt_ = Platform::Time::GameTime();
    if (lookTween_.IsActive()) lookTween_.Pause();
}

void LobbyArcherShooter::OnEnable() {
    // The schedule does not run on while the lobby is hidden.
    if (disabledAt_ >= 0.0f) {
        nextStateTime_ += Platform::Time::GameTime() - disabledAt_;
        disabledAt_ = -1.0f;
    }
    if (lookTween_.IsActive()) lookTween_.Play();
}

void LobbyArcherShooter::SetAnimation(bool attack) {
    if (const auto animator = animator_.lock()) {
        animator->SetBool("Attack", attack);
        animator->SetBool("Idle", !attack);
    }
}

void LobbyArcherShooter::TurnTo(Platform::Vector3 target) {
    auto* node = Node();
    if (node == nullptr) return;
    // Ends the earlier turn first, so that two tweens do not pull the node in different
    // directions.
    Platform::Tween::Kill(*node);
    const Platform::Vector3 direction = target - node->GetTransform().Position();
    // A target at the archer's own position gives no direction to look in, so the rotation is left
    // alone.
    if (direction.SqrMagnitude() <= 0.0f) return;
    lookTween_ = Platform::Tween::Rotate(node->GetTransform(),
                                         Platform::Quaternion::LookRotation(direction).EulerAngles(), lookAtSpeed_);
}

bool LobbyArcherShooter::IsTargetLive(const AimTarget* target) const {
    if (target == nullptr) return false;
    const auto& targets = AimTarget::AimTargets();
    // The list is searched by address before the pointer is followed, because a destroyed target
    // has left the list and must not be dereferenced. The order of these tests matters.
    return std::find(targets.begin(), targets.end(), target) != targets.end() && target->Node() != nullptr &&
           target->Node()->ActiveInHierarchy();
}

const Platform::SerializedMembers<LobbyArcherShooter>& LobbyArcherShooter::Serialized() {
    using M = Platform::SerializedMembers<LobbyArcherShooter>;
    static const M members{M::Member<&LobbyArcherShooter::animator_>("_animator"),
                           M::Member<&LobbyArcherShooter::projectileTransform_>("_projectileTransform"),
                           M::Member<&LobbyArcherShooter::attackRange_>("_attackRange"),
                           M::Member<&LobbyArcherShooter::minWaitTime_>("_minWaitTime"),
                           M::Member<&LobbyArcherShooter::maxWaitTime_>("_maxWaitTime"),
                           M::Member<&LobbyArcherShooter::swingDuration_>("_swingDuration"),
                           M::Member<&LobbyArcherShooter::postSwingDuration_>("_postSwingDuration"),
                           M::Member<&LobbyArcherShooter::lookAtSpeed_>("_lookAtSpeed"),
                           M::Member<&LobbyArcherShooter::projectileTemplate_>("_projectileTemplate")};
    return members;
}

}  // namespace Client
