/*
 * Drives the hero-specific visuals that accompany units in battle: effects that follow body
 * pivots, objects swapped when the unit dies, a phoenix rising again, a dragon sinking to the
 * ground. A view receives its unit through SetModel, and those that need it later keep a plain
 * pointer to it. After that, control comes from the unit's own signals, from ServiceBus events
 * subscribed in OnEnable and dropped in OnDisable, or from LateUpdate. Node and template
 * references are exposed through the Serialized tables, and the registration function at the end
 * announces the view types to the resource system.
 */
#include "client/battle/views/HeroPresenceViews.h"

#include <cmath>
#include <mutex>

#include "base/Guid.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/PiercingMoveMachineState.h"
#include "battle/combat/RebirthMachineStates.h"
#include "battle/combat/StunService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/CharacterAnimationType.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/EffectComponents.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/locations/LocationManager.h"
#include "battle/world/IBattleService.h"
#include "client/battle/views/AnimationServiceClient.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewBinding.h"
#include "client/battle/views/ViewService.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/util/F64Convert.h"
#include "client/util/SceneTransforms.h"
#include "config/battle/AbilityAoeAggressionConfig.h"
#include "config/battle/AbilityPiercingMoveConfig.h"
#include "config/battle/AbilityRebirthLimitedConfig.h"
#include "platform/Engine.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

using ViewBinding::SetActive;

namespace {

// The result may be null, so callers test it before use.
template <class T>
std::shared_ptr<T> Service() {
    return FindService<T>(ServiceLocator::Instance());
}

// Health of exactly zero already counts as dead. The damage handlers use this to pick the killing
// hit out of all the hits they are told about.
bool IsDead(const Battle::Unit& unit) { return unit.Health <= FixMath::F64::Zero; }

// Puts the node at the pivot's world place on the view.
void PlaceAt(const Platform::NodeHandle& handle, const UnitView& view, const PivotInfo& pivot) {
    // A handle that resolves to no node is skipped, so an effect slot may stay unassigned.
    Platform::SceneNode* node = handle.Get();
    if (node == nullptr) return;
    const UnitView::PivotPose pose = view.GetPivotPositionAndRotation(pivot);
    node->GetTransform().SetPosition(pose.position);
    node->GetTransform().SetRotation(pose.rotation);
}

// Names the pivot by its baked type alone and leaves the node handle empty.
PivotInfo Baked(BakedPivotType type) { return PivotInfo{Platform::NodeHandle(), type}; }

// With no stun service the answer is false, so effects go on following the body.
bool IsStunned(const Battle::Unit& unit) {
    auto stuns = Service<Battle::StunService>();
    return stuns && stuns->IsStunned(unit);
}

}  // namespace

// PhoenixIdleEffectView

PhoenixIdleEffectView::~PhoenixIdleEffectView() = default;

// Both SetModel and LateUpdate call this, and whichever runs first chooses the pivots. The flag is
// set even if the view cannot be locked yet; that costs nothing, because LateUpdate calls Place
// again later.
void PhoenixIdleEffectView::Initialize() {
    if (isInitialized_) return;
    isInitialized_ = true;
    chest_ = Baked(BakedPivotType::Chest);
    leftHand_ = Baked(BakedPivotType::LeftHand);
    rightHand_ = Baked(BakedPivotType::RightHand);
    tail_ = Baked(BakedPivotType::Tail);
    Place();
}

// The view is held weakly, so it is locked for the whole pass and nothing moves once it has gone.
void PhoenixIdleEffectView::Place() {
    auto view = unitView_.lock();
    if (!view) return;
    PlaceAt(chestVfx_, *view, chest_);
    PlaceAt(leftHandVfx_, *view, leftHand_);
    PlaceAt(rightHandVfx_, *view, rightHand_);
    PlaceAt(tailVfx_, *view, tail_);
}

// The first call also places the effects at once. On later calls Initialize returns early, and the
// effects move with the next LateUpdate.
void PhoenixIdleEffectView::SetModel(const Battle::Unit& unit) {
    unit_ = &unit;
    Initialize();
}

// Copies the pivot poses again on each call, which is what keeps the effects on a moving body.
void PhoenixIdleEffectView::LateUpdate() {
    Initialize();
    auto view = unitView_.lock();
    if (unit_ == nullptr || !view) return;
    auto animator = view->Animator();
    // While the animator is frozen the effects keep their last pose. A view without an animator
    // does not stop the placement.
    if (animator && animator->IsFrozen) return;
    Place();
}

