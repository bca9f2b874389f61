/*
 * Sends formation commands through JournalHelper as journal records and compares the state they
 * leave behind. Each Replay builds the same starting state, so separate instances can play the
 * device and the server, and equal hashes mean equal states. Success advances the saved journal
 * index, while a refused command must leave both index and hash as they were.
 */
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "FormationFixture.h"
#include "meta/state/JournalExceptions.h"
#include "meta/state/JournalHelper.h"
#include "records/core/JournalIndexSaveData.h"

namespace {

using namespace FormationTesting;
using Meta::Journal::JournalRecord;
using Meta::Journal::JournalRecordExtended;

// Used both as the server clock and as the time of the records, so the two agree.
constexpr int64_t kAt = EconomyTesting::kNow + 10;

// A born player at level 1 owning formation_0 (current, holding the army) and formation_3
// (bram at point 1 with squads 2 and 1).
struct Replay : World {
    // Start has to come before the slot is edited, because Slot throws for a key that has not been
    // opened, and it also gives the player bram, whom formation_3 needs. Squad 1 goes to the first
    // free cell and squad 2 stays in the inventory, so applying the slot has to move both.
    Replay() {
        Section<Meta::Managers::SaveData::PlayerData>().WasBorn = true;
        serverClock->SetNow(kAt);
        Start();
        Inventory(1, "footman", 1);
        Inventory(2, "archer", 1);
        Squads().AddSquadToFirstFreeCell(Squads().FindInInventory(1));
        auto& slot = Slot("formation_3");
        slot.MutableSquads() = {{2, 9}, {1, 10}};
        slot.SetHeroId(std::string("bram"));
        slot.SetHeroPointId(1);
    }
    int32_t Hash() {
        return locator.GetInstance<Meta::Managers::SaveData::ISaveDataHashProvider>()->GetFullStateHash();
    }
    // Hands back the failure instead of throwing it; null means success. The task must already be
    // complete on return, as nothing here waits for it.
    std::exception_ptr Run(const JournalRecord& record) {
        const auto task = locator.GetInstance<Meta::Managers::JournalHelper>()->ExecuteCommand(record, false);
        EXPECT_TRUE(task.IsCompleted());
        return task.Exception();
    }
    int64_t Index() { return Section<Meta::Managers::SaveData::JournalIndexSaveData>().Index; }
};

// Takes the original error out of the ExecuteException around it and returns its message. An error
// that arrives without that wrapper gets a prefix, so it cannot pass for a command failure with
// the same text.
std::string FailureMessage(const std::exception_ptr& failure) {
    if (failure == nullptr) return "no failure";
    try {
        std::rethrow_exception(failure);
    } catch (const Meta::Exceptions::Journal::ExecuteException& wrapped) {
        try {
            std::rethrow_exception(wrapped.Error);
        } catch (const std::exception& inner) {
            return inner.what();
        }
    } catch (const std::exception& other) {
        return std::string("not a command failure: ") + other.what();
    }
    // Both rethrows leave by throwing, so this line just gives the function a result on its last
    // path.
    return "";
}

const char* const kApply = "FormationApplyCommand";

TEST(FormationCommands, AnApplyReplaysOnTheServerToTheSameHash) {
    Replay device;
    const int32_t h0 = device.Hash();
    EXPECT_EQ(device.Run(JournalRecord(1, kAt, kApply, R"({"FormationKey":"formation_3"})")), nullptr);
    const int32_t h1 = device.Hash();
    EXPECT_NE(h1, h0);
    EXPECT_EQ(device.Index(), 1);
    EXPECT_EQ(device.Describe(device.SquadLists().BattlefieldSquads), (std::vector<std::string>{"2@9", "1@10"}));

    Replay server;
    EXPECT_EQ(server.Hash(), h0);
    // The extended record carries h1, the hash the device reached. The server begins at h0 and has
    // to arrive at the same h1 by running the command itself.
    EXPECT_EQ(server.Run(JournalRecordExtended(1, kAt, h1, kApply, R"({"FormationKey":"formation_3"})")), nullptr);
    EXPECT_EQ(server.Hash(), h1);

    Replay refused;
    EXPECT_EQ(FailureMessage(refused.Run(JournalRecord(1, kAt, kApply, R"({"FormationKey":"nope"})"))),
              "Formation is not found: nope");
    // The unknown key is refused without a trace: the hash is still h0, and the index stays at 0
    // although the record carried 1.
    EXPECT_EQ(refused.Hash(), h0);
    EXPECT_EQ(refused.Index(), 0);
}

TEST(FormationCommands, UnlockAndRenameReadTheirRecords) {
    Replay state;
    state.Saved("hard") = 150;
    // Start-up has already published unlock events for the free slots; without this the count of
    // one below would be wrong.
    state.bus->messages.clear();
    EXPECT_EQ(state.Run(JournalRecord(1, kAt, "FormationUnlockCommand",
                                      R"({"FormationKey":"formation_2","AnalyticsData":)"
                                      R"({"Reason":1,"LevelReached":-1,"CurrencyAmount":100}})")),
              nullptr);
    // The price of 100 is taken from 150. Reason 1 in the record is read back as Bought.
    EXPECT_EQ(state.Saved("hard"), 50);
    const auto unlocked = state.Of<Meta::Managers::EventFormationUnlocked>();
    ASSERT_EQ(unlocked.size(), 1U);
    EXPECT_EQ(unlocked[0]->FormationAnalyticsData,
              Meta::Army::FormationAnalyticsData(Meta::Army::FormationUnlockReason::Bought, -1, 100));

    // The second record carries index 2, following the 1 left by the unlock.
    EXPECT_EQ(state.Run(JournalRecord(2, kAt, "FormationChangeNameCommand",
                                      R"({"FormationKey":"formation_2","NewName":"Vanguard"})")),
              nullptr);
    EXPECT_EQ(state.Slot("formation_2").Name(), "Vanguard");
    EXPECT_EQ(state.Index(), 2);
}

}  // namespace
