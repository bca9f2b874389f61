// Roots: the one search around the landing point, the random pick into the caster's shared
// chain, the first shot of each chain and the errors of a caster's bad shot data.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AbilityKit.h"
#include "base/Exceptions.h"
#include "battle/combat/DefaultShootProjectileHelper.h"
#include "battle/combat/MachineStates.h"
#include "battle/combat/ProjectileBehaviourTypeConverter.h"
#include "battle/combat/RangeProjectile.h"
#include "battle/content/BallisticSharedDataRegistry.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/RangeProjectileSettings.h"
#include "battle/kit/FakeUnit.h"
#include "battle/systems/UnitRootsSystem.h"
#include "config/battle/AbilityRootsConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using TestKit::At;
using TestKit::Kind;

// Shoots nothing: the tests read the shots the system asks for.
class QuietShooter final : public DefaultShootProjectileHelper {
public:
    // Nothing is fetched from the locator, so the stub can stand in for the helper without any
    // projectile setup.
    void Initialize(IServiceLocator& /*locator*/) override {}
};

// Keeps the real search and random pick and replaces just the final step, so a test can read which
// unit would be shot, by whom and from where.
class RecordingRootsSystem final : public UnitRootsSystem {
public:
    void ShootProjectile(Unit& source, F64Vec3 startPosition, Unit& target) override {
        Shots.push_back({&source, startPosition, &target});
    }
    struct Shot {
        Unit* Source;
        F64Vec3 Start;
        Unit* Target;
    };
    // Collects across casts and is never cleared, so a size check after a second cast counts the
    // first one as well.
    std::vector<Shot> Shots;
};

// Shared setup for the search tests. Kit and Roots are members with their own initialisers, so
// both exist before the constructor body registers them.
struct RootsTest : ::testing::Test {
    RootsTest() {
        Kit.Locator.Register<DefaultShootProjectileHelper>(std::make_shared<QuietShooter>());
        // Registered under the base type that lookups use. The cast shares the same object, so the
        // test's own pointer still reaches Shots.
        Kit.Locator.Register<UnitRootsSystem>(std::static_pointer_cast<UnitRootsSystem>(Roots));
        // The result is dropped; the call is there to have the locator resolve the system before
        // the first cast.
        Kit.Locator.GetInstance<UnitRootsSystem>();
        Row = Kit.Locator.GetInstance<Model::Configs::IConfigManager>()->AbilityRootsTable()->Item("rootShaman_roots");
    }
    ~RootsTest() override {
        // A search that is still scheduled has to finish before the system is disposed of.
        Roots->FinishJob();
        Roots->Dispose();
    }

    Unit& Caster(F64Vec3 position) {
        Unit& unit = Kit.Place(CharacterGroup::Player, position);
        unit.SpecialAttackStateMachines.Add("roots", std::make_shared<RootsMachineState>(unit, *Row, Kit.Locator));
        return unit;
    }
    // Finds the state by its types, not by the "roots" key, and dereferences the result unchecked,
    // so the unit must come from Caster.
    static RootsMachineState& StateOf(Unit& unit) {
        return *AbilityManager::GetAbilityState<Model::Configs::AbilityRootsConfig, RootsMachineState>(unit);
    }
    // One area at the point, searched after the step and handled in the next.
    void Cast(Unit& caster, F64Vec3 point, int limit) {
        Roots->AddAoe(caster, nullptr, F64(4), point, CharacterGroup::Enemy, false, limit);
        // The order matters: this update takes in the new area, the job then searches it,
        // FinishJob makes the results available, and the second update picks the targets and
        // shoots.
        Roots->UpdateSystem();
        Roots->ScheduleJob();
        Roots->FinishJob();
        Roots->UpdateSystem();
    }
    // Returned as a set because the pick is random and the links' order cannot be predicted. Each
    // link is also checked to name this caster as its source.
    std::set<Unit*> Chained(Unit& caster) {
        std::set<Unit*> units;
        for (const auto& link : StateOf(caster).ProjectileInfos) {
            EXPECT_EQ(link.source, &caster);
            units.insert(link.target);
        }
        return units;
    }