// Each string is the name a field is serialized under and is separate from the C++ member name, so
// renaming a member should leave its string alone. The table is built once, on the first call.
const Platform::SerializedMembers<PhoenixIdleEffectView>& PhoenixIdleEffectView::Serialized() {
    using M = Platform::SerializedMembers<PhoenixIdleEffectView>;
    static const M members{
        M::Member<&PhoenixIdleEffectView::unitView_>("_unitView"),
        M::Member<&PhoenixIdleEffectView::chestVfx_>("_chestVfx"),
        M::Member<&PhoenixIdleEffectView::leftHandVfx_>("_leftHandVfx"),
        M::Member<&PhoenixIdleEffectView::rightHandVfx_>("_rightHandVfx"),
        M::Member<&PhoenixIdleEffectView::tailVfx_>("_tailVfx"),
    };
    return members;
}

// PhoenixDeathEffectView

PhoenixDeathEffectView::~PhoenixDeathEffectView() = default;

// These four services are fetched once and kept, while the battle service is looked up afresh on
// each IsWarRunning call.
void PhoenixDeathEffectView::OnCreate() {
    vfxService_ = Service<VfxService>();
    animationService_ = Service<AnimationServiceClient>();
    locationManager_ = Service<LocationManager>();
    viewService_ = Service<ViewService>();
}

// Null if the view is gone, has no animator, or the animator has no node. The pointer is not
// owned, so callers fetch it anew each time instead of storing it.
Platform::SceneNode* PhoenixDeathEffectView::AnimatorNode() const {
    auto view = unitView_.lock();
    auto animator = view ? view->Animator() : nullptr;
    return animator ? animator->Node() : nullptr;
}

bool PhoenixDeathEffectView::IsWarRunning() const {
    auto battle = Service<Battle::IBattleService>();
    return battle && battle->IsWarRunning();
}

// Switches the animated body and its four effects together, so that no flame is left hanging
// without a body.
void PhoenixDeathEffectView::SetBody(bool visible) {
    SetActive(AnimatorNode(), visible);
    SetActive(chestVfx_, visible);
    SetActive(leftHandVfx_, visible);
    SetActive(rightHandVfx_, visible);
    SetActive(tailVfx_, visible);
}

// Can be called again for another unit. It rearms the death handler, which disarms itself after
// the killing hit, and ends by making the body visible again.
void PhoenixDeathEffectView::SetModel(const Battle::Unit& unit) {
    damaged_.reset();
    unit_ = &unit;
    damaged_ = ListenTo(unit.Damaged, [this](Battle::Unit&, const Battle::Damage&) { OnDamaged(); });
    // Dropped even if the new unit turns out to have no rebirth state; otherwise the previous
    // unit's signal would still reach this view.
    rebirth_.reset();
    rebirthLimitedMachineState_ = ViewBinding::LookUp<Model::Configs::AbilityRebirthLimitedConfig,
                                                      Battle::RebirthLimitedMachineState>(
        unit, "PhoenixDeathEffectView", "Battle.RebirthLimitedMachineState");
    // Null means the unit has no such ability state. Death then works with a lifetime of 0 and no
    // rebirth signal is heard.
    if (rebirthLimitedMachineState_ != nullptr) {
        rebirth_ = ListenTo(rebirthLimitedMachineState_->RebirthEvent, [this](bool value) { OnRebirth(value); });
    }
    ResetView();
}

void PhoenixDeathEffectView::ResetView() {
    SetBody(true);
    if (!IsWarRunning()) return;
    if (Platform::SceneNode* animator = AnimatorNode()) {
        // The tween must end before the position is reset, or its next step would overwrite the
        // height set here.
        Platform::Tween::Kill(*animator);
        animator->GetTransform().SetLocalPosition(Platform::Vector3());
    }
}

