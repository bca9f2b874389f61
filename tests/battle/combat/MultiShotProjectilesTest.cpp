// The projectile kinds that fire further projectiles through the ranged attack service: what
// each extra shot carries, where it aims, when it goes and which random draws it takes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/combat/Ballistic.h"
#include "battle/combat/BallisticSystem.h"
#include "battle/combat/DefaultShootProjectileHelper.h"
#include "battle/combat/ProjectileBehaviourTypeConverter.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/combat/Projectiles.h"
#include "battle/combat/RangeAttackService.h"
#include "battle/content/BallisticSharedDataRegistry.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kit/AreaKit.h"
#include "battle/kit/BallisticKit.h"
#include "battle/kit/CombatKit.h"
#include "battle/kit/FakeUnit.h"
#include "battle/world/EffectService.h"
#include "battle/world/Modifiers.h"
#include "battle/world/MoveService.h"
#include "battle/world/StatService.h"
#include "config/battle/ForcedStatValues.h"

namespace Battle {
namespace {

using ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventProjectileHit;
using ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventRangeAttackServiceShoot;
using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec2;
using FixMath::F64Vec3;
using Model::Configs::EffectConfig;
using TestKit::At;

// Fires projectiles that launch further projectiles through the ranged attack service and checks
// what those extra shots carry, where they aim and when they leave. Shooter files a unit's pivots
// in the shared registry under the unit's key, Shoot launches the "range" pivot, and StepUntil
// moves the clock until timed shots have gone. OnShoot copies a shot's values the moment it is
// announced, and the tests read them back from Shots, with the order of events in Journal. Random
// draws are checked by copying the generator before a launch and replaying the expected draws on
// the copy. Area hits and look requests go to recording doubles, so they change no unit.
struct Area {
    F64 Amount;
    F64 Radius;
    F64Vec3 Centre;
    // True only if both effects arrived; a hit with just one of them counts as false.
    bool WithEffects;
};

class RecordingAreas final : public UnitAreaOfEffectSystem {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    void AddAoe(F64 effectAmount, F64 radius, F64Vec3 position, Unit& /*source*/, CharacterGroup /*targetGroup*/,
                F64 /*stunTime*/, std::optional<std::string> /*attackType*/, bool /*isDefaultAttack*/,
                AttackMachineState* /*state*/, F64 /*unmodifiedDamage*/, int32_t /*aoeAngle*/,
                std::optional<std::string_view> /*hitEffectTemplate*/, bool /*isSendHitEvent*/,
                const EffectConfig* sourceEffect, const EffectConfig* targetEffect, bool /*isCheckUnitsRadius*/,
                bool /*isHeal*/, bool /*targetIsBoss*/) override {
        Areas.push_back({effectAmount, radius, position, sourceEffect != nullptr && targetEffect != nullptr});
    }
    // The volley test does not clear this list between its cases and expects it empty after each
    // carrier's hit, so an area hit left over from an earlier case would fail it.
    std::vector<Area> Areas;
};

class RecordingLooks final : public MoveService {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    // Stores the requested point and leaves the unit as it is, so a test checks the request and
    // not a rotation.
    void LookAt(Unit& /*unit*/, F64Vec3 point) override { Looks.push_back(point); }
    std::vector<F64Vec3> Looks;
};

// Adds a fixed time, so the order of two modifiers shows in the result.
class AddAspd final : public IAspdModifier {
public:
    explicit AddAspd(F64 extra) : extra_(extra) {}
    F64 ModifyAspd(F64 duration) const override { return duration + extra_; }
    bool OnlyDefaultAttack() const override { return false; }
    std::string ToString() const override { return "AddAspd"; }

private:
    F64 extra_;
};

// One announced shot as it was when it left.
struct Shot {
    std::string Pivot;
    // Shared ownership keeps the projectile usable after the launch, so a test can still force its
    // hit later.
    std::shared_ptr<RangeProjectile> Projectile;
    F64 Amount;
    F64 Unmodified;
    F64 Radius;
    F64 Stun;
    // The ballistic's final target point, with the scatter already added if there was one.
    F64Vec3 Aim;
    // Battle time at the announcement; subtracting the time taken before Shoot gives the delay of
    // an extra shot.
    F64 Time;
};

// Members are destroyed in reverse order: Shots drops its projectiles before State goes, which
// they point to without owning it, and Kit goes last because the others lean on its services.
struct MultiShotProjectilesTest : ::testing::Test {
    MultiShotProjectilesTest() {
        Kit.Locator.Register<StatService>();
        Kit.Locator.Register<EffectService>();
        Kit.Locator.Register<BattleRandom>(Random);
        // Cast to the base type so the double is found under the type that the combat code asks
        // for.
        Kit.Locator.Register<UnitAreaOfEffectSystem>(std::static_pointer_cast<UnitAreaOfEffectSystem>(Areas));
        // The table turns a pivot's kind into a projectile class. It holds just the kinds that
        // these tests put on pivots, so a test with another kind has to add its factory here.
        TestKit::RegisterBallisticServices(Kit.Locator, Registry, [] {
            ProjectileBehaviourTypeConverter::Table table;
            table.Add(ProjectileBehaviourType::Range, [] { return std::make_shared<RangeProjectile>(); });
            table.Add(ProjectileBehaviourType::ClericMulti, [] { return std::make_shared<ClericMultiProjectile>(); });
            table.Add(ProjectileBehaviourType::MultiRange, [] { return std::make_shared<MultiRangeProjectile>(); });
            table.Add(ProjectileBehaviourType::TwiceShotRange,
                      [] { return std::make_shared<TwiceShotRangeProjectile>(); });
            return table;
        });
        Kit.Locator.Register<RangeAttackService>();
        Kit.Locator.Register<IMoveService>(std::static_pointer_cast<IMoveService>(Looks));
        Ballistics = Kit.Locator.GetInstance<BallisticSystem>();
        Kit.Bus->Subscribe<EventRangeAttackServiceShoot>(this, &MultiShotProjectilesTest::OnShoot);
        Kit.Bus->Subscribe<EventProjectileHit>(this, &MultiShotProjectilesTest::OnProjectileHit);
        // This state belongs to a unit of its own, not to the shooters that the tests add later.
        // The shots only have to pass the pointer on unchanged.
        State = std::make_unique<TestKit::TestAttackState>(Kit.Add(CharacterGroup::Player, At(0, 0)), Kit.Ability,
                                                           Kit.Locator);
    }
    ~MultiShotProjectilesTest() override {
        // Flights still listed hold their projectiles: land them.
        const std::vector<BallisticData> pending = Ballistics->Entries();
        // Runs over the copy taken above, so a landing that alters the live list cannot disturb
        // the loop. The handlers are still subscribed here and may write to Journal, which is why
        // unsubscribing comes after.
        for (const BallisticData& entry : pending) {
            entry.Ballistic->ForceHitEvent();
        }
        Kit.Bus->Unsubscribe<EventRangeAttackServiceShoot>(this, &MultiShotProjectilesTest::OnShoot);
        Kit.Bus->Unsubscribe<EventProjectileHit>(this, &MultiShotProjectilesTest::OnProjectileHit);
        // Comes last, so no ballistic job is left running when the members are destroyed.
        Ballistics->FinishJob();
    }

