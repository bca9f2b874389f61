/*
 * Runs subscription commands on one state as the device, notes the full hash after each, and then
 * replays the same commands with those hashes on a second, fresh state. Both states go through the
 * same constructor and must begin with equal hashes, or the later comparisons would say nothing. A
 * separate test writes the two sections involved to text, reads them back and compares them.
 */
#include <gtest/gtest.h>

#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "SubscriptionFixture.h"
#include "meta/processors/CommandsRegistration.h"
#include "meta/state/JournalHelper.h"
#include "records/MetaSaveDataList.h"
#include "records/army/PlayerData.h"
#include "records/core/JournalIndexSaveData.h"
#include "records/serialization/HashEncoder.h"

namespace {

using Meta::Journal::JournalRecord;
using Meta::Journal::JournalRecordExtended;
using Meta::Managers::SaveData::ISaveDataHashProvider;
using Meta::Managers::SaveData::JournalIndexSaveData;
using Meta::Managers::SaveData::MetaSaveDataList;
using Meta::Managers::SaveData::PassiveRewardManagerSaveData;
using Meta::Managers::SaveData::PlayerData;
using Meta::Managers::SaveData::Vip::VipServiceSaveData;
using Meta::Utils::Serialization::HashEncoder;
using SubscriptionTesting::kDay;
using SubscriptionTesting::kNow;

// A born player with ten days of VIP whose idle chest started at kNow, as the device and the
// server both hold it.
struct Replay : SubscriptionTesting::World {
    Replay() {
        Meta::CommandProcessor::CommandsRegistration::RegisterCommands(locator);
        serverClock->SetNow(kNow);
        Section<PlayerData>().WasBorn = true;
        // Ten days reach well past the last record, so the subscription cannot lapse in the middle
        // of a replay.
        VipData().SetSubscriptionEndTs("vip", kNow + 10 * kDay);
        Idle().InitializeSystem();
    }

    int32_t Hash() { return locator.GetInstance<ISaveDataHashProvider>()->GetFullStateHash(); }
    // Everything but the journal's own position.
    int32_t StateHash() {
        const auto index =
            locator.GetInstance<ISaveDataHashProvider>()->GetSaveDataHash<JournalIndexSaveData>();
        // The full hash adds the section hashes with wrapping, so subtracting one section's hash
        // removes its share. The casts keep that defined: a full hash of -2147483648 less an index
        // hash of 1 wraps to 2147483647, while signed subtraction would overflow.
        return static_cast<int32_t>(static_cast<uint32_t>(Hash()) - static_cast<uint32_t>(index));
    }
    std::exception_ptr Run(const JournalRecord& record) {
        // Both clocks move to the record's time before the command runs, so device and server
        // compute with the same now.
        At(record.Timestamp);
        serverClock->SetNow(record.Timestamp);
        const auto task = locator.GetInstance<Meta::Managers::JournalHelper>()->ExecuteCommand(record, false);
        // The command must finish at once, since nothing here waits for it. A failure is returned,
        // not thrown, and null means success.
        EXPECT_TRUE(task.IsCompleted());
        return task.Exception();
    }
};

TEST(SubscriptionReplay, ABonusAndAnIdleClaimReplayOnAFreshState) {
    const int64_t bonusAt = kNow + 10;
    // Two hours after the bonus, which is 7210 seconds after the chest started.
    const int64_t claimAt = bonusAt + 2 * 3600;
    const std::string bonusData = R"({"SubscriptionKey":"vip"})";

    Replay device;
    const int32_t h0 = device.Hash();
    EXPECT_EQ(device.Run(JournalRecord(1, bonusAt, "VipGetDailyBonusCommand", bonusData)), nullptr);
    const int32_t h1 = device.Hash();
    EXPECT_NE(h1, h0);
    EXPECT_EQ(device.Saved("gems"), 50);

    // A second claim the same day changes nothing but the journal's position.
    const int32_t beforeSecond = device.StateHash();
    EXPECT_EQ(device.Run(JournalRecord(2, bonusAt + 60, "VipGetDailyBonusCommand", bonusData)), nullptr);
    EXPECT_EQ(device.StateHash(), beforeSecond);
    // Taken again although the claim gave nothing: the journal position is part of the full hash,
    // and the second record must carry the hash that belongs to it.
    const int32_t h2 = device.Hash();

    EXPECT_EQ(device.Run(JournalRecord(3, claimAt, "ClaimPassiveRewardCommand", "{}")), nullptr);
    const int32_t h3 = device.Hash();
    EXPECT_NE(h3, h2);
    // 100 gold come from the daily bonus. The chest adds 2 hours at 60 an hour, 120, and the 10
    // extra seconds are too short to earn another coin.
    EXPECT_EQ(device.Saved("gold"), 100 + 120);
    EXPECT_EQ(device.Section<PassiveRewardManagerSaveData>().LastClaimedTime, claimAt);

    Replay server;
    EXPECT_EQ(server.Hash(), h0);
    // Each extended record carries the hash the device had after that same command, in the same
    // order.
    EXPECT_EQ(server.Run(JournalRecordExtended(1, bonusAt, h1, "VipGetDailyBonusCommand", bonusData)),
              nullptr);
    EXPECT_EQ(server.Run(JournalRecordExtended(2, bonusAt + 60, h2, "VipGetDailyBonusCommand", bonusData)),
              nullptr);
    EXPECT_EQ(server.Run(JournalRecordExtended(3, claimAt, h3, "ClaimPassiveRewardCommand", "{}")), nullptr);
    // Equal full hashes cover the journal position too, so the server ends at the same record as
    // the device.
    EXPECT_EQ(server.Hash(), h3);
}

TEST(SubscriptionReplay, BothSectionsHashTheSameAfterASaveAndReload) {
    Replay state;
    // Fills the VIP section with values that differ from one another, so that a lost or swapped
    // field changes the result. The idle chest section already differs from a new one through its
    // start time.
    state.Vip().AddSubscriptionDuration("daruvDemo", 600);
    state.Vip().MarkSubscriptionVisited("vip");
    state.VipData().DailyActionsTs = kNow + 5;
    state.VipData().SetSubscriptionDailyBonusTs("vip", kNow + 7);
    HashEncoder encoder;
    for (const auto& type : MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        const std::string name(type.Entry.SavablePath);
        if (name != "vip" && name != "passiveRewardManager")
            continue;
        SCOPED_TRACE(name);
        const auto* section = state.provider->Get(type.Type);
        const std::string text = type.Write(*section);
        const auto reloaded = type.Read(text);
        EXPECT_EQ(encoder.CalcHash(*reloaded), encoder.CalcHash(*section));
        // Comparing the text as well covers a field that is written but does not take part in the
        // hash.
        EXPECT_EQ(type.Write(*reloaded), text);
        // Guards the test itself: if the filled section hashed like a new one, the equality above
        // would prove nothing.
        EXPECT_NE(encoder.CalcHash(*section), encoder.CalcHash(*type.Create()));

        // The shipped new-player file reads as a fresh section.
        std::ifstream in(EMBER_SOURCE_DIR "/data/SaveData/" + name + ".json");
        // A missing file stops the test here, before an empty text reaches the reader.
        ASSERT_TRUE(in);
        std::stringstream shipped;
        shipped << in.rdbuf();
        EXPECT_EQ(encoder.CalcHash(*type.Read(shipped.str())), encoder.CalcHash(*type.Create()));
    }
}

}  // namespace
