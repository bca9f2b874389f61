#pragma once
// The client's command journal: the records of the commands run on this device that the
// server has not acknowledged yet.

#include <memory>
#include <mutex>
#include <vector>

#include "base/TypeName.h"
#include "records/core/JournalRecord.h"
#include "services/IServiceLocator.h"

namespace Client {

class JournalContainer final : public virtual Meta::Core::ServiceLocation::IService {
public:
    // A plain or an extended record; appended under the journal's lock.
    void AddToJournal(std::shared_ptr<const Meta::Journal::JournalRecord> record);

    // A copy of the list, oldest first.
    std::vector<std::shared_ptr<const Meta::Journal::JournalRecord>> GetJournal() const;

private:
    mutable std::mutex lock_;
    std::vector<std::shared_ptr<const Meta::Journal::JournalRecord>> journal_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::JournalContainer, "Client.JournalContainer")
