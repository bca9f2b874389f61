/*
 * Shows abilities that move their user or their targets: a jump arc, a shield dash, a charge
 * trail, a bite and a series of blinks. Each view binds in SetModel to the machine state of its
 * tracked ability, then follows that state through transitions, events and per-frame polling. The
 * battle decides where units are; the views add effects and, while a unit's navigation agent is
 * off, ask the view's own agent to catch up with it. Binding drops the old subscription before
 * taking a new one, so a reused view does not react to its former unit.
 */
#include "client/battle/views/MovingAbilityViews.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "battle/combat/ChargeAttackMachineState.h"
#include "battle/combat/PiercingMoveMachineState.h"
#include "battle/combat/ShieldDashMachineState.h"
#include "battle/combat/StunService.h"
#include "battle/systems/DevourMachineState.h"
#include "battle/systems/ToadJumpMachineState.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/EffectComponents.h"
#include "client/battle/effects/VfxService.h"
#include "battle/world/IBattleService.h"
#include "client/battle/views/CharacterViewComponents.h"
#include "client/battle/views/HeroPresenceViews.h"
#include "client/battle/views/NavigationAgentView.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewPivotSource.h"
#include "client/battle/views/ViewService.h"
#include "client/config/settings/AudioSettings.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/util/F64Convert.h"
#include "config/battle/AbilityDevourConfig.h"
#include "config/battle/AbilityPiercingMoveConfig.h"
#include "config/battle/AbilityShieldDashConfig.h"
#include "config/battle/AbilityToadJumpConfig.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

namespace {

// A unit without an agent counts as having navigation on, so callers do not sync its view.
bool IsNavigationOff(const Battle::Unit& unit) { return unit.NavigationAgent && !unit.NavigationAgent->enabled(); }

void ScaleUniformly(Platform::SceneNode* node, float value) {
    if (node != nullptr) node->GetTransform().SetLocalScale(Platform::Vector3(value, value, value));
}

}  // namespace

// ToadJumpUltaEffectView

ToadJumpUltaEffectView::~ToadJumpUltaEffectView() = default;

void ToadJumpUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    unit_ = &unit;
    // Dropped before state_ changes, so a landing of the previous jump state cannot reach this
    // view once it has a new unit.
    landing_.reset();
    state_ = &StrictState<Battle::ToadJumpMachineState>();
    landing_ = ListenTo(state_->FinalPointReachedEvent, [this] { OnLanding(); });
    // Without a config the radius is 0, which scales the landing effect down to nothing.
    aoeRadius_ = state_->Config != nullptr ? state_->Config->AoeRadius() : 0.0f;
}

// The shadow is hidden from the start of the jump until the state moves on to PostAttack. The
// PostAttack branch does not need state_, so the shadow comes back even when no state is bound.
void ToadJumpUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    auto view = unitView_.lock();
    if (to == Battle::AttackState::PostAttack) {
        if (view) view->SetShadowVisible(true);
    } else if (to == Battle::AttackState::PreAttack && state_ != nullptr) {
        if (view) view->SetShadowVisible(false);
        maxJumpUp_ = MaxJumpUp;
        // Measured once per jump, so that the progress worked out in Update has a fixed
        // denominator while the view moves.
        jumpDistance_ = F64Convert::ToEngine(FixMath::F64Vec3::Distance(state_->FinalPosition, state_->StartPosition));
    }
}

