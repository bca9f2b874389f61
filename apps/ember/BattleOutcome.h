#pragma once
// What the program reports of one played battle, its printed line, and the committed
// goldens it is held against.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "records/modes/BattleMode.h"

namespace Ember {

struct BattleOutcome {
    Meta::Modes::BattleMode Mode = Meta::Modes::BattleMode::None;
    bool Finished = false;
    bool PlayerWin = false;
    int32_t Steps = 0;
    int32_t Hash = 0;
};

// The result as the goldens keep it: no mode, the winner only once the war is over.
struct BattleGolden {
    bool Finished = false;
    bool PlayerWin = false;
    int32_t Steps = 0;
    int32_t Hash = 0;

    static BattleGolden Of(const BattleOutcome& outcome) {
        return {outcome.Finished, outcome.PlayerWin, outcome.Steps, outcome.Hash};
    }
    bool operator==(const BattleGolden&) const = default;
};

using BattleGoldens = std::map<std::string, BattleGolden, std::less<>>;

std::string BattleModeName(Meta::Modes::BattleMode mode);

// "<name>: <Mode>, winner <Player|Enemy>, <steps> steps, hash <hash>", or
// "<name>: <Mode>, not finished after <steps> steps, hash <hash>".
std::string FormatBattleOutcome(std::string_view name, const BattleOutcome& outcome);

// "winner Player, player win true, 1432 steps, hash -1093871642" (or "not finished, ...").
std::string FormatBattleGolden(const BattleGolden& golden);

// goldens.json: an object from record name to {"Winner": "Player" | "Enemy" | null,
// "PlayerWin": bool, "Steps": int, "Hash": int}. Throws FormatException on anything else.
BattleGoldens ParseBattleGoldens(std::string_view json);
BattleGoldens ReadBattleGoldens(const std::filesystem::path& file);

}  // namespace Ember
