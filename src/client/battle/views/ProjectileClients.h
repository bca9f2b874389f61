/*
 * Declares one view class per projectile kind, each showing a model projectile by overriding hooks
 * of RangeProjectileClient. Data comes in through SetContent or SetContentBallistics, the
 * behaviour hooks handle setup, updates, activation and deactivation, and OnHit, CreateExplosion
 * and PerformExplosion handle the impact. CreateSettings and FillSettings go the other way and
 * produce the settings object used on the Battle side. Kinds that need trails or a followed target
 * share intermediate classes, and an override replaces the inherited step unless it calls it. Each
 * class also has its own Serialized table and a type name at the end of the header, so a new kind
 * needs both.
 */
#pragma once
// The projectile views by kind: each keeps the base view's flight, hit, explosion and release
// and adds what its kind shows. Whatever a kind hears from its model projectile it hears for
// that one projectile: the subscriptions go with the release.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "battle/kernel/Event.h"
#include "client/battle/views/RangeProjectileClient.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"
#include "platform/SceneNode.h"
#include "platform/Transform.h"
#include "platform/render/Particles.h"

namespace Battle {
// Forward declarations are enough here because these types appear only as pointers, references or
// shared_ptr arguments. Code that uses their members has to include the full definitions.
class BattleTimeManager;
class Unit;
}  // namespace Battle

