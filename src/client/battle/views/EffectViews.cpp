/*
 * Places effect objects on units in two ways and adds the looks of two effects. FollowEffectView
 * leaves its parent alone and copies the pivot's position in Update, while
 * ReparentedFollowEffectView becomes a child of the pivot and has no per-frame work here. Both
 * route Activate through ChangePivot, so a later change of view uses the same placement. The roots
 * and poison views build on the following one: they switch child nodes on activation and spawn an
 * end effect after the base class has deactivated.
 */
#include "client/battle/views/EffectViews.h"

#include <limits>
#include <mutex>

#include "client/battle/effects/VfxService.h"
#include "client/battle/views/AbilityViewSettings.h"
#include "client/config/settings/AudioSettings.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "platform/Engine.h"
#include "platform/math/FloatMath.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/time/Time.h"

namespace Client {

namespace {

void SetActive(const Platform::NodeHandle& handle, bool active) {
    if (Platform::SceneNode* node = handle.Get()) Platform::Engine::Current()->SetActive(*node, active);
}

void Play(const std::shared_ptr<const AudioClipsGroup>& clip) {
    if (!clip) return;
    if (auto audio = FindService<AudioManager>(ServiceLocator::Instance())) audio->PlaySFX(clip);
}

// An unset template or a missing effect service means no effect, not an error.
void Spawn(const EffectTemplateRef& original, Platform::Vector3 position) {
    if (!original) return;
    if (auto effects = FindService<VfxService>(ServiceLocator::Instance())) {
        effects->CallForEffect(original, position, Platform::Quaternion::Identity(), false);
    }
}

}  // namespace

// FollowEffectView

FollowEffectView::FollowEffectView() : EffectView(Platform::ComponentUpdates::Update) {}
FollowEffectView::~FollowEffectView() = default;

void FollowEffectView::Activate(const Battle::Unit& follow, Platform::Transform& effectTransform) {
    EffectView::Activate(follow, effectTransform);
    followUnit_ = &follow;
    ChangePivot(effectTransform);
}

// Jumps to the pivot instead of smoothing, then stores the pose for Update: currentPosition_ is
// where smoothing goes on from, and currentRotation_ is the rotation held while
// isDontChangeRotation_ is set. The scale is copied only here, so later scaling of the pivot isn't
// followed.
void FollowEffectView::ChangePivot(Platform::Transform& effectTransform) {
    effectTransform_ = effectTransform.Node().Handle();
    Platform::Transform& own = Node()->GetTransform();
    own.SetPosition(effectTransform.Position());
    own.SetRotation(effectTransform.Rotation());
    own.SetLocalScale(effectTransform.LocalScale());
    currentPosition_ = own.Position();
    currentRotation_ = own.Rotation();
}

void FollowEffectView::Update() {
    // followUnit_ is only the sign that Activate has run; the position comes from the pivot.
    if (followUnit_ == nullptr || Node() == nullptr) return;
    Platform::Transform& own = Node()->GetTransform();
    Platform::SceneNode* pivot = effectTransform_.Get();
    // With the pivot node gone the object stays at its last position.
    if (isOverridePosition_ && pivot != nullptr) {
        const Platform::Vector3 target = pivot->GetTransform().Position();
        // Each axis is damped on its own, and velocity_ carries its speed from frame to frame; the
        // infinite limit leaves the speed uncapped. A smoothing time of 0.1 trails a steadily
        // moving pivot by about a tenth of a second, while zero or less takes the target directly.
        if (smootTimePosition_ > 0.0f) {
            constexpr float noLimit = std::numeric_limits<float>::infinity();
            const float dt = Platform::Time::DeltaTime();
            using Platform::FloatMath;
            currentPosition_.x = FloatMath::SmoothDamp(currentPosition_.x, target.x, velocity_.x, smootTimePosition_, noLimit, dt);
            currentPosition_.y = FloatMath::SmoothDamp(currentPosition_.y, target.y, velocity_.y, smootTimePosition_, noLimit, dt);
            currentPosition_.z = FloatMath::SmoothDamp(currentPosition_.z, target.z, velocity_.z, smootTimePosition_, noLimit, dt);
        } else {
            currentPosition_ = target;
        }
        own.SetPosition(currentPosition_);
    }
    // The fixed rotation wins over the pivot's: with the defaults, true and false, the rotation
    // taken in ChangePivot is written again on each update and undoes a turn made in between. With
    // both flags off the rotation is left alone.
    if (isDontChangeRotation_) {
        own.SetRotation(currentRotation_);
    } else if (isOverrideRotation_ && pivot != nullptr) {
        own.SetRotation(pivot->GetTransform().Rotation());
    }
}

const Platform::SerializedMembers<FollowEffectView>& FollowEffectView::Serialized() {
    using M = Platform::SerializedMembers<FollowEffectView>;
    static const M members{
        M::Member<&FollowEffectView::isOverridePosition_>("_isOverridePosition"),
        M::Member<&FollowEffectView::smootTimePosition_>("_smootTimePosition"),
        M::Member<&FollowEffectView::isDontChangeRotation_>("_isDontChangeRotation"),
        M::Member<&FollowEffectView::isOverrideRotation_>("_isOverrideRotation"),
    };
    return members;
}

// ReparentedFollowEffectView

ReparentedFollowEffectView::~ReparentedFollowEffectView() = default;

void ReparentedFollowEffectView::Activate(const Battle::Unit& follow, Platform::Transform& effectTransform) {
    EffectView::Activate(follow, effectTransform);
    ChangePivot(effectTransform);
}

// The parent carries the object from here on, so the local position and rotation are cleared to
// sit exactly on the pivot; the local scale isn't set.
void ReparentedFollowEffectView::ChangePivot(Platform::Transform& effectTransform) {
    Platform::Engine::Current()->SetParent(*Node(), &effectTransform.Node(), false);
    Node()->GetTransform().SetLocalPosition(Platform::Vector3::Zero());
    Node()->GetTransform().SetLocalRotation(Platform::Quaternion::Identity());
}

void ReparentedFollowEffectView::Deactivate() {
    EffectView::Deactivate();
    // Detached so that it no longer hangs under the unit's view when the service hands it back to
    // the pool.
    if (Node() != nullptr) Platform::Engine::Current()->SetParent(*Node(), nullptr, true);
}

const Platform::SerializedMembers<ReparentedFollowEffectView>& ReparentedFollowEffectView::Serialized() {
    static const Platform::SerializedMembers<ReparentedFollowEffectView> members{};
    return members;
}

// RootsEffectView

RootsEffectView::~RootsEffectView() = default;

void RootsEffectView::Activate(const Battle::Unit& follow, Platform::Transform& effectTransform) {
    FollowEffectView::Activate(follow, effectTransform);
    SetActive(startVfx, true);
    SetActive(idleVfx, false);
    // A reused instance starts its own switch; Deactivate leaves a pending one alone.
    idleSwitch_.Kill();
    idleSwitch_ = Platform::Tween::Sequence();
    // With a delay of 0.5 the start look shows for half a second, and then the idle look replaces
    // it.
    idleSwitch_.AppendInterval(idleDelaySec_).AppendCallback([this] {
        SetActive(startVfx, false);
        SetActive(idleVfx, true);
    });
    Play(appearClip_);
}

void RootsEffectView::Deactivate() {
    FollowEffectView::Deactivate();
    // Uses the view's own position, which can trail the pivot while smoothing is on. The disappear
    // clip plays even without a node.
    if (Node() != nullptr) Spawn(RootsSettings::Instance()->RootsEndVfxTemplate(), Node()->GetTransform().Position());
    Play(disappearClip_);
}

const Platform::SerializedMembers<RootsEffectView>& RootsEffectView::Serialized() {
    using M = Platform::SerializedMembers<RootsEffectView>;
    // The table holds only what is listed, so the four follow fields are repeated here and in the
    // poison view's table; a new one in FollowEffectView needs a line in each.
    static const M members{
        M::Member<&RootsEffectView::isOverridePosition_>("_isOverridePosition"),
        M::Member<&RootsEffectView::smootTimePosition_>("_smootTimePosition"),
        M::Member<&RootsEffectView::isDontChangeRotation_>("_isDontChangeRotation"),
        M::Member<&RootsEffectView::isOverrideRotation_>("_isOverrideRotation"),
        M::Member<&RootsEffectView::startVfx>("startVfx"),
        M::Member<&RootsEffectView::idleVfx>("idleVfx"),
        M::Member<&RootsEffectView::idleDelaySec_>("_idleDelaySec"),
        M::Member<&RootsEffectView::appearClip_>("_appearClip"),
        M::Member<&RootsEffectView::disappearClip_>("_disappearClip"),
    };
    return members;
}

// UndeadPoisonEffectView

UndeadPoisonEffectView::~UndeadPoisonEffectView() = default;

void UndeadPoisonEffectView::Activate(const Battle::Unit& follow, Platform::Transform& effectTransform) {
    FollowEffectView::Activate(follow, effectTransform);
    SetActive(idleVfx, true);
}

// The end effect is given no unit to follow: it stays where the poison was.
void UndeadPoisonEffectView::Deactivate() {
    FollowEffectView::Deactivate();
    // The idle node gives the place, not the view's own node; without it no end effect is spawned.
    if (Platform::SceneNode* idle = idleVfx.Get()) Spawn(endVfxTemplate_, idle->GetTransform().Position());
}

const Platform::SerializedMembers<UndeadPoisonEffectView>& UndeadPoisonEffectView::Serialized() {
    using M = Platform::SerializedMembers<UndeadPoisonEffectView>;
    static const M members{
        M::Member<&UndeadPoisonEffectView::isOverridePosition_>("_isOverridePosition"),
        M::Member<&UndeadPoisonEffectView::smootTimePosition_>("_smootTimePosition"),
        M::Member<&UndeadPoisonEffectView::isDontChangeRotation_>("_isDontChangeRotation"),
        M::Member<&UndeadPoisonEffectView::isOverrideRotation_>("_isOverrideRotation"),
        M::Member<&UndeadPoisonEffectView::idleVfx>("idleVfx"),
        M::Member<&UndeadPoisonEffectView::endVfxTemplate_>("_endVfxTemplate"),
    };
    return members;
}

void RegisterEffectViewTypes() {
    // The flag lets the registration run once per process, however often this is called.
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<FollowEffectView>();
        ResourceTypes::Register<ReparentedFollowEffectView>();
        ResourceTypes::Register<RootsEffectView>();
        ResourceTypes::Register<UndeadPoisonEffectView>();
    });
}

}  // namespace Client
