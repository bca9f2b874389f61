/*
 * Shows projectiles that pick up units and carry their views along: a tornado and a snowball. The
 * tornado grows in flight, then hands its ability state to an explosion effect, which polls
 * TornadoSystem for caught units, swings their views round the centre and drops them when
 * absorbing ends. A pooled mover carries each caught view's motion, and the view copies the
 * mover's pose every frame. The snowball instead hears of each swallowed unit through an event and
 * pins its view to a socket on the ball until the hit. In both, the simulation decides who is
 * caught and this code only moves views.
 */
#include "client/battle/views/CarryingProjectileClients.h"

#include <algorithm>
#include <mutex>

#include "base/Guid.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/Ballistic.h"
#include "battle/combat/Projectiles.h"
#include "battle/combat/SnowballMachineState.h"
#include "battle/combat/TornadoMachineState.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/systems/TornadoSystem.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "client/battle/driver/SystemsManagerUpdater.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/locations/LocationManager.h"
#include "client/battle/views/AnimationServiceClient.h"
#include "client/battle/views/BallisticClient.h"
#include "client/battle/views/ProjectileMembers.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewEvents.h"
#include "client/battle/views/ViewService.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "client/util/F64Convert.h"
#include "config/battle/AbilitySnowballConfig.h"
#include "config/battle/AbilityTornadoConfig.h"
#include "platform/Engine.h"
#include "platform/EngineRandom.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/time/Time.h"

namespace Client {

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

Platform::Vector3 Scaled(Platform::Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }

// Does nothing when the handle no longer leads to a node, so callers can pass optional nodes
// unchecked.
void SetShown(const Platform::NodeHandle& handle, bool shown) {
    if (Platform::SceneNode* node = handle.Get()) Platform::Engine::Current()->SetActive(*node, shown);
}

// A missing battle service counts as no war, which makes a running tornado effect end itself.
bool IsWarRunning() {
    auto battle = FindService<Battle::IBattleService>(ServiceLocator::Instance());
    return battle && battle->IsWarRunning();
}

}  // namespace

TornadoViewMover::~TornadoViewMover() = default;

// The table is empty because the mover has nothing to edit: its node's transform is all that the
// tornado effect uses.
const Platform::SerializedMembers<TornadoViewMover>& TornadoViewMover::Serialized() {
    static const Platform::SerializedMembers<TornadoViewMover> members{};
    return members;
}

// Tornado projectile

TornadoProjectileClient::~TornadoProjectileClient() = default;

// Takes the authored scale before ActivateBehaviour sets the funnel to zero. Read after that, it
// would be zero and the funnel could never grow.
void TornadoProjectileClient::InitializeBehaviour() {
    if (Platform::SceneNode* funnel = tornado_.Get()) uniformScale_ = funnel->GetTransform().LocalScale();
}

// Hides the funnel until the first UpdateBehaviour sizes it. Without an ability state that update
// returns early, so the funnel stays at zero size.
void TornadoProjectileClient::ActivateBehaviour() {
    if (Platform::SceneNode* funnel = tornado_.Get()) funnel->GetTransform().SetLocalScale(Platform::Vector3::Zero());
}

void TornadoProjectileClient::DeactivateBehaviour() { StopLaunchAudio(); }

// Reached both from the explosion and from deactivation, so it can run twice for one flight.
void TornadoProjectileClient::StopLaunchAudio() {
    if (!launchAudio_) return;
    if (AudioManager* audio = Audio()) audio->StopSfx(*launchAudio_);
}

float TornadoProjectileClient::AbsorbRadius() const { return state_ != nullptr ? state_->Config().AbsorbRadius() : 0.0f; }

void TornadoProjectileClient::SetContentBallistics(Battle::Ballistic& ballistic) {
    RangeProjectileClient::SetContentBallistics(ballistic);
    // Cleared first, so that a ballistic without a source character does not go on with the state
    // of an earlier flight.
    state_ = nullptr;
    if (ballistic.SourceCharacter != nullptr) {
        state_ = Battle::AbilityManager::GetAbilityState<Model::Configs::AbilityTornadoConfig, Battle::TornadoMachineState>(
            *ballistic.SourceCharacter);
    }
    if (launchAudio_) {
        if (AudioManager* audio = Audio()) audio->PlaySFX(launchAudio_);
    }
}

