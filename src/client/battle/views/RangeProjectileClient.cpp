/*
 * Carries one projectile view through a shot, from its binding to its return to the pool. A client
 * hit sets off the explosion and starts a release timer; a model projectile that is no longer
 * alive starts only the timer. Update polls that timer, and Release drops the binding and gives
 * the view back. releaseTs_ and isHitCalled_ belong to the current flight and are reset in
 * Release, so the next shot starts fresh. Apart from this, GetSettings converts the editor values
 * into settings for the model.
 */
#include "client/battle/views/RangeProjectileClient.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "battle/combat/Ballistic.h"
#include "battle/combat/RangeProjectile.h"
#include "battle/world/IBattleService.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/EffectComponents.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/views/BallisticClient.h"
#include "client/battle/views/ProjectileMembers.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "client/util/F64Convert.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/time/Time.h"

namespace Client {

// Goes through the shortest decimal text that identifies the float, so the fixed value comes from
// the number as typed in the editor. For 0.1f the text is "0.1" and the parsed double is 0.1; a
// direct cast would give about 0.10000000149.
FixMath::F64 EditorValueToFixed(float value) {
    char text[32];
    // One byte is held back for the terminator, which to_chars does not write and strtod needs.
    const auto result = std::to_chars(text, text + sizeof(text) - 1, value);
    *result.ptr = '\0';
    return FixMath::F64::FromDouble(std::strtod(text, nullptr));
}

void RangeProjectileClient::LogFailure(const std::exception& error) { Platform::Engine::Current()->LogError(error.what()); }

RangeProjectileClient::RangeProjectileClient() : Platform::Component(Platform::ComponentUpdates::Update) {}
RangeProjectileClient::~RangeProjectileClient() = default;

const Platform::SerializedMembers<RangeProjectileClient>& RangeProjectileClient::Serialized() {
    using M = Platform::SerializedMembers<RangeProjectileClient>;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const M members{EMBER_PROJECTILE_BASE_MEMBERS(RangeProjectileClient)};
    return members;
}

// These four getters read the bound model projectile and give zero while the view is unbound, as
// it is after Release.
float RangeProjectileClient::EffectAmount() const { return projectile_ ? projectile_->EffectAmount.Float() : 0.0f; }
float RangeProjectileClient::StunTime() const { return projectile_ ? projectile_->StunTime.Float() : 0.0f; }
int32_t RangeProjectileClient::AoeAngle() const { return projectile_ ? projectile_->AoeAngle : 0; }
float RangeProjectileClient::AoeRadius() const { return projectile_ ? projectile_->AoeRadius.Float() : 0.0f; }

std::unique_ptr<Battle::RangeProjectileSettings> RangeProjectileClient::GetSettings() const {
    // Creation and filling are separate steps: FillSettings writes into whatever object
    // CreateSettings returned.
    auto settings = CreateSettings();
    FillSettings(*settings);
    return settings;
}

std::unique_ptr<Battle::RangeProjectileSettings> RangeProjectileClient::CreateSettings() const {
    return std::make_unique<Battle::RangeProjectileSettings>();
}

void RangeProjectileClient::FillSettings(Battle::RangeProjectileSettings& settings) const {
    settings.DestroyDelay = EditorValueToFixed(destroyDelay_);
    settings.IsExplosionInProjectilePos = isExplosionInProjectilePos_;
    settings.DefaultSphereRadius = EditorValueToFixed(defaultSphereRadius_);
    settings.IsExplosionOnGround = isExplosionOnGround_;
    settings.ApplyEffectsOnHit = applyEffectsOnHit_;
    settings.IsAddOneHeight = isAddOneHeight_;
}

void RangeProjectileClient::OnCreate() {
    // Needed before a flight is bound: without a BallisticClient, SetContentBallistics returns
    // early and no hit callback is registered.
    if (Node() != nullptr) ballisticClient_ = Node()->GetComponent<BallisticClient>();
    auto& locator = ServiceLocator::Instance();
    vfxService_ = FindService<VfxService>(locator);
    battleService_ = FindService<Battle::IBattleService>(locator);
    // Comes last, so the behaviour can already use the component and services looked up above.
    InitializeBehaviour();
}

void RangeProjectileClient::OnEnable() { ActivateBehaviour(); }
void RangeProjectileClient::OnDisable() { DeactivateBehaviour(); }

void RangeProjectileClient::Update() {
    // The release runs first, so UpdateBehaviour can meet null projectile_ and ballistic_ in the
    // frame that let the shot go.
    UpdateRelease();
    UpdateBehaviour();
}

void RangeProjectileClient::OnDestroy() { Release(); }

void RangeProjectileClient::SetContent(Battle::RangeProjectile& projectile) {
    // Shares ownership, so the model projectile stays readable until Release even if the model
    // drops it. The projectile must already be held by a shared_ptr.
    projectile_ = projectile.shared_from_this();
}

void RangeProjectileClient::SetContentBallistics(Battle::Ballistic& ballistic) {
    // The engine id stays on the view: the model's flight keeps the id the model gave it.
    std::shared_ptr<Battle::Ballistic> owned = ballistic.weak_from_this().lock();
    // A flight not held by a shared_ptr gets a pointer that is non-null but owns nothing. Such a
    // flight must outlive the binding, which ends in Release.
    ballistic_ = owned ? std::move(owned) : std::shared_ptr<Battle::Ballistic>(std::shared_ptr<Battle::Ballistic>(), &ballistic);
    if (!ballisticClient_) return;
    // Binding again without a Release in between would otherwise leave the old callback in place
    // beside the new one.
    if (hitSubscription_ != 0) ballisticClient_->RemoveClientHit(hitSubscription_);
    hitSubscription_ = ballisticClient_->AddClientHit([this] {
        if (ballistic_) OnHit(*ballistic_);
    });
    ballisticClient_->Initialize(ballistic);
}

void RangeProjectileClient::OnHit(Battle::Ballistic&) {
    // Only the first hit of a flight counts; further ones neither explode again nor push the
    // release back.
    if (isHitCalled_) return;
    isHitCalled_ = true;
    PerformExplosion();
    RestoreProjectile();
}

// Only sets the deadline; UpdateRelease acts on it. With a destroyDelay_ of 0.5, a hit at 12.0 s
// releases the view on the first update at or after 12.5 s.
void RangeProjectileClient::RestoreProjectile() { releaseTs_ = Platform::Time::RealtimeSinceStartup() + destroyDelay_; }

bool RangeProjectileClient::IsWarRunning() const { return battleService_ && battleService_->IsWarRunning(); }

void RangeProjectileClient::PerformExplosion() {
    // Outside a running war the explosion is skipped, yet OnHit still schedules the release.
    if (IsWarRunning()) CreateExplosion();
}

std::shared_ptr<AbstractVFX> RangeProjectileClient::Spawn(const std::shared_ptr<const Platform::NodeTemplate>& original,
                                                          Platform::Vector3 position, bool align) const {
    if (!original || !vfxService_) return nullptr;
    return vfxService_->CallForEffect(original, position, Platform::Quaternion::Identity(), align);
}

AudioManager* RangeProjectileClient::Audio() const {
    // Looked up on first use and cached; while the lookup gives null, each call tries again.
    if (!audioManager_) audioManager_ = FindService<AudioManager>(ServiceLocator::Instance());
    return audioManager_.get();
}

// Picks the point from the view's own node or from the flight's target, then spawns the effect
// there. Without an explosion template it returns before the sound as well.
std::shared_ptr<AbstractVFX> RangeProjectileClient::CreateExplosion() {
    if (!explosionTemplate_) return nullptr;
    Platform::Vector3 point;
    if (isExplosionInProjectilePos_) {
        if (Node() != nullptr) point = Node()->GetTransform().Position();
    } else if (ballistic_) {
        point = F64Convert::ToEngine(ballistic_->TargetPosition());
    }
    if (isExplosionOnGround_) point.y = 0.0f;
    auto effect = Spawn(explosionTemplate_, point, true);
    // Does not depend on the effect: the clip plays even when Spawn returned null.
    if (attackClip_) {
        if (AudioManager* audio = Audio()) audio->PlaySFX(attackClip_);
    }
    if (effect && effect->Node() != nullptr) {
        if (auto scaler = effect->Node()->GetComponent<ScaleRadiusVFX>(); scaler && scaler->defaultRadius != 0.0f) {
            // Scales the effect to the shot's area: a radius of 3 with a defaultRadius of 1.5
            // gives a scale of 2 on each axis. The zero test above keeps the division valid.
            const float scale = AoeRadius() / scaler->defaultRadius;
            effect->Node()->GetTransform().SetLocalScale({scale, scale, scale});
        }
    }
    return effect;
}

void RangeProjectileClient::UpdateRelease() {
    // A negative value means that no release is scheduled. The model's death is looked at only in
    // that state, so it cannot move a deadline set by a hit.
    if (releaseTs_ < 0.0f) {
        if (projectile_ && !projectile_->IsAlive) RestoreProjectile();
        return;
    }
    if (Platform::Time::RealtimeSinceStartup() >= releaseTs_) Release();
}

void RangeProjectileClient::Release() {
    if (ballisticClient_) {
        // The callback captures this, so it must be gone before the view returns to the pool or is
        // destroyed.
        if (hitSubscription_ != 0) ballisticClient_->RemoveClientHit(hitSubscription_);
        ballisticClient_->Detach();
    }
    hitSubscription_ = 0;
    // Read before the resets below. A second Release, such as one from OnDestroy, finds both empty
    // and stops, so the view is not returned twice.
    const bool wasInUse = projectile_ != nullptr || ballistic_ != nullptr;
    projectile_.reset();
    ballistic_.reset();
    releaseTs_ = -1.0f;
    isHitCalled_ = false;
    if (!wasInUse || !ownTemplate_ || IsDestroyed() || Node() == nullptr) return;
    // Holds a reference to the view while it is being handed back.
    auto self = std::static_pointer_cast<RangeProjectileClient>(shared_from_this());
    if (LifetimePool2::HasInstance() && LifetimePool2::Instance()->ContainsPool(*ownTemplate_)) {
        LifetimePool2::Instance()->RestoreInstance<RangeProjectileClient>(*ownTemplate_, self);
    } else {
        // No pool to go back to: nothing of it stays on screen.
        Platform::Engine::Current()->Destroy(*Node());
    }
}

}  // namespace Client