namespace Client {

class UnitView;
class ViewService;

// Shared base for the kinds that leave trails. It hooks activation, deactivation and hit together,
// so a subclass that overrides one of the three should call this version or it loses that part of
// the handling.
class RangeProjectileWithTrailsClient : public RangeProjectileClient {
public:
    ~RangeProjectileWithTrailsClient() override;
    float destroyDelayForObjectsOnHit_ = 0.2f;
    std::vector<Platform::NodeHandle> turnOffObjectsOnHit_;
    // Weak references: the view does not keep the renderers alive. Each entry must be locked
    // before use, and a lock that gives null means the renderer is already gone.
    std::vector<std::weak_ptr<Platform::TrailRenderer>> trailRenderers_;
    static const Platform::SerializedMembers<RangeProjectileWithTrailsClient>& Serialized();

protected:
    // CreateSettings picks the concrete settings type and FillSettings writes into it through a
    // base reference. Each kind in this header that overrides one overrides the other as well, and
    // the two must agree on the concrete type.
    std::unique_ptr<Battle::RangeProjectileSettings> CreateSettings() const override;
    void FillSettings(Battle::RangeProjectileSettings& settings) const override;
    void ActivateBehaviour() override;
    void DeactivateBehaviour() override;
    void OnHit(Battle::Ballistic& ballistic) override;
    // Static and given its list as an argument, so a subclass can pass a list of its own, such as
    // trails_ in the kinds below, as well as trailRenderers_.
    static void ClearTrails(const std::vector<std::weak_ptr<Platform::TrailRenderer>>& trails);

private:
    // Const because it changes the scene objects behind the handles and not the view's own fields.
    void SetObjectsShown(bool shown) const;
    // Kept as a member so that a later call can still name the timer that an earlier one started.
    std::string timerId_;
};

// Adds a target height and its own explosion to the trail handling. Activation, deactivation, hit
// and settings are still inherited from the trail class.
class FollowTargetProjectileClient : public RangeProjectileWithTrailsClient {
public:
    ~FollowTargetProjectileClient() override;
    float targetHeight_ = 1.0f;
    static const Platform::SerializedMembers<FollowTargetProjectileClient>& Serialized();

protected:
    std::shared_ptr<AbstractVFX> CreateExplosion() override;
};

class UndeadMarkProjectileClient : public FollowTargetProjectileClient {
public:
    ~UndeadMarkProjectileClient() override;
    // A separate list from the inherited trailRenderers_. Code that walks one does not reach
    // renderers found only in the other.
    std::vector<std::weak_ptr<Platform::TrailRenderer>> trails_;
    static const Platform::SerializedMembers<UndeadMarkProjectileClient>& Serialized();

protected:
    // Replaces the trail class's deactivation, so the inherited cleanup runs only if this override
    // calls it.
    void DeactivateBehaviour() override;
};

// Sibling of UndeadMarkProjectileClient, not its subclass: both declare a trails_ list, but code
// written against FollowTargetProjectileClient sees neither.
class DarknessProjectileClient : public FollowTargetProjectileClient {
public:
    ~DarknessProjectileClient() override;
    // Public and inherited, so both mage variants below answer it without declaring anything
    // themselves.
    float DebuffAoeRadius() const;
    std::vector<std::weak_ptr<Platform::TrailRenderer>> trails_;
    static const Platform::SerializedMembers<DarknessProjectileClient>& Serialized();

protected:
    void DeactivateBehaviour() override;
};

// Adds no behaviour, only a distinct type with its own member table. For example, its deactivation
// resolves to DarknessProjectileClient, its explosion to FollowTargetProjectileClient and its hit
// to RangeProjectileWithTrailsClient.
class DarknessMageProjectileClient : public DarknessProjectileClient {
public:
    ~DarknessMageProjectileClient() override;
    static const Platform::SerializedMembers<DarknessMageProjectileClient>& Serialized();
};

class DarknessMageChargedProjectileClient : public DarknessProjectileClient {
public:
    ~DarknessMageChargedProjectileClient() override;
    static const Platform::SerializedMembers<DarknessMageChargedProjectileClient>& Serialized();

protected:
    // Overrides the explosion a second time, so the FollowTargetProjectileClient version is not
    // used for this kind unless it is called from here.
    std::shared_ptr<AbstractVFX> CreateExplosion() override;
};

// This kind and the next two take all their behaviour from the trail class. They exist as separate
// types so that each has its own name and member table.
class MultiShotDebuffProjectileClient : public RangeProjectileWithTrailsClient {
public:
    ~MultiShotDebuffProjectileClient() override;
    static const Platform::SerializedMembers<MultiShotDebuffProjectileClient>& Serialized();
};

class PoisonPuddleProjectileClient : public RangeProjectileWithTrailsClient {
public:
    ~PoisonPuddleProjectileClient() override;
    static const Platform::SerializedMembers<PoisonPuddleProjectileClient>& Serialized();
};

class SummonProjectileClient : public RangeProjectileWithTrailsClient {
public:
    ~SummonProjectileClient() override;
    static const Platform::SerializedMembers<SummonProjectileClient>& Serialized();
};

// Like RootsProjectileClient below, this derives straight from RangeProjectileClient, so it has no
// trail list and no delayed hiding of objects on hit.
class RangeStunProjectileClient : public RangeProjectileClient {
public:
    ~RangeStunProjectileClient() override;
    static const Platform::SerializedMembers<RangeStunProjectileClient>& Serialized();
};

class RootsProjectileClient : public RangeProjectileClient {
public:
    ~RootsProjectileClient() override;
    static const Platform::SerializedMembers<RootsProjectileClient>& Serialized();
};

class RangeFlameProjectileClient : public RangeProjectileWithTrailsClient {
public:
    ~RangeFlameProjectileClient() override;
    // Shared and const: several views can hold the same template, and none can alter it through
    // this pointer.
    std::shared_ptr<const Platform::NodeTemplate> burningGroundVfxTemplate_;
    // Both start at zero, so they describe no repetition until a value is assigned.
    float interval_ = 0.0f;
    int32_t count_ = 0;
    static const Platform::SerializedMembers<RangeFlameProjectileClient>& Serialized();

protected:
    // Replaces the trail class's hit step, so the inherited hit handling depends on a call to the
    // base from here.
    void OnHit(Battle::Ballistic& ballistic) override;
    std::shared_ptr<AbstractVFX> CreateExplosion() override;
};

// Keeps a single trail of its own, because it derives from RangeProjectileClient and does not get
// the trail class's list or ClearTrails.
class RangeProjectilePierceClient : public RangeProjectileClient {
public:
    ~RangeProjectilePierceClient() override;
    void SetContent(Battle::RangeProjectile& projectile) override;
    void SetContentBallistics(Battle::Ballistic& ballistic) override;
    void Release() override;
    static const Platform::SerializedMembers<RangeProjectilePierceClient>& Serialized();

protected:
    void InitializeBehaviour() override;
    void OnHit(Battle::Ballistic& ballistic) override;

private:
    void ClearTrail() const;
    // Weak, so ClearTrail has to cope with a renderer that has already been destroyed.
    std::weak_ptr<Platform::TrailRenderer> trail_;
    Battle::Subscription damaged_;
};

class GhostShipProjectileClient : public RangeProjectileClient {
public:
    ~GhostShipProjectileClient() override;
    void SetContent(Battle::RangeProjectile& projectile) override;
    void Release() override;
    Platform::NodeHandle hitVfx_;
    static const Platform::SerializedMembers<GhostShipProjectileClient>& Serialized();

protected:
    void ActivateBehaviour() override;

private:
    // Belongs to one model projectile at a time. A view given new content while it still held the
    // old subscription would react to the wrong projectile.
    Battle::Subscription damaged_;
};

class TwiceShotRangeProjectileClient : public RangeProjectileClient {
public:
    ~TwiceShotRangeProjectileClient() override;
    void SetContent(Battle::RangeProjectile& projectile) override;
    void Release() override;
    std::shared_ptr<const AudioClipsGroup> secondProjectileAudio_;
    std::string secondArrowPivot_;
    float secondArrowDelay_ = 0.0f;
    static const Platform::SerializedMembers<TwiceShotRangeProjectileClient>& Serialized();

protected:
    std::unique_ptr<Battle::RangeProjectileSettings> CreateSettings() const override;
    void FillSettings(Battle::RangeProjectileSettings& settings) const override;

private:
    // The second shot reaches the view as a model event, so this must be dropped in Release along
    // with the link to that projectile.
    Battle::Subscription secondShot_;
};

class MultiRangeProjectileClient : public RangeProjectileClient {
public:
    ~MultiRangeProjectileClient() override;
    // The count and pivot key are defaults that hold until another value is assigned. The key is
    // plain text, so the compiler cannot catch a misspelt name.
    int32_t numVisualArrows_ = 10;
    std::string projectilePivotKey_ = "particleArrow";
    static const Platform::SerializedMembers<MultiRangeProjectileClient>& Serialized();

protected:
    std::unique_ptr<Battle::RangeProjectileSettings> CreateSettings() const override;
    void FillSettings(Battle::RangeProjectileSettings& settings) const override;
};

class ClawsProjectileClient : public RangeProjectileClient {
public:
    ~ClawsProjectileClient() override;
    void SetContent(Battle::RangeProjectile& projectile) override;
    void Release() override;
    // Counts dictionary entries. The key is the unit, so two different units give 2, while one
    // unit cannot hold two entries.
    int32_t CarriedCount() const { return carried_.Count(); }
    static const Platform::SerializedMembers<ClawsProjectileClient>& Serialized();

protected:
    void InitializeBehaviour() override;
    void UpdateBehaviour() override;

private:
    std::shared_ptr<ViewService> viewService_;
    // Neither the units nor their views are owned here. A plain pointer does not become null when
    // its object dies, so an entry must not outlive the unit or view it names.
    Battle::Utils::OrderedCollections::OrderedDictionary<Battle::Unit*, UnitView*> carried_;
    // The two subscriptions cover taking units in and letting them go. Both have to end with the
    // projectile, or a late event would change carried_ for the next one.
    Battle::Subscription absorb_;
    Battle::Subscription release_;
};

class RayPoisonProjectileClient : public RangeProjectileClient {
public:
    ~RayPoisonProjectileClient() override;
    // Overrides the ballistics entry point and leaves SetContent as inherited, unlike the claws
    // view above.
    void SetContentBallistics(Battle::Ballistic& ballistic) override;
    void Release() override;
    float metersInRayUnscaled_ = 15.0f;
    Platform::Vector3 targetOffset_;
    static const Platform::SerializedMembers<RayPoisonProjectileClient>& Serialized();

protected:
    void InitializeBehaviour() override;
    void UpdateBehaviour() override;
    // Overrides the explosion step itself, where other kinds here replace only CreateExplosion,
    // the object it shows.
    void PerformExplosion() override;
    std::unique_ptr<Battle::RangeProjectileSettings> CreateSettings() const override;
    void FillSettings(Battle::RangeProjectileSettings& settings) const override;

private:
    void DrawRay(Platform::Vector3 from, Platform::Vector3 to);
    std::shared_ptr<ViewService> viewService_;
    // Both pointers are null until a target is set, and neither owns its object. They need a null
    // check before use and must be cleared when the target is dropped.
    Battle::Unit* target_ = nullptr;
    UnitView* targetView_ = nullptr;
    Platform::NodeHandle pivot_;
};

class StoneProjectileClient : public RangeProjectileClient {
public:
    ~StoneProjectileClient() override;
    void SetContent(Battle::RangeProjectile& projectile) override;
    void SetUnitView(UnitView& view);
    void Release() override;
    Platform::NodeHandle stoneInner_;
    std::shared_ptr<const Platform::NodeTemplate> unitExplosionTemplate_;
    // Configured values, public and zero by default. The private speed_ below is the view's own
    // working value, kept apart so that running the view need not alter the configuration.
    float rotationSpeed_ = 0.0f;
    float delayStopFollowPivot_ = 0.0f;
    float delayBeforeDealingDamage_ = 0.0f;
    static const Platform::SerializedMembers<StoneProjectileClient>& Serialized();

protected:
    void InitializeBehaviour() override;
    void UpdateBehaviour() override;
    std::unique_ptr<Battle::RangeProjectileSettings> CreateSettings() const override;
    void FillSettings(Battle::RangeProjectileSettings& settings) const override;

private:
    std::shared_ptr<Battle::BattleTimeManager> timeManager_;
    Platform::NodeHandle handPivot_;
    float speed_ = 0.0f;
    Battle::Subscription damaged_;
};

class TeleportProjectileClient : public RangeProjectileWithTrailsClient {
public:
    ~TeleportProjectileClient() override;
    void SetContent(Battle::RangeProjectile& projectile) override;
    void SetUnitView(UnitView& view);
    void Release() override;
    float delayStopFollowPivot_ = 0.0f;
    static const Platform::SerializedMembers<TeleportProjectileClient>& Serialized();

protected:
    void InitializeBehaviour() override;
    std::unique_ptr<Battle::RangeProjectileSettings> CreateSettings() const override;
    // Overrides the trail class's version. Whatever that version writes is missing from the
    // settings unless this one calls it too.
    void FillSettings(Battle::RangeProjectileSettings& settings) const override;

private:
    std::shared_ptr<ViewService> viewService_;
    // Start and finish are separate events, so both handles are needed and both must be released,
    // even if the projectile ends between the two.
    Battle::Subscription started_;
    Battle::Subscription finished_;
};

class WaterMageProjectileClient : public RangeProjectileClient {
public:
    // The three values name the phases in order, and startVfx_, idleVfx_ and endVfx_ below match
    // them one to one.
    enum class ProjectileState { Start = 0, Idle = 1, End = 2 };
    ~WaterMageProjectileClient() override;
    void SetContentBallistics(Battle::Ballistic& ballistic) override;
    ProjectileState State() const { return state_; }
    Platform::NodeHandle startVfx_;
    Platform::NodeHandle idleVfx_;
    Platform::NodeHandle endVfx_;
    float startTimeDuration_ = 0.0f;
    float endTimeDuration_ = 0.0f;
    static const Platform::SerializedMembers<WaterMageProjectileClient>& Serialized();

protected:
    void UpdateBehaviour() override;

private:
    void SetState(ProjectileState state);
    // The initialiser runs at construction only. This class does not override Release, so a view
    // used again keeps its last state and times until something sets them.
    ProjectileState state_ = ProjectileState::Start;
    float idleTime_ = 0.0f;
    float endTime_ = 0.0f;
};

class BarrelProjectileClient : public RangeProjectileClient {
public:
    ~BarrelProjectileClient() override;
    // Both keys are matched by text, so renaming the object or the shake elsewhere requires the
    // same change here.
    std::string objectKey_ = "Tentacle_Drop_RIG";
    std::string shakeKey_ = "DropShake";
    static const Platform::SerializedMembers<BarrelProjectileClient>& Serialized();

protected:
    void OnHit(Battle::Ballistic& ballistic) override;
};

class PoisonDebuffPuddleProjectileClient : public RangeProjectileClient {
public:
    ~PoisonDebuffPuddleProjectileClient() override;
    std::shared_ptr<const Platform::NodeTemplate> poisonDebuffPuddleTemplate_;
    static const Platform::SerializedMembers<PoisonDebuffPuddleProjectileClient>& Serialized();

protected:
    void OnHit(Battle::Ballistic& ballistic) override;
};

// Its object never moves: the spheres on the shooter's view are what flies.
class ClericMultiProjectileClient : public RangeProjectileClient {
public:
    ~ClericMultiProjectileClient() override;
    // The shots start from ballistics content. The class holds no subscription or unit pointer of
    // its own, which is why it declares no Release.
    void SetContentBallistics(Battle::Ballistic& ballistic) override;
    int32_t numSmallSpheres_ = 3;
    float delayBetweenSmallSpheres_ = 0.3f;
    float delayToReturnSphere_ = 0.7f;
    std::shared_ptr<const AudioClipsGroup> attackClipSmall_;
    static const Platform::SerializedMembers<ClericMultiProjectileClient>& Serialized();

protected:
    void InitializeBehaviour() override;
    std::unique_ptr<Battle::RangeProjectileSettings> CreateSettings() const override;
    void FillSettings(Battle::RangeProjectileSettings& settings) const override;

private:
    // The pivot is passed by name on each call, so one method can serve different spheres on the
    // same unit view.
    void Shoot(UnitView& view, const std::string& pivot);
    std::shared_ptr<ViewService> viewService_;
};

// A plain function, so registration happens when it is called and not merely because this header
// is included.
void RegisterProjectileClientTypes();

}  // namespace Client