    TestKit::AbilityKit Kit;
    std::shared_ptr<RecordingRootsSystem> Roots = std::make_shared<RecordingRootsSystem>();
    const Model::Configs::AbilityRootsConfig* Row = nullptr;
};

// Three of the five enemies qualify: two troops and the boss. The hero stands inside the area and
// is passed over, while the unit at (0, 30) is out of reach. With a limit of 5, that gives one
// shot and two links.
TEST_F(RootsTest, FewerEnemiesThanTheLimitAreAllChainedHeroesNeverBossesYes) {
    Unit& caster = Caster(At(0, 0));
    Unit& a = Kit.Place(CharacterGroup::Enemy, At(0, 10));
    Unit& b = Kit.Place(CharacterGroup::Enemy, At(1, 10));
    Unit& boss = Kit.Place(CharacterGroup::Enemy, At(-1, 10), Kind::Boss);
    Kit.Place(CharacterGroup::Enemy, At(0, 11), Kind::Hero);
    Kit.Place(CharacterGroup::Enemy, At(0, 30));
    Cast(caster, At(0, 10), 5);
    ASSERT_EQ(Roots->Shots.size(), 1u);
    EXPECT_EQ(Roots->Shots[0].Source, &caster);
    EXPECT_EQ(Roots->Shots[0].Start, caster.Position);
    std::set<Unit*> hit = Chained(caster);
    EXPECT_EQ(hit.size(), 2u);
    // Which of the three is shot first is random, so the shot's target joins the linked ones and
    // the whole set is compared.
    hit.insert(Roots->Shots[0].Target);
    EXPECT_EQ(hit, (std::set<Unit*>{&a, &b, &boss}));
    // The area lived for its one search.
    EXPECT_EQ(Roots->GetSystemHashCode(), 0);
}

// Five enemies and a limit of 3 give one shot plus two waiting links. Only the counts are checked,
// since the choice is random.
TEST_F(RootsTest, TheLimitCapsThePickAndAnEmptyAreaShootsNothing) {
    Unit& caster = Caster(At(0, 0));
    for (int x = -2; x <= 2; ++x) {
        Kit.Place(CharacterGroup::Enemy, At(x, 10));
    }
    Cast(caster, At(0, 10), 3);
    EXPECT_EQ(Roots->Shots.size(), 1u);
    EXPECT_EQ(StateOf(caster).ProjectileInfos.size(), 2u);

    Unit& lonely = Caster(At(50, 0));
    Cast(lonely, At(50, 10), 3);
    // Still the single shot of the first caster: the empty area added none and left the new
    // caster's chain empty.
    EXPECT_EQ(Roots->Shots.size(), 1u);
    EXPECT_TRUE(StateOf(lonely).ProjectileInfos.empty());
}

// The chain works as a queue. The waiting unit at (0, 40) lies outside the area, so it can be shot
// only from the chain. The cast makes the queue [waiting, fresh], shoots the front and leaves
// fresh.
TEST_F(RootsTest, ANewCastAppendsBehindTheWaitingLinksAndShootsTheFirstWaitingOne) {
    Unit& caster = Caster(At(0, 0));
    Unit& waiting = Kit.Place(CharacterGroup::Enemy, At(0, 40));
    Unit& fresh = Kit.Place(CharacterGroup::Enemy, At(0, 10));
    StateOf(caster).ProjectileInfos.push_back({&waiting, &caster});
    Cast(caster, At(0, 10), 3);
    ASSERT_EQ(Roots->Shots.size(), 1u);
    EXPECT_EQ(Roots->Shots[0].Target, &waiting);
    ASSERT_EQ(StateOf(caster).ProjectileInfos.size(), 1u);
    EXPECT_EQ(StateOf(caster).ProjectileInfos[0].target, &fresh);
}

