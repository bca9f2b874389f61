/*
 * Teleport and blink effects are driven here in two ways: two views subscribe to
 * TeleportStateChanged and leave OnStateChanged empty, while the other two work from attack state
 * changes. SetModel runs first and stores the unit or machine state that the later handlers read.
 * Effects that last over time are held in tween or call handles, which are killed before a new one
 * starts so that two never write the same value. The Serialized tables and the registration at the
 * end connect the classes to resource data.
 */
#include "client/battle/views/TeleportViews.h"

#include <mutex>

#include "battle/combat/AoeDamageMachineState.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/TeleportMachineState.h"
#include "battle/world/CharacterAnimationType.h"
#include "battle/world/Unit.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/views/AnimationServiceClient.h"
#include "client/battle/views/CharacterViewComponents.h"
#include "client/battle/views/NavigationAgentView.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewService.h"
#include "client/config/settings/SpecialAttackEffectSettings.h"
#include "client/util/F64Convert.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

using Battle::AttackState;
using Battle::TeleportPhase;

// AssassinUltaEffectView

AssassinUltaEffectView::~AssassinUltaEffectView() = default;

void AssassinUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    // Moved with the view: a pooled view must not answer an earlier unit's teleports.
    teleport_.reset();
    // StrictState hands back a reference, and its address is kept so that OnTeleport can read the
    // positions later. The state is not owned, so a new unit needs a new SetModel call.
    state_ = &StrictState<Battle::TeleportMachineState>();
    teleport_ = ListenTo(state_->TeleportStateChanged, [this](TeleportPhase phase) { OnTeleport(static_cast<int32_t>(phase)); });
}

// Dropping the subscription ends the calls into this view; its callback captures a bare this
// pointer and does not keep the view alive.
void AssassinUltaEffectView::HandleDestroyed() {
    AttackEffectView::HandleDestroyed();
    teleport_.reset();
}

// Left empty on purpose: the effect depends on the teleport phase, which arrives through the
// subscription.
void AssassinUltaEffectView::OnStateChanged(AttackState /*from*/, AttackState /*to*/) {}

// The phase comes in as a plain integer and is cast back here. Other phases return before the
// settings are touched. On Teleported the same muzzle effect is spawned twice, at the point left
// and at the point reached, both without rotation.
void AssassinUltaEffectView::OnTeleport(int32_t phase) {
    if (static_cast<TeleportPhase>(phase) != TeleportPhase::Teleported || state_ == nullptr) return;
    const auto& muzzle = AssassinTeleportSettings::Instance()->MuzzleTemplate();
    Spawn(muzzle, F64Convert::ToEngine(state_->StartPosition()), Platform::Quaternion::Identity());
    Spawn(muzzle, F64Convert::ToEngine(state_->FinalPosition()), Platform::Quaternion::Identity());
}

const Platform::SerializedMembers<AssassinUltaEffectView>& AssassinUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<AssassinUltaEffectView>;
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The strings are the names used in the data: a C++ field can be renamed freely, but changing
    // a string breaks the match with stored values.
    static const M members{
        M::Member<&AssassinUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&AssassinUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
    };
    return members;
}

// GraveDiggerUltaEffectView

GraveDiggerUltaEffectView::~GraveDiggerUltaEffectView() = default;

void GraveDiggerUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    teleport_.reset();
    state_ = &StrictState<Battle::TeleportMachineState>();
    teleport_ = ListenTo(state_->TeleportStateChanged, [this](TeleportPhase phase) { OnTeleport(static_cast<int32_t>(phase)); });
    // Comes last so that a reused view starts the new unit with its effects hidden, the trail at
    // its origin and the shadow visible, whatever phase the earlier unit was in.
    ResetView();
}

void GraveDiggerUltaEffectView::HandleDestroyed() {
    AttackEffectView::HandleDestroyed();
    teleport_.reset();
    // The trail tween runs independently of the subscription, so it has to be stopped separately.
    Kill(trailTween_);
}

void GraveDiggerUltaEffectView::SetShadow(bool visible) const {
    // The unit view is held weakly; if it is already gone, there is no shadow to change and the
    // call does nothing.
    if (auto view = unitView_.lock()) view->SetShadowVisible(visible);
}

// Puts the trail back at its parent's origin and stops its movement. The kill sits outside the
// null check, so the tween is stopped even when the node no longer exists. Without it, a running
// tween would pull the trail away again.
void GraveDiggerUltaEffectView::TrailHome() {
    if (Platform::SceneNode* earth = earthVfx_.Get()) earth->GetTransform().SetLocalPosition(Platform::Vector3());
    Kill(trailTween_);
}

void GraveDiggerUltaEffectView::ResetView() {
    Show(startVfx_, false);
    Show(endVfx_, false);
    Show(earthVfx_, false);
    TrailHome();
    SetShadow(true);
}

