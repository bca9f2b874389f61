/*
 * Binds views to one attack state machine of a unit and shows effects or plays sounds as that
 * machine changes state. SetModel picks the default attack or a special one by key and subscribes;
 * from then on the virtual OnStateChanged of the concrete view does the work. Area hits take a
 * second path, through an event on the service bus that is filtered by source unit. Effect
 * instances are made once in OnCreate, switched on and off during battle and destroyed in
 * HandleDestroyed, after the subscription is dropped.
 */
#include "client/battle/views/AttackEffectView.h"

#include <array>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/AttackMachineState.h"
#include "battle/combat/DefaultAttackMachineState.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Unit.h"
#include "client/battle/effects/UnitAttackVFX.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/views/ViewPivotSource.h"
#include "client/config/settings/AudioSettings.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "client/util/F64Convert.h"
#include "platform/Engine.h"

namespace Battle {

// The unused parameter only selects the overload for this enum. The names are the spellings by
// which attack states are known in serialized data, so changing one changes what stored values
// match.
Client::EnumNames<AttackState> SerializedEnumNames(AttackState) {
    // The size is fixed at 6. A seventh state needs both a new line and a larger number; raising
    // the number alone would add an entry with an empty name.
    static const std::array<std::pair<std::string_view, AttackState>, 6> names{
        {{"None", AttackState::None},
         {"HasTarget", AttackState::HasTarget},
         {"PreAttack", AttackState::PreAttack},
         {"PostAttack", AttackState::PostAttack},
         {"CoolDown", AttackState::CoolDown},
         {"Hold", AttackState::Hold}}};
    return names;
}

}  // namespace Battle

