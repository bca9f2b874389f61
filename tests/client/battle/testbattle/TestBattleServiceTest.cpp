// The sandbox's battles over the device's meta and the real battle composition: the context it
// hands the client's battle service, placing, erasing, clearing and re-placing units, the
// finisher without rewards, and armies re-created where the hand-placed units stood.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "TestBattleFixture.h"
#include "base/Exceptions.h"
#include "battle/navigation/ILocation.h"
#include "battle/setup/BattleContext.h"
#include "battle/setup/BattleCriteria.h"
#include "battle/setup/Formation.h"
#include "battle/setup/UnitSquadFactory.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/Unit.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/battle/testbattle/TestBattleService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/util/F64Convert.h"
#include "config/battle/IUnit.h"
#include "config/battle/TroopsLevelConfig.h"
#include "meta/army/LocationSkinService.h"
#include "records/modes/BattleInfo.h"

namespace Client::Tests {
namespace {

using Battle::CharacterGroup;
using Platform::Vector3;

class ScreenSwitches final : public IBattleScreenSwitch {
public:
    void SwitchScreenToBattleSettings() override { ++Count; }
    int Count = 0;
};

// Collects the units named by creation and disposal events for as long as the object lives. Events
// published before its declaration are not recorded, so where a test declares it decides what the
// lists hold. The pointers are not owned.
struct UnitEvents {
    UnitEvents() {
        ServiceBus::Instance().Subscribe<Battle::EventUnitCreated>(this, &UnitEvents::OnCreated);
        ServiceBus::Instance().Subscribe<Battle::EventUnitDisposed>(this, &UnitEvents::OnDisposed);
    }
    // Both handlers are bound to this object's address and the bus outlives it, so leaving out
    // either call would have the bus call into a dead local of a finished test.
    ~UnitEvents() {
        ServiceBus::Instance().Unsubscribe<Battle::EventUnitCreated>(this, &UnitEvents::OnCreated);
        ServiceBus::Instance().Unsubscribe<Battle::EventUnitDisposed>(this, &UnitEvents::OnDisposed);
    }
    void OnCreated(const Battle::EventUnitCreated& e) { Created.push_back(e.Unit); }
    void OnDisposed(const Battle::EventUnitDisposed& e) { Disposed.push_back(e.Unit); }
    std::vector<Battle::Unit*> Created;
    std::vector<Battle::Unit*> Disposed;
};

// Compares addresses and never looks inside a unit, so it can also be asked about one that has
// already left the battlefield.
bool Holds(const std::vector<Battle::Unit*>& units, const Battle::Unit* unit) {
    return std::find(units.begin(), units.end(), unit) != units.end();
}

class TestBattleServiceTest : public TestBattleFixture {
protected:
    // The base fixture is set up first. The screen switch then has to be on the locator before a
    // test calls SetupArmies, which asks it for the settings page.
    void SetUp() override {
        TestBattleFixture::SetUp();
        screens_ = std::make_shared<ScreenSwitches>();
        // Registered under the interface, while screens_ keeps the concrete type of the same
        // object so that a test can read its Count.
        ServiceLocator::Instance().Register<IBattleScreenSwitch>(
            std::shared_ptr<IBattleScreenSwitch>(screens_));
    }
    const std::vector<Battle::Unit*>& Spawned(CharacterGroup group) { return service_->Spawned().Item(group); }
    // Reads the battlefield's active counters and not the length of Units, so a counter that
    // drifts from the list shows up. It needs a standing battlefield, and a group other than
    // Player is counted as the enemy.
    int32_t Count(CharacterGroup group) {
        return group == CharacterGroup::Player ? Battlefield()->ActivePlayerCount : Battlefield()->ActiveEnemyCount;
    }

