/*
 * Plays the visuals of units that change form, size or body, in eight views that show and hide
 * nodes, swap animators or materials and place pooled effects. Where a view overrides SetModel,
 * that call binds it to a unit or to the machine state of its ability, and it has to come before
 * the handlers can do useful work. After that, control comes in from attack state changes, model
 * events, the client bus or per-frame polling. Delayed steps are kept as tween handles or timer
 * ids so that a restart or reset can kill them. The Serialized tables name the fields that are
 * filled from stored data.
 */
#include "client/battle/views/TransformationViews.h"

#include <mutex>

#include "base/Guid.h"
#include "battle/combat/FireGolemMachineState.h"
#include "battle/combat/MetamorphMachineState.h"
#include "battle/combat/RageMachineState.h"
#include "battle/combat/RebirthMachineStates.h"
#include "battle/combat/SpiritMachineStates.h"
#include "battle/combat/StunService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/EffectComponents.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/effects/UnitAttackVFX.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/views/AnimationServiceClient.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewBinding.h"
#include "client/config/settings/AudioSettings.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/util/F64Convert.h"
#include "config/battle/AbilityMetamorphConfig.h"
#include "config/battle/AbilityRageConfig.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

namespace {

using AnimationType = Battle::CharacterAnimationType;

// Adds a pool only when the template has none yet, so several views with the same template share
// one. Without a template or a pool service it does nothing.
void EnsureLifetimePool(const EffectTemplateRef& effect, int32_t count) {
    if (!effect || !LifetimePool2::HasInstance()) return;
    if (!LifetimePool2::Instance()->ContainsPool(*effect)) LifetimePool2::Instance()->AddPool<LifetimeVFX>(effect, count);
}

// An empty id means that no timer is pending. The id is taken by reference and cleared, so a
// second call returns at the first check.
void KillNamedTimer(std::string& id) {
    if (id.empty()) return;
    if (CentralizedTimerService::HasInstance()) CentralizedTimerService::Instance()->Kill(id, false);
    id.clear();
}

// A missing stun service counts as not stunned, so the callers go on placing their nodes.
bool Stunned(const Battle::Unit& unit) {
    auto stuns = FindService<Battle::StunService>(ServiceLocator::Instance());
    return stuns && stuns->IsStunned(unit);
}

// Writes position and rotation but leaves the scale alone. An empty handle is skipped.
void PlaceAt(const Platform::NodeHandle& handle, const UnitView& view, const PivotInfo& pivot) {
    Platform::SceneNode* node = handle.Get();
    if (node == nullptr) return;
    const UnitView::PivotPose pose = view.GetPivotPositionAndRotation(pivot);
    node->GetTransform().SetPosition(pose.position);
    node->GetTransform().SetRotation(pose.rotation);
}

void ShowNodeOf(const std::weak_ptr<UnitAnimator>& animator, bool visible) {
    if (auto a = animator.lock()) ViewBinding::SetActive(a->Node(), visible);
}

// Searches depth first: each child, then all below it, before the next sibling. If child A has no
// renderer but its own child does, that one wins over a renderer on sibling B. The starting node
// itself is not checked.
std::shared_ptr<Platform::Renderer> FirstRendererBelow(const Platform::SceneNode& node) {
    for (const auto& child : node.Children()) {
        if (auto renderer = child->GetComponent<Platform::Renderer>()) return renderer;
        if (auto below = FirstRendererBelow(*child)) return below;
    }
    return nullptr;
}

}  // namespace

// CharmerUltaEffectView

CharmerUltaEffectView::~CharmerUltaEffectView() = default;

// The bus subscription follows enable and disable, not SetModel, so a kill can be reported before
// any unit is bound; OnUnitKilled checks for that.
void CharmerUltaEffectView::OnEnable() {
    // The client bus: a failing view handler there cannot fail the model's own publication.
    ServiceBus::Instance().Subscribe<Battle::EventUnitKilled>(this, &CharmerUltaEffectView::OnUnitKilled);
}

void CharmerUltaEffectView::OnDisable() {
    ResetView();
    ServiceBus::Instance().Unsubscribe<Battle::EventUnitKilled>(this, &CharmerUltaEffectView::OnUnitKilled);
}