namespace Client {

namespace {

void SetActive(Platform::SceneNode* node, bool active) {
    // Ignoring null and destroyed nodes lets delayed callbacks call this after the scene has been
    // torn down.
    if (node != nullptr && !node->IsDestroyed()) Platform::Engine::Current()->SetActive(*node, active);
}

// The template's effect, made once for the element and hidden until its phase comes.
std::shared_ptr<UnitAttackVFX> MakeHiddenEffect(const EffectTemplateRef& original) {
    // A missing template is allowed and yields null. The views test vfx_ before using it, so such
    // an element simply shows nothing.
    if (!original) return nullptr;
    Platform::SceneNode& node = Platform::Engine::Current()->Instantiate(*original);
    auto effect = node.GetComponent<UnitAttackVFX>();
    if (!effect) {
        // The instance is already in the scene at this point. Destroying it before the throw keeps
        // a wrong template from leaving a stray node behind.
        Platform::Engine::Current()->Destroy(node);
        throw Ember::ArgumentException(
            Ember::Format("Template '{0}' has no {1}", original->Name, Ember::TypeName<UnitAttackVFX>()));
    }
    SetActive(&node, false);
    return effect;
}

void DestroyEffect(std::shared_ptr<UnitAttackVFX>& effect) {
    // The component may already have gone together with its node, so destruction is requested only
    // while both still exist. The pointer is cleared either way, which makes a second call do
    // nothing.
    if (effect && !effect->IsDestroyed() && effect->Node() != nullptr) {
        Platform::Engine::Current()->Destroy(*effect->Node());
    }
    effect.reset();
}

}  // namespace

AttackEffectView::~AttackEffectView() = default;

void AttackEffectView::SetModel(const Battle::Unit& unit) { BindTrackedState(unit); }

// The old subscription and state are dropped before anything can fail. If the lookup below throws,
// the view is left unbound instead of still reacting to the previous unit.
void AttackEffectView::BindTrackedState(const Battle::Unit& unit) {
    Unsubscribe();
    attackMachineState_ = nullptr;
    const Battle::AttackMachineState* state = nullptr;
    if (trackDefaultAttack_) {
        state = unit.DefaultAttackState.get();
    } else {
        const auto* special = unit.SpecialAttackStateMachines.ValueOrNull(trackedAbilityKey_);
        // An unknown key is an error and throws. A key that exists but holds an empty pointer is
        // accepted: the state becomes null and nothing is subscribed.
        if (special == nullptr) {
            throw Ember::ArgumentException(Ember::Format("Unit [{0}] does not have special attack state '{1}'",
                                                         unit.ToString(), trackedAbilityKey_));
        }
        state = special->get();
    }
    attackMachineState_ = state;
    if (state != nullptr) {
        // The callback captures this, so the subscription must not outlive the view; it is kept in
        // stateChanged_ for that reason. The call is virtual and reaches the concrete view's
        // handler.
        stateChanged_ = ListenTo(state->StateChanged,
                                 [this](Battle::AttackState from, Battle::AttackState to) { OnStateChanged(from, to); });
    }
}

// Stops the notifications only. The state pointer stays set, so AttackMachineState() still returns
// the last bound machine.
void AttackEffectView::Deregister() { Unsubscribe(); }

void AttackEffectView::HandleDestroyed() { Unsubscribe(); }

// Goes through the virtual HandleDestroyed, so a derived view adds its cleanup there and calls the
// base version first.
void AttackEffectView::OnDestroy() { HandleDestroyed(); }

void AttackEffectView::Unsubscribe() { stateChanged_.reset(); }

void AreaHitEffects::Bind(const Battle::Unit& unit, float targetHeight) {
    // The service is looked up once and kept; a later Bind retries only if it wasn't found before.
    // The unit and the offset are replaced each time.
    if (!vfxService_) vfxService_ = FindService<VfxService>(ServiceLocator::Instance());
    unit_ = &unit;
    targetOffset_ = Platform::Vector3::Up() * targetHeight;
}

void AreaHitEffects::Enable() {
    // Must be paired with Disable on the same object, because the bus is given this object's
    // address as the receiver.
    ServiceBus::Instance().Subscribe<Battle::EventAoeHitTargets>(this, &AreaHitEffects::OnAoeHitTargets);
}

void AreaHitEffects::Disable() {
    ServiceBus::Instance().Unsubscribe<Battle::EventAoeHitTargets>(this, &AreaHitEffects::OnAoeHitTargets);
}

void AreaHitEffects::OnAoeHitTargets(const Battle::EventAoeHitTargets& e) {
    // The bus delivers hits of other units too, so the source is compared first. The null test on
    // unit_ is still needed: before Bind, an event without a source would compare equal to it.
    if (e.SourceUnit != unit_ || unit_ == nullptr || !hitVfxTemplate_ || !vfxService_) return;
    for (const Battle::Unit* target : e.Targets) {
        if (target == nullptr) continue;
        // Uses the target's position at the time of the event, raised by the offset from Bind.
        // With a target height of 1.5, a target at (2, 0, 3) gets its effect at (2, 1.5, 3).
        vfxService_->CallForEffect(hitVfxTemplate_, F64Convert::ToEngine(target->Position) + targetOffset_,
                                   Platform::Quaternion::Identity(), false);
    }
}

// AttackVfxView

AttackVfxView::~AttackVfxView() = default;

void AttackVfxView::OnCreate() { vfx_ = MakeHiddenEffect(vfxTemplate_); }

void AttackVfxView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    unit_ = &unit;
    // A view can be bound again while its effect is showing, so the effect is switched off for the
    // new unit.
    if (vfx_) vfx_->Activate(false);
}

std::string AttackVfxView::GetPivotKey() const {
    // The default attack has no ability key, so it uses a fixed pivot name; a special attack finds
    // its pivot by the same key that selects its state machine.
    return trackDefaultAttack_ ? std::string(DefaultPivotKey) : trackedAbilityKey_;
}

void AttackVfxView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    if (!vfx_ || vfx_->IsDestroyed()) return;
    // Switching off comes before the test, so the effect lasts exactly as long as the chosen
    // state. With PostAttack chosen, PreAttack to PostAttack shows it and PostAttack to CoolDown
    // hides it.
    vfx_->Activate(false);
    if (to != vfxEnableState_) return;
    if (auto pivots = viewPivotSource_.lock()) {
        Platform::Transform& pivot = pivots->GetPivot(GetPivotKey());
        // The parent is changed only when the pivot differs from the current one. If the pivot
        // source is gone, the effect stays under whatever parent it has.
        if (vfx_->Node()->Parent() != &pivot.Node()) {
            Platform::Engine::Current()->SetParent(*vfx_->Node(), &pivot.Node(), false);
        }
    }
    // Initialize precedes activation so that the effect knows its units when it starts. The target
    // may be null here, for instance if the machine has none.
    vfx_->Initialize(unit_, AttackMachineState() != nullptr ? AttackMachineState()->Target() : nullptr);
    vfx_->Activate(true);
}

