/*
 * Plays the effects and sounds of special attacks by following the model's state, with shared
 * helpers in the base class and one concrete view for the claws attack. SetModel resets the nodes,
 * subscribes to the state's phases and builds a fan of pooled claws. The Start phase shows the
 * claws and schedules the mace effects, Move attaches a hit handler to the projectile's ballistic,
 * and Damage hides the claws. Between these events Update moves the claws' root after the
 * projectile. OnDisable gives the claws back to their pool, while the pending delays last until
 * HandleDestroyed.
 */
#include "client/battle/views/SpecialAttackEffectView.h"

#include <cmath>
#include <limits>
#include <mutex>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/AttackMachineState.h"
#include "battle/combat/Ballistic.h"
#include "battle/combat/PullClawsMachineState.h"
#include "battle/combat/RangeProjectile.h"
#include "client/battle/driver/SystemsManagerUpdater.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/EffectComponents.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/effects/VfxService.h"
#include "battle/world/IBattleService.h"
#include "client/battle/views/AnimationServiceClient.h"
#include "client/battle/views/ViewBinding.h"
#include "client/battle/views/ViewService.h"
#include "client/config/settings/AudioSettings.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "client/util/F64Convert.h"
#include "config/battle/AbilityPullClawsConfig.h"
#include "platform/Engine.h"
#include "platform/math/Quaternion.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

// SpecialAttackEffectView

SpecialAttackEffectView::~SpecialAttackEffectView() = default;

// StrictState ends here also when no state is tracked at all, since a dynamic_cast of null gives
// null; the message then says "(none)".
void SpecialAttackEffectView::ThrowInvalidCast(std::string_view wanted) const {
    const Battle::AttackMachineState* state = AttackMachineState();
    throw Ember::InvalidCastException(
        Ember::Format("The tracked state {0} is not a {1}",
                      state != nullptr ? std::string(state->MachineStateTypeName()) : std::string("(none)"),
                      std::string(wanted)));
}

// Without a tracked state the duration is 0, which makes the delays computed from it 0 as well.
float SpecialAttackEffectView::ModelAttackDuration() const {
    const Battle::AttackMachineState* state = AttackMachineState();
    return state != nullptr ? F64Convert::ToEngine(state->GetAttackDuration()) : 0.0f;
}

Platform::TweenHandle SpecialAttackEffectView::Delay(float seconds, std::function<void()> call) {
    return Platform::Tween::DelayedCall(seconds, std::move(call));
}

// The handle is emptied after the kill, so a repeated Kill, or one on a handle that was never set,
// does nothing.
void SpecialAttackEffectView::Kill(Platform::TweenHandle& call) {
    if (call.IsActive()) call.Kill(false);
    call = Platform::TweenHandle();
}

void SpecialAttackEffectView::Show(const Platform::NodeHandle& node, bool visible) { ViewBinding::SetActive(node, visible); }

// The effect can be gone, or still be held by someone after its destruction, so both are checked
// before its node is touched.
void SpecialAttackEffectView::Show(const std::weak_ptr<LifetimeVFX>& effect, bool visible) {
    if (auto vfx = effect.lock(); vfx && !vfx->IsDestroyed()) ViewBinding::SetActive(vfx->Node(), visible);
}

void SpecialAttackEffectView::Restart(const std::weak_ptr<LifetimeVFX>& effect) {
    if (auto vfx = effect.lock()) ViewBinding::Restart(vfx.get());
}

// The callback is stored in the effect itself, so it captures a weak pointer; a shared one would
// make the effect own itself and never be freed.
void SpecialAttackEffectView::HideWhenComplete(const std::weak_ptr<LifetimeVFX>& effect) {
    auto vfx = effect.lock();
    if (!vfx) return;
    std::weak_ptr<LifetimeVFX> weak = vfx;
    vfx->SetOnAnimationCompleted([weak] { Show(weak, false); });
}

// Gives null when the effect service or the template is missing, so callers have to check the
// result.
std::shared_ptr<AbstractVFX> SpecialAttackEffectView::Spawn(const EffectTemplateRef& effect, Platform::Vector3 position,
                                                            Platform::Quaternion rotation) const {
    auto effects = Effects();
    if (!effects || !effect) return nullptr;
    return effects->CallForEffect(effect, position, rotation, false);
}

