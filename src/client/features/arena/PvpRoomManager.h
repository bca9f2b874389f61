#pragma once
// The local room: a table of generated players in the points band of the player's room, made
// from the room's weighted rules, drifting a little every cycle of server time, caught up after
// time offline and kept in the local save. Chance comes from the engine's random source.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/features/arena/PvpLeaderboard.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class IConfigManager;
class PvpRoomConfig;
class PvpRoomGenerationRuleConfig;
}  // namespace Model::Configs

namespace Client {
class CloudTimeManager;
class PvpRoomManagerSaveData;
}  // namespace Client

namespace Client::Arena {

class PvpNicknameManager;

class PvpRoomLeaderboard final : public ILeaderboard {
public:
    // players is the list the room keeps and changes; its owner outlives the room.
    PvpRoomLeaderboard(std::vector<PvpLeaderBoardItemDto>& players, std::shared_ptr<PvpNicknameManager> nicknames);
    ~PvpRoomLeaderboard() override;

    // A new room of the config's generation rules.
    void GeneratePlayers(const Model::Configs::PvpRoomConfig& config);
    // The list as it stands, sorted, for the config.
    void RestorePlayers(const Model::Configs::PvpRoomConfig& config);

    // The player ranks above bots of equal points; below every bot, the number of bots + 1.
    int32_t GetPlaceForRating(int32_t points) override;
    int32_t TotalCount() override { return static_cast<int32_t>(players_->size()); }
    // A nameless bot takes a nickname from the stock when there is one; it keeps it.
    PvpLeaderBoardItemDto& GetItem(int32_t rowIndex) override;
    // Tops up the nickname stock; the range is not used.
    void Prewarm(int32_t startIndex, int32_t count) override;

    std::optional<std::string> PvpRoomConfigKey() const;
    void MakeSomeChanges(int32_t cycles);
    // True when the room is of that config already; otherwise regenerates it for the config.
    bool ValidateAndRefreshBy(const Model::Configs::PvpRoomConfig& config);

    const std::vector<PvpLeaderBoardItemDto>& Players() const { return *players_; }

private:
    void MakeOneCycle();
    void RefreshPlaces();

    std::vector<PvpLeaderBoardItemDto>* players_;
    const Model::Configs::PvpRoomConfig* config_ = nullptr;
    std::shared_ptr<PvpNicknameManager> nicknames_;
};

class PvpRoomManager : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    PvpRoomManager(std::shared_ptr<PvpNicknameManager> nicknames,
                   std::shared_ptr<Model::Configs::IConfigManager> config);
    ~PvpRoomManager() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // The first room whose maximum lies above the points, else the room with the highest maximum.
    const Model::Configs::PvpRoomConfig* PvpRoomForPoints(int32_t points) const;
    // The room of that config, brought up to date.
    PvpRoomLeaderboard& GetLeaderboard(const Model::Configs::PvpRoomConfig& roomConfig);
    // Runs the whole cycles passed since the last update, at most the room's limit.
    void UpdateChanges();
    void SetNextUpdateTs();

private:
    std::shared_ptr<PvpNicknameManager> nicknames_;
    std::vector<const Model::Configs::PvpRoomConfig*> rooms_;
    const Model::Configs::PvpRoomConfig* pvpRoomConfig_ = nullptr;
    std::unique_ptr<PvpRoomLeaderboard> currentLeaderboard_;
    PvpRoomManagerSaveData* saveData_ = nullptr;
    std::shared_ptr<CloudTimeManager> clock_;
};

}  // namespace Client::Arena

EMBER_TYPE_NAME(Client::Arena::PvpRoomManager, "Client.Arena.PvpRoomManager")
