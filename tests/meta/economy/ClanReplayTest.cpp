/*
 * Shows that commands run from journal records give the same state on a second, fresh player.
 * Replay fixes the start state, and Run plays one record at that record's time. The first test
 * runs commands on a device, notes the state hash after each and repeats them on a server instance
 * with those hashes in the records. The second checks what this rests on: the clan members it sets
 * enter the hash and survive writing and reading.
 */
#include <gtest/gtest.h>

#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "ClanPayoutsFixture.h"
#include "meta/state/JournalHelper.h"
#include "records/MetaSaveDataList.h"
#include "records/army/PlayerData.h"
#include "records/core/JournalIndexSaveData.h"
#include "records/serialization/HashEncoder.h"

namespace {

using ClanTesting::ClaimToken;
using ClanTesting::kNow;
using Meta::Journal::JournalRecord;
using Meta::Journal::JournalRecordExtended;
using Meta::Managers::SaveData::ISaveDataHashProvider;
using Meta::Managers::SaveData::JournalIndexSaveData;
using Meta::Managers::SaveData::MetaSaveDataList;
using Meta::Managers::SaveData::PlayerData;
using Meta::Utils::Serialization::HashEncoder;

// A born player holding one auto-battle ticket, as the device and the server both hold it.
struct Replay : ClanTesting::World {
    // Device and server must start from equal values, which the comparison with h0 checks.
    Replay() {
        serverClock->SetNow(kNow);
        Section<PlayerData>().WasBorn = true;
        Saved("auto_battle") = 1;
    }

    int32_t Hash() { return locator.GetInstance<ISaveDataHashProvider>()->GetFullStateHash(); }
    int64_t Index() { return Section<JournalIndexSaveData>().Index; }
    // Returns the exception held by the task, or null on success. Both clocks are set from the
    // record, so a replay does not depend on when it runs. A token check left pending would fail
    // the completion test.
    std::exception_ptr Run(const JournalRecord& record) {
        clock->SetTimestamp(record.Timestamp);
        serverClock->SetNow(record.Timestamp);
        const auto task = locator.GetInstance<Meta::Managers::JournalHelper>()->ExecuteCommand(record, false);
        EXPECT_TRUE(task.IsCompleted());
        return task.Exception();
    }
};

TEST(ClanReplay, AClaimAndAnAutoBattleReplayOnAFreshState) {
    const std::string claim = R"({"Jwt":")" + ClaimToken("A", 3) + R"("})";
    const std::string autoBattle = R"({"Mode":1})";

    Replay device;
    const int32_t h0 = device.Hash();
    EXPECT_EQ(device.Run(JournalRecord(1, kNow + 10, "ClanClaimChestCommand", claim)), nullptr);
    const int32_t h1 = device.Hash();
    EXPECT_NE(h1, h0);
    EXPECT_EQ(device.Chest().GetLastClaimedChestId("A"), 3);

    // A claim the validator refuses is not journalled and changes nothing.
    device.validator->refuse = true;
    const std::string next = R"({"Jwt":")" + ClaimToken("A", 4) + R"("})";
    EXPECT_NE(device.Run(JournalRecord(2, kNow + 15, "ClanClaimChestCommand", next)), nullptr);
    EXPECT_EQ(device.Hash(), h1);
    // The index stays at 1, so the next accepted command takes number 2 again.
    EXPECT_EQ(device.Index(), 1);
    device.validator->refuse = false;

    EXPECT_EQ(device.Run(JournalRecord(2, kNow + 20, "ConsumeAutoBattleCommand", autoBattle)), nullptr);
    const int32_t h2 = device.Hash();
    EXPECT_NE(h2, h1);
    EXPECT_EQ(device.Saved("auto_battle"), 0);

    // A new instance has its own validator, which accepts by default. Its records carry h1 and h2,
    // the device's hashes after the same commands.
    Replay server;
    EXPECT_EQ(server.Hash(), h0);
    EXPECT_EQ(server.Run(JournalRecordExtended(1, kNow + 10, h1, "ClanClaimChestCommand", claim)), nullptr);
    EXPECT_EQ(server.Run(JournalRecordExtended(2, kNow + 20, h2, "ConsumeAutoBattleCommand", autoBattle)),
              nullptr);
    EXPECT_EQ(server.Hash(), h2);
}

TEST(ClanReplay, BothSectionsHashEveryMemberAndReloadTheSame) {
    Replay state;
    HashEncoder encoder;
    // Reads the live section through the provider, so writes through chest and spend below show up
    // in the next hash. An unknown path is reported as a failure and gives 0.
    const auto hashOf = [&](const std::string& name) {
        for (const auto& type : MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
            if (std::string(type.Entry.SavablePath) == name)
                return encoder.CalcHash(*state.provider->Get(type.Type));
        }
        ADD_FAILURE() << name;
        return 0;
    };
    auto& chest = state.ChestData();
    auto& spend = state.SpendData();
    // Each member moves its section's hash.
    int32_t last = hashOf("clanChest");
    chest.LastClaimedChestTimestamp = kNow;
    EXPECT_NE(hashOf("clanChest"), last);
    // The hash is taken again before each write, so each comparison isolates one member.
    last = hashOf("clanChest");
    chest.LastClaimedClanId = "A";
    EXPECT_NE(hashOf("clanChest"), last);
    last = hashOf("clanChest");
    chest.LastClaimedChests.SetItem("A", 3);
    EXPECT_NE(hashOf("clanChest"), last);
    last = hashOf("clanSpend");
    spend.ReservedCurrencyKey = "gold";
    EXPECT_NE(hashOf("clanSpend"), last);
    last = hashOf("clanSpend");
    spend.ReservedAmount = 50;
    EXPECT_NE(hashOf("clanSpend"), last);

    for (const auto& type : MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        const std::string name(type.Entry.SavablePath);
        // The hashOf calls above already fail if either section is not registered, so this filter
        // cannot skip one unnoticed.
        if (name != "clanChest" && name != "clanSpend")
            continue;
        SCOPED_TRACE(name);
        const auto* section = state.provider->Get(type.Type);
        const std::string text = type.Write(*section);
        const auto reloaded = type.Read(text);
        EXPECT_EQ(encoder.CalcHash(*reloaded), encoder.CalcHash(*section));
        EXPECT_EQ(type.Write(*reloaded), text);
        // The section still holds the values set above. If it equalled a fresh one, a Read that
        // lost everything would pass the round trip.
        EXPECT_NE(encoder.CalcHash(*section), encoder.CalcHash(*type.Create()));

        // The shipped new-player file reads as a fresh section.
        std::ifstream in(EMBER_SOURCE_DIR "/data/SaveData/" + name + ".json");
        // Stops if the file cannot be opened, rather than reading an empty text.
        ASSERT_TRUE(in);
        std::stringstream shipped;
        shipped << in.rdbuf();
        EXPECT_EQ(encoder.CalcHash(*type.Read(shipped.str())), encoder.CalcHash(*type.Create()));
    }
}

}  // namespace