    std::shared_ptr<ScreenSwitches> screens_;
};

// Checks the context field by field after SetupArmies(false). The argument false leaves the
// player's saved army out, which is why the field is expected to be empty further down.
TEST_F(TestBattleServiceTest, SettingUpHandsTheBattleServiceATestBattleOfItsOwn) {
    service_->SetupArmies(false);
    const auto& context = battle_->Context();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->Mode, Meta::Modes::BattleMode::TestBattle);
    // Pins the number as well as the name, so reordering the enum fails here even though the
    // comparison above would still hold.
    EXPECT_EQ(static_cast<int>(context->Mode), 7);
    // The service passes itself as finisher and as report session starter. The casts give the
    // address of the matching base part, which can differ from the address of the whole object
    // when a class has several bases.
    EXPECT_EQ(context->BattleServiceFinisher.get(), static_cast<Battle::IBattleServiceFinisher*>(service_.get()));
    EXPECT_EQ(context->BattleReportSessionStarter.get(),
              static_cast<Battle::IBattleReportServiceSessionStarter*>(service_.get()));
    EXPECT_EQ(context->BattleToken, "testBattleToken");
    ASSERT_NE(context->BattleInfo, nullptr);
    EXPECT_EQ(context->BattleInfo->Seed, 0);
    EXPECT_EQ(context->BattleInfo->Mode, Meta::Modes::BattleMode::TestBattle);
    EXPECT_EQ(context->BattleInfo->BattleToken, "testBattleToken");
    // The expected key comes from the skin service and not from a literal, so the check keeps
    // holding when the location data changes.
    EXPECT_EQ(context->BattleInfo->LocationKey,
              Get<Meta::Managers::LocationSkinService>().GetLocationDataKey(Meta::Modes::BattleMode::TestBattle, ""));
    // The criteria are held through base pointers, so a dynamic cast that succeeds is what proves
    // the concrete kind.
    EXPECT_NE(dynamic_cast<Battle::Endless*>(context->FinishCriteria.get()), nullptr);
    EXPECT_NE(dynamic_cast<Battle::NoneUnitsStartBattleCriteria*>(context->StartCriteria.get()), nullptr);
    EXPECT_TRUE(context->SwitchToBattleSettingsOnLoad);
    EXPECT_EQ(context->ArenaContext, Battle::ArenaContext::Default());
    EXPECT_EQ(screens_->Count, 1) << "the battle settings page opens once the armies stand";
    EXPECT_EQ(context->EnemyFormation, "testBattleFormation");
    EXPECT_EQ(service_->CreatePlayerArmy(false)->FormationKey, "PlayerFormation");
    EXPECT_TRUE(Battlefield()->Units.empty()) << "nothing placed, and the player's own army not asked for";