void GraveDiggerUltaEffectView::OnStateChanged(AttackState /*from*/, AttackState /*to*/) {}

void GraveDiggerUltaEffectView::OnTeleport(int32_t phase) {
    switch (static_cast<TeleportPhase>(phase)) {
        // The unit goes under: the start effect plays, the shadow disappears and the trail becomes
        // visible. The shadow and start effect come before the null check, so they still work when
        // there is no trail node.
        case TeleportPhase::IsTeleporting: {
            Restart(startVfx_);
            SetShadow(false);
            Show(earthVfx_, true);
            Platform::SceneNode* earth = earthVfx_.Get();
            if (earth == nullptr || state_ == nullptr) break;
            Kill(trailTween_);
            const Platform::Vector3 exit = F64Convert::ToEngine(state_->FinalPosition());
            // The trail waits trailMoveDelay_ and then uses what is left of the teleport delay, so
            // it arrives just as the delay ends. With a delay of 1.0 and a wait of 0.3 it moves
            // for 0.7. With a delay of 0.2 the result is -0.1, and the branch below places it
            // directly.
            const float travel = F64Convert::ToEngine(state_->TeleportDelay()) - trailMoveDelay_;
            if (travel <= 0.0f) {
                // No time left to travel: the trail is at the exit at once.
                earth->GetTransform().SetPosition(exit);
                break;
            }
            trailTween_ = Platform::Tween::Move(earth->GetTransform(), exit, travel).SetDelay(trailMoveDelay_).SetLink(*earth);
            break;
        }
        // The trail is sent home here, not in the Teleported case, which only hides it. The next
        // IsTeleporting therefore starts from the local origin and not from the old exit.
        case TeleportPhase::TeleportOut:
            Restart(endVfx_);
            SetShadow(true);
            TrailHome();
            break;
        case TeleportPhase::Teleported:
            Show(startVfx_, false);
            Show(earthVfx_, false);
            break;
        case TeleportPhase::NotTeleported:
            break;
    }
}

const Platform::SerializedMembers<GraveDiggerUltaEffectView>& GraveDiggerUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<GraveDiggerUltaEffectView>;
    static const M members{
        M::Member<&GraveDiggerUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&GraveDiggerUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&GraveDiggerUltaEffectView::unitView_>("_unitView"),
        M::Member<&GraveDiggerUltaEffectView::startVfx_>("_startVfx"),
        M::Member<&GraveDiggerUltaEffectView::endVfx_>("_endVfx"),
        M::Member<&GraveDiggerUltaEffectView::earthVfx_>("_earthVfx"),
        M::Member<&GraveDiggerUltaEffectView::trailMoveDelay_>("_trailMoveDelay"),
    };
    return members;
}

// DragonRiderEffectView

DragonRiderEffectView::~DragonRiderEffectView() = default;

void DragonRiderEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    unit_ = &unit;
    state_ = &StrictState<Battle::AoeDamageMachineState>();
}

// Holds the meteor pivot over the stored target in x and z while the attack runs, and keeps the
// pivot's own height. With a target of (4, 0, 7) and a pivot at height 5, the result is (4, 5, 7).
// Writing it every update cancels any sideways movement the pivot picks up from its parent.
void DragonRiderEffectView::Update() {
    if (state_ == nullptr || !state_->IsAttacking()) return;
    Platform::SceneNode* pivot = meteorPivot_.Get();
    if (pivot == nullptr) return;
    const Platform::Vector3 current = pivot->GetTransform().Position();
    pivot->GetTransform().SetPosition(Platform::Vector3(targetPos_.x, current.y, targetPos_.z));
}

// Acts on the state being left, not the one entered. Leaving PreAttack stores the target position
// once, so Update uses a fixed point even if the target moves on. Leaving PostAttack turns the
// unit's view towards its default attack target, provided that the state, the target and the view
// all exist.
void DragonRiderEffectView::OnStateChanged(AttackState from, AttackState /*to*/) {
    if (state_ == nullptr || unit_ == nullptr) return;
    if (from == AttackState::PreAttack) {
        targetPos_ = F64Convert::ToEngine(state_->TargetPosition());
    } else if (from == AttackState::PostAttack) {
        const Battle::Unit* target = unit_->DefaultAttackState ? unit_->DefaultAttackState->Target() : nullptr;
        UnitView* view = nullptr;
        auto views = Views();
        if (target != nullptr && views && views->TryGetView(*unit_, view) && view != nullptr) {
            view->LookAt(F64Convert::ToEngine(target->Position));
        }
    }
}