// These lines sit outside the namespace, so each class is written with its full name. The text is
// separate from the C++ identifier: renaming a class does not change it, and anything that looks
// the type up by text depends on it staying the same.
EMBER_TYPE_NAME(Client::RangeProjectileWithTrailsClient, "Client.RangeProjectileWithTrailsClient")
EMBER_TYPE_NAME(Client::FollowTargetProjectileClient, "Client.FollowTargetProjectileClient")
EMBER_TYPE_NAME(Client::UndeadMarkProjectileClient, "Client.UndeadMarkProjectileClient")
EMBER_TYPE_NAME(Client::DarknessProjectileClient, "Client.DarknessProjectileClient")
EMBER_TYPE_NAME(Client::DarknessMageProjectileClient, "Client.DarknessMageProjectileClient")
EMBER_TYPE_NAME(Client::DarknessMageChargedProjectileClient, "Client.DarknessMageChargedProjectileClient")
EMBER_TYPE_NAME(Client::MultiShotDebuffProjectileClient, "Client.MultiShotDebuffProjectileClient")
EMBER_TYPE_NAME(Client::PoisonPuddleProjectileClient, "Client.PoisonPuddleProjectileClient")
EMBER_TYPE_NAME(Client::SummonProjectileClient, "Client.SummonProjectileClient")
EMBER_TYPE_NAME(Client::RangeStunProjectileClient, "Client.RangeStunProjectileClient")
EMBER_TYPE_NAME(Client::RootsProjectileClient, "Client.RootsProjectileClient")
EMBER_TYPE_NAME(Client::RangeFlameProjectileClient, "Client.RangeFlameProjectileClient")
EMBER_TYPE_NAME(Client::RangeProjectilePierceClient, "Client.RangeProjectilePierceClient")
EMBER_TYPE_NAME(Client::GhostShipProjectileClient, "Client.GhostShipProjectileClient")
EMBER_TYPE_NAME(Client::TwiceShotRangeProjectileClient, "Client.TwiceShotRangeProjectileClient")
EMBER_TYPE_NAME(Client::MultiRangeProjectileClient, "Client.MultiRangeProjectileClient")
EMBER_TYPE_NAME(Client::ClawsProjectileClient, "Client.ClawsProjectileClient")
EMBER_TYPE_NAME(Client::RayPoisonProjectileClient, "Client.RayPoisonProjectileClient")
EMBER_TYPE_NAME(Client::StoneProjectileClient, "Client.StoneProjectileClient")
EMBER_TYPE_NAME(Client::TeleportProjectileClient, "Client.TeleportProjectileClient")
EMBER_TYPE_NAME(Client::WaterMageProjectileClient, "Client.WaterMageProjectileClient")
EMBER_TYPE_NAME(Client::BarrelProjectileClient, "Client.BarrelProjectileClient")
EMBER_TYPE_NAME(Client::PoisonDebuffPuddleProjectileClient, "Client.PoisonDebuffPuddleProjectileClient")
EMBER_TYPE_NAME(Client::ClericMultiProjectileClient, "Client.ClericMultiProjectileClient")
