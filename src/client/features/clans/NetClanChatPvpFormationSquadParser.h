#pragma once
// A formation posted to the clan chat, read back from its JSON text. The text comes from
// another player's device, so besides the keys the numbers that place views and index tables
// are checked: at most one squad per grid cell, cells on the grid, the hero on a hero point,
// levels from 1.

#include <cstdint>
#include <optional>
#include <string_view>

#include "records/modes/PvpFormationSquad.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Client {

class NetClanChatPvpFormationSquadParser {
public:
    static constexpr int32_t GridCellCount = 49;
    static constexpr int32_t HeroPointCount = 3;

    explicit NetClanChatPvpFormationSquadParser(Model::Configs::IConfigManager& configs);

    // A text that is no formation is logged and leaves formation empty.
    bool TryParse(std::string_view json, std::optional<Meta::Modes::PvpFormationSquad>& formation) const;
    bool IsValid(const std::optional<Meta::Modes::PvpFormationSquad>& formation) const;

private:
    Model::Configs::IConfigManager& configs_;
};

}  // namespace Client
