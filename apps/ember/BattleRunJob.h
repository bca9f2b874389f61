#pragma once
// The program's battle job: plays recorded battles from data/battles/, prints one line per
// battle and, with --check, holds each result against the committed goldens; or records and
// replays the auto-test scenarios, one line per scenario and a FAILED line for a difference.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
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

// One record played: its outcome, or why it could not be played.
struct BattlePlayResult {
    std::optional<BattleOutcome> Outcome;
    std::string Error;
};

// One scenario recorded and replayed: the recording's outcome and the first difference or
// error (pass -1: the recording itself failed).
struct AutoTestRunResult {
    std::string Key;
    BattleOutcome Outcome;
    bool Failed = false;
    int32_t FailedPass = 0;
    int32_t FailedStep = 0;
    std::string Reason;
};

// What the job asks of the battles; the program's is HeadlessBattlePlayer.
class BattleJobPlayer {
public:
    virtual ~BattleJobPlayer() = default;

    // Result i is record i's; options give the workers, the step budget and battles at once.
    virtual std::vector<BattlePlayResult> PlayRecords(const std::vector<BattleRecordText>& records,
                                                      const BattleRunOptions& options) = 0;
    // The auto-test keys in registry order: all of them for no keys, else those named (each
    // once); a named key the registry cannot load goes to `unknown`.
    virtual std::vector<std::string> SelectAutoTests(const std::vector<std::string>& keys,
                                                     std::vector<std::string>& unknown) = 0;
    // Records and validates the scenarios (every one for no keys), one result per key in
    // registry order; throws when the batch cannot start.
    virtual std::vector<AutoTestRunResult> PlayAutoTests(const std::vector<std::string>& keys,
                                                         const BattleRunOptions& options) = 0;
};

// The sample records of a battles folder, by name: every <name>.json but the goldens and
// the command logs.
std::vector<std::string> ListBattleSamples(const std::filesystem::path& battlesDir);

// Exit status: 0 when every battle played (and matched its golden with --check, or passed
// its validation with --auto-tests), 1 when one could not be played, did not match or
// failed, 2 when a named record or test key does not exist. Nothing is played unless every
// named one exists.
int RunBattleJob(const BattleRunOptions& options, BattleJobPlayer& player, std::ostream& out, std::ostream& err);

// The same over a player of one record at a time, one after another; it plays no auto tests.
int RunBattleJob(const BattleRunOptions& options, const BattleRecordPlayer& player, std::ostream& out,
                 std::ostream& err);

}  // namespace Ember
