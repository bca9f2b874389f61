#pragma once
// Other players' public arena details by user id, asked in batches and at most once a minute
// per id.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/RequestManagers.h"
#include "client/net/responses/ArenaResponses.h"
#include "services/IServiceLocator.h"

namespace Client::Arena {

using OpponentInfo = Net::NetGetOpponentsInfoResult::OpponentInfo;

class PvpOpponentsManager : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr int64_t CacheEntryDuration = 60;

    struct Entry {
        bool IsValid = false;
        int64_t ReceivedAt = 0;
        OpponentInfo Result;
    };

    explicit PvpOpponentsManager(std::shared_ptr<Net::ServerRequestManager> api);
    ~PvpOpponentsManager() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // The details once they have arrived, however old.
    bool TryGetOpponentInfo(const std::string& userId, OpponentInfo& info) const;
    bool IsServerBusy() const { return task_.has_value() && !task_->IsCompleted(); }
    // Asks for the ids not asked within the last minute; nothing while a request runs.
    void Request(const std::vector<std::string>& userIds);
    // Waits for a running request, asks, then waits for that request.
    Tasks::Task<void> MakeRequestAsync(std::vector<std::string> userIds);

    virtual void OnNetGetOpponentsInfoResult(Net::NetGetOpponentsInfoResult& result);

    std::map<std::string, Entry> Cache;

private:
    Tasks::Task<void> MakeRequest(std::vector<std::string> ids);
    // Whole seconds since start-up, in steps of 30.
    static int64_t ReceivedNow();

    std::shared_ptr<Net::ServerRequestManager> api_;
    std::vector<std::string> requestIds_;
    std::optional<Tasks::Task<void>> task_;
};

}  // namespace Client::Arena

EMBER_TYPE_NAME(Client::Arena::PvpOpponentsManager, "Client.Arena.PvpOpponentsManager")
