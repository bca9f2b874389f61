/*
 * Plays batches of auto-tests headless, either to record their inputs, commands and outcomes or to
 * replay a recording and check that the outcomes match. Both paths fill in default services,
 * register the test keys and report zero progress on the calling thread, then hand the battles to
 * the batch scheduler from an async task. Each battle works on its own record and writes only to
 * its own slot, so the progress counter is what the battles update in common. A battle that throws
 * is logged and the others go on.
 */
#include "client/battle/autotests/BattleAutoTestRunSessionGenerator.h"

#include <atomic>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "battle/content/BattleConfigsContainer.h"
#include "battle/input/BattleInfoJsonSettings.h"
#include "battle/input/CommandLog.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/regression/BattleBatchScheduler.h"
#include "client/core/EngineLogger.h"
#include "config/IConfigManager.h"
#include "services/ServiceLocatorCore.h"

namespace Client {

namespace {

using Battle::BattleAutoTestsBatchRunner;
using TestInfo = BattleAutoTestsBatchRunner::TestInfo;
using Battle::Utils::JsonConverters::BattleInfoJsonSettings;

// The worker count given to each parallel job when the caller supplies no job factory.
constexpr int32_t kJobWorkers = 16;

// Defaults filled in once, on the calling thread.
BattleAutoTestHeadlessData Completed(BattleAutoTestHeadlessData data) {
    // Services set by the caller are kept; only empty ones get a default. BattleLogger is a
    // factory that is called for each locator, while Logger is one object shared by the whole
    // session.
    if (!data.Jobs) {
        data.Jobs = std::make_shared<Battle::IParallelJob::ParallelJobFactory>(
            [](std::vector<std::function<void(int)>> steps) {
                return std::unique_ptr<Battle::IParallelJob>(
                    std::make_unique<Battle::ParallelJob>(std::move(steps), kJobWorkers));
            });
    }
    if (!data.BattleLogger) {
        data.BattleLogger = [] { return std::make_shared<EngineLogger>(); };
    }
    if (!data.Logger) {
        data.Logger = std::make_shared<EngineLogger>();
    }
    return data;
}

// The closure holds its own copies of the members it needs, so it does not refer back to the data
// it was made from. The logger factory runs on each call, not once here.
BattleAutoTestsBatchRunner::LocatorFactory LocatorFactoryOf(const BattleAutoTestHeadlessData& data) {
    return [configs = data.Configs, jobs = data.Jobs, makeLogger = data.BattleLogger, container = data.Container] {
        return BattleAutoTestsBatchRunner::CreateBattleServiceLocator(configs, jobs, makeLogger(), *container);
    };
}

BattleAutoTestRunResultOutput OutputOf(const TestInfo& record) {
    BattleAutoTestRunResultOutput output;
    output.MaxSteps = record.MaxSteps;
    output.IsFinished = record.IsFinished;
    output.IsPlayerWin = record.IsPlayerWin;
    output.BattlefieldHash = record.LastStepHash;
    return output;
}

// Shared by the tasks of one session; the counter is the only thing they change together.
struct ProgressCounter {
    // Atomic because battles may finish on different threads. Total and Report are plain fields
    // and must be set before the tasks start.
    std::atomic<int32_t> Done{0};
    int32_t Total = 0;
    BattleAutoTestProgress Report;

