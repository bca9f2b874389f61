/*
 * Declares a service that owns the battle list and hands out a pointer to it, and a second one
 * that sets up a timer. Callers await GetHistory, while the two On... handlers, subscribed in
 * Initialize, change the same list from the bus. Cache gives the list as it stands, without
 * fetching or checking its age.
 */
#pragma once
// The player's arena history with revenge: fetched at most every ten minutes, and changed in
// place by the server's pushes.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/RequestManagers.h"
#include "client/net/responses/ArenaResponses.h"
#include "services/IServiceLocator.h"

namespace Client::Arena {

using HistoryAnswer = std::pair<bool, Net::NetGetArenaHistoryResult>;
using HistoryList = std::vector<Net::PvpArenaHistoryBattle>;

class PvpVengeanceService : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr float CacheDurationSeconds = 600.0f;

    explicit PvpVengeanceService(std::shared_ptr<Net::ServerRequestManager> api);
    ~PvpVengeanceService() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // The cache itself: later pushes show in it.
    Tasks::Task<const HistoryList*> GetHistory(bool isForce);

    void OnNetArenaHistoryUpdateResponse(const Net::NetArenaHistoryUpdateResponse& update);
    void OnRevengeStatusChanged(const Net::NetArenaBattleRevengeStatusChangedResponse& change);

    const HistoryList& Cache() const { return cache_; }

private:
    // Sends the request and returns the answer, or throws when the server reports a failure or no
    // answer came.
    Tasks::Task<HistoryAnswer> GetHistoryInternal();
    Tasks::Task<void> RunInto(Tasks::TaskCompletionSource<HistoryAnswer> pending);

    std::shared_ptr<Net::ServerRequestManager> api_;
    // Its address stays the same for the life of the service, but a push or a new fetch can
    // invalidate references and iterators to its battles.
    HistoryList cache_;
    // The time since start-up until which cache_ is served, not the time of the last fetch.
    float cacheRefreshTs_ = 0.0f;
    // Set while a fetch runs and kept after a failed one; emptied once an answer is stored.
    std::optional<Tasks::TaskCompletionSource<HistoryAnswer>> pending_;
};

// Holds the arena defence timer; its tick has nothing to do yet.
class PvpArenaDefenceRequestManager : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr const char* TimerId = "PvpArenaDefenceRequestManager";

    explicit PvpArenaDefenceRequestManager(std::shared_ptr<Net::ServerRequestManager> api);
    ~PvpArenaDefenceRequestManager() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void InitializeSystem();
    void UpdateTimer() {}

private:
    std::shared_ptr<Net::ServerRequestManager> api_;
    // Not owned; null until Initialize.
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
};

}  // namespace Client::Arena

EMBER_TYPE_NAME(Client::Arena::PvpVengeanceService, "Client.Arena.PvpVengeanceService")
EMBER_TYPE_NAME(Client::Arena::PvpArenaDefenceRequestManager, "Client.Arena.PvpArenaDefenceRequestManager")