    // A finisher without rewards and a report starter without metadata.
    auto rewards = service_->CreateRewardsAsync(*context, Battle::BattleResult());
    // The order matters: the task has to be complete before its result is read, and the result has
    // to hold a value before it is dereferenced. An engaged but empty list means no rewards, which
    // is different from no answer.
    ASSERT_TRUE(rewards.IsCompleted());
    ASSERT_TRUE(rewards.Result().has_value());
    EXPECT_TRUE(rewards.Result()->empty());
    EXPECT_EQ(service_->GetMode(), Meta::Modes::BattleMode::TestBattle);
    EXPECT_EQ(service_->GetSoftRewardMultiplier(), 1.0f);
    Battle::BattleReportSessionMeta meta(Meta::Modes::BattleMode::TestBattle);
    service_->EnrichPlayerMeta(meta);
    service_->EnrichEnemyMeta(meta);
    EXPECT_FALSE(meta.Player.has_value());
}

// The enemy is placed first on purpose. If the war followed the order of placement, the enemy
// would be created first and the checks on the two events would fail.
TEST_F(TestBattleServiceTest, ThePlayerArmyIsMadeBeforeTheEnemyArmy) {
    service_->SetupArmies(false);
    Select("footman");
    service_->Spawn(WorldPoint(CharacterGroup::Enemy, 0.0f, 0.0f), CharacterGroup::Enemy);
    service_->Spawn(WorldPoint(CharacterGroup::Player, 0.0f, 0.0f), CharacterGroup::Player);
    // Declared after the two Spawn calls, so the expected count of 2 covers just the units made by
    // the war and not the hand-placed ones.
    UnitEvents events;
    StartWar();
    ASSERT_EQ(events.Created.size(), 2u);
    EXPECT_EQ(events.Created[0]->Group, CharacterGroup::Player);
    EXPECT_EQ(events.Created[1]->Group, CharacterGroup::Enemy);
}

TEST_F(TestBattleServiceTest, SpawningPlacesTheSelectionOnTheBattlefield) {
    service_->SetupArmies(false);
    // These two calls have to come before Select. Without a selection, placing a unit gives null
    // and placing a squad gives an empty optional, and neither throws.
    EXPECT_EQ(service_->Spawn({}, CharacterGroup::Enemy), nullptr) << "no selection";
    EXPECT_FALSE(service_->SpawnSquad({}, CharacterGroup::Enemy).has_value());

    const auto& footman = UnitRow("footman");
    UnitEvents events;
    Select("footman");
    Battle::Unit* unit = service_->Spawn(WorldPoint(CharacterGroup::Enemy, 1.0f, 2.0f), CharacterGroup::Enemy);
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->IsActive());
    EXPECT_EQ(unit->Config->Key(), "footman");
    EXPECT_EQ(unit->Stats.get(), footman.LevelStats().Item(1));
    EXPECT_EQ(unit->Group, CharacterGroup::Enemy);
    EXPECT_EQ(unit->SquadId, -1);
    EXPECT_TRUE(Holds(Battlefield()->Units, unit));
    // Comparing the whole vector also proves that a single creation event was published, not
    // merely that this unit is among them.
    EXPECT_EQ(events.Created, std::vector<Battle::Unit*>{unit});
    EXPECT_EQ(Spawned(CharacterGroup::Enemy), std::vector<Battle::Unit*>{unit});
    EXPECT_TRUE(Spawned(CharacterGroup::Player).empty());
    EXPECT_EQ(Count(CharacterGroup::Enemy), 1);
    // The unit stores a fixed-point position, so the way there and back may round. The comparison
    // therefore allows 1e-4 on x and z, and the height is not compared.
    const Vector3 at = F64Convert::ToEngine(unit->Position);
    const Vector3 asked = WorldPoint(CharacterGroup::Enemy, 1.0f, 2.0f);
    EXPECT_NEAR(at.x, asked.x, 1e-4);
    EXPECT_NEAR(at.z, asked.z, 1e-4);

    // A squad: the level's cell pattern around the point, every unit on the battlefield.
    const auto& level = dynamic_cast<const Model::Configs::TroopsLevelConfig&>(*footman.LevelStats().Item(1));
    // The expected squad comes from the same factory on the locator, so its size follows the
    // level's data instead of a number written here.
    const auto expected = ServiceLocator::Instance().GetInstance<Battle::UnitSquadFactory>()->CreateFieldUnitSquad(
        F64Convert::ToFixed(WorldPoint(CharacterGroup::Player, 0.0f, 0.0f)), level, CharacterGroup::Player);
    const auto squad = service_->SpawnSquad(WorldPoint(CharacterGroup::Player, 0.0f, 0.0f), CharacterGroup::Player);
    ASSERT_TRUE(squad.has_value());
    ASSERT_EQ(squad->size(), expected.size());
    // With a squad of one, the loop below would compare a SquadGuid with itself and prove nothing,
    // hence the demand for more than one unit.
    ASSERT_GT(squad->size(), 1u);
    for (size_t i = 0; i < squad->size(); ++i) {
        EXPECT_TRUE((*squad)[i]->IsActive());
        EXPECT_TRUE(Holds(Battlefield()->Units, (*squad)[i]));
        EXPECT_EQ((*squad)[i]->SquadGuid, (*squad)[0]->SquadGuid);
    }
    // The earlier single unit went to the enemy side, so the player's list has to equal the squad
    // exactly, in the same order.
    EXPECT_EQ(Spawned(CharacterGroup::Player), *squad);
    EXPECT_EQ(Count(CharacterGroup::Player), static_cast<int32_t>(squad->size()));
}

