#pragma once
// Which arena board the player belongs to and the data sources over the three boards: the
// local room of the player's points, the player's region and the world.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/arena/PvpLeaderboard.h"
#include "client/features/arena/PvpRegionManager.h"

namespace Model::Configs {
class PvpRoomConfig;
}

namespace Client::Arena {

class PvpGlobalLeaderboardManager;
class PvpPlayerManager;
class PvpRoomManager;

struct LeaderboardInfo {
    LeaderboardType Type = LeaderboardType::Room;
    // Only for a room board.
    const Model::Configs::PvpRoomConfig* RoomConfig = nullptr;
    // A localisation key.
    std::string TitleCode;
};

// The player's row and a board's rows with the player at its place. Owned by the page.
class CombinedLeaderboardDatasource {
public:
    // keepAlive holds the board when nobody else does (the server boards).
    CombinedLeaderboardDatasource(PlayerInfoHolder holder, ILeaderboard& leaderboard,
                                  std::shared_ptr<ILeaderboard> keepAlive, LeaderboardInfo info);
    ~CombinedLeaderboardDatasource();
    CombinedLeaderboardDatasource(const CombinedLeaderboardDatasource&) = delete;
    CombinedLeaderboardDatasource& operator=(const CombinedLeaderboardDatasource&) = delete;

    // The player's own row, kept up to date until Dispose.
    PvpLeaderBoardItem& Player() { return roomPlayer_->LeaderboardItem(); }
    ILeaderboardDatasource& LeaderboardDatasource() { return *datasource_; }
    const LeaderboardInfo& Info() const { return info_; }
    void Dispose();

private:
    std::shared_ptr<ILeaderboard> keepAlive_;
    std::unique_ptr<PvpClientPlayer> clientPlayer_;
    std::unique_ptr<PvpRoomPlayer> roomPlayer_;
    std::unique_ptr<PvpLeaderboardDatasource> datasource_;
    LeaderboardInfo info_;
    bool disposed_ = false;
};

using CombinedDatasourcePtr = std::shared_ptr<CombinedLeaderboardDatasource>;

class CombinedLeaderboard {
public:
    CombinedLeaderboard(std::shared_ptr<PvpRoomManager> rooms, std::shared_ptr<PvpPlayerManager> players,
                        std::shared_ptr<PvpGlobalLeaderboardManager> globals, std::shared_ptr<PvpRegionManager> regions);
    ~CombinedLeaderboard();

    // Which board the player belongs to: past the top room the region, else the room.
    Tasks::Task<LeaderboardInfo> DetectLeaderboard();
    // The player's own board: the room, or past the top room the world.
    Tasks::Task<CombinedDatasourcePtr> Init();
    Tasks::Task<CombinedDatasourcePtr> GetParticularRoom(const Model::Configs::PvpRoomConfig* roomConfig);
    // "WW" gives the world board; the room is not used.
    Tasks::Task<CombinedDatasourcePtr> GetRegionLeaderboard(const Model::Configs::PvpRoomConfig* roomConfig,
                                                            std::string region);

private:
    std::shared_ptr<PvpRoomManager> rooms_;
    std::shared_ptr<PvpPlayerManager> players_;
    std::shared_ptr<PvpGlobalLeaderboardManager> globals_;
    std::shared_ptr<PvpRegionManager> regions_;
};

}  // namespace Client::Arena

EMBER_TYPE_NAME(Client::Arena::CombinedLeaderboard, "Client.Arena.CombinedLeaderboard")
