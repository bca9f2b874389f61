/*
 * Flies an effect node from a ballistic's start to its target and hides the effect's core and
 * trail some time after the hit. Enabling resets the progress, draws the bend factors and
 * subscribes to the hit; each update turns elapsed time into a position; the hit starts two
 * delayed hides, and disabling drops the subscription. The ballistic is held weakly, so code that
 * needs it locks it first and does without it when it is gone.
 */
#include "client/battle/views/VFXProjectileController.h"

#include <algorithm>

#include "client/config/settings/UnitPresentationSettings.h"
#include "platform/Engine.h"
#include "platform/EngineRandom.h"
#include "platform/time/Time.h"

namespace Client {

namespace {

void SetShown(const Platform::NodeHandle& handle, bool shown) {
    if (Platform::SceneNode* node = handle.Get()) Platform::Engine::Current()->SetActive(*node, shown);
}

}  // namespace

VFXProjectileController::VFXProjectileController() : Platform::Component(Platform::ComponentUpdates::Update) {}
VFXProjectileController::~VFXProjectileController() = default;

const Platform::SerializedMembers<VFXProjectileController>& VFXProjectileController::Serialized() {
    using M = Platform::SerializedMembers<VFXProjectileController>;
    static const M members{
        M::Member<&VFXProjectileController::ballistic_>("_ballistic"),
        M::Member<&VFXProjectileController::objectToMove_>("_objectToMove"),
        M::Member<&VFXProjectileController::vfxProjectileConfig_>("_vfxProjectileConfig"),
        M::Member<&VFXProjectileController::projectileCore_>("_projectileCore"),
        M::Member<&VFXProjectileController::projectileTrail_>("_projectileTrail"),
    };
    return members;
}

// With a flexibility of 0.2 and isFullyRandom false, a drawn value of 0.3 gives 0.2 and a drawn
// value of 0.7 gives 0.8. At 0.5 both outcomes are the same.
float VFXProjectileController::RandomFactor(bool isFullyRandom, float flexibility) {
    if (isFullyRandom) return Platform::EngineRandom::Range(0.0f, 1.0f);
    return Platform::EngineRandom::Value() < 0.5f ? flexibility : 1.0f - flexibility;
}

void VFXProjectileController::OnEnable() {
    // The hides started by an earlier hit leave these nodes inactive, so a reused effect has to
    // show them again.
    SetShown(projectileCore_, true);
    SetShown(projectileTrail_, true);
    progress_ = 0.0f;
    // The factors are drawn once per enable, so one flight keeps one bend. An axis that is not in
    // use keeps its old factor, which Update never reads because it tests the same flag.
    if (vfxProjectileConfig_) {
        const auto& config = *vfxProjectileConfig_;
        if (config.IsUseX()) lerpFactorX_ = RandomFactor(config.IfFullyRandomFlexibilityX(), config.RandomFlexibilityX());
        if (config.IsUseY()) lerpFactorY_ = RandomFactor(config.IfFullyRandomFlexibilityY(), config.RandomFlexibilityY());
    }
    // A hide still pending from the previous flight would otherwise blank the core or trail in the
    // middle of this one.
    coreTween_.Kill();
    trailTween_.Kill();
    if (auto ballistic = ballistic_.lock()) {
        // The handler captures this, so the id is kept for OnDisable to remove it.
        hitSubscription_ = ballistic->AddClientHit([this] { OnHit(); });
    }
}

void VFXProjectileController::OnDisable() {
    // Zero means not subscribed. When the ballistic is already gone there is nothing to remove,
    // and the id is cleared all the same.
    if (auto ballistic = ballistic_.lock(); ballistic && hitSubscription_ != 0) ballistic->RemoveClientHit(hitSubscription_);
    hitSubscription_ = 0;
}

void VFXProjectileController::Update() {
    const auto ballistic = ballistic_.lock();
    Platform::SceneNode* moved = objectToMove_.Get();
    // Returning before progress_ advances makes the flight wait, not jump, while something is
    // absent.
    if (!ballistic || moved == nullptr || !vfxProjectileConfig_) return;
    const auto& config = *vfxProjectileConfig_;
    // A frame of 0.1 in a flight of 0.5 adds 0.2. Progress itself may pass 1; only the speed
    // curve's result is clamped, which keeps the straight part between start and target.
    progress_ += Platform::Time::DeltaTime() / ballistic->AnimationDuration();
    const float share = std::clamp(config.SpeedCurve().Evaluate(progress_), 0.0f, 1.0f);
    const Platform::Vector3 start = ballistic->StartPosition();
    const Platform::Vector3 target = ballistic->TargetPosition();
    // With start.x 2, target.x 10 and a share of 0.25, x becomes 4. Both ends are read again every
    // frame, so a change the ballistic reports takes effect at once.
    Platform::Vector3 position{start.x + (target.x - start.x) * share, start.y + (target.y - start.y) * share,
                               start.z + (target.z - start.z) * share};
    // The bends are offsets added along the x and y axes, whatever the flight direction, and they
    // follow progress_ rather than the curved share.
    if (config.IsUseX()) position.x += config.CurveX().Evaluate(progress_, lerpFactorX_);
    if (config.IsUseY()) position.y += config.CurveY().Evaluate(progress_, lerpFactorY_);
    moved->GetTransform().SetPosition(position);
}

void VFXProjectileController::OnHit() {
    if (!vfxProjectileConfig_) return;
    // The delayed call copies the handle and not this, so it does not depend on the controller.
    // SetShown resolves the handle when the call fires and does nothing if the node has gone by
    // then.
    if (projectileCore_.IsAlive()) {
        const Platform::NodeHandle core = projectileCore_;
        coreTween_ = Platform::Tween::DelayedCall(vfxProjectileConfig_->CoreLifetime(), [core] { SetShown(core, false); });
    }
    if (projectileTrail_.IsAlive()) {
        const Platform::NodeHandle trail = projectileTrail_;
        trailTween_ =
            Platform::Tween::DelayedCall(vfxProjectileConfig_->TrailLifetime(), [trail] { SetShown(trail, false); });
    }
}

}  // namespace Client
