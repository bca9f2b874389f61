/*
 * Follows units from the send order to their arrival. A send takes half of the tower's whole units
 * at once and puts them in a queue, which battlefield updates empty in waves of up to three; the
 * units then walk a shared path of tower ids until one of those towers stops them. The tests step
 * time by hand and compare counts, lanes, arrival order and positions. Two kinds of notification
 * are used: the battlefield's own signals for units joining and leaving it, and the service bus
 * event for units entering a tower.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BrambleSiegeFixture.h"
#include "client/core/ServiceBus.h"

namespace BrambleSiege::Gameplay::Data {
namespace {

using Testing::LinearSpline;
using Testing::MakeGraph;

// The towers that units arrived at, in order.
struct ArrivalLog {
    // Subscribing in the body is early enough, since both lists already exist by then, and the
    // destructor unsubscribes before they are destroyed.
    ArrivalLog() { Client::ServiceBus::Instance().Subscribe<EventBrambleSiegeUnitAdded>(this, &ArrivalLog::On); }
    ~ArrivalLog() { Client::ServiceBus::Instance().Unsubscribe<EventBrambleSiegeUnitAdded>(this, &ArrivalLog::On); }
    // The event is published after the arrival has taken effect, so the faction noted here is the
    // owner after a capture and not the one before it.
    void On(const EventBrambleSiegeUnitAdded& e) {
        towers.push_back(e.Tower()->Id());
        factions.push_back(e.Tower()->Faction());
    }
    std::vector<int32_t> towers;
    std::vector<Faction> factions;
};

class UnitSendingTest : public Testing::BrambleSiegeTest {
protected:
    // Tower 0 (Self) and tower 1 (Enemy) 90 apart, roads both ways.
    std::unique_ptr<Battlefield> Far() {
        // Footmen cover 3 per second, so this road takes 30 seconds and no unit arrives during the
        // short updates of these tests.
        return Make(MakeGraph({{0, "Infantry", Faction::Self, 10, {0, 0, 0}},
                               {1, "Infantry", Faction::Enemy, 10, {90, 0, 0}}},
                              {{0, 1}, {1, 0}}));
    }
};

TEST_F(UnitSendingTest, HalfOfTheWholeUnitsLeave) {
    struct SendCase {
        const char* name;
        float count;
        int32_t to;
        Faction faction;
        float kept;
        int32_t sent;
    };
    const SendCase cases[] = {
        {"3.9 sends 1", 3.9f, 1, Faction::Self, 2.9f, 1},
        {"10 sends 5", 10, 1, Faction::Self, 5, 5},
        {"7.6 sends 3", 7.6f, 1, Faction::Self, 4.6f, 3},
        {"1.9 sends nothing", 1.9f, 1, Faction::Self, 1.9f, 0},
        {"to itself", 10, 0, Faction::Self, 10, 0},
        {"for another faction", 10, 1, Faction::Enemy, 10, 0},
    };
    for (const SendCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto field = Far();
        Tower& from = *field->Towers().Item(0);
        from.SetUnitsCount(c.count);
        field->Enqueue(from, *field->Towers().Item(c.to), c.faction, 0.0f);
        // Checked before any update, since the units leave the garrison when the send is queued
        // and not when their wave walks out.
        EXPECT_FLOAT_EQ(from.UnitsCount(), c.kept);
        const auto& queues = field->SpawnSystem().ActiveQueues();
        ASSERT_EQ(queues.size(), c.sent > 0 ? 1u : 0u);
        if (c.sent > 0) {
            EXPECT_EQ(queues[0].Count, c.sent);
            EXPECT_EQ(*queues[0].Path, (std::vector<int32_t>{0, 1}));
            EXPECT_EQ(queues[0].Config, UnitRow("Footman"));
        }
    }
}

TEST_F(UnitSendingTest, FiveUnitsLeaveInTwoWaves) {
    auto field = Far();
    std::vector<UnitPositionOffset> lanes;
    // This signal fires as a unit joins the battlefield, so the order of the list is the order in
    // which units leave the tower.
    field->UnitAdded().Subscribe([&](const std::shared_ptr<BrambleSiegeUnit>& unit) {
        lanes.push_back(unit->PositionOffset());
        EXPECT_EQ(unit->TargetTowerId(), 1);
        EXPECT_EQ(unit->Faction(), Faction::Self);
    });
    field->Enqueue(*field->Towers().Item(0), *field->Towers().Item(1), Faction::Self, 0.0f);
    field->Update(0.5f);
    // One wave fills the middle, left and right lanes in that order, and the next starts from the
    // middle again. The 5 units therefore split into 3 and 2, and the emptied queue is dropped.
    EXPECT_EQ(lanes, (std::vector<UnitPositionOffset>{UnitPositionOffset::Middle, UnitPositionOffset::Left,
                                                      UnitPositionOffset::Right}));
    field->Update(0.5f);
    EXPECT_EQ(lanes.size(), 5u);
    EXPECT_EQ(lanes[3], UnitPositionOffset::Middle);
    EXPECT_EQ(lanes[4], UnitPositionOffset::Left);
    EXPECT_TRUE(field->SpawnSystem().ActiveQueues().empty());
    ASSERT_EQ(field->Units().size(), 5u);
    // Every unit of the send walks the one shared path.
    EXPECT_EQ(field->Units()[0]->Path().get(), field->Units()[4]->Path().get());
}

// 24 units send 12, which makes four waves. They leave at 0.125, 0.5, 1.0 and 1.5 seconds, that is
// on updates 1, 4, 8 and 12. A timer restarted from zero at the first wave would delay the second
// to 0.625 seconds, update 5.
TEST_F(UnitSendingTest, WavesCarryTheOvershoot) {
    auto field = Far();
    Tower& from = *field->Towers().Item(0);
    from.SetUnitsCount(24);
    std::vector<int> waves;
    int update = 0;
    field->UnitAdded().Subscribe([&](const std::shared_ptr<BrambleSiegeUnit>&) {
        // Units of one wave share an update number, so only the first of them adds an entry.
        if (waves.empty() || waves.back() != update) {
            waves.push_back(update);
        }
    });
    field->Enqueue(from, *field->Towers().Item(1), Faction::Self, 0.0f);
    for (update = 1; update <= 16; ++update) {
        // 0.125 is exact in binary, so the sums carry no rounding error that could move a wave to
        // a neighbouring update. The four updates after the last wave show that no fifth one
        // follows.
        field->Update(0.125f);
    }
    EXPECT_EQ(waves, (std::vector<int>{1, 4, 8, 12}));
}

TEST_F(UnitSendingTest, WavesKeepComingAfterTheSenderFell) {
    auto field = Far();
    Tower& from = *field->Towers().Item(0);
    field->Enqueue(from, *field->Towers().Item(1), Faction::Self, 0.0f);
    field->Update(0.5f);
    auto invader = MakeUnit(*field, "Footman", Faction::Enemy, 1, 0);
    // Only the first wave of 3 is out by now; the other 2 are still queued while the 20 Footmen
    // overrun the 5 units left at home.
    from.AddUnits(*invader, 20);
    ASSERT_EQ(from.Faction(), Faction::Enemy);
    field->Update(0.5f);
    ASSERT_EQ(field->Units().size(), 5u);
    // The last unit of the second wave still fights for the side that sent it, as the queue does
    // not follow the tower's new owner.
    EXPECT_EQ(field->Units()[4]->Faction(), Faction::Self);
}

TEST_F(UnitSendingTest, AUnitStopsAtAFriendlyTowerTheEnemyTookMeanwhile) {
    auto field = Make(MakeGraph({{0, "Infantry", Faction::Self, 6, {0, 0, 0}},
                                 {1, "Infantry", Faction::Self, 1, {3, 0, 0}},
                                 {2, "Infantry", Faction::Enemy, 10, {6, 0, 0}}},
                                {{0, 1}, {1, 2}}));
    field->Enqueue(*field->Towers().Item(0), *field->Towers().Item(2), Faction::Self, 0.0f);
    // The first wave needs no waiting, so a tiny step is enough to bring all 3 units out while
    // they are still close to tower 0.
    field->Update(0.01f);
    ASSERT_EQ(field->Units().size(), 3u);
    EXPECT_EQ(*field->Units()[0]->Path(), (std::vector<int32_t>{0, 1, 2}));
    auto invader = MakeUnit(*field, "Footman", Faction::Enemy, 1, 2);
    field->Towers().Item(1)->AddUnits(*invader, 5);
    ASSERT_EQ(field->Towers().Item(1)->Faction(), Faction::Enemy);
    // 5 attackers against a garrison of 1 leave 4.
    ASSERT_FLOAT_EQ(field->Towers().Item(1)->UnitsCount(), 4.0f);

    ArrivalLog arrivals;
    field->Update(1.0f);  // 3 units reach tower 1 in this step
    // The path still ends at tower 2, yet the units are taken in at tower 1: the owner is looked
    // at on arrival and not when the path was made.
    EXPECT_EQ(arrivals.towers, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_TRUE(field->Units().empty());
    EXPECT_EQ(field->Towers().Item(1)->Faction(), Faction::Enemy);
    EXPECT_FLOAT_EQ(field->Towers().Item(1)->UnitsCount(), 2.0f);  // 4 - 3, then one produced
}

// Tower 2 has no road and stays with the enemy, so the capture of tower 1 does not take the
// enemy's last tower in the middle of the step.
TEST_F(UnitSendingTest, TwoArrivalsInOneStepGoInListOrder) {
    auto field = Make(MakeGraph({{0, "Infantry", Faction::Self, 10, {0, 0, 0}},
                                 {1, "Infantry", Faction::Enemy, 1, {3, 0, 0}},
                                 {2, "Infantry", Faction::Enemy, 1, {30, 0, 0}}},
                                {{0, 1}}));
    auto first = MakeUnit(*field, "Footman", Faction::Self, 0, 1);
    auto second = MakeUnit(*field, "Footman", Faction::Self, 0, 1);
    field->AddUnit(first);
    field->AddUnit(second);
    std::vector<std::shared_ptr<BrambleSiegeUnit>> removed;
    field->UnitRemoved().Subscribe([&](const std::shared_ptr<BrambleSiegeUnit>& unit) { removed.push_back(unit); });
    ArrivalLog arrivals;
    field->Update(1.0f);
    // The first captures; the second already reinforces the captured tower.
    EXPECT_EQ(arrivals.factions, (std::vector<Faction>{Faction::Self, Faction::Self}));
    EXPECT_EQ(field->CaptureHistory().size(), 1u);
    // The first Footman ties with the garrison of 1 and leaves the minimum of 1; the second adds
    // one more.
    EXPECT_FLOAT_EQ(field->Towers().Item(1)->UnitsCount(), 2.0f);
    EXPECT_EQ(removed, (std::vector<std::shared_ptr<BrambleSiegeUnit>>{first, second}));
}

TEST_F(UnitSendingTest, ADeadUnitReachesNoTower) {
    auto field = Make(MakeGraph({{0, "Infantry", Faction::Self, 10, {0, 0, 0}},
                                 {1, "Infantry", Faction::Enemy, 5, {3, 0, 0}}},
                                {{0, 1}}));
    auto unit = MakeUnit(*field, "Footman", Faction::Self, 0, 1);
    auto other = MakeUnit(*field, "Footman", Faction::Self, 0, 1);
    field->AddUnit(unit);
    field->AddUnit(other);
    // A Footman has 2 hit points, so this kills the unit. It stands first in the list, which puts
    // the living one right behind the place where the removal happens.
    unit->Hit(2.0f);
    ArrivalLog arrivals;
    // The living unit covers only 0.3 of the 3 to the tower, so neither of the two may show up as
    // an arrival.
    field->Update(0.1f);
    EXPECT_TRUE(arrivals.towers.empty());
    ASSERT_EQ(field->Units().size(), 1u);  // the removal skipped nobody
    EXPECT_EQ(field->Units()[0], other);
    EXPECT_FLOAT_EQ(field->Towers().Item(1)->UnitsCount(), 5.0f);
}

TEST_F(UnitSendingTest, ALongStepEndsAtTheSegmentOrRoadEnd) {
    std::vector<BrambleGraph::Node> nodes = {
        {0, {"Infantry", Faction::Self, 1, 5, {0, 0, 0}}},
        {1, {"Infantry", Faction::Self, 1, 5, {3, 0, 3}}},
        {2, {"Infantry", Faction::Enemy, 1, 5, {6, 0, 3}}},
    };
    // The first road bends at (3, 0, 0), which gives it two segments; the second is a single
    // straight one.
    std::vector<BrambleGraph::Edge> edges = {
        {0, 1, 1.0f, LinearSpline({{0, 0, 0}, {3, 0, 0}, {3, 0, 3}})},
        {1, 2, 1.0f, LinearSpline({{3, 0, 3}, {6, 0, 3}})},
    };
    auto field = Make(BrambleGraph(std::move(nodes), std::move(edges)));
    auto path = std::make_shared<const std::vector<int32_t>>(std::vector<int32_t>{0, 1, 2});
    // The unit is moved by direct calls and not added to the battlefield, so no update interferes
    // with the steps.
    BrambleSiegeUnit unit(UnitRow("Footman"), Faction::Self, path, UnitPositionOffset::Middle, {}, 2, field.get());
    int moved = 0;
    unit.Moved().Subscribe([&](BrambleSiegeUnit&) { ++moved; });
    ASSERT_TRUE(unit.Move(100.0f));
    EXPECT_EQ(unit.Position(), Platform::Vector3(3, 0, 0));  // the first segment's end
    ASSERT_TRUE(unit.Move(100.0f));
    EXPECT_EQ(unit.Position(), Platform::Vector3(3, 0, 3));  // the next road, the rest lost
    // The current tower is the one at the end of the road being walked, so it is already 2
    // although the unit still stands at tower 1.
    EXPECT_EQ(unit.CurrentTowerId(), 2);
    // False means the end of the path is reached. That step raises no Moved signal, which is why
    // the count stays at 2.
    EXPECT_FALSE(unit.Move(100.0f));
    EXPECT_EQ(moved, 2);
    // rfind with position 0 can match only at the start, so this is a prefix test; the coordinates
    // are left out of the comparison.
    EXPECT_EQ(unit.ToString().rfind("Type: 0, Faction: Self, Position: (", 0), 0u) << unit.ToString();
    EXPECT_NE(unit.ToString().find("TargetTowerId: 2, _currentIndex: 1, Hp: 2, Speed: 3, CurrentTowerId: 2"),
              std::string::npos)
        << unit.ToString();
}

}  // namespace
}  // namespace BrambleSiege::Gameplay::Data