void ToadJumpUltaEffectView::Update() {
    if (state_ == nullptr) return;
    auto view = unitView_.lock();
    if (!view || view->Node() == nullptr) return;
    Platform::Transform& transform = view->Node()->GetTransform();
    // Ends that coincide give no arc.
    if (state_->State() == Battle::AttackState::PreAttack && jumpDistance_ > 1e-4f) {
        // Only the height is changed here; x and z are kept as they are and serve to measure how
        // far along the jump the view is.
        Platform::Vector3 p = transform.Position();
        const Platform::Vector3 final = F64Convert::ToEngine(state_->FinalPosition);
        const float dx = final.x - p.x;
        const float dz = final.z - p.z;
        const float d = std::sqrt(dx * dx + dz * dz);
        // Maps the remaining horizontal distance to a range from -1 at take-off to 1 at landing.
        // For a jump of 8 with 6 left, x is (1 - 0.75) * 2 - 1 = -0.5, and the height below
        // becomes 0.75 of the maximum. With 4 left, x is 0 and the view is at the peak.
        const float x = (1.0f - d / jumpDistance_) * 2.0f - 1.0f;
        // Replaces the height outright instead of adding to it, so both ends of the arc lie at y =
        // 0.
        p.y = maxJumpUp_ * (1.0f - x * x);
        transform.SetPosition(p);
    }
    // Uses the XZ variant because the height belongs to the arc set above. This also runs outside
    // PreAttack, for as long as the agent stays off.
    if (unit_ != nullptr && IsNavigationOff(*unit_)) {
        if (auto agent = view->NavigationAgent()) agent->UpdatePositionXZ();
    }
}

void ToadJumpUltaEffectView::OnLanding() {
    if (unit_ == nullptr) {
        Platform::Engine::Current()->LogError("ToadJumpUltaEffectView: unit is null, should not happen");
        return;
    }
    auto view = unitView_.lock();
    // Tilts the mark with the navmesh surface when the view has one, and otherwise leaves it
    // unrotated.
    const Platform::Quaternion rotation = view && view->NavmeshSurface() != nullptr ? view->NavmeshSurface()->Rotation()
                                                                                    : Platform::Quaternion::Identity();
    // Placed at the battle position and not at the view's, whose height the arc has been changing.
    // Scaling by the radius fits an effect built for radius 1, so a radius of 3 gives a scale of 3
    // on each axis.
    auto effect = Spawn(ultaGroundHitVfxTemplate_, F64Convert::ToEngine(unit_->Position), rotation);
    if (effect) ScaleUniformly(effect->Node(), aoeRadius_);
}

void ToadJumpUltaEffectView::OnDisable() {
    // Update then skips the agent sync until SetModel binds a unit again.
    unit_ = nullptr;
    landing_.reset();
}

void ToadJumpUltaEffectView::Dispose() { landing_.reset(); }

const Platform::SerializedMembers<ToadJumpUltaEffectView>& ToadJumpUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<ToadJumpUltaEffectView>;
    static const M members{
        M::Member<&ToadJumpUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&ToadJumpUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&ToadJumpUltaEffectView::ultaGroundHitVfxTemplate_>("_ultaGroundHitVfxTemplate"),
        M::Member<&ToadJumpUltaEffectView::unitView_>("_unitView"),
    };
    return members;
}

// ShieldDashUltaEffectView

ShieldDashUltaEffectView::~ShieldDashUltaEffectView() = default;

// Listens on the shared bus only while enabled. Every subscription here needs its counterpart in
// OnDisable, with the same event and method.
void ShieldDashUltaEffectView::OnEnable() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Battle::EventAoeHitTargets>(this, &ShieldDashUltaEffectView::OnAoeHitTargets);
    bus.Subscribe<BusEvents::Units::StatusEffects::EventUnitStatusHex>(this, &ShieldDashUltaEffectView::OnHex);
}

void ShieldDashUltaEffectView::OnDisable() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Battle::EventAoeHitTargets>(this, &ShieldDashUltaEffectView::OnAoeHitTargets);
    bus.Unsubscribe<BusEvents::Units::StatusEffects::EventUnitStatusHex>(this, &ShieldDashUltaEffectView::OnHex);
    // The list holds raw pointers to units and views, which must not be kept while the view is off
    // and no longer hears about changes to them.
    affectedUnits_.clear();
    removeList_.clear();
}

void ShieldDashUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    // Cleared so that an area hit arriving before the next PreAttack is not taken for part of a
    // dash.
    isInProgress_ = false;
    phaseChanged_.reset();
    state_ = &StrictState<Battle::ShieldDashMachineState>();
    phaseChanged_ = ListenTo(state_->PhaseChangedEvent, [this](Battle::ShieldDashMachineState::Phase phase) {
        OnPhaseChanged(static_cast<int32_t>(phase));
    });
    // Delayed calls left from the previous model would otherwise switch the dash parts back on
    // after HideDash has hidden them.
    for (auto& call : pending_) Kill(call);
    pending_.clear();
    Kill(afterDashCall_);
    HideDash();
    Show(endImpactVfx_, false);
    HideWhenComplete(endImpactVfx_);
}

void ShieldDashUltaEffectView::HideDash() {
    Show(shieldPartLeftVfx_, false);
    Show(shieldPartRightVfx_, false);
    Show(startSparksVfx_, false);
    Show(dashVfx_, false);
}

void ShieldDashUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    if (to != Battle::AttackState::PreAttack) return;
    // Calls still pending from an earlier dash play on.
    std::erase_if(pending_, [](const Platform::TweenHandle& call) { return !call.IsActive(); });
    // The delayed calls capture copies of the handles and not this, so they can run without
    // touching the view. They are tracked in pending_ only so that SetModel can cancel them.
    Platform::NodeHandle left = shieldPartLeftVfx_, right = shieldPartRightVfx_, sparks = startSparksVfx_,
                         dash = dashVfx_;
    pending_.push_back(Delay(startVfxDelay_, [left, right, sparks] {
        Show(left, true);
        Show(right, true);
        Show(sparks, true);
    }));
    pending_.push_back(Delay(dashVfxDelay_, [dash] { Show(dash, true); }));
    // Opens the window in which OnAoeHitTargets accepts one batch of targets.
    isInProgress_ = true;
}

// The phase arrives as an integer and is cast back here. Only None and End change anything; None
// hides the dash parts at once, while End lets them linger for a configured delay.
void ShieldDashUltaEffectView::OnPhaseChanged(int32_t phase) {
    using Phase = Battle::ShieldDashMachineState::Phase;
    switch (static_cast<Phase>(phase)) {
        case Phase::None:
            HideDash();
            break;
        case Phase::End: {
            if (auto impact = endImpactVfx_.lock()) {
                // Without a config the impact keeps a scale of 1.
                ScaleUniformly(impact->Node(), state_->Config != nullptr ? state_->Config->ExplosionRadius() : 1.0f);
            }
            Restart(endImpactVfx_);
            // Cancels an earlier delayed hide so that at most one is waiting, timed from the
            // latest End.
            Kill(afterDashCall_);
            afterDashCall_ = Delay(afterDashVfxDelay_, [this] { HideDash(); });
            break;
        }
        // Nothing to do, because the parts for these phases are timed from PreAttack in
        // OnStateChanged.
        case Phase::Start:
        case Phase::Dash:
            break;
    }
}

void ShieldDashUltaEffectView::OnAoeHitTargets(const Battle::EventAoeHitTargets& e) {
    // The bus carries area hits of all units, so hits from other sources are filtered out by
    // owner. The flag is cleared at the end, so a second batch within the same dash is ignored.
    if (!isInProgress_ || state_ == nullptr || e.SourceUnit != &state_->Owner()) return;
    auto views = Views();
    for (const Battle::Unit* target : e.Targets) {
        if (target == nullptr) continue;
        // Raised one unit above the target's battle position.
        Spawn(hitVfxTemplate_, F64Convert::ToEngine(target->Position) + Platform::Vector3::Up(),
              Platform::Quaternion::Identity());
        UnitView* view = views ? &views->GetView(*target) : nullptr;
        auto found = std::find_if(affectedUnits_.begin(), affectedUnits_.end(),
                                  [target](const auto& entry) { return entry.first == target; });
        // A unit already listed gets its view refreshed instead of a second entry, so each unit is
        // synced once per frame.
        if (found != affectedUnits_.end()) {
            found->second = view;
        } else {
            affectedUnits_.emplace_back(target, view);
        }
    }
    // Closed after the whole batch, even when the target list was empty.
    isInProgress_ = false;
}