    // Runs inside the launch, main shot and extra shots alike. The expectations below mirror the
    // fixed arguments in Shoot, so they prove that an extra shot inherits effects, state, attack
    // type and the default attack flag from the shot that fired it. Change one side and the other
    // must follow.
    void OnShoot(EventRangeAttackServiceShoot& e) {
        RangeProjectile& p = *e.Projectile;
        // shared_from_this needs a projectile that is already owned by a shared pointer, which the
        // factories above provide. The ballistic must exist by now too, since its target point is
        // read.
        Shots.push_back({e.ParametersKey, p.shared_from_this(), p.EffectAmount, p.UnmodifiedDamage, p.AoeRadius,
                         p.StunTime, p.Ballistic->TargetPosition(), Kit.Time->time});
        EXPECT_EQ(p.SourceEffect, Effect("calm")) << e.ParametersKey;
        EXPECT_EQ(p.TargetEffect, Effect("stunned")) << e.ParametersKey;
        EXPECT_EQ(p.State, State.get()) << e.ParametersKey;
        EXPECT_TRUE(p.IsDefaultAttack) << e.ParametersKey;
        EXPECT_EQ(p.AttackType, "Holy") << e.ParametersKey;
        Journal.push_back("shoot " + e.ParametersKey);
    }
    void OnProjectileHit(EventProjectileHit& /*e*/) { Journal.push_back("hit"); }

