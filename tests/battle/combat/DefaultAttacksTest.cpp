// The melee hit (direct, or one area hit centred on the attacker), the ranged shot through
// the shooting helper with its shoot event, and where the piercing shots aim.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../kit/AreaKit.h"
#include "../kit/CombatKit.h"
#include "../kit/FakeUnit.h"
#include "battle/combat/BallisticSystem.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/DefaultShootProjectileHelper.h"
#include "battle/combat/MeleeAttackService.h"
#include "battle/combat/ProjectileBehaviourTypeConverter.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/combat/RangeAttackService.h"
#include "battle/combat/RangePierceAttackService.h"
#include "battle/combat/RangeProjectile.h"
#include "battle/content/BallisticSharedDataRegistry.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/world/BusEvents.h"
#include "config/battle/AbilityFakeConfig.h"
#include "config/battle/AbilityMeleeConfig.h"
#include "config/battle/AbilityPiercingRangeConfig.h"
#include "config/battle/AbilityRangeConfig.h"
#include "config/battle/AbilityRangeStunConfig.h"
#include "config/battle/ForcedStatValues.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;
using ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventRangeAttackServiceShoot;

// Records each area hit instead of queueing it.
class RecordingAreas final : public UnitAreaOfEffectSystem {
public:
    struct Area {
        F64 Amount;
        F64 Radius;
        F64Vec3 Centre;
        CharacterGroup Group;
        F64 Stun;
        std::optional<std::string> Type;
        int32_t Angle;
        bool CheckRadius;
        bool TargetIsBoss;
        bool HasEffects;
    };
    // Left empty because the recorder uses no services; AddAoe below just stores its arguments.
    void Initialize(IServiceLocator& /*locator*/) override {}
    void AddAoe(F64 effectAmount, F64 radius, F64Vec3 position, Unit& /*source*/, CharacterGroup targetGroup,
                F64 stunTime, std::optional<std::string> attackType, bool /*isDefaultAttack*/,
                AttackMachineState* /*state*/, F64 /*unmodifiedDamage*/, int32_t aoeAngle,
                std::optional<std::string_view> /*hitEffectTemplate*/, bool /*isSendHitEvent*/,
                const Model::Configs::EffectConfig* sourceEffect, const Model::Configs::EffectConfig* targetEffect,
                bool isCheckUnitsRadius, bool /*isHeal*/, bool targetIsBoss) override {
        // Filled by position, so the order must match the fields of Area. Both effect pointers
        // fold into one flag that is true when either is given.
        Areas.push_back({effectAmount, radius, position, targetGroup, stunTime, attackType, aoeAngle,
                         isCheckUnitsRadius, targetIsBoss, sourceEffect != nullptr || targetEffect != nullptr});
    }
    std::vector<Area> Areas;
};

struct DefaultAttacksTest : ::testing::Test {
    DefaultAttacksTest() {
        // By the time this body runs, the members with initializers exist, so the shared doubles
        // can be registered. Registration comes before a test asks the locator for an attack
        // service.
        TestKit::RegisterAttackStateServices(Kit.Locator);
        Kit.Locator.Register<IBattleService>(War);
        // The cast makes the base class the registered type, so a service asking for the area
        // system receives the recorder.
        Kit.Locator.Register<UnitAreaOfEffectSystem>(std::static_pointer_cast<UnitAreaOfEffectSystem>(Areas));
        // The path is relative, so the tests must run from a directory that contains
        // data/battle/Configs.
        Kit.Locator.Register<IBattleConfigManagerDataProvider>(
            std::make_shared<BattleConfigManagerFileDataProvider>("data/battle/Configs"));
        Kit.Locator.Register<BallisticSharedDataRegistry>(Ballistics);
        // The table is empty, so no behaviour kind is mapped to a projectile. The shooting test
        // depends on this for its null result.
        Kit.Locator.Register(std::make_shared<ProjectileBehaviourTypeConverter::FactoryDelegate>(
            [] { return ProjectileBehaviourTypeConverter::Table{}; }));
        Kit.Locator.Register<ProjectileBehaviourTypeConverter>();
        Kit.Locator.Register<DefaultShootProjectileHelper>();
        Kit.Locator.Register<MeleeAttackService>();
        Kit.Locator.Register<RangeAttackService>();
        Kit.Locator.Register<RangePierceAttackService>();
        Kit.Bus->Subscribe<EventRangeAttackServiceShoot>(this, &DefaultAttacksTest::OnShoot);
    }
    ~DefaultAttacksTest() override {
        // Takes the same object and method as the subscription, so the bus holds no handler into a
        // destroyed fixture.
        Kit.Bus->Unsubscribe<EventRangeAttackServiceShoot>(this, &DefaultAttacksTest::OnShoot);
    }

