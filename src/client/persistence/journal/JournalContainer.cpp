#include "client/persistence/journal/JournalContainer.h"

#include <utility>

#include "base/Exceptions.h"

namespace Client {

void JournalContainer::AddToJournal(std::shared_ptr<const Meta::Journal::JournalRecord> record) {
    if (record == nullptr) {
        throw Ember::ArgumentNullException("record");
    }
    std::lock_guard lock(lock_);
    journal_.push_back(std::move(record));
}

std::vector<std::shared_ptr<const Meta::Journal::JournalRecord>> JournalContainer::GetJournal() const {
    std::lock_guard lock(lock_);
    return journal_;
}

}  // namespace Client
