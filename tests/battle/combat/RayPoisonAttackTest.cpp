// The poison ray: its state, the instant shot through the shooting helper, the poison that
// follows unless the target carries the restriction, and the errors of bad data.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../kit/CombatKit.h"
#include "../kit/FakeUnit.h"
#include "../kit/FakeWar.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/DamageOverTimeService.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/DefaultShootProjectileHelper.h"
#include "battle/combat/ProjectileBehaviourTypeConverter.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/combat/Projectiles.h"
#include "battle/combat/RayPoisonAttackService.h"
#include "battle/content/BallisticSharedDataRegistry.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "config/battle/AbilityRayPoisonConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventRayPoisonAttackServiceShoot;

// A projectile of another kind that never flies.
class Grounded final : public RangeProjectile {
public:
    // The empty body keeps the projectile out of the air and leaves it without a ballistic. The
    // fixture hands this type out for the Range kind, to give the attack a projectile that exists
    // but is not a poison ray.
    void SetContentBallistics(const BallisticSharedDataPivot&, FixMath::F64Vec3, FixMath::F64Quat, Unit*, Unit*, F64,
                              std::optional<FixMath::F64Vec3>, std::optional<F64>) override {}
};

// The shot's single-target hit never reaches the area system.
class NoAreas final : public UnitAreaOfEffectSystem {
public:
    // Skips the base setup, so the type can be registered without the services that setup would
    // ask for.
    void Initialize(IServiceLocator& /*locator*/) override {}
};

// Wires the poison attack to config tables read from disk and to ballistic data that each test can
// swap. Kit.Journal gathers health, stat and effect entries together with the shot event, which
// makes their order testable.
struct RayPoisonAttackTest : ::testing::Test {
    RayPoisonAttackTest() {
        TestKit::RegisterAttackStateServices(Kit.Locator);
        Kit.Locator.Register<IBattleService>(std::make_shared<TestKit::FakeWar>());
        Kit.Locator.Register<UnitAreaOfEffectSystem>(std::make_shared<NoAreas>());
        // The path is relative, so the tests must run from a directory where it resolves. The
        // expected numbers below come from the rows in that folder.
        Kit.Locator.Register<IBattleConfigManagerDataProvider>(
            std::make_shared<BattleConfigManagerFileDataProvider>("data/battle/Configs"));
        // The fixture keeps its own pointer to the registered registry, so a later call to Pivot
        // changes what the attack service finds.
        Kit.Locator.Register<BallisticSharedDataRegistry>(Ballistics);
        Kit.Locator.Register(std::make_shared<ProjectileBehaviourTypeConverter::FactoryDelegate>([] {
            ProjectileBehaviourTypeConverter::Table table;
            // Range yields the wrong type and None has no row at all; the bad-data cases depend on
            // both.
            table.Add(ProjectileBehaviourType::Range, [] { return std::make_shared<Grounded>(); });
            table.Add(ProjectileBehaviourType::RayPoison, [] { return std::make_shared<RayPoisonProjectile>(); });
            return table;
        }));
        Kit.Locator.Register<ProjectileBehaviourTypeConverter>();
        Kit.Locator.Register<DefaultShootProjectileHelper>();
        Kit.Locator.Register<DamageOverTimeService>();
        Kit.Locator.Register<AbilityManager>();
        Kit.Locator.Register<RayPoisonAttackService>();
        Kit.Bus->Subscribe<EventRayPoisonAttackServiceShoot>(this, &RayPoisonAttackTest::OnShoot);
        Pivot(ProjectileBehaviourType::RayPoison, std::make_shared<RayPoisonProjectileSettings>());
    }
    ~RayPoisonAttackTest() override {
        Kit.Bus->Unsubscribe<EventRayPoisonAttackServiceShoot>(this, &RayPoisonAttackTest::OnShoot);
    }

    // The shot is over once the attack returns: what it carried is read now.
    void OnShoot(EventRayPoisonAttackServiceShoot& e) {
        // The cast gives null for another projectile kind as well as for a null pointer, and the
        // restriction is then recorded as null too.
        const auto* projectile = dynamic_cast<RayPoisonProjectile*>(e.Projectile);
        Shots.push_back({e.Source, projectile != nullptr, projectile ? projectile->Restriction : nullptr});
        Kit.Journal.push_back("shoot " + e.ParametersKey);
    }

    struct Shot {
        Unit* Source;
        bool IsRayPoison;
        // Points at the config row itself, so a test can compare it with the table's entry by
        // address.
        const Model::Configs::AbilityRestrictionConfig* Restriction;
    };

