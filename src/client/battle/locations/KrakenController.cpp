/*
 * Runs the scene side of the kraken boss: its reaction to a cannon hit, the tentacle effects, the
 * sea's shader clock and the registration of the component types. KrakenController remembers the
 * boss from unit-created events; when a hit arrives it triggers its animators, kills the
 * receivers' sequences and asks the boss's view for the matching animation.
 * KrakenTentaclesSceneView restarts its objects on attack events and passes move targets to the
 * tentacle controller. Both listen to the bus only between OnEnable and OnDisable, so a boss
 * created while the controller is disabled goes unnoticed.
 */
#include "client/battle/locations/KrakenController.h"

#include <mutex>

#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Unit.h"
#include "client/battle/locations/AnimationEventsReceiver.h"
#include "client/battle/locations/KrakenUnitViews.h"
#include "client/battle/locations/KrakenCannon.h"
#include "client/battle/locations/TentacleController.h"
#include "client/config/settings/AudioSettings.h"
#include "client/core/ServiceBus.h"
#include "client/util/F64Convert.h"
#include "config/battle/IUnit.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/time/Time.h"

namespace Client {
namespace {

namespace K = BusEvents::Abilities::Kraken;

// Hidden and shown at once, which restarts its timelines and effects.
void Restart(const Platform::NodeHandle& handle) {
    if (auto* node = handle.Get()) {
        auto engine = Platform::Engine::Current();
        // Turning the node off first matters when it is still active from the last attack, as
        // activating an active node would restart nothing.
        engine->SetActive(*node, false);
        engine->SetActive(*node, true);
    }
}

}  // namespace

const Platform::SerializedMembers<KrakenController>& KrakenController::Serialized() {
    using T = KrakenController;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::AnimatorControllers>("AnimatorControllers"),
                           M::Member<&T::AnimationEventsReceivers>("AnimationEventsReceivers"),
                           M::Member<&T::DamageAnimations>("DamageAnimations")};
    return members;
}

const Platform::SerializedMembers<KrakenTentaclesSceneView>& KrakenTentaclesSceneView::Serialized() {
    using T = KrakenTentaclesSceneView;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::tentaclesObject_>("_tentaclesObject"),
                           M::Member<&T::dropTentacleObject_>("_dropTentacleObject"),
                           M::Member<&T::tentacleController_>("_tentacleController")};
    return members;
}

const Platform::SerializedMembers<OceanTime>& OceanTime::Serialized() {
    using M = Platform::SerializedMembers<OceanTime>;
    static const M members{M::Member<&OceanTime::timeline_>("_timeline")};
    return members;
}

const Platform::SerializedMembers<HitAreaVisualTest>& HitAreaVisualTest::Serialized() {
    using T = HitAreaVisualTest;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::Radius>("Radius"), M::Member<&T::RectSizeX>("RectSizeX"),
                           M::Member<&T::RectSizeZ>("RectSizeZ")};
    return members;
}

// The once flag makes repeated or concurrent calls harmless: one caller registers while others
// wait for it to finish. If a registration throws, the flag stays unset and the next call starts
// again from the first type.
void RegisterKrakenSceneTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<TentacleController>();
        ResourceTypes::Register<FXCannonProjectile>();
        // The cannon's shot sound group lives in the lair's bundle.
        ResourceTypes::Register<AudioClipsGroup>();
        ResourceTypes::Register<KrakenCannon>();
        ResourceTypes::Register<KrakenController>();
        ResourceTypes::Register<KrakenTentaclesSceneView>();
        ResourceTypes::Register<OceanTime>();
        ResourceTypes::Register<HitAreaVisualTest>();
        ResourceTypes::Register<AnimationEventsReceiver>();
        ResourceTypes::Register<TestAnimationRunner>();
    });
}

KrakenController::KrakenController() = default;
KrakenController::~KrakenController() = default;

void KrakenController::OnEnable() {
    if (!subscribed_) {
        ServiceBus::Instance().Subscribe<Battle::EventUnitCreated>(this, &KrakenController::OnUnitCreated);
        ServiceBus::Instance().Subscribe<K::EventKrakenCannonHit>(this, &KrakenController::OnCannonHit);
        subscribed_ = true;
    }
}

void KrakenController::OnDisable() {
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<Battle::EventUnitCreated>(this, &KrakenController::OnUnitCreated);
        ServiceBus::Instance().Unsubscribe<K::EventKrakenCannonHit>(this, &KrakenController::OnCannonHit);
        subscribed_ = false;
    }
}

void KrakenController::OnUnitCreated(Battle::EventUnitCreated& event) {
    // A unit without a config is passed over, and so is one of another squad type. The stored
    // pointer is borrowed, not owned, and a later boss replaces an earlier one.
    if (event.Unit != nullptr && event.Unit->Config && event.Unit->Config->SquadType() == Meta::Army::SquadType::BOSS) {
        bossUnit_ = event.Unit;
    }
}

void KrakenController::OnCannonHit(K::EventKrakenCannonHit& event) { BreakAnimation(event.MustThrowEatenUnits); }

