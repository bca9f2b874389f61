/*
 * Hashes and compares the outcomes of auto-test runs.
 */
#include "client/battle/autotests/BattleAutoTestRunResult.h"

namespace Client {

int32_t BattleAutoTestRunResultOutput::GetHashCode() const {
    // Unsigned arithmetic makes the wraparound well defined.
    uint32_t h = IsFinished ? 1U : 0U;
    h = (h * 397U) ^ (IsPlayerWin ? 1U : 0U);
    h = (h * 397U) ^ static_cast<uint32_t>(BattlefieldHash);
    h = (h * 397U) ^ static_cast<uint32_t>(MaxSteps);
    return static_cast<int32_t>(h);
}

bool BattleAutoTestRunResultOutput::Equals(const BattleAutoTestRunResultOutput* a,
                                           const BattleAutoTestRunResultOutput* b) {
    // With a null on either side the pointers themselves are compared, so two nulls are equal.
    if (a == nullptr || b == nullptr) return a == b;
    return *a == *b;
}

}  // namespace Client
