#pragma once
// The arguments of the program's battle job: which recorded battles (or auto-test scenarios)
// to play, how many at once, on how many workers, for at most how many steps, and whether to
// hold the results against the goldens or write them as the goldens.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "InstallFolders.h"
#include "platform/storage/RecordName.h"
#include "tools/battle_run/BattleOutcome.h"

namespace Ember {

struct BattleRunOptions {
    static constexpr int32_t DefaultWorkers = 16;
    static constexpr int32_t DefaultMaxSteps = DefaultBattleMaxSteps;
    static constexpr int32_t MaxConcurrent = 200;

    std::filesystem::path DataDir = InstalledDataFolder();
    // Empty (and All false): the default sample. With AutoTests: test keys (empty: all).
    std::vector<std::string> Names;
    bool All = false;
    int32_t Workers = DefaultWorkers;
    int32_t MaxSteps = DefaultMaxSteps;
    // Auto tests record up to their own limit unless --max-steps is given.
    bool MaxStepsGiven = false;
    bool Check = false;
    // Play the records and write their results into the goldens.
    bool WriteGoldens = false;
    bool Help = false;
    // Record and validate the auto-test scenarios instead of playing records.
    bool AutoTests = false;
    // Battles at once; 1 plays one after another.
    int32_t Concurrent = 1;
};

struct BattleRunArguments {
    std::optional<BattleRunOptions> Options;
    // Set when the arguments cannot be used; the program exits with status 2.
    std::string Error;
};

// The arguments after "battle".
BattleRunArguments ParseBattleRunArguments(const std::vector<std::string>& args);

void PrintBattleRunUsage(std::ostream& out);

}  // namespace Ember