void SpecialAttackEffectView::Play(const std::shared_ptr<const AudioClipsGroup>& clip) const {
    if (!clip) return;
    if (auto audio = Audio()) audio->PlaySFX(clip);
}

namespace {
// Looks the service up on each call and keeps nothing in the view. The result can be null, which
// the callers here test for.
template <class T>
std::shared_ptr<T> Service() {
    return FindService<T>(ServiceLocator::Instance());
}
}  // namespace

std::shared_ptr<VfxService> SpecialAttackEffectView::Effects() const { return Service<VfxService>(); }
std::shared_ptr<AudioManager> SpecialAttackEffectView::Audio() const { return Service<AudioManager>(); }
std::shared_ptr<ViewService> SpecialAttackEffectView::Views() const { return Service<ViewService>(); }
std::shared_ptr<AnimationServiceClient> SpecialAttackEffectView::Animations() const {
    return Service<AnimationServiceClient>();
}
std::shared_ptr<SystemsManagerUpdater> SpecialAttackEffectView::Updater() const { return Service<SystemsManagerUpdater>(); }
std::shared_ptr<Battle::IBattleService> SpecialAttackEffectView::BattleService() const {
    return Service<Battle::IBattleService>();
}

// CursedGiantUltaEffectView

CursedGiantUltaEffectView::~CursedGiantUltaEffectView() = default;

// Ends both ways the model reaches this view: dropping the subscription stops the phase events,
// and the changed generation silences hit handlers already attached.
void CursedGiantUltaEffectView::Unfollow() {
    phaseChanged_.reset();
    // The ballistic keeps the handler; a new generation turns it off.
    ++hitGeneration_;
    hitBallistic_ = nullptr;
}

// Can run again on the same view, so it first lets go of the former state and then puts the
// effects back to hidden. StrictState throws on a wrong state type before the new subscription is
// made.
void CursedGiantUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    if (state_ != nullptr) Unfollow();
    state_ = &StrictState<Battle::PullClawsMachineState>();
    phaseChanged_ = ListenTo(state_->PhaseChangedEvent, [this](Battle::PullClawsMachineState::Phase phase) {
        OnClawsPhaseChanged(static_cast<int32_t>(phase));
    });

    Show(clawsVfx_, false);
    Show(hitVfx_, false);
    Show(swingHitVfx_, false);
    HideWhenComplete(hitVfx_);
    HideWhenComplete(swingHitVfx_);
    Show(bigMaceVfx_, false);
    // A delay left from an earlier attack would otherwise show the mace or replay a hit after this
    // reset.
    Kill(hitCall_);
    Kill(swingHitCall_);
    Kill(bigMaceCall_);

    // Views with the same claw template share one pool, so it is added just when the template has
    // none yet.
    if (clawTemplate_ && LifetimePool2::HasInstance() && !LifetimePool2::Instance()->ContainsPool(*clawTemplate_)) {
        LifetimePool2::Instance()->AddPool<ClawVFX>(clawTemplate_, 5);
    }
    const float radius = state_->Config().ClawsRadius();
    // Practically an exact comparison. An unchanged radius keeps the claws already built, and
    // OnDisable sets currentRadius_ to 0 so that the next model with a positive radius builds them
    // again.
    if (std::fabs(currentRadius_ - radius) > std::numeric_limits<float>::denorm_min()) {
        CreateClaws(radius, Platform::Vector3(0, 0, 1));
    }
    // Called for its side effect: it sets position_ before the first Update, to the start position
    // while there is no projectile.
    GetPosition();
}

// Lays out one middle claw and n pairs beside it. The angle step shrinks as the radius grows,
// which keeps the arc between neighbours the same. Radius 3 gives n = 2 and a step of 35, so claws
// at 0, ±35 and ±70 degrees; radius 6 gives n = 4 and 17.5, so nine claws over the same spread.
// The cast cuts off the fraction: radius 4 still has two pairs, and below 1.5 just the middle claw
// is left.
void CursedGiantUltaEffectView::CreateClaws(float radius, Platform::Vector3 forward) {
    currentRadius_ = radius;
    if (radius <= 0.0f) return;
    const auto n = static_cast<int32_t>(static_cast<float>(NumSidePairsDefault) * radius / RadiusDefault);
    const float s = AngleBetweenClawsDefault * RadiusDefault / radius;
    CreateClaw(radius, 0.0f, forward);
    for (int32_t k = 1; k <= n; ++k) {
        CreateClaw(radius, static_cast<float>(k) * s, forward);
        CreateClaw(radius, -static_cast<float>(k) * s, forward);
    }
}