// Kills a move that is still waiting, so the blink does not jump after the reset. Once the move
// has run, blink_ can stay, because the next spawn overwrites it.
void CharmerUltaEffectView::ResetView() {
    if (blinkCall_.IsActive()) {
        Kill(blinkCall_);
        blink_.reset();
    }
    ReturnGhost();
    ShowNodeOf(spiritAnimator_, false);
}

void CharmerUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    unit_ = &unit;
    // The subscriptions to the former machine go before the new ones are made, so a view bound to
    // another unit does not react to both.
    activation_.reset();
    deactivation_.reset();
    spiritAttack_.reset();
    state_ = &StrictState<Battle::SpiritMachineState>();
    activation_ = ListenTo(state_->SpiritActivation, [this] { Activate(); });
    deactivation_ = ListenTo(state_->SpiritDeactivation, [this] { Deactivate(); });
    ShowNodeOf(spiritAnimator_, false);
    // Both pools are set up here, before Activate or Deactivate asks them for an instance.
    EnsureLifetimePool(spawnVfxTemplate_, 1);
    EnsureLifetimePool(heroGhostCopyTemplate_, 1);
    ResetView();
}

// Empty because this view follows the spirit's activation events; the attack states it needs come
// from the inner machine through OnSpiritAttack.
void CharmerUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState /*to*/) {}

// Drops only the model subscriptions. The bus subscription and the ghost are left to OnDisable.
void CharmerUltaEffectView::HandleDestroyed() {
    AttackEffectView::HandleDestroyed();
    activation_.reset();
    deactivation_.reset();
    spiritAttack_.reset();
}

// Used when the spirit comes and when it goes. It needs the template, the pivot and the pool, and
// plays nothing if one is missing.
void CharmerUltaEffectView::AppearingEffect() {
    Platform::SceneNode* pivot = ghostPivot_.Get();
    if (!spawnVfxTemplate_ || pivot == nullptr || !LifetimePool2::HasInstance()) return;
    const Platform::Vector3 at = pivot->GetTransform().Position();
    // The height is set to zero, so a pivot at (3, 1.5, 7) puts the effect at (3, 0, 7).
    auto pool = LifetimePool2::Instance();
    auto effect = pool->GetInstance<LifetimeVFX>(*spawnVfxTemplate_, Platform::Vector3(at.x, 0.0f, at.z),
                                                  Platform::Quaternion::Identity());
    effect->Node()->GetTransform().SetLocalScale(pivot->GetTransform().LocalScale());
    // The return is booked at once with a delay, so the view keeps no reference to this effect.
    pool->RestoreInstance(*spawnVfxTemplate_, effect, SpawnVfxReleaseDelay);
}

// The blink stays where it was spawned for blinkStayDuration_, then jumps to the final position.
// That position is read when the call fires, not when it is scheduled. The effect is held weakly
// and may be gone by then, in which case nothing moves.
void CharmerUltaEffectView::ScheduleBlinkMove() {
    blinkCall_ = Platform::Tween::DelayedCall(
        blinkStayDuration_,
        [this] {
            // Emptied as the call runs, so ResetView no longer takes the move for a pending one.
            blinkCall_ = Platform::TweenHandle();
            if (auto blink = blink_.lock(); blink && state_ != nullptr && blink->Node() != nullptr) {
                blink->Node()->GetTransform().SetPosition(F64Convert::ToEngine(state_->FinalPosition()));
            }
        },
        /*ignoreTimeScale=*/true);
}

void CharmerUltaEffectView::Activate() {
    if (unit_ == nullptr || state_ == nullptr) return;
    AppearingEffect();
    ShowNodeOf(spiritAnimator_, true);
    // The spirit's own attacks are heard only while it is active; Deactivate drops this
    // subscription.
    spiritAttack_ = ListenTo(state_->Inner().StateChanged,
                             [this](Battle::AttackState /*from*/, Battle::AttackState to) { OnSpiritAttack(to); });
    blink_ = Spawn(blinkTemplate_, F64Convert::ToEngine(unit_->Position), Platform::Quaternion::Identity());
    // blink_ already names the new effect, so an old call would move it too soon. With a stay of
    // 0.3 s and a second activation after 0.2 s, the new blink would jump after only 0.1 s.
    Kill(blinkCall_);
    ScheduleBlinkMove();
    // Must come before the next GetInstance: overwriting heroGhost_ would lose the earlier ghost
    // without handing it back to its pool.
    ReturnGhost();
    if (heroGhostCopyTemplate_ && LifetimePool2::HasInstance()) {
        heroGhost_ = LifetimePool2::Instance()->GetInstance<LifetimeVFX>(*heroGhostCopyTemplate_, unit_->Position,
                                                                         unit_->Rotation);
    }
}