TEST_F(TestBattleServiceTest, AnUnknownKeyRaisesTheFactorysErrorAndAddsNothing) {
    service_->SetupArmies(false);
    // A row the tables do not hold, with a real row's stats.
    class Stray final : public Model::Configs::IUnit {
    public:
        // Keeps a reference to the row it imitates, so that row has to outlive this object. Most
        // text and stats getters pass through to it, while the key is its own.
        explicit Stray(const Model::Configs::IUnit& like) : like_(like) {}
        const std::string& Key() const override { return key_; }
        const std::optional<std::string>& SquadInfoName() const override { return like_.SquadInfoName(); }
        const std::optional<std::string>& RarityId() const override { return like_.RarityId(); }
        const LevelStatsMap& LevelStats() const override { return like_.LevelStats(); }
        int32_t Order() const override { return 0; }
        const std::optional<std::string>& AttackType() const override { return like_.AttackType(); }
        int32_t KillReward() const override { return 0; }
        Model::Configs::RarityConfig* RarityIdRef() const override { return nullptr; }
        Model::Configs::LocalizationConfig* NameRef() const override { return nullptr; }
        Model::Configs::ResourceBundleSpriteConfig* IconRef() const override { return nullptr; }
        ::Meta::Army::SquadType SquadType() const override { return like_.SquadType(); }
        int32_t MaxLevel() const override { return 1; }
        int32_t StoppingDistance() const override { return 0; }
        int32_t NavigationPriority() const override { return 0; }
        int32_t NavigationMask() const override { return 0; }
        float CollisionRadius() const override { return 0.5f; }
        bool IsEngagementMovement() const override { return false; }
        bool IsNavigationStatic() const override { return false; }
        const std::optional<std::string>& FactionId() const override { return like_.FactionId(); }

    private:
        const Model::Configs::IUnit& like_;
        std::string key_ = "x";
    };
    const Stray stray(UnitRow("footman"));
    // The selection is given by pointer, so a row that is in no table can still be chosen. Its
    // stats belong to a real level, which leaves the key "x" as the cause of the error.
    service_->SelectDrawUnit(&stray, UnitRow("footman").LevelStats().Item(1));
    UnitEvents events;
    try {
        service_->Spawn({}, CharacterGroup::Enemy);
        // Reached only if Spawn returns normally. An exception of another type is not caught below
        // and fails the test as well.
        FAIL() << "no error";
    } catch (const Ember::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Could not find troop or hero config with key 'x'");
    }
    // The error has to come before anything is changed: no event, no unit on the battlefield and
    // no entry in the service's list.
    EXPECT_TRUE(events.Created.empty());
    EXPECT_TRUE(Battlefield()->Units.empty());
    EXPECT_TRUE(Spawned(CharacterGroup::Enemy).empty());
}

