/*
 * Checks where squads may stand on the grid and how they get there, move, merge and leave. The
 * campaign level decides which cells are open, and placement, moves and the search for a free cell
 * all depend on that, so the tests set the level before they act. Squads live in two lists,
 * battlefield and inventory, and the assertions follow them between the lists along with the
 * events and the logged order of side effects. Failure cases also check that nothing changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <string>
#include <vector>

#include "ArmyFixture.h"
#include "base/Exceptions.h"
#include "meta/army/EventSquadGained.h"
#include "meta/army/SquadEvents.h"

namespace {

using ArmyTesting::Army;
using ArmyTesting::SquadPtr;
using Meta::Managers::EventSquadGained;

std::vector<int32_t> OpenCells(Army& a) {
    std::vector<int32_t> open;
    // Scans a grid of 49 cells, seven to a row, so cell = 7 * y + x. The result is in ascending
    // order, which the comparisons below rely on.
    for (int32_t cell = 0; cell < 49; ++cell) {
        if (a.Cells().IsCellAvailable(cell)) open.push_back(cell);
    }
    return open;
}

// Both ends are included: Range(0, 27) gives 28 cells, the first four full rows.
std::vector<int32_t> Range(int32_t from, int32_t to) {
    std::vector<int32_t> cells;
    for (int32_t c = from; c <= to; ++c) cells.push_back(c);
    return cells;
}

TEST(CellManager, TheOpenAreaFollowsTheCampaignLevelAtEveryQuery) {
    Army a;
    a.player->level = 1;
    // Three columns and two rows, starting at column 2: cells 2 to 4, then the same columns one
    // row down at 9 to 11.
    EXPECT_EQ(OpenCells(a), (std::vector<int32_t>{2, 3, 4, 9, 10, 11}));
    a.player->level = 5;
    EXPECT_EQ(OpenCells(a), (std::vector<int32_t>{1, 2, 3, 4, 8, 9, 10, 11, 15, 16, 17, 18}));
    // At level 5 the area is 4 wide and 3 high. It sits centred in seven columns with the
    // remainder rounded down: (7 - 4) / 2 = 1, so it starts at column 1.
    const auto size = a.Cells().GetCurrentBattlefieldSize();
    EXPECT_EQ(size.Position().x, 1);
    EXPECT_EQ(size.Position().y, 0);
    EXPECT_EQ(size.Size().x, 4);
    EXPECT_EQ(size.Size().y, 3);
    EXPECT_EQ(size.CellIndices(), OpenCells(a));
    a.player->level = 12;
    EXPECT_EQ(OpenCells(a), Range(0, 27));
    // Negative cells need their own check because C++ division rounds toward zero: -6 / 7 is 0,
    // which looks like the first row, and -7 % 7 is 0, which looks like the first column. Cell 28
    // is the first one below the four open rows.
    for (int32_t cell : {-1, -6, -7, -8, -49, 28, 49}) {
        EXPECT_FALSE(a.Cells().IsCellAvailable(cell)) << cell;
    }
    a.player->level = 1;
    // The maximum ignores the player's level: at level 1 it still reports the full 28 cells.
    EXPECT_EQ(a.Cells().GetMaxBattlefieldSize().CellIndices(), Range(0, 27));
}

TEST(CellManager, RowsWithOneLevelKeepTableOrderAndNoRowReachedIsAnError) {
    Army a;
    a.config.SetTable("armyFieldConfig", R"({
      "first": {"Key": "first", "FromLvl": 3, "Width": 1, "Height": 1},
      "second": {"Key": "second", "FromLvl": 3, "Width": 3, "Height": 1}
    })");
    // Both rows are reached at level 4. The current size takes the first of them, one cell wide,
    // which is column 3.
    a.player->level = 4;
    EXPECT_EQ(OpenCells(a), (std::vector<int32_t>{3}));
    // The largest FromLvl from an ascending sort's end: the last of the equal rows.
    EXPECT_EQ(a.Cells().GetMaxBattlefieldSize().CellIndices(), (std::vector<int32_t>{2, 3, 4}));
    // Level 2 is below the FromLvl of both rows, so there is no size to fall back on and the query
    // throws.
    a.player->level = 2;
    EXPECT_THROW(a.Cells().IsCellAvailable(3), Ember::InvalidOperationException);
}

struct Placement {
    const char* name;
    std::vector<int32_t> taken;  // cells holding an archer already; 99 fills every open cell
    int32_t priorityCell;
    int32_t expected;
};

TEST(PlayerSquads, ANewSquadTakesThePriorityCellItsOwnCellTheFirstFreeCellOrTheInventory) {
    // The new squad carries FieldPosition 0, so its own cell is 0 in these cases. A priority cell
    // that is taken or closed is skipped rather than reported as an error: 40 is outside the 28
    // open cells and the squad lands on 0.
    const Placement cases[] = {
        {"priority cell free", {}, 12, 12},
        {"no priority, cell 0 free", {}, -1, 0},
        {"priority cell taken", {12}, 12, 0},
        {"cell 0 taken", {0}, -1, 1},
        {"cells 0 and 1 taken", {0, 1}, -1, 2},
        {"priority cell closed", {}, 40, 0},
        {"no free cell", {99}, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Army a;
        a.player->level = 12;
        // Ids start at 100 so the standing archers cannot clash with the new squad's id 1.
        int32_t id = 100;
        for (int32_t cell : c.taken) {
            if (cell == 99) {
                for (int32_t open = 0; open < 28; ++open) a.Field(id++, "archer", 1, open);
            } else {
                a.Field(id++, "archer", 1, cell);
            }
        }
        auto squad = std::make_shared<ArmyTesting::SquadData>(1, "footman", 1, 0);
        a.Squads().AddNewSquad(squad, c.priorityCell, false);
        const auto gained = a.bus->Of<EventSquadGained>();
        ASSERT_EQ(gained.size(), 1U);
        EXPECT_EQ(gained[0]->ResultCell, c.expected);
        EXPECT_EQ(gained[0]->SquadData, squad);
        if (c.expected >= 0) {
            EXPECT_EQ(a.Squads().GetSquadInCell(c.expected), squad);
            EXPECT_EQ(squad->FieldPosition, c.expected);
            EXPECT_TRUE(a.Squads().InventorySquads().empty());
        } else {
            // A ResultCell of -1 tells listeners that the squad went to the inventory. Its
            // FieldPosition stays 0, so that field alone does not show whether a squad is on the
            // grid.
            EXPECT_EQ(a.Squads().InventorySquads(), (std::vector<SquadPtr>{squad}));
            EXPECT_EQ(squad->FieldPosition, 0);
        }
    }
}

TEST(PlayerSquads, PlacementRunsTheBattlefieldTailThenReportsTheGain) {
    Army a;
    auto squad = std::make_shared<ArmyTesting::SquadData>(1, "footman", 1, 0);
    a.player->level = 12;
    a.Squads().AddNewSquad(squad, -1, false);
    EXPECT_EQ(a.log.calls, (std::vector<std::string>{"formation", "glory", "EventSquadsChangedBattlefield", "glory",
                                                     "EventSquadGained"}));

    // Full grid: the inventory tail has no formation copy.
    Army full;
    full.player->level = 1;
    // These are the six cells open at level 1, so no free one is left.
    for (int32_t cell : {2, 3, 4, 9, 10, 11}) full.Field(10 + cell, "archer", 1, cell);
    full.Squads().AddNewSquad(std::make_shared<ArmyTesting::SquadData>(1, "footman", 1, 0), -1, false);
    EXPECT_EQ(full.log.calls,
              (std::vector<std::string>{"glory", "EventSquadsChangedInventory", "glory", "EventSquadGained"}));
}

TEST(PlayerSquads, AllowedMergeConsumesTheNewSquadIntoTheOneInItsCell) {
    Army a;
    a.player->level = 12;
    auto standing = a.Field(7, "footman", 2, 5);
    auto fresh = std::make_shared<ArmyTesting::SquadData>(8, "footman", 2, 5);
    // The new squad's own cell 5 holds an equal footman, so the standing squad survives at level 3
    // and the new one joins neither list. The gain is still reported once, with the cell of the
    // survivor.
    a.Squads().AddNewSquad(fresh, -1, true);
    EXPECT_EQ(standing->Level, 3);
    EXPECT_EQ(a.Ids(a.Squads().BattlefieldSquads()), (std::vector<int32_t>{7}));
    EXPECT_TRUE(a.Squads().InventorySquads().empty());
    const auto gained = a.bus->Of<EventSquadGained>();
    ASSERT_EQ(gained.size(), 1U);
    EXPECT_EQ(gained[0]->ResultCell, 5);
    EXPECT_EQ(a.bus->Of<Meta::Managers::EventMergeSuccess>().size(), 1U);

    // Without allowMerge, or at the troop's top level, it goes to the first free cell.
    for (const auto& [allow, level] : {std::pair{false, 2}, std::pair{true, 3}}) {
        Army b;
        b.player->level = 12;
        b.Field(7, allow ? "archer" : "footman", level, 0);
        auto other = std::make_shared<ArmyTesting::SquadData>(8, allow ? "archer" : "footman", level, 0);
        b.Squads().AddNewSquad(other, -1, allow);
        EXPECT_EQ(other->FieldPosition, 1);
        EXPECT_EQ(b.Squads().BattlefieldSquads().size(), 2U);
    }
}

TEST(PlayerSquads, MovingOnTheGridSwapsMergesMovesOrDoesNothing) {
    Army a;
    a.player->level = 5;
    auto footman = a.Field(1, "footman", 1, 1);
    auto archer = a.Field(2, "archer", 1, 2);
    auto twin = a.Field(3, "footman", 1, 8);

    a.Squads().TryMoveBattlefieldSquad(footman, 0);  // column 0 is closed at level 5
    EXPECT_TRUE(a.log.calls.empty());
    EXPECT_EQ(footman->FieldPosition, 1);

    // Different troops swap cells, and the exchange is published as one change.
    a.Squads().TryMoveBattlefieldSquad(footman, 2);
    EXPECT_EQ(footman->FieldPosition, 2);
    EXPECT_EQ(archer->FieldPosition, 1);
    EXPECT_EQ(a.bus->Of<Meta::Managers::EventSquadsChangedBattlefield>().size(), 1U);

    a.Squads().TryMoveBattlefieldSquad(footman, 3);
    EXPECT_EQ(footman->FieldPosition, 3);

    // Despite its name, twin is a footman at level 1 here, so it merges into the squad on cell 3.
    // The battlefield list does not keep insertion order: footman was added first but now comes
    // after archer.
    a.Squads().TryMoveBattlefieldSquad(twin, 3);
    EXPECT_EQ(footman->Level, 2);
    EXPECT_EQ(a.Ids(a.Squads().BattlefieldSquads()), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(a.bus->Of<Meta::Managers::EventSquadUpgraded>().size(), 1U);

    // Onto its own cell: no merge with itself, it stays.
    a.Squads().TryMoveBattlefieldSquad(footman, 3);
    EXPECT_EQ(footman->FieldPosition, 3);
    EXPECT_EQ(footman->Level, 2);
}

TEST(PlayerSquads, WithdrawAllAndTheFirstFreeCellReportEvenWithNothingToDo) {
    Army a;
    a.player->level = 1;
    a.Squads().WithdrawAll();
    EXPECT_EQ(a.log.calls, (std::vector<std::string>{"formation", "glory", "EventSquadsChangedBattlefield", "glory",
                                                     "EventSquadsChangedInventory"}));

    auto first = a.Field(1, "footman", 1, 2);
    auto second = a.Field(2, "archer", 1, 9);
    auto kept = a.Inventory(3, "archer", 2);
    a.Squads().WithdrawAll();
    // Withdrawn squads are appended behind those already in the inventory, in battlefield order.
    // They keep their old FieldPosition.
    EXPECT_EQ(a.Ids(a.Squads().InventorySquads()), (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(second->FieldPosition, 9);

    for (int32_t cell : {2, 3, 4, 9, 10, 11}) a.Field(10 + cell, "archer", 3, cell);
    a.log.Clear();
    // With the grid full the squad stays in the inventory, yet the moved event is still published.
    // Listeners cannot take that event as proof of a move.
    a.Squads().AddSquadToFirstFreeCell(kept);
    EXPECT_EQ(a.log.calls, (std::vector<std::string>{"EventSquadMovedToBattlefield"}));
    EXPECT_EQ(a.Squads().InventorySquads().size(), 3U);

    // Level 5 opens cell 1, which comes before the occupied ones, so the same call now succeeds.
    a.player->level = 5;
    a.Squads().AddSquadToFirstFreeCell(kept);
    EXPECT_EQ(kept->FieldPosition, 1);
    EXPECT_EQ(a.Squads().FindInBattlefield(3), kept);
    EXPECT_EQ(a.Ids(a.Squads().InventorySquads()), (std::vector<int32_t>{1, 2}));
}

TEST(PlayerSquads, LookupsAndAppendsFailWithTheirMessages) {
    Army a;
    a.player->level = 12;
    auto inInventory = a.Inventory(4, "footman", 1);
    auto onField = a.Field(5, "archer", 1, 3);
    EXPECT_EQ(a.Squads().FindEverywhere(4), inInventory);
    EXPECT_EQ(a.Squads().FindEverywhere(5), onField);
    EXPECT_THROW(a.Squads().FindInInventory(5), Ember::InvalidOperationException);
    EXPECT_THROW(a.Squads().FindInBattlefield(4), Ember::InvalidOperationException);
    try {
        a.Squads().FindEverywhere(9);
        FAIL();
    } catch (const Ember::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Not found: 9");
    }
    try {
        // The id alone makes a duplicate: troop and level differ from the stored squad here.
        a.Squads().AddToInventory(std::make_shared<ArmyTesting::SquadData>(4, "archer", 2, 0));
        FAIL();
    } catch (const Ember::GameLogicMetaException& e) {
        EXPECT_STREQ(e.what(), "Duplicated squad: 4");
    }
    // Each list is tested on its own; a failed append changes nothing.
    EXPECT_THROW(a.Squads().AddToBattlefield(std::make_shared<ArmyTesting::SquadData>(5, "archer", 1, 0), 6, true),
                 Ember::GameLogicMetaException);
    EXPECT_EQ(onField->FieldPosition, 3);
    // The new list is checked against itself before it replaces anything, so the old inventory
    // survives the failure.
    EXPECT_THROW(a.Squads().ReplaceInventory({inInventory, inInventory}), Ember::GameLogicMetaException);
    EXPECT_EQ(a.Squads().InventorySquads().size(), 1U);
    EXPECT_TRUE(a.log.calls.empty());

    // Removal takes the first entry equal by value, not by identity.
    a.Squads().RemoveFromInventory(std::make_shared<ArmyTesting::SquadData>(4, "footman", 1, 0));
    EXPECT_TRUE(a.Squads().InventorySquads().empty());
    a.Squads().DeleteFromBattlefield({onField});
    EXPECT_EQ(a.log.calls.back(), "EventSquadsChangedBattlefield");
    EXPECT_NE(std::find(a.log.calls.begin(), a.log.calls.end(), "deleted 1"), a.log.calls.end());
    EXPECT_TRUE(a.Squads().BattlefieldSquads().empty());
}

}  // namespace