// The flag picks a matched pair: true sends the "Damage" trigger to the scene animators and
// "Ulta4" to the boss's view, false sends "Break" and "Ulta5". Both choices have to change
// together, or the scene and the boss would show different reactions to one hit.
void KrakenController::BreakAnimation(bool mustThrowEatenUnits) {
    for (const auto& weak : AnimatorControllers) {
        auto animator = weak.lock();
        // Animators that are gone or sit on a hidden node get no trigger.
        if (animator && animator->Node() != nullptr && animator->Node()->ActiveInHierarchy()) {
            animator->SetTrigger(mustThrowEatenUnits ? "Damage" : "Break");
        }
    }
    // The flag plays no part here: each receiver still alive has its sequence killed, whichever
    // animation was chosen.
    for (const auto& weak : AnimationEventsReceivers) {
        if (auto receiver = weak.lock()) {
            receiver->KillSequence();
        }
    }
    // The boss view's animator, asked through the views when they are attached.
    auto views = IKrakenUnitViews::Current();
    // Without a known boss or installed views, only the scene animators and receivers react.
    // GetView fails for a unit that has no view, so the boss needs one before the first hit
    // arrives. The boss is also passed as the requester of its own animation.
    if (bossUnit_ != nullptr && views) {
        views->GetView(*bossUnit_)
            .RequestAnimation(mustThrowEatenUnits ? ThrowUnitsAnimation : BreakAnimationName, 0, -1.0f, bossUnit_);
    }
}

// Compares the state on layer 0 with each listed name. The list is set in the scene, so renaming a
// state in the animator means changing it there too. An empty list gives false.
bool KrakenController::IsCurrentDamageAnimation(const Platform::Animator& animator) const {
    const auto state = animator.GetCurrentAnimatorStateInfo(0);
    for (const auto& name : DamageAnimations) {
        if (state.IsName(name)) {
            return true;
        }
    }
    return false;
}

KrakenTentaclesSceneView::KrakenTentaclesSceneView() = default;
KrakenTentaclesSceneView::~KrakenTentaclesSceneView() = default;

void KrakenTentaclesSceneView::OnEnable() {
    if (!subscribed_) {
        auto& bus = ServiceBus::Instance();
        bus.Subscribe<K::EventKrakenTentacles>(this, &KrakenTentaclesSceneView::OnTentacles);
        bus.Subscribe<K::EventKrakenDropTentacle>(this, &KrakenTentaclesSceneView::OnDropTentacle);
        bus.Subscribe<K::EventKrakenTentacleMove>(this, &KrakenTentaclesSceneView::OnTentacleMove);
        subscribed_ = true;
    }
}

void KrakenTentaclesSceneView::OnDisable() {
    if (subscribed_) {
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<K::EventKrakenTentacles>(this, &KrakenTentaclesSceneView::OnTentacles);
        bus.Unsubscribe<K::EventKrakenDropTentacle>(this, &KrakenTentaclesSceneView::OnDropTentacle);
        bus.Unsubscribe<K::EventKrakenTentacleMove>(this, &KrakenTentaclesSceneView::OnTentacleMove);
        subscribed_ = false;
    }
    // This stands outside the subscription check, so the objects are hidden on each disable.
    // OnEnable does not show them again; they stay hidden until an attack event restarts them.
    auto engine = Platform::Engine::Current();
    for (const auto* handle : {&tentaclesObject_, &dropTentacleObject_}) {
        if (auto* node = handle->Get()) {
            engine->SetActive(*node, false);
        }
    }
}

// The event serves only as a signal and its contents are not read. A second one starts the effect
// over even if the first is still showing.
void KrakenTentaclesSceneView::OnTentacles(K::EventKrakenTentacles&) { Restart(tentaclesObject_); }
void KrakenTentaclesSceneView::OnDropTentacle(K::EventKrakenDropTentacle&) { Restart(dropTentacleObject_); }

void KrakenTentaclesSceneView::OnTentacleMove(K::EventKrakenTentacleMove& event) {
    // The model's position is converted to an engine vector here, so the tentacle controller deals
    // only in engine types.
    if (auto controller = tentacleController_.lock()) {
        controller->MoveToPoint(F64Convert::ToEngine(event.TargetPosition));
    }
}

// Per-frame updates are asked for through the base constructor; the other components defined here
// do not request them.
OceanTime::OceanTime() : Platform::Component(Platform::ComponentUpdates::Update) {}
OceanTime::~OceanTime() = default;

// Takes the shared material, so the time written by Update reaches whatever else is drawn with it.
// On a node without a renderer the handle stays empty and Update returns early.
void OceanTime::OnEnable() {
    if (auto renderer = Node()->GetComponent<Platform::Renderer>()) {
        waterMaterial_ = renderer->SharedMaterial();
    }
}

void OceanTime::Update() {
    auto* material = waterMaterial_.Get();
    if (material == nullptr) {
        return;
    }
    // In play the shader follows game time, even when a timeline is set. Outside play the timeline
    // drives it, so scrubbing moves the sea: a time of 3 with an initial time of 2 writes 5. With
    // no timeline it falls back to game time.
    if (Platform::Engine::Current()->IsPlaying()) {
        material->SetFloat(TimeCounter, Platform::Time::GameTime());
    } else if (auto timeline = timeline_.lock()) {
        material->SetFloat(TimeCounter, static_cast<float>(timeline->Time()) + timeline->InitialTime());
    } else {
        material->SetFloat(TimeCounter, Platform::Time::GameTime());
    }
}

HitAreaVisualTest::HitAreaVisualTest() = default;
HitAreaVisualTest::~HitAreaVisualTest() = default;

}  // namespace Client
