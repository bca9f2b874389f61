#pragma once
// The program's battle job: plays recorded battles from data/battles/ and prints one line per
// battle; with --check replays each against its committed golden, with --write-goldens
// records the goldens; or records and replays the auto-test scenarios, one line per scenario
// and a FAILED line for a difference.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/battle_run/BattleOutcome.h"
#include "BattleRunArguments.h"
#include "battle/regression/BattleAutoTestsContainer.h"

namespace Ember {

// The sample that the program plays when no record is named.
inline constexpr std::string_view DefaultBattleSample = "campaign_valley";

// One record as read from disk: the record's JSON and its command log ("{}" when it has none).
struct BattleRecordText {
    std::string Name;
    std::string Record;
    std::string Commands;
};

// One record played: its outcome, or why it could not be played.
struct BattlePlayResult {
    std::optional<BattleOutcome> Outcome;
    std::string Error;
};

// One record replayed against its golden: the mode it names, and what the replay found when
// it differed (the steps it ran, whether the war was over, the hash), or why it could not be
// replayed.
struct BattleCheckResult {
    Meta::Modes::BattleMode Mode = Meta::Modes::BattleMode::None;
    std::string Error;
    bool Differs = false;
    int32_t Steps = 0;
    bool Finished = false;
    int32_t Hash = 0;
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
    // Replays each recorded case once against the outcome it holds; result i is record i's.
    virtual std::vector<BattleCheckResult> CheckRecords(
        const std::vector<Battle::BattleAutoTestsContainer::RequestInfo>& records, const BattleRunOptions& options) = 0;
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
// named one exists. --write-goldens writes nothing unless every record played.
int RunBattleJob(const BattleRunOptions& options, BattleJobPlayer& player, std::ostream& out, std::ostream& err);

}  // namespace Ember
