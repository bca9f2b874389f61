/*
 * Runs battle auto tests through the session generator, which plays each one and records its
 * battle, input and outcome, and through the validator, which plays the records again and compares
 * the outcomes. Both get their configs and loggers from the fixture's Data(), and their error
 * lines gather in one LinesLogger, so a test can check what was skipped and why. The work is
 * complete when get() on the result of GenerateSession() or ValidateSession() returns. The hash
 * and equality of the compared outcome are checked on their own.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "battle/kit/ReplayKit.h"
#include "battle/regression/BattleAutoTestsBatchRunner.h"
#include "client/battle/autotests/BattleAutoTestRunSessionGenerator.h"

namespace Client::Tests {
namespace {

// Keeps the error lines and drops the rest. Battles may run at the same time, so writing and
// reading both take the lock, and Lines() gives out a copy that needs no lock afterwards.
class LinesLogger final : public Meta::Managers::ILogger {
public:
    void LogError(const std::string& text) override { Add(text); }
    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}

    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    void Add(const std::string& text) {
        std::lock_guard lock(mutex_);
        lines_.push_back(text);
    }
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

// Given to the battles themselves, so that what they log stays out of the session's lines, which
// the tests count.
class QuietLogger final : public Meta::Managers::ILogger {
public:
    void LogError(const std::string&) override {}
    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
};

class RecordingSessionTest : public ::testing::Test {
protected:
    BattleAutoTestHeadlessData Data(int32_t concurrency = Battle::BattleAutoTestsBatchRunner::MAX_CONCURRENT_BATTLES) {
        auto& shared = Battle::TestKit::ReplayShared::Instance();
        BattleAutoTestHeadlessData data;
        data.Configs = shared.Configs;
        // The container belongs to the process-wide shared kit; the pointer has an empty owner and
        // frees nothing.
        data.Container = std::shared_ptr<Battle::BattleConfigsContainer>(std::shared_ptr<void>(), &shared.Container);
        data.BattleLogger = [] { return std::make_shared<QuietLogger>(); };
        data.Logger = logger_;
        data.Concurrency = concurrency;
        return data;
    }

    static BattleAutoTestList Bundled() { return LoadBattleAutoTests(EMBER_SOURCE_DIR "/data/autotests"); }

    static std::shared_ptr<const BattleAutoTest> Asset(const std::string& name) {
        for (const auto& test : Bundled()) {
            if (test->Name == name) return test;
        }
        throw Ember::KeyNotFoundException(name);
    }

    std::shared_ptr<LinesLogger> logger_ = std::make_shared<LinesLogger>();
};

TEST(BattleAutoTestRunResultOutput, HashAndEquality) {
    const BattleAutoTestRunResultOutput output{true, false, 12345, 700};
    // With true as 1 and false as 0, each step multiplies by 397 and xors the next field: 1 * 397
    // ^ 0 = 397, 397 * 397 ^ 12345 = 153488, 153488 * 397 ^ 700 = 60934380.
    EXPECT_EQ(output.GetHashCode(), 60934380);
    // Wraps in 32 bits instead of overflowing.
    const BattleAutoTestRunResultOutput big{true, true, 2147483647, -2147483647 - 1};
    // Computed in unsigned numbers, where wrapping is defined; 2147483648 has the bits of the
    // smallest int32.
    EXPECT_EQ(big.GetHashCode(), static_cast<int32_t>(((((1U * 397U) ^ 1U) * 397U ^ 2147483647U) * 397U) ^ 2147483648U));

    struct Case {
        BattleAutoTestRunResultOutput Other;
        bool Equal;
    };
    // After the equal case, each one changes a single field, so leaving a field out of the
    // comparison fails a case.
    for (const Case& c : {Case{{true, false, 12345, 700}, true}, Case{{false, false, 12345, 700}, false},
                          Case{{true, true, 12345, 700}, false}, Case{{true, false, 1, 700}, false},
                          Case{{true, false, 12345, 701}, false}}) {
        EXPECT_EQ(output == c.Other, c.Equal);
        EXPECT_EQ(output != c.Other, !c.Equal);
        EXPECT_EQ(BattleAutoTestRunResultOutput::Equals(&output, &c.Other), c.Equal);
    }
    EXPECT_FALSE(BattleAutoTestRunResultOutput::Equals(&output, nullptr));
    EXPECT_FALSE(BattleAutoTestRunResultOutput::Equals(nullptr, &output));
    EXPECT_TRUE(BattleAutoTestRunResultOutput::Equals(nullptr, nullptr));
}

TEST_F(RecordingSessionTest, GeneratedBundledRecordingValidates) {
    const BattleAutoTestList tests = Bundled();
    ASSERT_FALSE(tests.empty());
    std::vector<float> reports;
    std::mutex reportsLock;
    BattleAutoTestRunSessionGenerator generator(tests, std::make_shared<Ember::CancellationTokenSource>(), Data(),
                                                [&](float value) {
                                                    std::lock_guard lock(reportsLock);
                                                    reports.push_back(value);
                                                });
    const BattleAutoTestRunSession session = generator.GenerateSession().get();
    ASSERT_EQ(session.TestRunResults.size(), tests.size());
    for (size_t i = 0; i < tests.size(); ++i) {
        // Results stand at the index of their test, even with several battles running at once.
        EXPECT_EQ(session.TestRunResults[i].Test, tests[i]);
        EXPECT_GT(session.TestRunResults[i].Output.MaxSteps, 0) << tests[i]->Name;
        EXPECT_NE(session.TestRunResults[i].BattleInfo.find(tests[i]->Name), std::string::npos);
    }
    EXPECT_TRUE(logger_->Lines().empty());
    // There is a report of 0 at the start and one for each test, so three tests would give four.
    ASSERT_EQ(reports.size(), tests.size() + 1);
    EXPECT_EQ(reports.front(), 0.0F);
    // The highest value is checked rather than the last, as concurrent reports may reach the list
    // in another order.
    EXPECT_EQ(*std::max_element(reports.begin(), reports.end()), 1.0F);

    auto validation = std::make_shared<BattleAutoTestRunSessionValidation>();
    BattleAutoTestRunSessionValidator validator(session, validation, std::make_shared<Ember::CancellationTokenSource>(),
                                                Data());
    validator.ValidateSession().get();
    ASSERT_EQ(validation->TestRunValidationResults.size(), tests.size());
    for (const auto& entry : validation->TestRunValidationResults) {
        EXPECT_EQ(entry.State, ValidationState::Valid) << entry.TestRunResult.Test->Name;
    }
    EXPECT_TRUE(logger_->Lines().empty());
}

TEST_F(RecordingSessionTest, DeletedAssetsThrowingTestsAndChangedOutcomes) {
    // Has a name but no units, and its run throws.
    auto broken = std::make_shared<BattleAutoTest>();
    broken->Name = "No.Such.Test";
    const BattleAutoTestList tests{Asset("Duel.FootmenVsRaiders"), broken};
    BattleAutoTestRunSessionGenerator generator(tests, nullptr, Data());
    BattleAutoTestRunSession session = generator.GenerateSession().get();
    ASSERT_EQ(session.TestRunResults.size(), 2U);
    // The throwing test still has its record, with whatever it held.
    EXPECT_EQ(session.TestRunResults[1].Test, broken);
    EXPECT_FALSE(session.TestRunResults[1].Output.IsFinished);
    auto lines = logger_->Lines();
    ASSERT_EQ(lines.size(), 1U);
    // Searching from position 0 backwards matches at the start and nowhere else, so the
    // exception's text may vary.
    EXPECT_EQ(lines[0].rfind("Test 'No.Such.Test' is skipped from generation. Exception: ", 0), 0U) << lines[0];

    // The first entry's asset is gone; a changed outcome no longer validates.
    session.TestRunResults[0].Test.reset();
    BattleAutoTestRunResult changed = session.TestRunResults[0];
    changed.Test = tests[0];
    // Flipping the lowest bit is enough to make the recorded hash differ from the replayed one.
    changed.Output.BattlefieldHash ^= 1;
    session.TestRunResults.push_back(changed);
    auto validation = std::make_shared<BattleAutoTestRunSessionValidation>();
    BattleAutoTestRunSessionValidator(session, validation, nullptr, Data()).ValidateSession().get();
    const auto& entries = validation->TestRunValidationResults;
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].State, ValidationState::Valid);
    // Compared like any other: it fails the same way again.
    EXPECT_EQ(entries[1].State, ValidationState::Valid);
    EXPECT_EQ(entries[2].State, ValidationState::NotValid);
    lines = logger_->Lines();
    // One line comes from the generation and one from the validation. The changed outcome adds
    // none: it is a result, not an exception.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[1].rfind("Test 'No.Such.Test' is skipped from validation. Exception: ", 0), 0U) << lines[1];
}

TEST_F(RecordingSessionTest, DeletedAssetValidatesUnderItsIndex) {
    BattleAutoTestRunSession session;
    BattleAutoTestRunResult result;
    // Cannot be parsed, so the validation of both records throws; without a test to name, the log
    // uses the index.
    result.BattleInfo = "not json";
    result.UserInput = "{}";
    session.TestRunResults = {result, result};
    auto validation = std::make_shared<BattleAutoTestRunSessionValidation>();
    // One battle at a time keeps the log lines in the order of the records.
    BattleAutoTestRunSessionValidator(session, validation, nullptr, Data(1)).ValidateSession().get();
    const auto lines = logger_->Lines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].rfind("Test 'Missing test 0' is skipped from validation.", 0), 0U) << lines[0];
    EXPECT_EQ(lines[1].rfind("Test 'Missing test 1' is skipped from validation.", 0), 0U) << lines[1];
}

TEST_F(RecordingSessionTest, CancellingStopsTestsNotBegun) {
    const BattleAutoTestList tests{Asset("Duel.FootmenVsRaiders"), Asset("Duel.ArchersVsWolves"),
                                   Asset("Duel.FootmenVsRaiders")};
    auto source = std::make_shared<Ember::CancellationTokenSource>();
    std::atomic<int> finished{0};
    BattleAutoTestRunSessionGenerator generator(tests, source, Data(1), [&](float value) {
        // The opening report of 0 must not cancel, or no test would finish. With one battle at a
        // time, cancelling on the first finished test leaves the other two unbegun.
        if (value > 0.0F) {
            ++finished;
            source->Cancel();
        }
    });
    auto session = generator.GenerateSession();
    EXPECT_THROW(session.get(), Ember::OperationCanceledException);
    EXPECT_EQ(finished.load(), 1);
}

}  // namespace
}  // namespace Client::Tests