void TornadoProjectileClient::UpdateBehaviour() {
    Platform::SceneNode* funnel = tornado_.Get();
    if (state_ == nullptr || funnel == nullptr || !ballisticClient_) return;
    // Grows linearly from scaleFrom_ to scaleTo_ times the absorb radius. With scaleFrom_ 0.5,
    // scaleTo_ 1 and radius 4, half the flight gives 0.5 + 0.5 * (4 - 0.5) = 2.25. The clamp holds
    // the end size if progress passes 1.
    const float s = scaleFrom_ + Clamp01(ballisticClient_->Progress()) * (scaleTo_ * AbsorbRadius() - scaleFrom_);
    funnel->GetTransform().SetLocalScale(Scaled(uniformScale_, s));
}

void TornadoProjectileClient::PerformExplosion() {
    // No war check: the caught units are shown down whatever happens to the war.
    auto effect = CreateExplosion();
    if (effect && effect->Node() != nullptr) {
        // Equals the funnel's size at full progress when scaleTo_ is 1, so funnel and effect then
        // meet without a jump.
        effect->Node()->GetTransform().SetLocalScale(Scaled(uniformScale_, AbsorbRadius()));
        if (auto* tornado = dynamic_cast<TornadoExplosion*>(effect.get())) tornado->SetContent(state_);
    }
    StopLaunchAudio();
}

// Tornado effect

