#pragma once
// The arena's opponent list for the current season: one shared request, kept until the server's
// expiry, with a short cool-down after each request.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/RequestManagers.h"
#include "client/net/responses/ArenaResponses.h"
#include "services/IServiceLocator.h"

namespace Client {
class CloudTimeManager;
}

namespace Client::Arena {

class PvpSeasonManager;

using Opponent = Net::NetGetOpponentsResult::Opponent;
using OpponentsAnswer = std::pair<bool, Net::NetGetOpponentsResult>;

class PvpMatchmakingManager : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr double CacheErrorDurationSeconds = 2.0;

    PvpMatchmakingManager(std::shared_ptr<Net::ServerRequestManager> api, std::shared_ptr<PvpSeasonManager> seasons);
    ~PvpMatchmakingManager() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Appends limit opponents from index offset (wrapping) to result; false when the server
    // gave no list.
    Tasks::Task<bool> RequestOpponents(int32_t offset, int32_t limit, std::vector<Opponent>* result,
                                       bool isQuickMatch);
    void InvalidateCache() { requestCd_ = 0.0; }

    void OnNetArenaOpponentsInvalidate(const Net::NetArenaOpponentsInvalidate& push);
    void OnNetPrepareBattleFailed(const Net::NetPrepareBattleFailed& failure);

    static void FillResults(int32_t offset, int32_t limit, std::vector<Opponent>* result,
                            const Net::NetGetOpponentsResult& answer);

private:
    Tasks::Task<OpponentsAnswer> RunServerRequestAsync(bool isQuickMatch);
    Tasks::Task<void> RunInto(Tasks::TaskCompletionSource<OpponentsAnswer> pending, bool isQuickMatch);
    static double Now();

    std::shared_ptr<Net::ServerRequestManager> api_;
    std::shared_ptr<PvpSeasonManager> seasons_;
    std::shared_ptr<CloudTimeManager> clock_;
    std::optional<Tasks::TaskCompletionSource<OpponentsAnswer>> pending_;
    // Seconds since start-up; double so that a deadline set from the server's expiry keeps its
    // precision.
    double requestCd_ = 0.0;
    int32_t cacheSeason_ = -1;
};

}  // namespace Client::Arena

EMBER_TYPE_NAME(Client::Arena::PvpMatchmakingManager, "Client.Arena.PvpMatchmakingManager")