    void OnShoot(EventRangeAttackServiceShoot& e) {
        // One line per shot: shooter, pivot key, and whether a projectile came with it, as in
        // "shoot testArcher range none".
        Kit.Journal.push_back("shoot " + Kit.Names[e.Source] + " " + e.ParametersKey +
                              (e.Projectile == nullptr ? " none" : " projectile"));
    }

    // A unit of a keyed row, so the ballistic data can find it.
    Unit& Make(const std::string& name, CharacterGroup group) {
        Unit& unit = Kit.Make(group, name);
        // Replaces the row the kit gave the unit with one keyed by the name, which is the key the
        // shooting test registers its ballistic data under.
        auto row = std::make_shared<TestKit::FakeUnit>(name);
        unit.Config = row;
        return unit;
    }

    Unit& MakeMelee(const std::string& name, const std::string& ability, CharacterGroup group) {
        Unit& unit = Make(name, group);
        // The looked-up row is dereferenced at once, so the ability must exist in the melee table.
        // The state refers back to the unit, which is why the unit is made first.
        unit.DefaultAttackState =
            std::make_shared<MeleeMachineState>(unit, *Kit.Configs->AbilityMeleeTable()->Item(ability), Kit.Locator);
        return unit;
    }

    TestKit::CombatKit Kit;
    std::shared_ptr<TestKit::FakeWar> War = std::make_shared<TestKit::FakeWar>();
    std::shared_ptr<RecordingAreas> Areas = std::make_shared<RecordingAreas>();
    std::shared_ptr<BallisticSharedDataRegistry> Ballistics = std::make_shared<BallisticSharedDataRegistry>();
    Model::Configs::AbilityFakeConfig Fake;
};

// Compares each axis with a tolerance of 1e-4, since aim points come from normalized or rotated
// directions and need not be exact in fixed point.
void ExpectNear(F64Vec3 actual, F64Vec3 expected) {
    EXPECT_NEAR(actual.X().Float(), expected.X().Float(), 1e-4);
    EXPECT_NEAR(actual.Y().Float(), expected.Y().Float(), 1e-4);
    EXPECT_NEAR(actual.Z().Float(), expected.Z().Float(), 1e-4);
}

TEST_F(DefaultAttacksTest, MeleeStatesTakeTheirRowsDurationsReachAndAttack) {
    Unit& unit = MakeMelee("knight", "strike_1", CharacterGroup::Player);
    const auto& state = static_cast<MeleeMachineState&>(*unit.DefaultAttackState);
    // Both sides come from a float such as 0.8f, so the expected value must go through the same
    // conversion for exact equality to hold.
    EXPECT_EQ(state.AttackDuration(), F64::FromFloat(0.8f));
    EXPECT_EQ(state.AttackRange(), F64::FromFloat(1.5f));
    EXPECT_EQ(state.MinAttackDistance(), F64::FromFloat(0.5f));
    EXPECT_FALSE(state.UseDefaultTarget);
    EXPECT_EQ(state.Attack(), 10);
    EXPECT_EQ(state.AoeRadius(), F64::Zero);
    EXPECT_FALSE(state.CanAttackKilledTarget());

    Model::Configs::AbilityRangeConfig bow;
    bow.SetAttack(7);
    bow.SetAoeRadius(2);
    bow.SetAttackRange(6.0f);
    RangeMachineState range(unit, static_cast<const Model::Configs::IAbilityRangeConfig&>(bow), Kit.Locator);
    EXPECT_EQ(range.AoeRadius(), F64::Two);
    EXPECT_EQ(range.AttackRange(), F64::FromInt(6));
    // Differs from the melee state above: a ranged state may still attack a target that has been
    // killed.
    EXPECT_TRUE(range.CanAttackKilledTarget());
    // The state took its radius when it was built, so raising the row from 2 to 5 afterwards
    // leaves it at 2.
    bow.SetAoeRadius(5);
    EXPECT_EQ(range.AoeRadius(), F64::Two);

    Model::Configs::AbilityRangeStunConfig stun;
    stun.SetAttack(4);
    RangeMachineState stunning(unit, stun, stun, Kit.Locator);
    // The stun row has no range set here, and the state reports 999 with no area radius. The one
    // row is passed for both constructor parameters.
    EXPECT_EQ(stunning.AttackRange(), F64::FromInt(999));
    EXPECT_EQ(stunning.AoeRadius(), F64::Zero);
    EXPECT_EQ(stunning.Attack(), 4);
}