// Reached from the machine's event and from OnUnitKilled. Both may happen for one spirit, so the
// clean-up steps do nothing when the subscription or the ghost is already gone.
void CharmerUltaEffectView::Deactivate() {
    if (unit_ == nullptr) return;
    AppearingEffect();
    ShowNodeOf(spiritAnimator_, false);
    spiritAttack_.reset();
    blink_ = Spawn(blinkTemplate_, F64Convert::ToEngine(unit_->Position), Platform::Quaternion::Identity());
    Kill(blinkCall_);
    ScheduleBlinkMove();
    ReturnGhost();
}

// The reference is dropped even if the pool no longer exists, so a ghost is handed back at most
// once.
void CharmerUltaEffectView::ReturnGhost() {
    if (!heroGhost_) return;
    if (heroGhostCopyTemplate_ && LifetimePool2::HasInstance()) {
        LifetimePool2::Instance()->RestoreInstance(*heroGhostCopyTemplate_, heroGhost_);
    }
    heroGhost_.reset();
}

// CoolDown and Hold put the spirit in Idle, PreAttack starts its Attack, and other states leave it
// as it is. Both cases pass the length of the unit's Attack animation, or 0 when there is no
// animation service.
void CharmerUltaEffectView::OnSpiritAttack(Battle::AttackState to) {
    auto spirit = spiritAnimator_.lock();
    if (!spirit || unit_ == nullptr) return;
    auto animations = Animations();
    const float attack = animations ? F64Convert::ToEngine(animations->GetAnimationDuration(*unit_, AnimationType::Attack)) : 0.0f;
    if (to == Battle::AttackState::CoolDown || to == Battle::AttackState::Hold) {
        spirit->SetAnimation(*unit_, AnimationType::Idle, 0.0f, attack);
    } else if (to == Battle::AttackState::PreAttack) {
        // The unit goes to Idle while the spirit strikes, so that the attack is seen on the spirit
        // and not on both.
        if (animations) animations->SetAnimation(*unit_, AnimationType::Idle);
        spirit->SetAnimation(*unit_, AnimationType::Attack, 0.0f, attack);
    }
}

// The bus reports kills of other units too, so the unit is compared by address.
void CharmerUltaEffectView::OnUnitKilled(const Battle::EventUnitKilled& e) {
    if (unit_ != nullptr && e.Unit == unit_) Deactivate();
}

const Platform::SerializedMembers<CharmerUltaEffectView>& CharmerUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<CharmerUltaEffectView>;
    // Built once, on the first call, and shared by all instances. The strings are the stored names
    // and must keep matching the data, even if a C++ field is renamed. Run-time members such as
    // state_ stay out of the table.
    static const M members{
        M::Member<&CharmerUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&CharmerUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&CharmerUltaEffectView::spawnVfxTemplate_>("_spawnVfxTemplate"),
        M::Member<&CharmerUltaEffectView::ghostPivot_>("_ghostPivot"),
        M::Member<&CharmerUltaEffectView::spiritAnimator_>("_spiritAnimator"),
        M::Member<&CharmerUltaEffectView::blinkStayDuration_>("_blinkStayDuration"),
        M::Member<&CharmerUltaEffectView::blinkTemplate_>("_blinkTemplate"),
        M::Member<&CharmerUltaEffectView::heroGhostCopyTemplate_>("_heroGhostCopyTemplate"),
    };
    return members;
}

// DruidUltaEffectView

DruidUltaEffectView::~DruidUltaEffectView() = default;

void DruidUltaEffectView::OnEnable() {
    ServiceBus::Instance().Subscribe<BusEvents::Abilities::EventSpiritDruidChanged>(this, &DruidUltaEffectView::OnFormChanged);
}

// The timer callbacks capture this, so both must be killed here and not left to fire on a disabled
// or destroyed view.
void DruidUltaEffectView::OnDisable() {
    ServiceBus::Instance().Unsubscribe<BusEvents::Abilities::EventSpiritDruidChanged>(this,
                                                                                     &DruidUltaEffectView::OnFormChanged);
    KillNamedTimer(timerId1_);
    KillNamedTimer(timerId2_);
}