const Platform::Vector3 TornadoExplosion::RotationAxes[3] = {{1.0f, 1.0f, 1.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};

TornadoExplosion::TornadoExplosion() : AbstractRestartVFX(Platform::ComponentUpdates::Update) {}

// The bus holds a pointer to this object. End normally drops the swap subscription, and this
// covers an effect destroyed before End ran.
TornadoExplosion::~TornadoExplosion() { Unsubscribe(); }

void TornadoExplosion::OnCreate() {
    auto& locator = ServiceLocator::Instance();
    viewService_ = FindService<ViewService>(locator);
    locationManager_ = FindService<LocationManager>(locator);
    tornadoSystem_ = FindService<Battle::TornadoSystem>(locator);
    // The pool is shared by all tornado effects that use the same template, so only the first of
    // them adds it.
    if (viewTransformTemplate_ && LifetimePool2::HasInstance() && !LifetimePool2::Instance()->ContainsPool(*viewTransformTemplate_)) {
        LifetimePool2::Instance()->AddPool<TornadoViewMover>(viewTransformTemplate_, 10);
    }
}

void TornadoExplosion::OnEnable() {
    ServiceBus::Instance().Subscribe<Battle::EventWarManagerWarEnded>(this, &TornadoExplosion::OnWarEnded);
    subscribedToWarEnd_ = true;
}

// Lets go of whatever is still held, in any phase, so that no unit stays floating or without its
// shadow when the effect is switched off early. FreeView already gives back the mover, and the
// ReturnMover after it then finds nothing to do.
void TornadoExplosion::OnDisable() {
    for (auto& [unit, info] : absorbed_) {
        if (info.State != ViewState::None) FreeView(unit, info);
        ReturnMover(info);
    }
    absorbed_.clear();
    StopLoop();
    if (subscribedToWarEnd_) {
        ServiceBus::Instance().Unsubscribe<Battle::EventWarManagerWarEnded>(this, &TornadoExplosion::OnWarEnded);
        subscribedToWarEnd_ = false;
    }
}

void TornadoExplosion::Subscribe() {
    // Keeps a second SetContent without an End between from registering the handler twice.
    if (subscribedToSwaps_) return;
    // A hex that ends or a golem form that begins registers the unit's new view.
    ServiceBus::Instance().Subscribe<EventViewRegistered>(this, &TornadoExplosion::OnViewRegistered);
    subscribedToSwaps_ = true;
}

void TornadoExplosion::Unsubscribe() {
    if (!subscribedToSwaps_) return;
    ServiceBus::Instance().Unsubscribe<EventViewRegistered>(this, &TornadoExplosion::OnViewRegistered);
    subscribedToSwaps_ = false;
}

const TornadoExplosion::ViewInfo* TornadoExplosion::Find(const Battle::Unit& unit) const {
    for (const auto& [caught, info] : absorbed_) {
        if (caught == &unit) return &info;
    }
    return nullptr;
}

// Compares by address, so a unit keeps its entry through a change of view. Do not hold the result
// across a change to absorbed_.
TornadoExplosion::ViewInfo* TornadoExplosion::FindMutable(const Battle::Unit* unit) {
    for (auto& [caught, info] : absorbed_) {
        if (caught == unit) return &info;
    }
    return nullptr;
}

// Starts a run. Update does nothing until state_ is set here, and End clears it again.
void TornadoExplosion::SetContent(Battle::TornadoMachineState* state) {
    state_ = state;
    tornadoState_ = TornadoState::Absorb;
    // Squared once so that Attract can compare squared distances without a root: a radius of 3 is
    // stored as 9.
    sqAttractionRadius_ = attractionRadius_ * attractionRadius_;
    SetShown(idle_, true);
    SetShown(end_, false);
    // A fresh id for each run lets StopLoop end this effect's loop and not that of another
    // tornado.
    loopedAudioId_ = Ember::NewGuidString();
    if (idleAudio_) {
        if (auto audio = FindService<AudioManager>(ServiceLocator::Instance())) audio->PlayLoopedSFX(loopedAudioId_, idleAudio_);
    }
    Subscribe();
}

Platform::Vector3 TornadoExplosion::Centre() const {
    return state_ != nullptr ? F64Convert::ToEngine(state_->TargetPosition()) : Platform::Vector3();
}

// Runs the phase first and the units after it, so units that Catch has just switched to Falling
// begin their fall in the same frame. At the end, CheckFall sees that all units are Free and sets
// End, the loop below still frees them, and the next frame calls End().
void TornadoExplosion::Update() {
    if (state_ == nullptr) return;
    if (!IsWarRunning()) {
        End();
        return;
    }
    if (tornadoState_ == TornadoState::Absorb) {
        Catch();
    } else if (tornadoState_ == TornadoState::Fall) {
        CheckFall();
    } else {
        End();
        return;
    }
    const float dt = Platform::Time::DeltaTime();
    for (auto& [unit, info] : absorbed_) {
        // The fall's completion callback only marks the unit Free. Freeing it here keeps FreeView,
        // which kills the sequence, out of that sequence's own callback.
        if (info.State == ViewState::Free) {
            FreeView(unit, info);
            continue;
        }
        if (info.State == ViewState::None) continue;
        if (info.State == ViewState::Attracting) {
            Attract(info, dt);
        } else if (info.State == ViewState::Rotating) {
            Turn(info, dt * info.AngleSpeed);
        } else {
            StartFall(*unit, info);
        }
        // Copied after the step, so the view shows this frame's pose. The node is looked up
        // through its handle each time because a view can go away while its unit is held.
        Platform::SceneNode* viewNode = info.ViewTransform.Get();
        if (viewNode != nullptr && info.MoveTransform && info.MoveTransform->Node() != nullptr) {
            const auto& mover = info.MoveTransform->Node()->GetTransform();
            viewNode->GetTransform().SetPosition(mover.Position());
            viewNode->GetTransform().SetRotation(mover.Rotation());
        }
    }
}

// Polls the system each frame and adds units not yet held. When the shooter stops absorbing, or
// the system is missing, the fall begins.
void TornadoExplosion::Catch() {
    const Battle::Unit* shooter = state_ != nullptr ? &state_->Owner() : nullptr;
    if (shooter == nullptr || !tornadoSystem_ || !tornadoSystem_->IsAbsorbing(*shooter)) {
        SwitchToFall();
        return;
    }
    const auto* caught = tornadoSystem_->GetAbsorbedUnits(*shooter);
    if (caught == nullptr || !viewService_) return;
    for (const auto& [unit, record] : *caught) {
        if (FindMutable(unit) != nullptr) continue;
        UnitView* view = nullptr;
        // A unit without a view is not stored, so it is tried again next frame.
        if (!viewService_->TryGetView(*unit, view) || view->Node() == nullptr) continue;
        ViewInfo info;
        info.TargetHeight = record.TargetHeight.Float();
        info.TargetFallPosition = F64Convert::ToEngine(record.TargetPosition);
        info.FallDuration = record.FallDuration.Float();
        if (viewTransformTemplate_ && LifetimePool2::HasInstance()) {
            const auto& transform = view->Node()->GetTransform();
            // The mover starts at the view's own pose, so the view does not jump when it begins to
            // follow.
            info.MoveTransform = LifetimePool2::Instance()->GetInstance<TornadoViewMover>(*viewTransformTemplate_,
                                                                                         transform.Position(),
                                                                                         transform.Rotation());
        }
        CatchView(info, *view);
        absorbed_.emplace_back(unit, std::move(info));
    }
}

void TornadoExplosion::CatchView(ViewInfo& info, UnitView& view) {
    info.View = &view;
    info.ViewTransform = view.Node()->Handle();
    // Must be read before the shadow is hidden below, or ReleaseView would restore a hidden
    // shadow.
    info.IsShadowVisible = view.IsShadowVisible();
    if (!animationService_) animationService_ = FindService<AnimationServiceClient>(ServiceLocator::Instance());
    if (animationService_ && view.Unit() != nullptr) {
        animationService_->SetAnimation(*view.Unit(), Battle::CharacterAnimationType::Float);
    }
    view.SetShadowVisible(false);
}

// Swings the mover round the vertical line through the centre. The offset has no height part, so
// height and distance stay the same: a unit 2 away at height 5 is still 2 away at height 5.
void TornadoExplosion::Turn(ViewInfo& info, float angle) const {
    if (!info.MoveTransform || info.MoveTransform->Node() == nullptr) return;
    auto& mover = info.MoveTransform->Node()->GetTransform();
    const Platform::Vector3 centre = Centre();
    const Platform::Quaternion around = Platform::Quaternion::AngleAxis(angle, Platform::Vector3::Up());
    Platform::Vector3 p = mover.Position();
    const Platform::Vector3 offset{p.x - centre.x, 0.0f, p.z - centre.z};
    const Platform::Vector3 turned = around * offset;
    mover.SetPosition({centre.x + turned.x, p.y, centre.z + turned.z});
    // The range must match the length of RotationAxes. The axis is drawn anew on each call, which
    // makes the unit tumble irregularly, and it is normalized because (1, 1, 1) is not of unit
    // length.
    const Platform::Vector3& axis = RotationAxes[Platform::EngineRandom::Range(0, 3)];
    mover.SetRotation(around * mover.Rotation() * Platform::Quaternion::AngleAxis(angle, axis.Normalized()));
}

void TornadoExplosion::Attract(ViewInfo& info, float dt) {
    if (!info.MoveTransform || info.MoveTransform->Node() == nullptr) return;
    // The speed before this frame's change. The switch to Rotating tests this value, so a unit
    // whose speed reaches angleSpeed_ in this frame changes state in a later one.
    const float before = info.AngleSpeed;
    if (info.AngleSpeed > angleSpeed_) info.AngleSpeed += dt * angleSpeed_ * angleSpeedAccelerationDuration_;
    Turn(info, dt * info.AngleSpeed);
    auto& mover = info.MoveTransform->Node()->GetTransform();
    Platform::Vector3 p = mover.Position();
    const Platform::Vector3 centre = Centre();
    // Placed at the unit's own height, so the distance below is purely horizontal.
    const Platform::Vector3 c{centre.x, p.y, centre.z};
    const Platform::Vector3 toCentre = c - p;
    const float step = dt * attractionSpeed_;
    // Far units move inward and, if low, rise; near ones only rise; the rest wait for their speed.
    // With radius 2, step 0.5 and target height 1, a unit 3 away on the ground is 2.5 away at 0.5
    // after one frame and 2 away at 1 after two. As 4 is not greater than 4, the pull then stops.
    if (toCentre.SqrMagnitude() > sqAttractionRadius_) {
        const bool below = p.y < info.TargetHeight;
        p = p + Scaled(toCentre.Normalized(), step);
        if (below) p.y += step;
        mover.SetPosition(p);
    } else if (p.y < info.TargetHeight) {
        p.y += step;
        mover.SetPosition(p);
    } else if (!(before > angleSpeed_)) {
        info.State = ViewState::Rotating;
    }
}

void TornadoExplosion::StartFall(Battle::Unit& unit, ViewInfo& info) {
    // Update calls this every frame while the unit falls, so a sequence already running must not
    // be started again.
    if (info.FallSequence.IsActive() || !info.MoveTransform || info.MoveTransform->Node() == nullptr) return;
    auto& mover = info.MoveTransform->Node()->GetTransform();
    float ground = 0.0f;
    if (locationManager_ && locationManager_->CurrentLocation() != nullptr && info.View != nullptr) {
        ground = locationManager_->GetNavMeshSurface(info.View->navMeshType_).Position().y;
    }
    // The time scale of this moment holds for the whole fall.
    const float scale = Platform::Time::TimeScale();
    const bool unscaled = scale > 0.0f;
    // Dividing by the scale lets the fall run on unscaled time and still match the battle's pace:
    // 2 seconds at scale 4 become 0.5. At scale 0 the division is skipped and the sequence stays
    // on scaled time, so it waits while time stands still.
    const float duration = unscaled ? info.FallDuration / scale : info.FallDuration;
    const float yaw = mover.EulerAngles().y;
    Platform::Transform* moved = &mover;
    auto height = Platform::Tween::To([moved] { return moved->Position().y; },
                                      [moved](float y) {
                                          Platform::Vector3 p = moved->Position();
                                          p.y = y;
                                          moved->SetPosition(p);
                                      },
                                      ground, duration);
    height.SetEase(Platform::Ease::OutBounce);
    // Runs alongside the height tween on the same position. Each setter reads the current position
    // and writes only its own axes, so neither undoes the other.
    auto across = Platform::Tween::To([moved] { return Platform::Vector2(moved->Position().x, moved->Position().z); },
                                      [moved](Platform::Vector2 xz) {
                                          Platform::Vector3 p = moved->Position();
                                          moved->SetPosition({xz.x, p.y, xz.y});
                                      },
                                      Platform::Vector2(info.TargetFallPosition.x, info.TargetFallPosition.z), duration);
    // Keeps the yaw and takes out pitch and roll in half the time, so the unit is upright before
    // it lands.
    auto upright = Platform::Tween::Rotate(mover, {0.0f, yaw, 0.0f}, duration / 2.0f);
    Battle::Unit* caught = &unit;
    info.FallSequence = Platform::Tween::Sequence();
    info.FallSequence.Append(height).Join(across).Join(upright);
    info.FallSequence.SetUpdate(unscaled);
    // The setters hold a raw pointer to the mover's transform. The link ends the sequence with the
    // node, so they do not write to a destroyed one.
    info.FallSequence.SetLink(*info.MoveTransform->Node());
    info.FallSequence.OnComplete([this, caught] {
        // Finds the entry again by unit instead of capturing a reference, because absorbed_ may
        // have changed since the fall began. The state check ignores a unit that has already been
        // let go.
        if (ViewInfo* fallen = FindMutable(caught); fallen != nullptr && fallen->State == ViewState::Falling) {
            fallen->State = ViewState::Free;
        }
    });
}

void TornadoExplosion::SwitchToFall() {
    tornadoState_ = TornadoState::Fall;
    for (auto& [unit, info] : absorbed_) {
        if (info.State == ViewState::Attracting || info.State == ViewState::Rotating) info.State = ViewState::Falling;
    }
    SetShown(idle_, false);
    SetShown(end_, true);
    // The loop belongs to the absorbing phase, so it fades out here while units are still falling.
    StopLoop();
}

void TornadoExplosion::StopLoop() {
    if (loopedAudioId_.empty()) return;
    if (auto audio = FindService<AudioManager>(ServiceLocator::Instance())) {
        audio->StopLoopedSFX(loopedAudioId_, audioFadeOutSeconds_);
    }
    // Clearing the id makes the later call from OnDisable do nothing.
    loopedAudioId_.clear();
}

// With no units caught the loop finds nothing to wait for, so the phase ends at once.
void TornadoExplosion::CheckFall() {
    for (const auto& [unit, info] : absorbed_) {
        if (info.State != ViewState::Free && info.State != ViewState::None) return;
    }
    tornadoState_ = TornadoState::End;
}

void TornadoExplosion::ReleaseView(Battle::Unit* unit, ViewInfo& info) {
    if (info.View == nullptr) return;
    // Only an active, living unit goes back to Idle and gets its shadow back. A unit that died in
    // the air keeps its current animation and its shadow stays hidden.
    if (unit != nullptr && unit->IsActive() && unit->Health > FixMath::F64::Zero) {
        if (!animationService_) animationService_ = FindService<AnimationServiceClient>(ServiceLocator::Instance());
        if (animationService_) animationService_->SetAnimation(*unit, Battle::CharacterAnimationType::Idle);
        info.View->SetShadowVisible(info.IsShadowVisible);
    }
}

// The sequence is killed before the mover goes back to the pool. Otherwise it would go on moving a
// mover that another unit may have taken.
void TornadoExplosion::FreeView(Battle::Unit* unit, ViewInfo& info) {
    ReleaseView(unit, info);
    info.State = ViewState::None;
    info.FallSequence.Kill();
    ReturnMover(info);
}

void TornadoExplosion::ReturnMover(ViewInfo& info) {
    if (!info.MoveTransform) return;
    // Empties the entry first, so a second call returns nothing to the pool twice.
    auto mover = std::move(info.MoveTransform);
    info.MoveTransform.reset();
    if (viewTransformTemplate_ && LifetimePool2::HasInstance()) {
        LifetimePool2::Instance()->RestoreInstance<TornadoViewMover>(*viewTransformTemplate_, mover);
    }
}

void TornadoExplosion::End() {
    Unsubscribe();
    // Cleared before completion is reported, so that neither Update nor OnWarEnded can end the
    // same run again. Views still held are let go in OnDisable, not here.
    state_ = nullptr;
    CallOnComplete();
}

void TornadoExplosion::OnWarEnded(const Battle::EventWarManagerWarEnded&) {
    if (state_ != nullptr) End();
}

void TornadoExplosion::OnViewRegistered(const EventViewRegistered& e) {
    if (e.Unit == nullptr || e.View == nullptr) return;
    ViewInfo* info = FindMutable(e.Unit);
    // Passes over units not held here, units already let go and a repeat registration of the same
    // view.
    if (info == nullptr || info->State == ViewState::None || info->View == e.View) return;
    // The old view is let go as at the end; the caught unit goes on in its new one.
    ReleaseView(e.Unit, *info);
    CatchView(*info, *e.View);
}

// Snowball

SnowballProjectileClient::~SnowballProjectileClient() = default;

void SnowballProjectileClient::InitializeBehaviour() {
    auto& locator = ServiceLocator::Instance();
    viewService_ = FindService<ViewService>(locator);
    updater_ = FindService<SystemsManagerUpdater>(locator);
}

// Returns the snowball type so that the cast in FillSettings succeeds. With plain range settings,
// only the base values would be filled in.
std::unique_ptr<Battle::RangeProjectileSettings> SnowballProjectileClient::CreateSettings() const {
    return std::make_unique<Battle::SnowballProjectileSettings>();
}

void SnowballProjectileClient::FillSettings(Battle::RangeProjectileSettings& settings) const {
    RangeProjectileClient::FillSettings(settings);
    if (auto* snowball = dynamic_cast<Battle::SnowballProjectileSettings*>(&settings)) {
        snowball->UniformScaleValue = uniformScaleValue_;
        snowball->AngleSpeed = angleSpeed_;
        snowball->AttractionMoveSpeed = attractionMoveSpeed_;
    }
}

void SnowballProjectileClient::SetContent(Battle::RangeProjectile& projectile) {
    RangeProjectileClient::SetContent(projectile);
    // Drops the subscription to the previous projectile before a new one is made, as this object
    // may serve several in turn.
    absorb_.Reset();
    state_ = dynamic_cast<Battle::SnowballMachineState*>(projectile.State);
    // Without this a reused ball would start at the size its last flight ended with.
    prevProgress_ = FixMath::F64::Zero;
    if (auto* snowball = dynamic_cast<Battle::SnowballProjectile*>(&projectile)) {
        absorb_ = snowball->OnAbsorb.Subscribe(Guarded([this](Battle::Unit& unit) { Swallow(unit); }));
    }
}

void SnowballProjectileClient::SetContentBallistics(Battle::Ballistic& ballistic) {
    RangeProjectileClient::SetContentBallistics(ballistic);
    // Sizes the ball at once instead of leaving the old scale until the first update. It relies on
    // state_, which SetContent fills in.
    UpdateRadius();
}

void SnowballProjectileClient::UpdateRadius() {
    if (state_ == nullptr || !ballistic_ || Node() == nullptr) return;
    const FixMath::F64 t = updater_ ? updater_->InterpolationValue() : FixMath::F64::One;
    // Moves the shown progress part of the way to the simulated one and keeps the result for the
    // next frame. From 0.2 towards 0.6 with t 0.5 it becomes 0.4; radii 1 to 3 and a uniform value
    // of 2 then give 2 * (1 + 2 * 0.4) = 3.6. Without an updater, t is 1 and the size follows
    // directly.
    prevProgress_ = FixMath::F64::Lerp(prevProgress_, ballistic_->GetProgress(), t);
    const float a = prevProgress_.Float();
    const auto& config = state_->Config();
    const float scale =
        uniformScaleValue_ * (config.RadiusStart() + (config.RadiusFinish() - config.RadiusStart()) * Clamp01(a));
    Node()->GetTransform().SetLocalScale({scale, scale, scale});
}

// Records a swallowed unit for UpdateBehaviour to move. Sockets are drawn at random with no check
// for use, so two units can share one.
void SnowballProjectileClient::Swallow(Battle::Unit& unit) {
    ViewAttraction entry;
    entry.Unit = &unit;
    if (!sockets_.empty()) {
        entry.Socket = sockets_[static_cast<size_t>(Platform::EngineRandom::Range(0, static_cast<int32_t>(sockets_.size())))];
    }
    // Taken from the simulated unit, not from its view, and put back in OnHit after the ball has
    // turned the view.
    entry.InitialRotation = F64Convert::ToEngine(unit.Rotation);
    if (viewService_) viewService_->TryGetView(unit, entry.View);
    views_.push_back(entry);
}

void SnowballProjectileClient::UpdateBehaviour() {
    UpdateRadius();
    const float dt = Platform::Time::DeltaTime();
    if (Platform::SceneNode* parent = socketsParent_.Get()) {
        auto& transform = parent->GetTransform();
        // The sockets' parent turns before the views are placed, so attached views take this
        // frame's socket pose and do not lag behind.
        transform.SetLocalRotation(transform.LocalRotation() *
                                   Platform::Quaternion::AngleAxis(angleSpeed_ * dt, {1.0f, 0.0f, 0.0f}));
    }
    const Platform::SceneNode* parent = socketsParent_.Get();
    // The ball's own speed is added so that a view can catch up with a ball moving away: at ball
    // speed 10 and attraction 5, the gap still closes by 5 a second.
    const float speed = (state_ != nullptr ? state_->Config().Speed() : 0.0f) + attractionMoveSpeed_;
    for (auto& entry : views_) {
        if (entry.View == nullptr || entry.View->Node() == nullptr) continue;
        auto& view = entry.View->Node()->GetTransform();
        if (entry.State == AttractionState::Attracting) {
            if (parent == nullptr) continue;
            const Platform::Vector3 target = parent->GetTransform().Position();
            view.SetPosition(Platform::Vector3::MoveTowards(view.Position(), target, speed * dt));
            // Within 1 unit of the centre the view counts as caught, and from the next frame it is
            // pinned to its socket.
            if ((view.Position() - target).SqrMagnitude() < 1.0f) entry.State = AttractionState::Attracted;
        } else if (const Platform::SceneNode* socket = entry.Socket.Get()) {
            view.SetPosition(socket->GetTransform().Position());
            view.SetRotation(socket->GetTransform().Rotation());
        }
    }
}

void SnowballProjectileClient::OnHit(Battle::Ballistic& ballistic) {
    RangeProjectileClient::OnHit(ballistic);
    for (const auto& entry : views_) {
        if (entry.Unit != nullptr && entry.View != nullptr && entry.View->Node() != nullptr) {
            entry.View->Node()->GetTransform().SetRotation(entry.InitialRotation);
        }
    }
    // Emptied at the hit, so later updates no longer drag views to their sockets.
    views_.clear();
}

void SnowballProjectileClient::PerformExplosion() {
    // No war check: the swallowed units are put down whatever happens to the war.
    auto effect = CreateExplosion();
    if (effect && effect->Node() != nullptr && Node() != nullptr) {
        // The effect takes over the ball's size at the moment of impact, which depends on how far
        // the ball has grown.
        effect->Node()->GetTransform().SetLocalScale(Node()->GetTransform().LocalScale());
    }
}

void SnowballProjectileClient::Release() {
    RangeProjectileClient::Release();
    // Ends the subscription, so a released ball no longer reacts to absorb events of its old
    // projectile.
    absorb_.Reset();
}

// Editor members

const Platform::SerializedMembers<TornadoProjectileClient>& TornadoProjectileClient::Serialized() {
    using M = Platform::SerializedMembers<TornadoProjectileClient>;
    using C = TornadoProjectileClient;
    // Built on the first call and shared from then on. The quoted names are separate from the C++
    // ones, so renaming a field does not change the name it is listed under.
    static const M members{
        EMBER_PROJECTILE_BASE_MEMBERS(C),
        M::Member<&C::tornado_>("_tornado"), M::Member<&C::launchAudio_>("_launchAudio"),
        M::Member<&C::scaleFrom_>("_scaleFrom"), M::Member<&C::scaleTo_>("_scaleTo"),
    };
    return members;
}

const Platform::SerializedMembers<TornadoExplosion>& TornadoExplosion::Serialized() {
    using M = Platform::SerializedMembers<TornadoExplosion>;
    using C = TornadoExplosion;
    static const M members{
        M::Member<&C::RestartTargets>("_restartTargets"), M::Member<&C::idle_>("_idle"), M::Member<&C::end_>("_end"),
        M::Member<&C::angleSpeed_>("_angleSpeed"),
        M::Member<&C::angleSpeedAccelerationDuration_>("_angleSpeedAccelerationDuration"),
        M::Member<&C::attractionRadius_>("_attractionRadius"), M::Member<&C::attractionSpeed_>("_attractionSpeed"),
        M::Member<&C::idleAudio_>("_idleAudio"), M::Member<&C::audioFadeOutSeconds_>("_audioFadeOutSeconds"),
        M::Member<&C::viewTransformTemplate_>("_viewTransformTemplate"),
    };
    return members;
}

const Platform::SerializedMembers<SnowballProjectileClient>& SnowballProjectileClient::Serialized() {
    using M = Platform::SerializedMembers<SnowballProjectileClient>;
    using C = SnowballProjectileClient;
    static const M members{
        EMBER_PROJECTILE_BASE_MEMBERS(C),
        M::Member<&C::uniformScaleValue_>("_uniformScaleValue"), M::Member<&C::sockets_>("_sockets"),
        M::Member<&C::socketsParent_>("_socketsParent"), M::Member<&C::angleSpeed_>("_angleSpeed"),
        M::Member<&C::attractionMoveSpeed_>("_attractionMoveSpeed"),
    };
    return members;
}

// Can be called repeatedly or from several threads: the types are registered once, and a
// concurrent caller waits until that is done.
void RegisterCarryingProjectileTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<TornadoViewMover>();
        ResourceTypes::Register<TornadoProjectileClient>();
        ResourceTypes::Register<TornadoExplosion>();
        ResourceTypes::Register<SnowballProjectileClient>();
    });
}

}  // namespace Client
