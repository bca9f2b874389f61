/*
 * Queues the callers' requests and lets one coroutine work them off. Each pass takes a snapshot of
 * the queue, sends a copy of the journal, turns the reply into a confirmed index or an error, and
 * completes the requests this settles. Open requests keep the loop going after a delay; an empty
 * queue ends it, and the next request that needs a pass starts it again. The lock guards the
 * queue, the stored error and the start of the routine. Initialize has to run before Sync or
 * Flush.
 */
#include "client/persistence/sync/JournalSaveService.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/BusEavesdropper.h"
#include "client/core/LogManager.h"
#include "client/core/MetricsWrapper.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/RequestManagers.h"
#include "client/net/requests/GameRequests.h"
#include "client/net/responses/JournalResponses.h"
#include "client/persistence/journal/JournalContainer.h"

namespace Client {

using Tasks::CancellationToken;
using Tasks::Task;
using Tasks::TaskCompletionSource;

namespace {

std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger<JournalSaveService>();
    return logger;
}

// The five replies an exchange can get; stopped on every path out of it.
struct JournalListeners {
    BusEavesdropper<Net::NetJournalSynchronizeResult> result;
    BusEavesdropper<Net::NetJournalDesyncResponse> desync;
    BusEavesdropper<Net::NetJournalExecuteErrorResponse> executeError;
    BusEavesdropper<Net::NetJournalInvalidCommandResponse> invalidCommand;
    BusEavesdropper<Net::NetJournalInvalidRecordResponse> invalidRecord;

    void Dispose() {
        result.Dispose();
        desync.Dispose();
        executeError.Dispose();
        invalidCommand.Dispose();
        invalidRecord.Dispose();
    }
};

}  // namespace

// One caller's wait, which can end by success, error or cancellation. The Try forms let the first
// outcome win, so whichever of a cancellation and a server reply comes second is ignored.
class JournalSaveService::JournalSyncRequest {
public:
    JournalSyncRequest(int64_t targetJournalIndex, CancellationToken cancellationToken)
        : targetJournalIndex_(targetJournalIndex), cancellationToken_(std::move(cancellationToken)) {
        // The callback holds its own copy of the completion source instead of this, so it does not
        // need the request object to be alive.
        registration_ = cancellationToken_.Register(
            [source = taskCompletionSource_]() mutable { source.TrySetCanceled(); });
    }
    ~JournalSyncRequest() { registration_.Dispose(); }
    JournalSyncRequest(const JournalSyncRequest&) = delete;
    JournalSyncRequest& operator=(const JournalSyncRequest&) = delete;

    Task<bool> GetTask() const { return taskCompletionSource_.GetTask(); }
    bool IsCompleted() const { return GetTask().IsCompleted(); }

    void OnContainerEmpty() { taskCompletionSource_.TrySetResult(true); }
    void OnContainerSynchronized(int64_t lastProcessedRecord) {
        // A Flush with target 12 stays open when 10 is confirmed and ends at 12 or above. A Sync
        // has target -1, which any confirmed index from -1 up satisfies.
        if (lastProcessedRecord >= targetJournalIndex_) {
            taskCompletionSource_.TrySetResult(true);
        }
    }
    void OnException(std::exception_ptr error) { taskCompletionSource_.TrySetException(std::move(error)); }
    void OnAbandoned() { taskCompletionSource_.TrySetCanceled(); }

private:
    TaskCompletionSource<bool> taskCompletionSource_;
    int64_t targetJournalIndex_;
    CancellationToken cancellationToken_;
    Tasks::CancellationTokenRegistration registration_;
};

void JournalSaveService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    emptyJournalTask_ = Tasks::FromResult(true);
    journalContainer_ = serviceLocator.GetInstance<JournalContainer>();
    requestManager_ = serviceLocator.GetInstance<Net::GameServerRequestManager>();
    if (journalContainer_ == nullptr || requestManager_ == nullptr) {
        throw Ember::InvalidOperationException(
            "The journal synchronisation needs the journal and the game client");
    }
}

Task<bool> JournalSaveService::Sync(CancellationToken cancellationToken) {
    return EnqueueRequest(-1, std::move(cancellationToken));
}

