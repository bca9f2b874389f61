/*
 * Runs battle records, recorded cases and auto-test scenarios in batches and turns what the runner
 * leaves in its TestInfo entries into results. The public methods share configs, a logger and a
 * battle container, which EnsureLoaded builds once and later calls reuse. PlayRecords and
 * CheckRecords prepare their inputs one by one, batch those that could be read, and write each
 * outcome back to the slot of its input, so an unreadable input costs only its own result.
 * SelectAutoTests settles which keys exist before PlayAutoTests runs them.
 */
#include "HeadlessBattlePlayer.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/meta_host/StreamLogger.h"
#include "base/Excerpt.h"
#include "base/ExceptionText.h"
#include "battle/content/AutoTestsSharedDataRegistry.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/BattleConfigsContainer.h"
#include "battle/input/BattleInfoJsonSettings.h"
#include "battle/input/CommandLog.h"
#include "battle/kernel/IParallelJob.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/regression/BattleAutoTestsBatchRunner.h"
#include "config/ConfigManager.h"
#include "config/ConfigPrewarmer.h"
#include "config/FileConfigStorage.h"
#include "config/IConfigStoragePrewarmer.h"
#include "records/modes/BattleInfo.h"

namespace Ember {

namespace {

using Runner = Battle::BattleAutoTestsBatchRunner;

// The worker count is captured by value, so the factory stays valid after this call returns, and
// each job made through it gets that same count.
std::shared_ptr<Battle::IParallelJob::ParallelJobFactory> JobsOn(int32_t workers) {
    return std::make_shared<Battle::IParallelJob::ParallelJobFactory>(
        [workers](std::vector<Battle::IParallelJob::ParallelJobDelegate> steps) -> std::unique_ptr<Battle::IParallelJob> {
            return std::make_unique<Battle::ParallelJob>(std::move(steps), workers);
        });
}

// The values go in by position, so their order has to follow that of BattleOutcome.
BattleOutcome OutcomeOf(const Runner::TestInfo& record) {
    return {record.BattleInfo.Mode, record.IsFinished, record.IsPlayerWin, record.MaxSteps, record.LastStepHash};
}

}  // namespace

HeadlessBattlePlayer::HeadlessBattlePlayer(std::filesystem::path dataDir, std::ostream& log)
    : dataDir_(std::move(dataDir)), log_(log) {}

// Defaulted here rather than in the header, where BattleConfigsContainer is only declared:
// unique_ptr needs the complete type to delete it.
HeadlessBattlePlayer::~HeadlessBattlePlayer() = default;

void HeadlessBattlePlayer::EnsureLoaded() {
    if (container_) {
        return;
    }
    logger_ = std::make_shared<StreamLogger>(log_);
    auto storage = std::make_shared<Config::FileConfigStorage>(dataDir_ / "configs",
                                                              std::make_shared<Config::CompletedPrewarmer>());
    configs_ = std::make_shared<Config::ConfigManager>(storage, nullptr, logger_);
    // Every row is walked here so the first battle finds its lookups built; battles on many
    // threads may also build one the walk missed.
    Model::Configs::ConfigPrewarmer().Prewarm(*configs_);
    auto container = std::make_unique<Battle::BattleConfigsContainer>(
        std::make_shared<Battle::BattleConfigManagerFileDataProvider>((dataDir_ / "battle" / "Configs").string()));
    container->Prewarm();
    // Assigned last because a set container_ is what marks the data as loaded. If an earlier step
    // throws, it stays null and the next call loads again from the start.
    container_ = std::move(container);
}

std::vector<BattlePlayResult> HeadlessBattlePlayer::PlayRecords(const std::vector<BattleRecordText>& records,
                                                                const BattleRunOptions& options) {
    EnsureLoaded();
    using Battle::Utils::JsonConverters::BattleInfoJsonSettings;
    std::vector<BattlePlayResult> results(records.size());
    std::vector<Runner::TestInfo> tests;
    // Position in records of each entry in tests; the two lists grow together, and only after a
    // record has been read in full. If record 1 of 0, 1 and 2 fails, indices holds 0 and 2, so the
    // outcome of tests[1] goes to results[2].
    std::vector<size_t> indices;
    for (size_t i = 0; i < records.size(); ++i) {
        // Each error names the file it comes from, by its path.
        const auto battles = dataDir_ / "battles";
        std::string file = Excerpt((battles / (records[i].Name + ".json")).string());
        try {
            Runner::TestInfo test;
            test.Key = records[i].Name;
            test.BattleInfo =
                BattleInfoJsonSettings::Serializer().Deserialize<Meta::Modes::BattleInfo>(records[i].Record, file);
            // Changed before the command log is read, so that a failure from here on names that
            // file and not the record's.
            file = Excerpt((battles / (records[i].Name + ".commands.json")).string());
            test.UserInput = InContext(file, [&] { return Battle::ReadCommandLog(records[i].Commands); });
            tests.push_back(std::move(test));
            indices.push_back(i);
        } catch (const Exception&) {
            // Deserialize and InContext were given the file, so an Exception is passed on as it
            // stands; the handler below puts the name in front of anything else.
            results[i].Error = ExceptionMessage(std::current_exception());
        } catch (...) {
            results[i].Error = file + ": " + ExceptionMessage(std::current_exception());
        }
    }
    // The job names the record with its error; the runner's own error line would repeat it.
    std::ostream discard(nullptr);
    Runner::RunTests(configs_, *container_, JobsOn(options.Workers), logger_, CancellationToken::None(), nullptr,
                     tests, discard, {options.Concurrent, options.MaxSteps, false});
    for (size_t t = 0; t < tests.size(); ++t) {
        BattlePlayResult& result = results[indices[t]];
        if (tests[t].Failed) {
            result.Error = tests[t].FailedReason;
        } else {
            result.Outcome = OutcomeOf(tests[t]);
        }
    }
    return results;
}

std::vector<BattleCheckResult> HeadlessBattlePlayer::CheckRecords(
    const std::vector<Battle::BattleAutoTestsContainer::RequestInfo>& records, const BattleRunOptions& options) {
    EnsureLoaded();
    std::vector<BattleCheckResult> results(records.size());
    std::vector<Runner::TestInfo> tests;
    std::vector<size_t> indices;
    for (size_t i = 0; i < records.size(); ++i) {
        try {
            // The case's place in the list serves as its key, so the third one runs as "2".
            tests.push_back(Runner::CreateTestInfo(records[i], std::to_string(i)));
            indices.push_back(i);
        } catch (...) {
            results[i].Error = ExceptionMessage(std::current_exception());
        }
    }
    std::ostream discard(nullptr);
    Runner::ValidateTests(configs_, *container_, JobsOn(options.Workers), logger_, CancellationToken::None(), nullptr,
                          tests, discard, options.Concurrent);
    for (size_t t = 0; t < tests.size(); ++t) {
        const Runner::TestInfo& test = tests[t];
        BattleCheckResult& result = results[indices[t]];
        result.Mode = test.BattleInfo.Mode;
        // The exception is tested first: such a case has no replay to compare and is reported as
        // an error. A failure without one means the replay came out differently, and its step, end
        // flag and hash are passed on. A case with neither keeps Differs as it was.
        if (test.FailedException) {
            result.Error = test.FailedReason;
        } else if (test.Failed) {
            result.Differs = true;
            result.Steps = test.FailedStep;
            result.Finished = test.FailedIsFinished;
            result.Hash = test.FailedHash;
        }
    }
    return results;
}

std::vector<std::string> HeadlessBattlePlayer::SelectAutoTests(const std::vector<std::string>& keys,
                                                               std::vector<std::string>& unknown) {
    EnsureLoaded();
    Battle::AutoTestsSharedDataRegistry& registry = *container_->AutoTestsSharedDataRegistry;
    // A key outside the built-in table is read now, on this thread, and takes its place after them.
    std::set<std::string> named;
    for (const auto& key : keys) {
        try {
            // Called only to see whether it throws, which marks the key as unknown, and to have
            // the registry read the key before the loop below walks it.
            registry.Get(key);
            named.insert(key);
        } catch (...) {
            unknown.push_back(key);
        }
    }
    std::vector<std::string> selected;
    // Walking the registry instead of keys gives its order and drops repeats: keys B, A, B come
    // back as A, B if the registry lists A first. The test is on keys, not on named, so a request
    // with only unknown keys selects nothing rather than everything.
    for (const auto& [key, scenario] : registry.AllAutoTests()) {
        if (keys.empty() || named.contains(key)) {
            selected.push_back(key);
        }
    }
    return selected;
}

std::vector<AutoTestRunResult> HeadlessBattlePlayer::PlayAutoTests(const std::vector<std::string>& keys,
                                                                   const BattleRunOptions& options) {
    EnsureLoaded();
    // A step budget counts here only when it was given explicitly; otherwise the runner's own
    // limit applies. PlayRecords passes options.MaxSteps in either case.
    const Battle::BattleBatchOptions batch{options.Concurrent,
                                           options.MaxStepsGiven ? options.MaxSteps : Runner::MAX_STEPS_COUNT};
    std::vector<Runner::TestInfo> tests;
    if (keys.empty()) {
        tests = Runner::RunAllTests(configs_, *container_, JobsOn(options.Workers), logger_, CancellationToken::None(),
                                    nullptr, log_, batch);
    } else {
        // Nothing is caught in this loop, so a key the registry refuses ends the whole call before
        // any battle starts. Pass keys that SelectAutoTests returned.
        for (const auto& key : keys) {
            Runner::TestInfo& test = tests.emplace_back();
            test.Key = key;
            test.BattleInfo =
                Runner::CreateBattleInfo(key, *container_->AutoTestsSharedDataRegistry->Get(key), *configs_);
        }
        Runner::RunTests(configs_, *container_, JobsOn(options.Workers), logger_, CancellationToken::None(), nullptr,
                         tests, log_, batch);
    }
    std::vector<AutoTestRunResult> results;
    for (const auto& test : tests) {
        // The outcome is filled in for failed scenarios too, next to the failure details, whereas
        // PlayRecords gives a failed record only its error.
        results.push_back({test.Key, OutcomeOf(test), test.Failed, test.FailedPass, test.FailedStep, test.FailedReason});
    }
    return results;
}

}  // namespace Ember
