/*
 * Drives the squad commands through the journal and checks what each leaves behind: the order and
 * contents of the inventory and battlefield lists, the published events, the journal index and the
 * state hash. A test builds a Commands world, fills both lists with Start, then hands a command's
 * type and JSON to Run, which executes it as a journal record and returns its failure or null.
 * Accepted and refused commands run from tables, each case in a fresh world. The last test repeats
 * one journal on a second world and expects equal hashes.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ArmyFixture.h"
#include "meta/army/SquadEvents.h"
#include "meta/processors/CommandsRegistration.h"
#include "meta/state/JournalExceptions.h"
#include "meta/state/JournalHelper.h"
#include "records/army/PlayerData.h"
#include "records/core/JournalIndexSaveData.h"

namespace {

using ArmyTesting::SquadData;
using ArmyTesting::SquadPtr;
using Meta::Journal::JournalRecord;
using Meta::Journal::JournalRecordExtended;
using Strings = std::vector<std::string>;

constexpr int64_t kAt = 1'700'000'000;

// A table row that Start turns into shared SquadData. A cell of -1 means no place on the grid, yet
// an inventory row may carry a cell, because a squad returned from the battlefield keeps its old
// one.
struct Squad {
    int32_t id;
    const char* name;
    int32_t level;
    int32_t cell;
};

Squad F(int32_t id, int32_t level, int32_t cell = -1) {
    return {id, "footman", level, cell};
}
Squad A(int32_t id, int32_t level, int32_t cell = -1) {
    return {id, "archer", level, cell};
}

// The squad services with every command processor behind the journal, for a born player at
// campaign level 1 (open cells 2, 3, 4, 9, 10, 11).
struct Commands : ArmyTesting::Army {
    Commands() {
        Meta::CommandProcessor::CommandsRegistration::RegisterCommands(locator);
        Section<Meta::Managers::SaveData::PlayerData>().WasBorn = true;
        serverClock->SetNow(kAt);
    }

    // Appends straight to the saved lists, without commands, so Events() later holds just what the
    // command under test sent. Nothing is checked here: the caller must keep ids unique across
    // both lists and give battlefield rows separate open cells.
    void Start(const std::vector<Squad>& inventory, const std::vector<Squad>& battlefield) {
        Manager();
        for (const auto& s : inventory) {
            Data().InventorySquads.push_back(std::make_shared<SquadData>(s.id, s.name, s.level, s.cell));
        }
        for (const auto& s : battlefield) {
            Data().BattlefieldSquads.push_back(std::make_shared<SquadData>(s.id, s.name, s.level, s.cell));
        }
    }

    // Writes one line per squad, such as "1 footman L2 @3", in list order. Comparing the lines
    // therefore checks order as well as contents, so a squad taken out and put back at the end
    // shows up.
    static Strings Describe(const std::vector<SquadPtr>& list) {
        Strings text;
        for (const auto& s : list) {
            text.push_back(std::to_string(s->Id) + " " + s->Name + " L" + std::to_string(s->Level) + " @" +
                           std::to_string(s->FieldPosition));
        }
        return text;
    }
    Strings InventoryText() { return Describe(Data().InventorySquads); }
    Strings BattlefieldText() { return Describe(Data().BattlefieldSquads); }
    Strings Events() {
        Strings names;
        for (const auto& m : bus->messages)
            names.emplace_back(m.Name);
        return names;
    }

    // The task must be complete on return, since its exception is read without waiting. A refused
    // command doesn't throw here: its failure comes back as a pointer, null on success, so the
    // test can go on to look at the state.
    std::exception_ptr Run(const JournalRecord& record) {
        const auto task = locator.GetInstance<Meta::Managers::JournalHelper>()->ExecuteCommand(record, false);
        EXPECT_TRUE(task.IsCompleted());
        return task.Exception();
    }
    // Uses the index after the saved one, so the first record of a new world gets 1. Tests that
    // need fixed indexes build the record themselves.
    std::exception_ptr Run(const char* type, const char* json) {
        return Run(JournalRecord(Index() + 1, kAt, type, json));
    }
    int32_t Hash() {
        return locator.GetInstance<Meta::Managers::SaveData::ISaveDataHashProvider>()->GetFullStateHash();
    }
    int64_t Index() { return Section<Meta::Managers::SaveData::JournalIndexSaveData>().Index; }
};

// The processor's own failure, unwrapped from the journal's.
std::string FailureMessage(const std::exception_ptr& failure) {
    if (failure == nullptr) {
        return "no failure";
    }
    try {
        // An exception_ptr can be read only by throwing it again. The journal wraps a processor's
        // failure in ExecuteException, whose Error is a second pointer, hence the second rethrow
        // inside the handler.
        std::rethrow_exception(failure);
    } catch (const Meta::Exceptions::Journal::ExecuteException& wrapped) {
        try {
            std::rethrow_exception(wrapped.Error);
        } catch (const std::exception& inner) {
            return inner.what();
        }
    } catch (const std::exception& other) {
        // The prefix keeps a failure raised outside the processor from passing for the expected
        // one, even when the two texts are equal.
        return std::string("not a command failure: ") + other.what();
    }
    return "";
}

const char* const kBattlefieldChanged = "EventSquadsChangedBattlefield";
const char* const kInventoryChanged = "EventSquadsChangedInventory";
const char* const kUpgraded = "EventSquadUpgraded";
const char* const kMergeSuccess = "EventMergeSuccess";
const char* const kSound = "EventPlayInventoryContentsSound";

// One accepted command with the lists before and after it. An empty events list claims that
// nothing was published; it isn't a field left unchecked.
struct Case {
    const char* name;
    std::vector<Squad> inventory;
    std::vector<Squad> battlefield;
    const char* type;
    const char* json;
    Strings inventoryAfter;
    Strings battlefieldAfter;
    Strings events;
};

// The order of events is part of what is checked: a drag from the battlefield reports the
// battlefield before the inventory, while a placement from the inventory reports the inventory
// first. Upgrade and merge events follow the list events.
TEST(SquadCommands, EachCommandChangesTheListsAndPublishesInOrder) {
    // A drop merges when the squad under the mouse has the same name and level and is below its
    // top level: footman 1 dropped on footman 2, both level 1, leaves footman 2 at level 2.
    // Otherwise a battlefield squad goes to the end of the inventory, still holding its cell
    // ("@3"), and an inventory squad stays put with only a sound event. Ids -1 and 0 under the
    // mouse, or the dragged squad's own id, count as no target.
    const char* drag = "SquadDragToInventoryCommand";
    // A free open PriorityCell is used as given. An equal squad on that cell absorbs the dropped
    // one if AllowMerge is set; any other taken cell, a closed one such as 0, or -1 falls back to
    // the lowest free open cell. With an archer on cell 2 and PriorityCell -1, the footman lands
    // on 3.
    const char* move = "SquadMoveFromInventoryWithLogicCommand";
    // What stands on the target cell decides the outcome: nothing means a plain move, an equal
    // squad absorbs the mover and keeps its own id and cell, and a different one trades cells with
    // it while the list order stays. A closed cell changes and publishes nothing, yet the command
    // succeeds.
    const char* tryMove = "SquadTryMoveBattlefieldSquadCommand";
    // Merge-all works on the inventory alone: footmen 1 and 2 at level 1 become footman 2 at level
    // 2, and footman 4 on the battlefield is left out. It publishes its two events even when
    // nothing merges. Withdraw-all appends the battlefield squads in list order, so footman 1 from
    // cell 4 comes before footman 2 from cell 3.
    const Case cases[] = {
        {"drag from the battlefield over empty inventory space",
         {A(2, 1)},
         {F(1, 1, 3)},
         drag,
         R"({"SquadIdUnderMouse":-1,"SquadIdDragged":1,"IsBattlefieldDragSource":true})",
         {"2 archer L1 @-1", "1 footman L1 @3"},
         {},
         {kBattlefieldChanged, kInventoryChanged}},
        {"drag from the inventory over empty inventory space",
         {F(1, 1), F(2, 1)},
         {},
         drag,
         R"({"SquadIdUnderMouse":-1,"SquadIdDragged":1,"IsBattlefieldDragSource":false})",
         {"1 footman L1 @-1", "2 footman L1 @-1"},
         {},
         {kSound}},
        {"a zero id under the drop is no squad either",
         {F(1, 1)},
         {},
         drag,
         R"({"SquadIdUnderMouse":0,"SquadIdDragged":1,"IsBattlefieldDragSource":false})",
         {"1 footman L1 @-1"},
         {},
         {kSound}},
        {"an inventory squad dropped on itself",
         {F(1, 1), F(2, 1)},
         {},
         drag,
         R"({"SquadIdUnderMouse":1,"SquadIdDragged":1,"IsBattlefieldDragSource":false})",
         {"1 footman L1 @-1", "2 footman L1 @-1"},
         {},
         {kSound}},
        {"a battlefield squad dropped on itself",
         {},
         {F(1, 1, 3), F(2, 1, 4)},
         drag,
         R"({"SquadIdUnderMouse":1,"SquadIdDragged":1,"IsBattlefieldDragSource":true})",
         {"1 footman L1 @3"},
         {"2 footman L1 @4"},
         {kBattlefieldChanged, kInventoryChanged}},
        {"drag from the battlefield onto an equal inventory squad",
         {F(2, 1)},
         {F(1, 1, 3)},
         drag,
         R"({"SquadIdUnderMouse":2,"SquadIdDragged":1,"IsBattlefieldDragSource":true})",
         {"2 footman L2 @-1"},
         {},
         {kBattlefieldChanged, kInventoryChanged, kUpgraded, kMergeSuccess}},
        {"drag from the inventory onto an equal battlefield squad",
         {F(1, 1)},
         {F(2, 1, 3)},
         drag,
         R"({"SquadIdUnderMouse":2,"SquadIdDragged":1,"IsBattlefieldDragSource":false})",
         {},
         {"2 footman L2 @3"},
         {kInventoryChanged, kUpgraded, kMergeSuccess}},
        {"drag onto a squad of another level",
         {F(1, 1), F(2, 2)},
         {},
         drag,
         R"({"SquadIdUnderMouse":2,"SquadIdDragged":1,"IsBattlefieldDragSource":false})",
         {"1 footman L1 @-1", "2 footman L2 @-1"},
         {},
         {kSound}},
        {"drag onto an equal squad at its troop's top level",
         {A(2, 3)},
         {A(1, 3, 3)},
         drag,
         R"({"SquadIdUnderMouse":2,"SquadIdDragged":1,"IsBattlefieldDragSource":true})",
         {"2 archer L3 @-1", "1 archer L3 @3"},
         {},
         {kBattlefieldChanged, kInventoryChanged}},
        {"tap onto the first free cell",
         {F(1, 1), A(2, 1)},
         {A(3, 1, 2)},
         "SquadAddToFirstFreeCellFromInventoryCommand",
         R"({"SquadId":1})",
         {"2 archer L1 @-1"},
         {"3 archer L1 @2", "1 footman L1 @3"},
         {kBattlefieldChanged, kInventoryChanged, "EventSquadMovedToBattlefield"}},
        {"delete from the battlefield",
         {},
         {F(1, 1, 3), F(2, 1, 4)},
         "SquadDeleteFromBattlefieldCommand",
         R"({"SquadId":1})",
         {},
         {"2 footman L1 @4"},
         {kBattlefieldChanged}},
        {"delete from the inventory",
         {F(1, 1), F(2, 1)},
         {},
         "SquadDeleteFromInventoryCommand",
         R"({"SquadId":2})",
         {"1 footman L1 @-1"},
         {},
         {kInventoryChanged}},
        {"merge-all with nothing to merge",
         {F(1, 1), A(2, 1)},
         {F(3, 1, 3)},
         "SquadMergeAllCommand",
         "{}",
         {"1 footman L1 @-1", "2 archer L1 @-1"},
         {"3 footman L1 @3"},
         {kInventoryChanged, "EventSquadUpgradedMergeAll"}},
        {"merge-all leaves the battlefield alone",
         {F(1, 1), F(2, 1), A(3, 1)},
         {F(4, 1, 3)},
         "SquadMergeAllCommand",
         "{}",
         {"2 footman L2 @-1", "3 archer L1 @-1"},
         {"4 footman L1 @3"},
         {kInventoryChanged, "EventSquadUpgradedMergeAll"}},
        {"drop on a free cell",
         {F(1, 1)},
         {},
         move,
         R"({"SquadId":1,"PriorityCell":10,"AllowMerge":true})",
         {},
         {"1 footman L1 @10"},
         {kInventoryChanged, kBattlefieldChanged}},
        {"drop off the grid takes the lowest free open cell",
         {F(1, 1)},
         {A(2, 1, 2)},
         move,
         R"({"SquadId":1,"PriorityCell":-1,"AllowMerge":true})",
         {},
         {"2 archer L1 @2", "1 footman L1 @3"},
         {kInventoryChanged, kBattlefieldChanged}},
        {"drop on a closed cell takes the lowest free open cell",
         {F(1, 1)},
         {},
         move,
         R"({"SquadId":1,"PriorityCell":0,"AllowMerge":true})",
         {},
         {"1 footman L1 @2"},
         {kInventoryChanged, kBattlefieldChanged}},
        {"drop on an equal squad merges into it",
         {F(1, 1)},
         {F(2, 1, 3)},
         move,
         R"({"SquadId":1,"PriorityCell":3,"AllowMerge":true})",
         {},
         {"2 footman L2 @3"},
         {kInventoryChanged, kBattlefieldChanged, kUpgraded, kMergeSuccess}},
        {"drop on an equal squad without merging",
         {F(1, 1)},
         {F(2, 1, 3)},
         move,
         R"({"SquadId":1,"PriorityCell":3,"AllowMerge":false})",
         {},
         {"2 footman L1 @3", "1 footman L1 @2"},
         {kInventoryChanged, kBattlefieldChanged}},
        {"drop on another squad",
         {F(1, 1)},
         {F(2, 2, 3)},
         move,
         R"({"SquadId":1,"PriorityCell":3,"AllowMerge":true})",
         {},
         {"2 footman L2 @3", "1 footman L1 @2"},
         {kInventoryChanged, kBattlefieldChanged}},
        {"move to an empty cell",
         {},
         {F(1, 1, 3)},
         tryMove,
         R"({"SquadId":1,"ToCellIndex":10})",
         {},
         {"1 footman L1 @10"},
         {kBattlefieldChanged}},
        {"move to a closed cell",
         {},
         {F(1, 1, 3)},
         tryMove,
         R"({"SquadId":1,"ToCellIndex":0})",
         {},
         {"1 footman L1 @3"},
         {}},
        {"move onto another squad swaps",
         {},
         {F(1, 1, 3), A(2, 1, 4)},
         tryMove,
         R"({"SquadId":1,"ToCellIndex":4})",
         {},
         {"1 footman L1 @4", "2 archer L1 @3"},
         {kBattlefieldChanged}},
        {"move onto an equal squad merges",
         {},
         {F(1, 1, 3), F(2, 1, 4)},
         tryMove,
         R"({"SquadId":1,"ToCellIndex":4})",
         {},
         {"2 footman L2 @4"},
         {kBattlefieldChanged, kUpgraded, kMergeSuccess}},
        {"withdraw-all on an empty battlefield",
         {F(1, 1)},
         {},
         "SquadWithdrawAllCommand",
         "{}",
         {"1 footman L1 @-1"},
         {},
         {kBattlefieldChanged, kInventoryChanged}},
        {"withdraw-all keeps the cells",
         {A(3, 1)},
         {F(1, 1, 4), F(2, 1, 3)},
         "SquadWithdrawAllCommand",
         "{}",
         {"3 archer L1 @-1", "1 footman L1 @4", "2 footman L1 @3"},
         {},
         {kBattlefieldChanged, kInventoryChanged}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Commands state;
        state.Start(c.inventory, c.battlefield);
        EXPECT_EQ(state.Run(c.type, c.json), nullptr);
        EXPECT_EQ(state.InventoryText(), c.inventoryAfter);
        EXPECT_EQ(state.BattlefieldText(), c.battlefieldAfter);
        EXPECT_EQ(state.Events(), c.events);
        // The index counts accepted records, not changes: even a move to a closed cell takes it
        // from 0 to 1.
        EXPECT_EQ(state.Index(), 1);
    }
}

// The table above compares event names alone, so the payload of the sound event is checked here.
TEST(SquadCommands, TheInventoryDropAsksForTheRemoveSound) {
    Commands state;
    state.Start({F(1, 1)}, {});
    EXPECT_EQ(state.Run("SquadDragToInventoryCommand",
                        R"({"SquadIdUnderMouse":-1,"SquadIdDragged":1,"IsBattlefieldDragSource":false})"),
              nullptr);
    const auto sounds = state.bus->Of<Meta::Managers::EventPlayInventoryContentsSound>();
    ASSERT_EQ(sounds.size(), 1U);
    EXPECT_EQ(sounds[0]->SoundKey, "remove");
}

// With all six open cells taken the two commands differ: the drop moves the squad to the end of
// the inventory, while the tap leaves it in place. The cells hold only archers, so a footman finds
// nothing to merge with even when PriorityCell names a taken cell and AllowMerge is set.
TEST(SquadCommands, WithNoFreeOpenCellTheSquadStaysInOrReturnsToTheInventory) {
    // Every open cell at campaign level 1 taken.
    const std::vector<Squad> full = {A(10, 1, 2), A(11, 1, 3),  A(12, 1, 4),
                                     A(13, 1, 9), A(14, 1, 10), A(15, 2, 11)};
    // Back at the end of the inventory, keeping the cell of the drop as its position.
    for (const auto& [json, position] :
         {std::pair{R"({"SquadId":1,"PriorityCell":-1,"AllowMerge":true})", "@-1"},
          std::pair{R"({"SquadId":1,"PriorityCell":3,"AllowMerge":true})", "@3"}}) {
        SCOPED_TRACE(json);
        Commands state;
        // Footman 1 starts first in the list with cell 5, so both its new place at the end and its
        // overwritten position (-1 or 3) can be told from an untouched squad.
        state.Start({F(1, 1, 5), F(2, 1)}, full);
        EXPECT_EQ(state.Run("SquadMoveFromInventoryWithLogicCommand", json), nullptr);
        EXPECT_EQ(state.InventoryText(),
                  (Strings{"2 footman L1 @-1", std::string("1 footman L1 ") + position}));
        EXPECT_EQ(state.BattlefieldText().size(), 6U);
        // Two inventory events match the removal and the return; the battlefield stays as it was
        // and isn't reported.
        EXPECT_EQ(state.Events(), (Strings{kInventoryChanged, kInventoryChanged}));
    }
    {
        Commands state;
        state.Start({F(1, 1)}, full);
        EXPECT_EQ(state.Run("SquadAddToFirstFreeCellFromInventoryCommand", R"({"SquadId":1})"), nullptr);
        EXPECT_EQ(state.InventoryText(), (Strings{"1 footman L1 @-1"}));
        EXPECT_EQ(state.BattlefieldText().size(), 6U);
        // This event comes even with no cell to give, so a listener can't take it alone as proof
        // that the squad left the inventory.
        EXPECT_EQ(state.Events(), (Strings{"EventSquadMovedToBattlefield"}));
    }
}

struct Refusal {
    const char* name;
    const char* type;
    const char* json;
    const char* message;
};

// Each command searches one particular list, and an id that exists only in the other is refused
// like an unknown one. Squad 3 equals squads 1 and 2 on purpose: a lookup in the wrong list would
// find a possible merge.
TEST(SquadCommands, AnIdMissingFromTheListSearchedFailsBeforeAnyChange) {
    const char* noInventory = "No inventory squad has this id";
    const char* noBattlefield = "No battlefield squad has this id";
    // Inventory 1 and 2 (equal), battlefield 3 (equal to both) and 4.
    const Refusal cases[] = {
        {"tap on a battlefield squad", "SquadAddToFirstFreeCellFromInventoryCommand", R"({"SquadId":3})",
         noInventory},
        {"delete an inventory squad from the battlefield", "SquadDeleteFromBattlefieldCommand",
         R"({"SquadId":1})", noBattlefield},
        {"delete a battlefield squad from the inventory", "SquadDeleteFromInventoryCommand",
         R"({"SquadId":3})", noInventory},
        {"move an inventory squad on the battlefield", "SquadTryMoveBattlefieldSquadCommand",
         R"({"SquadId":1,"ToCellIndex":10})", noBattlefield},
        {"move an unknown squad", "SquadTryMoveBattlefieldSquadCommand", R"({"SquadId":9,"ToCellIndex":10})",
         noBattlefield},
        {"drop over an unknown squad", "SquadDragToInventoryCommand",
         R"({"SquadIdUnderMouse":9,"SquadIdDragged":3,"IsBattlefieldDragSource":true})", "Not found: 9"},
        {"drag an unknown squad", "SquadDragToInventoryCommand",
         R"({"SquadIdUnderMouse":-1,"SquadIdDragged":9,"IsBattlefieldDragSource":false})", noInventory},
        // The flag must name the list the dragged squad stands in.
        {"an inventory squad said to come from the battlefield", "SquadDragToInventoryCommand",
         R"({"SquadIdUnderMouse":-1,"SquadIdDragged":1,"IsBattlefieldDragSource":true})", noBattlefield},
        {"a battlefield squad said to come from the inventory, over an equal squad",
         "SquadDragToInventoryCommand",
         R"({"SquadIdUnderMouse":2,"SquadIdDragged":3,"IsBattlefieldDragSource":false})", noInventory},
        // Only inventory squads are placed with the drop logic.
        {"a battlefield squad placed from the inventory", "SquadMoveFromInventoryWithLogicCommand",
         R"({"SquadId":4,"PriorityCell":10,"AllowMerge":true})", noInventory},
        {"a battlefield squad dropped on its own cell", "SquadMoveFromInventoryWithLogicCommand",
         R"({"SquadId":3,"PriorityCell":3,"AllowMerge":true})", noInventory},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        Commands state;
        state.Start({F(1, 1), F(2, 1)}, {F(3, 1, 3), A(4, 1, 4)});
        // Taken after Start and before the command, so they describe the setup itself.
        const Strings inventory = state.InventoryText();
        const Strings battlefield = state.BattlefieldText();
        const int32_t hash = state.Hash();
        EXPECT_EQ(FailureMessage(state.Run(c.type, c.json)), c.message);
        EXPECT_EQ(state.InventoryText(), inventory);
        EXPECT_EQ(state.BattlefieldText(), battlefield);
        EXPECT_EQ(state.Events(), Strings{});
        EXPECT_EQ(state.Hash(), hash);
        // A refused record doesn't use up its index, so the next one from Run would be numbered 1
        // again.
        EXPECT_EQ(state.Index(), 0);
    }
}

TEST(SquadCommands, TheJournalAloneRebuildsTheSquadsOnAnotherState) {
    // Both worlds must start from the same squads, as the hashes taken on the device can be
    // expected only from an equal state.
    const auto born = [](Commands& state) { state.Start({F(1, 1), F(2, 1)}, {A(3, 1, 3)}); };
    Commands device;
    born(device);
    const int32_t h0 = device.Hash();
    const char* moveData = R"({"SquadId":3,"ToCellIndex":10})";
    // Archer 3 goes from cell 3 to cell 10. The hash is read after each command because the
    // server's records need one hash per step.
    EXPECT_EQ(device.Run(JournalRecord(1, kAt, "SquadTryMoveBattlefieldSquadCommand", moveData)), nullptr);
    const int32_t h1 = device.Hash();
    EXPECT_NE(h1, h0);
    EXPECT_EQ(device.Run(JournalRecord(2, kAt, "SquadMergeAllCommand", "{}")), nullptr);
    const int32_t h2 = device.Hash();
    EXPECT_NE(h2, h1);
    EXPECT_EQ(device.InventoryText(), (Strings{"2 footman L2 @-1"}));
    EXPECT_EQ(device.BattlefieldText(), (Strings{"3 archer L1 @10"}));

    // A record refused for naming a battlefield squad leaves the hash and the index alone.
    EXPECT_NE(device.Run(JournalRecord(3, kAt, "SquadMoveFromInventoryWithLogicCommand",
                                       R"({"SquadId":3,"PriorityCell":2,"AllowMerge":true})")),
              nullptr);
    EXPECT_EQ(device.Hash(), h2);
    EXPECT_EQ(device.Index(), 2);

    Commands server;
    born(server);
    EXPECT_EQ(server.Hash(), h0);
    // The extended record also carries the hash the device had after the same command: h1 after
    // the move, h2 after the merge. A command added on the device side needs its own hash, read
    // right after it.
    EXPECT_EQ(server.Run(JournalRecordExtended(1, kAt, h1, "SquadTryMoveBattlefieldSquadCommand", moveData)),
              nullptr);
    EXPECT_EQ(server.Run(JournalRecordExtended(2, kAt, h2, "SquadMergeAllCommand", "{}")), nullptr);
    EXPECT_EQ(server.Hash(), h2);
    // Compared as text too, since two different states can share a 32-bit hash.
    EXPECT_EQ(server.InventoryText(), device.InventoryText());
    EXPECT_EQ(server.BattlefieldText(), device.BattlefieldText());
}

}  // namespace
