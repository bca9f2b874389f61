/*
 * Runs the small timed and following effects of a battle. The timed ones show a first part, let
 * delayed calls swap in the later parts, and kill those calls in OnDisable so that none fires on a
 * disabled effect. The followers keep a target and, in Update, copy its position or turn towards
 * it; without a target they stay as they are. The Serialized methods build their tables of named
 * fields once, and RegisterEffectComponentTypes registers the component types with the resource
 * system.
 */
#include "client/battle/effects/EffectComponents.h"

#include <cmath>
#include <mutex>

#include "battle/world/ITransform.h"
#include "battle/world/Unit.h"
#include "client/util/F64Convert.h"
#include "platform/Engine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/tween/Ease.h"

namespace Client {

namespace {

// A handle that yields no node is skipped, so an effect lacking one of its parts still runs the
// others.
void SetActive(const Platform::NodeHandle& handle, bool active) {
    if (Platform::SceneNode* node = handle.Get()) Platform::Engine::Current()->SetActive(*node, active);
}

// The handle is also replaced by an empty one, so a second Kill through the same field has no old
// tween to act on.
void Kill(Platform::TweenHandle& tween) {
    tween.Kill();
    tween = Platform::TweenHandle();
}

}  // namespace

// ClawVFX

ClawVFX::~ClawVFX() = default;

void ClawVFX::StartVfx() {
    SetActive(startPart_, true);
    SetActive(infinitePart_, false);
    SetActive(endPart_, false);
    Kill(startTween_);
    // A turn-off still pending from an earlier StartEnd would hide the infinite part of the new
    // run.
    Kill(endTween_);
    // With a startLength_ of 0.5 the swap comes half a second after the call. The lambda uses this
    // unchecked, so the call must not outlive the component; OnDisable kills it.
    startTween_ = Platform::Tween::DelayedCall(startLength_, [this] {
        SetActive(startPart_, false);
        SetActive(infinitePart_, true);
        SetActive(intiniteBase_, true);
    });
}

// Ends in two steps: the start part and the base go off at once and the end part comes on, while
// the infinite part stays for infiniteTurnOffDelay_ more, so the two overlap.
void ClawVFX::StartEnd() {
    SetActive(startPart_, false);
    SetActive(intiniteBase_, false);
    SetActive(endPart_, true);
    // Without this, an end during the opening would be undone: with a startLength_ of 2 and
    // StartEnd called at 1, the timer would switch the infinite part and its base on again at 2.
    Kill(startTween_);
    endTween_ = Platform::Tween::DelayedCall(infiniteTurnOffDelay_, [this] { SetActive(infinitePart_, false); });
}

void ClawVFX::OnDisable() {
    Kill(startTween_);
    Kill(endTween_);
}

const Platform::SerializedMembers<ClawVFX>& ClawVFX::Serialized() {
    using M = Platform::SerializedMembers<ClawVFX>;
    static const M members{
        M::Member<&ClawVFX::startPart_>("_startPart"),
        M::Member<&ClawVFX::infinitePart_>("_infinitePart"),
        M::Member<&ClawVFX::endPart_>("_endPart"),
        M::Member<&ClawVFX::intiniteBase_>("_intiniteBase"),
        M::Member<&ClawVFX::startLength_>("_startLength"),
        M::Member<&ClawVFX::infiniteTurnOffDelay_>("_infiniteTurnOffDelay"),
    };
    return members;
}

// FlamePeojectileVFX

FlamePeojectileVFX::~FlamePeojectileVFX() = default;

// Each enable starts over from the idle part, so the effect can be shown again after it has
// reached its end part.
void FlamePeojectileVFX::OnEnable() {
    SetActive(idleVfx_, true);
    SetActive(endVfx_, false);
    Kill(tween_);
    tween_ = Platform::Tween::DelayedCall(delay_, [this] {
        SetActive(idleVfx_, false);
        SetActive(endVfx_, true);
    });
}

void FlamePeojectileVFX::OnDisable() { Kill(tween_); }

const Platform::SerializedMembers<FlamePeojectileVFX>& FlamePeojectileVFX::Serialized() {
    using M = Platform::SerializedMembers<FlamePeojectileVFX>;
    static const M members{
        M::Member<&FlamePeojectileVFX::RestartTargets>("_restartTargets"),
        M::Member<&FlamePeojectileVFX::lifetime_>("_lifetime"),
        M::Member<&FlamePeojectileVFX::idleVfx_>("_idleVfx"),
        M::Member<&FlamePeojectileVFX::endVfx_>("_endVfx"),
        M::Member<&FlamePeojectileVFX::endDelay_>("_endDelay"),
    };
    return members;
}

// PhoenixDeathVFX

PhoenixDeathVFX::~PhoenixDeathVFX() = default;

// Puts the egg at the animator's height, then lowers it to local height 0 while it turns half
// round. Without an egg only the following of the target is set up; a null target clears the
// handle, and CopyTarget then leaves the effect where it is.
void PhoenixDeathVFX::SetContent(float duration, Platform::Transform* target, Platform::Vector3 animatorPosition) {
    if (Platform::SceneNode* egg = phoenixEgg_.Get()) {
        Platform::Transform* transform = &egg->GetTransform();
        // Only y is replaced here, in world space. The tween below works on the local y instead,
        // so the egg ends level with its parent's origin whatever height the parent has.
        Platform::Vector3 world = transform->Position();
        world.y = animatorPosition.y;
        transform->SetPosition(world);
        sequence_.Kill();
        auto drop = Platform::Tween::To([transform] { return transform->LocalPosition().y; },
                                        [transform](float y) {
                                            Platform::Vector3 p = transform->LocalPosition();
                                            p.y = y;
                                            transform->SetLocalPosition(p);
                                        },
                                        0.0f, duration);
        // Constant speed: with a duration of 2, half the height is covered after 1.
        drop.SetEase(Platform::Ease::Linear);
        // 180 is added to the present angle, so an egg standing at 30 degrees turns to 210.
        auto turn = Platform::Tween::LocalRotate(
            *transform, transform->LocalEulerAngles() + Platform::Vector3(0.0f, 180.0f, 0.0f), duration);
        sequence_ = Platform::Tween::Sequence();
        // Inserting at 0 runs the turn alongside the drop; a second Append would start it only
        // after the drop had ended.
        sequence_.Append(drop).Insert(0.0f, turn);
    }
    // Kept as a handle and looked up again on each copy, so a target node that goes away during
    // the effect is met as null in CopyTarget.
    target_ = target != nullptr ? target->Node().Handle() : Platform::NodeHandle();
    CopyTarget();
}

void PhoenixDeathVFX::CopyTarget() {
    Platform::SceneNode* target = target_.Get();
    if (target == nullptr || Node() == nullptr) return;
    Node()->GetTransform().SetPosition(target->GetTransform().Position());
    Node()->GetTransform().SetRotation(target->GetTransform().Rotation());
}

void PhoenixDeathVFX::Update() {
    LifetimeVFX::Update();
    CopyTarget();
}

void PhoenixDeathVFX::OnDisable() { sequence_.Kill(); }

const Platform::SerializedMembers<PhoenixDeathVFX>& PhoenixDeathVFX::Serialized() {
    using M = Platform::SerializedMembers<PhoenixDeathVFX>;
    static const M members{
        M::Member<&PhoenixDeathVFX::RestartTargets>("_restartTargets"),
        M::Member<&PhoenixDeathVFX::lifetime_>("_lifetime"),
        M::Member<&PhoenixDeathVFX::phoenixEgg_>("_phoenixEgg"),
    };
    return members;
}

// PoisonDebuffPuddleVFX

PoisonDebuffPuddleVFX::~PoisonDebuffPuddleVFX() = default;

// Both timers count from this call. With a startDelay_ of 1, a lifetime_ of 6 and an endLength_ of
// 2, the idle part shows from 1 to 4 and the end part from 4 on. This order needs startDelay_ to
// be smaller than lifetime_ minus endLength_.
void PoisonDebuffPuddleVFX::Show() {
    SetActive(startVfx_, true);
    SetActive(idleVfx_, false);
    SetActive(endVfx_, false);
    Kill(tweenIdle_);
    Kill(tweenEnd_);
    tweenIdle_ = Platform::Tween::DelayedCall(startDelay_, [this] {
        SetActive(startVfx_, false);
        SetActive(idleVfx_, true);
    });
    // Counted back from the lifetime, which leaves the end part endLength_ seconds before the
    // lifetime is over.
    tweenEnd_ = Platform::Tween::DelayedCall(lifetime_ - endLength_, [this] {
        SetActive(idleVfx_, false);
        SetActive(endVfx_, true);
    });
}

void PoisonDebuffPuddleVFX::OnDisable() {
    Kill(tweenIdle_);
    Kill(tweenEnd_);
}

const Platform::SerializedMembers<PoisonDebuffPuddleVFX>& PoisonDebuffPuddleVFX::Serialized() {
    using M = Platform::SerializedMembers<PoisonDebuffPuddleVFX>;
    static const M members{
        M::Member<&PoisonDebuffPuddleVFX::RestartTargets>("_restartTargets"),
        M::Member<&PoisonDebuffPuddleVFX::lifetime_>("_lifetime"),
        M::Member<&PoisonDebuffPuddleVFX::startVfx_>("_startVfx"),
        M::Member<&PoisonDebuffPuddleVFX::idleVfx_>("_idleVfx"),
        M::Member<&PoisonDebuffPuddleVFX::endVfx_>("_endVfx"),
        M::Member<&PoisonDebuffPuddleVFX::startDelay_>("_startDelay"),
        M::Member<&PoisonDebuffPuddleVFX::endLength_>("_endLength"),
    };
    return members;
}

// PositionTargetFollowerVFX

PositionTargetFollowerVFX::~PositionTargetFollowerVFX() = default;

// The unit is kept as a plain pointer and not owned, so it has to stay alive, or be replaced by
// null here, for as long as Update runs.
void PositionTargetFollowerVFX::Initialize(const Battle::Unit* target, Platform::Vector3 offset) {
    target_ = target;
    offset_ = offset;
}

void PositionTargetFollowerVFX::Update() {
    LifetimeVFX::Update();
    if (target_ != nullptr && Node() != nullptr) {
        // The battle position is converted to an engine vector before the offset is added, so
        // offset_ is in engine units along the world axes.
        Node()->GetTransform().SetPosition(F64Convert::ToEngine(target_->Position) + offset_);
    }
}

const Platform::SerializedMembers<PositionTargetFollowerVFX>& PositionTargetFollowerVFX::Serialized() {
    using M = Platform::SerializedMembers<PositionTargetFollowerVFX>;
    static const M members{
        M::Member<&PositionTargetFollowerVFX::RestartTargets>("_restartTargets"),
        M::Member<&PositionTargetFollowerVFX::lifetime_>("_lifetime"),
    };
    return members;
}

// RayVFX

RayVFX::~RayVFX() = default;

void RayVFX::Initialize(Platform::Vector3 start, Platform::Vector3 final) {
    startPosition_ = start;
    finalPosition_ = final;
    Platform::Transform& transform = Node()->GetTransform();
    // The length becomes the z scale: a span of twice MetersInRayUnscaled gives 2, and equal
    // points give 0. x and y stay at 1, so the ray keeps its thickness at any length.
    transform.SetLocalScale(Platform::Vector3(1.0f, 1.0f, (final - start).Magnitude() / MetersInRayUnscaled));
    // Turns the stretched z axis towards final from the place where the node stands; start serves
    // for the length and is not applied as a position.
    transform.LookAt(final);
}

const Platform::SerializedMembers<RayVFX>& RayVFX::Serialized() {
    using M = Platform::SerializedMembers<RayVFX>;
    static const M members{
        M::Member<&RayVFX::RestartTargets>("_restartTargets"),
        M::Member<&RayVFX::lifetime_>("_lifetime"),
    };
    return members;
}

// ScaleRadiusVFX

ScaleRadiusVFX::~ScaleRadiusVFX() = default;

const Platform::SerializedMembers<ScaleRadiusVFX>& ScaleRadiusVFX::Serialized() {
    using M = Platform::SerializedMembers<ScaleRadiusVFX>;
    static const M members{M::Member<&ScaleRadiusVFX::defaultRadius>("defaultRadius")};
    return members;
}

// TargetFollowerVFX

TargetFollowerVFX::TargetFollowerVFX() : Platform::Component(Platform::ComponentUpdates::Update) {}
TargetFollowerVFX::~TargetFollowerVFX() = default;

void TargetFollowerVFX::Initialize(Platform::Transform* target, Platform::Vector3 offset) {
    // A null target leaves an empty handle, which stops the following; the node then keeps its
    // last position.
    target_ = target != nullptr ? target->Node().Handle() : Platform::NodeHandle();
    offset_ = offset;
}

void TargetFollowerVFX::Update() {
    if (Platform::SceneNode* target = target_.Get(); target != nullptr && Node() != nullptr) {
        Node()->GetTransform().SetPosition(target->GetTransform().Position() + offset_);
    }
}

const Platform::SerializedMembers<TargetFollowerVFX>& TargetFollowerVFX::Serialized() {
    static const Platform::SerializedMembers<TargetFollowerVFX> members{};
    return members;
}

// TransformTargetFollowerVFX

TransformTargetFollowerVFX::~TransformTargetFollowerVFX() = default;

void TransformTargetFollowerVFX::Initialize(const Battle::ITransform* target) {
    // Lets go of a target owned through an earlier call, since this one is only borrowed and must
    // outlive its use in Update. offset_ keeps its last value.
    ownedTarget_.reset();
    target_ = target;
}

void TransformTargetFollowerVFX::Initialize(const Battle::ITransform* target, Platform::Vector3 offset) {
    ownedTarget_.reset();
    target_ = target;
    offset_ = offset;
}

void TransformTargetFollowerVFX::Initialize(std::shared_ptr<const Battle::ITransform> target, Platform::Vector3 offset) {
    // Shares ownership, so the target lives at least as long as the effect uses it. target_ is
    // read from ownedTarget_ because the parameter is empty after the move.
    ownedTarget_ = std::move(target);
    target_ = ownedTarget_.get();
    offset_ = offset;
}

void TransformTargetFollowerVFX::Update() {
    LifetimeVFX::Update();
    if (target_ == nullptr || Node() == nullptr) return;
    Platform::Transform& transform = Node()->GetTransform();
    transform.SetPosition(F64Convert::ToEngine(target_->Position()) + offset_);
    if (isSetRotation_) transform.SetRotation(F64Convert::ToEngine(target_->Rotation()));
}

const Platform::SerializedMembers<TransformTargetFollowerVFX>& TransformTargetFollowerVFX::Serialized() {
    using M = Platform::SerializedMembers<TransformTargetFollowerVFX>;
    static const M members{
        M::Member<&TransformTargetFollowerVFX::RestartTargets>("_restartTargets"),
        M::Member<&TransformTargetFollowerVFX::lifetime_>("_lifetime"),
        M::Member<&TransformTargetFollowerVFX::isSetRotation_>("_isSetRotation"),
    };
    return members;
}

// UnitTargetFollowerAttackVFX

UnitTargetFollowerAttackVFX::~UnitTargetFollowerAttackVFX() = default;

// Starts a new one-second turn on each call, from the present rotation towards the unit's present
// position, so the effect follows a moving unit with a lag instead of snapping round.
void UnitTargetFollowerAttackVFX::Update() {
    if (Target() == nullptr || Node() == nullptr) return;
    Platform::Transform& transform = Node()->GetTransform();
    const Platform::Vector3 direction = F64Convert::ToEngine(Target()->Position) - transform.Position();
    // A zero vector has no direction to look along; when the effect stands exactly on the unit,
    // the turn already running goes on.
    if (direction.SqrMagnitude() <= 0.0f) return;
    targetRotation_ = Platform::Quaternion::LookRotation(direction, Platform::Vector3::Up());
    // Without this, one more tween per frame would pile up, each writing the same rotation.
    Kill(tweener_);
    tweener_ = Platform::Tween::Rotate(transform, targetRotation_.EulerAngles(), 1.0f);
}

void UnitTargetFollowerAttackVFX::OnDisable() { Kill(tweener_); }

const Platform::SerializedMembers<UnitTargetFollowerAttackVFX>& UnitTargetFollowerAttackVFX::Serialized() {
    using M = Platform::SerializedMembers<UnitTargetFollowerAttackVFX>;
    static const M members{
        M::Member<&UnitTargetFollowerAttackVFX::RestartTargets>("_restartTargets"),
        M::Member<&UnitTargetFollowerAttackVFX::lifetime_>("_lifetime"),
    };
    return members;
}

// RestartParticleSystem

RestartParticleSystem::~RestartParticleSystem() = default;

void RestartParticleSystem::OnEnable() {
    for (const auto& weak : particleSystems_) {
        if (auto system = weak.lock()) {
            // Cleared before playing, so particles left from an earlier run do not mix with the
            // new ones. Systems that no longer exist fail the lock and are passed over.
            system->Clear(true);
            system->Play(true);
        }
    }
}

void RestartParticleSystem::OnDisable() {
    for (const auto& weak : particleSystems_) {
        if (auto system = weak.lock()) system->Clear(true);
    }
}

const Platform::SerializedMembers<RestartParticleSystem>& RestartParticleSystem::Serialized() {
    using M = Platform::SerializedMembers<RestartParticleSystem>;
    static const M members{M::Member<&RestartParticleSystem::particleSystems_>("_particleSystems")};
    return members;
}

void RegisterEffectComponentTypes() {
    static std::once_flag once;
    // Repeated calls, also from several threads, register the types a single time; a caller that
    // arrives during the first run waits until it is done.
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<UnitAttackVFX>();
        ResourceTypes::Register<DefaultAttackVFX>();
        ResourceTypes::Register<ClawVFX>();
        ResourceTypes::Register<FlamePeojectileVFX>();
        ResourceTypes::Register<PhoenixDeathVFX>();
        ResourceTypes::Register<PoisonDebuffPuddleVFX>();
        ResourceTypes::Register<PositionTargetFollowerVFX>();
        ResourceTypes::Register<RayVFX>();
        ResourceTypes::Register<ScaleRadiusVFX>();
        ResourceTypes::Register<TargetFollowerVFX>();
        ResourceTypes::Register<TransformTargetFollowerVFX>();
        ResourceTypes::Register<UnitTargetFollowerAttackVFX>();
        ResourceTypes::Register<RestartParticleSystem>();
    });
}

}  // namespace Client
