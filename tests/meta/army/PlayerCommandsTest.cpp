/*
 * Runs player commands as journal records against a state that has the real command processors
 * registered, then checks the saved player data, the journal index and the full state hash. A
 * plain record is just executed, while an extended one also carries the hash the state must have
 * afterwards. Separate Replay objects share nothing but their starting values, which lets one
 * stand for the device and another for the server.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>

#include "../economy/EconomyFixture.h"
#include "meta/army/PlayerManager.h"
#include "meta/composition/Dependencies.h"
#include "meta/processors/CommandsRegistration.h"
#include "meta/state/JournalExceptions.h"
#include "meta/state/JournalHelper.h"
#include "records/army/PlayerData.h"
#include "records/core/JournalIndexSaveData.h"
#include "services/army/IPlayerManager.h"

namespace {

using Meta::Journal::JournalRecord;
using Meta::Journal::JournalRecordExtended;
using Meta::Managers::SaveData::JournalIndexSaveData;
using Meta::Managers::SaveData::PlayerData;

constexpr int64_t kAt = EconomyTesting::kNow + 10;

// The meta state as the server replays it: the wallet, the player manager and every command
// processor, for a player born already.
struct Replay : EconomyTesting::Economy {
    // Processors and the player manager are registered before any record runs. Both clocks are set
    // to kAt, the time stamped on the records.
    Replay() {
        Meta::Dependencies::RegisterPlayer(locator);
        Meta::CommandProcessor::CommandsRegistration::RegisterCommands(locator);
        serverClock->SetNow(kAt);
        clock->SetTimestamp(kAt);
        Section<PlayerData>().WasBorn = true;
    }

    int32_t Hash() {
        return locator.GetInstance<Meta::Managers::SaveData::ISaveDataHashProvider>()->GetFullStateHash();
    }
    std::exception_ptr Run(const JournalRecord& record) {
        const auto task = locator.GetInstance<Meta::Managers::JournalHelper>()->ExecuteCommand(record, false);
        EXPECT_TRUE(task.IsCompleted());
        return task.Exception();
    }
    int64_t Index() { return Section<JournalIndexSaveData>().Index; }
};

TEST(PlayerCommands, ACoinSwitchReplaysAndItsHashChecksOnAnotherState) {
    Replay device;
    const int32_t h0 = device.Hash();
    const JournalRecord record(1, kAt, "SetUseX2CoinsCommand", R"({"Use":false})");
    EXPECT_EQ(device.Run(record), nullptr);
    const int32_t h1 = device.Hash();
    EXPECT_NE(h1, h0);
    EXPECT_EQ(device.Index(), 1);
    EXPECT_FALSE(device.Section<PlayerData>().UseDoubleCoins);
    EXPECT_TRUE(device.Section<PlayerData>().UseX4Coins);

    Replay server;
    // Equal starting hashes are the precondition: h1 can be reached on this state only if it began
    // where the device did.
    EXPECT_EQ(server.Hash(), h0);
    EXPECT_EQ(server.Run(JournalRecordExtended(1, kAt, h1, "SetUseX2CoinsCommand", R"({"Use":false})")),
              nullptr);
    EXPECT_EQ(server.Hash(), h1);

    // A record carrying any other hash is a desync, found after the command ran.
    Replay other;
    // h0 is the hash from before the command, so it cannot match afterwards. The flag is already
    // false when the failure comes back, so a caller that gets this exception holds a changed
    // state.
    const auto failure =
        other.Run(JournalRecordExtended(1, kAt, h0, "SetUseX2CoinsCommand", R"({"Use":false})"));
    EXPECT_FALSE(other.Section<PlayerData>().UseDoubleCoins);
    EXPECT_THROW(std::rethrow_exception(failure), Meta::Exceptions::Journal::DesyncException);
}

// The first broken text has a string for Y, the second ends in mid-object. Neither may store even
// the readable X, which the unchanged hash proves. The index stays 0, so the valid record can
// still use id 1.
TEST(PlayerCommands, TheFlagPositionIsStoredAndABrokenRecordChangesNothing) {
    Replay state;
    const int32_t h0 = state.Hash();
    for (const char* data : {R"({"Position":{"X":1,"Y":"high","Z":3}})", R"({"Position":{"X":1,)"}) {
        SCOPED_TRACE(data);
        EXPECT_NE(state.Run(JournalRecord(1, kAt, "SetFlagPositionCommand", data)), nullptr);
        EXPECT_EQ(state.Hash(), h0);
        EXPECT_EQ(state.Index(), 0);
    }
    EXPECT_EQ(
        state.Run(JournalRecord(1, kAt, "SetFlagPositionCommand", R"({"Position":{"X":1.5,"Y":0,"Z":-2}})")),
        nullptr);
    EXPECT_EQ(state.Section<PlayerData>().FlagPosition, (Meta::Vector3{1.5F, 0.0F, -2.0F}));
    EXPECT_EQ(state.Index(), 1);
}

TEST(PlayerCommands, TheManagerServesTheOfferRowsAsThePlayersProgress) {
    Replay state;
    // The level is stored before the manager is first asked for, because the manager picks its
    // level when it is built.
    state.Section<PlayerData>().NewCampaignLevel = 8;
    EXPECT_EQ(state.locator.GetInstance<Meta::Managers::IPlayerManager>()->CurrentLevel(), 8);
    EXPECT_EQ(state.locator.GetInstance<Meta::Managers::IPlayerManager>(),
              state.locator.GetInstance<Meta::Managers::PlayerManager>());
}

}  // namespace