void ShieldDashUltaEffectView::OnHex(const BusEvents::Units::StatusEffects::EventUnitStatusHex& e) {
    // A hexed unit may be shown by a different view, so the stored pointer is looked up again.
    // Null targets are never stored, so once an entry matches, e.Target can be dereferenced.
    auto found = std::find_if(affectedUnits_.begin(), affectedUnits_.end(),
                              [&e](const auto& entry) { return entry.first == e.Target; });
    if (found == affectedUnits_.end()) return;
    UnitView* view = nullptr;
    if (auto views = Views(); views && views->TryGetView(*e.Target, view)) found->second = view;
}

// Keeps the views of hit units in step while their agents are off, for example during a push. Once
// a unit's agent is back on, its entry is no longer needed and is dropped.
void ShieldDashUltaEffectView::Update() {
    for (auto& [unit, view] : affectedUnits_) {
        if (!IsNavigationOff(*unit)) {
            removeList_.push_back(unit);
        } else if (view != nullptr) {
            if (auto agent = view->NavigationAgent()) agent->UpdatePositionXYZ();
        }
    }
    // Erasing inside the loop above would invalidate its iterators, so finished units are
    // collected first and removed here.
    for (const Battle::Unit* unit : removeList_) {
        std::erase_if(affectedUnits_, [unit](const auto& entry) { return entry.first == unit; });
    }
    removeList_.clear();
}

void ShieldDashUltaEffectView::HandleDestroyed() {
    AttackEffectView::HandleDestroyed();
    // This delayed call captures this, unlike the ones in pending_, so it must not outlive the
    // view.
    Kill(afterDashCall_);
}

const Platform::SerializedMembers<ShieldDashUltaEffectView>& ShieldDashUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<ShieldDashUltaEffectView>;
    static const M members{
        M::Member<&ShieldDashUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&ShieldDashUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&ShieldDashUltaEffectView::startVfxDelay_>("_startVfxDelay"),
        M::Member<&ShieldDashUltaEffectView::dashVfxDelay_>("_dashVfxDelay"),
        M::Member<&ShieldDashUltaEffectView::afterDashVfxDelay_>("_afterDashVfxDelay"),
        M::Member<&ShieldDashUltaEffectView::shieldPartLeftVfx_>("_shieldPartLeftVfx"),
        M::Member<&ShieldDashUltaEffectView::shieldPartRightVfx_>("_shieldPartRightVfx"),
        M::Member<&ShieldDashUltaEffectView::startSparksVfx_>("_startSparksVfx"),
        M::Member<&ShieldDashUltaEffectView::dashVfx_>("_dashVfx"),
        M::Member<&ShieldDashUltaEffectView::endImpactVfx_>("_endImpactVfx"),
        M::Member<&ShieldDashUltaEffectView::hitVfxTemplate_>("_hitVfxTemplate"),
    };
    return members;
}

// ChargeAttackEffectView

ChargeAttackEffectView::ChargeAttackEffectView() : AttackVfxView(Platform::ComponentUpdates::Update) {}
ChargeAttackEffectView::~ChargeAttackEffectView() = default;

void ChargeAttackEffectView::SetModel(const Battle::Unit& unit) {
    AttackVfxView::SetModel(unit);
    // The cast yields null both for a state of another type and for no state at all. Either way
    // binding fails with an exception, whose message says (none) when there was no state.
    state_ = dynamic_cast<const Battle::ChargeAttackMachineState*>(AttackMachineState());
    if (state_ == nullptr) {
        throw Ember::InvalidCastException(Ember::Format(
            "The tracked state {0} is not a {1}",
            AttackMachineState() != nullptr ? std::string(AttackMachineState()->MachineStateTypeName()) : "(none)",
            std::string(Ember::TypeName<Battle::ChargeAttackMachineState>())));
    }
    // Hides the trail at once, so a reused view does not show the previous unit's trail before the
    // next Update.
    ResetView();
}

