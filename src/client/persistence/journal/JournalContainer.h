#pragma once
// The client's command journal: the records of the commands run on this device that the
// server has not confirmed yet. It works on the very list the "journalSaveData" section holds,
// so every change is part of that section's next save.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "base/TypeName.h"
#include "records/core/JournalRecord.h"
#include "services/IServiceLocator.h"

namespace Client {

class JournalContainerSaveData;

// Every operation holds the journal's lock for its whole work: records may be appended while
// an exchange copies or trims the journal.
class JournalContainer final : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    using RecordPtr = std::shared_ptr<const Meta::Journal::JournalRecord>;

    // Adopts the list of the loaded "journalSaveData" section.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // A plain or an extended record.
    void AddToJournal(RecordPtr record);
    // The largest 64-bit value when the journal is empty.
    int64_t FirstRecordTimestamp() const;
    // The smallest 64-bit value when the journal is empty.
    int64_t LastRecordIndex() const;
    bool HasRecords() const;
    // The records in order; empty when the journal is.
    std::vector<RecordPtr> CopyJournal() const;
    // Drops the leading records whose Id is at most lastJournalRecord.
    void RemoveRecords(int64_t lastJournalRecord);
    // Replaces every extended record, in place, by a plain one with the same four fields.
    void Downgrade();

    // A copy of the list, oldest first.
    std::vector<RecordPtr> GetJournal() const { return CopyJournal(); }

private:
    std::vector<RecordPtr>& Journal();
    const std::vector<RecordPtr>& Journal() const;

    mutable std::mutex syncLock_;
    JournalContainerSaveData* section_ = nullptr;
    // Until a section is adopted (a container used without a save provider).
    std::vector<RecordPtr> ownJournal_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::JournalContainer, "Client.JournalContainer")