TEST_F(DefaultAttacksTest, DirectMeleeHitAppliesBothEffectsThenDealsTheOwnStatesDamage) {
    Kit.RecordHealth();
    Unit& knight = MakeMelee("knight", "strike_1", CharacterGroup::Player);
    Unit& orc = MakeMelee("orc", "strike_1", CharacterGroup::Enemy);
    // No attack type is given, yet the damage below arrives as "Melee". The amount 25 is dealt as
    // passed, while the unmodified damage is the state's own attack value of 10.
    DefaultAttackParameters hit(&knight, &orc, F64(25), std::nullopt, false);
    Kit.Locator.GetInstance<MeleeAttackService>()->PerformAttack(hit);

    // The two effects go opposite ways: "calm" lands on the attacker with the orc as the other
    // party, "stunned" on the orc with the knight as the other party.
    EXPECT_TRUE(knight.EffectContainer.HasEffect("calm", &orc));
    EXPECT_TRUE(orc.EffectContainer.HasEffect("stunned", &knight));
    ASSERT_EQ(Kit.Damages.size(), 1u);
    EXPECT_EQ(Kit.Damages[0].DamageAmount, F64(25));
    EXPECT_EQ(Kit.Damages[0].DamageType, "Melee");
    EXPECT_EQ(Kit.Damages[0].State, knight.DefaultAttackState.get());
    EXPECT_EQ(Kit.Damages[0].UnmodifiedDamage, F64(10));
    EXPECT_TRUE(Kit.Damages[0].IsDefaultAttack);
    EXPECT_TRUE(Areas->Areas.empty());

    // The long form's state, flag and unmodified damage do not reach a direct hit.
    Kit.Locator.GetInstance<MeleeAttackService>()->PerformAttack(
        knight, &orc, F64(3), 0, 0, "Venom", nullptr, nullptr, false, orc.DefaultAttackState.get(), F64(99));
    // The call passed the orc's state, false and 99; the hit still carries the knight's state,
    // true and 10.
    EXPECT_EQ(Kit.Damages[1].State, knight.DefaultAttackState.get());
    EXPECT_EQ(Kit.Damages[1].UnmodifiedDamage, F64(10));
    EXPECT_TRUE(Kit.Damages[1].IsDefaultAttack);
    // The type is the argument that does get through: "Venom" takes the place of "Melee".
    EXPECT_EQ(Kit.Damages[1].DamageType, "Venom");
}

TEST_F(DefaultAttacksTest, WideMeleeQueuesOneAreaHitOnTheAttackerWithoutEffects) {
    // Recording has to be on for the empty damage list at the end to prove anything.
    Kit.RecordHealth();
    Unit& knight = MakeMelee("knight", "sweep_1", CharacterGroup::Player);
    // Moved away from the orc, so the centre check can tell the attacker's position from the
    // target's.
    knight.Position = F64Vec3(F64::Two, F64::Zero, F64::One);
    Unit& orc = MakeMelee("orc", "strike_1", CharacterGroup::Enemy);
    DefaultAttackParameters hit(&knight, &orc, F64(25), std::nullopt, true);
    Kit.Locator.GetInstance<MeleeAttackService>()->PerformAttack(hit);

    ASSERT_EQ(Areas->Areas.size(), 1u);
    const auto& area = Areas->Areas[0];
    EXPECT_EQ(area.Amount, F64(25));
    EXPECT_EQ(area.Radius, F64::Two);
    EXPECT_EQ(area.Centre, knight.Position);
    EXPECT_EQ(area.Group, CharacterGroup::Enemy);
    EXPECT_EQ(area.Stun, F64::Zero);
    // No type was passed in the parameters, so "Cleave" shows that a missing type is filled in for
    // an area hit as well.
    EXPECT_EQ(area.Type, "Cleave");
    EXPECT_EQ(area.Angle, 90);
    EXPECT_TRUE(area.CheckRadius);
    EXPECT_FALSE(area.TargetIsBoss);
    // Dealing the damage is left to the area system, so with the recorder in its place no unit is
    // hurt and neither effect is applied.
    EXPECT_TRUE(Kit.Damages.empty());
    EXPECT_FALSE(knight.EffectContainer.HasEffect("calm", &orc));
    EXPECT_FALSE(orc.EffectContainer.HasEffect("stunned", &knight));
}

