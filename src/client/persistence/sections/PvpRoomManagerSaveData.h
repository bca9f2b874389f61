#pragma once
// Save section "pvpRoomManager": the player's local arena room, its generated players and when
// it was last refreshed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/persistence/sections/ClientLocalSection.h"
#include "client/persistence/sections/PvpLeaderBoardItemDto.h"
#include "records/RecordJson.h"

namespace Client {

class PvpRoomManagerSaveData : public ClientLocalSection {
public:
    static constexpr std::string_view SavableName = "pvpRoomManager";
    static constexpr std::string_view DefaultSavablePath = "SaveData/pvpRoomManager";
    static constexpr Meta::Managers::SaveData::SaveDataEntryAttribute SaveDataEntry{
        SavableName, DefaultSavablePath, false};

    std::optional<std::vector<PvpLeaderBoardItemDto>> Players;
    int64_t LastUpdateTs = 0;  // server-clock Unix seconds of the last room refresh
    std::optional<std::string> RoomSettingsKey;

    // Takes the list itself: its rows are moved in, not copied.
    void Replace(std::vector<PvpLeaderBoardItemDto>&& players) { Players = std::move(players); }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("Players", &PvpRoomManagerSaveData::Players),
                               Field("LastUpdateTs", &PvpRoomManagerSaveData::LastUpdateTs),
                               Field("RoomSettingsKey", &PvpRoomManagerSaveData::RoomSettingsKey));
    }
};

}  // namespace Client

EMBER_TYPE_NAME(Client::PvpRoomManagerSaveData, "Client.PvpRoomManagerSaveData")