    // Builds fresh data with a single pivot and stores it under "witch", replacing what was there.
    // The key "range" is the one the attack looks up, and it comes back in the shot event as
    // "shoot range".
    void Pivot(ProjectileBehaviourType kind, std::shared_ptr<RangeProjectileSettings> settings) {
        BallisticSharedData data;
        BallisticSharedDataPivot pivot;
        pivot.ProjectileBehaviourType = kind;
        pivot.ProjectileSettings = std::move(settings);
        data.Pivots.SetItem("range", pivot);
        Ballistics->Set("witch", data);
    }

    Unit& Witch(const std::string& row = "venom_1") {
        Unit& unit = Kit.Make(CharacterGroup::Player, "witch");
        // The config name picks the ballistic data, so it has to match the name used in Pivot.
        unit.Config = std::make_shared<TestKit::FakeUnit>("witch");
        // The looked-up row is dereferenced at once, so the name must exist in the table. The
        // state refers to that row and does not copy it, as the first test checks by address.
        unit.DefaultAttackState = std::make_shared<RayPoisonMachineState>(
            unit, *Kit.Configs->AbilityRayPoisonTable()->Item(row), Kit.Locator);
        return unit;
    }

    void Swing(Unit& witch, Unit& target) {
        // The state gets its target before the attack runs, and the parameters name the same one.
        witch.DefaultAttackState->SetTarget(&target);
        // 25 is the damage the shot deals, chosen apart from the row's attack value of 9 so that
        // the two can be told apart.
        DefaultAttackParameters parameters(&witch, &target, F64(25), std::nullopt, false);
        Kit.Locator.GetInstance<RayPoisonAttackService>()->PerformAttack(parameters);
    }

    // Returns the service's live list by reference, so a check always sees its current contents.
    const std::vector<std::shared_ptr<DotContext>>& Dots() {
        return Kit.Locator.GetInstance<DamageOverTimeService>()->CurrentDots();
    }

    TestKit::CombatKit Kit;
    std::shared_ptr<BallisticSharedDataRegistry> Ballistics = std::make_shared<BallisticSharedDataRegistry>();
    std::vector<Shot> Shots;
};

TEST_F(RayPoisonAttackTest, StateTakesItsRowsDurationsReachAndAttack) {
    Unit& witch = Witch();
    const auto& state = static_cast<const RayPoisonMachineState&>(*witch.DefaultAttackState);
    // The comparison has no tolerance, so the expected value goes through the same float 1.1f,
    // rounding included.
    EXPECT_EQ(state.AttackDuration(), F64::FromFloat(1.1f));
    EXPECT_EQ(state.AttackRange(), F64::FromFloat(6.5f));
    EXPECT_EQ(state.MinAttackDistance(), F64(3));
    EXPECT_EQ(state.Attack(), 9);
    EXPECT_EQ(state.AoeRadius(), F64::Zero);
    EXPECT_TRUE(state.CanAttackKilledTarget());
    EXPECT_FALSE(state.UseDefaultTarget);
    // Same address, not just equal content: the state exposes the table's own row.
    EXPECT_EQ(&state.Config(), Kit.Configs->AbilityRayPoisonTable()->Item("venom_1"));
}

TEST_F(RayPoisonAttackTest, SwingHitsWithinTheShotAnnouncesItThenPoisonsTheTarget) {
    // Both recorders start before the swing, so nothing it raises is missing from the journal.
    Kit.RecordHealth();
    Kit.RecordStatsAndEffects();
    Unit& witch = Witch();
    Unit& target = Kit.Make(CharacterGroup::Enemy, "orc");
    Swing(witch, target);

    // The shot carries no effects; the poison applies the ability's two.
    EXPECT_EQ(Kit.Journal, (std::vector<std::string>{"damaged orc 25", "shoot range", "applied calm", "stat stun 0->1",
                                                     "applied stunned"}));
    const Damage& shot = Kit.Damages[0];
    EXPECT_EQ(shot.Source, &witch);
    EXPECT_EQ(shot.DamageType, "Venom");
    EXPECT_TRUE(shot.IsDefaultAttack);
    EXPECT_EQ(shot.State, witch.DefaultAttackState.get());
    // The unmodified damage is the state's attack of 9, while the amount dealt is the 25 passed to
    // Swing.
    EXPECT_EQ(shot.UnmodifiedDamage, F64(9));
    ASSERT_EQ(Shots.size(), 1u);
    EXPECT_EQ(Shots[0].Source, &witch);
    EXPECT_TRUE(Shots[0].IsRayPoison);
    // The restriction travels on the projectile as the table's own "ungrabbable" row.
    EXPECT_EQ(Shots[0].Restriction, Kit.Configs->AbilityRestrictionTable()->Item("ungrabbable"));

    ASSERT_EQ(Dots().size(), 1u);
    const DotContext& dot = *Dots()[0];
    // The poison keeps the address of the state's ability, so that state must stay alive as long
    // as the poison uses it.
    EXPECT_EQ(dot.DotConfig, &witch.DefaultAttackState->Ability());
    EXPECT_EQ(dot.Target, &target);
    EXPECT_EQ(dot.Source, &witch);
    // Four damage, three times, half a unit of time apart: 12 in total if every tick lands. None
    // of it derives from the shot's 25.
    EXPECT_EQ(dot.Damage, 4);
    EXPECT_EQ(dot.Interval, F64::Half);
    EXPECT_EQ(dot.DamageCount, 3);
    EXPECT_EQ(dot.DamageType, "Venom");
    EXPECT_TRUE(dot.IsDefaultAttack);
    EXPECT_EQ(dot.State, witch.DefaultAttackState.get());
    EXPECT_EQ(dot.UnmodifiedDamage, F64(4));
}