    // Shots are compared with this result by address, so both sides must come from the same config
    // table.
    const EffectConfig* Effect(const std::string& key) const { return Configs->EffectTable()->Item(key); }

    // A shooter whose ballistic data holds the main pivot and plain pivots of the given names.
    Unit& Shooter(const std::string& key, ProjectileBehaviourType kind, std::shared_ptr<RangeProjectileSettings> main,
                  const std::vector<std::string>& plain, int32_t aoeRadius = 2) {
        Unit& unit = Kit.Add(CharacterGroup::Player, At(0, 0));
        // The key given here must equal the one passed to Registry->Set below, because the pivots
        // are looked up by the unit's key.
        unit.Config = std::make_shared<TestKit::FakeUnit>(key);
        // The area radius is the one value that tests vary. The default 2 comes back as the radius
        // of the volley's spheres, and 3 or 0 as the radius of the arrow rain's circle.
        unit.Stats = std::make_shared<Model::Configs::ForcedStatValues>(
            1, 1, 100, 0, F64::Zero, F64::Zero, aoeRadius, F64::Zero, 0, F64::Zero, F64::Zero, 0,
            std::vector<Model::Configs::IAbility*>{}, nullptr, nullptr, 0, 0);
        BallisticSharedData data;
        BallisticSharedDataPivot pivot;
        // A tenth of a second per metre: the 7.2 metres or so from (0, 0) to (6, 4) alone give
        // about 0.7 seconds of flight.
        pivot.BallisticSettings.DurationPerMeter = F64::Ratio10(1);
        // The kind picks the projectile class, and the settings must be of the class which that
        // projectile expects; the last test shows the error when they are not.
        pivot.ProjectileBehaviourType = kind;
        pivot.ProjectileSettings = std::move(main);
        data.Pivots.SetItem("range", pivot);
        for (const auto& name : plain) {
            BallisticSharedDataPivot extra;
            extra.BallisticSettings.DurationPerMeter = F64::Ratio10(1);
            // Extra shots are of the plain kind, so they launch nothing themselves and the shot
            // counts in the tests stay exact.
            extra.ProjectileBehaviourType = ProjectileBehaviourType::Range;
            auto plainSettings = std::make_shared<RangeProjectileSettings>();
            // Lets an extra shot's hit carry its effects, which the second arrow's area hit is
            // checked for.
            plainSettings->ApplyEffectsOnHit = true;
            extra.ProjectileSettings = plainSettings;
            data.Pivots.SetItem(name, extra);
        }
        // Tests that call this in a loop reuse the key and rely on the new data replacing the old.
        Registry->Set(key, data);
        return unit;
    }

    Unit& Target() { return Kit.Add(CharacterGroup::Enemy, At(6, 4)); }

    // Without an aim point the main shot scatters and takes one draw from the generator; with one
    // it takes none.
    std::shared_ptr<RangeProjectile> Shoot(Unit& source, Unit& target,
                                           std::optional<F64Vec3> aim = std::nullopt) {
        return Kit.Locator.GetInstance<RangeAttackService>()->ShootProjectile(
            "range", source, &target, F64(100), F64::Neg1, 0, F64::One, std::string("Holy"), Effect("calm"),
            Effect("stunned"), true, State.get(), F64(10), aim, std::nullopt, false, std::nullopt);
    }

    // Tests the condition before stepping, so it does not step at all if the condition already
    // holds. It gives up silently after the limit, by default 100 steps of 1/20 second or 5
    // seconds, so callers must assert the result themselves.
    void StepUntil(const std::function<bool()>& done, int limit = 100) {
        for (int step = 0; step < limit && !done(); ++step) {
            Kit.Step();
        }
    }

