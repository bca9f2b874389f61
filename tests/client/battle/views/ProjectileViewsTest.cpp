// Projectile views over a headless engine, with model flights moved by hand: following, the
// hit and the release, the explosion's placement, and what the kinds add.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "ViewsFixture.h"
#include "battle/combat/Ballistic.h"
#include "battle/combat/Projectiles.h"
#include "battle/combat/RangeProjectile.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/EffectComponents.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/views/BallisticClient.h"
#include "client/battle/views/ProjectileClients.h"
#include "client/battle/views/RangeProjectileClient.h"
#include "client/battle/views/UnitView.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "math/F64Quat.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"
#include "client/battle/support/FakeBattleService.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;

// A flight whose aim the test sets.
class HandBallistic final : public Battle::Ballistic {
public:
    // Writes the base class's target directly, so a test gets an aim without going through a real
    // launch.
    void SetTarget(F64Vec3 target) { targetPosition_ = target; }
};

// Counts the times it was shown.
class Shown final : public LifetimeVFX {
public:
    // A pooled effect can be shown again without being created again, so shows are counted here
    // and summed by Explosions().
    int Restarts = 0;
    // Counts, then passes on to the base so that the effect still runs its usual lifetime.
    void Restart() override {
        ++Restarts;
        LifetimeVFX::Restart();
    }
};

// An effect that fails when it is shown.
class Failing final : public LifetimeVFX {
public:
    // Throws in place of the base restart. The text is matched against the console lines in the
    // test of failing views.
    void Restart() override { throw std::runtime_error("no effect"); }
};

