/*
 * Runs a lucky chest open, a pick and a card chest purchase as journal records on one world, then
 * replays them on a second, fresh world. The state hash taken after each command on the first
 * world is put into the matching record for the second. Both must end with the same hash and the
 * same cards on the table. This works only if starting state, timestamps and draws are equal on
 * both sides.
 */
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "PickChestFixture.h"
#include "meta/processors/CommandsRegistration.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "meta/state/JournalHelper.h"
#include "records/army/PlayerData.h"
#include "records/core/JournalIndexSaveData.h"

namespace {

using Meta::Journal::JournalRecord;
using Meta::Journal::JournalRecordExtended;
using Meta::Managers::SaveData::ISaveDataHashProvider;
using Meta::Managers::SaveData::JournalIndexSaveData;

// A born player with lucky points, gold and three found troops, as the device and the server
// both hold it; the draws come from the saved seed.
struct Replay : PickChestTesting::World {
    Replay() {
        // Records name their command as text, so the commands are registered before Run is first
        // used.
        Meta::CommandProcessor::CommandsRegistration::RegisterCommands(locator);
        Section<Meta::Managers::SaveData::PlayerData>().WasBorn = true;
        Saved("lucky_points") = 200;
        Saved("gold") = 1000;
    }

    int32_t Hash() { return locator.GetInstance<ISaveDataHashProvider>()->GetFullStateHash(); }
    int64_t Index() { return Section<JournalIndexSaveData>().Index; }
    // Sets both clocks to the record's time, so the outcome doesn't depend on when the test runs.
    // The task must be complete on return, and a failure comes back as an exception pointer; null
    // means the command went through.
    std::exception_ptr Run(const JournalRecord& record) {
        clock->SetTimestamp(record.Timestamp);
        serverClock->SetNow(record.Timestamp);
        const auto task = locator.GetInstance<Meta::Managers::JournalHelper>()->ExecuteCommand(record, false);
        EXPECT_TRUE(task.IsCompleted());
        return task.Exception();
    }
};

TEST(PickChestReplay, OpensPicksAndPurchasesReplayOnAFreshState) {
    const int64_t at = EconomyTesting::kNow;
    const std::string pick = R"({"Option":0,"LuckyCardMeat":{"FactionKey":null}})";
    const std::string buy = R"({"CardChestKey":"cc_bronze"})";

    Replay device;
    const int32_t h0 = device.Hash();
    EXPECT_EQ(device.Run(JournalRecord(1, at, "LuckyChestOpenCommand", "{}")), nullptr);
    const int32_t h1 = device.Hash();
    EXPECT_NE(h1, h0);
    EXPECT_EQ(device.Table().size(), 3u);
    EXPECT_EQ(device.Run(JournalRecord(2, at + 1, "LuckyChestPickCommand", pick)), nullptr);
    const int32_t h2 = device.Hash();
    EXPECT_NE(h2, h1);
    // The first step of the sequence costs 50 points: 200 - 50 = 150.
    EXPECT_EQ(device.Saved("lucky_points"), 150);
    EXPECT_EQ(device.Run(JournalRecord(3, at + 2, "CardChestOpenCommand", buy)), nullptr);
    const int32_t h3 = device.Hash();
    EXPECT_NE(h3, h2);
    // The first cc_bronze purchase costs 100 of the 1000 gold.
    EXPECT_EQ(device.Saved("gold"), 900);

    // A card that isn't there: refused, nothing moves.
    const int32_t index = device.Index();
    // The table was dealt three cards, so option 5 is out of range. Both the hash and the journal
    // index must stay put, or the refused record would count as played.
    EXPECT_NE(device.Run(JournalRecord(4, at + 3, "LuckyChestPickCommand",
                                       R"({"Option":5,"LuckyCardMeat":{"FactionKey":null}})")),
              nullptr);
    EXPECT_EQ(device.Hash(), h3);
    EXPECT_EQ(device.Index(), index);

    Replay server;
    // Equal hashes before the first record show that a later difference comes from a command and
    // not from the setup.
    EXPECT_EQ(server.Hash(), h0);
    EXPECT_EQ(server.Run(JournalRecordExtended(1, at, h1, "LuckyChestOpenCommand", "{}")), nullptr);
    EXPECT_EQ(server.Run(JournalRecordExtended(2, at + 1, h2, "LuckyChestPickCommand", pick)), nullptr);
    EXPECT_EQ(server.Run(JournalRecordExtended(3, at + 2, h3, "CardChestOpenCommand", buy)), nullptr);
    EXPECT_EQ(server.Hash(), h3);
    EXPECT_EQ(server.Table(), device.Table());
}

}  // namespace