// Runs on every hit but acts only on the one that leaves the unit dead.
void PhoenixDeathEffectView::OnDamaged() {
    if (unit_ == nullptr || !IsDead(*unit_)) return;
    // Unsubscribing here keeps further damage to a dead unit from spawning a second egg.
    damaged_.reset();
    Platform::SceneNode* animator = AnimatorNode();
    // Read before the body is hidden and passed to the egg below. The unit's battle position
    // stands in when there is no animator node.
    const Platform::Vector3 animatorPosition =
        animator != nullptr ? animator->GetTransform().Position() : F64Convert::ToEngine(unit_->Position);
    SetBody(false);
    // Onto the ground plane through the origin.
    Platform::Vector3 at = F64Convert::ToEngine(unit_->Position);
    // Without a current location the point is left at the unit's own position.
    if (locationManager_ && locationManager_->CurrentLocation() != nullptr) {
        const Platform::Vector3 up = locationManager_->GetNavMeshSurface(Battle::NavMeshType::Normal).Up();
        const float length = up.Magnitude();
        if (length > 0.0f) {
            const Platform::Vector3 n = up / length;
            // Subtracts the part of the point that lies along the normal. With n = (0, 1, 0) and
            // at = (3, 2, 5) the dot product is 2, giving (3, 0, 5). The normal must have length
            // 1: an up vector of (0, 2, 0) used directly would subtract 8 instead of 2. The length
            // test above also avoids dividing by zero.
            at = at - n * Platform::Vector3::Dot(at, n);
        }
    }
    // The body is already hidden by now, so a missing service or template only means that no egg
    // appears.
    if (!vfxService_ || !deathVfxTemplate_) return;
    auto effect = vfxService_->CallForEffect(deathVfxTemplate_, at, Platform::Quaternion::Identity(), false);
    auto egg = std::dynamic_pointer_cast<PhoenixDeathVFX>(effect);
    if (!egg) return;
    // The egg is given the regeneration delay as its lifetime, which ties it to the wait before
    // rebirth.
    const float lifetime =
        rebirthLimitedMachineState_ != nullptr ? F64Convert::ToEngine(rebirthLimitedMachineState_->RegenerationDelay()) : 0.0f;
    egg->SetLifetime(lifetime);
    egg->SetContent(lifetime, nullptr, animatorPosition);
}

// Acts only when the signal carries true and a war is running. It first places the ground hit
// effect, then lowers the body and lets it rise.
void PhoenixDeathEffectView::OnRebirth(bool isRegenerating) {
    if (!isRegenerating || !IsWarRunning() || rebirthLimitedMachineState_ == nullptr || unit_ == nullptr) return;
    auto view = unitView_.lock();
    if (!view || view->Node() == nullptr || !vfxService_) return;
    // The offset is given in the view's local space and converted to world space, so the view's
    // rotation and scale affect it.
    const Platform::Vector3 below = view->Node()->GetTransform().TransformPoint(Platform::Vector3(0, -yOffsetFromGround_, 0));
    auto effect = eggGroundHitVfxTemplate_ ? vfxService_->CallForEffect(eggGroundHitVfxTemplate_, below,
                                                                        Platform::Quaternion::Identity(), false)
                                           : nullptr;
    auto follower = std::dynamic_pointer_cast<TransformTargetFollowerVFX>(effect);
    // The rise further down is reached only when the hit effect was created and is of the follower
    // type.
    if (!follower) return;
    if (Platform::SceneNode* ground = groundPivot_.Get()) {
        follower->Initialize(std::make_shared<TransformTransform>(ground->GetTransform()), Platform::Vector3());
    }
    // The ability radius is used directly as a uniform scale: a radius of 3 gives (3, 3, 3).
    const float radius = rebirthLimitedMachineState_->Config().AoeRadius();
    follower->Node()->GetTransform().SetLocalScale(Platform::Vector3(radius, radius, radius));

    Platform::SceneNode* animator = AnimatorNode();
    if (animator == nullptr || !animationService_) return;
    // The rise lasts exactly as long as the Ulta animation of this unit.
    const float d = F64Convert::ToEngine(animationService_->GetAnimationDuration(*unit_, Battle::CharacterAnimationType::Ulta));
    // The current height is the default target and must be read before the body is lowered below.
    // If the previous unit still has a view with an animator node, its height is used instead, so
    // the new body ends level with the old one.
    float targetHeight = animator->GetTransform().Position().y;
    UnitView* previous = nullptr;
    if (rebirthLimitedMachineState_->PrevUnit != nullptr && viewService_ &&
        viewService_->TryGetView(*rebirthLimitedMachineState_->PrevUnit, previous) && previous != nullptr) {
        if (auto prevAnimator = previous->Animator(); prevAnimator && prevAnimator->Node() != nullptr) {
            targetHeight = prevAnimator->Node()->GetTransform().Position().y;
        }
    }
    // The drop is in local space but the tween works on world height. With an offset of 2, an
    // unscaled parent at height 0 and a target of 1, the body travels from -2 to 1.
    animator->GetTransform().SetLocalPosition(Platform::Vector3(0, -yOffsetFromGround_, 0));
    Platform::Transform* transform = &animator->GetTransform();
    Platform::Tween::To([transform] { return transform->Position().y; },
                        [transform](float y) {
                            // The position is read again at each step and only y is replaced, so
                            // movement in x and z made meanwhile is kept.
                            Platform::Vector3 p = transform->Position();
                            p.y = y;
                            transform->SetPosition(p);
                        },
                        targetHeight, d)
        .SetEase(Platform::Ease::Linear)
        .SetLink(*animator);
}