TEST_F(TestBattleServiceTest, ErasingTakesEveryUnitWithinTheRadiusOffTheBattlefieldAndTheLists) {
    // The saved army has to exist before SetupArmies(true), which puts it on the battlefield.
    GivePlayerArmy();
    service_->SetupArmies(true);
    const size_t own = Battlefield()->Units.size();
    ASSERT_GT(own, 0u) << "the player's own formation stands";
    Battle::Unit* ownUnit = Battlefield()->Units.front();
    const Vector3 point = F64Convert::ToEngine(ownUnit->Position);

    Select("archer");
    // The three placements probe a radius of 1 around the player's own unit: squared distances are
    // 1.0 for the first, 0.25 + 0.765625 = 1.015625 for the second and 0.25 for the third. The
    // first and third are erased, so the edge itself counts as inside.
    Battle::Unit* onEdge = service_->Spawn(point + Vector3{1.0f, 0.0f, 0.0f}, CharacterGroup::Enemy);
    Battle::Unit* outside = service_->Spawn(point + Vector3{0.5f, 0.0f, 0.875f}, CharacterGroup::Enemy);
    Battle::Unit* placedOwnSide = service_->Spawn(point + Vector3{0.0f, 0.0f, -0.5f}, CharacterGroup::Player);
    // Exact equality is a precondition here. If the conversion to fixed point and back moved a
    // unit even slightly, the edge case would no longer lie on the edge.
    ASSERT_EQ((F64Convert::ToEngine(onEdge->Position) - point).SqrMagnitude(), 1.0f);
    ASSERT_EQ((F64Convert::ToEngine(outside->Position) - point).SqrMagnitude(), 1.015625f);
    // Taken after the placements, so it includes the player-side archer as well as the saved
    // formation.
    const int32_t players = Count(CharacterGroup::Player);

    UnitEvents events;
    service_->Erase(point);
    EXPECT_TRUE(Holds(events.Disposed, onEdge));
    EXPECT_TRUE(Holds(events.Disposed, ownUnit)) << "the player's own formation is erased too";
    EXPECT_TRUE(Holds(events.Disposed, placedOwnSide));
    EXPECT_FALSE(Holds(events.Disposed, outside));
    EXPECT_FALSE(Holds(Battlefield()->Units, onEdge));
    EXPECT_FALSE(Holds(Battlefield()->Units, ownUnit));
    EXPECT_TRUE(Holds(Battlefield()->Units, outside));
    EXPECT_EQ(Spawned(CharacterGroup::Enemy), std::vector<Battle::Unit*>{outside});
    EXPECT_TRUE(Spawned(CharacterGroup::Player).empty());
    // Other units of the saved formation may also stand within the radius, so the number of erased
    // players is counted from the events instead of being assumed. The active counter has to fall
    // by just that number.
    int32_t erasedPlayers = 0;
    for (const Battle::Unit* unit : events.Disposed) erasedPlayers += unit->Group == CharacterGroup::Player ? 1 : 0;
    EXPECT_EQ(Count(CharacterGroup::Player), players - erasedPlayers);
    EXPECT_EQ(Count(CharacterGroup::Enemy), 1);
}

TEST_F(TestBattleServiceTest, ClearingAndSavedFormationsReplaceTheHandPlacedUnits) {
    service_->SetupArmies(false);
    Select("footman");
    Battle::Unit* first = service_->Spawn(WorldPoint(CharacterGroup::Enemy, 0.0f, 0.0f), CharacterGroup::Enemy);
    service_->Spawn(WorldPoint(CharacterGroup::Player, 0.0f, 0.0f), CharacterGroup::Player);
    // Remembered in order to show that clearing the battlefield leaves the current selection
    // alone.
    const auto* selected = service_->CurrentUnit();

    // Two empty arrays only clear.
    UnitEvents events;
    // After the name, the first list holds the player's records and the second the enemy's, as the
    // formation "two" below shows. Both hand-placed units go, hence two disposals.
    service_->SpawnFormation(TestBattleFormation{"empty", {}, {}});
    EXPECT_EQ(events.Disposed.size(), 2u);
    EXPECT_TRUE(Battlefield()->Units.empty());
    EXPECT_TRUE(Spawned(CharacterGroup::Player).empty());
    EXPECT_TRUE(Spawned(CharacterGroup::Enemy).empty());
    EXPECT_EQ(service_->CurrentUnit(), selected);
    EXPECT_EQ(Count(CharacterGroup::Player), 0);
    EXPECT_EQ(Count(CharacterGroup::Enemy), 0);
    EXPECT_FALSE(Holds(Battlefield()->Units, first));

    // Enemies first, then the player's; the selection ends on the last record.
    const Vector3 a = WorldPoint(CharacterGroup::Enemy, 1.0f, 0.0f);
    const Vector3 b = WorldPoint(CharacterGroup::Player, -1.0f, 0.0f);
    // The player's record is written first but placed last: the level 2 archer becomes Units[0]
    // and the knight Units[1]. Each record also replaces the current selection, which therefore
    // ends on the knight.
    service_->SpawnFormation(TestBattleFormation{"two", {{"ember_knight", 1, b}}, {{"archer", 2, a}}});
    ASSERT_EQ(Battlefield()->Units.size(), 2u);
    EXPECT_EQ(Battlefield()->Units[0]->Config->Key(), "archer");
    EXPECT_EQ(Battlefield()->Units[0]->Group, CharacterGroup::Enemy);
    EXPECT_EQ(Battlefield()->Units[0]->Stats.get(), UnitRow("archer").LevelStats().Item(2));
    EXPECT_EQ(Battlefield()->Units[1]->Config->Key(), "ember_knight");
    EXPECT_EQ(service_->CurrentUnit(), &UnitRow("ember_knight"));

    // A missing key fails after the clearing, the records before it placed.
    EXPECT_THROW(service_->SpawnFormation(TestBattleFormation{"bad", {}, {{"archer", 1, a}, {"nobody", 1, a}}}),
                 Ember::KeyNotFoundException);
    // Traced through: two units stand, clearing leaves none, the first archer is placed, and
    // "nobody" throws. Nothing is rolled back, so a caller that catches the error still has a
    // partly placed formation.
    ASSERT_EQ(Battlefield()->Units.size(), 1u);
    EXPECT_EQ(Spawned(CharacterGroup::Enemy).size(), 1u);
    EXPECT_TRUE(Spawned(CharacterGroup::Player).empty());
}

