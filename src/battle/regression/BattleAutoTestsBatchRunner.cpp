/*
 * Plays headless battles to record a hash per step and the outcome, and replays them from the same
 * input to check that the results agree. Records come from the registry's scenarios or from stored
 * cases; for a batch the auto-test registry is read first, then the scheduler runs one job per
 * record. Each job writes to its own record, while the output stream is shared and guarded by one
 * mutex. A difference is only noted in the record, but an exception thrown in a battle is noted,
 * printed and rethrown.
 */
#include "battle/regression/BattleAutoTestsBatchRunner.h"

#include <mutex>
#include <string>
#include <utility>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/content/AutoTestsSharedDataRegistry.h"
#include "battle/content/BattleAutoTestData.h"
#include "battle/content/BattleConfigsContainer.h"
#include "battle/input/BattleInfoJsonSettings.h"
#include "battle/input/CommandLog.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/wiring/BattleRunner.h"
#include "battle/wiring/Dependencies.h"
#include "config/IConfigManager.h"
#include "config/battle/BossConfig.h"
#include "services/ServiceLocatorCore.h"

namespace Battle {

namespace {

using TestInfo = BattleAutoTestsBatchRunner::TestInfo;
using Meta::Modes::BattleInfo;
using Meta::Modes::BattleMode;

// The location of scenarios that are not boss scenarios; a boss scenario replaces it with the one
// from its boss row.
constexpr const char* kDefaultLocation = "locationCampaignDefault";

// Lines of many battle threads never interleave.
std::mutex& OutMutex() {
    // A function-local static is initialised once even when several threads arrive together, so
    // all battles lock the same mutex.
    static std::mutex mutex;
    return mutex;
}

// The error's text on one line, written out and kept on the record.
void RecordError(TestInfo& record, std::exception_ptr error, int32_t pass, std::ostream& out) {
    std::string text = Ember::ExceptionText(error);
    // Both line-break characters become spaces one for one, so "a\r\nb" is printed as "a", two
    // spaces, "b" and the error stays a single line.
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    {
        // Only the write is under the lock, so other battles don't wait while the text is built.
        // The text is printed before it is moved into the record below.
        std::lock_guard lock(OutMutex());
        out << text << "\n";
    }
    record.Failed = true;
    record.FailedException = std::move(error);
    record.FailedReason = std::move(text);
    record.FailedPass = pass;
}

// Tears the composition down however the battle ended.
class LocatorLease {
public:
    explicit LocatorLease(const BattleAutoTestsBatchRunner::LocatorFactory& factory) : locator_(factory()) {
        // Throwing from the constructor means the destructor never runs for this object, so
        // TearDown is not called on a null pointer.
        if (!locator_) {
            throw Ember::InvalidOperationException("The locator factory made no locator.");
        }
    }
    LocatorLease(const LocatorLease&) = delete;
    LocatorLease& operator=(const LocatorLease&) = delete;
    // TearDown runs while the locator still exists; the unique_ptr frees it afterwards. Code that
    // declares its runner after the lease has the runner destroyed before the composition is torn
    // down.
    ~LocatorLease() { locator_->TearDown(); }