class ProjectileViewsTest : public TestSupport::HeadlessEngineFixture {
protected:
    // Pools, bus and locator outlive a single test, so they are emptied before anything is
    // registered. The battle service and the updater are registered before the effect service is
    // first asked for, and the projectile pool joins a node before it is initialized.
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        RegisterEffectTypes();
        VfxService::ClearPoolsForTests();
        ServiceBus::Instance().Wipe();
        auto& locator = ServiceLocator::Instance();
        locator.Wipe();
        battle_ = std::make_shared<FakeBattleService>();
        // A running war is the default here because a hit outside a war shows no explosion.
        battle_->WarRunning = true;
        locator.Register<Battle::IBattleService>(std::static_pointer_cast<Battle::IBattleService>(battle_));
        // Registered under its base type; tests set the interpolation factor through the same
        // object held in updater_.
        locator.Register<SystemsManagerUpdater>(std::static_pointer_cast<SystemsManagerUpdater>(updater_));
        locator.Register<VfxService>();
        // The result is dropped: the call is there so that the service exists before the first
        // view needs it.
        locator.GetInstance<VfxService>();
        auto& poolNode = Engine().CreateNode("LifetimePool2");
        pool_ = std::make_shared<LifetimePool2>();
        Engine().AddComponent(poolNode, pool_);
        pool_->Initialize();
        CentralizedTimerService::Instance();
        explosion_->Name = "Explosion";
        // A factory, not an instance: each node made from the template gets its own counter.
        explosion_->Components.push_back([] { return std::make_shared<Shown>(); });
    }

    // Services, subscriptions and pools are dropped first, while the engine that their nodes
    // belong to is still up; the base then takes the engine down.
    void TearDown() override {
        ServiceLocator::Instance().Wipe();
        ServiceBus::Instance().Wipe();
        VfxService::ClearPoolsForTests();
        HeadlessEngineFixture::TearDown();
    }

    // A template of a projectile view of kind T, pooled, with a trail child.
    template <typename T>
    std::shared_ptr<Platform::NodeTemplate> Template(std::function<void(T&)> setup = nullptr) {
        auto original = std::make_shared<Platform::NodeTemplate>();
        original->Name = "Projectile";
        original->Components.push_back([] { return std::make_shared<BallisticClient>(); });
        // explosion_ is read through the fixture when an instance is made, not when the template
        // is built. A test that wants another explosion must replace it before calling Take.
        original->Components.push_back([this, setup] {
            auto view = std::make_shared<T>();
            view->explosionTemplate_ = explosion_;
            if (setup) setup(*view);
            return std::static_pointer_cast<Platform::Component>(view);
        });
        Platform::NodeTemplate child;
        child.Name = "Trail";
        // The only child, so tests reach it as the first child of the view's node.
        original->Children.push_back(child);
        return original;
    }

    // A launched model projectile of kind P on a flight from the origin to the aim.
    template <typename P = Battle::RangeProjectile>
    std::shared_ptr<P> Launch(F64Vec3 aim = {F64(10), F64(0), F64(0)}) {
        auto projectile = std::make_shared<P>();
        auto ballistic = std::make_shared<HandBallistic>();
        // The aim is set apart from the flight's position, which lets tests tell an explosion at
        // the aim from one at the projectile.
        ballistic->SetTarget(aim);
        ballistic->AnimationDuration = F64(1);
        projectile->Ballistic = ballistic;
        // Several expectations below rest on this radius of 2, such as a scale of 4 for an effect
        // with a default radius of 0.5.
        projectile->AoeRadius = F64(2);
        return projectile;
    }

    // Does what a shot does in play: draws a view from the pool and binds it to the projectile,
    // its flight and its template. The view gets references, so the test must keep the projectile
    // alive. The result is null if the pooled view is not a T.
    template <typename T>
    std::shared_ptr<T> Take(const std::shared_ptr<Platform::NodeTemplate>& original, Battle::RangeProjectile& projectile) {
        // The pool is added on the template's first use only, so a later call with the same
        // template can get a released instance back.
        if (!pool_->ContainsPool(*original)) pool_->AddPool<RangeProjectileClient>(original, 1);
        // The model's current pose goes in at creation, so the view starts on its projectile and
        // does not have to catch up from elsewhere.
        auto view = pool_->GetInstance<RangeProjectileClient>(*original, projectile.Ballistic->Position(),
                                                              projectile.Ballistic->Rotation());
        view->SetContent(projectile);
        view->SetContentBallistics(*projectile.Ballistic);
        // The template is the key by which the view finds its pool again at release; without a
        // matching pool it is destroyed.
        view->SetOwnTemplate(original);
        return std::dynamic_pointer_cast<T>(view);
    }

    // Sums the shows of all counters in the engine, whatever round they come from, so a test that
    // loops compares the sum before and after.
    int Explosions() {
        int count = 0;
        for (const auto& shown : Platform::FindComponentsOfType<Shown>(Engine())) count += shown->Restarts;
        return count;
    }
    // Null when nothing was ever created; otherwise the last one found, which the tests take as
    // the newest.
    std::shared_ptr<Shown> LastExplosion() {
        auto found = Platform::FindComponentsOfType<Shown>(Engine());
        return found.empty() ? nullptr : found.back();
    }
    static Platform::Vector3 PositionOf(const Platform::Component& component) {
        return component.Node()->GetTransform().Position();
    }

    std::shared_ptr<FakeBattleService> battle_;
    std::shared_ptr<HeldFactorUpdater> updater_ = std::make_shared<HeldFactorUpdater>();
    std::shared_ptr<LifetimePool2> pool_;
    // Shared by the templates built in a test and replaceable: the view factory reads this member
    // each time it runs.
    std::shared_ptr<Platform::NodeTemplate> explosion_ = std::make_shared<Platform::NodeTemplate>();
};

