#pragma once
// Auto-test battles run headless, as fast as they step: each recorded once with its
// battlefield hash after every step, then replayed on another composition and compared hash
// by hash, to show that the simulation is deterministic. Each battle owns its locator,
// composition and runner; the config manager, the shared-data container, the logger and the
// job factory serve every battle at once and are only read while battles run, so the host
// walks the config rows (ConfigPrewarmer) and prewarms the container before a batch.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "battle/input/CommandsSystem.h"
#include "battle/kernel/IParallelJob.h"
#include "battle/kernel/Services.h"
#include "battle/regression/BattleAutoTestsContainer.h"
#include "battle/regression/BattleBatchScheduler.h"
#include "records/modes/BattleInfo.h"

namespace Meta::Core::ServiceLocation {
class ServiceLocatorCore;
}

namespace Model::Configs {
class IConfigManager;
}

namespace Battle {

class BattleAutoTestData;
class BattleConfigsContainer;

// How a batch runs: battles at once (1 to 200), the step limit of its recordings, and
// whether each recording is validated (off: the records are only played, as a host plays
// its recorded battles).
struct BattleBatchOptions {
    int32_t Concurrency = BattleBatchScheduler::MaxSlots;
    int32_t MaxSteps = 7000;
    bool Validate = true;
};

class BattleAutoTestsBatchRunner {
public:
    using ServiceLocatorCore = Meta::Core::ServiceLocation::ServiceLocatorCore;
    using IConfigManager = ::Model::Configs::IConfigManager;
    using ParallelJobFactory = IParallelJob::ParallelJobFactory;
    using Progress = BattleBatchScheduler::Progress;
    // A new, complete headless battle composition on every call.
    using LocatorFactory = std::function<std::unique_ptr<ServiceLocatorCore>()>;

    // Validation passes after a recording.
    static constexpr int32_t PASS_COUNT = 3;
    // Step limit of a recording.
    static constexpr int32_t MAX_STEPS_COUNT = 7000;
    static constexpr int32_t MAX_CONCURRENT_BATTLES = BattleBatchScheduler::MaxSlots;
    static_assert(BattleBatchOptions().MaxSteps == MAX_STEPS_COUNT);

    // One battle's run and its comparison; a new record has every number 0, every flag false
    // and nothing else set.
    struct TestInfo {
        Meta::Modes::BattleInfo BattleInfo;
        CommandsSystem::Queue UserInput;
        // The test key, the catalogue index in decimal, or "".
        std::string Key;
        // Steps of the recording: the systems manager's step counter when it stopped.
        int32_t MaxSteps = 0;
        std::exception_ptr FailedException;
        // Why it failed, in one line: the error's text as written out, or what differed.
        std::string FailedReason;
        bool Failed = false;
        // The step (from 1) whose hash differed, or the steps the failing pass ran.
        int32_t FailedStep = 0;
        // From 0; -1 when the recording itself failed.
        int32_t FailedPass = 0;
        int32_t LastStepHash = 0;
        bool IsFinished = false;
        bool IsPlayerWin = false;
        // Entry i is the hash after step i + 1; absent for recorded catalogue cases.
        std::optional<std::vector<int32_t>> StepHashes;
        int32_t FailedHash = 0;
        bool FailedIsFinished = false;
    };

    using BatchOptions = BattleBatchOptions;

    // Records and validates every scenario of the container's auto-test registry, in registry
    // order. The battle records are all made before the first battle starts, so a boss
    // scenario without its boss ends the job at once. Battle errors go to `out`, one line each.
    static std::vector<TestInfo> RunAllTests(std::shared_ptr<IConfigManager> configManager,
                                             BattleConfigsContainer& container,
                                             std::shared_ptr<ParallelJobFactory> jobFactory,
                                             std::shared_ptr<ILogger> logger, const Ember::CancellationToken& token,
                                             const Progress& progress, std::ostream& out,
                                             const BatchOptions& options = {});

    // Records each record and validates it in PASS_COUNT passes, the records in parallel.
    // The auto-test registry is loaded first, and every key the records name is read, on the
    // calling thread: the battles then only read it.
    static void RunTests(std::shared_ptr<IConfigManager> configManager, BattleConfigsContainer& container,
                         std::shared_ptr<ParallelJobFactory> jobFactory, std::shared_ptr<ILogger> logger,
                         const Ember::CancellationToken& token, const Progress& progress,
                         std::vector<TestInfo>& records, std::ostream& out, const BatchOptions& options = {});

