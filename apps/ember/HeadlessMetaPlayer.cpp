/*
 * Replays a journal of commands in order against a new in-memory save and reports either the final
 * state hash or the first record that failed. The configs are loaded on the first replay and kept,
 * while the host, its clocks and the locator are built again for each journal.
 */
#include "HeadlessMetaPlayer.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "base/ExceptionText.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "meta/state/JournalHelper.h"
#include "records/core/JournalRecord.h"
#include "tools/meta_host/HeadlessMetaHost.h"

namespace Ember {

using Meta::CommandProcessor::CommandTask;
using namespace Meta::Managers;

HeadlessMetaPlayer::HeadlessMetaPlayer(std::filesystem::path dataDir, std::ostream& log)
    : dataDir_(std::move(dataDir)), log_(log) {}

MetaReplayResult HeadlessMetaPlayer::Replay(const MetaJournal& journal, bool allowCheats) {
    if (!configs_) {
        configs_ = LoadMetaConfigs(dataDir_ / "configs", log_);
    }
    HeadlessMetaHost host(configs_, log_);
    if (!journal.Records.empty()) {
        // With records at 100, 200 and 300, the server clock is set to 300 before the first one
        // runs, while the command clock is moved to each record's own time in the loop.
        host.ServerClock->SetNow(journal.Records.back().Timestamp);
    }
    auto locator = CreateHeadlessMeta(host, std::make_shared<SaveData::InMemorySaveDataProvider>());
    const auto helper = locator->GetInstance<JournalHelper>();
    MetaReplayResult result;
    for (const auto& stored : journal.Records) {
        host.CommandClock->SetTimestamp(stored.Timestamp);
        auto execute = [&] {
            // A stored state hash travels with the record in the extended form; a record without
            // one is sent plain.
            return stored.StateHash
                ? helper->ExecuteCommand(Meta::Journal::JournalRecordExtended(stored.Id, stored.Timestamp,
                                                                              *stored.StateHash, stored.CommandType,
                                                                              stored.CommandData),
                                         allowCheats)
                : helper->ExecuteCommand(
                      Meta::Journal::JournalRecord(stored.Id, stored.Timestamp, stored.CommandType, stored.CommandData),
                      allowCheats);
        };
        // A record whose processor throws past the journal's guard is still named as the one that failed.
        CommandTask task = CommandTask::Completed();
        try {
            task = execute();
        } catch (...) {
            task = CommandTask::Failed(std::current_exception());
        }
        // Nothing here waits for a task, so one still pending counts as a failure, and its
        // exception is read only once it has completed. The replay stops there, since later
        // records build on the state this one should have left.
        if (!task.IsCompletedSuccessfully()) {
            result.Failed = true;
            result.FailedId = stored.Id;
            result.FailedCommandType = stored.CommandType;
            result.Error = task.IsCompleted() ? JournalRecordFailureText(task.Exception()) : "the record did not complete";
            return result;
        }
    }
    // A state the last record left unhashable is that record's failure.
    try {
        result.StateHash = locator->GetInstance<SaveData::ISaveDataHashProvider>()->GetFullStateHash();
    } catch (...) {
        // An empty journal has no last record to name, so the error goes to the caller instead.
        if (journal.Records.empty()) throw;
        result.Failed = true;
        result.FailedId = journal.Records.back().Id;
        result.FailedCommandType = journal.Records.back().CommandType;
        result.Error = ExceptionText(std::current_exception());
    }
    return result;
}

bool HeadlessMetaPlayer::HoldsCheats(const MetaJournal& journal) {
    return std::any_of(journal.Records.begin(), journal.Records.end(),
                       [](const MetaJournalRecord& record) { return IsCheatCommandName(record.CommandType); });
}

}  // namespace Ember
