#include "battle/combat/RangeProjectile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/combat/Ballistic.h"
#include "battle/combat/BallisticSystem.h"
#include "battle/combat/ProjectileBehaviourTypeConverter.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/content/BallisticSharedDataRegistry.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/AreaKit.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"

namespace Battle {
namespace {

using BusEvents::Ballistics::EventBallisticDeactivated;
using BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventProjectileHit;
using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;
using Model::Configs::EffectConfig;
using TestKit::AreaKit;
using TestKit::At;

// Records each effect as "receiver<-applier" by unit side, in order.
class RecordingEffects final : public EffectService {
public:
    // Records only: the real service's wiring is not needed.
    void Initialize(IServiceLocator& /*locator*/) override {}
    void ApplyEffect(Unit* target, Unit* source, const EffectConfig* effect) override {
        // Calls with no receiver or no effect are dropped, so Applied counts only real
        // applications. A null source is still recorded.
        if (target != nullptr && effect != nullptr) {
            Applied.push_back({target, source, effect});
        }
    }
    struct Call {
        Unit* Target;
        Unit* Source;
        const EffectConfig* Effect;
    };
    // Holds raw pointers, which the tests compare by address; the units and configs must outlive
    // the checks.
    std::vector<Call> Applied;
};

// What the sample data gives a plain shot.
RangeProjectileSettings SampleSettings() {
    // Ratio10(3) is 0.3, the same factor the scatter test multiplies its own random draw by.
    RangeProjectileSettings settings;
    settings.DefaultSphereRadius = F64::Ratio10(3);
    settings.ApplyEffectsOnHit = true;
    settings.IsAddOneHeight = true;
    return settings;
}

// Members are destroyed in reverse order: Shot goes first, then the effect configs it was given by
// address, and Kit with its locator and bus goes last. Keep that order when adding members.
struct RangeProjectileTest : ::testing::Test {
    RangeProjectileTest() {
        Kit.Locator.Register<EffectService>(Effects);
        Kit.Locator.Register<BattleRandom>(Random);
        Kit.Locator.Register<UnitAreaOfEffectSystem>();
        Kit.Locator.Register<BallisticSystem>();
        Aoe = Kit.Locator.GetInstance<UnitAreaOfEffectSystem>();
        Ballistics = Kit.Locator.GetInstance<BallisticSystem>();
        Kit.Bus->Subscribe<EventBallisticDeactivated>(this, &RangeProjectileTest::OnDeactivated);
        Kit.Bus->Subscribe<EventProjectileHit>(this, &RangeProjectileTest::OnProjectileHit);
        // Room for eight entries means pushes up to that count never reallocate; the longest
        // journal expected here has three.
        Kit.Health->Journal.reserve(8);
        // Only the kind is set. The ballistic settings keep their defaults, and the scatter test
        // reads its duration per metre from them.
        Pivot.ProjectileBehaviourType = ProjectileBehaviourType::Range;
    }
    // This body runs before any member is destroyed, so the handlers are off the bus while Shot
    // and the kit are still valid, and both systems finish their jobs with everything they were
    // given still alive.
    ~RangeProjectileTest() override {
        Kit.Bus->Unsubscribe<EventBallisticDeactivated>(this, &RangeProjectileTest::OnDeactivated);
        Kit.Bus->Unsubscribe<EventProjectileHit>(this, &RangeProjectileTest::OnProjectileHit);
        Aoe->FinishJob();
        Ballistics->FinishJob();
    }

    void OnDeactivated(const EventBallisticDeactivated& event) {
        // Captures the alive flag at the moment of the event, so "alive=0" means the flag was
        // cleared before the announcement. An empty Shot also reads as 0, so a test must assign
        // Shot before the flight ends.
        Kit.Health->Journal.push_back(std::string("Deactivated alive=") + (Shot && Shot->IsAlive ? "1" : "0"));
        (void)event;
    }
    void OnProjectileHit(const EventProjectileHit& event) {
        Kit.Health->Journal.push_back("ProjectileHit");
        // The event carries a raw pointer, which can match only while Shot still holds the
        // projectile being announced.
        EXPECT_EQ(event.Projectile, Shot.get());
    }