void AttackVfxView::HandleDestroyed() {
    // The base drops the subscription first, so no state change can reach the view while its
    // effect is being destroyed.
    AttackEffectView::HandleDestroyed();
    DestroyEffect(vfx_);
}

const Platform::SerializedMembers<AttackVfxView>& AttackVfxView::Serialized() {
    using M = Platform::SerializedMembers<AttackVfxView>;
    // The strings are the keys of the stored data, independent of the C++ member names. Fields
    // inherited from the base are listed here again, as in the other state-tracking views below.
    static const M members{
        M::Member<&AttackVfxView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&AttackVfxView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&AttackVfxView::vfxTemplate_>("_vfxTemplate"),
        M::Member<&AttackVfxView::viewPivotSource_>("_viewPivotSource"),
        M::Member<&AttackVfxView::vfxEnableState_>("_vfxEnableState"),
    };
    return members;
}

// AttackTargetVfxView

AttackTargetVfxView::~AttackTargetVfxView() = default;

void AttackTargetVfxView::OnCreate() { vfx_ = MakeHiddenEffect(vfxTemplate_); }

void AttackTargetVfxView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    unit_ = &unit;
    // A hide still pending from the previous unit could otherwise switch off an effect shown for
    // the new one.
    KillPendingHide();
    if (vfx_) vfx_->Activate(false);
}

void AttackTargetVfxView::KillPendingHide() { hideTimer_.Disarm(); }

void AttackTargetVfxView::ArmHide() {
    hideTimer_.Arm(deactivationDelay_, [this] {
        // The effect may have been destroyed during the delay, hence the check when the timer
        // fires and not when it is armed.
        if (vfx_ && !vfx_->IsDestroyed()) vfx_->Activate(false);
    });
}

void AttackTargetVfxView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    if (!vfx_ || vfx_->IsDestroyed()) return;
    vfx_->Activate(false);
    const Battle::AttackMachineState* state = AttackMachineState();
    // Unlike the pivot-bound view, this one can't work without a target, because the target gives
    // the effect its place. With no target the effect stays hidden.
    if (to != vfxEnableState_ || state == nullptr || state->Target() == nullptr) return;
    const Battle::Unit* target = state->Target();
    // The position is set once and the effect isn't attached to the target, so this code doesn't
    // make it follow a target that moves on.
    vfx_->Node()->GetTransform().SetPosition(F64Convert::ToEngine(target->Position));
    vfx_->Initialize(unit_, target);
    vfx_->Activate(true);
    // The effect ends at whichever comes first, the next state change or the delay. With a delay
    // of 2 and a state lasting 0.5, the state change hides it at 0.5.
    ArmHide();
}

void AttackTargetVfxView::HandleDestroyed() {
    AttackEffectView::HandleDestroyed();
    // The timer's callback captures this, so it has to be stopped before the view goes away.
    hideTimer_.Kill();
    DestroyEffect(vfx_);
}

const Platform::SerializedMembers<AttackTargetVfxView>& AttackTargetVfxView::Serialized() {
    using M = Platform::SerializedMembers<AttackTargetVfxView>;
    static const M members{
        M::Member<&AttackTargetVfxView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&AttackTargetVfxView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&AttackTargetVfxView::vfxTemplate_>("_vfxTemplate"),
        M::Member<&AttackTargetVfxView::vfxEnableState_>("_vfxEnableState"),
        M::Member<&AttackTargetVfxView::deactivationDelay_>("_deactivationDelay"),
    };
    return members;
}

// AttackSfxView

AttackSfxView::~AttackSfxView() = default;

void AttackSfxView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    audioManager_ = FindService<AudioManager>(ServiceLocator::Instance());
}

void AttackSfxView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    if (!audioManager_) return;
    // The two moments are fixed, not configurable: one clip on gaining a target, one on
    // PostAttack. Other states start no sound and don't cut one short.
    if (to == Battle::AttackState::HasTarget && preAttackClip_) {
        audioManager_->PlaySFX(preAttackClip_, preAttackDelay_);
    } else if (to == Battle::AttackState::PostAttack && attackClip_) {
        audioManager_->PlaySFX(attackClip_, attackDelay_);
    }
}

