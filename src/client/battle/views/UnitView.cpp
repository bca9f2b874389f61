/*
 * Ties a battle unit to a scene node and keeps the node's place, facing, frozen state and death
 * animation in line with it. SetModel binds and Dispose unbinds, and a view can be bound again
 * afterwards. Dispose leaves the unit pointer as it was, so bound_ is the flag that says whether
 * it may be used. Position goes mostly through the navigation agent, while rotation is written to
 * the node directly. Effect events recompute the animator's frozen flag, and Update passes it on
 * by calling Freeze each frame. A dying sequence moves the node on its own, which is why binding,
 * disposing and destroying all kill it first or along the way.
 */
#include "client/battle/views/UnitView.h"

#include <mutex>

#include "base/Exceptions.h"
#include "battle/combat/StunService.h"
#include "client/battle/views/CarryingProjectileClients.h"
#include "client/battle/views/CharacterViewComponents.h"
#include "client/battle/views/HeroAttackViews.h"
#include "client/battle/views/HeroPresenceViews.h"
#include "client/battle/views/MovingAbilityViews.h"
#include "client/battle/views/TransformationViews.h"
#include "client/battle/views/BossAttackViews.h"
#include "client/battle/views/AbilitySoundViews.h"
#include "client/battle/views/AreaAndStatusViews.h"
#include "client/battle/views/SummonAndShotViews.h"
#include "client/battle/views/SpecialAttackEffectView.h"
#include "client/battle/views/TeleportViews.h"
#include "battle/content/DeathSettingsSharedDataRegistry.h"
#include "battle/world/Unit.h"
#include "client/battle/locations/LocationManager.h"
#include "client/battle/views/AbilityViewSettings.h"
#include "client/battle/views/BattlefieldView.h"
#include "client/battle/views/DyingUnitsAnimationSettings.h"
#include "client/battle/views/EffectViewStorage.h"
#include "client/battle/views/EffectViews.h"
#include "client/battle/views/MoveToPosVFX.h"
#include "client/battle/views/ProjectileClients.h"
#include "client/battle/views/StormCloudView.h"
#include "client/battle/views/UnitEffectComponents.h"
#include "client/battle/views/UnitViewElements.h"
#include "client/core/ServiceLocator.h"
#include "client/util/F64Convert.h"
#include "platform/Engine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/tween/Ease.h"