void DruidUltaEffectView::ResetView() {
    ShowNodeOf(druidAnimator_, true);
    Show(druidRenderer_, true);
    ShowNodeOf(bearAnimator_, false);
    Show(shapeshiftVfxTemplate_, false);
}

// Changes which animator the unit view itself points to, so code that goes through the view drives
// the body now in use.
void DruidUltaEffectView::UseAnimator(const std::weak_ptr<UnitAnimator>& animator) {
    if (auto view = unitView_.lock()) view->animator_ = animator;
}

void DruidUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    unit_ = &unit;
    // Form and animator are both set back to the druid, so a view whose last unit ended as a bear
    // starts correctly.
    ResetView();
    UseAnimator(druidAnimator_);
    state_ = &StrictState<Battle::SpiritDruidMachineState>();
}

// The druid's renderer is hidden only when the strike is over, and only if the unit is in its
// form. The bear was already shown by OnFormChanged, so the two bodies overlap until then, under
// the shapeshift effect.
void DruidUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    if (to != Battle::AttackState::CoolDown && to != Battle::AttackState::Hold) return;
    Show(shapeshiftVfxTemplate_, false);
    if (state_ != nullptr && state_->IsInForm) Show(druidRenderer_, false);
}

void DruidUltaEffectView::OnFormChanged(const BusEvents::Abilities::EventSpiritDruidChanged& e) {
    if (unit_ == nullptr || e.Unit != unit_) return;
    if (e.IsActivated) {
        Show(shapeshiftVfxTemplate_, true);
        ShowNodeOf(bearAnimator_, true);
        UseAnimator(bearAnimator_);
    } else {
        ChangeBack();
    }
}

void DruidUltaEffectView::ChangeBack() {
    ViewBinding::Restart(shapeshiftVfxTemplate_);
    auto animations = Animations();
    const float d = animations ? F64Convert::ToEngine(animations->GetAnimationDuration(*unit_, AnimationType::Ulta2)) : 0.0f;
    if (auto bear = bearAnimator_.lock()) bear->SetAnimation(*unit_, AnimationType::Ulta2, 0.0f, d);
    ShowNodeOf(druidAnimator_, true);
    // The node is active but its renderer is held back, so the druid can already animate in step
    // with the bear before it is seen.
    Show(druidRenderer_, false);
    if (auto druid = druidAnimator_.lock()) druid->SetAnimation(*unit_, AnimationType::Ulta2, 0.0f, d);
    UseAnimator(druidAnimator_);
    if (!CentralizedTimerService::HasInstance()) return;
    auto timers = CentralizedTimerService::Instance();
    // The old timers must be killed before the ids are replaced, because an overwritten id leaves
    // no way to stop its timer.
    KillNamedTimer(timerId1_);
    KillNamedTimer(timerId2_);
    // New GUIDs keep the timers of two druids apart in the shared service.
    timerId1_ = Ember::NewGuidString();
    timerId2_ = Ember::NewGuidString();
    timers->RegisterDelayed(
        DruidRendererShowDelay,
        [this] {
            Show(druidRenderer_, true);
            timerId1_.clear();
        },
        timerId1_, true);
    timers->RegisterDelayed(
        d,
        [this] {
            ShowNodeOf(bearAnimator_, false);
            Show(shapeshiftVfxTemplate_, false);
            timerId2_.clear();
        },
        timerId2_, true);
}

const Platform::SerializedMembers<DruidUltaEffectView>& DruidUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<DruidUltaEffectView>;
    static const M members{
        M::Member<&DruidUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&DruidUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&DruidUltaEffectView::shapeshiftVfxTemplate_>("_shapeshiftVfxTemplate"),
        M::Member<&DruidUltaEffectView::unitView_>("_unitView"),
        M::Member<&DruidUltaEffectView::druidAnimator_>("_druidAnimator"),
        M::Member<&DruidUltaEffectView::bearAnimator_>("_bearAnimator"),
        M::Member<&DruidUltaEffectView::druidRenderer_>("_druidRenderer"),
    };
    return members;
}

// UndeadGunnerUltaEffectView

UndeadGunnerUltaEffectView::~UndeadGunnerUltaEffectView() = default;

void UndeadGunnerUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    state_ = &StrictState<Battle::MetamorphMachineState>();
    // Cleared first, so that a missing view or animator leaves no renderer of an earlier model.
    // OnStateChanged then skips the material swap.
    renderer_.reset();
    if (auto view = view_.lock()) {
        if (auto animator = view->Animator(); animator && animator->Node() != nullptr) {
            renderer_ = FirstRendererBelow(*animator->Node());
        }
    }
}

// Reads the node's place at the time of the call, so the delayed idle effect appears where the
// unit stands by then. Gives null when the view has no node.
std::shared_ptr<AbstractVFX> UndeadGunnerUltaEffectView::SpawnHere(const EffectTemplateRef& effect) const {
    if (Node() == nullptr) return nullptr;
    const Platform::Transform& transform = Node()->GetTransform();
    return Spawn(effect, transform.Position(), transform.Rotation());
}

void UndeadGunnerUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    if (to != Battle::AttackState::PostAttack || state_ == nullptr) return;
    if (renderer_) {
        // Swapped, never edited in place: the shared material serves every unit of the model.
        originalMaterial_ = renderer_->SharedMaterial().Lock();
        // Done only after the current material has been stored; the other way round, Update would
        // put the character material back as the original.
        if (characterMaterial_) renderer_->SetSharedMaterial(characterMaterial_->GetMaterial());
    }
    SpawnHere(vfxStartTemplate_);
    // The form's duration plus a fixed extra, worked out now and copied into the delayed call.
    // When the form ends, Update replaces what is left with EndIdleVfxLifetime.
    const float lifetime = state_->Config().Duration() + IdleVfxExtraLifetime;
    Kill(idleCall_);
    idleCall_ = Delay(vfxIdleDelay_, [this, lifetime] {
        // The cast gives null if nothing was spawned or the effect is of another type; then
        // vfxIdle_ is empty and no lifetime is set.
        auto idle = std::dynamic_pointer_cast<LifetimeVFX>(SpawnHere(vfxIdleTemplate_));
        vfxIdle_ = idle;
        if (idle) idle->SetLifetime(lifetime);
    });
    isMetamorph_ = true;
}

// Polls the machine for the end of the form. isMetamorph_ is the view's own record: it is set at
// PostAttack and cleared here, so the end effects play once per metamorphosis and not on each
// frame.
void UndeadGunnerUltaEffectView::Update() {
    if (state_ == nullptr) return;
    if (isMetamorph_ && !state_->IsMetamorph()) {
        if (renderer_ && originalMaterial_) renderer_->SetSharedMaterial(originalMaterial_);
        if (auto idle = vfxIdle_.lock()) idle->SetLifetime(EndIdleVfxLifetime);
        vfxIdle_.reset();
        SpawnHere(vfxEndTemplate_);
        isMetamorph_ = false;
    }
    // Still in the attack phase but with no target and no strike running, the unit is put in Idle,
    // again on each frame while this holds.
    if (state_->Phase == Battle::MetamorphPhase::Attack && state_->Target() == nullptr &&
        !state_->Inner().IsAttacking()) {
        if (auto animations = Animations()) animations->SetAnimation(state_->Owner(), AnimationType::Idle);
    }
}

const Platform::SerializedMembers<UndeadGunnerUltaEffectView>& UndeadGunnerUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<UndeadGunnerUltaEffectView>;
    static const M members{
        M::Member<&UndeadGunnerUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&UndeadGunnerUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&UndeadGunnerUltaEffectView::view_>("_view"),
        M::Member<&UndeadGunnerUltaEffectView::characterMaterial_>("_characterMaterial"),
        M::Member<&UndeadGunnerUltaEffectView::vfxStartTemplate_>("_vfxStartTemplate"),
        M::Member<&UndeadGunnerUltaEffectView::vfxIdleTemplate_>("_vfxIdleTemplate"),
        M::Member<&UndeadGunnerUltaEffectView::vfxEndTemplate_>("_vfxEndTemplate"),
        M::Member<&UndeadGunnerUltaEffectView::vfxIdleDelay_>("_vfxIdleDelay"),
    };
    return members;
}

// VulkanGolemUltaEffectView

VulkanGolemUltaEffectView::~VulkanGolemUltaEffectView() = default;

