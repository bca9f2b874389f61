/*
 * Plays the cannon's shot in the kraken fight from two bus events. The fired event launches the
 * projectile, plays the cannon timeline, pauses the tentacle timeline and sounds the shot; the hit
 * event switches the projectile to its hit look. Between the two the projectile steers itself each
 * frame by raycast, and after the hit a delayed call puts it back in the pose recorded by Start.
 * The cannon holds the projectile and timelines weakly, skips those that are gone, and listens
 * only while enabled.
 */
#include "client/battle/locations/KrakenCannon.h"

#include "battle/world/BusEvents.h"
#include "client/config/settings/AudioSettings.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "client/util/F64Convert.h"
#include "platform/Engine.h"
#include "platform/Transform.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/physics/Ray.h"
#include "platform/time/Time.h"

namespace Client {
namespace {

namespace K = BusEvents::Abilities::Kraken;

void SetAll(const std::vector<Platform::NodeHandle>& nodes, bool active) {
    for (const auto& handle : nodes) {
        if (auto* node = handle.Get()) {
            Platform::Engine::Current()->SetActive(*node, active);
        }
    }
}

}  // namespace

// The table is a function-local static, built on the first call and shared by later ones. Each
// entry pairs a field with its name in the scene data.
const Platform::SerializedMembers<FXCannonProjectile>& FXCannonProjectile::Serialized() {
    using T = FXCannonProjectile;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::disableGOs_>("_disableGOs"), M::Member<&T::enableGOs_>("_enableGOs"),
                           M::Member<&T::disableDelay_>("_disableDelay"),
                           M::Member<&T::bossRaycastLayers_>("_bossRaycastLayers"),
                           M::Member<&T::initialSpeed_>("_initialSpeed")};
    return members;
}

const Platform::SerializedMembers<KrakenCannon>& KrakenCannon::Serialized() {
    using T = KrakenCannon;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::cannonTimeline_>("_cannonTimeline"),
                           M::Member<&T::tentacleAbilityTimeline_>("_tentacleAbilityTimeline"),
                           M::Member<&T::projectile_>("_projectile"), M::Member<&T::shotAudio_>("_shotAudio")};
    return members;
}

FXCannonProjectile::FXCannonProjectile() : Platform::Component(Platform::ComponentUpdates::Update) {}
FXCannonProjectile::~FXCannonProjectile() = default;

// Records the local pose that ReturnToStartPos restores, so it has to run before the projectile
// first moves.
void FXCannonProjectile::Start() {
    startPosition_ = Node()->GetTransform().LocalPosition();
    startRotation_ = Node()->GetTransform().LocalRotation();
}

// The two lists are opposites: disableGOs_ is on in flight and off after the hit, enableGOs_ the
// reverse.
void FXCannonProjectile::ShowFlight(bool inFlight) {
    SetAll(disableGOs_, inFlight);
    SetAll(enableGOs_, !inFlight);
}

void FXCannonProjectile::Init() { ShowFlight(true); }

void FXCannonProjectile::Fire(float explodeDelay) {
    if (Node() != nullptr) {
        Platform::Engine::Current()->SetActive(*Node(), true);
    }
    // The delay is the flight's whole time budget. With zero or less, the next Update ends the
    // flight before moving anything.
    timeLeft_ = explodeDelay;
    speed_ = initialSpeed_;
    isMoving_ = true;
}

void FXCannonProjectile::Update() {
    if (!isMoving_) {
        return;
    }
    // Ends the flight, and also keeps the division by timeLeft_ below away from zero.
    if (timeLeft_ <= 0.0f) {
        isMoving_ = false;
        return;
    }
    auto& transform = Node()->GetTransform();
    const float delta = Platform::Time::DeltaTime();
    const Platform::Ray ray(transform.Position(), transform.Forward());
    Platform::Vector3 goal = transform.Position() + transform.Forward() * (speed_ * delta);
    // The speed is worked out again on each frame that hits, so the arrival stays on time even if
    // the target moves. At 20 units with 2 seconds left it is 10; after a 0.5 second frame, 15
    // units and 1.5 seconds give 10 again. A frame longer than the time left asks for a step past
    // the hit point, and MoveTowards stops at the point.
    if (const auto hit = Platform::Physics::Raycast(ray, MaxRaycastDistance, bossRaycastLayers_)) {
        speed_ = hit->Distance / timeLeft_;
        goal = hit->Point;
    }
    // A frame whose ray meets nothing keeps the last speed, along the flight.
    transform.SetPosition(Platform::Vector3::MoveTowards(transform.Position(), goal, speed_ * delta));
    timeLeft_ -= delta;
}

void FXCannonProjectile::Hit() {
    isMoving_ = false;
    ShowFlight(false);
    // A second hit before the return restarts the delay instead of leaving two calls pending.
    returnCall_.Kill();
    // The delayed call can outlive the component, so it tests this weak pointer before using the
    // raw one.
    std::weak_ptr<Platform::Component> self = weak_from_this();
    returnCall_ = Platform::Tween::DelayedCall(
        disableDelay_,
        [self, this] {
            if (!self.expired()) {
                ReturnToStartPos();
            }
        },
        true);
}

void FXCannonProjectile::ReturnToStartPos() {
    returnCall_.Kill();
    // With the handle cleared first, an OnDisable set off by hiding the node below finds no active
    // call and does not come back here.
    returnCall_ = {};
    isMoving_ = false;
    if (Node() == nullptr) {
        return;
    }
    auto& transform = Node()->GetTransform();
    transform.SetLocalPosition(startPosition_);
    transform.SetLocalRotation(startRotation_);
    // Fire does not set the look, so the next shot relies on its being restored here.
    ShowFlight(true);
    Platform::Engine::Current()->SetActive(*Node(), false);
}

// A pending call means the projectile is waiting after a hit; it then goes home at once.
void FXCannonProjectile::OnDisable() {
    if (returnCall_.IsActive()) {
        ReturnToStartPos();
    }
}

KrakenCannon::KrakenCannon() : audio_(FindService<AudioManager>(ServiceLocator::Instance())) {}
KrakenCannon::~KrakenCannon() = default;

void KrakenCannon::OnEnable() {
    // The flag pairs each subscription with one removal, so a repeated enable cannot add the
    // handlers twice.
    if (!subscribed_) {
        ServiceBus::Instance().Subscribe<K::EventKrakenCannonFired>(this, &KrakenCannon::OnFired);
        ServiceBus::Instance().Subscribe<K::EventKrakenCannonHit>(this, &KrakenCannon::OnHit);
        subscribed_ = true;
    }
}

void KrakenCannon::OnDisable() {
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<K::EventKrakenCannonFired>(this, &KrakenCannon::OnFired);
        ServiceBus::Instance().Unsubscribe<K::EventKrakenCannonHit>(this, &KrakenCannon::OnHit);
        subscribed_ = false;
    }
}

void KrakenCannon::OnFired(K::EventKrakenCannonFired& event) {
    if (auto projectile = projectile_.lock()) {
        projectile->Fire(F64Convert::ToEngine(event.ExplodeProjectileDelay));
    }
    if (auto timeline = cannonTimeline_.lock()) {
        timeline->Play();
    }
    if (auto timeline = tentacleAbilityTimeline_.lock()) {
        timeline->Pause();
    }
    if (audio_) {
        audio_->PlaySFX(shotAudio_);
    }
}

void KrakenCannon::OnHit(K::EventKrakenCannonHit&) {
    if (auto projectile = projectile_.lock()) {
        projectile->Hit();
    }
}

}  // namespace Client
