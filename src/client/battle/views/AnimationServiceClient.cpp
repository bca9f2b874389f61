/*
 * Plays unit animations on the client for the battle code and answers its questions about their
 * timing. Timings come from the shared animation registry by unit key and animation type; playback
 * goes from the unit to its view and on to the view's animator. Most playback calls do nothing
 * when the view or animator is absent, so the battle can run without them. Initialize must come
 * first, because it fetches the services the other methods use and subscribes to the kill and
 * battle-end events.
 */
#include "client/battle/views/AnimationServiceClient.h"

#include "battle/content/CharacterAnimationSharedDataRegistry.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/Unit.h"
#include "client/battle/driver/SystemsManagerUpdater.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewService.h"
#include "client/core/ServiceBus.h"

namespace Client {

using Battle::CharacterAnimationType;
using FixMath::F64;

// Two battle steps, kept in fixed point so that it compares directly with battle time.
const F64 AnimationServiceClient::IdleTimeoutSeconds = F64(2) * Battle::SystemsManager::TimeStep;

AnimationServiceClient::AnimationServiceClient() = default;

AnimationServiceClient::~AnimationServiceClient() {
    // An instance that was never initialized has nothing to remove. Otherwise both handlers must
    // go, since the bus was given this object's address.
    if (subscribed_) {
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<Battle::EventUnitKilled>(this, &AnimationServiceClient::OnUnitKilled);
        bus.Unsubscribe<Battle::EventBattleFinished>(this, &AnimationServiceClient::OnBattleFinished);
    }
}

void AnimationServiceClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    registry_ = serviceLocator.GetInstance<Battle::CharacterAnimationSharedDataRegistry>();
    battleTimeManager_ = serviceLocator.GetInstance<Battle::BattleTimeManager>();
    // The result is dropped; the call matters only for having the updater resolved at this point.
    serviceLocator.GetInstance<SystemsManagerUpdater>();
    viewService_ = serviceLocator.GetInstance<ViewService>();
    // The battle's events reach the client bus after the battle's own handlers ran.
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Battle::EventUnitKilled>(this, &AnimationServiceClient::OnUnitKilled);
    bus.Subscribe<Battle::EventBattleFinished>(this, &AnimationServiceClient::OnBattleFinished);
    // Set after both subscriptions are made, because the destructor takes it to mean that both
    // exist.
    subscribed_ = true;
}

// The other duration overloads end up here. Zero stands for a missing entry, so a caller cannot
// tell it from an entry whose duration is zero.
F64 AnimationServiceClient::GetAnimationDuration(const std::string& key, CharacterAnimationType type) const {
    const Battle::CharacterAnimationSharedData* data = registry_->Get(key, type);
    return data != nullptr ? data->Duration : F64::Zero;
}

F64 AnimationServiceClient::GetAnimationDuration(Battle::Unit& unit, CharacterAnimationType type) {
    return GetAnimationDuration(unit.Config->Key(), type);
}

F64 AnimationServiceClient::GetSwingDuration(Battle::Unit& unit, CharacterAnimationType type) {
    const Battle::CharacterAnimationSharedData* data = registry_->Get(unit.Config->Key(), type);
    return data != nullptr ? data->SwingDuration : F64::Zero;
}

std::optional<F64> AnimationServiceClient::GetSwingProportion(Battle::Unit& unit, CharacterAnimationType type) {
    return GetSwingProportion(unit.Config->Key(), type);
}

// Gives the swing as a fraction of the whole animation: a swing of 0.3 in a duration of 1.2 gives
// 0.25. A missing entry yields an empty optional and not zero, so callers can tell "no data" from
// "no swing".
std::optional<F64> AnimationServiceClient::GetSwingProportion(const std::string& key, CharacterAnimationType type) {
    const Battle::CharacterAnimationSharedData* data = registry_->Get(key, type);
    if (data == nullptr) {
        return std::nullopt;
    }
    return data->SwingDuration / data->Duration;
}

void AnimationServiceClient::SetAnimation(Battle::Unit& unit, CharacterAnimationType type, F64 overrideDuration) {
    Play(unit, type, overrideDuration);
}

// Both SetAnimation overloads meet here. The duration changes from fixed point to float only at
// this last step, on its way to the animator, so no float flows back into battle values.
void AnimationServiceClient::Play(const Battle::Unit& unit, CharacterAnimationType type, F64 duration) {
    UnitView* view = nullptr;
    if (!viewService_->TryGetView(unit, view)) return;
    if (auto animator = view->Animator()) animator->SetAnimation(unit, type, 0.0f, duration.Float());
}