Task<bool> JournalSaveService::Flush(CancellationToken cancellationToken) {
    if (journalContainer_ == nullptr) {
        throw Ember::InvalidOperationException("The journal synchronisation is not initialised");
    }
    // The target is read once, before the request is queued, so records added later do not
    // lengthen the wait.
    return EnqueueRequest(journalContainer_->LastRecordIndex(), std::move(cancellationToken));
}

std::exception_ptr JournalSaveService::GlobalException() const {
    std::lock_guard lock(syncContext_);
    return globalException_;
}

Task<bool> JournalSaveService::EnqueueRequest(int64_t targetJournalIndex,
                                              CancellationToken cancellationToken) {
    if (journalContainer_ == nullptr || requestManager_ == nullptr) {
        throw Ember::InvalidOperationException("The journal synchronisation is not initialised");
    }
    // Without a shared owner the routine's first weak lock would fail and it would return at once,
    // leaving the queued request unfinished.
    if (weak_from_this().expired()) {
        throw Ember::InvalidOperationException(
            "The journal synchronisation must be held by a shared pointer");
    }
    std::lock_guard lock(syncContext_);
    if (globalException_) {
        return Tasks::FromException<bool>(globalException_);
    }
    // With no pass running and nothing to send a pass would end the request at once: the
    // periodic sync over an empty journal then takes one shared finished task and allocates
    // nothing.
    const bool idle = pendingRequests_.empty() && (!syncTask_ || syncTask_->IsCompleted());
    // A token that is already cancelled skips this shortcut, so its caller is not handed the
    // shared success.
    if (idle && emptyJournalTask_ && !cancellationToken.IsCancellationRequested() &&
        !journalContainer_->HasRecords()) {
        return *emptyJournalTask_;
    }
    auto request = std::make_shared<JournalSyncRequest>(targetJournalIndex, std::move(cancellationToken));
    // Queued before the routine starts, because the first pass takes its snapshot straight away;
    // in the other order it would find an empty queue and end.
    pendingRequests_.push_back(request);
    if (!syncTask_ || syncTask_->IsCompleted()) {
        // Runs its first pass up to its first wait under the lock.
        syncTask_ = SyncJournalRoutine(weak_from_this());
    }
    return request->GetTask();
}

void JournalSaveService::CompleteAll(const std::vector<std::shared_ptr<JournalSyncRequest>>& requests,
                                     std::exception_ptr error, std::optional<int64_t> confirmed) {
    for (const auto& request : requests) {
        // The error is tested first because a failed exchange passes both the error and a
        // confirmed index of -1.
        if (error) {
            request->OnException(error);
        } else if (confirmed) {
            request->OnContainerSynchronized(*confirmed);
        } else {
            request->OnContainerEmpty();
        }
    }
}

Task<void> JournalSaveService::SyncJournalRoutine(std::weak_ptr<JournalSaveService> weak) {
    while (true) {
        // A service gone while the routine waited leaves nothing to serve.
        auto self = weak.lock();
        if (self == nullptr) {
            co_return;
        }
        std::vector<std::shared_ptr<JournalSyncRequest>> snapshot;
        {
            std::lock_guard lock(self->syncContext_);
            // Requests queued during the exchange that brought the error are still in the list;
            // they fail here with the same error and the routine ends without sending again.
            if (self->globalException_) {
                CompleteAll(self->pendingRequests_, self->globalException_, std::nullopt);
                self->pendingRequests_.clear();
                co_return;
            }
            // Requests that arrive during the exchange are not in this copy, so the reply does not
            // settle them and they wait for a later pass.
            snapshot = self->pendingRequests_;
        }
        if (!snapshot.empty()) {
            if (!self->journalContainer_->HasRecords()) {
                // Neither an error nor an index is passed, which completes Flush requests too,
                // whatever their target.
                CompleteAll(snapshot, nullptr, std::nullopt);
            } else {
                std::exception_ptr error;
                int64_t confirmed = -1;
                // Not held across the exchange: a service dropped meanwhile (and the save
                // sections its journal lives in) must not be touched by the reply.
                self.reset();
                try {
                    confirmed = co_await SyncJournal(weak);
                } catch (...) {
                    // A failure ends only the requests of this snapshot. The unconfirmed records
                    // stay in the journal, and unless the error was stored as the global one a
                    // later pass can send them again.
                    error = std::current_exception();
                }
                self = weak.lock();
                if (self == nullptr) {
                    // The snapshot keeps these requests alive beyond the service, so their callers
                    // get a cancellation instead of waiting forever.
                    for (const auto& request : snapshot) {
                        request->OnAbandoned();
                    }
                    co_return;
                }
                CompleteAll(snapshot, error, confirmed);
            }
        }
        {
            std::lock_guard lock(self->syncContext_);
            std::erase_if(self->pendingRequests_, [](const auto& request) { return request->IsCompleted(); });
            if (self->pendingRequests_.empty()) {
                co_return;
            }
        }
        // Released before the delay so that a sleeping routine does not keep the service alive.
        self.reset();
        co_await Tasks::TaskScheduler::Main().Delay(PassIntervalSeconds, Tasks::DelayClock::RealTime, {});
    }
}

