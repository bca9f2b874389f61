/*
 * Shows battle projectiles on the client. Each class extends a common projectile view through the
 * same hooks: CreateSettings and FillSettings pass editor values to the model, SetContent
 * subscribes to the model projectile's events, SetContentBallistics starts a flight,
 * UpdateBehaviour runs during it, OnHit and CreateExplosion show the impact, and Release drops
 * what was bound. Views are found through ViewService, and delayed steps run on
 * CentralizedTimerService, either of which may be absent. The last part binds members to their
 * stored names and registers the types with the resource system.
 */
#include "client/battle/views/ProjectileClients.h"

#include "client/battle/views/ProjectileMembers.h"

#include <cmath>
#include <mutex>

#include "base/Format.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/Ballistic.h"
#include "battle/combat/PoisonDebuffPuddlesMachineState.h"
#include "battle/combat/Projectiles.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/world/Unit.h"
#include "battle/world/IUnitNavigation.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/EffectComponents.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/locations/AbstractBattleTypeLocation.h"
#include "client/battle/locations/AnimationEventsReceiver.h"
#include "client/battle/locations/LocationManager.h"
#include "client/battle/views/AbilityViewSettings.h"
#include "client/battle/views/BallisticClient.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewService.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "client/util/F64Convert.h"
#include "config/battle/AbilityPoisonDebuffPuddlesConfig.h"
#include "client/util/SceneTransforms.h"
#include "client/util/ScenePools.h"
#include "platform/Engine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/time/Time.h"

