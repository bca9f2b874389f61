#pragma once
// One arena leaderboard row, in the form the local room section stores it. The is-player flag
// is not declared, so it is never written and reads back false.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "base/TypeName.h"
#include "records/RecordJson.h"

namespace Client {

struct PvpLeaderBoardItemDto {
    std::optional<std::string> AvatarId;
    bool IsPlayer = false;
    std::optional<std::string> Name;
    int32_t Power = 0;
    int32_t Points = 0;
    int32_t Place = 0;  // 1-based place in the list

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("AvatarId", &PvpLeaderBoardItemDto::AvatarId),
                               Field("Name", &PvpLeaderBoardItemDto::Name),
                               Field("Power", &PvpLeaderBoardItemDto::Power),
                               Field("Points", &PvpLeaderBoardItemDto::Points),
                               Field("Place", &PvpLeaderBoardItemDto::Place));
    }

    bool operator==(const PvpLeaderBoardItemDto&) const = default;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::PvpLeaderBoardItemDto, "Client.PvpLeaderBoardItemDto")