// Ends with ResetView so that a body hidden by death is visible again.
void PhoenixDeathEffectView::Dispose() {
    damaged_.reset();
    ResetView();
}

const Platform::SerializedMembers<PhoenixDeathEffectView>& PhoenixDeathEffectView::Serialized() {
    using M = Platform::SerializedMembers<PhoenixDeathEffectView>;
    static const M members{
        M::Member<&PhoenixDeathEffectView::unitView_>("_unitView"),
        M::Member<&PhoenixDeathEffectView::chestVfx_>("_chestVfx"),
        M::Member<&PhoenixDeathEffectView::leftHandVfx_>("_leftHandVfx"),
        M::Member<&PhoenixDeathEffectView::rightHandVfx_>("_rightHandVfx"),
        M::Member<&PhoenixDeathEffectView::tailVfx_>("_tailVfx"),
        M::Member<&PhoenixDeathEffectView::yOffsetFromGround_>("_yOffsetFromGround"),
        M::Member<&PhoenixDeathEffectView::eggGroundHitVfxTemplate_>("_eggGroundHitVfxTemplate"),
        M::Member<&PhoenixDeathEffectView::deathVfxTemplate_>("_deathVfxTemplate"),
        M::Member<&PhoenixDeathEffectView::groundPivot_>("_groundPivot"),
    };
    return members;
}

// MageStudentNormalEffectView

MageStudentNormalEffectView::~MageStudentNormalEffectView() = default;

// Only chooses the pivots; moving the fireballs is left to LateUpdate.
void MageStudentNormalEffectView::Initialize() {
    if (isInitialized_) return;
    isInitialized_ = true;
    leftHand_ = Baked(BakedPivotType::LeftHand);
    rightHand_ = Baked(BakedPivotType::RightHand);
}

void MageStudentNormalEffectView::SetModel(const Battle::Unit& unit) {
    unit_ = &unit;
    Initialize();
    ResetView();
    // Lets the next OnEnable leave the trails on. OnDisable clears the flag, so a view enabled
    // again without a SetModel in between starts with its trails hidden.
    isShowTrails_ = true;
}

void MageStudentNormalEffectView::SetTrails(bool visible) {
    for (const auto& trail : trailEffects_) SetActive(trail, visible);
}

void MageStudentNormalEffectView::ResetView() {
    SetActive(leftFireball_, true);
    SetActive(rightFireball_, true);
    SetTrails(true);
}

void MageStudentNormalEffectView::OnEnable() {
    if (!isShowTrails_) SetTrails(false);
    // The bus is handed this object, so OnDisable has to undo the subscription with the same
    // method.
    ServiceBus::Instance().Subscribe<EventArmyDrag>(this, &MageStudentNormalEffectView::OnArmyDrag);
}

void MageStudentNormalEffectView::OnDisable() {
    ServiceBus::Instance().Unsubscribe<EventArmyDrag>(this, &MageStudentNormalEffectView::OnArmyDrag);
    isShowTrails_ = false;
}

void MageStudentNormalEffectView::OnArmyDrag(const EventArmyDrag& e) {
    // The event concerns a whole squad, so every unit whose SquadId matches reacts, not just one.
    if (unit_ == nullptr || e.Squad().Id != unit_->SquadId) return;
    // Trails are hidden when the drag begins and shown again by the event that does not mark a
    // beginning.
    SetTrails(!e.IsBeginDrag());
}