void ChargeAttackEffectView::ResetView() {
    // The pointer can still lock after the engine object has been destroyed, so both conditions
    // are tested.
    if (auto trail = chargeVfx_.lock(); trail && !trail->IsDestroyed()) {
        Platform::Engine::Current()->SetActive(*trail->Node(), false);
    }
}

void ChargeAttackEffectView::Update() {
    if (state_ == nullptr) return;
    const Battle::Unit& unit = state_->Owner();
    auto stuns = FindService<Battle::StunService>(ServiceLocator::Instance());
    // Without a stun service the unit counts as not stunned.
    const bool stunned = stuns && stuns->IsStunned(unit);
    // The trail shows only during the approach. A stun, the final strike or the unit going
    // inactive hides it on the next update, with no event needed.
    const bool shown = unit.IsActive() && !stunned && state_->IsApproaching && !state_->IsFinalAttacking;
    auto trail = chargeVfx_.lock();
    // Leaves early when the node already has the wanted state, so SetActive is called only on a
    // change and not every frame.
    if (!trail || trail->IsDestroyed() || trail->Node()->ActiveSelf() == shown) return;
    Platform::Engine::Current()->SetActive(*trail->Node(), shown);
}

const Platform::SerializedMembers<ChargeAttackEffectView>& ChargeAttackEffectView::Serialized() {
    using M = Platform::SerializedMembers<ChargeAttackEffectView>;
    static const M members{
        M::Member<&ChargeAttackEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&ChargeAttackEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&ChargeAttackEffectView::vfxTemplate_>("_vfxTemplate"),
        M::Member<&ChargeAttackEffectView::viewPivotSource_>("_viewPivotSource"),
        M::Member<&ChargeAttackEffectView::vfxEnableState_>("_vfxEnableState"),
        M::Member<&ChargeAttackEffectView::chargeVfx_>("_chargeVfx"),
    };
    return members;
}

// DevourUltaEffectView

DevourUltaEffectView::~DevourUltaEffectView() = default;

void DevourUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    bite_.reset();
    state_ = &StrictState<Battle::DevourMachineState>();
    bite_ = ListenTo(state_->AttackHitEvent, [this] { OnBite(); });
}

// Transitions are ignored on purpose: the hit event bound in SetModel is what triggers the effect.
void DevourUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState /*to*/) {}

void DevourUltaEffectView::OnBite() {
    auto pivots = viewPivotSource_.lock();
    if (!pivots) return;
    // The pivot is read at the moment of the bite, so the effect appears where the body point is
    // then, turned the same way.
    const Platform::Transform& pivot = pivots->GetPivot(std::string(AttackVfxView::DefaultPivotKey));
    Spawn(attackHitVfxTemplate_, pivot.Position(), pivot.Rotation());
}

const Platform::SerializedMembers<DevourUltaEffectView>& DevourUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<DevourUltaEffectView>;
    static const M members{
        M::Member<&DevourUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&DevourUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&DevourUltaEffectView::attackHitVfxTemplate_>("_attackHitVfxTemplate"),
        M::Member<&DevourUltaEffectView::viewPivotSource_>("_viewPivotSource"),
    };
    return members;
}

// BoneDragonUltaEffectView

BoneDragonUltaEffectView::~BoneDragonUltaEffectView() = default;

int32_t BoneDragonUltaEffectView::EmissivePowerId() {
    // Looked up once on first use and shared by every instance.
    static const int32_t id = Platform::Shader::PropertyToID("_EmissivePower");
    return id;
}

void BoneDragonUltaEffectView::OnDisable() { Reset(); }

void BoneDragonUltaEffectView::ReleaseFlame() {
    // Dropping the pointer alone would leave the flame following its unit for as long as something
    // else keeps the effect alive, so its target is cleared first.
    if (flame_) flame_->SetTarget(nullptr);
    flame_.reset();
}

void BoneDragonUltaEffectView::Reset() {
    // A null state makes Update and OnStateChanged return early, so the view stays idle until
    // SetModel binds it again.
    state_ = nullptr;
    currentBlink_ = 0;
    Show(vfxChest_, false);
    ReleaseFlame();
    // A duration of 0 writes the value directly and cancels running tweens, so no glow is left
    // over.
    Emission(0.0f, 0.0f);
}

void BoneDragonUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    // Must come before state_ is assigned, because Reset clears it.
    Reset();
    // The one member that tolerates another state: it then shows nothing.
    state_ = dynamic_cast<const Battle::PiercingMoveMachineState*>(AttackMachineState());
}

void BoneDragonUltaEffectView::Update() {
    if (state_ == nullptr || !state_->IsBlinking) return;
    // Each blink is shown once, when its number first differs from the one last shown. With three
    // blinks configured, numbers 1 to 3 each trigger ShowBlink, and a 4 is ignored. A blink whose
    // start time is still zero has to wait.
    if (state_->CurrentBlink <= state_->Config().NumBlinks() && state_->BlinkStartTime > FixMath::F64::Zero &&
        state_->CurrentBlink != currentBlink_) {
        // Recorded before ShowBlink, which may call Reset and set the number back to 0. Storing it
        // afterwards would read a state that is already null.
        currentBlink_ = state_->CurrentBlink;
        ShowBlink();
    }
    // Checked again because ShowBlink may have cleared state_ through Reset.
    if (state_ == nullptr || !state_->IsBlinking) return;
    if (IsNavigationOff(state_->Owner())) {
        if (auto view = unitView_.lock()) view->UpdateNavigationAgentXZ();
    }
}

void BoneDragonUltaEffectView::ShowBlink() {
    auto battle = BattleService();
    if (battle && battle->IsWarRunning()) {
        auto view = unitView_.lock();
        // Prefers the position on screen, so the ray starts where the player sees the dragon, and
        // falls back to the battle position when there is no view node.
        const Platform::Vector3 from =
            view && view->Node() != nullptr ? view->Node()->GetTransform().Position() : F64Convert::ToEngine(state_->Owner().Position);
        // The cast gives null if nothing was spawned or the template is another kind of effect.
        // The clip below plays in either case.
        auto ray = std::dynamic_pointer_cast<RayVFX>(Spawn(vfxGroundTemplate_, from, Platform::Quaternion::Identity()));
        if (ray) {
            ray->Initialize(from, F64Convert::ToEngine(state_->CurrentBlinkTargetPosition));
            // The ray outlasts the blink by the configured extra time: a blink of 0.5 with an
            // extra 2 gives 2.5 seconds.
            ray->SetLifetime(F64Convert::ToEngine(Battle::PiercingMoveMachineState::BlinkDurationConst) + vfxsLifetime_);
        }
        Play(attackClip_);
        return;
    }
    // The war is over: drop the glow, the flame and the state, then bring the model down. Clearing
    // state_ also stops Update from handling further blinks.
    Reset();
    if (auto fly = flyView_.lock()) fly->MoveToGround();
}

void BoneDragonUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    if (state_ == nullptr) return;
    if (to == Battle::AttackState::CoolDown) {
        Show(vfxChest_, false);
        ReleaseFlame();
        Emission(0.0f, EmissionRestoreTime);
    } else if (to == Battle::AttackState::PreAttack) {
        Show(vfxChest_, true);
        const float whole = F64Convert::ToEngine(state_->WholeBlinkDuration());
        // The glow builds up over the whole series of blinks, and CoolDown fades it out again over
        // its own fixed time.
        Emission(materialEmissivePower_, whole);
        auto view = unitView_.lock();
        const Platform::Vector3 at =
            view && view->Node() != nullptr ? view->Node()->GetTransform().Position() : F64Convert::ToEngine(state_->Owner().Position);
        // Lets go of a flame left from an earlier use, which would otherwise keep following the
        // unit beside the new one.
        ReleaseFlame();
        flame_ = std::dynamic_pointer_cast<PositionTargetFollowerVFX>(
            Spawn(vfxFlameTemplate_, at, Platform::Quaternion::Identity()));
        if (flame_) {
            flame_->Initialize(&state_->Owner(), Platform::Vector3());
            flame_->SetLifetime(whole + vfxsLifetime_);
        }
    }
}