    // A shot from the source to the target with the given radius, set up as a shooter does.
    std::shared_ptr<RangeProjectile> Fire(Unit& source, Unit& target, F64 radius,
                                          std::optional<F64Vec3> aim = std::nullopt, F64 targetHeight = F64::Zero,
                                          const RangeProjectileSettings& settings = SampleSettings()) {
        // Settings and dependencies go in before the content, and the ballistics come last because
        // that call puts the shot into the air.
        auto projectile = std::make_shared<RangeProjectile>();
        projectile->SetSettings(settings);
        projectile->SetDependencies(Kit.Locator);
        // The first test traces these values into the damage: 12 is the amount, "Range" the type,
        // 9 the unmodified damage, and the flag after the two effects marks a default attack.
        projectile->SetContent(F64(12), F64::Zero, 0, radius, std::string("Range"), &SourceEffect, &TargetEffect, true,
                               nullptr, F64(9), false);
        projectile->SetContentBallistics(Pivot, source.Position, F64Quat::Identity(), &source, &target, targetHeight,
                                         aim, std::nullopt);
        return projectile;
    }

    // Flies the ballistics until nothing is in the air.
    void FlyAll() {
        // The cap of 400 steps turns a flight that never lands into failed expectations instead of
        // an endless loop. With nothing in the air the body does not run at all.
        for (int step = 0; step < 400 && !Ballistics->Entries().empty(); ++step) {
            Ballistics->ScheduleJob();
            Ballistics->FinishJob();
            Kit.Step();
            Ballistics->UpdateSystem();
        }
    }

    AreaKit Kit;
    std::shared_ptr<RecordingEffects> Effects = std::make_shared<RecordingEffects>();
    std::shared_ptr<BattleRandom> Random = std::make_shared<BattleRandom>();
    std::shared_ptr<UnitAreaOfEffectSystem> Aoe;
    std::shared_ptr<BallisticSystem> Ballistics;
    BallisticSharedDataPivot Pivot;
    EffectConfig SourceEffect;
    EffectConfig TargetEffect;
    std::shared_ptr<RangeProjectile> Shot;
};

TEST_F(RangeProjectileTest, ASingleTargetHitDealsDamageAppliesEffectsReleasesThenAnnouncesOnce) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& target = Kit.Add(CharacterGroup::Enemy, At(6, 0));
    // Minus one selects the single-target hit; zero would already count as an area.
    Shot = Fire(source, target, F64::Neg1);
    // A weak pointer watches the lifetime without extending it, for the ownership check at the
    // end.
    std::weak_ptr<RangeProjectile> alive = Shot;
    EXPECT_TRUE(Shot->IsAlive);
    EXPECT_EQ(Ballistics->Entries().size(), 1u);

    FlyAll();
    // Damage comes first, then the release with the flag already cleared, and only then the hit
    // announcement.
    EXPECT_EQ(Kit.Health->Journal,
              (std::vector<std::string>{"Damage", "Deactivated alive=0", "ProjectileHit"}));
    ASSERT_EQ(Kit.Health->Damages.size(), 1u);
    const Damage& damage = Kit.Health->Damages[0];
    EXPECT_EQ(damage.Source, &source);
    EXPECT_EQ(damage.Target, &target);
    EXPECT_EQ(damage.DamageAmount, F64(12));
    EXPECT_EQ(damage.UnmodifiedDamage, F64(9));
    EXPECT_EQ(damage.DamageType, "Range");
    EXPECT_TRUE(damage.IsDefaultAttack);
    EXPECT_FALSE(damage.IsReflect);
    ASSERT_EQ(Effects->Applied.size(), 2u);
    // Each effect is applied by its own receiver: the source's effect from source to source, the
    // target's from target to target, not from the shooter.
    EXPECT_EQ(Effects->Applied[0].Target, &source);
    EXPECT_EQ(Effects->Applied[0].Source, &source);
    EXPECT_EQ(Effects->Applied[0].Effect, &SourceEffect);
    EXPECT_EQ(Effects->Applied[1].Target, &target);
    EXPECT_EQ(Effects->Applied[1].Source, &target);
    EXPECT_EQ(Effects->Applied[1].Effect, &TargetEffect);

