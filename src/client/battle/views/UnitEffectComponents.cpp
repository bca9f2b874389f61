/*
 * Lifts units hit by a puddle and keeps units held in a sleep area playing Float, working on their
 * views rather than on the units. The puddle keeps one record per unit, and each height step finds
 * its node through that record, so a view can be swapped while the unit is in the air. Initialize
 * must run before StartHit, or no view is found, and the hit duration must be set before it too,
 * since the descent is timed from it. Disabling the puddle completes every running sequence and
 * forgets the records. The sleep effect instead polls its state on each update and hands itself
 * back to the pool once no area centres remain.
 */
#include "client/battle/views/UnitEffectComponents.h"

#include <mutex>

#include "battle/combat/SleepMachineState.h"
#include "battle/world/BusEvents.h"
#include "battle/world/CharacterAnimationType.h"
#include "battle/world/Unit.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/views/AnimationServiceClient.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewService.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "platform/Engine.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

namespace {

using Battle::CharacterAnimationType;

// A handle whose node is gone or was never set makes this a no-op.
void SetActive(const Platform::NodeHandle& handle, bool active) {
    if (Platform::SceneNode* node = handle.Get()) Platform::Engine::Current()->SetActive(*node, active);
}

// Only y is written, so whatever moves the node sideways in its parent's space is left alone.
void SetLocalHeight(Platform::SceneNode* node, float height) {
    if (node == nullptr) return;
    Platform::Vector3 p = node->GetTransform().LocalPosition();
    p.y = height;
    node->GetTransform().SetLocalPosition(p);
}

// Keeps the unit floating: its view's animator plays Float for the animation's length.
void PlayFloat(const ViewService& views, const AnimationServiceClient& animations, const Battle::Unit& unit) {
    UnitView* view = nullptr;
    if (!views.TryGetView(unit, view)) return;
    if (auto animator = view->Animator()) {
        const float duration = animations.GetAnimationDuration(unit, CharacterAnimationType::Float).Float();
        // The unit itself is the setter and the priority is 0, so any request of higher priority
        // plays over the floating.
        animator->SetAnimation(unit, CharacterAnimationType::Float, 0.0f, duration);
    }
}

}  // namespace

// WaterMagePuddleVFX

void WaterMagePuddleVFX::UnitTween::Dispose() { Tween.Kill(true); }

WaterMagePuddleVFX::~WaterMagePuddleVFX() = default;

// Services already found are kept, so the call can be repeated on a reused instance. The hit
// object stays hidden until StartHit shows it.
void WaterMagePuddleVFX::Initialize() {
    if (!viewService_) viewService_ = FindService<ViewService>(ServiceLocator::Instance());
    if (!animationServiceClient_) animationServiceClient_ = FindService<AnimationServiceClient>(ServiceLocator::Instance());
    SetActive(hitObject_, false);
}

// Null when the view service, the unit's view or its animator is missing; callers treat these
// cases alike.
Platform::SceneNode* WaterMagePuddleVFX::AnimatorNodeOf(const Battle::Unit& unit) const {
    UnitView* view = nullptr;
    if (!viewService_ || !viewService_->TryGetView(unit, view)) return nullptr;
    auto animator = view->Animator();
    return animator ? animator->Node() : nullptr;
}

// Null units and units without a view or animator node are skipped one by one, and the rest are
// still lifted. Without the animation service a unit rises without the Float request.
void WaterMagePuddleVFX::StartHit(const std::vector<Battle::Unit*>& units) {
    SetActive(hitObject_, true);
    for (const Battle::Unit* unit : units) {
        if (unit == nullptr || !viewService_) continue;
        UnitView* view = nullptr;
        if (!viewService_->TryGetView(*unit, view)) continue;
        auto animator = view->Animator();
        if (!animator || animator->Node() == nullptr) continue;
        if (animationServiceClient_) {
            const float d = animationServiceClient_->GetAnimationDuration(*unit, CharacterAnimationType::Float).Float();
            animator->SetAnimation(*unit, CharacterAnimationType::Float, 0.0f, d);
        }
        Platform::SceneNode& animatorNode = *animator->Node();
        const float from = animatorNode.GetTransform().LocalPosition().y;
        // The height is set in local space, so the distance is divided by the view's vertical
        // scale: at scale 2 the node moves 3.5 local units, which shows as 7.
        const float to = from + MoveUpByDistance / view->Node()->GetTransform().LocalScale().y;

        if (unitTweens_.ContainsKey(unit)) unitTweens_.Item(unit).Tween.Kill();
        // The start value is captured rather than read from the node, and the setter goes through
        // SetHeight with the unit as key. Neither holds a node, which is what lets
        // OnUnitViewChanged redirect a running sequence.
        auto up = Platform::Tween::To([from] { return from; }, [this, unit](float h) { SetHeight(unit, h); }, to,
                                      MoveUpTime);
        auto down = Platform::Tween::To([to] { return to; }, [this, unit](float h) { SetHeight(unit, h); }, from,
                                        MoveDownTime);
        auto sequence = Platform::Tween::Sequence();
        // The descent is placed so that it ends with the hit. With a hit duration of 3 the unit
        // rises from 0 to 0.5, hangs until 2.3 and is down at 3. Below 1.2, the sum of both move
        // times, rise and descent would overlap.
        sequence.Append(up).Insert(hitDuration_ - MoveDownTime, down);
        unitTweens_.SetItem(unit, UnitTween{sequence, animatorNode.Handle(), from});
    }
}