TEST_F(RayPoisonAttackTest, ARestrictedTargetTakesTheShotButNoPoisonAndUnknownIdsReadAsNone) {
    Kit.RecordHealth();
    Unit& witch = Witch();
    Unit& guarded = Kit.Make(CharacterGroup::Enemy, "golem");
    // This stat is what makes the target restricted for "venom_1"; the orc of the previous test
    // has no such stat and is poisoned.
    guarded.StatContainer.AddStat("boss", 1);
    Swing(witch, guarded);
    // The restriction holds back only the poison, so the shot itself is still counted once.
    EXPECT_EQ(Kit.Damages.size(), 1u);
    EXPECT_TRUE(Dots().empty());

    // Neither an unknown restriction nor an unknown info row stops the poison.
    Unit& stranger = Witch("venom_unknown");
    Swing(stranger, guarded);
    // The first swing added nothing, so this single entry belongs to the second one.
    ASSERT_EQ(Dots().size(), 1u);
    // With no info row found, both effects are null and the poison is still created.
    EXPECT_EQ(Dots()[0]->SourceEffect, nullptr);
    EXPECT_EQ(Dots()[0]->TargetEffect, nullptr);
}

TEST_F(RayPoisonAttackTest, BadDataFailsWithTheMessageNamingTheUnit) {
    Unit& witch = Witch();
    Unit& target = Kit.Make(CharacterGroup::Enemy, "orc");
    // Arrange breaks the data just before the swing; Name labels the failing case in the output.
    struct Case {
        const char* Name;
        std::function<void()> Arrange;
        std::string Message;
    };
    const std::string wrongKind = "RayPoisonAttackService: invalid projectile type in unit source [witch]";
    // The cases run in order on one witch and nothing is restored between them. The first three
    // each replace the data stored under "witch"; the last renames the unit's config to "hermit",
    // for which no data was set, so it must stay last or later cases would look up the wrong name.
    const std::vector<Case> cases{
        {"another kind", [this] { Pivot(ProjectileBehaviourType::Range, std::make_shared<RangeProjectileSettings>()); },
         wrongKind},
        {"no projectile", [this] { Pivot(ProjectileBehaviourType::None, std::make_shared<RangeProjectileSettings>()); },
         wrongKind},
        {"no pivot", [this] { Ballistics->Set("witch", BallisticSharedData{}); },
         "Could not find ballistic data pivot 'range' for 'witch'"},
        {"no ballistic data", [&witch] { witch.Config = std::make_shared<TestKit::FakeUnit>("hermit"); },
         "Could not find ballistic data for 'hermit'"},
    };
    for (const auto& c : cases) {
        c.Arrange();
        // Each case has its own try block, and the failures recorded are not fatal, so one wrong
        // case does not hide the others.
        try {
            Swing(witch, target);
            // Reached only when Swing returns normally, which means that the bad data went
            // unnoticed.
            ADD_FAILURE() << c.Name << ": no error";
        } catch (const Ember::Exception& error) {
            EXPECT_EQ(error.Message(), c.Message) << c.Name;
        }
    }
    // After four failed swings there is neither poison nor a shot event, so each error is raised
    // before the attack gets that far.
    EXPECT_TRUE(Dots().empty());
    EXPECT_TRUE(Shots.empty());
}

}  // namespace
}  // namespace Battle
