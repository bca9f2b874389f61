/*
 * Keeps the journal as a single list reached through Journal(), which yields the adopted section's
 * list once there is one and the container's own list before that. The public methods take
 * syncLock_ first and then call Journal(), which does not lock by itself. Initialize switches from
 * one list to the other under the same lock, so no caller sees a half-moved journal. The list
 * holds shared pointers to const records, so a copy handed out stays valid while the journal is
 * trimmed or downgraded.
 */
#include "client/persistence/journal/JournalContainer.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/Exceptions.h"
#include "client/persistence/journal/JournalContainerSaveData.h"
#include "meta/state/ISaveDataProvider.h"

namespace Client {

using Meta::Journal::JournalRecord;
using Meta::Journal::JournalRecordExtended;

void JournalContainer::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    auto provider = serviceLocator.GetInstance<Meta::Managers::SaveData::ISaveDataProvider>();
    if (provider == nullptr) {
        throw Ember::InvalidOperationException("The journal needs a save data provider");
    }
    // The section is fetched before the lock is taken; if this or the check above throws, the
    // container goes on with its own list unchanged.
    auto& section = provider->GetRequired<JournalContainerSaveData>();
    std::lock_guard lock(syncLock_);
    // Records added before the section was adopted are not lost.
    section.Journal.insert(section.Journal.end(), ownJournal_.begin(), ownJournal_.end());
    // Emptied so that a second Initialize has nothing left to append again.
    ownJournal_.clear();
    section_ = &section;
}

// The caller must already hold syncLock_. It is not taken here because std::mutex is not recursive
// and the callers lock it themselves.
std::vector<JournalContainer::RecordPtr>& JournalContainer::Journal() {
    return section_ ? section_->Journal : ownJournal_;
}

const std::vector<JournalContainer::RecordPtr>& JournalContainer::Journal() const {
    return section_ ? section_->Journal : ownJournal_;
}

void JournalContainer::AddToJournal(RecordPtr record) {
    // Refused at the door because the other methods dereference the stored records without a null
    // check.
    if (record == nullptr) {
        throw Ember::ArgumentNullException("record");
    }
    std::lock_guard lock(syncLock_);
    Journal().push_back(std::move(record));
}

int64_t JournalContainer::FirstRecordTimestamp() const {
    std::lock_guard lock(syncLock_);
    const auto& journal = Journal();
    return journal.empty() ? std::numeric_limits<int64_t>::max() : journal.front()->Timestamp;
}

int64_t JournalContainer::LastRecordIndex() const {
    std::lock_guard lock(syncLock_);
    const auto& journal = Journal();
    return journal.empty() ? std::numeric_limits<int64_t>::min() : journal.back()->Id;
}

bool JournalContainer::HasRecords() const {
    std::lock_guard lock(syncLock_);
    return !Journal().empty();
}

std::vector<JournalContainer::RecordPtr> JournalContainer::CopyJournal() const {
    std::lock_guard lock(syncLock_);
    return Journal();
}

// The scan stops at the first larger Id, so it relies on ascending order. With Ids 3, 4, 5, 7 and
// lastJournalRecord 5 it stops at 7 and erases three records; if no Id is larger, firstKept is the
// end and the journal becomes empty.
void JournalContainer::RemoveRecords(int64_t lastJournalRecord) {
    std::lock_guard lock(syncLock_);
    auto& journal = Journal();
    const auto firstKept = std::find_if(journal.begin(), journal.end(), [&](const RecordPtr& record) {
        return record->Id > lastJournalRecord;
    });
    journal.erase(journal.begin(), firstKept);
}

void JournalContainer::Downgrade() {
    std::lock_guard lock(syncLock_);
    for (auto& record : Journal()) {
        // Only the list's slot is replaced, never the record itself, so a list copied earlier
        // still holds the extended record.
        if (dynamic_cast<const JournalRecordExtended*>(record.get()) != nullptr) {
            record = std::make_shared<const JournalRecord>(record->Id, record->Timestamp, record->CommandType,
                                                           record->CommandData);
        }
    }
}

}  // namespace Client
