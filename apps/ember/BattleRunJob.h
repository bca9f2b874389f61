#pragma once
// The program's battle job: plays recorded battles from data/battles/, prints one line per
// battle and, with --check, holds each result against the committed goldens.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "BattleOutcome.h"
#include "BattleRunArguments.h"

namespace Ember {

// The sample that the program plays when no record is named.
inline constexpr std::string_view DefaultBattleSample = "campaign_valley";

// One record as read from disk: the record's JSON and its command log ("{}" when it has none).
struct BattleRecordText {
    std::string Name;
    std::string Record;
    std::string Commands;
};

// Plays one record to its end or to the step budget; throws when the record cannot be played.
using BattleRecordPlayer =
    std::function<BattleOutcome(const BattleRecordText& record, int32_t workers, int32_t maxSteps)>;

// The sample records of a battles folder, by name: every <name>.json but the goldens and
// the command logs.
std::vector<std::string> ListBattleSamples(const std::filesystem::path& battlesDir);

// Exit status: 0 when every battle played (and matched its golden with --check), 1 when one
// could not be played or did not match, 2 when a named record does not exist. Nothing is
// played unless every named record exists.
int RunBattleJob(const BattleRunOptions& options, const BattleRecordPlayer& player, std::ostream& out,
                 std::ostream& err);

}  // namespace Ember