void MageStudentNormalEffectView::LateUpdate() {
    Initialize();
    // During a stun the fireballs stay where they were instead of following the hands. Before a
    // unit is set this test is skipped and they do follow.
    if (unit_ != nullptr && IsStunned(*unit_)) return;
    auto view = unitView_.lock();
    if (!view) return;
    PlaceAt(leftFireball_, *view, leftHand_);
    PlaceAt(rightFireball_, *view, rightHand_);
}

const Platform::SerializedMembers<MageStudentNormalEffectView>& MageStudentNormalEffectView::Serialized() {
    using M = Platform::SerializedMembers<MageStudentNormalEffectView>;
    static const M members{
        M::Member<&MageStudentNormalEffectView::unitView_>("_unitView"),
        M::Member<&MageStudentNormalEffectView::leftFireball_>("_leftFireball"),
        M::Member<&MageStudentNormalEffectView::rightFireball_>("_rightFireball"),
        M::Member<&MageStudentNormalEffectView::trailEffects_>("_trailEffects"),
    };
    return members;
}

// TombEffectView

TombEffectView::~TombEffectView() = default;

// Starts with the spawn object alone and adds the idle object after DelayBeforeIdle. The spawn
// object is not switched off at that moment.
void TombEffectView::OnEnable() {
    SetActive(spawnObject_, true);
    SetActive(idleObject_, false);
    SetActive(deathObject_, false);
    if (!CentralizedTimerService::HasInstance() && CentralizedTimerService::Instance() == nullptr) return;
    // A fresh id for each enabling lets OnDisable cancel exactly this timer.
    idleTimerId_ = Ember::NewGuidString();
    // The callback captures a copy of the handle instead of this, so it does not depend on the
    // view still existing when it fires.
    Platform::NodeHandle idle = idleObject_;
    CentralizedTimerService::Instance()->RegisterDelayed(
        DelayBeforeIdle, [idle] { SetActive(idle, true); }, idleTimerId_, true);
}

void TombEffectView::SetModel(const Battle::Unit& unit) {
    damaged_.reset();
    unit_ = &unit;
    damaged_ = ListenTo(unit.Damaged, [this](Battle::Unit& damaged, const Battle::Damage&) {
        // Hits that leave the unit alive change nothing; the killing one replaces spawn and idle
        // with the death object.
        if (!IsDead(damaged)) return;
        SetActive(spawnObject_, false);
        SetActive(idleObject_, false);
        SetActive(deathObject_, true);
    });
    const auto* taunt = ViewBinding::LookUp<Model::Configs::AbilityAoeAggressionConfig, Battle::AoeAggressionMachineState>(
        unit, "TombEffectView", "Battle.AoeAggressionMachineState");
    // A unit without this ability state leaves the radius objects at whatever scale they already
    // have.
    if (taunt == nullptr) return;
    const float radius = taunt->Config().AoeRadius();
    for (const auto& handle : radiusesObjects_) {
        if (Platform::SceneNode* node = handle.Get()) node->GetTransform().SetLocalScale(Platform::Vector3(radius, radius, radius));
    }
}

// Forgets the unit and cancels the pending idle timer, so a tomb disabled early does not get its
// idle object switched on later.
void TombEffectView::OnDisable() {
    damaged_.reset();
    unit_ = nullptr;
    if (!idleTimerId_.empty() && CentralizedTimerService::HasInstance()) {
        CentralizedTimerService::Instance()->Kill(idleTimerId_, false);
    }
    // An empty id marks that no timer is pending, so a second call has nothing to kill.
    idleTimerId_.clear();
}

const Platform::SerializedMembers<TombEffectView>& TombEffectView::Serialized() {
    using M = Platform::SerializedMembers<TombEffectView>;
    static const M members{
        M::Member<&TombEffectView::spawnObject_>("_spawnObject"),
        M::Member<&TombEffectView::idleObject_>("_idleObject"),
        M::Member<&TombEffectView::deathObject_>("_deathObject"),
        M::Member<&TombEffectView::radiusesObjects_>("_radiusesObjects"),
    };
    return members;
}

// BoneDragonFlyView

BoneDragonFlyView::~BoneDragonFlyView() = default;

void BoneDragonFlyView::OnEnable() {
    // Remembers the flying height that OnDisable restores, so it has to be taken before any
    // descent starts.
    if (Platform::SceneNode* model = modelObject_.Get()) normalPosY_ = model->GetTransform().LocalPosition().y;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Battle::EventUnitKilled>(this, &BoneDragonFlyView::OnUnitKilled);
    bus.Subscribe<Battle::EventBattleFinished>(this, &BoneDragonFlyView::OnBattleFinished);
}