// The unit pointer serves only as a key here. Without a record, or with its node gone, the step
// does nothing.
void WaterMagePuddleVFX::SetHeight(const Battle::Unit* unit, float localHeight) {
    if (const UnitTween* record = unitTweens_.ValueOrNull(unit)) SetLocalHeight(record->ViewTransform.Get(), localHeight);
}

void WaterMagePuddleVFX::OnEnable() {
    ServiceBus::Instance().Subscribe<BusEvents::Abilities::EventUnitViewChanged>(this,
                                                                                 &WaterMagePuddleVFX::OnUnitViewChanged);
}

void WaterMagePuddleVFX::OnDisable() {
    ServiceBus::Instance().Unsubscribe<BusEvents::Abilities::EventUnitViewChanged>(
        this, &WaterMagePuddleVFX::OnUnitViewChanged);
    // Completing a sequence runs its last steps, which still look the records up.
    for (const auto& [unit, record] : unitTweens_) {
        // The loop's records are const, so the kill goes through a copy of the handle, which
        // drives the same sequence.
        Platform::SequenceHandle sequence = record.Tween;
        sequence.Kill(true);
    }
    unitTweens_.Clear();
}

// Carries a lift over to the unit's new view. The view service must already know that view when
// the event arrives, because the new node is looked up there.
void WaterMagePuddleVFX::OnUnitViewChanged(const BusEvents::Abilities::EventUnitViewChanged& e) {
    if (e.Unit == nullptr) return;
    if (!unitTweens_.ContainsKey(e.Unit)) return;
    UnitTween* record = &unitTweens_.Item(e.Unit);
    // The height has to be read before the old node is reset below. If the old node no longer
    // exists, the starting height stands in for it.
    const float current = record->ViewTransform.Get() != nullptr
                              ? record->ViewTransform.Get()->GetTransform().LocalPosition().y
                              : record->PrevHeight;
    // Puts the old node back so that it does not stay raised. With a start of 0 and a current
    // height of 5, the old node returns to 0, the new one begins at 5, and the next step continues
    // from there.
    SetLocalHeight(record->ViewTransform.Get(), record->PrevHeight);
    if (Platform::SceneNode* next = AnimatorNodeOf(*e.Unit)) {
        record->ViewTransform = next->Handle();
        SetLocalHeight(next, current);
    }
}

const Platform::SerializedMembers<WaterMagePuddleVFX>& WaterMagePuddleVFX::Serialized() {
    using M = Platform::SerializedMembers<WaterMagePuddleVFX>;
    // The hit duration is not a template member: it starts at 0 and is set through SetHitDuration.
    static const M members{
        M::Member<&WaterMagePuddleVFX::RestartTargets>("_restartTargets"),
        M::Member<&WaterMagePuddleVFX::lifetime_>("_lifetime"),
        M::Member<&WaterMagePuddleVFX::hitObject_>("_hitObject"),
    };
    return members;
}

// SleepAttackVFX

SleepAttackVFX::~SleepAttackVFX() = default;

void SleepAttackVFX::OnCreate() {
    viewService_ = FindService<ViewService>(ServiceLocator::Instance());
    animationServiceClient_ = FindService<AnimationServiceClient>(ServiceLocator::Instance());
}

// The state is held by plain pointer and not owned, so it must stay valid until Update drops it.
// The template is kept because the pool needs it to take the instance back.
void SleepAttackVFX::Initialize(const Battle::SleepMachineState* state,
                                std::shared_ptr<const Platform::NodeTemplate> original) {
    state_ = state;
    template_ = std::move(original);
}

void SleepAttackVFX::Update() {
    LifetimeVFX::Update();
    if (state_ == nullptr) return;
    if (state_->SleepAreaCenters.empty()) {
        // Cleared first, so that further updates stop at the null check and the instance is
        // returned only once per Initialize. Without a pool or template the effect merely goes
        // idle.
        state_ = nullptr;
        LifetimePool2* pool = LifetimePool2::Instance();
        if (pool != nullptr && template_) {
            pool->RestoreInstance<SleepAttackVFX>(*template_,
                                                  std::static_pointer_cast<SleepAttackVFX>(shared_from_this()));
        }
        return;
    }
    // Checked after the end-of-area test, so the return to the pool does not depend on these
    // services.
    if (!viewService_ || !animationServiceClient_) return;
    // The request is filed again on every update for as long as the unit is listed; once it leaves
    // the list, no new ones follow.
    for (const Battle::Unit* unit : state_->Absorbed) {
        if (unit != nullptr) PlayFloat(*viewService_, *animationServiceClient_, *unit);
    }
}

const Platform::SerializedMembers<SleepAttackVFX>& SleepAttackVFX::Serialized() {
    using M = Platform::SerializedMembers<SleepAttackVFX>;
    static const M members{
        M::Member<&SleepAttackVFX::RestartTargets>("_restartTargets"),
        M::Member<&SleepAttackVFX::lifetime_>("_lifetime"),
    };
    return members;
}

void RegisterUnitEffectComponentTypes() {
    // The flag makes repeated calls harmless, whichever caller comes first.
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<WaterMagePuddleVFX>();
        Platform::ResourceTypes::Register<SleepAttackVFX>();
    });
}

}  // namespace Client
