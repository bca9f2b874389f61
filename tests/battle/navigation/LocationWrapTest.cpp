// The battle's location: loading the "locations" document into the crowd, the mode's
// location key, army frames, flag bounds, boss-area points and hero placement points.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../kit/BattleTestKit.h"
#include "base/Exceptions.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/LocationSharedDataRegistry.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/navigation/BossUnitsSphereAreaMath.h"
#include "battle/navigation/ILocationSkinService.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/setup/CellManager.h"
#include "battle/setup/HeroPointsManager.h"
#include "battle/world/IBattleService.h"
#include "battle/world/IBossManager.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "math/F64Quat.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec2;
using FixMath::F64Vec3;
using Meta::Modes::BattleMode;

// Only the battle mode varies here; the other answers are fixed or empty.
class StubBattleService final : public IBattleService {
public:
    const Meta::Modes::BattleInfo* GetBattleInfo() const override { return nullptr; }
    CharacterGroup WinnerGroup() const override { return CharacterGroup::Player; }
    BattleMode CurrentBattleMode() const override { return Mode; }
    bool IsWarRunning() const override { return false; }
    void SetupContext(std::shared_ptr<BattleContext> /*context*/) override {}
    void StartWar() override {}
    int32_t PlayerUnitsCount() const override { return 0; }
    int32_t EnemyUnitsCount() const override { return 0; }
    F64Vec3 FlagPosition() const override { return F64Vec3::Zero(); }
    void SetFlagPosition(F64Vec3 /*position*/) override {}
    BattleResult CancelWar() override { return {}; }
    void FreeResources() override {}

    // Public so that a test can set it apart from the mode passed to the load call, and so tell
    // which of the two an error message names.
    BattleMode Mode = BattleMode::Campaign;
};

// Each getter returns a pointer to a row owned by this object, so the rows live as long as the
// fake; the fixture holds it for the whole test. The campaign row carries its location in the
// template id, the others in their key.
class FakeSkins final : public ILocationSkinService {
public:
    FakeSkins() {
        campaign.SetLocationTemplateId("location_ember_valley");
        auto key = [](::Model::Configs::ResourceBundleTemplateConfig& row, const char* value) { row.SetKey(value); };
        key(missions, "missions_location");
        key(hard, "hard_location");
        key(arena, "location_arena");
        key(boss, "location_ash_golem_lair");
        key(library, "library_location");
    }
    const ::Model::Configs::CampaignLocationSkinConfig* GetSelectedCampaignSkin() override { return &campaign; }
    const ::Model::Configs::ResourceBundleTemplateConfig* GetMissionsSkin() override { return &missions; }
    const ::Model::Configs::ResourceBundleTemplateConfig* GetMissionsSkinHard() override { return &hard; }
    const ::Model::Configs::ResourceBundleTemplateConfig* GetArenaSkin() override { return &arena; }
    const ::Model::Configs::ResourceBundleTemplateConfig* GetHonorHuntSkin(const std::string& bossId) override {
        // Kept so a test can check which boss id the location code asked for.
        AskedBoss = bossId;
        return &boss;
    }
    const ::Model::Configs::ResourceBundleTemplateConfig* GetLibrarySkin() override { return &library; }

    std::string AskedBoss;

private:
    ::Model::Configs::CampaignLocationSkinConfig campaign;
    ::Model::Configs::ResourceBundleTemplateConfig missions, hard, arena, boss, library;
};

// Supplies the boss id that the location code is expected to pass on to the skin service.
class FakeBossSeason final : public IBossManager {
public:
    std::string BossId() override { return "ash_golem"; }
};

// A location wrap over the bundled document. The missions, hard-missions and library keys
// of the fake skins are not in it, so loading them fails with the missing-key error.
struct LocationWrapTest : ::testing::Test, TestKit::BattleKit {
    // The shared members below are initialized before this body runs, so the services registered
    // here are the same objects the tests inspect. The wrap is registered and resolved last, once
    // everything it may look up is in place.
    LocationWrapTest() {
        Locator.Register<IBattleService>(Battles);
        Locator.Register<LocationSharedDataRegistry>(std::make_shared<LocationSharedDataRegistry>(
            std::make_shared<BattleConfigManagerFileDataProvider>(EMBER_SOURCE_DIR "/data/battle/Configs")));
        Locator.Register<BattleRandom>(Random);
        Locator.Register<IParallelJob::ParallelJobFactory>(ParallelJob::Factory());
        Locator.Register<NavigationSystem>(Navigation);
        Locator.Register<ILocationSkinService>(Skins);
        Locator.Register<IBossManager>(std::make_shared<FakeBossSeason>());
        Locator.Register<LocationWrap>();
        Location = Locator.GetInstance<LocationWrap>();
    }