// A projectile of another kind that never flies.
class Arrow final : public RangeProjectile {
public:
    // Does nothing, because only the object's type matters to the test that creates it.
    void SetContentBallistics(const BallisticSharedDataPivot&, F64Vec3, FixMath::F64Quat, Unit*, Unit*, F64,
                              std::optional<F64Vec3>, std::optional<F64>) override {}
};

// Calls the real system's ShootProjectile directly, with no search, and gives each case its own
// kit and registry so that no data carries over.
TEST(RootsShotTest, ACasterWithoutARootsShotFailsNamingItsKey) {
    enum class Data { None, OtherPivot, NoProjectile, Arrow };
    struct Case {
        const char* name;
        Data data;
        std::string message;
    };
    const std::vector<Case> cases{
        {"no ballistic data", Data::None, "Could not find ballistic data for 'rooter'"},
        {"no range_roots pivot", Data::OtherPivot, "Could not find ballistic data pivot 'range_roots' for 'rooter'"},
        {"pivot without a projectile", Data::NoProjectile,
         "UnitRootsSystem: invalid projectile type in unit source [rooter]"},
        {"pivot of another kind", Data::Arrow, "UnitRootsSystem: invalid projectile type in unit source [rooter]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestKit::AbilityKit kit;
        auto ballistics = std::make_shared<BallisticSharedDataRegistry>();
        kit.Locator.Register<IBattleConfigManagerDataProvider>(
            std::make_shared<BattleConfigManagerFileDataProvider>(EMBER_SOURCE_DIR "/data/battle/Configs"));
        kit.Locator.Register<BallisticSharedDataRegistry>(ballistics);
        // The table turns the Range behaviour into an Arrow, which gives the last case a
        // projectile that exists but is of the wrong kind.
        kit.Locator.Register(std::make_shared<ProjectileBehaviourTypeConverter::FactoryDelegate>([] {
            ProjectileBehaviourTypeConverter::Table table;
            table.Add(ProjectileBehaviourType::Range, [] { return std::make_shared<Arrow>(); });
            return table;
        }));
        kit.Locator.Register<ProjectileBehaviourTypeConverter>();
        kit.Locator.Register<DefaultShootProjectileHelper>();
        auto roots = std::make_shared<UnitRootsSystem>();
        kit.Locator.Register<UnitRootsSystem>(roots);
        kit.Locator.GetInstance<UnitRootsSystem>();
        Unit& caster = kit.Place(CharacterGroup::Player, At(0, 0));
        // This key must equal the one used for the registry entry below, and it is also the name
        // expected in the messages.
        caster.Config = std::make_shared<TestKit::FakeUnit>("rooter");
        Unit& enemy = kit.Place(CharacterGroup::Enemy, At(0, 10));

        BallisticSharedData data;
        BallisticSharedDataPivot pivot;
        // Only the Arrow case fills in the pivot. NoProjectile leaves it at its defaults, and both
        // end in the same message.
        if (c.data == Data::Arrow) {
            pivot.ProjectileBehaviourType = ProjectileBehaviourType::Range;
            pivot.ProjectileSettings = std::make_shared<RangeProjectileSettings>();
        }
        // OtherPivot files the pivot under a different key, so the caster has data but no
        // range_roots entry.
        data.Pivots.SetItem(c.data == Data::OtherPivot ? "range" : "range_roots", pivot);
        // For None the data is built but never stored, so the lookup fails at its first stage.
        if (c.data != Data::None) {
            ballistics->Set("rooter", data);
        }
        try {
            roots->ShootProjectile(caster, caster.Position, enemy);
            // Non-fatal, unlike FAIL, so the checks and Dispose below still run and the remaining
            // cases follow.
            ADD_FAILURE() << "no error";
        } catch (const Ember::ArgumentException& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
        // Nothing half done: no flight is kept.
        EXPECT_EQ(roots->GetSystemHashCode(), 0);
        roots->Dispose();
    }
}

}  // namespace
}  // namespace Battle