    // Replays each record once against what it holds, the records in parallel (the registry
    // read first, as for RunTests).
    static void ValidateTests(std::shared_ptr<IConfigManager> configManager, BattleConfigsContainer& container,
                              std::shared_ptr<ParallelJobFactory> jobFactory, std::shared_ptr<ILogger> logger,
                              const Ember::CancellationToken& token, const Progress& progress,
                              std::vector<TestInfo>& records, std::ostream& out,
                              int32_t concurrency = MAX_CONCURRENT_BATTLES);

    // Replays every built-in recorded case (BattleAutoTestsContainer::Infos) once, in
    // parallel, each named by its index in decimal; the records come back in list order.
    static std::vector<TestInfo> ValidateAllTests(std::shared_ptr<IConfigManager> configManager,
                                                  BattleConfigsContainer& container,
                                                  std::shared_ptr<ParallelJobFactory> jobFactory,
                                                  std::shared_ptr<ILogger> logger,
                                                  const Ember::CancellationToken& token, const Progress& progress,
                                                  std::ostream& out, int32_t concurrency = MAX_CONCURRENT_BATTLES);

    // The same over the cases of the list.
    static std::vector<TestInfo> ValidateAllTests(std::shared_ptr<IConfigManager> configManager,
                                                  BattleConfigsContainer& container,
                                                  std::shared_ptr<ParallelJobFactory> jobFactory,
                                                  std::shared_ptr<ILogger> logger,
                                                  const Ember::CancellationToken& token, const Progress& progress,
                                                  const std::vector<BattleAutoTestsContainer::RequestInfo>& infos,
                                                  std::ostream& out, int32_t concurrency = MAX_CONCURRENT_BATTLES);

    // One recorded case, one pass, on the calling thread; a battle error is recorded, written
    // to `out` and rethrown.
    static TestInfo ValidateSingleTests(const BattleAutoTestsContainer::RequestInfo& request,
                                        std::shared_ptr<IConfigManager> configManager,
                                        BattleConfigsContainer& container,
                                        std::shared_ptr<ParallelJobFactory> jobFactory,
                                        std::shared_ptr<ILogger> logger, std::ostream& out);

    // A recorded case as a run record: its texts read with the battle JSON settings, its
    // outcome the expected one, no step hashes. Throws when a text cannot be read.
    static TestInfo CreateTestInfo(const BattleAutoTestsContainer::RequestInfo& request, std::string key);

    // Battles share the auto-test registry without a lock, and a cache miss writes: the
    // built-in keys and these are read here, on the calling thread, before any battle starts.
    // A key that fails to load fails its own battle when it reads it again.
    static void LoadAutoTests(BattleConfigsContainer& container, const std::vector<std::string>& keys);

    static std::unique_ptr<ServiceLocatorCore> CreateBattleServiceLocator(
        std::shared_ptr<IConfigManager> configManager, std::shared_ptr<ParallelJobFactory> jobFactory,
        std::shared_ptr<ILogger> logger, const BattleConfigsContainer& container);

    // Mode, location, boss and key of the scenario's battle. A boss scenario takes the first
    // Enemy unit whose key is a boss row's; without one it is an ArgumentException.
    static Meta::Modes::BattleInfo CreateBattleInfo(const std::string& key, const BattleAutoTestData& scenario,
                                                    IConfigManager& configManager);

    // One recording of at most `maxSteps` steps, then PASS_COUNT passes when `validate`. An
    // error of the recording is recorded (FailedPass -1), written to `out` and rethrown.
    static void RunBattleTest(TestInfo& record, const Ember::CancellationToken& token,
                              const LocatorFactory& locatorFactory, bool validate, std::ostream& out,
                              int32_t maxSteps = MAX_STEPS_COUNT);

    // Replays the record `passes` times on one locator and one runner, up to the first pass
    // that differs. A battle error is recorded with its pass, written to `out` and rethrown.
    static void ValidateTestInfo(TestInfo& record, int32_t passes, const Ember::CancellationToken& token,
                                 const LocatorFactory& locatorFactory, std::ostream& out);
};

}  // namespace Battle