    // A second hit after the first must change nothing, so the journal stays at three entries. The
    // area system's hash of 0 shows that this path queued no area; one queued area reads as 1 in
    // the next test.
    Shot->Ballistic->ForceHitEvent();
    EXPECT_EQ(Kit.Health->Journal.size(), 3u);
    EXPECT_EQ(Aoe->GetSystemHashCode(), 0);

    // Once released, only its holders keep the projectile.
    Shot.reset();
    // Expiry proves that neither the bus, the systems nor the ballistic still holds a strong
    // reference after the release.
    EXPECT_TRUE(alive.expired());
}

TEST_F(RangeProjectileTest, ARadiusOfZeroOrMoreIsAnAreaHitWhereTheBallisticNowAims) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& target = Kit.Add(CharacterGroup::Enemy, At(6, 0));
    // Both passes share one damage list. Had radius 0 hurt anybody, the empty check in the second
    // pass would fail.
    for (const F64 radius : {F64::Zero, F64(2)}) {
        Shot = Fire(source, target, radius, At(6, 0));
        FlyAll();
        // Landing alone deals nothing on this path; the damage waits for the area system's own
        // rounds.
        EXPECT_TRUE(Kit.Health->Damages.empty());
        EXPECT_TRUE(Effects->Applied.empty());
        EXPECT_EQ(Aoe->GetSystemHashCode(), 1) << radius.Raw;
        // Two rounds carry the queued area through, with the kit stepped only in the second. The
        // hash reading 1 again, not 2, on the next pass shows that the first area was used up
        // here.
        Aoe->ScheduleJob();
        Aoe->FinishJob();
        Aoe->UpdateSystem();
        Aoe->ScheduleJob();
        Aoe->FinishJob();
        Kit.Step();
        Aoe->UpdateSystem();
    }
    // Radius 0 finds nobody; radius 2 finds the target.
    ASSERT_EQ(Kit.Health->Damages.size(), 1u);
    EXPECT_EQ(Kit.Health->Damages[0].Target, &target);
}

TEST_F(RangeProjectileTest, WithoutEffectsOnHitNeitherPathAppliesEffects) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& target = Kit.Add(CharacterGroup::Enemy, At(6, 0));
    RangeProjectileSettings settings;  // a missing ApplyEffectsOnHit reads as false
    Shot = Fire(source, target, F64::Neg1, At(6, 0), F64::Zero, settings);
    FlyAll();
    // Damage does not depend on the effects switch: the hit still lands once while nothing is
    // recorded as applied.
    EXPECT_EQ(Kit.Health->Damages.size(), 1u);
    EXPECT_TRUE(Effects->Applied.empty());
    EXPECT_FALSE(Shot->ApplyEffectsOnHit());
    EXPECT_FALSE(Shot->IsAddOneHeight());
    EXPECT_EQ(Shot->DefaultSphereRadius(), F64::Zero);
}

TEST_F(RangeProjectileTest, AfterTheWarAHitDealsNoDamageButStillReleases) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& target = Kit.Add(CharacterGroup::Enemy, At(6, 0));
    Shot = Fire(source, target, F64::Neg1);
    // The flag is cleared before the event goes out, so whatever the event triggers already finds
    // the war over. FlyAll is not needed, because publishing alone ends the flight.
    Kit.War->Running = false;
    Kit.Bus->Publish(EventWarManagerWarEnded());
    EXPECT_TRUE(Kit.Health->Damages.empty());
    // "Damage" is missing, yet the release and the announcement keep their usual order.
    EXPECT_EQ(Kit.Health->Journal, (std::vector<std::string>{"Deactivated alive=0", "ProjectileHit"}));
    EXPECT_FALSE(Shot->IsAlive);
    EXPECT_TRUE(Ballistics->Entries().empty());
}

TEST_F(RangeProjectileTest, ReleasingFromOutsideEndsTheFlightWithoutAHit) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& target = Kit.Add(CharacterGroup::Enemy, At(6, 0));
    Shot = Fire(source, target, F64::Neg1);
    // Ending the flight by hand removes the ballistic entry and clears the flag without going
    // through the hit.
    Shot->Release();
    EXPECT_FALSE(Shot->IsAlive);
    EXPECT_TRUE(Ballistics->Entries().empty());
    EXPECT_TRUE(Kit.Health->Damages.empty());
    // A direct raise still reaches the projectile.
    Shot->Ballistic->ForceHitEvent();
    // Release alone does not use up the hit, so this raise deals damage once. After a real hit, as
    // in the first test, the same call adds nothing.
    EXPECT_EQ(Kit.Health->Damages.size(), 1u);
}

