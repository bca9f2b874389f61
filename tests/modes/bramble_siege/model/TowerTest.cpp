/*
 * Drives single towers through fights, captures and upgrades, checking owner, level, unit count
 * and the order of events. Most tests build a small battlefield from a graph, set a garrison by
 * hand and call the tower directly, so no unit has to march there. Event order is checked by an
 * observer on the global service bus, which turns tower events into lines of text sampled while
 * the event is being delivered. It reads the battlefield by reference, so it is created after the
 * battlefield and destroyed before it. The last two tests turn to the level table: its top level,
 * unknown types and duplicate rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BrambleSiegeFixture.h"
#include "client/core/ServiceBus.h"
#include "config/battle/IBsTower.h"
#include "modes/bramble_siege/model/TowerLevelsHelper.h"

namespace BrambleSiege::Gameplay::Data {
namespace {

using Testing::MakeGraph;

// Any value other than Self and Enemy prints as "Neutral", so an unexpected faction appears in a
// log line under that name.
const char* Name(Faction faction) {
    return faction == Faction::Self ? "Self" : faction == Faction::Enemy ? "Enemy" : "Neutral";
}

// Writes down every tower event with what the tower looks like at that moment.
class Recorder {
public:
    // The bus is a shared singleton that outlives this object and is handed its address, so each
    // subscription here needs its twin in the destructor. A new event type has to be added in both
    // places.
    explicit Recorder(const Battlefield& battlefield) : battlefield_(battlefield) {
        auto& bus = Client::ServiceBus::Instance();
        bus.Subscribe<EventBrambleSiegeTowerBeforeCapture>(this, &Recorder::OnBefore);
        bus.Subscribe<EventBrambleSiegeTowerCaptured>(this, &Recorder::OnCaptured);
        bus.Subscribe<EventBrambleSiegeUnitAdded>(this, &Recorder::OnAdded);
        bus.Subscribe<EventBrambleSiegeTowerChanged>(this, &Recorder::OnChanged);
        bus.Subscribe<EventBrambleSiegeTowerUpgradeStarted>(this, &Recorder::OnStarted);
        bus.Subscribe<EventBrambleSiegeTowerUpgradeCompleted>(this, &Recorder::OnCompleted);
    }
    ~Recorder() {
        auto& bus = Client::ServiceBus::Instance();
        bus.Unsubscribe<EventBrambleSiegeTowerBeforeCapture>(this, &Recorder::OnBefore);
        bus.Unsubscribe<EventBrambleSiegeTowerCaptured>(this, &Recorder::OnCaptured);
        bus.Unsubscribe<EventBrambleSiegeUnitAdded>(this, &Recorder::OnAdded);
        bus.Unsubscribe<EventBrambleSiegeTowerChanged>(this, &Recorder::OnChanged);
        bus.Unsubscribe<EventBrambleSiegeTowerUpgradeStarted>(this, &Recorder::OnStarted);
        bus.Unsubscribe<EventBrambleSiegeTowerUpgradeCompleted>(this, &Recorder::OnCompleted);
    }

    std::vector<std::string> log;

private:
    // Prints the tower's own level next to the level of its config row, so a line shows when only
    // one of the two has moved on. The flags appear only while they are set, which makes the
    // moment they flip visible between two lines.
    static std::string State(const Tower& tower) {
        return std::string(Name(tower.Faction())) + " level " + std::to_string(tower.Level()) + " row " +
               std::to_string(tower.Config()->Level()) + (tower.Upgrading() ? " upgrading" : "") +
               (tower.CanUpgrade() ? " can-upgrade" : "");
    }
    // The history size is read during delivery, which tells whether the record was written before
    // the announcement: "records 1" on a first capture means it was.
    void OnBefore(const EventBrambleSiegeTowerBeforeCapture& e) {
        log.push_back(std::string("before ") + Name(e.FactionOwner()) + "->" + Name(e.FactionInvader()) + ": " +
                      State(*e.Tower()) + ", records " + std::to_string(battlefield_.CaptureHistory().size()));
    }
    void OnCaptured(const EventBrambleSiegeTowerCaptured& e) {
        log.push_back(std::string("captured ") + Name(e.FactionOwner()) + "/" + Name(e.FactionInvader()) + ": " +
                      State(*e.Tower()));
    }
    void OnAdded(const EventBrambleSiegeUnitAdded& e) {
        log.push_back(std::string("added ") + Name(e.UnitFaction()) + " x" + std::to_string(e.Count()) + ": " +
                      State(*e.Tower()));
    }
    void OnChanged(const EventBrambleSiegeTowerChanged& e) { log.push_back("changed " + std::to_string(e.Tower()->Id())); }
    void OnStarted(const EventBrambleSiegeTowerUpgradeStarted& e) { log.push_back("started: " + State(*e.Tower())); }
    // Reads the upgrade history at delivery time for the same reason as the capture handler does
    // with its own history.
    void OnCompleted(const EventBrambleSiegeTowerUpgradeCompleted& e) {
        log.push_back("completed: " + State(*e.Tower()) + ", records " +
                      std::to_string(battlefield_.UpgradeHistory().size()));
    }

    const Battlefield& battlefield_;
};

class TowerTest : public Testing::BrambleSiegeTest {
protected:
    // Tower 1 has roads to both Self towers, so an enemy unit starting there can be aimed at
    // either the Infantry tower or the Fort.
    std::unique_ptr<Battlefield> Field() {
        return Make(MakeGraph({{0, "Infantry", Faction::Self, 4, {0, 0, 0}},
                               {1, "Infantry", Faction::Enemy, 10, {9, 0, 0}},
                               {2, "Fort", Faction::Self, 4, {0, 0, 9}}},
                              {{0, 1}, {1, 0}, {1, 2}}));
    }
};

TEST_F(TowerTest, Fights) {
    struct Fight {
        const char* name;
        int32_t tower;
        float garrison;
        const char* unit;
        Faction side;
        int32_t count;
        Faction owner;
        float left;
        int32_t shown;
    };
    // A Footman removes one unit from an Infantry garrison: 8 on 4 leaves 8 - 4 = 4 to the
    // invader, while 3 on 4 leaves 1 to the owner. A tie gives 4 - 4 = 0, yet the tower falls and
    // the new garrison is raised to 1. The Fort's defence divides the attack: 3 / 2 = 1.5, so 4 -
    // 1.5 = 2.5 remain and the screen shows 3. Friends count by heads and not by attack, so two
    // Brutes turn 4 into 6.
    const Fight fights[] = {
        {"attack equal to the garrison captures and leaves 1", 0, 4, "Footman", Faction::Enemy, 4, Faction::Enemy, 1, 1},
        {"attack 0.3 above leaves 1", 0, 4, "Heavy", Faction::Enemy, 1, Faction::Enemy, 1, 1},
        {"attack 8 on 4 leaves 4", 0, 4, "Footman", Faction::Enemy, 8, Faction::Enemy, 4, 4},
        {"a smaller attack only removes", 0, 4, "Footman", Faction::Enemy, 3, Faction::Self, 1, 1},
        {"attack 3 on defence 2 removes 1.5", 2, 4, "Brute", Faction::Enemy, 1, Faction::Self, 2.5f, 3},
        {"friends reinforce", 0, 4, "Brute", Faction::Self, 2, Faction::Self, 6, 6},
    };
    for (const Fight& fight : fights) {
        SCOPED_TRACE(fight.name);
        // A fresh battlefield per row keeps a capture in one row from changing the owner in the
        // next.
        auto field = Field();
        Tower& tower = *field->Towers().Item(fight.tower);
        tower.SetUnitsCount(fight.garrison);
        auto unit = MakeUnit(*field, fight.unit, fight.side, 1, fight.tower == 2 ? 2 : 0);
        tower.AddUnits(*unit, fight.count);
        EXPECT_EQ(tower.Faction(), fight.owner);
        EXPECT_FLOAT_EQ(tower.UnitsCount(), fight.left);
        EXPECT_EQ(tower.UnitsCountForUI(), fight.shown);
    }
}

// Pins the steps inside one AddUnits call that captures. The history record comes first, then the
// "before" event while the old owner and level still stand, then the switch to the new owner at
// level 1, and last the arrival and the general change.
TEST_F(TowerTest, ACaptureAnnouncesItselfInOrder) {
    auto field = Make(MakeGraph({{0, "Infantry", Faction::Self, 2, {0, 0, 0}, 3},
                                 {1, "Infantry", Faction::Enemy, 10, {9, 0, 0}}},
                                {{0, 1}, {1, 0}}));
    // This shared pointer stays in scope to the end, so the old path keeps its address occupied
    // and the pointer comparison below really proves that a new path was built.
    TowerPath enemyPath;
    ASSERT_TRUE(field->GetPath(*field->Towers().Item(1), *field->Towers().Item(0), Faction::Enemy, enemyPath));
    Recorder recorder(*field);
    Tower& tower = *field->Towers().Item(0);
    auto unit = MakeUnit(*field, "Footman", Faction::Enemy, 1, 0);
    tower.AddUnits(*unit, 8);

    // "can-upgrade" is missing from the captured line and present in the added line, so the flag
    // is worked out again between these two events.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{
                                "before Self->Enemy: Self level 3 row 3, records 1",
                                "captured Enemy/Enemy: Enemy level 1 row 1",
                                "added Enemy x8: Enemy level 1 row 1 can-upgrade",
                                "changed 0",
                            }));
    ASSERT_EQ(field->CaptureHistory().size(), 1u);
    EXPECT_EQ(field->CaptureHistory()[0].Invader, Faction::Enemy);
    EXPECT_EQ(field->CaptureHistory()[0].Owner, Faction::Self);
    // The record keeps the level the tower had when it fell, not the 1 it is reset to.
    EXPECT_EQ(field->CaptureHistory()[0].Level, 3);
    // The capture emptied the path cache.
    TowerPath again;
    ASSERT_TRUE(field->GetPath(*field->Towers().Item(1), *field->Towers().Item(0), Faction::Enemy, again));
    EXPECT_NE(again.get(), enemyPath.get());
    EXPECT_EQ(*again, *enemyPath);
}

TEST_F(TowerTest, ACapturedUpgradingTowerLosesTheUpgradeAndItsUnits) {
    auto field = Field();
    Tower& tower = *field->Towers().Item(0);
    tower.SetUnitsCount(8);
    // CheckUpgrade refreshes the flag that tells whether an upgrade is possible; it is called
    // after the garrison is set by hand and before Upgrade.
    tower.CheckUpgrade();
    tower.Upgrade();
    ASSERT_TRUE(tower.Upgrading());
    // The upgrade costs 5 and is paid at the start: 8 - 5 = 3. Those units are not given back on
    // capture, so 4 Footmen now beat 3 and leave 1.
    EXPECT_FLOAT_EQ(tower.UnitsCount(), 3);
    auto unit = MakeUnit(*field, "Footman", Faction::Enemy, 1, 0);
    tower.AddUnits(*unit, 4);
    EXPECT_EQ(tower.Faction(), Faction::Enemy);
    EXPECT_EQ(tower.Level(), 1);
    EXPECT_FALSE(tower.Upgrading());
    EXPECT_FLOAT_EQ(tower.UnitsCount(), 1);
    // An upgrade of this tower takes 2 seconds, so 5 seconds would have finished it if the capture
    // had left it running.
    field->Update(5.0f);
    EXPECT_EQ(tower.Level(), 1);
    EXPECT_TRUE(field->UpgradeHistory().empty());
}

TEST_F(TowerTest, UpgradeSpendsTheLeftLevelsCostAndCompletesLater) {
    auto field = Field();
    Tower& tower = *field->Towers().Item(0);
    Recorder recorder(*field);
    tower.SetUnitsCount(3);
    tower.CheckUpgrade();
    tower.Upgrade();  // too few units: nothing starts, the change still goes out
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"changed 0"}));
    EXPECT_FALSE(tower.Upgrading());

    recorder.log.clear();
    tower.SetUnitsCount(9);
    tower.CheckUpgrade();
    EXPECT_TRUE(tower.CanUpgrade());
    tower.Upgrade();
    // The started event goes out before the tower switches state, so its line still says
    // can-upgrade and not upgrading; both flags have changed by the time Upgrade returns.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"started: Self level 1 row 1 can-upgrade", "changed 0"}));
    EXPECT_TRUE(tower.Upgrading());
    EXPECT_FALSE(tower.CanUpgrade());
    EXPECT_FLOAT_EQ(tower.UnitsCount(), 4);
    // The percentage is the share of time still to go: it starts at 1 and falls to 0.75 after 0.5
    // of 2 seconds.
    EXPECT_FLOAT_EQ(tower.UpgradePercent(), 1.0f);

    tower.Update(0.5f);
    EXPECT_FLOAT_EQ(tower.UpgradePercent(), 0.75f);
    recorder.log.clear();
    tower.Update(1.5f);
    EXPECT_EQ(tower.Level(), 2);
    EXPECT_EQ(tower.Config(), TowerLevelsHelper::GetTowerConfig("Infantry", 2));
    // Only the last two entries are compared, so other events logged earlier in the same step do
    // not matter.
    ASSERT_GE(recorder.log.size(), 2u);
    EXPECT_EQ(recorder.log[recorder.log.size() - 2], "changed 0");
    EXPECT_EQ(recorder.log.back(), "completed: Self level 2 row 2 can-upgrade, records 1");
    ASSERT_EQ(field->UpgradeHistory().size(), 1u);
    // Unlike a capture record, an upgrade record holds the level just reached.
    EXPECT_EQ(field->UpgradeHistory()[0].Level, 2);
    EXPECT_EQ(field->UpgradeHistory()[0].FactionOwner, Faction::Self);
}

// Both towers hold 9 units, so only the level separates them: 4 is the last Infantry level, 3
// still has a next one. For an unknown type GetMaxLevel throws, while GetTowerConfig answers with
// null, so callers have to handle the two differently.
TEST_F(TowerTest, TheLastLevelCannotUpgrade) {
    auto field = Make(MakeGraph({{0, "Infantry", Faction::Self, 9, {0, 0, 0}, 4},
                                 {1, "Infantry", Faction::Enemy, 9, {9, 0, 0}, 3}},
                                {}));
    EXPECT_FALSE(field->Towers().Item(0)->CanUpgrade());
    EXPECT_TRUE(field->Towers().Item(1)->CanUpgrade());
    EXPECT_EQ(TowerLevelsHelper::GetMaxLevel("Infantry"), 4);
    EXPECT_TRUE(TowerLevelsHelper::IsMaxLevel("Infantry", 4));
    EXPECT_FALSE(TowerLevelsHelper::IsMaxLevel("Infantry", 3));
    EXPECT_THROW((void)TowerLevelsHelper::GetMaxLevel("Catapult"), Ember::KeyNotFoundException);
    EXPECT_EQ(TowerLevelsHelper::GetTowerConfig("Catapult", 1), nullptr);
}

// The added row repeats Infantry level 2, yet the lookup asks for level 1. It throws all the same,
// because the first lookup after a new source indexes the whole table and meets the duplicate
// there.
TEST_F(TowerTest, ARepeatedTypeAndLevelFailsTheFirstLookup) {
    rows_.Files["bsTowerArcherLevel"] = R"({
        "a": {"Key": "a", "TowerId": "Infantry", "Level": 2, "Capacity": 1}})";
    TowerLevelsHelper::SetTableSource([this] { return rows_.BsTowerTable(); });
    EXPECT_THROW((void)TowerLevelsHelper::GetTowerConfig("Infantry", 1), Ember::ArgumentException);
}

}  // namespace
}  // namespace BrambleSiege::Gameplay::Data