// Takes a claw from the pool and hangs it under the claws' root, so that moving or hiding the root
// carries the whole fan. The claw is stored for the later start, end and return to the pool.
void CursedGiantUltaEffectView::CreateClaw(float radius, float angle, Platform::Vector3 forward) {
    Platform::SceneNode* root = clawsVfx_.Get();
    if (!clawTemplate_ || root == nullptr || !LifetimePool2::HasInstance()) return;
    auto claw = LifetimePool2::Instance()->GetInstance<ClawVFX>(*clawTemplate_, root->GetTransform().Position(),
                                                                Platform::Quaternion::Identity());
    Platform::Engine::Current()->SetParent(*claw->Node(), root, false);
    Platform::Transform& transform = claw->Node()->GetTransform();
    // Turns the forward vector about the up axis and scales it by the radius: angle 0, radius 3
    // and forward (0, 0, 1) give the local position (0, 0, 3).
    transform.SetLocalPosition(Platform::Quaternion::AngleAxis(angle, Platform::Vector3::Up()) * forward * radius);
    transform.SetLocalRotation(Platform::Quaternion::Identity());
    clawsVfxes_.push_back(std::move(claw));
}

// Claws are detached from the root before they go back, since a pooled claw still parented here
// would share this view's visibility and end. The list is emptied even when the pool no longer
// exists.
void CursedGiantUltaEffectView::OnDisable() {
    currentRadius_ = 0.0f;
    for (auto& claw : clawsVfxes_) {
        if (claw->Node() != nullptr && !claw->IsDestroyed()) Platform::Engine::Current()->SetParent(*claw->Node(), nullptr, false);
        if (clawTemplate_ && LifetimePool2::HasInstance()) LifetimePool2::Instance()->RestoreInstance<ClawVFX>(*clawTemplate_, claw);
    }
    clawsVfxes_.clear();
    if (state_ != nullptr) Unfollow();
}

void CursedGiantUltaEffectView::Update() {
    if (state_ == nullptr) return;
    if (Platform::SceneNode* root = clawsVfx_.Get()) root->GetTransform().SetPosition(F64Convert::ToEngine(GetPosition()));
}

// The delayed calls capture a plain this, so none of them may stay pending once the view is gone.
void CursedGiantUltaEffectView::HandleDestroyed() {
    AttackEffectView::HandleDestroyed();
    // A disable leaves the mace calls running; only the view's end takes them.
    Kill(hitCall_);
    Kill(swingHitCall_);
    Kill(bigMaceCall_);
}

// Left empty on purpose of the design here: the phases of the claws state drive this view, not the
// general attack states.
void CursedGiantUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState /*to*/) {}

// Not a plain getter: with a projectile in flight each call moves position_ further, so an extra
// call within a frame speeds up the claws. Without a projectile or an updater it snaps to the
// start position.
FixMath::F64Vec3 CursedGiantUltaEffectView::GetPosition() {
    if (state_ == nullptr) return position_;
    auto updater = Updater();
    if (state_->Projectile && state_->Projectile->Ballistic && updater) {
        updater->Lerp(position_, state_->Projectile->Ballistic->Position());
    } else {
        position_ = state_->StartPosition;
    }
    return position_;
}

// Takes the phase as an integer because the header just forward-declares the state class and can't
// name its nested enum.
void CursedGiantUltaEffectView::OnClawsPhaseChanged(int32_t phase) {
    using Phase = Battle::PullClawsMachineState::Phase;
    switch (static_cast<Phase>(phase)) {
        case Phase::Start:
            EnableClawsEffects();
            break;
        case Phase::Move: {
            if (!state_->Projectile || !state_->Projectile->Ballistic) break;
            Battle::Ballistic& ballistic = *state_->Projectile->Ballistic;
            hitBallistic_ = &ballistic;
            // The handler remembers the generation it was made with. If one Move makes generation
            // 1 and the next makes 2, the first handler sees 2 and returns, even if it is called
            // later.
            const uint32_t generation = ++hitGeneration_;
            // The ballistic keeps the handler, so a weak pointer is captured to avoid prolonging
            // the view's life.
            std::weak_ptr<CursedGiantUltaEffectView> self =
                std::static_pointer_cast<CursedGiantUltaEffectView>(shared_from_this());
            // Runs inside the model's step: a failure is logged, never passed on.
            ballistic.AddOnHit([self, generation](Battle::Ballistic& hit) {
                auto view = self.lock();
                if (!view || view->hitGeneration_ != generation || view->hitBallistic_ != &hit) return;
                try {
                    view->OnHit(hit);
                } catch (...) {
                    ReportHandlerFailure(std::current_exception());
                }
            });
            break;
        }
        case Phase::Damage:
            Show(clawsVfx_, false);
            break;
        case Phase::None:
            break;
    }
}