TEST_F(TestBattleServiceTest, TheWarsArmiesStandWhereTheHandPlacedUnitsStood) {
    service_->SetupArmies(false);
    Select("footman");
    const Vector3 enemyAt = WorldPoint(CharacterGroup::Enemy, 1.5f, -0.5f);
    const Vector3 playerAt = WorldPoint(CharacterGroup::Player, -2.0f, 1.0f);
    service_->Spawn(enemyAt, CharacterGroup::Enemy);
    service_->Spawn(playerAt, CharacterGroup::Player);
    // The world point turned into the side's own offset, which is the form in which a field unit
    // carries its place into the war.
    const auto enemyOffset =
        ServiceLocator::Instance().GetInstance<Battle::ILocation>()->GetOffset(CharacterGroup::Enemy, F64Convert::ToFixed(enemyAt));
    const auto field = service_->CreateFieldUnits(CharacterGroup::Enemy);
    ASSERT_EQ(field.size(), 1u);
    EXPECT_EQ(field[0].Key, "footman");
    EXPECT_EQ(field[0].Offset, enemyOffset);
    EXPECT_EQ(field[0].PlayerSquadDataId, 0);
    EXPECT_FALSE(field[0].SquadGuid.empty());
    // Each call makes new squad ids for the same placed units, so ids from two calls cannot be
    // used to match units.
    EXPECT_NE(service_->CreateFieldUnits(CharacterGroup::Enemy)[0].SquadGuid, field[0].SquadGuid);

    StartWar();
    ASSERT_TRUE(battle_->IsWarRunning());
    ASSERT_EQ(Battlefield()->Units.size(), 2u);
    // Index 0 is the player although the enemy was placed first, because the war makes the
    // player's army first. The positions have been through an offset and back, and the tolerance
    // is 1e-3.
    const Vector3 player = F64Convert::ToEngine(Battlefield()->Units[0]->Position);
    const Vector3 enemy = F64Convert::ToEngine(Battlefield()->Units[1]->Position);
    EXPECT_NEAR(player.x, playerAt.x, 1e-3);
    EXPECT_NEAR(player.z, playerAt.z, 1e-3);
    EXPECT_NEAR(enemy.x, enemyAt.x, 1e-3);
    EXPECT_NEAR(enemy.z, enemyAt.z, 1e-3);
    // The lists follow the re-created units.
    EXPECT_EQ(Spawned(CharacterGroup::Player), std::vector<Battle::Unit*>{Battlefield()->Units[0]});
    EXPECT_EQ(Spawned(CharacterGroup::Enemy), std::vector<Battle::Unit*>{Battlefield()->Units[1]});
}