// Called from SetModel and LateUpdate, and only the first call does anything. The pivot has no
// node of its own and is found by its baked type.
void VulkanGolemUltaEffectView::Initialize() {
    if (isInitialized_) return;
    isInitialized_ = true;
    pivotInfoChest_ = PivotInfo{Platform::NodeHandle(), BakedPivotType::Chest};
}

// One flag drives both glows, so this method leaves the first or the second on, not both. Turning
// off the pair is left to OnDamaged.
void VulkanGolemUltaEffectView::ShowGlows(bool transformed) {
    Show(chestVfx1_, !transformed);
    Show(chestVfx2_, transformed);
}

void VulkanGolemUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    damaged_.reset();
    unit_ = &unit;
    Initialize();
    transformed_.reset();
    state_ = &StrictState<Battle::FireGolemMachineState>();
    transformed_ = ListenTo(state_->TransformedEvent, [this] { OnTransformed(); });
    // Matches a unit that had transformed before it was bound here, since its event will not come
    // again.
    ShowGlows(state_->IsTransformed());
    damaged_ = ListenTo(unit.Damaged, [this](Battle::Unit&, const Battle::Damage&) { OnDamaged(); });
    Show(transformationVfx_, false);
}

void VulkanGolemUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState /*to*/) {}

void VulkanGolemUltaEffectView::OnTransformed() {
    // Only the first change counts; a later one (the death) leaves the glows to the damage handler.
    transformed_.reset();
    ShowGlows(true);
    Show(transformationVfx_, true);
}

// Acts only in the final form and only at zero health or below: 30 returns early, 0 or -5 goes on.
// The subscription is then dropped, so the glows are put out once per binding.
void VulkanGolemUltaEffectView::OnDamaged() {
    if (!isFinalForm_ || unit_ == nullptr || unit_->Health > FixMath::F64::Zero) return;
    damaged_.reset();
    Show(chestVfx1_, false);
    Show(chestVfx2_, false);
}

void VulkanGolemUltaEffectView::OnDisable() {
    if (unit_ == nullptr) return;
    transformed_.reset();
    Show(transformationVfx_, false);
}

// Places the glow late in the frame, after the regular updates, so that it follows the chest.
// While the unit is stunned the glow keeps its last place.
void VulkanGolemUltaEffectView::LateUpdate() {
    Initialize();
    if (unit_ == nullptr || Stunned(*unit_)) return;
    auto view = unitView_.lock();
    if (!view) return;
    // The choice rests on the node's own active flag. With both glows off it falls back to the
    // first.
    const bool second = chestVfx2_.Get() != nullptr && chestVfx2_.Get()->ActiveSelf();
    PlaceAt(second ? chestVfx2_ : chestVfx1_, *view, pivotInfoChest_);
}

const Platform::SerializedMembers<VulkanGolemUltaEffectView>& VulkanGolemUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<VulkanGolemUltaEffectView>;
    static const M members{
        M::Member<&VulkanGolemUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&VulkanGolemUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&VulkanGolemUltaEffectView::unitView_>("_unitView"),
        M::Member<&VulkanGolemUltaEffectView::chestVfx1_>("_chestVfx1"),
        M::Member<&VulkanGolemUltaEffectView::chestVfx2_>("_chestVfx2"),
        M::Member<&VulkanGolemUltaEffectView::transformationVfx_>("_transformationVfx"),
        M::Member<&VulkanGolemUltaEffectView::isFinalForm_>("_isFinalForm"),
    };
    return members;
}

// FireMageRegenerationEffectView

FireMageRegenerationEffectView::~FireMageRegenerationEffectView() = default;

void FireMageRegenerationEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    damaged_.reset();
    unit_ = &unit;
    damaged_ = ListenTo(unit.Damaged, [this](Battle::Unit&, const Battle::Damage&) { OnDamaged(); });
    rebirth_.reset();
    state_ = &StrictState<Battle::RebirthMachineStateBase>();
    rebirth_ = ListenTo(state_->RebirthEvent, [this](bool inProgress) { OnRebirth(inProgress); });
    // Comes last, so a newly bound unit starts with its effects hidden and no idle call waiting.
    ResetView();
}

void FireMageRegenerationEffectView::ResetView() {
    Show(startVfx_, false);
    Show(idleVfx_, false);
    Show(castVfx_, false);
    // Without this, a call left over from a death would turn the idle effect on after the reset.
    Kill(idleCall_);
}

void FireMageRegenerationEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState /*to*/) {}

// Runs at zero health or below: the start effect shows at once and gives way to the idle one after
// idleDelay_. The subscription is kept, so a death after a rebirth plays the same sequence.
void FireMageRegenerationEffectView::OnDamaged() {
    if (unit_ == nullptr || unit_->Health > FixMath::F64::Zero) return;
    Show(startVfx_, true);
    // Another hit at zero health starts the wait again, so two calls do not overlap.
    Kill(idleCall_);
    idleCall_ = Delay(idleDelay_, [this] {
        Show(startVfx_, false);
        Show(idleVfx_, true);
    });
}

// The event carries true and false; only true is acted on, and only while the war is running. A
// missing battle service counts as not running.
void FireMageRegenerationEffectView::OnRebirth(bool inProgress) {
    auto battle = BattleService();
    if (!inProgress || !battle || !battle->IsWarRunning()) return;
    Show(startVfx_, false);
    Show(idleVfx_, false);
    Show(castVfx_, true);
    Play(rebirthSfx_);
}

const Platform::SerializedMembers<FireMageRegenerationEffectView>& FireMageRegenerationEffectView::Serialized() {
    using M = Platform::SerializedMembers<FireMageRegenerationEffectView>;
    static const M members{
        M::Member<&FireMageRegenerationEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&FireMageRegenerationEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&FireMageRegenerationEffectView::startVfx_>("_startVfx"),
        M::Member<&FireMageRegenerationEffectView::idleVfx_>("_idleVfx"),
        M::Member<&FireMageRegenerationEffectView::castVfx_>("_castVfx"),
        M::Member<&FireMageRegenerationEffectView::idleDelay_>("_idleDelay"),
        M::Member<&FireMageRegenerationEffectView::rebirthSfx_>("_rebirthSfx"),
    };
    return members;
}

// MountainsChampionUltaEffectView

MountainsChampionUltaEffectView::~MountainsChampionUltaEffectView() = default;

// Grows in equal steps from 1, not by compounding: with a delta of 0.1 and an attack count of 3 it
// gives 1 + 0.1 * 3 = 1.3.
float MountainsChampionUltaEffectView::GrownScale() const {
    return 1.0f + state_->Config().ModelScaleDelta() * static_cast<float>(state_->AttackCount);
}

void MountainsChampionUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    state_ = &StrictState<Battle::RageMachineState>();
    // Has to come before the growth below, as it sets the scale back to 1 and switches the buff
    // off.
    ResetView();
    // A unit that has struck already shows its growth at once.
    if (state_->AttackCount > 0) {
        if (Platform::SceneNode* target = scaleTarget_.Get()) {
            const float s = GrownScale();
            target->GetTransform().SetLocalScale(Platform::Vector3(s, s, s));
        }
        if (auto buff = buffVfx_.lock()) buff->Activate(true);
    }
}

void MountainsChampionUltaEffectView::ResetView() {
    if (Platform::SceneNode* target = scaleTarget_.Get()) target->GetTransform().SetLocalScale(Platform::Vector3(1, 1, 1));
    if (auto sizeup = sizeupVfx_.lock()) sizeup->Activate(false);
    if (auto buff = buffVfx_.lock()) buff->Activate(false);
    // A tween or call left running would go on changing the scale or the size-up effect after the
    // reset.
    Kill(scaleTween_);
    Kill(sizeupCall_);
}

// Acts at PostAttack once at least one attack is counted. The tween aims at an absolute scale, so
// cutting an earlier one short adds no error: stopped at 1.15 on its way to 1.2, the next still
// ends at 1.3 for a delta of 0.1.
void MountainsChampionUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    if (to != Battle::AttackState::PostAttack || state_ == nullptr || state_->AttackCount <= 0) return;
    Kill(scaleTween_);
    if (Platform::SceneNode* target = scaleTarget_.Get()) {
        scaleTween_ = Platform::Tween::Scale(target->GetTransform(), GrownScale(), scaleDuration_);
    }
    if (auto sizeup = sizeupVfx_.lock()) sizeup->Activate(true);
    Kill(sizeupCall_);
    // The delayed call captures a weak copy and not this, so it uses no member of the view when it
    // fires.
    std::weak_ptr<UnitAttackVFX> sizeup = sizeupVfx_;
    sizeupCall_ = Delay(SizeupVfxDisableDelay, [sizeup] {
        if (auto vfx = sizeup.lock()) vfx->Activate(false);
    });
    // Stays on between attacks, until ResetView turns it off; only the size-up effect is timed.
    if (auto buff = buffVfx_.lock()) buff->Activate(true);
}