const Platform::SerializedMembers<DragonRiderEffectView>& DragonRiderEffectView::Serialized() {
    using M = Platform::SerializedMembers<DragonRiderEffectView>;
    static const M members{
        M::Member<&DragonRiderEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&DragonRiderEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&DragonRiderEffectView::meteorPivot_>("_meteorPivot"),
    };
    return members;
}

// AsheliUltaEffectView

AsheliUltaEffectView::UnParentedVfx::UnParentedVfx(Platform::SceneNode* vfx) {
    if (vfx == nullptr) return;
    vfx_ = vfx->Handle();
    if (Platform::SceneNode* parent = vfx->Parent()) parent_ = parent->Handle();
    localPosition_ = vfx->GetTransform().LocalPosition();
    localRotation_ = vfx->GetTransform().LocalRotation();
}

void AsheliUltaEffectView::UnParentedVfx::Enable() {
    Platform::SceneNode* vfx = vfx_.Get();
    if (vfx == nullptr) return;
    // Detached from its parent so that the effect stays in the world and does not travel along
    // with the character.
    Platform::Engine::Current()->SetParent(*vfx, nullptr, true);
    Platform::Engine::Current()->SetActive(*vfx, true);
}

void AsheliUltaEffectView::UnParentedVfx::Disable() {
    Platform::SceneNode* vfx = vfx_.Get();
    if (vfx == nullptr) return;
    Platform::Engine::Current()->SetActive(*vfx, false);
    // The parent must be set before the local values, since those are relative to it. The node is
    // already inactive, so the jump back is not seen. Repeated calls write the same values again,
    // which matters because both ResetView and the end of the pose tween call this.
    Platform::Engine::Current()->SetParent(*vfx, parent_.Get(), false);
    vfx->GetTransform().SetLocalPosition(localPosition_);
    vfx->GetTransform().SetLocalRotation(localRotation_);
}

AsheliUltaEffectView::~AsheliUltaEffectView() = default;

int32_t AsheliUltaEffectView::ColorMultiply() {
    // The shader property id is looked up once and reused, sparing a name lookup for each colour
    // step.
    static const int32_t id = Platform::Shader::PropertyToID("_ColorMultiply");
    return id;
}

// Gathers the character's materials, skipping any link in the chain that is missing, so the list
// may stay empty and colour changes then have no effect. The two effects are wrapped here, before
// Blink can detach them.
void AsheliUltaEffectView::OnCreate() {
    if (auto animator = animator_.lock(); animator && animator->Node() != nullptr) {
        if (auto renderers = animator->Node()->GetComponent<CharacterRenderers>()) {
            for (const auto& weak : renderers->Renderers()) {
                if (auto renderer = weak.lock()) {
                    if (auto material = renderer->GetMaterial().Lock()) characterMaterials_.push_back(material);
                }
            }
        }
    }
    gunshot_ = UnParentedVfx(gunshotVFX_.Get());
    pose_ = UnParentedVfx(poseVFX_.Get());
}

void AsheliUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    unit_ = &unit;
}

void AsheliUltaEffectView::OnDisable() { ResetView(); }

void AsheliUltaEffectView::SetColorMultiply(float value) {
    // Stored as well as sent to the materials, because the colour tween reads its current value
    // back from here.
    colorValue_ = value;
    for (const auto& material : characterMaterials_) material->SetFloat(ColorMultiply(), value);
}

void AsheliUltaEffectView::ResetView() {
    Show(flareVFX_, false);
    gunshot_.Disable();
    pose_.Disable();
    // The tweens and the delayed call are stopped before the colour is set to 1, so that none of
    // them can overwrite it afterwards.
    Kill(colorTween_);
    Kill(poseTween_);
    Kill(colorBackCall_);
    SetColorMultiply(1.0f);
}

float AsheliUltaEffectView::AttackDuration() const {
    // The state's own duration already skips what is kept to the default attack.
    return ModelAttackDuration();
}

// Returns null when there is no unit, no view service or no view for the unit, so callers have to
// check the result.
UnitView* AsheliUltaEffectView::FindView() const {
    UnitView* view = nullptr;
    auto views = Views();
    if (unit_ == nullptr || !views || !views->TryGetView(*unit_, view)) return nullptr;
    return view;
}