namespace Client {

namespace {

// A service the headless client may not have (no 3D locations, no stuns registered).
template <typename T>
std::shared_ptr<T> Optional() {
    // The locator reports a missing service by throwing, which becomes null here. Other exception
    // types still pass through.
    try {
        return ServiceLocator::Instance().GetInstance<T>();
    } catch (const Ember::Exception&) {
        return nullptr;
    }
}

}  // namespace

// Asks for the Update callback, which the per-frame Freeze call depends on.
UnitView::UnitView() : Platform::Component(Platform::ComponentUpdates::Update) {}
UnitView::~UnitView() = default;
UnitViewBoss::~UnitViewBoss() = default;

// The unit is kept by pointer and must outlive the binding. A sink still running from an earlier
// unit is killed first, since it would go on moving the node after the new unit has been placed.
void UnitView::SetModel(Battle::Unit& unit) {
    KillDyingSequence();

    unit_ = &unit;
    bound_ = true;
    SubscribeEffects(unit);

    auto& transform = Node()->GetTransform();
    transform.SetPosition(F64Convert::ToEngine(unit.Position));
    transform.SetRotation(F64Convert::ToEngine(unit.Rotation));

    // Without a current location the surface stays null, and LookAt then falls back to the world's
    // up direction.
    navmeshSurface_ = nullptr;
    if (auto locations = Optional<LocationManager>(); locations && locations->CurrentLocation() != nullptr) {
        navmeshSurface_ = &locations->GetNavMeshSurface(navMeshType_);
    }
    auto agent = NavigationAgent();
    if (agent) {
        // Surface, avoidance and unit are handed over before the agent is enabled and reset at the
        // end, so that it starts with the new unit's data.
        agent->SetSurface(navmeshSurface_);
        agent->SetObstacleAvoidanceType(ObstacleAvoidanceType::Low);
        agent->SetContent(unit);
    }

    // Elements are held weakly, so those already destroyed are skipped. Each one gets its model
    // before its view.
    for (const auto& weak : effects_) {
        if (auto element = weak.lock()) {
            element->SetModel(unit);
            element->SetView(*this);
        }
    }

    // Binding counts as a teleport: listeners are told the view has jumped, and by now the effect
    // elements already know the new unit.
    FinishTeleport();

    // FinishTeleport has already reset the position, but possibly on a disabled agent; this
    // repeats it with the agent enabled.
    if (agent) {
        agent->SetEnabled(true);
        agent->ResetPosition();
    }
    // The unit may be stunned before it gets a view, and the subscriptions only report later
    // changes. This needs bound_ set, or it would return at once.
    UpdateAnimatorFreeze();
}

// Both handlers ignore which effect changed and work out the frozen flag afresh, so several
// effects at once, or in any order, give the same result. They capture this view, so the
// subscriptions must be dropped before it goes away.
void UnitView::SubscribeEffects(Battle::Unit& unit) {
    effectApplied_ = unit.EffectContainer.EffectApplied.Subscribe([this](const Battle::AbilityEffect&) {
        UpdateAnimatorFreeze();
    });
    effectRemoved_ = unit.EffectContainer.EffectRemoved.Subscribe([this](const Battle::AbilityEffect&) {
        UpdateAnimatorFreeze();
    });
}

void UnitView::Dispose() {
    for (const auto& weak : effects_) {
        if (auto element = weak.lock()) element->Dispose();
    }
    // Dropped before the flag is cleared below, so that a late effect event cannot freeze the
    // animator again and leave the next unit on this view frozen.
    effectApplied_.Reset();
    effectRemoved_.Reset();
    if (auto animator = Animator()) animator->IsFrozen = false;
    if (auto agent = NavigationAgent()) agent->Dispose();
    // From here on, methods that check this flag no longer touch the old unit.
    bound_ = false;
    KillDyingSequence();
    if (auto pivots = PivotSource()) pivots->Dispose();
}

// Passes the call to the live effect elements only; the binding, the subscriptions and the agent
// stay as they are.
void UnitView::Deregister() {
    for (const auto& weak : effects_) {
        if (auto element = weak.lock()) element->Deregister();
    }
}

void UnitView::SetVisible(bool visible) {
    if (Node() != nullptr) Platform::Engine::Current()->SetActive(*Node(), visible);
}

void UnitView::SetShadowVisible(bool visible) {
    if (Platform::SceneNode* shadow = shadow_.Get()) Platform::Engine::Current()->SetActive(*shadow, visible);
}

// Reads the shadow node's own active flag, so hiding the view does not change the answer. A view
// without a shadow reports false.
bool UnitView::IsShadowVisible() const {
    Platform::SceneNode* shadow = shadow_.Get();
    return shadow != nullptr && shadow->ActiveSelf();
}

bool UnitView::IsValid() const { return bound_ && Node() != nullptr && !Node()->IsDestroyed(); }

// Gives the larger of the agent's speed and the minimum: with a minimum of 1.5, an agent speed of
// 0.4 yields 1.5 and one of 3 yields 3. Without an agent the speed counts as 0.
float UnitView::CurrentSpeed() const {
    auto agent = NavigationAgent();
    const float speed = agent ? agent->CurrentSpeed : 0.0f;
    return speed > minViewSpeed_ ? speed : minViewSpeed_;
}

// Turns the view towards a point within the plane of its surface. The direction starts at the
// unit's model position, not at the node, which may be drawn elsewhere.
void UnitView::LookAt(Platform::Vector3 point) {
    if (!bound_ || Node() == nullptr) return;
    Platform::Vector3 direction = point - F64Convert::ToEngine(unit_->Position);
    const Platform::Vector3 up = navmeshSurface_ != nullptr ? navmeshSurface_->Up() : Platform::Vector3::Up();
    const float normalLength = up.SqrMagnitude();
    if (normalLength > 0.0f) {
        // Removes the part of the direction that runs along up. Dividing by the squared length
        // means up need not be a unit vector: for direction (3, 4, 0) and up (0, 2, 0) the factor
        // is 8 / 4 = 2, which leaves (3, 0, 0).
        direction = direction - up * (Platform::Vector3::Dot(direction, up) / normalLength);
    }
    // A point at the unit, or straight above or below it, leaves no heading, so the current
    // rotation is kept. The limit applies to the squared length, so it means a length below
    // 0.00001.
    if (direction.SqrMagnitude() < 1e-10f) return;
    Node()->GetTransform().SetRotation(Platform::Quaternion::LookRotation(direction, up));
}

Platform::Vector3 UnitView::InverseTransformPoint(Platform::Vector3 point) const {
    return Node()->GetTransform().InverseTransformPoint(point);
}

// The agent is reset before the event is raised, so listeners run after the jump has been applied.
void UnitView::FinishTeleport() {
    if (auto agent = NavigationAgent()) agent->ResetPosition();
    Teleported.Invoke();
}

// Resets the agent for the position and copies the rotation from the model; the rotation is
// skipped while no unit is bound.
void UnitView::UpdateFromModel() {
    if (auto agent = NavigationAgent()) agent->ResetPosition();
    if (bound_ && Node() != nullptr) Node()->GetTransform().SetRotation(F64Convert::ToEngine(unit_->Rotation));
}

void UnitView::ResetPosition() {
    if (auto agent = NavigationAgent()) agent->ResetPosition();
}

void UnitView::SetTransformSyncEnabled(bool enabled) {
    if (auto agent = NavigationAgent()) agent->SetTransformSyncEnabled(enabled);
}

void UnitView::SetAvoidanceType(ObstacleAvoidanceType type) {
    if (auto agent = NavigationAgent()) agent->SetObstacleAvoidanceType(type);
}

void UnitView::UpdateNavigationAgentXZ() {
    if (auto agent = NavigationAgent()) agent->UpdatePositionXZ();
}

void UnitView::UpdateNavigationAgentXYZ() {
    if (auto agent = NavigationAgent()) agent->UpdatePositionXYZ();
}

// Unlike the forwarding calls above, the two interpolated getters have no fallback: the view must
// have a navigation agent.
Platform::Vector3 UnitView::GetInterpolatedViewPosition() { return NavigationAgent()->GetInterpolatedViewPosition(); }

Platform::Quaternion UnitView::GetInterpolatedViewRotation() { return NavigationAgent()->GetInterpolatedViewRotation(); }

// This and the three lookups below require a pivot source on the view.
Platform::Transform& UnitView::GetPivot(const std::string& key) const { return PivotSource()->GetPivot(key); }

bool UnitView::TryGetPivot(const std::string& key, Platform::Transform*& pivot) const {
    return PivotSource()->TryGetPivot(key, pivot);
}

const IRangeAttackParameters& UnitView::GetRangeParameters(const std::string& key) const {
    return PivotSource()->GetRangeAttackParameters(key);
}

const IRangeAttackParameters* UnitView::TryGetRangeAttackParameters(const std::string& key) const {
    return PivotSource()->TryGetRangeAttackParameters(key);
}

// Returns a world pose from either of two kinds of pivot: a scene node, or a point baked into the
// vertex animation, which has no node and must be evaluated by the animator.
UnitView::PivotPose UnitView::GetPivotPositionAndRotation(const PivotInfo& pivot) const {
    if (pivot.BakedPivot == BakedPivotType::None) {
        Platform::SceneNode* node = pivot.TransformPivot.Get();
        // A pivot without a live node falls back to the view's own node.
        const Platform::Transform& transform = node != nullptr ? node->GetTransform() : Node()->GetTransform();
        return {transform.Position(), transform.Rotation()};
    }
    auto animator = Animator();
    const UnitAnimator::PivotPose local = animator->GetPivotPositionRotation(pivot.BakedPivot);
    const Platform::Transform& frame = animator->Node()->GetTransform();
    // The baked pose is local to the animator's node, so the node's transform is applied first: a
    // node turned 90 degrees about y and a local turn of 10 give 100. When the animator returns
    // its all-zero rotation, the product is all zeros too, so callers cannot count on a unit
    // quaternion.
    return {frame.TransformPoint(local.position), frame.Rotation() * local.rotation};
}

// Sets only the flag, and only when it has to change. A missing stun service counts as not
// stunned, so a frozen animator is released in that case.
void UnitView::UpdateAnimatorFreeze() {
    auto animator = Animator();
    if (!bound_ || !animator) return;
    auto stuns = Optional<Battle::StunService>();
    const bool stunned = stuns != nullptr && stuns->IsStunned(*unit_);
    // Freezing needs an active unit, but releasing does not. A stunned unit that turns inactive is
    // not newly frozen, while one already frozen stays so until the stun ends.
    if (!animator->IsFrozen && stunned && unit_->IsActive()) {
        animator->IsFrozen = true;
    } else if (animator->IsFrozen && !stunned) {
        animator->IsFrozen = false;
    }
}

// Does not look at stuns itself: the flag is decided in UpdateAnimatorFreeze, and this only has
// the animator act on it at once instead of on the next update.
void UnitView::UpdateIsStunned() {
    if (auto animator = Animator()) animator->Freeze();
}

void UnitView::KillDyingSequence() {
    // Killed without completing, so the node stays where it is and does not jump to the end of the
    // sink.
    if (dyingSequence_.IsActive()) dyingSequence_.Kill(false);
    dyingSequence_ = Platform::SequenceHandle();
}

// Plays the sinking of a dead unit's body. It needs a bound unit, the death settings service, a
// setting that asks for hiding and a positive duration; otherwise the body stays put.
void UnitView::HideBody(float delay) {
    KillDyingSequence();
    if (!bound_ || Node() == nullptr) return;
    auto deathSettings = Optional<Battle::DeathSettingsSharedDataRegistry>();
    if (!deathSettings || !deathSettings->NeedHideBody(*unit_)) return;
    const float duration = deathSettings->GetAdditionalDisposeDelay(*unit_).Float();
    // Written as a negated comparison so that a NaN duration is turned away along with zero and
    // negative ones.
    if (!(duration > 0.0f)) return;

    Platform::Vector3 dyingPosition = Node()->GetTransform().Position();
    // This override is an absolute world height, whereas the end value below is an offset added to
    // it. A start of 2 with an end value of -3 finishes at -1.
    if (overrideDyingPosition_) dyingPosition.y = dyingAnimationPositionOverride_;
    const float depth = overrideDyingPositionEnd_ ? dyingAnimationPositionEndOverride_
                                                  : DyingUnitsAnimationSettings::Instance()->TargetY();
    Platform::Transform* transform = &Node()->GetTransform();
    auto sink = Platform::Tween::To([transform] { return transform->Position().y; },
                                    [transform](float y) {
                                        Platform::Vector3 p = transform->Position();
                                        p.y = y;
                                        transform->SetPosition(p);
                                    },
                                    dyingPosition.y + depth, duration);
    sink.SetEase(Platform::Ease::Linear);
    dyingSequence_ = Platform::Tween::Sequence();
    // The wait adds the unit's dispose delay to the caller's delay: 1.5 and 0.5 start the sink
    // after 2 seconds. The unit is read now, so the sequence itself does not need it later.
    dyingSequence_.AppendInterval(unit_->DisposeDelay.Float() + delay)
        .AppendCallback([this, transform, dyingPosition] {
            // The agent stays on during the wait and is switched off just before the node is moved
            // by hand; SetModel enables it again on the next binding. The node then returns to the
            // place captured when HideBody was called, whatever moved it during the wait.
            if (auto agent = NavigationAgent()) agent->SetEnabled(false);
            transform->SetPosition(dyingPosition);
        })
        .Append(sink);
    // The steps hold the node's transform by plain pointer, so the sequence is linked to the
    // node's lifetime.
    dyingSequence_.SetLink(*Node());
}

void UnitView::Update() {
    if (!bound_) return;
    if (auto animator = Animator()) animator->Freeze();
}

// Covers a node destroyed without Dispose: the sequence and both subscriptions capture this view
// and must not outlive it.
void UnitView::OnDestroy() {
    KillDyingSequence();
    effectApplied_.Reset();
    effectRemoved_.Reset();
}

const Platform::SerializedMembers<UnitView>& UnitView::Serialized() {
    using M = Platform::SerializedMembers<UnitView>;
    // The strings are the keys in template data, so a field can be renamed freely as long as its
    // string stays the same. Two of them, "Animator" and "deathSfx", carry no underscore.
    static const M members{
        M::Member<&UnitView::navigationAgent_>("_navigationAgent"),
        M::Member<&UnitView::shadow_>("_shadow"),
        M::Member<&UnitView::pivotSource_>("_pivotSource"),
        M::Member<&UnitView::effects_>("_effects"),
        M::Member<&UnitView::navMeshType_>("_navMeshType"),
        M::Member<&UnitView::useViewSpeed_>("_useViewSpeed"),
        M::Member<&UnitView::minViewSpeed_>("_minViewSpeed"),
        M::Member<&UnitView::overrideDyingPosition_>("_overrideDyingPosition"),
        M::Member<&UnitView::dyingAnimationPositionOverride_>("_dyingAnimationPositionOverride"),
        M::Member<&UnitView::overrideDyingPositionEnd_>("_overrideDyingPositionEnd"),
        M::Member<&UnitView::dyingAnimationPositionEndOverride_>("_dyingAnimationPositionEndOverride"),
        M::Member<&UnitView::animator_>("Animator"),
        M::Member<&UnitView::deathSfx>("deathSfx"),
    };
    return members;
}

const Platform::SerializedMembers<UnitViewBoss>& UnitViewBoss::Serialized() {
    using M = Platform::SerializedMembers<UnitViewBoss>;
    // Repeats the thirteen keys of UnitView for the boss type. The tables are separate, so a new
    // serialized field has to be added to both to reach boss templates.
    static const M members{
        M::Member<&UnitViewBoss::navigationAgent_>("_navigationAgent"),
        M::Member<&UnitViewBoss::shadow_>("_shadow"),
        M::Member<&UnitViewBoss::pivotSource_>("_pivotSource"),
        M::Member<&UnitViewBoss::effects_>("_effects"),
        M::Member<&UnitViewBoss::navMeshType_>("_navMeshType"),
        M::Member<&UnitViewBoss::useViewSpeed_>("_useViewSpeed"),
        M::Member<&UnitViewBoss::minViewSpeed_>("_minViewSpeed"),
        M::Member<&UnitViewBoss::overrideDyingPosition_>("_overrideDyingPosition"),
        M::Member<&UnitViewBoss::dyingAnimationPositionOverride_>("_dyingAnimationPositionOverride"),
        M::Member<&UnitViewBoss::overrideDyingPositionEnd_>("_overrideDyingPositionEnd"),
        M::Member<&UnitViewBoss::dyingAnimationPositionEndOverride_>("_dyingAnimationPositionEndOverride"),
        M::Member<&UnitViewBoss::animator_>("Animator"),
        M::Member<&UnitViewBoss::deathSfx>("deathSfx"),
    };
    return members;
}

void RegisterViewTypes() {
    static std::once_flag once;
    // Later calls do nothing. If a registration throws, the flag stays unset and the next call
    // runs the whole list again from the top.
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        RegisterCharacterViewComponentTypes();
        ResourceTypes::Register<UnitAnimator>();
        ResourceTypes::Register<NavigationAgentView>();
        ResourceTypes::Register<ViewPivotSource>();
        ResourceTypes::Register<UnitView>();
        ResourceTypes::Register<UnitViewBoss>();
        ResourceTypes::Register<EffectView>();
        ResourceTypes::Register<MoveToPosVFX>();
        ResourceTypes::Register<DyingUnitsAnimationSettings>();
        ResourceTypes::Register<EffectViewStorage>();
        RegisterAbilityViewSettingsTypes();
        RegisterViewElementTypes();
        RegisterEffectViewTypes();
        // Has a once flag of its own, so it may also have been called separately before this.
        RegisterUnitEffectComponentTypes();
        RegisterProjectileClientTypes();
        RegisterCarryingProjectileTypes();
        RegisterSpecialSystemViewTypes();
        RegisterHeroAttackViewTypes();
        RegisterHeroPresenceViewTypes();
        RegisterSpecialAttackViewTypes();
        RegisterMovingAbilityViewTypes();
        RegisterTeleportViewTypes();
        RegisterTransformationViewTypes();
        RegisterBossAttackViewTypes();
        RegisterAbilitySoundViewTypes();
        RegisterAreaAndStatusViewTypes();
        RegisterSummonAndShotViewTypes();
        ResourceTypes::Register<Gameplay::Battle::Views::Diagnostics::BattlefieldView>();
    });
}

}  // namespace Client