const Platform::SerializedMembers<MountainsChampionUltaEffectView>& MountainsChampionUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<MountainsChampionUltaEffectView>;
    static const M members{
        M::Member<&MountainsChampionUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&MountainsChampionUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&MountainsChampionUltaEffectView::scaleDuration_>("_scaleDuration"),
        M::Member<&MountainsChampionUltaEffectView::scaleTarget_>("_scaleTarget"),
        M::Member<&MountainsChampionUltaEffectView::sizeupVfx_>("_sizeupVfx"),
        M::Member<&MountainsChampionUltaEffectView::buffVfx_>("_buffVfx"),
    };
    return members;
}

// StormSpearmanNormalEffectView

StormSpearmanNormalEffectView::~StormSpearmanNormalEffectView() = default;

// Returns without setting the flag while there is no view, so LateUpdate tries again on the next
// frame. The flag is set last, so a failure in the lookup does not count as done either.
void StormSpearmanNormalEffectView::Initialize() {
    if (isInitialized_) return;
    auto view = unitView_.lock();
    if (!view) return;
    pivotInfoChest_ = PivotInfo{Platform::NodeHandle(), BakedPivotType::Chest};
    // Throws the pivot source's missing-parameters failure for a view without them.
    pivotInfoUlta_ = view->GetRangeParameters(std::string(PivotKeyUlta)).Pivot();
    isInitialized_ = true;
}

void StormSpearmanNormalEffectView::SetModel(const Battle::Unit& unit) {
    unit_ = &unit;
    Initialize();
}

// The chest effect and the spear are put back on their pivots late in each frame, as both follow
// the animated body. A stunned unit leaves them where they were.
void StormSpearmanNormalEffectView::LateUpdate() {
    Initialize();
    if (unit_ == nullptr || Stunned(*unit_)) return;
    auto view = unitView_.lock();
    if (!view) return;
    PlaceAt(chestVfx_, *view, pivotInfoChest_);
    PlaceAt(spear_, *view, pivotInfoUlta_);
}

const Platform::SerializedMembers<StormSpearmanNormalEffectView>& StormSpearmanNormalEffectView::Serialized() {
    using M = Platform::SerializedMembers<StormSpearmanNormalEffectView>;
    // Has no _trackDefaultAttack or _trackedAbilityKey, which the other seven tables list.
    static const M members{
        M::Member<&StormSpearmanNormalEffectView::unitView_>("_unitView"),
        M::Member<&StormSpearmanNormalEffectView::chestVfx_>("_chestVfx"),
        M::Member<&StormSpearmanNormalEffectView::spear_>("_spear"),
    };
    return members;
}

// StormSpearmanUltaEffectView

StormSpearmanUltaEffectView::~StormSpearmanUltaEffectView() = default;

// The spear is hidden in PostAttack alone, when it has been thrown, and the next change to another
// state shows it again.
void StormSpearmanUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    Show(spear_, to != Battle::AttackState::PostAttack);
}

const Platform::SerializedMembers<StormSpearmanUltaEffectView>& StormSpearmanUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<StormSpearmanUltaEffectView>;
    static const M members{
        M::Member<&StormSpearmanUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&StormSpearmanUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&StormSpearmanUltaEffectView::spear_>("_spear"),
    };
    return members;
}

void RegisterTransformationViewTypes() {
    // Repeated or concurrent calls register the types once. If a registration throws, call_once
    // leaves the flag unset and a later call starts over.
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<CharmerUltaEffectView>();
        ResourceTypes::Register<DruidUltaEffectView>();
        ResourceTypes::Register<UndeadGunnerUltaEffectView>();
        ResourceTypes::Register<VulkanGolemUltaEffectView>();
        ResourceTypes::Register<FireMageRegenerationEffectView>();
        ResourceTypes::Register<MountainsChampionUltaEffectView>();
        ResourceTypes::Register<StormSpearmanNormalEffectView>();
        ResourceTypes::Register<StormSpearmanUltaEffectView>();
    });
}

}  // namespace Client