void BoneDragonUltaEffectView::Emission(float value, float duration) {
    auto renderers = characterRenderers_.lock();
    if (!renderers) return;
    // Built on first need and then shared by all tweens. With no keys configured, curve_ stays
    // null and the tweens keep their default easing.
    if (!curve_ && !emissivePowerCurve_.empty()) {
        curve_ = std::make_shared<const Platform::AnimationCurve>(ToCurve(emissivePowerCurve_));
    }
    // Every emission tween of this view runs on some renderer's second material.
    for (auto& tween : emissionTweens_) Kill(tween);
    emissionTweens_.clear();
    for (const auto& weak : renderers->Renderers()) {
        auto renderer = weak.lock();
        if (!renderer) continue;
        // The index counts from 0, so 1 is the second material.
        std::shared_ptr<Platform::Material> material = renderer->GetMaterial(1).Lock();
        if (!material) {
            // The emission lives on the second material; a model without one stays as it is.
            if (!warnedSingleMaterial_) {
                // Warns once per view, since this runs for each renderer on every change of glow.
                warnedSingleMaterial_ = true;
                Platform::Engine::Current()->LogWarning("BoneDragonUltaEffectView: a renderer has no second material");
            }
            continue;
        }
        const int32_t id = EmissivePowerId();
        if (duration > 0.0f) {
            // The tween holds the material weakly, so it does not keep it alive. Once the material
            // is gone, the getter returns 0 and the setter does nothing.
            std::weak_ptr<Platform::Material> weakMaterial = material;
            auto tween = Platform::Tween::To(
                [weakMaterial, id] {
                    auto m = weakMaterial.lock();
                    return m ? m->GetFloat(id) : 0.0f;
                },
                [weakMaterial, id](float v) {
                    if (auto m = weakMaterial.lock()) m->SetFloat(id, v);
                },
                value, duration);
            if (curve_) tween.SetEase(curve_);
            emissionTweens_.push_back(tween);
        } else {
            material->SetFloat(id, value);
        }
    }
}

const Platform::SerializedMembers<BoneDragonUltaEffectView>& BoneDragonUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<BoneDragonUltaEffectView>;
    // Holds pointers to members, not values, so one table built on the first call serves all
    // instances. Runtime members such as state_, flame_ and the tweens are left out, because
    // SetModel and Reset set them up anew.
    static const M members{
        M::Member<&BoneDragonUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&BoneDragonUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&BoneDragonUltaEffectView::vfxChest_>("_vfxChest"),
        M::Member<&BoneDragonUltaEffectView::unitView_>("_unitView"),
        M::Member<&BoneDragonUltaEffectView::characterRenderers_>("_characterRenderers"),
        M::Member<&BoneDragonUltaEffectView::attackClip_>("_attackClip"),
        M::Member<&BoneDragonUltaEffectView::flyView_>("_flyView"),
        M::Member<&BoneDragonUltaEffectView::vfxFlameTemplate_>("_vfxFlameTemplate"),
        M::Member<&BoneDragonUltaEffectView::vfxGroundTemplate_>("_vfxGroundTemplate"),
        M::Member<&BoneDragonUltaEffectView::vfxsLifetime_>("_vfxsLifetime"),
        M::Member<&BoneDragonUltaEffectView::materialEmissivePower_>("_materialEmissivePower"),
        M::Member<&BoneDragonUltaEffectView::emissivePowerCurve_>("_emissivePowerCurve"),
    };
    return members;
}

void RegisterMovingAbilityViewTypes() {
    static std::once_flag once;
    // Repeated or concurrent calls register the types only once.
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<ToadJumpUltaEffectView>();
        ResourceTypes::Register<ShieldDashUltaEffectView>();
        ResourceTypes::Register<ChargeAttackEffectView>();
        ResourceTypes::Register<DevourUltaEffectView>();
        ResourceTypes::Register<BoneDragonUltaEffectView>();
    });
}

}  // namespace Client
