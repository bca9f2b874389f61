#pragma once
// Sends the unconfirmed journal to the game server and drops what the server confirmed. Sync
// and Flush requests are served by passes one second apart; each pass that finds records runs
// one "JournalSynchronize" exchange carrying all of them. A journal error reply is terminal
// for the run: from then on every request fails with the first such error.

#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "services/IServiceLocator.h"

namespace Client {

class JournalContainer;
namespace Net {
class GameServerRequestManager;
}

// Held through a shared pointer (as the service locator holds it): a running routine keeps
// only a weak reference across its waits, the exchange with the server included.
class JournalSaveService final : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                                 public std::enable_shared_from_this<JournalSaveService> {
public:
    static constexpr double PassIntervalSeconds = 1.0;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Completes after the next pass that reaches the server, or at once in it when the
    // journal is empty.
    Tasks::Task<bool> Sync(Tasks::CancellationToken cancellationToken = {});
    // Completes once the server confirmed every record there is now, or the journal is empty.
    Tasks::Task<bool> Flush(Tasks::CancellationToken cancellationToken = {});

    // The first journal error of the run (a Net::Exceptions::DesyncException); null until then.
    std::exception_ptr GlobalException() const;

private:
    class JournalSyncRequest;

    Tasks::Task<bool> EnqueueRequest(int64_t targetJournalIndex, Tasks::CancellationToken cancellationToken);
    static Tasks::Task<void> SyncJournalRoutine(std::weak_ptr<JournalSaveService> weak);
    // The confirmed index; -1 when nothing was sent or the service went during the exchange.
    static Tasks::Task<int64_t> SyncJournal(std::weak_ptr<JournalSaveService> weak);
    static void CompleteAll(const std::vector<std::shared_ptr<JournalSyncRequest>>& requests,
                     std::exception_ptr error, std::optional<int64_t> confirmed);
    std::exception_ptr StoreGlobalException(std::exception_ptr built);

    std::shared_ptr<JournalContainer> journalContainer_;
    std::shared_ptr<Net::GameServerRequestManager> requestManager_;
    std::optional<Tasks::Task<void>> syncTask_;
    // The finished result of a request a pass would end at once (the journal empty).
    std::optional<Tasks::Task<bool>> emptyJournalTask_;
    // Re-entrant: the routine started while a request is enqueued takes it again.
    mutable std::recursive_mutex syncContext_;
    std::vector<std::shared_ptr<JournalSyncRequest>> pendingRequests_;
    std::exception_ptr globalException_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::JournalSaveService, "Client.JournalSaveService")