    TestKit::AreaKit Kit;
    std::shared_ptr<Model::Configs::IConfigManager> Configs = TestKit::CombatConfigManager();
    // The same object that the locator hands out, so copying it just before a launch predicts the
    // launch's draws.
    std::shared_ptr<BattleRandom> Random = std::make_shared<BattleRandom>();
    std::shared_ptr<RecordingAreas> Areas = std::make_shared<RecordingAreas>();
    std::shared_ptr<RecordingLooks> Looks = std::make_shared<RecordingLooks>();
    std::shared_ptr<BallisticSharedDataRegistry> Registry = std::make_shared<BallisticSharedDataRegistry>();
    std::shared_ptr<BallisticSystem> Ballistics;
    // The state every shot carries.
    std::unique_ptr<TestKit::TestAttackState> State;
    std::vector<Shot> Shots;
    std::vector<std::string> Journal;
};

std::shared_ptr<ClericMultiProjectileSettings> Volley(std::optional<int32_t> spheres) {
    auto settings = std::make_shared<ClericMultiProjectileSettings>();
    // Asks whether a count was given, not whether it is above zero: an explicit 0 is still
    // written, while nullopt leaves the field untouched.
    if (spheres) {
        settings->NumSmallSpheres = *spheres;
    }
    // With two small spheres this makes them due 0.3 and 0.6 seconds after the launch.
    settings->DelayBetweenSmallSpheres = F64::Ratio10(3);
    return settings;
}

TEST_F(MultiShotProjectilesTest, VolleySplitsTheAmountOverItsSpheresAndFiresThemOnTimers) {
    struct Case {
        std::optional<int32_t> Spheres;
        // Expected pivots in firing order. Their number is also the divisor of the amount, because
        // the main sphere takes a share like the small ones.
        std::vector<std::string> Pivots;
    };
    // Left out of the settings, the count is 0, not the constructor's 3.
    const std::vector<Case> cases{
        {std::nullopt, {"sphere_main"}},
        {0, {"sphere_main"}},
        {2, {"sphere_main", "sphere_small_1", "sphere_small_2"}},
    };
    for (const auto& c : cases) {
        Shots.clear();
        Journal.clear();
        Looks->Looks.clear();
        Unit& cleric = Shooter("cleric", ProjectileBehaviourType::ClericMulti, Volley(c.Spheres),
                               {"sphere_main", "sphere_small_1", "sphere_small_2"});
        // Raised by one metre so the look point shows whose height it takes: (6, 1, 4) has the
        // cleric's height, while the target stands at 0.
        cleric.Position = F64Vec3(F64::Zero, F64::One, F64::Zero);
        Unit& target = Target();
        const F64 start = Kit.Time->time;
        auto carrier = Shoot(cleric, target);
        // Turned to the target at its own height; nothing else leaves within the launch.
        EXPECT_EQ(Looks->Looks, (std::vector<F64Vec3>{F64Vec3(F64(6), F64::One, F64(4))}));
        EXPECT_EQ(Journal, (std::vector<std::string>{"shoot range"}));
        // The carrier's hit deals nothing, yet releases and announces; the spheres still go.
        carrier->Ballistic->ForceHitEvent();
        EXPECT_TRUE(Areas->Areas.empty());
        EXPECT_TRUE(Kit.Health->Damages.empty());
        EXPECT_FALSE(carrier->IsAlive);
        EXPECT_EQ(Journal, (std::vector<std::string>{"shoot range", "hit"}));

        // One more than the pivots, because the carrier itself is the first entry in Shots.
        StepUntil([&] { return Shots.size() == c.Pivots.size() + 1; });
        // One further step lets a surplus sphere that is due straight away show up in the count.
        Kit.Step();
        ASSERT_EQ(Shots.size(), c.Pivots.size() + 1) << c.Pivots.size();
        // Two small spheres make three parts: 100 becomes 33.33 for each, cut off at the last raw
        // digit, so the parts add up to slightly less than 100.
        const int32_t parts = static_cast<int32_t>(c.Pivots.size());
        for (size_t i = 0; i < c.Pivots.size(); ++i) {
            const Shot& sphere = Shots[i + 1];
            EXPECT_EQ(sphere.Pivot, c.Pivots[i]);
            // Raw division: the remainder is lost.
            EXPECT_EQ(sphere.Amount.Raw, F64(100).Raw / parts) << sphere.Pivot;
            EXPECT_EQ(sphere.Unmodified.Raw, F64(10).Raw / parts) << sphere.Pivot;
            EXPECT_EQ(sphere.Radius, F64::Two) << sphere.Pivot;
            EXPECT_EQ(sphere.Stun, F64::Zero) << sphere.Pivot;
            // The main sphere at the next timer update; the others at the first step whose time
            // reaches i × delay.
            if (i == 0) {
                // The main sphere has no delay of its own but still goes through a timer, so it
                // leaves one step of 1/20 second after the launch and not within it.
                EXPECT_EQ(sphere.Time, start + F64::One / 20);
                continue;
            }
            const F64 due = F64::Ratio10(3) * static_cast<int32_t>(i);
            // Together with the next check this pins the sphere to one step: its time has reached
            // the due time, and the step before had not. An exact comparison would be brittle,
            // since summed fixed-point steps can end a hair beside 0.3.
            EXPECT_GE(sphere.Time - start, due) << sphere.Pivot;
            EXPECT_LT(sphere.Time - start - F64::One / 20, due) << sphere.Pivot;
        }
    }
}

TEST_F(MultiShotProjectilesTest, ArrowRainDrawsOneCirclePerArrowAfterTheMainShotsScatter) {
    // With radius 0 an arrow still draws its circle and multiplies it by zero, so it aims exactly
    // at the target while the generator moves on just as far as with radius 3.
    for (const int32_t radius : {3, 0}) {
        Shots.clear();
        auto settings = std::make_shared<MultiRangeProjectileSettings>();
        settings->NumVisualArrows = 3;
        settings->ProjectilePivotKey = "particleArrow";
        Unit& archer = Shooter("archer", ProjectileBehaviourType::MultiRange, settings, {"particleArrow"}, radius);
        Unit& target = Target();
        // Copied after the setup and right before the launch, so both generators start from the
        // same state.
        BattleRandom expected = *Random;
        Shoot(archer, target);
        expected.insideUnitSphere();
        // The arrows leave within the main shot, so they are announced before it.
        ASSERT_EQ(Shots.size(), 4u);
        EXPECT_EQ(Shots[3].Pivot, "range");
        // The main shot keeps its full amount; unlike the volley, the rain does not split it.
        EXPECT_EQ(Shots[3].Amount, F64(100));
        EXPECT_EQ(Shots[3].Unmodified, F64(10));
        const F64 r = F64::FromInt(radius);
        for (size_t i = 0; i < 3; ++i) {
            const F64Vec2 c = expected.insideUnitCircle() * r;
            EXPECT_EQ(Shots[i].Pivot, "particleArrow");
            // The circle lies on the ground: its second coordinate becomes Z, and the height stays
            // that of the target.
            EXPECT_EQ(Shots[i].Aim, target.Position + F64Vec3(c.X(), F64::Zero, c.Y())) << radius;
            // The arrows are only for show: no damage, although they keep the area radius and, as
            // OnShoot checks, the effects.
            EXPECT_EQ(Shots[i].Amount, F64::Zero);
            EXPECT_EQ(Shots[i].Unmodified, F64::Zero);
            EXPECT_EQ(Shots[i].Radius, r);
            EXPECT_EQ(Shots[i].Stun, F64::Zero);
            if (radius == 0) {
                EXPECT_EQ(Shots[i].Aim, target.Position);
            }
        }
        // No scatter of their own: the arrows took exactly one circle each.
        EXPECT_EQ(Random->Next(), expected.Next());
    }

    // Left out, no visual arrows.
    Shots.clear();
    // This unit has no arrow pivot, so an attempt to fire one would throw and not merely raise the
    // count.
    Unit& archer = Shooter("plainArcher", ProjectileBehaviourType::MultiRange,
                           std::make_shared<MultiRangeProjectileSettings>(), {});
    Shoot(archer, Target());
    EXPECT_EQ(Shots.size(), 1u);
}

TEST_F(MultiShotProjectilesTest, SecondArrowWaitsTheModifiedDelayThenCarriesOnlyTheEffects) {
    // A given aim point serves both arrows without a draw; without one, each arrow draws its own
    // scatter at the moment it leaves.
    for (const bool withAim : {true, false}) {
        Shots.clear();
        Journal.clear();
        Areas->Areas.clear();
        auto settings = std::make_shared<TwiceShotRangeProjectileSettings>();
        settings->SecondArrowPivot = "secondArrow";
        settings->SecondArrowDelay = F64::Ratio10(5);
        Unit& archer = Shooter("twinArcher", ProjectileBehaviourType::TwiceShotRange, settings, {"secondArrow"});
        // In insertion order: (0.5 + 0.1) × 2 = 1.2, not 0.5 × 2 + 0.1.
        archer.AspdModifiers.Add("slow", std::make_shared<AddAspd>(F64::Ratio10(1)));
        archer.AspdModifiers.Add("haste", std::make_shared<MultiplyAspdModifier>(true, F64::Two));
        // Worked out in the same order as the modifiers, so fixed-point rounding matches too.
        const F64 delay = (F64::Ratio10(5) + F64::Ratio10(1)) * F64::Two;
        Unit& target = Target();
        const std::optional<F64Vec3> aim = withAim ? std::optional<F64Vec3>(At(7, 7)) : std::nullopt;
        BattleRandom expected = *Random;
        const F64 start = Kit.Time->time;
        // The unchecked cast relies on the factory table, which builds this class for this pivot
        // kind.
        auto first = std::static_pointer_cast<TwiceShotRangeProjectile>(Shoot(archer, target, aim));
        // Subscribing after the launch is early enough, because the second arrow waits for its
        // timer.
        auto raised = first->OnSecondArrowShoot.Subscribe([this] { Journal.push_back("second arrow"); });
        if (!withAim) {
            expected.insideUnitSphere();
        }
        // Takes one number from both generators, so they stay in step for the second comparison
        // further down.
        EXPECT_EQ(Random->Next(), expected.Next());
        EXPECT_EQ(Shots.size(), 1u);

        StepUntil([&] { return Shots.size() == 2; });
        ASSERT_EQ(Shots.size(), 2u);
        const Shot& second = Shots[1];
        EXPECT_EQ(second.Pivot, "secondArrow");
        EXPECT_GE(second.Time - start, delay);
        EXPECT_LT(second.Time - start - F64::One / 20, delay);
        // The event follows the second arrow's own launch. There is no "hit" in the list, so the
        // first arrow has not landed yet.
        EXPECT_EQ(Journal, (std::vector<std::string>{"shoot range", "shoot secondArrow", "second arrow"}));
        EXPECT_EQ(second.Amount, F64::Zero);
        // Zero even though the shooter's area radius is 2: the second arrow does not take it from
        // the stats.
        EXPECT_EQ(second.Radius, F64::Zero);
        EXPECT_EQ(second.Stun, F64::Zero);
        EXPECT_EQ(second.Unmodified, F64::Zero);
        if (withAim) {
            EXPECT_EQ(second.Aim, At(7, 7));
        } else {
            // Its own scatter, drawn when it went.
            expected.insideUnitSphere();
        }
        EXPECT_EQ(Random->Next(), expected.Next());

        // An area hit of amount 0 that still carries the effects.
        second.Projectile->Ballistic->ForceHitEvent();
        ASSERT_EQ(Areas->Areas.size(), 1u);
        EXPECT_EQ(Areas->Areas[0].Amount, F64::Zero);
        EXPECT_EQ(Areas->Areas[0].Radius, F64::Zero);
        EXPECT_TRUE(Areas->Areas[0].WithEffects);
    }
}

TEST_F(MultiShotProjectilesTest, BadPivotsFailNamingThePivotAndTheUnit) {
    // Settings of the wrong class.
    Unit& cleric = Shooter("cleric", ProjectileBehaviourType::ClericMulti, std::make_shared<RangeProjectileSettings>(),
                           {});
    Unit& target = Target();
    // Caught by hand because the text of the message is checked, not just the type of the error.
    try {
        Shoot(cleric, target);
        // Reached only if the launch did not throw; without it a missing error would pass
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const Ember::InvalidCastException& error) {
        // The projectile's own complaint follows a prefix with the pivot and the unit, which the
        // projectile's text alone does not name.
        EXPECT_STREQ(error.what(),
                     "Ballistic data pivot 'range' for 'cleric': ClericMultiProjectile: the pivot's projectile "
                     "settings are not \"ClericMulti\"");
    }
    // A rain arrow's pivot the unit lacks.
    auto settings = std::make_shared<MultiRangeProjectileSettings>();
    // One arrow is needed to reach the lookup; with the count left at its default the missing
    // pivot goes unnoticed, as in the arrow rain test.
    settings->NumVisualArrows = 1;
    settings->ProjectilePivotKey = "particleArrow";
    Unit& archer = Shooter("archer", ProjectileBehaviourType::MultiRange, settings, {});
    try {
        Shoot(archer, target);
        ADD_FAILURE() << "no error";
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        // The failure comes from the inner launch, so it names the arrow's pivot and not "range".
        EXPECT_STREQ(error.what(), "Could not find ballistic data pivot 'particleArrow' for 'archer'");
    }
}

}  // namespace
}  // namespace Battle
