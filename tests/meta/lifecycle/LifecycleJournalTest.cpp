// The start-up and the daily reset as journal records: the device runs them, the server
// replays them on a fresh state and reaches the same state hash.

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <string>

#include "MetaFixture.h"
#include "base/Exceptions.h"
#include "meta/lifecycle/NewDayManager.h"
#include "meta/state/JournalHelper.h"
#include "records/army/PlayerData.h"
#include "records/core/JournalRecord.h"

namespace {

using namespace LifecycleTesting;
using Meta::Journal::JournalRecord;
using Meta::Journal::JournalRecordExtended;

// Runs one record as its sender's moment: both clocks are set to the record's timestamp first, so
// that a replay sees the same time as the original run. A failure comes back as the task's
// exception and is not thrown; null means success.
struct Player : WholeMeta {
    std::exception_ptr Run(const JournalRecord& record) {
        clock->SetTimestamp(record.Timestamp);
        serverClock->SetNow(record.Timestamp);
        const auto task = locator.GetInstance<Meta::Managers::JournalHelper>()->ExecuteCommand(record, false);
        EXPECT_TRUE(task.IsCompleted());
        return task.Exception();
    }
};

TEST(LifecycleJournal, TheStartUpAndNewDaysReplayToTheSameHash) {
    const struct {
        int64_t at;
        const char* type;
    } records[] = {
        {kNow, "InitializePlayerStateCommand"},
        {kNow + 10, "NewDayCommand"},
        {kNow + 86400, "InitializePlayerStateCommand"},
        {kNow + 86400 + 5, "NewDayCommand"},
        {kNow + 3 * 86400, "NewDayCommand"},
    };
    // Two separate metas with their own saves, so equal hashes can come only from running the same
    // records.
    Player device;
    Player server;
    // An unborn player may send nothing but the start-up.
    EXPECT_NE(device.Run(JournalRecord(1, kNow, "NewDayCommand", "{}")), nullptr);
    EXPECT_FALSE(device.Section<Meta::Managers::SaveData::PlayerData>().WasBorn);
    ASSERT_NE(server.Run(JournalRecord(1, kNow, "NewDayCommand", "{}")), nullptr);

    // Starts at 1 although the refused record used 1 too: a refusal does not use up the id.
    int64_t id = 1;
    for (const auto& r : records) {
        SCOPED_TRACE(r.type);
        EXPECT_EQ(device.Run(JournalRecord(id, r.at, r.type, "{}")), nullptr);
        const int32_t after = device.Hash();
        // The server's record also carries the hash the device reached after the same command.
        EXPECT_EQ(server.Run(JournalRecordExtended(id, r.at, after, r.type, "{}")), nullptr);
        EXPECT_EQ(server.Hash(), after);
        if (std::string(r.type) == "NewDayCommand") {
            // The reset must settle every participant for that time, or the same day would be due
            // again.
            EXPECT_FALSE(device.Get<Meta::Managers::NewDayManager>().IsNewDay(r.at));
        }
        ++id;
    }
    EXPECT_TRUE(device.Section<Meta::Managers::SaveData::PlayerData>().WasBorn);
    // One event for each accepted NewDayCommand: the refused one adds none, and the last, which
    // skips a day, still adds just one.
    EXPECT_EQ(std::count(device.bus->names.begin(), device.bus->names.end(), "EventNewDay"), 3);
}

}  // namespace