    std::shared_ptr<StubBattleService> Battles = std::make_shared<StubBattleService>();
    // Default-built, like the replay generators in the tests, so both yield the same sequence as
    // long as they make the same draws. GoogleTest builds a new fixture for each test, so no draws
    // carry over.
    std::shared_ptr<BattleRandom> Random = std::make_shared<BattleRandom>();
    std::shared_ptr<NavigationSystem> Navigation = std::make_shared<NavigationSystem>();
    std::shared_ptr<FakeSkins> Skins = std::make_shared<FakeSkins>();
    std::shared_ptr<LocationWrap> Location;
};

TEST_F(LocationWrapTest, TheBundledDocumentHoldsThePlainArenaBossAndFlyOnlyLocations) {
    auto registry = Locator.GetInstance<LocationSharedDataRegistry>();
    const LocationSharedData* boss = registry->Get("location_ash_golem_lair");
    ASSERT_NE(boss, nullptr);
    for (const char* group : {"Away", "Pull", "Puddle", "Melee", "Range"}) {
        ASSERT_NE(boss->GetSphereGroup(group), nullptr) << group;
        EXPECT_FALSE(boss->GetSphereGroup(group)->Areas.empty()) << group;
    }
    // Reading index 1 relies on the group having at least two areas; the random point test below
    // draws between exactly these.
    EXPECT_EQ(boss->GetSphereGroup("Range")->Areas[1].DegreesTo, F64(40));
    EXPECT_EQ(boss->GetCharacterGroup(CharacterGroup::Enemy)->Group, CharacterGroup::Enemy);
    const LocationSharedData* valley = registry->Get("location_ember_valley");
    ASSERT_NE(valley, nullptr);
    EXPECT_EQ(valley->GetNavigation(NavMeshType::Normal)->Width, F64(40));
    EXPECT_EQ(valley->NavigationObstacles.size(), 2u);
    ASSERT_NE(registry->Get("location_arena"), nullptr);
    const LocationSharedData* pass = registry->Get("location_cinder_pass");
    ASSERT_NE(pass, nullptr);
    // A navigation type the location lacks comes back as null rather than as an error. The loading
    // test depends on this location having no Normal entry.
    EXPECT_EQ(pass->GetNavigation(NavMeshType::Normal), nullptr);
    EXPECT_NE(pass->GetNavigation(NavMeshType::Fly), nullptr);
}

TEST_F(LocationWrapTest, LoadingSetsOrRemovesTheNavigationBoundsAndReplacesTheObstacles) {
    // Far outside the bounds used here, so clamping it reveals the bounds in force: a moved point
    // gives their corner, an unmoved one means there are none.
    const F64Vec2 far(F64(100), F64(-100));
    // Stands for what an earlier location left behind; the count of two after loading shows that
    // it is gone.
    Navigation->addObstacle(ObstacleRef::Circle(F64Vec2(F64(50), F64(50)), F64::One));
    Location->LoadLocationData("location_ember_valley");
    const auto& obstacles = Navigation->obstacles();
    ASSERT_EQ(obstacles.size(), 2u);
    EXPECT_EQ(obstacles[0]->position, F64Vec2(F64(8), F64(3)));
    // The raw value has 32 fraction bits: 6442450944 / 2^32 = 1.5.
    EXPECT_EQ(obstacles[0]->radius, F64::FromRaw(6442450944));  // 1.5
    // A loaded obstacle must have the same outline as one built directly from its centre and
    // radius.
    EXPECT_EQ(obstacles[0]->vertices, ObstacleRef::Circle(F64Vec2(F64(8), F64(3)), obstacles[0]->radius)->vertices);
    EXPECT_EQ(obstacles[1]->position, F64Vec2(F64(-10), F64(-4)));
    EXPECT_EQ(obstacles[1]->radius, F64(2));
    Location->LoadLocationData("location_ash_golem_lair");
    // Half the size either side of the offset: x stops at 0 + 20 and z at 5 - 30 = -25.
    EXPECT_EQ(Location->GetCurrentSharedData()->LocationName, "Ash Golem's Lair");
    // Width 40, height 60 around the offset (0, 5).
    EXPECT_EQ(Navigation->ClampPosition(far), F64Vec2(F64(20), F64(-25)));
    Location->LoadLocationData("location_cinder_pass");
    EXPECT_EQ(Navigation->ClampPosition(far), far);
    // Without a Normal entry the bounds go; the obstacles are still replaced.
    ASSERT_EQ(Navigation->obstacles().size(), 1u);
    EXPECT_EQ(Navigation->obstacles()[0]->radius, F64(3));
}