// Without an explicit duration, the registry's own is used, which is zero when the type has no
// entry.
void AnimationServiceClient::SetAnimation(const Battle::Unit& unit, CharacterAnimationType type) {
    Play(unit, type, GetAnimationDuration(unit, type));
}

F64 AnimationServiceClient::GetAnimationDuration(const Battle::Unit& unit, CharacterAnimationType type) const {
    return GetAnimationDuration(unit.Config->Key(), type);
}

void AnimationServiceClient::ResetAnimation(Battle::Unit& unit, CharacterAnimationType type, bool isSetPrevAnimation) {
    UnitView* view = nullptr;
    if (!viewService_->TryGetView(unit, view)) return;
    if (auto animator = view->Animator()) animator->RemoveAnimation(unit, type, isSetPrevAnimation);
}

void AnimationServiceClient::ForceSetAnimationFlag(Battle::Unit& unit, bool flag) {
    UnitView* view = nullptr;
    if (!viewService_->TryGetView(unit, view)) return;
    if (auto animator = view->Animator()) animator->forceSetAnimation = flag;
}

void AnimationServiceClient::UnFreeze(Battle::Unit& unit) {
    UnitView* view = nullptr;
    if (!viewService_->TryGetView(unit, view)) return;
    if (auto animator = view->Animator()) animator->IsFrozen = false;
}

// Keeps no memory of having gone idle, so it sets Idle again on each call for as long as the
// conditions hold.
void AnimationServiceClient::UpdateIdle(Battle::Unit& unit) {
    if (unit.GetMovePosition().has_value()) return;
    const F64 now = battleTimeManager_->time;
    // A unit without a default attack state counts as having set its target at time zero, so it
    // can go idle once the battle is more than two steps old.
    const F64 targetSet = unit.DefaultAttackState ? unit.DefaultAttackState->TargetSetTimestamp : F64::Zero;
    // The comparison is strict: with a target set at step 10, step 12 gives exactly two steps and
    // does not pass, while step 13 does.
    if (now - targetSet > IdleTimeoutSeconds) {
        SetAnimation(unit, CharacterAnimationType::Idle);
    }
}

// Swaps Ulta for Ulta2. Unlike the other methods it uses GetView, so it expects the unit to have a
// view.
void AnimationServiceClient::UpdateTeleport(Battle::Unit& unit) {
    UnitView& view = viewService_->GetView(unit);
    auto animator = view.Animator();
    // Checked before anything is removed, so a unit without Ulta2 keeps its running Ulta.
    if (!animator || !animator->GetAnimation(CharacterAnimationType::Ulta2)) return;
    // Passes false for isSetPrevAnimation because the next line sets the following animation
    // itself.
    animator->RemoveAnimation(unit, CharacterAnimationType::Ulta, false);
    SetAnimation(unit, CharacterAnimationType::Ulta2);
}

void AnimationServiceClient::OnUnitKilled(const Battle::EventUnitKilled& e) {
    Battle::Unit& unit = *e.Unit;
    // Unfreezes first, so that a unit killed while frozen does not enter its death animation with
    // the flag still set.
    UnFreeze(unit);
    // Read once and used twice, so the animation and the hiding of the body get the same time: a
    // death of 1.5 passes 1.5 to both.
    const F64 death = GetAnimationDuration(unit, CharacterAnimationType::Death);
    SetAnimation(unit, CharacterAnimationType::Death, death);
    UnitView* view = nullptr;
    if (viewService_->TryGetView(unit, view)) view->HideBody(death.Float());
}

void AnimationServiceClient::OnBattleFinished(const Battle::EventBattleFinished& e) {
    if (e.Battlefield == nullptr) return;
    for (Battle::Unit* unit : e.Battlefield->Units) {
        // Inactive units are skipped, so a unit that is no longer active is not given a new
        // animation at the end.
        if (!unit->IsActive()) continue;
        // Only the winner's group celebrates; if Winner matches no unit's group, all active units
        // go to Idle.
        SetAnimation(*unit, unit->Group == e.Winner ? CharacterAnimationType::Victory : CharacterAnimationType::Idle);
    }
}

}  // namespace Client