TEST_F(RangeProjectileTest, ScatterIsDrawnOnlyWithoutAnAimPointAndTheHeightReplacesTheAimHeight) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& target = Kit.Add(CharacterGroup::Enemy, At(6, 0));
    const RangeProjectileSettings settings = SampleSettings();
    // A second default-built generator predicts the draws of the fixture's one. This works only
    // while both are drawn from in the same order and equally often.
    BattleRandom expected;
    const F64Vec3 scatter = expected.insideUnitSphere() * F64::Ratio10(3);
    Shot = Fire(source, target, F64::Neg1, std::nullopt, F64::Zero, settings);
    // The point is the target plus scatter within 0.3 plus one unit up. A target height of zero
    // means no replacement, so the scattered height stays.
    EXPECT_EQ(Shot->Ballistic->TargetPosition(), target.Position + scatter + F64Vec3::up);
    Shot->Release();

    // Ratio10(15) is 1.5. It overrides the height of the scattered point, while X and Z keep their
    // scatter.
    const F64 height = F64::Ratio10(15);
    const F64Vec3 scatter2 = expected.insideUnitSphere() * F64::Ratio10(3);
    Shot = Fire(source, target, F64::Neg1, std::nullopt, height, settings);
    const F64Vec3 aimed = target.Position + scatter2 + F64Vec3::up;
    EXPECT_EQ(Shot->Ballistic->TargetPosition(), F64Vec3(aimed.X(), height, aimed.Z()));
    Shot->Release();

    // A given aim point draws nothing and gets no extra metre, but still takes the height.
    Shot = Fire(source, target, F64::Neg1, F64Vec3(F64(5), F64(2), F64(1)), height, settings);
    // The aim (5, 2, 1) becomes (5, 1.5, 1): X and Z pass through unchanged and only the height is
    // replaced.
    EXPECT_EQ(Shot->Ballistic->TargetPosition(), F64Vec3(F64(5), height, F64(1)));
    // Equal next values prove that the third shot drew nothing; one extra draw would put the two
    // sequences out of step.
    EXPECT_EQ(Random->Next(), expected.Next());
    // The duration follows the distance to the corrected point at height 1.5, not to the aim that
    // was passed in.
    EXPECT_EQ(Shot->Ballistic->AnimationDuration,
              Pivot.BallisticSettings.DurationPerMeter * F64Vec3::Distance(source.Position, F64Vec3(F64(5), height, F64(1))));
    Shot->Release();
}

TEST(ProjectileBehaviourTypeConverterTest, CreatesEachKindWithItsSettingsApplied) {
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    // The delegate returns a table from kind to creator function, so a kind can be created only if
    // it has a row here.
    locator.Register(std::make_shared<ProjectileBehaviourTypeConverter::FactoryDelegate>([] {
        ProjectileBehaviourTypeConverter::Table table;
        table.Add(ProjectileBehaviourType::Range, [] { return std::make_shared<RangeProjectile>(); });
        return table;
    }));
    locator.Register<ProjectileBehaviourTypeConverter>();
    RangeProjectileSettings settings;
    settings.DefaultSphereRadius = F64::Two;
    settings.ApplyEffectsOnHit = true;
    const auto projectile =
        locator.GetInstance<ProjectileBehaviourTypeConverter>()->CreateFromEnum(ProjectileBehaviourType::Range, settings);
    ASSERT_NE(projectile, nullptr);
    EXPECT_EQ(projectile->DefaultSphereRadius(), F64::Two);
    EXPECT_TRUE(projectile->ApplyEffectsOnHit());
    EXPECT_FALSE(projectile->IsAddOneHeight());
    // None has no row, and the result is a null pointer, not an error, so callers have to check
    // for it.
    EXPECT_EQ(locator.GetInstance<ProjectileBehaviourTypeConverter>()->CreateFromEnum(ProjectileBehaviourType::None,
                                                                                     settings),
              nullptr);
}

}  // namespace
}  // namespace Battle