void AsheliUltaEffectView::OnStateChanged(AttackState /*from*/, AttackState to) {
    StrictState<Battle::PiercingAoeAsheliMachineState>();
    switch (to) {
        case AttackState::None:
            ResetView();
            break;
        case AttackState::PreAttack: {
            Show(flareVFX_, true);
            const float d = AttackDuration();
            // Stays zero when the animation service, the unit or the swing value is missing; the
            // fade below then has no length.
            float s = 0.0f;
            if (auto animations = Animations(); animations && unit_ != nullptr) {
                s = F64Convert::ToEngine(animations->GetSwingProportion(const_cast<Battle::Unit&>(*unit_),
                                                                        Battle::CharacterAnimationType::Ulta)
                                             .value_or(FixMath::F64::Zero));
            }
            Kill(colorTween_);
            SetColorMultiply(1.0f);
            // Fades the character from 1 to 0 over the swing part of the attack. An attack of 2.0
            // with a swing share of 0.4 fades for 0.8. The old tween is killed and the colour set
            // to 1 first, so the fade starts at full colour even if an earlier one stopped
            // halfway.
            colorTween_ = Platform::Tween::To([this] { return colorValue_; }, [this](float v) { SetColorMultiply(v); },
                                              0.0f, d * s)
                              .SetEase(Platform::Ease::Linear);
            break;
        }
        case AttackState::PostAttack:
            Blink();
            break;
        case AttackState::CoolDown:
        case AttackState::Hold:
            Show(flareVFX_, false);
            break;
        case AttackState::HasTarget:
            break;
    }
}

void AsheliUltaEffectView::Blink() {
    const auto& state = StrictState<Battle::PiercingAoeAsheliMachineState>();
    const Platform::Vector3 e = F64Convert::ToEngine(state.FinalPosition);
    // Travel time is distance over speed plus a fixed 0.1. If the distance were 6 and the speed
    // 20, t would be 0.3 + 0.1 = 0.4.
    const float t = F64Convert::ToEngine(state.BlinkDistance()) /
                        F64Convert::ToEngine(Battle::PiercingAoeAsheliMachineState::BlinkSpeed) +
                    0.1f;
    // The view stops following the model during the blink; the delayed call below switches this on
    // again and resets the position.
    if (UnitView* view = FindView()) view->SetTransformSyncEnabled(false);
    Kill(colorBackCall_);
    // Runs t plus its own delay from now: with t at 0.4 and a delay of 0.2, after 0.6. The view is
    // looked up again at that moment instead of being captured, since it may have gone in the
    // meantime.
    colorBackCall_ = Delay(t + normalColorAfterBlinkDelay_, [this] {
        Kill(colorTween_);
        SetColorMultiply(1.0f);
        if (UnitView* view = FindView()) {
            view->SetTransformSyncEnabled(true);
            view->ResetPosition();
        }
    });
    gunshot_.Enable();
    pose_.Enable();
    Platform::SceneNode* pose = pose_.Vfx();
    if (pose == nullptr || unit_ == nullptr) return;
    // The pose effect was just detached, so it is placed in world space at the unit's current
    // position and rotation before it moves to the end point.
    pose->GetTransform().SetPosition(F64Convert::ToEngine(unit_->Position));
    pose->GetTransform().SetRotation(F64Convert::ToEngine(unit_->Rotation));
    Kill(poseTween_);
    // The move starts after poseBlinkDelay_ and so ends at t plus that delay, independent of the
    // colour call. Its completion also switches off the gunshot effect, so ending this tween early
    // means both effects have to be disabled elsewhere, as ResetView does.
    poseTween_ = Platform::Tween::Move(pose->GetTransform(), e, t)
                     .SetDelay(poseBlinkDelay_)
                     .OnComplete([this] {
                         pose_.Disable();
                         gunshot_.Disable();
                     });
}

const Platform::SerializedMembers<AsheliUltaEffectView>& AsheliUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<AsheliUltaEffectView>;
    // Lists the tunable fields only; runtime values such as the tweens and the current colour are
    // left out. No table here builds on another, so shared fields like trackDefaultAttack_ are
    // repeated in all four.
    static const M members{
        M::Member<&AsheliUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&AsheliUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&AsheliUltaEffectView::animator_>("_animator"),
        M::Member<&AsheliUltaEffectView::poseBlinkDelay_>("_poseBlinkDelay"),
        M::Member<&AsheliUltaEffectView::normalColorAfterBlinkDelay_>("_normalColorAfterBlinkDelay"),
        M::Member<&AsheliUltaEffectView::gunshotVFX_>("_gunshotVFX"),
        M::Member<&AsheliUltaEffectView::flareVFX_>("_flareVFX"),
        M::Member<&AsheliUltaEffectView::poseVFX_>("_poseVFX"),
    };
    return members;
}

// Can be called repeatedly and from several threads; call_once lets the registrations run a single
// time. A new view in this group needs its own line here.
void RegisterTeleportViewTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<AssassinUltaEffectView>();
        ResourceTypes::Register<GraveDiggerUltaEffectView>();
        ResourceTypes::Register<DragonRiderEffectView>();
        ResourceTypes::Register<AsheliUltaEffectView>();
        // Its settings asset is read on the first teleport, in runs that load no other settings.
        ResourceTypes::Register<AssassinTeleportSettings>();
    });
}

}  // namespace Client
