#pragma once
// One run of the arena battle button: keeps the opponent list fresh, then either starts the
// battle the server prepared or leaves the choice to the variants popup.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/ui/modes/arena/CombinedLeaderboard.h"
#include "records/modes/BattleMode.h"

namespace Client::Net {
struct NetPrepareBattleResult;
}

namespace Client::Arena {

class PvpLimitManager;
class PvpMatchmakingManager;

class ArenaBattleLauncher {
public:
    // Subscribes to the prepared battle of the server.
    ArenaBattleLauncher(CombinedDatasourcePtr leaderboardDatasource, int32_t battleNumber, bool isExtraBattle);
    ~ArenaBattleLauncher();
    ArenaBattleLauncher(const ArenaBattleLauncher&) = delete;
    ArenaBattleLauncher& operator=(const ArenaBattleLauncher&) = delete;

    void Dispose();
    void OnNetPrepareBattleResult(const Net::NetPrepareBattleResult& result);
    Tasks::Task<void> CallArenaLoading(std::string battleToken, std::string formation);
    // After the first opponents request: the variants popup unless a prepared battle came.
    Tasks::Task<void> Finalize();

    bool BattleResultReceived() const { return battleResultReceived_; }
    Meta::Modes::ArenaBattleType BattleType() const;
    int32_t BattleNumber() const { return battleNumber_; }

private:
    CombinedDatasourcePtr leaderboardDatasource_;
    int32_t battleNumber_;
    bool isExtraBattle_;
    std::shared_ptr<PvpMatchmakingManager> matchmakingManager_;
    std::shared_ptr<PvpLimitManager> limitManager_;
    bool battleResultReceived_ = false;
    bool subscribed_ = false;
};

}  // namespace Client::Arena

EMBER_TYPE_NAME(Client::Arena::ArenaBattleLauncher, "Client.Arena.ArenaBattleLauncher")