// Places the root at the start position at once instead of waiting for the next Update. The delays
// are shares of the attack duration: with the default shares and 2 seconds, the mace appears at
// 0.4, is hidden with the swing hit at 0.8, and the hit effect plays at 1.0.
void CursedGiantUltaEffectView::EnableClawsEffects() {
    Show(clawsVfx_, true);
    if (Platform::SceneNode* root = clawsVfx_.Get()) root->GetTransform().SetPosition(F64Convert::ToEngine(state_->StartPosition));
    for (auto& claw : clawsVfxes_) claw->StartVfx();
    const float d = ModelAttackDuration();
    // The old call is killed before its handle is overwritten; otherwise a second Start would
    // leave it running with nothing able to stop it.
    Kill(hitCall_);
    hitCall_ = Delay(d * hitVfxDelayPercent_, [this] {
        Restart(hitVfx_);
        Play(maceHitAudio_);
    });
    Kill(swingHitCall_);
    swingHitCall_ = Delay(d * swingHitVfxDelayPercent_, [this] {
        Restart(swingHitVfx_);
        Show(bigMaceVfx_, false);
    });
    Kill(bigMaceCall_);
    bigMaceCall_ = Delay(d * bigMaceVfxDelayPercent_, [this] { Show(bigMaceVfx_, true); });
    Play(clawsAppearAudio_);
}

void CursedGiantUltaEffectView::OnHit(Battle::Ballistic& /*ballistic*/) {
    for (auto& claw : clawsVfxes_) claw->StartEnd();
    // Makes the handler one-shot: a further hit of the same ballistic finds a newer generation and
    // is ignored.
    ++hitGeneration_;
    hitBallistic_ = nullptr;
    Play(clawsFinishedAudio_);
    Play(maceSwingAudio_);
}

const Platform::SerializedMembers<CursedGiantUltaEffectView>& CursedGiantUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<CursedGiantUltaEffectView>;
    // The strings are the names in the serialized data and must match it, whatever the C++ members
    // are called. The first two members are inherited and have to be listed here too.
    static const M members{
        M::Member<&CursedGiantUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&CursedGiantUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&CursedGiantUltaEffectView::clawsVfx_>("_clawsVfx"),
        M::Member<&CursedGiantUltaEffectView::hitVfx_>("_hitVfx"),
        M::Member<&CursedGiantUltaEffectView::swingHitVfx_>("_swingHitVfx"),
        M::Member<&CursedGiantUltaEffectView::hitVfxDelayPercent_>("_hitVfxDelayPercent"),
        M::Member<&CursedGiantUltaEffectView::swingHitVfxDelayPercent_>("_swingHitVfxDelayPercent"),
        M::Member<&CursedGiantUltaEffectView::bigMaceVfxDelayPercent_>("_bigMaceVfxDelayPercent"),
        M::Member<&CursedGiantUltaEffectView::clawTemplate_>("_clawTemplate"),
        M::Member<&CursedGiantUltaEffectView::bigMaceVfx_>("_bigMaceVfx"),
        M::Member<&CursedGiantUltaEffectView::clawsAppearAudio_>("_clawsAppearAudio"),
        M::Member<&CursedGiantUltaEffectView::clawsFinishedAudio_>("_clawsFinishedAudio"),
        M::Member<&CursedGiantUltaEffectView::maceSwingAudio_>("_maceSwingAudio"),
        M::Member<&CursedGiantUltaEffectView::maceHitAudio_>("_maceHitAudio"),
    };
    return members;
}

void RegisterSpecialAttackViewTypes() {
    static std::once_flag once;
    // Repeated or concurrent calls register the type just once.
    std::call_once(once, [] { Platform::ResourceTypes::Register<CursedGiantUltaEffectView>(); });
}

}  // namespace Client