void AttackSfxView::Dispose() {
    // The audio manager is fetched in SetModel, so a view that was never bound has nothing to
    // stop.
    if (!audioManager_) return;
    if (preAttackClip_) audioManager_->StopSfx(*preAttackClip_);
    if (attackClip_) audioManager_->StopSfx(*attackClip_);
}

const Platform::SerializedMembers<AttackSfxView>& AttackSfxView::Serialized() {
    using M = Platform::SerializedMembers<AttackSfxView>;
    static const M members{
        M::Member<&AttackSfxView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&AttackSfxView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&AttackSfxView::preAttackClip_>("_preAttackClip"),
        M::Member<&AttackSfxView::preAttackDelay_>("_preAttackDelay"),
        M::Member<&AttackSfxView::attackClip_>("_attackClip"),
        M::Member<&AttackSfxView::attackDelay_>("_attackDelay"),
    };
    return members;
}

// AttackHitsView

AttackHitsView::AttackHitsView() = default;
AttackHitsView::~AttackHitsView() = default;

void AttackHitsView::OnEnable() { hits_.Enable(); }

void AttackHitsView::OnDisable() { hits_.Disable(); }

void AttackHitsView::SetModel(const Battle::Unit& unit) {
    // No attack state is tracked here. The only filter is the source unit, so area hits from its
    // default and special attacks alike show this effect.
    hits_.Bind(unit, targetHeight_);
    ResetView();
}

// The hit template is a resource here, not a node of the view: there is nothing to hide.
void AttackHitsView::ResetView() {}

const Platform::SerializedMembers<AttackHitsView>& AttackHitsView::Serialized() {
    using M = Platform::SerializedMembers<AttackHitsView>;
    static const M members{
        M::Member<&AttackHitsView::hitVfxTemplate_>("_hitVfxTemplate"),
        M::Member<&AttackHitsView::targetHeight_>("_targetHeight"),
    };
    return members;
}

// MeleeAttackView

MeleeAttackView::~MeleeAttackView() = default;

void MeleeAttackView::OnEnable() { hits_.Enable(); }

void MeleeAttackView::OnDisable() { hits_.Disable(); }

void MeleeAttackView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    hits_.Bind(unit, targetHeight_);
    // Has to follow the base SetModel, which sets the state being cast. The result is null when
    // the tracked attack is not a melee one.
    state_ = dynamic_cast<const Battle::MeleeMachineState*>(AttackMachineState());
    ResetView();
}

void MeleeAttackView::ResetView() {
    auto start = startAttackVfx_.lock();
    if (!start || start->IsDestroyed()) return;
    SetActive(start->Node(), false);
    // The callback is stored in the effect itself. Capturing a shared pointer would make the
    // effect own itself and never be freed, so it captures a weak one.
    std::weak_ptr<LifetimeVFX> weak = start;
    start->SetOnAnimationCompleted([weak] {
        if (auto effect = weak.lock()) SetActive(effect->Node(), false);
    });
}

void MeleeAttackView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    auto start = startAttackVfx_.lock();
    if (!start || start->IsDestroyed()) return;
    if (to == vfxEnableState_) {
        // Rewinds before the node is shown, so a repeated attack starts from the beginning of the
        // animation.
        start->Restart();
        // Later states such as CoolDown leave the effect running until its completion callback
        // hides it. Only None cuts it off early, and if None is the chosen state, showing wins
        // because it is tested first.
        SetActive(start->Node(), true);
    } else if (to == Battle::AttackState::None) {
        SetActive(start->Node(), false);
    }
}

const Platform::SerializedMembers<MeleeAttackView>& MeleeAttackView::Serialized() {
    using M = Platform::SerializedMembers<MeleeAttackView>;
    static const M members{
        M::Member<&MeleeAttackView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&MeleeAttackView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&MeleeAttackView::startAttackVfx_>("_startAttackVfx"),
        M::Member<&MeleeAttackView::vfxEnableState_>("_vfxEnableState"),
        M::Member<&MeleeAttackView::hitVfxTemplate_>("_hitVfxTemplate"),
        M::Member<&MeleeAttackView::targetHeight_>("_targetHeight"),
    };
    return members;
}

}  // namespace Client