TEST_F(DefaultAttacksTest, ShootingNeedsBallisticDataAndThePivotAndAnnouncesEvenWithoutAProjectile) {
    Unit& archer = Make("testArcher", CharacterGroup::Player);
    Unit& orc = Make("orc", CharacterGroup::Enemy);
    auto& helper = *Kit.Locator.GetInstance<DefaultShootProjectileHelper>();
    // Keeps the long argument list in one place, so the calls below differ only in the pivot key.
    const auto shoot = [&](const std::string& key) {
        return helper.ShootProjectile(key, archer, &orc, F64::One, F64::Zero, 0, F64::Zero, "Range", nullptr, nullptr,
                                      true, nullptr, F64::One, std::nullopt, std::nullopt, false, std::nullopt);
    };
    // Caught by hand because the parameter name and the full message are checked, not just the
    // exception type. The failure line is reached only if nothing was thrown.
    try {
        shoot("range");
        ADD_FAILURE() << "no error";
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "source");
        EXPECT_STREQ(error.what(), "Could not find ballistic data for 'testArcher'");
    }
    // Registering data with just a "range" pivot gets past the first lookup, so asking for
    // "volley" now fails at the second one.
    BallisticSharedData data;
    data.Pivots.SetItem("range", BallisticSharedDataPivot{});
    Ballistics->Set("testArcher", data);
    try {
        shoot("volley");
        ADD_FAILURE() << "no error";
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        EXPECT_STREQ(error.what(), "Could not find ballistic data pivot 'volley' for 'testArcher'");
    }
    // A pivot whose kind makes no projectile.
    const auto result = shoot("range");
    // A missing projectile is a normal result, not an error, and the pivot key is still returned
    // to the caller.
    EXPECT_EQ(result.Projectile, nullptr);
    EXPECT_EQ(result.ProjectileParametersKey, "range");
    // The helper publishes nothing itself. The event comes from the service called next, so the
    // journal must still be empty here.
    EXPECT_TRUE(Kit.Journal.empty());

    Kit.Locator.GetInstance<RangeAttackService>()->ShootProjectile(
        "range", archer, &orc, F64::One, F64::Zero, 0, F64::Zero, std::nullopt, nullptr, nullptr, true, nullptr,
        F64::One, std::nullopt, std::nullopt, false, std::nullopt);
    EXPECT_EQ(Kit.Journal, (std::vector<std::string>{"shoot testArcher range none"}));
}

TEST_F(DefaultAttacksTest, LaunchPointTurnsThePivotWithTheShooter) {
    BallisticSharedDataPivot pivot;
    pivot.Pivot = F64Vec3(F64::Zero, F64::One, F64::Two);
    const F64Quat facingRight = F64Quat::FromAxisAngle(F64Vec3(F64::Zero, F64::One, F64::Zero), F64(90));
    const auto [position, rotation] = DefaultShootProjectileHelper::GetPivotPositionAndRotation(
        F64Vec3(F64(10), F64::Zero, F64::Zero), facingRight, pivot);
    // A quarter turn about the up axis carries the pivot's forward 2 over to x, so the launch
    // point is about (12, 1, 0).
    const F64Vec3 expected = F64Vec3(F64(10), F64::Zero, F64::Zero) + facingRight * pivot.Pivot;
    EXPECT_EQ(position, expected);
    // Quaternion products depend on order: the pivot's rotation stands to the left of the
    // shooter's, and the ballistic system's own turn is applied to the result.
    EXPECT_EQ(rotation, BallisticSystem::GetBallisticSystemRotation(pivot.Rotation * facingRight));
}

TEST_F(DefaultAttacksTest, PiercingShotAimsThroughTheTargetOrStraightAhead) {
    Unit& archer = Make("archer", CharacterGroup::Player);
    Unit& orc = Make("orc", CharacterGroup::Enemy);
    Model::Configs::AbilityPiercingRangeConfig row;
    PiercingAoeMachineState state(archer, row, Kit.Locator);
    auto& pierce = *Kit.Locator.GetInstance<RangePierceAttackService>();

    // No target is set yet, so the aim lies straight ahead along z.
    ExpectNear(pierce.GetTargetPosition(state), F64Vec3(F64::Zero, F64::Zero, F64(71)));
    state.SetTarget(&orc);
    // The orc still stands where the archer does, so there is no direction between them and the
    // result must be the same as without a target.
    ExpectNear(pierce.GetTargetPosition(state), F64Vec3(F64::Zero, F64::Zero, F64(71)));
    orc.Position = F64Vec3(F64(10), F64::Zero, F64::Zero);
    // With the orc at x = 10 the aim is x = 80, which is 70 past the target, so the shot passes
    // through it instead of stopping there.
    ExpectNear(pierce.GetTargetPosition(state), F64Vec3(F64(80), F64::Zero, F64::Zero));
}

}  // namespace
}  // namespace Battle
