#pragma once
// The editor's recording tools over the headless batch runner: the generator plays every test
// asset and records its outcome; the validator replays a recording and marks each test valid
// or not. Each test is one task with its own locator and battle; the tests share only the
// config manager, the battle data container and the job pool, all read-only while they run.

#include <cstdint>
#include <functional>
#include <future>
#include <memory>

#include "base/CancellationToken.h"
#include "battle/kernel/IParallelJob.h"
#include "battle/regression/BattleAutoTestsBatchRunner.h"
#include "client/battle/autotests/BattleAutoTestRunResult.h"
#include "services/ILogger.h"

namespace Model::Configs {
class IConfigManager;
}
namespace Battle {
class BattleConfigsContainer;
}

namespace Client {

// What every test's battle shares, prepared by the caller: the tables walked whole and the
// container prewarmed.
struct BattleAutoTestHeadlessData {
    std::shared_ptr<Model::Configs::IConfigManager> Configs;
    std::shared_ptr<Battle::BattleConfigsContainer> Container;
    // Without one: ParallelJob over 16 workers.
    std::shared_ptr<Battle::IParallelJob::ParallelJobFactory> Jobs;
    // A new logger for each battle; without one, a new engine-console logger.
    std::function<std::shared_ptr<Meta::Managers::ILogger>()> BattleLogger;
    // The tools' own lines; without one, the engine console.
    std::shared_ptr<Meta::Managers::ILogger> Logger;
    // Tasks at once.
    int32_t Concurrency = Battle::BattleAutoTestsBatchRunner::MAX_CONCURRENT_BATTLES;
};

using BattleAutoTestProgress = std::function<void(float)>;

class BattleAutoTestRunSessionGenerator {
public:
    BattleAutoTestRunSessionGenerator(BattleAutoTestList tests,
                                      std::shared_ptr<Ember::CancellationTokenSource> cancellationTokenSource,
                                      BattleAutoTestHeadlessData data, BattleAutoTestProgress progress = nullptr);
    ~BattleAutoTestRunSessionGenerator();

    // The results in test order. A cancelled source stops the tests not yet begun and the
    // future then throws OperationCanceledException.
    std::future<BattleAutoTestRunSession> GenerateSession();

    const std::shared_ptr<Ember::CancellationTokenSource>& CancellationTokenSource() const { return source_; }

private:
    BattleAutoTestList tests_;
    std::shared_ptr<Ember::CancellationTokenSource> source_;
    BattleAutoTestHeadlessData data_;
    BattleAutoTestProgress progress_;
};

class BattleAutoTestRunSessionValidator {
public:
    BattleAutoTestRunSessionValidator(BattleAutoTestRunSession session,
                                      std::shared_ptr<BattleAutoTestRunSessionValidation> result,
                                      std::shared_ptr<Ember::CancellationTokenSource> cancellationTokenSource,
                                      BattleAutoTestHeadlessData data, BattleAutoTestProgress progress = nullptr);
    ~BattleAutoTestRunSessionValidator();

    // Ends once every recorded test has been replayed into the result.
    std::future<void> ValidateSession();

private:
    BattleAutoTestRunSession session_;
    std::shared_ptr<BattleAutoTestRunSessionValidation> result_;
    std::shared_ptr<Ember::CancellationTokenSource> source_;
    BattleAutoTestHeadlessData data_;
    BattleAutoTestProgress progress_;
};

}  // namespace Client