TEST_F(LocationWrapTest, AnUnknownKeyFailsAndLeavesNoLocation) {
    Location->LoadLocationData("location_arena");
    // A valid location is loaded first to show that the failed load drops it instead of keeping
    // it. After that, a bounds query has no data to work with and throws.
    EXPECT_THROW(Location->LoadLocationData("nowhere"), Ember::KeyNotFoundException);
    EXPECT_EQ(Location->GetCurrentSharedData(), nullptr);
    EXPECT_THROW(Location->IsPointWithinBounds(F64Vec3::Zero()), Ember::InvalidOperationException);
}

TEST_F(LocationWrapTest, ModesMapToTheirSkinsLocationKeys) {
    struct Case {
        BattleMode mode;
        const char* location;  // null: the key is the fake's own, not in the document
    };
    const Case cases[] = {
        {BattleMode::Campaign, "Ember Valley"},    {BattleMode::EditorSimulation, "Ember Valley"},
        {BattleMode::Replay, "Ember Valley"},      {BattleMode::TestBattle, "Ember Valley"},
        {BattleMode::AutoTest, "Ember Valley"},    {BattleMode::Arena, "Cinder Arena"},
        {BattleMode::HonorHunt, "Ash Golem's Lair"}, {BattleMode::AutoTestBoss, "Ash Golem's Lair"},
        {BattleMode::Missions, nullptr},           {BattleMode::MissionsHard, nullptr},
        {BattleMode::Library, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        if (c.location == nullptr) {
            // The missing-key error shows that the mode is supported and got as far as the lookup;
            // an unsupported mode throws a different type.
            EXPECT_THROW(Location->LoadLocationData(c.mode), Ember::KeyNotFoundException);
            continue;
        }
        Location->LoadLocationData(c.mode);
        EXPECT_EQ(Location->GetCurrentSharedData()->LocationName, c.location);
    }
    // The boss is the boss season's, not the battle's.
    EXPECT_EQ(Skins->AskedBoss, "ash_golem");
}

// The battle's mode and the mode passed in differ on purpose. The message has to say Arena, which
// is none of the modes in the loop, so it can only come from the battle service.
TEST_F(LocationWrapTest, UnsupportedModesFailNamingTheBattlesOwnMode) {
    Battles->Mode = BattleMode::Arena;
    for (BattleMode mode : {BattleMode::None, BattleMode::BrambleSiege, BattleMode::TournamentPvE,
                            BattleMode::TournamentPvP, static_cast<BattleMode>(42)}) {
        // Another exception type is not caught here and fails the test, while a load that returns
        // normally is reported and the loop goes on to the next mode.
        try {
            Location->LoadLocationData(mode);
            ADD_FAILURE() << "no error";
        } catch (const Ember::NotImplementedException& error) {
            EXPECT_EQ(std::string(error.what()), "Battle type Arena is unsupported");
        }
    }
}

TEST_F(LocationWrapTest, ArmyFramesTurnOffsetsIntoWorldPositionsAndBack) {
    Location->LoadLocationData("location_ember_valley");
    // The enemy frame is turned half a circle about the up axis and stands at z = 15.
    const F64Vec3 offset(F64(1), F64::Zero, F64(2));
    // The player frame is unturned at z = -15, so z is 2 - 15 = -13. For the enemy the half turn
    // makes (1, 0, 2) into (-1, 0, -2), and adding 15 gives z = 13.
    EXPECT_EQ(Location->GetWorldPosition(CharacterGroup::Player, offset), F64Vec3(F64(1), F64::Zero, F64(-13)));
    EXPECT_EQ(Location->GetWorldPosition(CharacterGroup::Enemy, offset), F64Vec3(F64(-1), F64::Zero, F64(13)));

    // A copy, because the current data is shared with the registry and is handed out as const.
    auto data = std::make_shared<LocationSharedData>(*Location->GetCurrentSharedData());
    CharacterGroupSharedData side;
    side.Group = CharacterGroup::Player;
    side.Position = F64Vec3(F64(3), F64::Zero, F64(-7));
    side.Rotation = F64Quat::FromAxisAngle(F64Vec3::up, F64(30));
    data->CharacterGroups.SetItem(CharacterGroup::Player, side);
    Location->SetCurrentSharedData("turned", data);
    const F64Vec3 v(F64(4), F64::Zero, F64(-2));
    // Fixed-point rotation by 30 degrees rounds, so the trip there and back is held to a small
    // distance instead of equality. The bound is 2^22 / 2^32, or 1/1024.
    const F64Vec3 back = Location->GetOffset(CharacterGroup::Player, Location->GetWorldPosition(CharacterGroup::Player, v));
    EXPECT_LT(F64Vec3::Distance(back, v), F64::FromRaw(1 << 22));  // within a thousandth

    // Not the conjugate: a rotation of another length shows the difference.
    side.Rotation = F64Quat(F64::Zero, F64(2), F64::Zero, F64::Zero);
    // The wrap is not given the data again: it reads through the shared pointer it already holds,
    // so the new frame takes effect at once. With a quaternion of length 2, the true inverse
    // divides the conjugate by the squared length, 4, and so differs from the conjugate alone.
    data->CharacterGroups.SetItem(CharacterGroup::Player, side);
    const F64Vec3 world(F64(5), F64::Zero, F64(1));
    // The frame's position is subtracted before the inverse rotation, the reverse of the order
    // used to get a world position.
    EXPECT_EQ(Location->GetOffset(CharacterGroup::Player, world), F64Quat::Inverse(side.Rotation) * (world - side.Position));
    EXPECT_NE(Location->GetOffset(CharacterGroup::Player, world),
              F64Quat::InverseUnit(side.Rotation) * (world - side.Position));
}

TEST_F(LocationWrapTest, FlagBoundsAreInclusiveAndClampKeepsY) {
    // The flag area spans x from -15 to 15 and z from 3 - 22 = -19 to 3 + 22 = 25. It is separate
    // from this location's navigation bounds, which are 40 by 60.
    Location->LoadLocationData("location_ash_golem_lair");  // centre (0, 0, 3), 30 by 44
    const F64 y(7);
    struct Case {
        F64Vec3 point;
        bool inside;
        F64Vec3 closest;
    };
    // The first three points lie exactly on an edge or corner and must count as inside and stay
    // put. The fifth is out on both axes, and each is clamped by itself: (-20, 40) becomes (-15,
    // 25).
    const Case cases[] = {
        {F64Vec3(F64(-15), y, F64(3)), true, F64Vec3(F64(-15), y, F64(3))},
        {F64Vec3(F64(15), y, F64(25)), true, F64Vec3(F64(15), y, F64(25))},
        {F64Vec3(F64(0), y, F64(-19)), true, F64Vec3(F64(0), y, F64(-19))},
        {F64Vec3(F64(16), y, F64(3)), false, F64Vec3(F64(15), y, F64(3))},
        {F64Vec3(F64(-20), y, F64(40)), false, F64Vec3(F64(-15), y, F64(25))},
        {F64Vec3(F64(2), y, F64(-30)), false, F64Vec3(F64(2), y, F64(-19))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.ToString());
        EXPECT_EQ(Location->IsPointWithinBounds(c.point), c.inside);
        EXPECT_EQ(Location->GetClosestPointToFlagBounds(c.point), c.closest);
    }
}

TEST_F(LocationWrapTest, RandomAreaPointsDrawTheIndexThenAngleThenRadius) {
    Location->LoadLocationData("location_ash_golem_lair");
    const auto& range = Location->GetCurrentSharedData()->GetSphereGroup("Range")->Areas;
    // Repeats the wrap's draws by hand, so the order and number of draws are checked along with
    // the resulting points.
    BattleRandom replay;
    // The 99 plays no part in the expected point or in the draws.
    const F64Vec3 point = Location->GetRandomPositionMoveTo("Range", F64(99));
    // The index is a plain remainder of one draw by the group's two areas, and it must be taken
    // before the angle and radius draws that follow.
    const auto index = static_cast<size_t>(replay.Next() % 2);
    EXPECT_EQ(point, BossUnitsSphereAreaMath::GetRandomPointOnCircle(range[index], replay));
    // A single area still takes the index draw.
    const auto& away = Location->GetCurrentSharedData()->GetSphereGroup("Away")->Areas;
    const F64Vec3 spot = Location->GetRandomPositionAwayMoveTo();
    (void)replay.Next();
    EXPECT_EQ(spot, BossUnitsSphereAreaMath::GetRandomPointOnCircle(away[0], replay));
    // Equal next values show that the two calls together took no draw beyond those replayed.
    EXPECT_EQ(Random->Next(), replay.Next());

    // Straight toward the army from the boss at (0, 0, 20), 10 away: both range areas' edge.
    EXPECT_TRUE(Location->IsPointInSomeArea(F64Vec3(F64::Zero, F64::Zero, F64(10)), "Range"));
    EXPECT_FALSE(Location->IsPointInSomeArea(F64Vec3(F64(100), F64::Zero, F64(100)), "Range"));
    // An unknown group name gives false rather than an error.
    EXPECT_FALSE(Location->IsPointInSomeArea(point, "Nobody"));
}

TEST(HeroPointsManagerTest, EnemyPointsSurroundTheWholeGridAndPlayerPointsTheOpenArea) {
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    // The cell manager has to be in the locator before the points manager is initialized from it.
    locator.Register<Gameplay::Army::CellManager>();
    Battle::Model::LocationManager::HeroPointsManager points;
    points.Initialize(locator);
    // First cell at column 2, row 0, then 3 columns by 2 rows. With seven cells to a row that
    // gives 2 to 4 and 9 to 11.
    const Meta::Managers::BattlefieldSize open(Meta::Utils::Point(2, 0), Meta::Utils::Point(3, 2));
    ASSERT_EQ(open.CellIndices(), (std::vector<int32_t>{2, 3, 4, 9, 10, 11}));
    const F64 half = F64::Half;
    struct Case {
        int32_t id;
        CharacterGroup group;
        F64Vec3 expected;
    };
    // Distances agree with half the span of cell centres, plus half a cell (1.5), plus the 2 metre
    // offset. The enemy's whole grid gives 9 + 1.5 + 2 = 12.5. The player's open area gives 3 +
    // 1.5 + 2 = 6.5 across and 1.5 + 1.5 + 2 = 5 in depth, so point 1 is at z = 7.5 - 5 = 2.5. Ids
    // do not wrap round: 7 gives the point of id 0, whereas a remainder by 3 would pick point 1.
    const Case cases[] = {
        {0, CharacterGroup::Enemy, F64Vec3(F64(12) + half, F64::Zero, F64::Zero)},
        {1, CharacterGroup::Enemy, F64Vec3(F64::Zero, F64::Zero, -(F64(12) + half))},
        {2, CharacterGroup::Enemy, F64Vec3(-(F64(12) + half), F64::Zero, F64::Zero)},
        // Cells 2 (-3, 0, 9) and 11 (3, 0, 6): centre (0, 0, 7.5); offsets 6.5 and 5.
        {0, CharacterGroup::Player, F64Vec3(F64(6) + half, F64::Zero, F64(7) + half)},
        {1, CharacterGroup::Player, F64Vec3(F64::Zero, F64::Zero, F64(2) + half)},
        {2, CharacterGroup::Player, F64Vec3(-(F64(6) + half), F64::Zero, F64(7) + half)},
        {7, CharacterGroup::Player, F64Vec3(F64(6) + half, F64::Zero, F64(7) + half)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(points.GetHeroPointBattlefieldOffset(c.id, c.group, open), c.expected);
    }
    EXPECT_EQ(Battle::Model::LocationManager::HeroPointsManager::PointOffsetMeters(), F64(2));
}

// Seven cells to a row, 3 apart, with x growing along a row and z falling from row to row. Index
// 24 is row 3, column 3, the middle; index 6 is row 0, column 6, so x = (6 - 3) * 3 = 9 and z = (3
// - 0) * 3 = 9.
TEST(CellManagerTest, LocalCellCentresRunRowByRowAroundTheCentreCell) {
    Gameplay::Army::CellManager cells;
    EXPECT_EQ(cells.GetCellCenterPositionLocal(24), F64Vec3::Zero());
    EXPECT_EQ(cells.GetCellCenterPositionLocal(0), F64Vec3(F64(-9), F64::Zero, F64(9)));
    EXPECT_EQ(cells.GetCellCenterPositionLocal(6), F64Vec3(F64(9), F64::Zero, F64(9)));
    EXPECT_EQ(cells.GetCellCenterPositionLocal(48), F64Vec3(F64(9), F64::Zero, F64(-9)));
}

}  // namespace
}  // namespace Battle
