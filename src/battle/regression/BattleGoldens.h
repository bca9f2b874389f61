#pragma once
// The outcomes that recorded battles are held against, as goldens.json keeps them: an object
// from record name to {"Winner": "Player" | "Enemy" | null, "PlayerWin": bool, "Steps": int,
// "Hash": int}, the winner only once the war is over.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Battle {

struct BattleGolden {
    bool Finished = false;
    bool PlayerWin = false;
    // The systems manager's step number when the recording stopped.
    int32_t Steps = 0;
    int32_t Hash = 0;

    bool operator==(const BattleGolden&) const = default;
};

using BattleGoldens = std::map<std::string, BattleGolden, std::less<>>;

// Throws FormatException on anything else.
BattleGoldens ParseBattleGoldens(std::string_view json);

// The file's own layout, which ParseBattleGoldens reads back: members in name order, two
// spaces of indent, a newline at the end.
std::string FormatBattleGoldens(const BattleGoldens& goldens);

}  // namespace Battle
