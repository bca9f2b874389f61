/*
 * Chooses the leaderboard that fits the player's points and wraps it, with the player's own entry,
 * in one data source. Init compares the points with the room's maximum and goes on to
 * GetParticularRoom or GetRegionLeaderboard, which both fetch the player and build a
 * CombinedLeaderboardDatasource. DetectLeaderboard makes the same comparison but returns only a
 * description, without building a data source.
 */
#include "client/ui/modes/arena/CombinedLeaderboard.h"

#include <utility>

#include "base/Exceptions.h"
#include "client/features/arena/PvpPlayerManager.h"
#include "client/features/arena/PvpRoomManager.h"
#include "client/features/arena/PvpServerLeaderboards.h"
#include "config/economy/PvpRoomConfig.h"

namespace Client::Arena {

// Each part is built on an earlier one: the room player refers to the client player, and the data
// source takes the room player's item. The members must therefore be declared in this order, which
// is the order C++ initialises them in. keepAlive may be null when someone else owns the
// leaderboard.
CombinedLeaderboardDatasource::CombinedLeaderboardDatasource(PlayerInfoHolder holder, ILeaderboard& leaderboard,
                                                             std::shared_ptr<ILeaderboard> keepAlive,
                                                             LeaderboardInfo info)
    : keepAlive_(std::move(keepAlive)),
      clientPlayer_(std::make_unique<PvpClientPlayer>(std::move(holder))),
      roomPlayer_(std::make_unique<PvpRoomPlayer>(*clientPlayer_, leaderboard)),
      datasource_(std::make_unique<PvpLeaderboardDatasource>(roomPlayer_->LeaderboardItem(), leaderboard)),
      info_(std::move(info)) {}

CombinedLeaderboardDatasource::~CombinedLeaderboardDatasource() { Dispose(); }

// Runs once, whether called directly or by the destructor. The client player goes last because the
// room player was built on it.
void CombinedLeaderboardDatasource::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    roomPlayer_->Dispose();
    datasource_->Dispose();
    clientPlayer_->Dispose();
}

CombinedLeaderboard::CombinedLeaderboard(std::shared_ptr<PvpRoomManager> rooms, std::shared_ptr<PvpPlayerManager> players,
                                         std::shared_ptr<PvpGlobalLeaderboardManager> globals,
                                         std::shared_ptr<PvpRegionManager> regions)
    : rooms_(std::move(rooms)), players_(std::move(players)), globals_(std::move(globals)), regions_(std::move(regions)) {}

CombinedLeaderboard::~CombinedLeaderboard() = default;

namespace {

// Turns a failed lookup into an exception, so callers can use the room without a null check.
const Model::Configs::PvpRoomConfig& RoomFor(const PvpRoomManager& rooms, int32_t points) {
    const auto* room = rooms.PvpRoomForPoints(points);
    if (room == nullptr) throw Ember::InvalidOperationException("The room table holds no room");
    return *room;
}

}  // namespace

Tasks::Task<LeaderboardInfo> CombinedLeaderboard::DetectLeaderboard() {
    const PlayerInfoHolder holder = co_await players_->GetPlayerAsync();
    const int32_t points = holder->Data().Points;
    const auto& room = RoomFor(*rooms_, points);
    // The maximum itself is already outside the room: with a maximum of 5000, 4999 points give the
    // room and 5000 the region.
    if (points >= room.MaxPoints()) {
        co_return LeaderboardInfo{LeaderboardType::Region, nullptr,
                                  PvpRegionManager::GetRegionLocalizationKey(LeaderboardType::Region, false)};
    }
    co_return LeaderboardInfo{LeaderboardType::Room, &room, room.Title_Localized().value_or("")};
}

Tasks::Task<CombinedDatasourcePtr> CombinedLeaderboard::Init() {
    const PlayerInfoHolder holder = co_await players_->GetPlayerAsync();
    const int32_t points = holder->Data().Points;
    const auto& room = RoomFor(*rooms_, points);
    if (points < room.MaxPoints()) {
        co_return co_await GetParticularRoom(&room);
    }
    co_return co_await GetRegionLeaderboard(nullptr, PvpRegionManager::GlobalRegion);
}

// A null config throws before the player is requested. The room manager hands out the leaderboard
// by reference, so no shared pointer is passed to keep it alive.
Tasks::Task<CombinedDatasourcePtr> CombinedLeaderboard::GetParticularRoom(const Model::Configs::PvpRoomConfig* roomConfig) {
    if (roomConfig == nullptr) throw Ember::ArgumentNullException("roomConfig");
    PlayerInfoHolder holder = co_await players_->GetPlayerAsync();
    auto& leaderboard = rooms_->GetLeaderboard(*roomConfig);
    co_return std::make_shared<CombinedLeaderboardDatasource>(
        std::move(holder), leaderboard, nullptr,
        LeaderboardInfo{LeaderboardType::Room, roomConfig, roomConfig->Title_Localized().value_or("")});
}

// The room config is ignored. The region is taken by value because it is compared after two
// suspensions, when a caller's string could be gone.
Tasks::Task<CombinedDatasourcePtr> CombinedLeaderboard::GetRegionLeaderboard(const Model::Configs::PvpRoomConfig*,
                                                                             std::string region) {
    PlayerInfoHolder holder = co_await players_->GetPlayerAsync();
    std::shared_ptr<ILeaderboard> leaderboard = co_await globals_->GetLeaderboardAsync(region);
    const LeaderboardType type = region == PvpRegionManager::GlobalRegion ? LeaderboardType::Global : LeaderboardType::Region;
    // The reference is taken before the pointer is moved away; it stays valid because the data
    // source receives that pointer as keepAlive.
    auto& board = *leaderboard;
    co_return std::make_shared<CombinedLeaderboardDatasource>(
        std::move(holder), board, std::move(leaderboard),
        LeaderboardInfo{type, nullptr, PvpRegionManager::GetRegionLocalizationKey(type, false)});
}

}  // namespace Client::Arena