TEST_F(ProjectileViewsTest, TheViewClosesItsShareOfTheGapToTheModelEveryFrame) {
    auto projectile = Launch();
    auto view = Take<RangeProjectileClient>(Template<RangeProjectileClient>(), *projectile);
    auto& model = *projectile->Ballistic;
    BallisticClient& ballistic = *view->GetBallisticClient();

    model.SetPosition({F64(8), F64(4), F64(0)});
    // A factor of one closes the whole gap in a single frame.
    updater_->SetInterpolationValue(F64::One);
    RunFrames(1);
    EXPECT_FLOAT_EQ(PositionOf(ballistic).x, 8.0f);
    EXPECT_FLOAT_EQ(PositionOf(ballistic).y, 4.0f);

    // Half of what is left, each frame.
    model.SetPosition({F64(16), F64(4), F64(0)});
    // From 8 to 16 the gap is 8, so the first frame ends at 12; 4 are left, so the second ends at
    // 14.
    updater_->SetInterpolationValue(F64::Half);
    RunFrames(1);
    EXPECT_FLOAT_EQ(PositionOf(ballistic).x, 12.0f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(PositionOf(ballistic).x, 14.0f);
}

TEST_F(ProjectileViewsTest, WithFollowRotationOffTheRotationStaysAsSnapped) {
    auto projectile = Launch();
    const auto turned = F64Quat::FromAxisAngle(F64Vec3::Up(), F64(60));
    // Turned before Take, so the view is created with the 60 degree turn already in place.
    projectile->Ballistic->SetRotation(turned);
    auto view = Take<RangeProjectileClient>(Template<RangeProjectileClient>(), *projectile);
    BallisticClient& ballistic = *view->GetBallisticClient();
    ballistic.disableFollowRotation_ = true;
    const Platform::Quaternion snapped = ballistic.Node()->GetTransform().Rotation();
    // The model turns back to identity and the factor is one, so a view that still followed would
    // lose its turn in the next frame.
    projectile->Ballistic->SetRotation(F64Quat::Identity());
    updater_->SetInterpolationValue(F64::One);
    RunFrames(2);
    EXPECT_FLOAT_EQ(ballistic.Node()->GetTransform().Rotation().y, snapped.y);
    // Guards the comparison above: had the view started without the turn, both sides would be zero
    // and prove nothing.
    EXPECT_NE(snapped.y, 0.0f);
}

TEST_F(ProjectileViewsTest, TheFirstHitExplodesOnceAndReleasesAfterTheDestroyDelay) {
    auto projectile = Launch();
    auto original = Template<RangeProjectileClient>();
    auto view = Take<RangeProjectileClient>(original, *projectile);
    auto model = projectile->Ballistic;

    model->ForceHitEvent();
    // The second hit is ignored: one explosion, and the release time stays the one set by the
    // first.
    model->ForceHitEvent();
    EXPECT_EQ(Explosions(), 1);
    // The release is kept as a point on the real-time clock, 0.2 s after the hit. Five frames of
    // 0.02 s reach 0.1 s and the view is still up; fifteen reach 0.3 s and it is gone.
    EXPECT_NEAR(view->ReleaseTs() - Platform::Time::RealtimeSinceStartup(), 0.2f, 1e-4f);
    RunFrames(5, 0.02);
    EXPECT_TRUE(view->Node()->ActiveSelf());
    RunFrames(10, 0.02);
    // Detached, reset and back in its pool; a later hit of the old flight reaches nobody.
    EXPECT_FALSE(view->Node()->ActiveSelf());
    EXPECT_EQ(view->Projectile(), nullptr);
    EXPECT_FALSE(view->IsHitCalled());
    // A negative time means that no release is pending.
    EXPECT_LT(view->ReleaseTs(), 0.0f);
    model->ForceHitEvent();
    EXPECT_EQ(Explosions(), 1);
    // The pool serves the same instance to the next shot.
    auto next = Launch();
    EXPECT_EQ(Take<RangeProjectileClient>(original, *next), view);
}

TEST_F(ProjectileViewsTest, AProjectileGoneWithoutAHitReleasesWithoutAnExplosion) {
    auto projectile = Launch();
    auto view = Take<RangeProjectileClient>(Template<RangeProjectileClient>(), *projectile);
    // No event is raised here; the view notices the dead projectile during its next frame and
    // schedules its release then.
    projectile->IsAlive = false;
    RunFrames(1);
    EXPECT_GT(view->ReleaseTs(), 0.0f);
    // Fifteen frames make 0.3 s, beyond the 0.2 s delay.
    RunFrames(15, 0.02);
    EXPECT_FALSE(view->Node()->ActiveSelf());
    EXPECT_EQ(Explosions(), 0);
}

TEST_F(ProjectileViewsTest, AViewWithoutAPoolIsDestroyedAtItsRelease) {
    auto projectile = Launch();
    auto original = Template<RangeProjectileClient>();
    auto view = Take<RangeProjectileClient>(original, *projectile);
    // This second template never got a pool, so the release finds nowhere to return the view and
    // destroys it.
    view->SetOwnTemplate(Template<RangeProjectileClient>());
    view->Release();
    RunFrames(1);
    EXPECT_TRUE(view->IsDestroyed());
}

TEST_F(ProjectileViewsTest, TheExplosionLiesWhereTheSettingsPutIt) {
    struct Case {
        const char* label;
        bool warRunning;
        bool inProjectilePos;
        bool onGround;
        float defaultRadius;  // 0: no radius scaler
        int explosions;
        Platform::Vector3 at;
        float scale;
    };
    // The aim is (10, 3, 0) and the projectile stands at (4, 5, 0). On the ground keeps the aim's
    // x and sets y to 0. The scaled case divides the area radius 2 by the default radius 0.5,
    // giving 4.
    const Case cases[] = {
        {"at the aim", true, false, false, 0.0f, 1, {10.0f, 3.0f, 0.0f}, 1.0f},
        {"on the ground", true, false, true, 0.0f, 1, {10.0f, 0.0f, 0.0f}, 1.0f},
        {"at the projectile", true, true, false, 0.0f, 1, {4.0f, 5.0f, 0.0f}, 1.0f},
        {"scaled to the radius", true, false, true, 0.5f, 1, {10.0f, 0.0f, 0.0f}, 4.0f},
        {"after the war", false, false, false, 0.0f, 0, {}, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each round brings a new explosion template, so effects pooled for the previous one are
        // dropped first.
        VfxService::ClearPoolsForTests();
        explosion_ = std::make_shared<Platform::NodeTemplate>();
        explosion_->Name = c.label;
        explosion_->Components.push_back([] { return std::make_shared<Shown>(); });
        if (c.defaultRadius > 0.0f) {
            const float radius = c.defaultRadius;
            explosion_->Components.push_back([radius] {
                auto scaler = std::make_shared<ScaleRadiusVFX>();
                scaler->defaultRadius = radius;
                return scaler;
            });
        }
        battle_->WarRunning = c.warRunning;
        auto projectile = Launch({F64(10), F64(3), F64(0)});
        projectile->Ballistic->SetPosition({F64(4), F64(5), F64(0)});
        auto view = Take<RangeProjectileClient>(Template<RangeProjectileClient>([&c](RangeProjectileClient& v) {
                                                    v.isExplosionInProjectilePos_ = c.inProjectilePos;
                                                    v.isExplosionOnGround_ = c.onGround;
                                                }),
                                                *projectile);
        // Earlier rounds may have left counters behind, so only the difference belongs to this
        // hit.
        const int before = Explosions();
        projectile->Ballistic->ForceHitEvent();
        ASSERT_EQ(Explosions() - before, c.explosions);
        // Without an explosion there is no effect whose place or scale could be checked.
        if (c.explosions == 0) continue;
        auto effect = LastExplosion();
        EXPECT_FLOAT_EQ(PositionOf(*effect).x, c.at.x);
        EXPECT_FLOAT_EQ(PositionOf(*effect).y, c.at.y);
        EXPECT_FLOAT_EQ(effect->Node()->GetTransform().LocalScale().x, c.scale);
        view->Release();
    }
}

TEST_F(ProjectileViewsTest, TrailObjectsGoOffTheirDelayAfterTheHit) {
    for (const float delay : {0.1f, 0.0f}) {
        SCOPED_TRACE(delay);
        auto projectile = Launch<Battle::RangeProjectileWithTrails>();
        auto original = Template<RangeProjectileWithTrailsClient>([delay](RangeProjectileWithTrailsClient& v) {
            v.destroyDelayForObjectsOnHit_ = delay;
            // One second keeps the view itself up through the 0.16 s run below, so the trail going
            // off is due to its own delay and not to the view's release.
            v.destroyDelay_ = 1.0f;
        });
        auto view = Take<RangeProjectileWithTrailsClient>(original, *projectile);
        Platform::SceneNode* trail = view->Node()->Children().front().get();
        // Set on the instance, because the child node exists only once the template has been
        // instantiated.
        view->turnOffObjectsOnHit_ = {trail->Handle()};
        Engine().SetActive(*trail, true);
        projectile->Ballistic->ForceHitEvent();
        // With a delay of 0.1 s the trail is still on right after the hit; with zero it goes off
        // inside the hit call, before any frame.
        EXPECT_EQ(trail->ActiveSelf(), delay > 0.0f);
        RunFrames(8, 0.02);
        EXPECT_FALSE(trail->ActiveSelf());
        view->Release();
    }
}

TEST_F(ProjectileViewsTest, APiercingShotExplodesAtEveryPiercedUnit) {
    auto projectile = Launch<Battle::RangeProjectilePierce>();
    auto view = Take<RangeProjectilePierceClient>(Template<RangeProjectilePierceClient>(), *projectile);
    Battle::Unit first;
    Battle::Unit second;
    // Each damaged unit raises its own explosion, and the flight's final hit is not needed for it.
    projectile->OnTargetDamaged.Invoke(first);
    projectile->OnTargetDamaged.Invoke(second);
    EXPECT_EQ(Explosions(), 2);
    // Another projectile's view hears nothing of it after the release.
    view->Release();
    projectile->OnTargetDamaged.Invoke(first);
    EXPECT_EQ(Explosions(), 2);
}

TEST_F(ProjectileViewsTest, TheChargedDarknessExplosionTakesTheDebuffRadius) {
    auto projectile = Launch<Battle::DarknessMageChargedProjectile>();
    // Different from the 2 that Launch puts in AoeRadius, so a scale of 3 shows which of the two
    // radii was used.
    projectile->DebuffAoeRadius = F64(3);
    auto view = Take<DarknessMageChargedProjectileClient>(Template<DarknessMageChargedProjectileClient>(), *projectile);
    projectile->Ballistic->ForceHitEvent();
    ASSERT_EQ(Explosions(), 1);
    EXPECT_FLOAT_EQ(LastExplosion()->Node()->GetTransform().LocalScale().x, 3.0f);
}

TEST_F(ProjectileViewsTest, TheWaterMageProjectileShowsStartIdleAndEndByItsTimes) {
    auto projectile = Launch<Battle::WaterMageProjectile>();
    // On the one-second flight from Launch, the start phase lasts until 0.1 s and the end phase
    // begins 0.3 s before the finish, at 0.7 s.
    auto original = Template<WaterMageProjectileClient>([](WaterMageProjectileClient& v) {
        v.startTimeDuration_ = 0.1f;
        v.endTimeDuration_ = 0.3f;
    });
    auto view = Take<WaterMageProjectileClient>(original, *projectile);
    EXPECT_EQ(view->State(), WaterMageProjectileClient::ProjectileState::Start);
    // Six frames reach 0.12 s, just past the start phase; thirty more reach 0.72 s, just inside
    // the end phase.
    RunFrames(6, 0.02);
    EXPECT_EQ(view->State(), WaterMageProjectileClient::ProjectileState::Idle);
    RunFrames(30, 0.02);
    EXPECT_EQ(view->State(), WaterMageProjectileClient::ProjectileState::End);

    // A flight shorter than the end phase shows only its end.
    auto shortShot = Launch<Battle::WaterMageProjectile>();
    // A flight of 0.2 s is shorter than the 0.3 s end phase. It is set before Take, as the state
    // is checked without running a frame.
    shortShot->Ballistic->AnimationDuration = F64::Ratio10(2);
    // Back in the pool first, so that the next Take can draw on the same template's pool again.
    view->Release();
    auto again = Take<WaterMageProjectileClient>(original, *shortShot);
    EXPECT_EQ(again->State(), WaterMageProjectileClient::ProjectileState::End);
}

TEST_F(ProjectileViewsTest, TheEditorValuesGiveTheModelsSettingsRecord) {
    // Made without a node or a pool: the settings come from the fields alone.
    RangeProjectileClient plain;
    const auto settings = plain.GetSettings();
    // Raw values carry 32 fractional bits, so 0.2 becomes 858993459 with the remainder cut off.
    // Scaling the float 0.2f exactly would give 858993472, so the float's own rounding error must
    // not reach the model.
    EXPECT_EQ(settings->DestroyDelay, F64::FromRaw(858993459));
    EXPECT_EQ(settings->DefaultSphereRadius, F64::FromRaw(1288490188));
    EXPECT_TRUE(settings->IsExplosionOnGround);

    TwiceShotRangeProjectileClient twice;
    twice.secondArrowPivot_ = "secondArrow";
    twice.secondArrowDelay_ = 0.25f;
    const auto record = twice.GetSettings();
    // The record comes back through its base type; the cast checks that the subclass built its own
    // kind.
    const auto* typed = dynamic_cast<const Battle::TwiceShotRangeProjectileSettings*>(record.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->SecondArrowPivot, "secondArrow");
    // A quarter of 2 to the power of 32, exact because 0.25 has no rounding error.
    EXPECT_EQ(typed->SecondArrowDelay, F64::FromRaw(1073741824));
}


TEST_F(ProjectileViewsTest, AFailingViewNeverThrowsIntoTheModel) {
    // Replaced before Take, since the view factory picks up explosion_ when it makes the instance.
    explosion_ = std::make_shared<Platform::NodeTemplate>();
    explosion_->Name = "Failing";
    explosion_->Components.push_back([] { return std::make_shared<Failing>(); });
    auto projectile = Launch<Battle::RangeProjectilePierce>();
    auto view = Take<RangeProjectilePierceClient>(Template<RangeProjectilePierceClient>(), *projectile);
    Battle::Unit pierced;
    // Both ways into the view are tried, the pierced unit and the flight's hit. The exception must
    // stop in the view, or it would break off the model's own event call.
    EXPECT_NO_THROW(projectile->OnTargetDamaged.Invoke(pierced));
    EXPECT_NO_THROW(projectile->Ballistic->ForceHitEvent());
    int failures = 0;
    for (const auto& line : Engine().ConsoleLines()) failures += line.Text == "no effect" ? 1 : 0;
    // One console line for each event: the errors are reported, not swallowed, and the first
    // failure does not keep the second event from being handled.
    EXPECT_EQ(failures, 2);
}


TEST_F(ProjectileViewsTest, TheFlameLeavesBurningGroundForItsTicksAndTheGhostShipShowsItsHits) {
    auto ground = std::make_shared<Platform::NodeTemplate>();
    ground->Name = "BurningGround";
    ground->Components.push_back([] {
        auto flame = std::make_shared<FlamePeojectileVFX>();
        flame->endDelay_ = 0.5f;
        return flame;
    });
    auto flame = Launch<Battle::RangeFlameProjectile>();
    // Off the origin and away from the aim at x 10, so the position checks can tell where the
    // ground effect was put.
    flame->Ballistic->SetPosition({F64(3), F64(2), F64(1)});
    auto flameView = Take<RangeFlameProjectileClient>(Template<RangeFlameProjectileClient>([ground](RangeFlameProjectileClient& v) {
                                                          v.burningGroundVfxTemplate_ = ground;
                                                          v.interval_ = 0.5f;
                                                          v.count_ = 4;
                                                      }),
                                                      *flame);
    RunFrames(1);
    flame->Ballistic->ForceHitEvent();
    const auto burning = Platform::FindComponentsOfType<FlamePeojectileVFX>(Engine());
    ASSERT_EQ(burning.size(), 1u);
    // Four ticks of 0.5 s give a delay of 2 s; the effect's own end delay of 0.5 s brings its
    // lifetime to 2.5 s.
    EXPECT_FLOAT_EQ(burning[0]->Delay(), 2.0f);
    EXPECT_FLOAT_EQ(burning[0]->Lifetime(), 2.5f);
    // The scale equals the projectile's area radius of 2.
    EXPECT_FLOAT_EQ(burning[0]->Node()->GetTransform().LocalScale().x, 2.0f);
    EXPECT_FLOAT_EQ(burning[0]->Node()->GetTransform().Position().x, 3.0f);
    // The effect takes x from the projectile, but its height drops from 2 to the ground.
    EXPECT_FLOAT_EQ(burning[0]->Node()->GetTransform().Position().y, 0.0f);

    auto ship = Launch<Battle::GhostShipProjectile>();
    auto shipView = Take<GhostShipProjectileClient>(Template<GhostShipProjectileClient>(), *ship);
    Platform::SceneNode* hitVfx = shipView->Node()->Children().front().get();
    shipView->hitVfx_ = hitVfx->Handle();
    // Switched off first, so that finding it on afterwards can only come from the damage event; no
    // flight hit is raised here.
    Engine().SetActive(*hitVfx, false);
    Battle::Unit damaged;
    ship->OnTargetDamaged.Invoke(damaged);
    EXPECT_TRUE(hitVfx->ActiveSelf());
}

}  // namespace
}  // namespace Client::Tests