void BoneDragonFlyView::OnDisable() {
    // The descent is stopped first; a tween still running would pull the model down again after
    // its height is restored.
    if (tween_.IsActive()) tween_.Kill(false);
    tween_ = Platform::TweenHandle();
    if (Platform::SceneNode* model = modelObject_.Get()) {
        Platform::Vector3 local = model->GetTransform().LocalPosition();
        // Only the height goes back to its stored value; x and z stay as they are.
        local.y = normalPosY_;
        model->GetTransform().SetLocalPosition(local);
    }
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Battle::EventUnitKilled>(this, &BoneDragonFlyView::OnUnitKilled);
    bus.Unsubscribe<Battle::EventBattleFinished>(this, &BoneDragonFlyView::OnBattleFinished);
}

// Until this is called both event handlers do nothing.
void BoneDragonFlyView::SetModel(const Battle::Unit& unit) { unit_ = &unit; }

// Lowers the model to local height 0, the level of its parent's origin. A descent already under
// way is replaced, so two tweens never compete: if a second call comes at height 1.5, the model
// goes from 1.5 to 0 over the full moveDuration_.
void BoneDragonFlyView::MoveToGround() {
    Platform::SceneNode* model = modelObject_.Get();
    if (model == nullptr) return;
    if (tween_.IsActive()) tween_.Kill(false);
    Platform::Transform* transform = &model->GetTransform();
    tween_ = Platform::Tween::To([transform] { return transform->LocalPosition().y; },
                                 [transform](float y) {
                                     Platform::Vector3 p = transform->LocalPosition();
                                     p.y = y;
                                     transform->SetLocalPosition(p);
                                 },
                                 0.0f, moveDuration_)
                 .SetLink(*model);
}

void BoneDragonFlyView::OnUnitKilled(const Battle::EventUnitKilled& e) {
    // Compares addresses, so only the very unit given to SetModel counts.
    if (unit_ != nullptr && e.Unit == unit_) MoveToGround();
}

// The end of a battle also brings the dragon down, unless it is in the middle of its piercing
// attack; then its height is left alone.
void BoneDragonFlyView::OnBattleFinished(const Battle::EventBattleFinished& /*e*/) {
    if (unit_ == nullptr) return;
    const Battle::PiercingMoveMachineState* move = nullptr;
    try {
        move = Battle::AbilityManager::GetAbilityState<Model::Configs::AbilityPiercingMoveConfig,
                                                       Battle::PiercingMoveMachineState>(*unit_);
    } catch (const std::exception&) {
        // A lookup that throws is treated like a unit without the ability, so the dragon still
        // lands.
        move = nullptr;
    }
    if (move != nullptr && move->IsAttacking()) return;
    MoveToGround();
}

const Platform::SerializedMembers<BoneDragonFlyView>& BoneDragonFlyView::Serialized() {
    using M = Platform::SerializedMembers<BoneDragonFlyView>;
    static const M members{
        M::Member<&BoneDragonFlyView::modelObject_>("_modelObject"),
        M::Member<&BoneDragonFlyView::moveDuration_>("_moveDuration"),
    };
    return members;
}

// UndeadAoeAttackView

UndeadAoeAttackView::~UndeadAoeAttackView() = default;

// Accepts the call but keeps nothing, as this view has no behaviour that depends on the unit.
void UndeadAoeAttackView::SetModel(const Battle::Unit& /*unit*/) {}

const Platform::SerializedMembers<UndeadAoeAttackView>& UndeadAoeAttackView::Serialized() {
    using M = Platform::SerializedMembers<UndeadAoeAttackView>;
    // Empty because the view has no fields to serialize.
    static const M members{};
    return members;
}

// May be called repeatedly or from several threads; call_once lets one run register the types.
// Should a registration throw, the flag stays unset and the next call tries again. A new view
// class in this group needs its own line here.
void RegisterHeroPresenceViewTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<PhoenixIdleEffectView>();
        ResourceTypes::Register<PhoenixDeathEffectView>();
        ResourceTypes::Register<MageStudentNormalEffectView>();
        ResourceTypes::Register<TombEffectView>();
        ResourceTypes::Register<BoneDragonFlyView>();
        ResourceTypes::Register<UndeadAoeAttackView>();
    });
}

}  // namespace Client