std::exception_ptr JournalSaveService::StoreGlobalException(std::exception_ptr built) {
    std::lock_guard lock(syncContext_);
    // The first error wins: a later one is dropped and its caller gets the stored one back.
    if (!globalException_) {
        globalException_ = std::move(built);
    }
    return globalException_;
}

namespace {

// Logs the reply, reports it as a "desync" event and builds the exception without throwing it, so
// the caller can store it first.
template <class Reply>
std::exception_ptr JournalError(const Reply& reply, std::string logId) {
    const std::string text = reply.ToString();
    Logger()->Error(text);
    MetricsWrapper::Instance().ReportEvent("desync", {{"message", text}});
    return std::make_exception_ptr(
        Net::Exceptions::DesyncException(reply.PublicErrorCode(), std::move(logId)));
}

}  // namespace

Task<int64_t> JournalSaveService::SyncJournal(std::weak_ptr<JournalSaveService> weak) {
    auto self = weak.lock();
    if (self == nullptr) {
        co_return -1;
    }
    const auto copy = self->journalContainer_->CopyJournal();
    if (copy.empty()) {
        co_return -1;
    }
    // A strong reference of its own keeps the request manager alive through the exchange after the
    // service has been released.
    const auto requestManager = self->requestManager_;
    self.reset();
    // Created before the request goes out, so that a reply arriving during the exchange is caught.
    JournalListeners listeners;
    std::vector<Net::NetRequest> requests{Net::NetRequest(Net::NetSyncJournalRequest{copy})};
    co_await requestManager->RequestAsync(std::move(requests));
    listeners.Dispose();
    self = weak.lock();
    if (self == nullptr) {
        co_return -1;
    }

    std::exception_ptr built;
    // Error replies are checked before the result, so an error prevails when both arrived and no
    // records are removed. Among several errors the order of these branches decides which one is
    // reported.
    if (listeners.desync.IsValid()) {
        built = JournalError(listeners.desync.Result(), listeners.desync.Result().LogId.value_or(""));
    } else if (listeners.executeError.IsValid()) {
        built =
            JournalError(listeners.executeError.Result(), listeners.executeError.Result().LogId.value_or(""));
    } else if (listeners.invalidCommand.IsValid()) {
        built = JournalError(listeners.invalidCommand.Result(), "");
    } else if (listeners.invalidRecord.IsValid()) {
        built = JournalError(listeners.invalidRecord.Result(), "");
    }
    if (built) {
        std::rethrow_exception(self->StoreGlobalException(std::move(built)));
    }
    // This exception is not stored as the global error, so a missing reply fails the current pass
    // but not the requests made after it.
    if (!listeners.result.IsValid()) {
        throw NoServerResponseException("Invalid NetJournalSynchronizeResult");
    }
    // Only what this exchange sent can be confirmed: later records were never seen.
    int64_t processed = listeners.result.Result().ProcessedId;
    const int64_t lastSent = copy.back()->Id;
    // If the last record sent was 40 and the server names 45, the index becomes 40: records 41 to
    // 45, added during the exchange, stay in the journal and a Flush with target 45 goes on
    // waiting.
    if (processed > lastSent) {
        Logger()->Warning(
            Ember::Format("JournalSynchronizeResponse ProcessedId {0} is above the last record sent {1}",
                          processed, lastSent));
        processed = lastSent;
    }
    // Removal comes before the return, so the confirmed records are already gone when the routine
    // completes the waiting callers.
    self->journalContainer_->RemoveRecords(processed);
    co_return processed;
}

}  // namespace Client
