#pragma once
// A recording of auto-test battles: for each test its battle input and commands as JSON and
// the outcome its headless run produced; and the validation of such a recording.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/battle/autotests/BattleAutoTest.h"

namespace Client {

struct BattleAutoTestRunResultOutput {
    bool IsFinished = false;
    bool IsPlayerWin = false;
    // The battlefield hash after the last step.
    int32_t BattlefieldHash = 0;
    // The step count at the end.
    int32_t MaxSteps = 0;

    // h * 397 xor the next field, bools as 1 and 0, wrapping in 32 bits.
    int32_t GetHashCode() const;

    bool operator==(const BattleAutoTestRunResultOutput& other) const = default;
    // None equals only none.
    static bool Equals(const BattleAutoTestRunResultOutput* a, const BattleAutoTestRunResultOutput* b);
};

struct BattleAutoTestRunResult {
    // Empty when the asset is gone.
    std::shared_ptr<const BattleAutoTest> Test;
    std::string BattleInfo;
    std::string UserInput;
    BattleAutoTestRunResultOutput Output;
};

struct BattleAutoTestRunSession {
    std::vector<BattleAutoTestRunResult> TestRunResults;
};

enum class ValidationState : int32_t { NotRun = 0, Valid = 1, NotValid = 2 };

struct BattleAutoTestRunResultValidation {
    ValidationState State = ValidationState::NotRun;
    BattleAutoTestRunResult TestRunResult;
    BattleAutoTestRunResultOutput ValidationRunResult;
};

struct BattleAutoTestRunSessionValidation {
    std::vector<BattleAutoTestRunResultValidation> TestRunValidationResults;
};

}  // namespace Client
