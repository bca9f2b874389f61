#pragma once
// What the program reports of one played battle, its printed line, and the committed
// goldens it is held against.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "battle/regression/BattleGoldens.h"
#include "records/modes/BattleMode.h"

namespace Ember {

// The steps a recorded battle plays at the most unless the run gives another limit.
inline constexpr int32_t DefaultBattleMaxSteps = 12000;

struct BattleOutcome {
    Meta::Modes::BattleMode Mode = Meta::Modes::BattleMode::None;
    bool Finished = false;
    bool PlayerWin = false;
    int32_t Steps = 0;
    int32_t Hash = 0;
};

using Battle::BattleGolden;
using Battle::BattleGoldens;
using Battle::ParseBattleGoldens;

// The result as the goldens keep it: no mode, the winner only once the war is over.
inline BattleGolden GoldenOf(const BattleOutcome& outcome) {
    return {outcome.Finished, outcome.PlayerWin, outcome.Steps, outcome.Hash};
}

std::string BattleModeName(Meta::Modes::BattleMode mode);

// "<name>: <Mode>, winner <Player|Enemy>, <steps> steps, hash <hash>", or
// "<name>: <Mode>, not finished after <steps> steps, hash <hash>".
std::string FormatBattleOutcome(std::string_view name, const BattleOutcome& outcome);

// "winner Player, player win true, 1432 steps, hash -1093871642" (or "not finished, ...").
std::string FormatBattleGolden(const BattleGolden& golden);

// "not finished, 300 steps run, hash 5" or "finished, 40 steps run, hash -3": what a replay
// that differed from its golden found. The step in which a war ends is not counted as run.
std::string FormatBattleFound(bool finished, int32_t steps, int32_t hash);

// goldens.json; throws FormatException when it cannot be read or is not goldens.
BattleGoldens ReadBattleGoldens(const std::filesystem::path& file);

// Replaces the file whole through a temporary file beside it, so a failed write leaves the
// old file; throws IOException with the path on failure.
void WriteBattleGoldens(const std::filesystem::path& file, const BattleGoldens& goldens);

}  // namespace Ember