TEST_F(TestBattleServiceTest, ClearingAfterTheWarStartedLeavesTheNewBattlefieldsCountsRight) {
    // The reference: a war without hand-placed units.
    GivePlayerArmy();
    service_->SetupArmies(true);
    StartWar();
    // These counts and the hash after five steps are the yardstick for both cases below, which
    // have to return to them once the placed units are cleared.
    const int32_t players = Count(CharacterGroup::Player);
    const int32_t enemies = Count(CharacterGroup::Enemy);
    Steps(5);
    const int32_t reference = Hash();
    battle_->CancelWar();

    struct Case {
        bool placePlayer;
    };
    // The first case places one unit on the player's side as well, the second only two enemies.
    // Just the second can be compared by hash.
    for (const Case& c : {Case{true}, Case{false}}) {
        service_->SetupArmies(true);
        Select("footman");
        service_->Spawn(WorldPoint(CharacterGroup::Enemy, 0.0f, 0.0f), CharacterGroup::Enemy);
        service_->Spawn(WorldPoint(CharacterGroup::Enemy, 2.0f, 0.0f), CharacterGroup::Enemy);
        if (c.placePlayer) service_->Spawn(WorldPoint(CharacterGroup::Player, 0.0f, 3.0f), CharacterGroup::Player);
        StartWar();
        EXPECT_EQ(Count(CharacterGroup::Player), players + (c.placePlayer ? 1 : 0));
        EXPECT_EQ(Count(CharacterGroup::Enemy), enemies + 2);
        // Clears while the war runs, so it has to remove the units the war made from the placed
        // ones. In the first case the counts go from players + 1 and enemies + 2 back to players
        // and enemies.
        service_->ClearSpawn();
        EXPECT_EQ(Count(CharacterGroup::Player), players) << c.placePlayer;
        EXPECT_EQ(Count(CharacterGroup::Enemy), enemies) << c.placePlayer;
        // Clearing again finds nothing to take away.
        service_->ClearSpawn();
        EXPECT_EQ(Count(CharacterGroup::Player), players);
        EXPECT_EQ(Count(CharacterGroup::Enemy), enemies);
        EXPECT_EQ(static_cast<int32_t>(Battlefield()->Units.size()), players + enemies);
        // The same number of steps as in the reference run, since hashes are comparable only at
        // the same step.
        Steps(5);
        // Units made before the player's own take their ids; enemies come after them.
        if (!c.placePlayer) {
            EXPECT_EQ(Hash(), reference);
        }
        // Ends this war so that the next case sets up its armies with none running.
        battle_->CancelWar();
    }
}

TEST_F(TestBattleServiceTest, SettingUpAgainStartsFromEmptyListsAndDisposesNothingItself) {
    service_->SetupArmies(false);
    Select("footman");
    Battle::Unit* placed = service_->Spawn(WorldPoint(CharacterGroup::Enemy, 0.0f, 0.0f), CharacterGroup::Enemy);
    UnitEvents events;
    service_->SetupArmies(false);
    EXPECT_TRUE(Spawned(CharacterGroup::Enemy).empty());
    EXPECT_TRUE(Spawned(CharacterGroup::Player).empty());
    // Only the battle service's reset frees the old battlefield, once.
    EXPECT_EQ(std::count(events.Disposed.begin(), events.Disposed.end(), placed), 1);
    EXPECT_TRUE(Battlefield()->Units.empty());
    // Without a battlefield placing and erasing do nothing.
    battle_->FreeResources();
    ASSERT_EQ(Battlefield(), nullptr);
    EXPECT_EQ(service_->Spawn({}, CharacterGroup::Enemy), nullptr);
    EXPECT_FALSE(service_->SpawnSquad({}, CharacterGroup::Enemy).has_value());
    EXPECT_NO_THROW(service_->Erase({}));
}