    void Start() const {
        if (Report) Report(0.0F);
    }
    void Step() {
        // fetch_add returns the value before the increment, so 1 is added to count this battle:
        // the third of four reports 3 / 4 = 0.75. Report runs on the thread that finished the
        // battle, and calls from different threads may arrive out of order.
        const int32_t done = Done.fetch_add(1) + 1;
        if (Report) Report(static_cast<float>(done) / static_cast<float>(Total));
    }
};

// Sets the record up and plays it headless, without replays; a failure is logged and the
// record keeps what it holds.
template <class SetUp>
void PlayRecord(TestInfo& record, const SetUp& setUp, const Ember::CancellationToken& token,
                const BattleAutoTestsBatchRunner::LocatorFactory& factory, Meta::Managers::ILogger& logger,
                const char* skipMessage) {
    try {
        // Setup runs inside the try block, so a test whose input cannot be built or parsed is
        // skipped just like one that fails while playing.
        setUp();
        // Text written to this stream is dropped with it; only exceptions reach the logger.
        std::ostringstream errors;
        BattleAutoTestsBatchRunner::RunBattleTest(record, token, factory, false, errors);
    } catch (...) {
        logger.LogError(Ember::Format(skipMessage, record.Key, Ember::ExceptionText(std::current_exception())));
    }
}

}  // namespace

BattleAutoTestRunSessionGenerator::BattleAutoTestRunSessionGenerator(
    BattleAutoTestList tests, std::shared_ptr<Ember::CancellationTokenSource> cancellationTokenSource,
    BattleAutoTestHeadlessData data, BattleAutoTestProgress progress)
    : tests_(std::move(tests)),
      source_(std::move(cancellationTokenSource)),
      data_(std::move(data)),
      progress_(std::move(progress)) {}

BattleAutoTestRunSessionGenerator::~BattleAutoTestRunSessionGenerator() = default;

std::future<BattleAutoTestRunSession> BattleAutoTestRunSessionGenerator::GenerateSession() {
    BattleAutoTestHeadlessData data = Completed(data_);
    std::vector<std::string> keys;
    for (const auto& test : tests_) keys.push_back(test->Name);
    // The keys are registered before the async task starts, so the battles do not have to add them
    // while running side by side.
    BattleAutoTestsBatchRunner::LoadAutoTests(*data.Container, keys);
    auto counter = std::make_shared<ProgressCounter>();
    counter->Total = static_cast<int32_t>(tests_.size());
    counter->Report = progress_;
    counter->Start();
    // Without a source the session gets the empty token and cannot be cancelled.
    const Ember::CancellationToken token = source_ ? source_->Token() : Ember::CancellationToken::None();
    // Captures copies and shared pointers but not this, so the generator may be destroyed while
    // the session runs. The future comes from std::async, so destroying it waits for the task to
    // end.
    return std::async(std::launch::async, [tests = tests_, data = std::move(data), counter, token] {
        const auto factory = LocatorFactoryOf(data);
        // Sized up front so that each task writes to its own element without a lock, and the
        // results keep the order of the tests whichever battle ends first.
        std::vector<BattleAutoTestRunResult> results(tests.size());
        Battle::BattleBatchScheduler::Run(
            tests.size(),
            [&](size_t index) {
                const BattleAutoTest& test = *tests[index];
                TestInfo record;
                record.Key = test.Name;
                PlayRecord(
                    record,
                    [&] {
                        record.BattleInfo =
                            BattleAutoTestsBatchRunner::CreateBattleInfo(test.Name, *test.ToData(), *data.Configs);
                    },
                    token, factory, *data.Logger, "Test '{0}' is skipped from generation. Exception: {1}");
                // Runs after failed battles too, because PlayRecord swallows their exceptions;
                // otherwise the progress would stop short of 1.
                counter->Step();
                BattleAutoTestRunResult& result = results[index];
                result.Test = tests[index];
                // Serialized after the battle, so the recording holds the record as the run left
                // it. After a failure the slot is still filled, with whatever the record held by
                // then.
                result.BattleInfo = BattleInfoJsonSettings::Serializer().Serialize(record.BattleInfo);
                result.UserInput = BattleInfoJsonSettings::Serializer().Serialize(record.UserInput);
                result.Output = OutputOf(record);
            },
            data.Concurrency, token, nullptr);
        BattleAutoTestRunSession session;
        session.TestRunResults = std::move(results);
        return session;
    });
}

BattleAutoTestRunSessionValidator::BattleAutoTestRunSessionValidator(
    BattleAutoTestRunSession session, std::shared_ptr<BattleAutoTestRunSessionValidation> result,
    std::shared_ptr<Ember::CancellationTokenSource> cancellationTokenSource, BattleAutoTestHeadlessData data,
    BattleAutoTestProgress progress)
    : session_(std::move(session)),
      result_(std::move(result)),
      source_(std::move(cancellationTokenSource)),
      data_(std::move(data)),
      progress_(std::move(progress)) {}

BattleAutoTestRunSessionValidator::~BattleAutoTestRunSessionValidator() = default;

std::future<void> BattleAutoTestRunSessionValidator::ValidateSession() {
    BattleAutoTestHeadlessData data = Completed(data_);
    auto& entries = result_->TestRunValidationResults;
    // The result object is shared with the caller and is rebuilt before this method returns, so
    // its entries can be seen as NotRun at first. The list must not be resized while the task
    // runs, because the battles hold references into it.
    entries.clear();
    std::vector<std::string> keys;
    for (const BattleAutoTestRunResult& recorded : session_.TestRunResults) {
        BattleAutoTestRunResultValidation& entry = entries.emplace_back();
        entry.TestRunResult = recorded;
        if (recorded.Test) keys.push_back(recorded.Test->Name);
    }
    // The registry is read by the battle input's key, which outlives a deleted asset.
    for (const BattleAutoTestRunResult& recorded : session_.TestRunResults) {
        // Input that cannot be parsed is passed over here without a message. The same text is
        // parsed again when its battle is set up, and the failure is logged there.
        try {
            auto info = BattleInfoJsonSettings::Serializer().Deserialize<Meta::Modes::BattleInfo>(recorded.BattleInfo);
            if (info.AutoTestKey) keys.push_back(*info.AutoTestKey);
        } catch (...) {
        }
    }
    BattleAutoTestsBatchRunner::LoadAutoTests(*data.Container, keys);
    auto counter = std::make_shared<ProgressCounter>();
    counter->Total = static_cast<int32_t>(entries.size());
    counter->Report = progress_;
    counter->Start();
    const Ember::CancellationToken token = source_ ? source_->Token() : Ember::CancellationToken::None();
    // The task shares ownership of the result, so the entries outlive both the validator and the
    // caller's pointer until the last battle is done.
    return std::async(std::launch::async, [result = result_, data = std::move(data), counter, token] {
        const auto factory = LocatorFactoryOf(data);
        auto& list = result->TestRunValidationResults;
        Battle::BattleBatchScheduler::Run(
            list.size(),
            [&](size_t index) {
                BattleAutoTestRunResultValidation& entry = list[index];
                const BattleAutoTestRunResult& recorded = entry.TestRunResult;
                TestInfo record;
                // A recording whose asset is gone is still replayed from its stored input; the
                // index only gives it a name for the log, such as "Missing test 3".
                record.Key = recorded.Test ? recorded.Test->Name : Ember::Format("Missing test {0}", index);
                PlayRecord(
                    record,
                    [&] {
                        // The battle is rebuilt from the recorded input and not from the current
                        // asset, so later edits to the asset's units do not change the input that
                        // is replayed.
                        record.BattleInfo = BattleInfoJsonSettings::Serializer().Deserialize<Meta::Modes::BattleInfo>(
                            recorded.BattleInfo);
                        record.UserInput = Battle::ReadCommandLog(recorded.UserInput);
                    },
                    token, factory, *data.Logger, "Test '{0}' is skipped from validation. Exception: {1}");
                counter->Step();
                entry.ValidationRunResult = OutputOf(record);
                // All four output fields must match: the same winner and step count with a
                // different battlefield hash is still NotValid.
                entry.State = entry.ValidationRunResult == recorded.Output ? ValidationState::Valid
                                                                           : ValidationState::NotValid;
            },
            data.Concurrency, token, nullptr);
    });
}

}  // namespace Client
