#include "client/persistence/journal/JournalContainer.h"

#include <utility>

#include "base/Exceptions.h"

namespace Client {

void JournalContainer::AddToJournal(std::shared_ptr<const Meta::Journal::JournalRecord> record) {
    if (record == nullptr) {
        throw Ember::ArgumentNullException("record");
    }
    std::lock_guard lock(_lock);
    _journal.push_back(std::move(record));
}

std::vector<std::shared_ptr<const Meta::Journal::JournalRecord>> JournalContainer::GetJournal() const {
    std::lock_guard lock(_lock);
    return _journal;
}

}  // namespace Client