TEST_F(TestBattleServiceTest, TwoTestBattlesWithTheSamePlacementsGiveTheSameHashAtEveryStep) {
    // Plays one complete battle from setup to cancel, so the second call starts from the same
    // point as the first. It returns the hash after each step and the squad ids seen at the start.
    const auto run = [this] {
        service_->SetupArmies(false);
        Select("footman");
        service_->Spawn(WorldPoint(CharacterGroup::Player, -1.0f, 0.0f), CharacterGroup::Player);
        service_->Spawn(WorldPoint(CharacterGroup::Player, 1.0f, 0.0f), CharacterGroup::Player);
        Select("archer", 2);
        service_->Spawn(WorldPoint(CharacterGroup::Enemy, -1.0f, 0.0f), CharacterGroup::Enemy);
        service_->Spawn(WorldPoint(CharacterGroup::Enemy, 1.0f, 0.0f), CharacterGroup::Enemy);
        StartWar();
        std::vector<int32_t> hashes;
        std::vector<std::string> squads;
        for (const Battle::Unit* unit : Battlefield()->Units) squads.push_back(unit->SquadGuid);
        // Stepping one at a time records 200 hashes, so a difference shows at the step where it
        // arises and not only at the end.
        for (int32_t step = 0; step < 200; ++step) {
            Steps(1);
            hashes.push_back(Hash());
        }
        battle_->CancelWar();
        return std::make_pair(hashes, squads);
    };
    const auto first = run();
    const auto second = run();
    ASSERT_EQ(first.first.size(), 200u);
    EXPECT_EQ(first.first, second.first);
    // Together with the equal hashes this shows that the random squad ids do not enter the hash.
    EXPECT_NE(first.second, second.second) << "every squad has a fresh random id";
    // Guards the comparison above: two battles in which nothing happened would also agree with
    // each other.
    EXPECT_NE(first.first.front(), first.first.back()) << "the units fought";
}

// Raiders with a wolf pet: the data's rows plus one pet ability on the raiders' first level.
class TestBattlePetSquadTest : public TestBattleServiceTest {
protected:
    void PrepareTables() override {
        // The chain runs from the level raider_1 through the row raider_1_pet to the ability
        // raider_pet, whose PetTroopId names the wolf. This table supplies the last link.
        config_.SetTable("abilityPet",
                         R"({"raider_pet": {"Key": "raider_pet", "AbilityInfoId": "spearmen_melee", "PetTroopId": "wolf"}})");
        // The shipped table is read and extended by one row, so the other troops keep their
        // abilities. If the file could not be read, the text would be empty and the parse would
        // throw.
        std::ifstream in(EMBER_SOURCE_DIR "/data/configs/common/troopsAbility.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto rows = boost::json::parse(text.str()).as_object();
        rows["raider_1_pet"] = {{"Key", "raider_1_pet"}, {"TroopLevelId", "raider_1"}, {"AbilityId", "raider_pet"}};
        config_.SetTable("troopsAbility", boost::json::serialize(rows));
    }
};

TEST_F(TestBattlePetSquadTest, ASquadOfATroopWithAPetBringsThePetsSquad) {
    service_->SetupArmies(false);
    Select("raider");
    const auto squad = service_->SpawnSquad(WorldPoint(CharacterGroup::Enemy, 0.0f, 0.0f), CharacterGroup::Enemy);
    ASSERT_TRUE(squad.has_value());
    // Reads the unit count of a row's first level. The cast to a reference throws if the level is
    // not a troop level, so a wrong kind of row cannot pass as a count.
    const auto count = [](const Model::Configs::IUnit& row) {
        return dynamic_cast<const Model::Configs::TroopsLevelConfig&>(*row.LevelStats().Item(1)).Count();
    };
    // One call returns both squads in one list, the raiders first and the wolves after them, which
    // the checks on front and back rely on.
    ASSERT_EQ(squad->size(), static_cast<size_t>(count(UnitRow("raider")) + count(UnitRow("wolf"))));
    EXPECT_EQ(squad->front()->Config->Key(), "raider");
    EXPECT_EQ(squad->back()->Config->Key(), "wolf");
    EXPECT_EQ(Spawned(CharacterGroup::Enemy), *squad);
    for (const Battle::Unit* unit : *squad) EXPECT_TRUE(Holds(Battlefield()->Units, unit));
}

}  // namespace
}  // namespace Client::Tests