namespace Client {

namespace {

// The handle is resolved at the moment of use. If it is empty or its node is gone, nothing
// happens, so callers can pass optional objects without a check.
void SetShown(const Platform::NodeHandle& handle, bool shown) {
    if (Platform::SceneNode* node = handle.Get()) Platform::Engine::Current()->SetActive(*node, shown);
}

// Accepts null, which lets callers pass on the result of a spawn that may have produced nothing.
// The scale replaces the template's own instead of multiplying it.
void SetUniformScale(AbstractVFX* effect, float scale) {
    if (effect != nullptr && effect->Node() != nullptr) effect->Node()->GetTransform().SetLocalScale({scale, scale, scale});
}

// The effect rides on the unit's view for as long as it lives.
void FollowView(AbstractVFX* effect, ViewService* viewService, const Battle::Unit* unit, Platform::Vector3 offset) {
    // A dynamic_cast of null gives null, so this one test covers both a missing effect and an
    // effect of a type that cannot follow.
    auto* follower = dynamic_cast<TransformTargetFollowerVFX*>(effect);
    UnitView* view = nullptr;
    if (follower == nullptr || viewService == nullptr || unit == nullptr || !viewService->TryGetView(*unit, view) ||
        view->Node() == nullptr) {
        return;
    }
    follower->Initialize(std::make_shared<TransformTransform>(view->Node()->GetTransform()), offset);
}

// The result may be empty when the service is not registered; the users below test it before each
// lookup.
std::shared_ptr<ViewService> Views() { return FindService<ViewService>(ServiceLocator::Instance()); }

// Moves the projectile's object onto a pivot of the shooter's view.
Platform::NodeHandle MoveToRangePivot(Platform::SceneNode* self, UnitView& view, const std::string& key) {
    // An unknown key gives an empty handle. A known one is returned even if its node could not be
    // used for the move, so the caller can resolve it again later.
    const IRangeAttackParameters* parameters = view.TryGetRangeAttackParameters(key);
    if (parameters == nullptr) return {};
    const Platform::NodeHandle pivot = parameters->Pivot().TransformPivot;
    if (Platform::SceneNode* node = pivot.Get(); node != nullptr && self != nullptr) {
        self->GetTransform().SetPosition(node->GetTransform().Position());
    }
    return pivot;
}

}  // namespace

// Trails

RangeProjectileWithTrailsClient::~RangeProjectileWithTrailsClient() = default;

// The settings object must be of the subclass that FillSettings looks for, so the two overrides
// have to change together.
std::unique_ptr<Battle::RangeProjectileSettings> RangeProjectileWithTrailsClient::CreateSettings() const {
    return std::make_unique<Battle::RangeProjectileWithTrailsSettings>();
}

void RangeProjectileWithTrailsClient::FillSettings(Battle::RangeProjectileSettings& settings) const {
    RangeProjectileClient::FillSettings(settings);
    // The argument has the base type. If it is not the trails kind, only the common part filled
    // above applies.
    if (auto* trails = dynamic_cast<Battle::RangeProjectileWithTrailsSettings*>(&settings)) {
        // The model gets the same delay that OnHit uses for its timer, converted to fixed point,
        // so that both sides work from one editor value.
        trails->DestroyDelayForObjectsOnHit = EditorValueToFixed(destroyDelayForObjectsOnHit_);
    }
}

void RangeProjectileWithTrailsClient::SetObjectsShown(bool shown) const {
    for (const auto& handle : turnOffObjectsOnHit_) SetShown(handle, shown);
}

// Trails are held weakly: one whose object is already gone is skipped.
void RangeProjectileWithTrailsClient::ClearTrails(const std::vector<std::weak_ptr<Platform::TrailRenderer>>& trails) {
    for (const auto& weak : trails) {
        if (auto trail = weak.lock()) trail->Clear();
    }
}

// Undoes the hiding done by an earlier hit, so an object that is used again starts with its parts
// visible.
void RangeProjectileWithTrailsClient::ActivateBehaviour() { SetObjectsShown(true); }

// A hide still waiting from the last hit must not fire after this, or it would blank the parts of
// an object already in its next flight. The id is cleared even when the timer service no longer
// exists.
void RangeProjectileWithTrailsClient::DeactivateBehaviour() {
    if (!timerId_.empty() && CentralizedTimerService::HasInstance()) {
        CentralizedTimerService::Instance()->Kill(timerId_, false);
    }
    timerId_.clear();
    // Drops the points recorded so far; otherwise a trail could stretch from the old place to the
    // next starting point.
    ClearTrails(trailRenderers_);
}

void RangeProjectileWithTrailsClient::OnHit(Battle::Ballistic& ballistic) {
    // Read before the base call, because afterwards the flag no longer tells a first hit from a
    // repeated one. The base still sees each hit; the hiding is arranged once.
    const bool first = !isHitCalled_;
    RangeProjectileClient::OnHit(ballistic);
    if (!first) return;
    // With no delay, or no service to wait on, the parts disappear at once.
    if (destroyDelayForObjectsOnHit_ <= 0.0f || !CentralizedTimerService::HasInstance()) {
        SetObjectsShown(false);
        return;
    }
    auto* timers = CentralizedTimerService::Instance();
    if (!timerId_.empty()) timers->Kill(timerId_, false);
    // The id is kept in a member so that DeactivateBehaviour, or a later hit, can cancel this
    // timer.
    timerId_ = timers->GetNextEntryId();
    // The timer holds a weak reference: it neither prolongs the projectile's life nor touches one
    // that is gone. shared_from_this requires the object to be owned by a shared_ptr.
    std::weak_ptr<RangeProjectileWithTrailsClient> self =
        std::static_pointer_cast<RangeProjectileWithTrailsClient>(shared_from_this());
    timers->RegisterDelayed(
        destroyDelayForObjectsOnHit_,
        [self] {
            if (auto view = self.lock()) view->SetObjectsShown(false);
        },
        timerId_, true);
}

// Follow target

FollowTargetProjectileClient::~FollowTargetProjectileClient() = default;

// Lets the explosion travel with the target instead of staying at the point of impact. Without a
// target character the effect is returned where the base put it.
std::shared_ptr<AbstractVFX> FollowTargetProjectileClient::CreateExplosion() {
    auto effect = RangeProjectileClient::CreateExplosion();
    const Battle::Unit* target = ballistic_ ? ballistic_->TargetCharacter : nullptr;
    if (!effect || target == nullptr) return effect;
    auto views = Views();
    Platform::Vector3 offset;
    // A set height is measured from the world's zero, while the follower wants an offset from the
    // view, so the view's height is taken off. A height of 1.5 over a view standing at 0.2 gives
    // an offset of 1.3. A height of zero means no offset.
    if (targetHeight_ != 0.0f) {
        UnitView* view = nullptr;
        const float height = views && views->TryGetView(*target, view) && view->Node() != nullptr
                                 ? view->Node()->GetTransform().Position().y
                                 : 0.0f;
        offset = {0.0f, targetHeight_ - height, 0.0f};
    }
    FollowView(effect.get(), views.get(), target, offset);
    return effect;
}

UndeadMarkProjectileClient::~UndeadMarkProjectileClient() = default;
// Clears trails_, the list stored as "_trails", which is separate from the inherited
// trailRenderers_.
void UndeadMarkProjectileClient::DeactivateBehaviour() { ClearTrails(trails_); }

DarknessProjectileClient::~DarknessProjectileClient() = default;
void DarknessProjectileClient::DeactivateBehaviour() { ClearTrails(trails_); }

// The radius exists only on the darkness kind of model projectile; for another kind, or with none
// bound, the answer is 0.
float DarknessProjectileClient::DebuffAoeRadius() const {
    const auto* darkness = dynamic_cast<const Battle::DarknessProjectile*>(projectile_.get());
    return darkness != nullptr ? darkness->DebuffAoeRadius.Float() : 0.0f;
}

DarknessMageProjectileClient::~DarknessMageProjectileClient() = default;
DarknessMageChargedProjectileClient::~DarknessMageChargedProjectileClient() = default;

std::shared_ptr<AbstractVFX> DarknessMageChargedProjectileClient::CreateExplosion() {
    auto effect = FollowTargetProjectileClient::CreateExplosion();
    // The template is treated as having a radius of one, so a debuff radius of 3 becomes a scale
    // of 3 and the effect covers the area the model uses.
    SetUniformScale(effect.get(), DebuffAoeRadius());
    return effect;
}

MultiShotDebuffProjectileClient::~MultiShotDebuffProjectileClient() = default;
PoisonPuddleProjectileClient::~PoisonPuddleProjectileClient() = default;
SummonProjectileClient::~SummonProjectileClient() = default;
RangeStunProjectileClient::~RangeStunProjectileClient() = default;
RootsProjectileClient::~RootsProjectileClient() = default;

// Flame

RangeFlameProjectileClient::~RangeFlameProjectileClient() = default;

// Adds burning ground to the first hit only. It needs a running war and a radius above zero, since
// the radius becomes the scale and zero would leave nothing to see.
void RangeFlameProjectileClient::OnHit(Battle::Ballistic& ballistic) {
    const bool first = !isHitCalled_;
    RangeProjectileWithTrailsClient::OnHit(ballistic);
    const float r = AoeRadius();
    if (!first || !IsWarRunning() || r <= 0.0f || Node() == nullptr) return;
    Platform::Vector3 point = Node()->GetTransform().Position();
    // The hit may come above the ground; the fire is laid at height zero beneath it.
    point.y = 0.0f;
    auto ground = Spawn(burningGroundVfxTemplate_, point, false);
    if (!ground) return;
    SetUniformScale(ground.get(), r);
    if (auto* delayed = dynamic_cast<FlamePeojectileVFX*>(ground.get())) {
        // The fire burns for the whole series of ticks and then gets time to fade. An interval of
        // 0.5 with a count of 4 gives a delay of 2, and an end delay of 1 makes the lifetime 3.
        const float delay = interval_ * static_cast<float>(count_);
        delayed->SetDelay(delay);
        delayed->SetLifetime(delay + delayed->EndDelay());
    }
}

std::shared_ptr<AbstractVFX> RangeFlameProjectileClient::CreateExplosion() {
    auto effect = RangeProjectileClient::CreateExplosion();
    // Sized by the hit's area radius, the same measure that the burning ground uses.
    SetUniformScale(effect.get(), AoeRadius());
    return effect;
}

// Pierce

RangeProjectilePierceClient::~RangeProjectilePierceClient() = default;

// Looks the trail up in the object's children instead of taking it from the editor. With several
// trails the first one found is used; with none, trail_ stays empty and ClearTrail does nothing.
void RangeProjectilePierceClient::InitializeBehaviour() {
    if (Node() == nullptr) return;
    std::vector<std::shared_ptr<Platform::TrailRenderer>> found;
    Detail::ComponentsInChildren(*Node(), found);
    if (!found.empty()) trail_ = found.front();
}

void RangeProjectilePierceClient::ClearTrail() const {
    if (auto trail = trail_.lock()) trail->Clear();
}

void RangeProjectilePierceClient::SetContent(Battle::RangeProjectile& projectile) {
    RangeProjectileClient::SetContent(projectile);
    // Dropped before the type test, so a projectile without the damage event cannot leave the view
    // listening to the one before it.
    damaged_.Reset();
    if (auto* pierce = dynamic_cast<Battle::RangeProjectilePierce*>(&projectile)) {
        // A piercing shot damages several units on its way, so an explosion is shown for each
        // damage event and not just for the final hit.
        damaged_ = pierce->OnTargetDamaged.Subscribe(Guarded([this](Battle::Unit&) { PerformExplosion(); }));
    }
}

// The trail is cleared after the base has taken the new ballistic, so that points left from the
// previous flight do not join up with this one.
void RangeProjectilePierceClient::SetContentBallistics(Battle::Ballistic& ballistic) {
    RangeProjectileClient::SetContentBallistics(ballistic);
    ClearTrail();
}

void RangeProjectilePierceClient::OnHit(Battle::Ballistic& ballistic) {
    RangeProjectileClient::OnHit(ballistic);
    ClearTrail();
}

// The subscription goes first, so no damage event can ask for an explosion while the base is
// letting go of its own state.
void RangeProjectilePierceClient::Release() {
    damaged_.Reset();
    RangeProjectileClient::Release();
}

// Ghost ship

GhostShipProjectileClient::~GhostShipProjectileClient() = default;

// Starts each use with the hit effect hidden. Once a target has been damaged it stays on until the
// next activation; further damage events merely switch on what is already on.
void GhostShipProjectileClient::ActivateBehaviour() { SetShown(hitVfx_, false); }

void GhostShipProjectileClient::SetContent(Battle::RangeProjectile& projectile) {
    RangeProjectileClient::SetContent(projectile);
    damaged_.Reset();
    if (auto* ship = dynamic_cast<Battle::GhostShipProjectile*>(&projectile)) {
        damaged_ = ship->OnTargetDamaged.Subscribe(Guarded([this](Battle::Unit&) { SetShown(hitVfx_, true); }));
    }
}

// Stops listening before the base releases, so a late damage event cannot switch the effect on
// again.
void GhostShipProjectileClient::Release() {
    damaged_.Reset();
    RangeProjectileClient::Release();
}

// Twice shot

TwiceShotRangeProjectileClient::~TwiceShotRangeProjectileClient() = default;

std::unique_ptr<Battle::RangeProjectileSettings> TwiceShotRangeProjectileClient::CreateSettings() const {
    return std::make_unique<Battle::TwiceShotRangeProjectileSettings>();
}

// The second arrow's pivot and delay are passed to the model, which decides when that arrow
// leaves. The view learns of it through the event subscribed to in SetContent.
void TwiceShotRangeProjectileClient::FillSettings(Battle::RangeProjectileSettings& settings) const {
    RangeProjectileClient::FillSettings(settings);
    if (auto* twice = dynamic_cast<Battle::TwiceShotRangeProjectileSettings*>(&settings)) {
        twice->SecondArrowPivot = secondArrowPivot_;
        twice->SecondArrowDelay = EditorValueToFixed(secondArrowDelay_);
    }
}

// The first shot's sound is not handled here; this adds a sound at the moment the model reports
// the second arrow.
void TwiceShotRangeProjectileClient::SetContent(Battle::RangeProjectile& projectile) {
    RangeProjectileClient::SetContent(projectile);
    secondShot_.Reset();
    if (auto* twice = dynamic_cast<Battle::TwiceShotRangeProjectile*>(&projectile)) {
        secondShot_ = twice->OnSecondArrowShoot.Subscribe(Guarded([this] {
            // The clip is optional and the audio manager may be absent; in either case the arrow
            // simply has no sound of its own.
            if (!secondProjectileAudio_) return;
            if (AudioManager* audio = Audio()) audio->PlaySFX(secondProjectileAudio_);
        }));
    }
}

void TwiceShotRangeProjectileClient::Release() {
    secondShot_.Reset();
    RangeProjectileClient::Release();
}

// Multi range

MultiRangeProjectileClient::~MultiRangeProjectileClient() = default;

std::unique_ptr<Battle::RangeProjectileSettings> MultiRangeProjectileClient::CreateSettings() const {
    return std::make_unique<Battle::MultiRangeProjectileSettings>();
}

// The number of visible arrows and the key of their pivot are only forwarded; this class draws
// nothing extra itself.
void MultiRangeProjectileClient::FillSettings(Battle::RangeProjectileSettings& settings) const {
    RangeProjectileClient::FillSettings(settings);
    if (auto* multi = dynamic_cast<Battle::MultiRangeProjectileSettings*>(&settings)) {
        multi->NumVisualArrows = numVisualArrows_;
        multi->ProjectilePivotKey = projectilePivotKey_;
    }
}

// Claws

ClawsProjectileClient::~ClawsProjectileClient() = default;

// Looked up once and kept, because both the event handlers and the ray of calls behind them need
// it during the flight.
void ClawsProjectileClient::InitializeBehaviour() { viewService_ = Views(); }

// Keeps a list of the units the claws are carrying: absorbing adds a unit with its view, releasing
// removes it, and UpdateBehaviour moves whatever is listed.
void ClawsProjectileClient::SetContent(Battle::RangeProjectile& projectile) {
    RangeProjectileClient::SetContent(projectile);
    absorb_.Reset();
    release_.Reset();
    auto* claws = dynamic_cast<Battle::ClawsProjectile*>(&projectile);
    if (claws == nullptr) return;
    absorb_ = claws->OnAbsorb.Subscribe(Guarded([this](Battle::Unit& unit) {
        UnitView* view = nullptr;
        // A unit that has no view is left out, so the update loop can use the stored view pointer
        // without a test.
        if (viewService_ && viewService_->TryGetView(unit, view)) carried_.SetItem(&unit, view);
    }));
    release_ = claws->OnRelease.Subscribe(Guarded([this](const std::vector<Battle::Unit*>& units) {
        for (Battle::Unit* unit : units) carried_.Remove(unit);
    }));
}

// NavigationAgentView stops following a unit whose agent is switched off, which would leave a
// carried unit's view standing still. Such views are moved from here, while those with an enabled
// agent are left to their own update so that they are not moved twice in a frame.
void ClawsProjectileClient::UpdateBehaviour() {
    for (const auto& [unit, view] : carried_) {
        if (unit->NavigationAgent && !unit->NavigationAgent->enabled()) view->UpdateNavigationAgentXZ();
    }
}

// Clearing the list matters as much as dropping the subscriptions: its entries are raw pointers,
// and the next flight must not move the units of this one.
void ClawsProjectileClient::Release() {
    RangeProjectileClient::Release();
    absorb_.Reset();
    release_.Reset();
    carried_.Clear();
}

// Ray poison

RayPoisonProjectileClient::~RayPoisonProjectileClient() = default;

void RayPoisonProjectileClient::InitializeBehaviour() { viewService_ = Views(); }

std::unique_ptr<Battle::RangeProjectileSettings> RayPoisonProjectileClient::CreateSettings() const {
    return std::make_unique<Battle::RayPoisonProjectileSettings>();
}

// The vector is converted one component at a time, so the model aims with the same offset that the
// first drawing of the ray uses.
void RayPoisonProjectileClient::FillSettings(Battle::RangeProjectileSettings& settings) const {
    RangeProjectileClient::FillSettings(settings);
    if (auto* ray = dynamic_cast<Battle::RayPoisonProjectileSettings*>(&settings)) {
        ray->TargetOffset = {EditorValueToFixed(targetOffset_.x), EditorValueToFixed(targetOffset_.y),
                             EditorValueToFixed(targetOffset_.z)};
    }
}

// Sets up both ends of the ray, draws it once and reports the hit straight away. The target must
// be stored before that hit, because the explosion is attached to target_.
void RayPoisonProjectileClient::SetContentBallistics(Battle::Ballistic& ballistic) {
    RangeProjectileClient::SetContentBallistics(ballistic);
    target_ = ballistic.TargetCharacter;
    // Cleared before the lookups, so a failed one leaves an empty value and not the target or
    // pivot of the previous shot.
    targetView_ = nullptr;
    pivot_ = {};
    if (viewService_ && target_ != nullptr) viewService_->TryGetView(*target_, targetView_);
    UnitView* sourceView = nullptr;
    if (viewService_ && ballistic.SourceCharacter != nullptr &&
        viewService_->TryGetView(*ballistic.SourceCharacter, sourceView)) {
        Platform::Transform* pivot = nullptr;
        // Prefers the named pivot on the shooter; if the view has none, the ray starts at the
        // view's own node.
        if (sourceView->TryGetPivot(std::string(Battle::RangeProjectile::RangePivotKey), pivot)) {
            pivot_ = pivot->Node().Handle();
        } else if (sourceView->Node() != nullptr) {
            pivot_ = sourceView->Node()->Handle();
        }
    }
    // The first drawing uses the target's model position and so works even when the target has no
    // view yet.
    if (Platform::SceneNode* pivot = pivot_.Get(); pivot != nullptr && target_ != nullptr) {
        DrawRay(pivot->GetTransform().Position(), F64Convert::ToEngine(target_->Position) + targetOffset_);
    }
    // The ray reaches its target as it appears.
    OnHit(ballistic);
}

// Redraws the ray while both ends exist, now following the target's view, whose movement is
// smoother than the model's steps.
void RayPoisonProjectileClient::UpdateBehaviour() {
    Platform::SceneNode* pivot = pivot_.Get();
    if (pivot == nullptr || target_ == nullptr || targetView_ == nullptr || targetView_->Node() == nullptr) return;
    // Once the target is inactive or has no health left, the ray is no longer redrawn and keeps
    // its last shape.
    if (!target_->IsActive() || target_->Health <= FixMath::F64::Zero) return;
    DrawRay(pivot->GetTransform().Position(), targetView_->Node()->GetTransform().Position() + Platform::Vector3(0, 1, 0));
}

void RayPoisonProjectileClient::DrawRay(Platform::Vector3 from, Platform::Vector3 to) {
    if (Node() == nullptr) return;
    auto& transform = Node()->GetTransform();
    const float distance = Platform::Vector3::Distance(from, to);
    // Only the length axis is stretched. With a template 2 units long, a distance of 6 gives a
    // scale of 3. A template length of zero gives a scale of zero instead of a division by zero.
    transform.SetLocalScale({1.0f, 1.0f, metersInRayUnscaled_ != 0.0f ? distance / metersInRayUnscaled_ : 0.0f});
    // Turns the object's forward axis to the far end, so the stretched length runs along the line
    // between the two points.
    transform.LookAt(to);
}

void RayPoisonProjectileClient::PerformExplosion() {
    // No war check: the ray's poison shows whenever its hit comes.
    auto effect = RangeProjectileClient::CreateExplosion();
    // Passing the service and target unchecked is fine, since FollowView tests them; without a
    // view the effect stays where it was created.
    FollowView(effect.get(), viewService_.get(), target_, targetOffset_);
}

// With pivot and target emptied, UpdateBehaviour returns at its first test until the next
// ballistic is set.
void RayPoisonProjectileClient::Release() {
    RangeProjectileClient::Release();
    target_ = nullptr;
    targetView_ = nullptr;
    pivot_ = {};
}

// Stone

StoneProjectileClient::~StoneProjectileClient() = default;

// The battle's time source decides when the stone leaves the hand; it is looked up once here and
// tested before use.
void StoneProjectileClient::InitializeBehaviour() {
    timeManager_ = FindService<Battle::BattleTimeManager>(ServiceLocator::Instance());
}

std::unique_ptr<Battle::RangeProjectileSettings> StoneProjectileClient::CreateSettings() const {
    return std::make_unique<Battle::StoneProjectileSettings>();
}

// Both delays belong to the model's timing. The view does not count them down itself but asks the
// ballistic whether it is still waiting.
void StoneProjectileClient::FillSettings(Battle::RangeProjectileSettings& settings) const {
    RangeProjectileClient::FillSettings(settings);
    if (auto* stone = dynamic_cast<Battle::StoneProjectileSettings*>(&settings)) {
        stone->DelayStopFollowPivot = EditorValueToFixed(delayStopFollowPivot_);
        stone->DelayBeforeDealingDamage = EditorValueToFixed(delayBeforeDealingDamage_);
    }
}

void StoneProjectileClient::SetContent(Battle::RangeProjectile& projectile) {
    RangeProjectileClient::SetContent(projectile);
    damaged_.Reset();
    if (auto* stone = dynamic_cast<Battle::StoneProjectile*>(&projectile)) {
        // The flight speed is copied once, as a float, so the spin in UpdateBehaviour need not go
        // back to the model.
        speed_ = stone->Speed.Float();
        damaged_ = stone->OnTargetDamaged.Subscribe(Guarded(
            [this](Battle::Unit& unit) { Spawn(unitExplosionTemplate_, F64Convert::ToEngine(unit.Position), false); }));
    }
}

// Besides placing the stone in the hand, this keeps the pivot, because the hand goes on moving
// until the throw.
void StoneProjectileClient::SetUnitView(UnitView& view) { handPivot_ = MoveToRangePivot(Node(), view, "range_left_hand"); }

void StoneProjectileClient::UpdateBehaviour() {
    // Waiting is an optional part of the ballistic. Without that logic, or without a time source,
    // the stone counts as thrown and starts to spin.
    auto* waiter = ballistic_ ? dynamic_cast<Battle::IBallisticWaitProvider*>(ballistic_->ExtraLogic.get()) : nullptr;
    if (waiter != nullptr && timeManager_ && waiter->IsWait(timeManager_->time)) {
        // Held in the hand until the throw.
        if (Platform::SceneNode* pivot = handPivot_.Get(); pivot != nullptr && Node() != nullptr) {
            Node()->GetTransform().SetPosition(pivot->GetTransform().Position());
        }
        return;
    }
    if (Platform::SceneNode* inner = stoneInner_.Get()) {
        auto& transform = inner->GetTransform();
        // Scaled by the frame time, so the spin does not depend on the frame rate. A rotation
        // speed of 36 and a flight speed of 10 turn it by 7.2 in a frame of 0.02 seconds.
        const float angle = rotationSpeed_ * speed_ * Platform::Time::DeltaTime();
        // Multiplying on the right turns the inner object about its own x axis; the outer node,
        // which carries the flight, is untouched.
        transform.SetLocalRotation(transform.LocalRotation() * Platform::Quaternion::AngleAxis(angle, {1.0f, 0.0f, 0.0f}));
    }
}

void StoneProjectileClient::Release() {
    damaged_.Reset();
    // Without this, a reused stone could be pulled to the previous thrower's hand before its own
    // is set.
    handPivot_ = {};
    RangeProjectileClient::Release();
}

// Teleport

TeleportProjectileClient::~TeleportProjectileClient() = default;

void TeleportProjectileClient::InitializeBehaviour() { viewService_ = Views(); }

std::unique_ptr<Battle::RangeProjectileSettings> TeleportProjectileClient::CreateSettings() const {
    return std::make_unique<Battle::TeleportProjectileSettings>();
}

// Builds on the trails version, so the hide delay is filled in along with the common values.
void TeleportProjectileClient::FillSettings(Battle::RangeProjectileSettings& settings) const {
    RangeProjectileWithTrailsClient::FillSettings(settings);
    if (auto* teleport = dynamic_cast<Battle::TeleportProjectileSettings*>(&settings)) {
        teleport->DelayStopFollowPivot = EditorValueToFixed(delayStopFollowPivot_);
    }
}

// The returned pivot is not kept: the object is placed at the hand once, and this class does not
// hold it there from frame to frame.
void TeleportProjectileClient::SetUnitView(UnitView& view) { MoveToRangePivot(Node(), view, "ulta_right_hand"); }

// Shows both ends of a teleport, an entry portal where the unit stands and an exit portal where
// the projectile is. Both subscriptions are dropped first, so a different projectile type leaves
// none behind.
void TeleportProjectileClient::SetContent(Battle::RangeProjectile& projectile) {
    RangeProjectileWithTrailsClient::SetContent(projectile);
    started_.Reset();
    finished_.Reset();
    auto* teleport = dynamic_cast<Battle::TeleportProjectile*>(&projectile);
    if (teleport == nullptr) return;
    using Settings = PiercingSummonProjectile::TeleportProjectileSettings;
    // The portal templates come from a shared settings instance, a different class from the battle
    // settings of the same short name that CreateSettings returns.
    started_ = teleport->OnTeleportStarted.Subscribe(Guarded([this](Battle::Unit& unit) {
        Spawn(Settings::Instance()->PortalInTemplate(), F64Convert::ToEngine(unit.Position), false);
    }));
    finished_ = teleport->OnTeleportFinishIn.Subscribe(Guarded(
        [this](Battle::Unit& unit, FixMath::F64Vec3 projectilePosition, FixMath::F64Vec3 teleportPosition) {
            Spawn(Settings::Instance()->PortalOutTemplate(), F64Convert::ToEngine(projectilePosition), false);
            UnitView* view = nullptr;
            if (viewService_ && viewService_->TryGetView(unit, view) && view->Node() != nullptr) {
                // Turns the unit's view toward the place it is about to come out at. Without a
                // view the portal is still shown.
                view->Node()->GetTransform().LookAt(F64Convert::ToEngine(teleportPosition));
            }
        }));
}

// Both handlers spawn effects, so they are cut off before the base lets go of the projectile.
void TeleportProjectileClient::Release() {
    started_.Reset();
    finished_.Reset();
    RangeProjectileWithTrailsClient::Release();
}

// Water mage

WaterMageProjectileClient::~WaterMageProjectileClient() = default;

// Sets all three objects on each change, so at most the one matching the state is visible,
// whatever was shown before.
void WaterMageProjectileClient::SetState(ProjectileState state) {
    state_ = state;
    SetShown(startVfx_, state == ProjectileState::Start);
    SetShown(idleVfx_, state == ProjectileState::Idle);
    SetShown(endVfx_, state == ProjectileState::End);
}

// Plans the phases from the flight's duration. With a duration of 2, a start time of 0.5 and an
// end time of 0.4, the idle phase is due after 0.5 and the end phase after 1.6.
void WaterMageProjectileClient::SetContentBallistics(Battle::Ballistic& ballistic) {
    RangeProjectileClient::SetContentBallistics(ballistic);
    const float duration = ballistic.AnimationDuration.Float();
    const float now = Platform::Time::GameTime();
    // A flight no longer than the end phase goes directly to that phase, which nothing in
    // UpdateBehaviour leaves again.
    SetState(duration > endTimeDuration_ ? ProjectileState::Start : ProjectileState::End);
    idleTime_ = now + startTimeDuration_;
    endTime_ = now + duration - endTimeDuration_;
}

// Makes at most one change per frame, and the end phase is reached only from idle. If a short
// flight puts the end time before the idle time, start still runs its course, idle shows for one
// frame and the end follows.
void WaterMageProjectileClient::UpdateBehaviour() {
    const float now = Platform::Time::GameTime();
    if (state_ == ProjectileState::Idle && now >= endTime_) {
        SetState(ProjectileState::End);
    } else if (state_ == ProjectileState::Start && now >= idleTime_) {
        SetState(ProjectileState::Idle);
    }
}

// Barrel

BarrelProjectileClient::~BarrelProjectileClient() = default;

// Shakes an object of the battle location on the first hit. The flag is read before the base call
// for the same reason as in the trails class.
void BarrelProjectileClient::OnHit(Battle::Ballistic& ballistic) {
    const bool first = !isHitCalled_;
    RangeProjectileClient::OnHit(ballistic);
    if (!first) return;
    auto locations = FindService<LocationManager>(ServiceLocator::Instance());
    AbstractBattleTypeLocation* location = locations ? locations->CurrentLocation() : nullptr;
    if (location == nullptr) return;
    // The receiver is looked up at the time of the hit through the location's key; if the object
    // found has no such component, the hit passes without a shake.
    if (auto receiver = location->GetObjectByKey(objectKey_).GetComponent<AnimationEventsReceiver>()) {
        receiver->Shake(shakeKey_);
    }
}

// Poison debuff puddle

PoisonDebuffPuddleProjectileClient::~PoisonDebuffPuddleProjectileClient() = default;

// Leaves a puddle on the first hit of a running war. How long it lasts is a matter of the
// shooter's ability, not of the projectile, so without a shooter nothing is spawned.
void PoisonDebuffPuddleProjectileClient::OnHit(Battle::Ballistic& ballistic) {
    const bool first = !isHitCalled_;
    RangeProjectileClient::OnHit(ballistic);
    if (!first || !IsWarRunning() || ballistic.SourceCharacter == nullptr || Node() == nullptr) return;
    const auto* state = Battle::AbilityManager::GetAbilityState<Model::Configs::AbilityPoisonDebuffPuddlesConfig,
                                                                Battle::PoisonDebuffPuddlesMachineState>(
        *ballistic.SourceCharacter);
    // No ability state or no config means no known lifetime, so the puddle is given up before
    // anything is spawned.
    if (state == nullptr || state->Config == nullptr) return;
    auto puddle = Spawn(poisonDebuffPuddleTemplate_, Node()->GetTransform().Position(), true);
    auto* shown = dynamic_cast<PoisonDebuffPuddleVFX*>(puddle.get());
    if (shown == nullptr) return;
    // Lifetime and size are set before Show, so the effect starts with its final values.
    shown->SetLifetime(state->Config->PoisonLifetime());
    const float r = AoeRadius();
    // Only the ground plane is scaled by the area radius, so a radius of 3 gives 3, 1, 3 and the
    // puddle does not grow in height.
    shown->Node()->GetTransform().SetLocalScale({r, 1.0f, r});
    shown->Show();
}

// Cleric's spheres

ClericMultiProjectileClient::~ClericMultiProjectileClient() = default;

void ClericMultiProjectileClient::InitializeBehaviour() { viewService_ = Views(); }

std::unique_ptr<Battle::RangeProjectileSettings> ClericMultiProjectileClient::CreateSettings() const {
    return std::make_unique<Battle::ClericMultiProjectileSettings>();
}

// The count and spacing of the small spheres are given to the model and used again in
// SetContentBallistics, so both sides plan the same series.
void ClericMultiProjectileClient::FillSettings(Battle::RangeProjectileSettings& settings) const {
    RangeProjectileClient::FillSettings(settings);
    if (auto* cleric = dynamic_cast<Battle::ClericMultiProjectileSettings*>(&settings)) {
        cleric->NumSmallSpheres = numSmallSpheres_;
        cleric->DelayBetweenSmallSpheres = EditorValueToFixed(delayBetweenSmallSpheres_);
    }
}

void ClericMultiProjectileClient::SetContentBallistics(Battle::Ballistic& ballistic) {
    // Not the family's: the object stays where it is and the shooter's spheres fly.
    std::shared_ptr<Battle::Ballistic> owned = ballistic.weak_from_this().lock();
    // If the ballistic is owned by a shared_ptr, the view shares that ownership. Otherwise this
    // builds a pointer with no owner at all: it does not keep the ballistic alive, which must then
    // last as long as ballistic_ is used.
    ballistic_ = owned ? std::move(owned) : std::shared_ptr<Battle::Ballistic>(std::shared_ptr<Battle::Ballistic>(), &ballistic);
    UnitView* view = nullptr;
    if (!viewService_ || ballistic.SourceCharacter == nullptr || !viewService_->TryGetView(*ballistic.SourceCharacter, view)) {
        return;
    }
    // The main sphere goes at once and does not depend on the timers.
    Shoot(*view, "sphere_main");
    if (!CentralizedTimerService::HasInstance()) return;
    auto* timers = CentralizedTimerService::Instance();
    // Shots still waiting are dropped if the projectile object is gone by the time they are due.
    std::weak_ptr<ClericMultiProjectileClient> self =
        std::static_pointer_cast<ClericMultiProjectileClient>(shared_from_this());
    Battle::Unit* shooter = ballistic.SourceCharacter;
    // Counts from 1, because the number is part of the pivot's name and also spaces the shots.
    // Three spheres 0.2 apart fire at 0.2, 0.4 and 0.6 from "sphere_small_1" to "sphere_small_3".
    // A count of zero leaves just the main sphere.
    for (int32_t k = 1; k <= numSmallSpheres_; ++k) {
        const std::string pivot = Ember::Format("sphere_small_{0}", k);
        timers->RegisterDelayed(
            static_cast<float>(k) * delayBetweenSmallSpheres_,
            [self, shooter, pivot] {
                auto cleric = self.lock();
                UnitView* shooterView = nullptr;
                // The shooter's view is looked up again when the timer fires, since the one found
                // at the start may no longer be registered.
                if (cleric && cleric->viewService_ && cleric->viewService_->TryGetView(*shooter, shooterView)) {
                    cleric->Shoot(*shooterView, pivot);
                }
            },
            timers->GetNextEntryId(), true);
    }
}

// Makes a sphere on the shooter seem to leave by hiding it and bringing it back after a delay. A
// view without the pivot gets neither the sound nor the change.
void ClericMultiProjectileClient::Shoot(UnitView& view, const std::string& pivot) {
    Platform::Transform* transform = nullptr;
    if (!view.TryGetPivot(pivot, transform)) return;
    if (attackClipSmall_) {
        if (AudioManager* audio = Audio()) audio->PlaySFX(attackClipSmall_);
    }
    // A handle and not a pointer, because the sphere's node may disappear during the delay; both
    // uses resolve it anew.
    const Platform::NodeHandle sphere = transform->Node().Handle();
    SetShown(sphere, false);
    if (!CentralizedTimerService::HasInstance()) return;
    auto* timers = CentralizedTimerService::Instance();
    // The callback holds only the sphere's handle, so the sphere returns even if this projectile
    // has been released or destroyed meanwhile.
    timers->RegisterDelayed(
        delayToReturnSphere_,
        [sphere] {
            SetShown(sphere, true);
            if (Platform::SceneNode* node = sphere.Get()) {
                // The sphere may have moved with the shooter while hidden, so its trails are
                // emptied to keep them from drawing a line across that distance.
                std::vector<std::shared_ptr<Platform::TrailRenderer>> trails;
                Detail::ComponentsInChildren(*node, trails);
                for (const auto& trail : trails) trail->Clear();
            }
        },
        timers->GetNextEntryId(), true);
}

// Editor members

#define EMBER_PROJECTILE_TRAIL_MEMBERS(C)                                                 \
    EMBER_PROJECTILE_BASE_MEMBERS(C), M::Member<&C::destroyDelayForObjectsOnHit_>("destroyDelayForObjectsOnHit"), \
        M::Member<&C::turnOffObjectsOnHit_>("_turnOffObjectsOnHit"), M::Member<&C::trailRenderers_>("_trailRenderers")

// MEMBERS is the name of another macro, applied to the class inside the body, so one definition
// serves both the base list and the trails list.
#define EMBER_PROJECTILE_PLAIN(C, MEMBERS)                                                \
    const Platform::SerializedMembers<C>& C::Serialized() {                               \
        using M = Platform::SerializedMembers<C>;                                         \
        static const M members{MEMBERS(C)};                                               \
        return members;                                                                   \
    }

// The second argument has to match the class's ancestry: the trails list names members that exist
// only below RangeProjectileWithTrailsClient.
EMBER_PROJECTILE_PLAIN(RangeProjectileWithTrailsClient, EMBER_PROJECTILE_TRAIL_MEMBERS)
EMBER_PROJECTILE_PLAIN(MultiShotDebuffProjectileClient, EMBER_PROJECTILE_TRAIL_MEMBERS)
EMBER_PROJECTILE_PLAIN(PoisonPuddleProjectileClient, EMBER_PROJECTILE_TRAIL_MEMBERS)
EMBER_PROJECTILE_PLAIN(SummonProjectileClient, EMBER_PROJECTILE_TRAIL_MEMBERS)
EMBER_PROJECTILE_PLAIN(RangeStunProjectileClient, EMBER_PROJECTILE_BASE_MEMBERS)
EMBER_PROJECTILE_PLAIN(RootsProjectileClient, EMBER_PROJECTILE_BASE_MEMBERS)
EMBER_PROJECTILE_PLAIN(RangeProjectilePierceClient, EMBER_PROJECTILE_BASE_MEMBERS)
EMBER_PROJECTILE_PLAIN(ClawsProjectileClient, EMBER_PROJECTILE_BASE_MEMBERS)

const Platform::SerializedMembers<FollowTargetProjectileClient>& FollowTargetProjectileClient::Serialized() {
    using M = Platform::SerializedMembers<FollowTargetProjectileClient>;
    // The quoted string is the name a member is stored under, so a C++ member can be renamed while
    // its string stays the same.
    static const M members{EMBER_PROJECTILE_TRAIL_MEMBERS(FollowTargetProjectileClient),
                           M::Member<&FollowTargetProjectileClient::targetHeight_>("_targetHeight")};
    return members;
}

// For classes that have both a target height and a second trail list; it extends the trails
// members with these two.
#define EMBER_PROJECTILE_DARK(C)                                                          \
    const Platform::SerializedMembers<C>& C::Serialized() {                               \
        using M = Platform::SerializedMembers<C>;                                         \
        static const M members{EMBER_PROJECTILE_TRAIL_MEMBERS(C), M::Member<&C::targetHeight_>("_targetHeight"), \
                               M::Member<&C::trails_>("_trails")};                        \
        return members;                                                                   \
    }

EMBER_PROJECTILE_DARK(UndeadMarkProjectileClient)
EMBER_PROJECTILE_DARK(DarknessProjectileClient)
EMBER_PROJECTILE_DARK(DarknessMageProjectileClient)
EMBER_PROJECTILE_DARK(DarknessMageChargedProjectileClient)

const Platform::SerializedMembers<RangeFlameProjectileClient>& RangeFlameProjectileClient::Serialized() {
    using M = Platform::SerializedMembers<RangeFlameProjectileClient>;
    // The interval and count registered here are the two factors of the burning time computed in
    // OnHit.
    static const M members{EMBER_PROJECTILE_TRAIL_MEMBERS(RangeFlameProjectileClient),
                           M::Member<&RangeFlameProjectileClient::burningGroundVfxTemplate_>("_burningGroundVfxTemplate"),
                           M::Member<&RangeFlameProjectileClient::interval_>("_interval"),
                           M::Member<&RangeFlameProjectileClient::count_>("_count")};
    return members;
}

const Platform::SerializedMembers<GhostShipProjectileClient>& GhostShipProjectileClient::Serialized() {
    using M = Platform::SerializedMembers<GhostShipProjectileClient>;
    static const M members{EMBER_PROJECTILE_BASE_MEMBERS(GhostShipProjectileClient),
                           M::Member<&GhostShipProjectileClient::hitVfx_>("_hitVfx")};
    return members;
}

const Platform::SerializedMembers<TwiceShotRangeProjectileClient>& TwiceShotRangeProjectileClient::Serialized() {
    using M = Platform::SerializedMembers<TwiceShotRangeProjectileClient>;
    static const M members{EMBER_PROJECTILE_BASE_MEMBERS(TwiceShotRangeProjectileClient),
                           M::Member<&TwiceShotRangeProjectileClient::secondProjectileAudio_>("_secondProjectileAudio"),
                           M::Member<&TwiceShotRangeProjectileClient::secondArrowPivot_>("_secondArrowPivot"),
                           M::Member<&TwiceShotRangeProjectileClient::secondArrowDelay_>("_secondArrowDelay")};
    return members;
}

const Platform::SerializedMembers<MultiRangeProjectileClient>& MultiRangeProjectileClient::Serialized() {
    using M = Platform::SerializedMembers<MultiRangeProjectileClient>;
    static const M members{EMBER_PROJECTILE_BASE_MEMBERS(MultiRangeProjectileClient),
                           M::Member<&MultiRangeProjectileClient::numVisualArrows_>("_numVisualArrows"),
                           M::Member<&MultiRangeProjectileClient::projectilePivotKey_>("_projectilePivotKey")};
    return members;
}

const Platform::SerializedMembers<RayPoisonProjectileClient>& RayPoisonProjectileClient::Serialized() {
    using M = Platform::SerializedMembers<RayPoisonProjectileClient>;
    // The unscaled length has to agree with the ray's model, because DrawRay divides the distance
    // by it.
    static const M members{EMBER_PROJECTILE_BASE_MEMBERS(RayPoisonProjectileClient),
                           M::Member<&RayPoisonProjectileClient::metersInRayUnscaled_>("_metersInRayUnscaled"),
                           M::Member<&RayPoisonProjectileClient::targetOffset_>("_targetOffset")};
    return members;
}

const Platform::SerializedMembers<StoneProjectileClient>& StoneProjectileClient::Serialized() {
    using M = Platform::SerializedMembers<StoneProjectileClient>;
    static const M members{EMBER_PROJECTILE_BASE_MEMBERS(StoneProjectileClient),
                           M::Member<&StoneProjectileClient::stoneInner_>("_stoneInner"),
                           M::Member<&StoneProjectileClient::unitExplosionTemplate_>("_unitExplosionTemplate"),
                           M::Member<&StoneProjectileClient::rotationSpeed_>("_rotationSpeed"),
                           M::Member<&StoneProjectileClient::delayStopFollowPivot_>("_delayStopFollowPivot"),
                           M::Member<&StoneProjectileClient::delayBeforeDealingDamage_>("_delayBeforeDealingDamage")};
    return members;
}

const Platform::SerializedMembers<TeleportProjectileClient>& TeleportProjectileClient::Serialized() {
    using M = Platform::SerializedMembers<TeleportProjectileClient>;
    static const M members{EMBER_PROJECTILE_TRAIL_MEMBERS(TeleportProjectileClient),
                           M::Member<&TeleportProjectileClient::delayStopFollowPivot_>("_delayStopFollowPivot")};
    return members;
}

const Platform::SerializedMembers<WaterMageProjectileClient>& WaterMageProjectileClient::Serialized() {
    using M = Platform::SerializedMembers<WaterMageProjectileClient>;
    // The two durations divide the flight into phases; the three objects are what SetState
    // switches between.
    static const M members{EMBER_PROJECTILE_BASE_MEMBERS(WaterMageProjectileClient),
                           M::Member<&WaterMageProjectileClient::startVfx_>("_startVfx"),
                           M::Member<&WaterMageProjectileClient::idleVfx_>("_idleVfx"),
                           M::Member<&WaterMageProjectileClient::endVfx_>("_endVfx"),
                           M::Member<&WaterMageProjectileClient::startTimeDuration_>("_startTimeDuration"),
                           M::Member<&WaterMageProjectileClient::endTimeDuration_>("_endTimeDuration")};
    return members;
}

const Platform::SerializedMembers<PoisonDebuffPuddleProjectileClient>& PoisonDebuffPuddleProjectileClient::Serialized() {
    using M = Platform::SerializedMembers<PoisonDebuffPuddleProjectileClient>;
    static const M members{EMBER_PROJECTILE_BASE_MEMBERS(PoisonDebuffPuddleProjectileClient),
                           M::Member<&PoisonDebuffPuddleProjectileClient::poisonDebuffPuddleTemplate_>(
                               "_poisonDebuffPuddleTemplate")};
    return members;
}

const Platform::SerializedMembers<ClericMultiProjectileClient>& ClericMultiProjectileClient::Serialized() {
    using M = Platform::SerializedMembers<ClericMultiProjectileClient>;
    // Of these, the count and the spacing also reach the model through FillSettings; the return
    // delay and the clip are used by the view alone.
    static const M members{EMBER_PROJECTILE_BASE_MEMBERS(ClericMultiProjectileClient),
                           M::Member<&ClericMultiProjectileClient::numSmallSpheres_>("_numSmallSpheres"),
                           M::Member<&ClericMultiProjectileClient::delayBetweenSmallSpheres_>("_delayBetweenSmallSpheres"),
                           M::Member<&ClericMultiProjectileClient::delayToReturnSphere_>("_delayToReturnSphere"),
                           M::Member<&ClericMultiProjectileClient::attackClipSmall_>("_attackClipSmall")};
    return members;
}

const Platform::SerializedMembers<BarrelProjectileClient>& BarrelProjectileClient::Serialized() {
    using M = Platform::SerializedMembers<BarrelProjectileClient>;
    static const M members{EMBER_PROJECTILE_BASE_MEMBERS(BarrelProjectileClient),
                           M::Member<&BarrelProjectileClient::objectKey_>("_objectKey"),
                           M::Member<&BarrelProjectileClient::shakeKey_>("_shakeKey")};
    return members;
}

#undef EMBER_PROJECTILE_DARK
#undef EMBER_PROJECTILE_PLAIN
#undef EMBER_PROJECTILE_TRAIL_MEMBERS

// May be called from several places or threads: the once flag lets the registrations run a single
// time, and other callers wait until they are done.
void RegisterProjectileClientTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        // The list starts with the two base views defined elsewhere. A new projectile view needs
        // its own line here as well as a Serialized definition above.
        ResourceTypes::Register<BallisticClient>();
        ResourceTypes::Register<RangeProjectileClient>();
        ResourceTypes::Register<RangeProjectileWithTrailsClient>();
        ResourceTypes::Register<FollowTargetProjectileClient>();
        ResourceTypes::Register<UndeadMarkProjectileClient>();
        ResourceTypes::Register<DarknessProjectileClient>();
        ResourceTypes::Register<DarknessMageProjectileClient>();
        ResourceTypes::Register<DarknessMageChargedProjectileClient>();
        ResourceTypes::Register<MultiShotDebuffProjectileClient>();
        ResourceTypes::Register<PoisonPuddleProjectileClient>();
        ResourceTypes::Register<SummonProjectileClient>();
        ResourceTypes::Register<RangeStunProjectileClient>();
        ResourceTypes::Register<RootsProjectileClient>();
        ResourceTypes::Register<RangeFlameProjectileClient>();
        ResourceTypes::Register<RangeProjectilePierceClient>();
        ResourceTypes::Register<GhostShipProjectileClient>();
        ResourceTypes::Register<TwiceShotRangeProjectileClient>();
        ResourceTypes::Register<MultiRangeProjectileClient>();
        ResourceTypes::Register<ClawsProjectileClient>();
        ResourceTypes::Register<RayPoisonProjectileClient>();
        ResourceTypes::Register<StoneProjectileClient>();
        ResourceTypes::Register<TeleportProjectileClient>();
        ResourceTypes::Register<WaterMageProjectileClient>();
        ResourceTypes::Register<BarrelProjectileClient>();
        ResourceTypes::Register<PoisonDebuffPuddleProjectileClient>();
        ResourceTypes::Register<ClericMultiProjectileClient>();
    });
}

}  // namespace Client