    Meta::Core::ServiceLocation::ServiceLocatorCore& operator*() const { return *locator_; }

private:
    std::unique_ptr<Meta::Core::ServiceLocation::ServiceLocatorCore> locator_;
};

const char* FinishedText(bool finished) { return finished ? "finished" : "not finished"; }
const char* WinnerText(bool playerWin) { return playerWin ? "winner Player" : "winner Enemy"; }

// The pass agrees when hash, step count and end agree, the winner only for a finished war.
bool FinalComparison(TestInfo& record, const BattleRunner& runner, int32_t currentStep, int32_t stepsRun,
                     int32_t pass) {
    // Collects all differences before judging, so one reason can name several, such as "hash 7
    // instead of 5, 120 steps instead of 118". When nothing differs the record is left untouched,
    // including a Failed flag set earlier.
    const int32_t hash = runner.BattlefieldHash();
    const bool finished = runner.IsFinished();
    std::vector<std::string> differences;
    if (record.LastStepHash != hash) {
        differences.push_back(Ember::Format("hash {0} instead of {1}", hash, record.LastStepHash));
    }
    if (record.MaxSteps != currentStep) {
        differences.push_back(Ember::Format("{0} steps instead of {1}", currentStep, record.MaxSteps));
    }
    if (record.IsFinished != finished) {
        differences.push_back(
            Ember::Format("{0} instead of {1}", FinishedText(finished), FinishedText(record.IsFinished)));
    }
    // The recorded end decides whether the winner counts: for a recording stopped at its step
    // limit, IsPlayerWin is not compared.
    if (record.IsFinished && record.IsPlayerWin != runner.IsPlayerWin()) {
        differences.push_back(Ember::Format("{0} instead of {1}", WinnerText(runner.IsPlayerWin()),
                                            WinnerText(record.IsPlayerWin)));
    }
    if (differences.empty()) {
        return true;
    }
    record.Failed = true;
    record.FailedStep = stepsRun;
    record.FailedPass = pass;
    record.FailedHash = hash;
    record.FailedIsFinished = finished;
    // A reason already present, such as the hash mismatch found at a single step, is more precise
    // than the end state and is kept.
    if (record.FailedReason.empty()) {
        std::string reason;
        for (const std::string& difference : differences) {
            reason += (reason.empty() ? "" : ", ") + difference;
        }
        record.FailedReason = std::move(reason);
    }
    return false;
}

// The returned factory can be called many times and from many battles: each call passes on copies
// of the captured pointers and changes none of them. The container is captured by reference, so it
// must outlive the factory and the locators made from it.
BattleAutoTestsBatchRunner::LocatorFactory FactoryOver(std::shared_ptr<::Model::Configs::IConfigManager> configManager,
                                                       std::shared_ptr<IParallelJob::ParallelJobFactory> jobFactory,
                                                       std::shared_ptr<ILogger> logger,
                                                       const BattleConfigsContainer& container) {
    return [configManager = std::move(configManager), jobFactory = std::move(jobFactory), logger = std::move(logger),
            &container] {
        return BattleAutoTestsBatchRunner::CreateBattleServiceLocator(configManager, jobFactory, logger, container);
    };
}

// Every key the records name.
void PreloadAutoTests(BattleConfigsContainer& container, const std::vector<TestInfo>& records) {
    std::vector<std::string> keys;
    for (const TestInfo& record : records) {
        // Records without an auto-test key have nothing to look up and are skipped.
        if (record.BattleInfo.AutoTestKey) {
            keys.push_back(*record.BattleInfo.AutoTestKey);
        }
    }
    BattleAutoTestsBatchRunner::LoadAutoTests(container, keys);
}

}  // namespace

void BattleAutoTestsBatchRunner::LoadAutoTests(BattleConfigsContainer& container, const std::vector<std::string>& keys) {
    AutoTestsSharedDataRegistry& registry = *container.AutoTestsSharedDataRegistry;
    // A failed load is swallowed so that the keys below are still tried and the batch can start.
    try {
        registry.Load();
    } catch (...) {
    }
    for (const std::string& key : keys) {
        // Each key has its own try block, so one bad key does not keep those after it from being
        // read. The result is dropped because the call is made only for its effect on the
        // registry.
        try {
            registry.Get(key);
        } catch (...) {
        }
    }
}

// Each call builds a new locator, while the config manager, job factory, logger and container
// passed in are shared with the other compositions.
std::unique_ptr<Meta::Core::ServiceLocation::ServiceLocatorCore> BattleAutoTestsBatchRunner::CreateBattleServiceLocator(
    std::shared_ptr<IConfigManager> configManager, std::shared_ptr<ParallelJobFactory> jobFactory,
    std::shared_ptr<ILogger> logger, const BattleConfigsContainer& container) {
    auto locator = std::make_unique<ServiceLocatorCore>();
    ServerDependencies::CreateBattle(*locator, std::move(logger), std::move(configManager), container,
                                     std::move(jobFactory));
    return locator;
}

BattleInfo BattleAutoTestsBatchRunner::CreateBattleInfo(const std::string& key, const BattleAutoTestData& scenario,
                                                        IConfigManager& configManager) {
    BattleInfo info;
    info.BattleToken = std::string();
    info.Mode = scenario.Mode();
    info.LocationKey = kDefaultLocation;
    info.AutoTestKey = key;
    // The scenario's type, not its Mode, selects the boss path; other scenarios are complete at
    // this point.
    if (dynamic_cast<const BattleAutoTestDataBoss*>(&scenario) == nullptr) {
        return info;
    }
    auto* bosses = configManager.BossTable();
    // A scenario without units, or a config without a boss table, skips the search and ends in the
    // exception below.
    if (scenario.Units && bosses != nullptr) {
        for (const BattleAutoTestUnitData& unit : *scenario.Units) {
            // The first match in unit order wins. With a Player unit "a", an Enemy "x" that has no
            // boss row and an Enemy "b" that has one, BossId becomes "b". ContainsKey is checked
            // before Item fetches the row.
            if (unit.Group == CharacterGroup::Enemy && unit.UnitKey && bosses->ContainsKey(*unit.UnitKey)) {
                info.BossId = *unit.UnitKey;
                info.LocationKey = bosses->Item(*unit.UnitKey)->LocationTemplateId();
                return info;
            }
        }
    }
    throw Ember::ArgumentException(
        Ember::Format("Boss auto test '{0}' has no enemy unit whose key is in the boss table.", key), "key");
}

void BattleAutoTestsBatchRunner::RunBattleTest(TestInfo& record, const Ember::CancellationToken& token,
                                               const LocatorFactory& locatorFactory, bool validate, std::ostream& out,
                                               int32_t maxSteps) {
    try {
        // The lease is local to the try block, so the recording's composition is torn down before
        // validation starts, and also before the catch block runs.
        const LocatorLease locator(locatorFactory);
        // Replaces hashes left from an earlier run with an empty list; the reference below stays
        // valid because StepHashes is not assigned again here.
        record.StepHashes.emplace();
        std::vector<int32_t>& hashes = *record.StepHashes;
        BattleRunner runner;
        // The battle gets its own const copy of the battle info, which leaves the record's copy as
        // the starting point for the replays.
        runner.Initialize(*locator, std::make_shared<const BattleInfo>(record.BattleInfo), record.UserInput);
        runner.StartWar();
        const std::shared_ptr<SystemsManager> systemsManager = (*locator).GetInstance<SystemsManager>();
        for (int32_t steps = 0; steps < maxSteps; ++steps) {
            // The step that ends the war, or the last before the cancellation, is appended below.
            if (!runner.Step() || token.IsCancellationRequested()) {
                break;
            }
            hashes.push_back(runner.BattlefieldHash());
        }
        // If the war ends in the third step, the loop has stored the hashes of steps one and two,
        // and this adds the third. The list therefore has at least one entry, even when maxSteps
        // is 0.
        hashes.push_back(runner.BattlefieldHash());
        record.IsFinished = runner.IsFinished();
        record.IsPlayerWin = runner.IsPlayerWin();
        record.LastStepHash = runner.BattlefieldHash();
        // Holds the step counter reached, not the limit passed in. Replays use it both as their
        // own step limit and as the count they must reach.
        record.MaxSteps = systemsManager->CurrentStep();
        runner.Finish();
    } catch (...) {
        RecordError(record, std::current_exception(), -1, out);
        throw;
    }
    // Outside the try block on purpose: ValidateTestInfo records its own errors with their pass
    // number, and the handler above would overwrite that with -1.
    if (validate) {
        ValidateTestInfo(record, PASS_COUNT, token, locatorFactory, out);
    }
}

void BattleAutoTestsBatchRunner::ValidateTestInfo(TestInfo& record, int32_t passes,
                                                  const Ember::CancellationToken& token,
                                                  const LocatorFactory& locatorFactory, std::ostream& out) {
    // Declared outside the try block so that the handler can name the pass. A failure to make the
    // locator is therefore recorded as pass 0.
    int32_t pass = 0;
    try {
        // One composition for every pass: a state that survives Finish and Initialize shows
        // as a difference in the next pass.
        const LocatorLease locator(locatorFactory);
        BattleRunner runner;
        for (; pass < passes; ++pass) {
            // Each pass starts the same runner over from the record's battle info and input, so
            // passes differ only if something was carried over or the simulation is not
            // deterministic.
            runner.Initialize(*locator, std::make_shared<const BattleInfo>(record.BattleInfo), record.UserInput);
            runner.StartWar();
            const std::shared_ptr<SystemsManager> systemsManager = (*locator).GetInstance<SystemsManager>();
            int32_t i = 0;
            while (i < record.MaxSteps) {
                if (!runner.Step() || token.IsCancellationRequested()) {
                    // The step that ends the war leaves the loop before the per-step check; its
                    // hash is compared with LastStepHash in FinalComparison.
                    break;
                }
                // Stored cases carry no step hashes. They are just stepped through, and only the
                // final comparison judges them.
                if (record.StepHashes) {
                    // Fewer hashes than steps means the record is inconsistent. The exception goes
                    // to the handler below, so it is recorded as an error with its pass and not as
                    // a hash difference.
                    if (static_cast<size_t>(i) >= record.StepHashes->size()) {
                        throw Ember::IndexOutOfRangeException("Index was outside the bounds of the array.");
                    }
                    const int32_t recorded = (*record.StepHashes)[static_cast<size_t>(i)];
                    const int32_t hash = runner.BattlefieldHash();
                    if (hash != recorded) {
                        record.Failed = true;
                        // Steps are reported from 1: a mismatch at i = 4 gives FailedStep 5.
                        // Raising i before the break makes FinalComparison receive 5 as well, so
                        // it writes the same step again.
                        record.FailedStep = i + 1;
                        record.FailedPass = pass;
                        record.FailedReason = Ember::Format("hash {0} instead of {1}", hash, recorded);
                        ++i;
                        break;
                    }
                }
                ++i;
            }
            FinalComparison(record, runner, systemsManager->CurrentStep(), i, pass);
            // Tests the flag and not FinalComparison's result, because a mismatch found inside the
            // loop must end the replay too. A record that arrives with Failed already set stops
            // after its first pass.
            if (record.Failed) {
                return;
            }
            runner.Finish();
        }
    } catch (...) {
        RecordError(record, std::current_exception(), pass, out);
        throw;
    }
}

void BattleAutoTestsBatchRunner::RunTests(std::shared_ptr<IConfigManager> configManager,
                                          BattleConfigsContainer& container,
                                          std::shared_ptr<ParallelJobFactory> jobFactory,
                                          std::shared_ptr<ILogger> logger, const Ember::CancellationToken& token,
                                          const Progress& progress, std::vector<TestInfo>& records,
                                          std::ostream& out, const BatchOptions& options) {
    // Must come before Run: once battles are running they share the registry without a lock.
    PreloadAutoTests(container, records);
    const LocatorFactory factory =
        FactoryOver(std::move(configManager), std::move(jobFactory), std::move(logger), container);
    // The job refers to the local factory and to the caller's records, stream and options, so this
    // relies on Run returning only after its last job has ended. Each job uses its own index, and
    // the vector must not be resized meanwhile.
    BattleBatchScheduler::Run(
        records.size(),
        [&](size_t index) { RunBattleTest(records[index], token, factory, options.Validate, out, options.MaxSteps); },
        options.Concurrency, token, progress);
}

std::vector<TestInfo> BattleAutoTestsBatchRunner::RunAllTests(std::shared_ptr<IConfigManager> configManager,
                                                              BattleConfigsContainer& container,
                                                              std::shared_ptr<ParallelJobFactory> jobFactory,
                                                              std::shared_ptr<ILogger> logger,
                                                              const Ember::CancellationToken& token,
                                                              const Progress& progress, std::ostream& out,
                                                              const BatchOptions& options) {
    std::vector<TestInfo> records;
    for (const auto& [key, scenario] : container.AutoTestsSharedDataRegistry->AllAutoTests()) {
        // The reference is valid only until the next emplace_back may move the records, so each
        // one is filled completely within its own iteration.
        TestInfo& record = records.emplace_back();
        record.Key = key;
        record.BattleInfo = CreateBattleInfo(key, *scenario, *configManager);
    }
    // The config manager is given away only here, because the loop above still reads boss rows
    // through it.
    RunTests(std::move(configManager), container, std::move(jobFactory), std::move(logger), token, progress, records,
             out, options);
    return records;
}

void BattleAutoTestsBatchRunner::ValidateTests(std::shared_ptr<IConfigManager> configManager,
                                               BattleConfigsContainer& container,
                                               std::shared_ptr<ParallelJobFactory> jobFactory,
                                               std::shared_ptr<ILogger> logger,
                                               const Ember::CancellationToken& token, const Progress& progress,
                                               std::vector<TestInfo>& records, std::ostream& out,
                                               int32_t concurrency) {
    PreloadAutoTests(container, records);
    const LocatorFactory factory =
        FactoryOver(std::move(configManager), std::move(jobFactory), std::move(logger), container);
    // One pass per record is enough to compare it with the outcome it already holds; nothing is
    // recorded anew, so the expected values stay as they were given.
    BattleBatchScheduler::Run(
        records.size(), [&](size_t index) { ValidateTestInfo(records[index], 1, token, factory, out); }, concurrency,
        token, progress);
}

TestInfo BattleAutoTestsBatchRunner::CreateTestInfo(const BattleAutoTestsContainer::RequestInfo& request,
                                                    std::string key) {
    using Utils::JsonConverters::BattleInfoJsonSettings;
    TestInfo record;
    record.Key = std::move(key);
    // A request without a name has no file to point to, so its read errors pass through without a
    // file name.
    if (request.Name.empty()) {
        record.BattleInfo = BattleInfoJsonSettings::Serializer().Deserialize<BattleInfo>(request.BattleInfo);
        record.UserInput = ReadCommandLog(request.UserInput);
    } else {
        // A sample's texts are its files: errors name them.
        record.BattleInfo =
            BattleInfoJsonSettings::Serializer().Deserialize<BattleInfo>(request.BattleInfo, request.Name + ".json");
        record.UserInput =
            Ember::InContext(request.Name + ".commands.json", [&] { return ReadCommandLog(request.UserInput); });
    }
    // These are the expected values that a replay must reproduce. StepHashes stays unset, which
    // limits the check to the end of the battle.
    record.IsFinished = request.IsFinished;
    record.IsPlayerWin = request.IsPlayerWin;
    record.MaxSteps = request.MaxSteps;
    record.LastStepHash = request.BattlefieldHash;
    return record;
}

std::vector<TestInfo> BattleAutoTestsBatchRunner::ValidateAllTests(
    std::shared_ptr<IConfigManager> configManager, BattleConfigsContainer& container,
    std::shared_ptr<ParallelJobFactory> jobFactory, std::shared_ptr<ILogger> logger,
    const Ember::CancellationToken& token, const Progress& progress, std::ostream& out, int32_t concurrency) {
    // Passes the built-in list to the overload below, which does the work.
    return ValidateAllTests(std::move(configManager), container, std::move(jobFactory), std::move(logger), token,
                            progress, BattleAutoTestsContainer::Infos(), out, concurrency);
}

std::vector<TestInfo> BattleAutoTestsBatchRunner::ValidateAllTests(
    std::shared_ptr<IConfigManager> configManager, BattleConfigsContainer& container,
    std::shared_ptr<ParallelJobFactory> jobFactory, std::shared_ptr<ILogger> logger,
    const Ember::CancellationToken& token, const Progress& progress,
    const std::vector<BattleAutoTestsContainer::RequestInfo>& infos, std::ostream& out, int32_t concurrency) {
    std::vector<TestInfo> records;
    records.reserve(infos.size());
    for (size_t i = 0; i < infos.size(); ++i) {
        // All texts are read here, on the calling thread, so an unreadable case throws before any
        // replay starts. The keys are "0", "1" and so on, matching the positions in infos and in
        // the returned list.
        records.push_back(CreateTestInfo(infos[i], std::to_string(i)));
    }
    ValidateTests(std::move(configManager), container, std::move(jobFactory), std::move(logger), token, progress,
                  records, out, concurrency);
    return records;
}

TestInfo BattleAutoTestsBatchRunner::ValidateSingleTests(const BattleAutoTestsContainer::RequestInfo& request,
                                                         std::shared_ptr<IConfigManager> configManager,
                                                         BattleConfigsContainer& container,
                                                         std::shared_ptr<ParallelJobFactory> jobFactory,
                                                         std::shared_ptr<ILogger> logger, std::ostream& out) {
    TestInfo record = CreateTestInfo(request, "");
    // Runs without the scheduler and without a token that could stop it. The registry is not read
    // beforehand, so a lookup may fill its cache during the battle; don't run this beside a batch
    // on the same container. A difference does not throw: the caller must look at Failed.
    ValidateTestInfo(record, 1, Ember::CancellationToken::None(),
                     FactoryOver(std::move(configManager), std::move(jobFactory), std::move(logger), container), out);
    return record;
}

}  // namespace Battle
