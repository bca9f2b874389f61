#pragma once
// Recorded regression cases: the input of one headless battle as text and the outcome its
// recorded run produced.

#include <cstdint>
#include <string>

namespace Battle {

class BattleAutoTestsContainer {
public:
    struct RequestInfo {
        // BattleInfo JSON text.
        std::string BattleInfo;
        // The commands by step, JSON text ("{}" for none).
        std::string UserInput;
        // The battle's step counter when the recording stopped.
        int32_t MaxSteps = 0;
        bool IsFinished = false;
        // Compared only when IsFinished.
        bool IsPlayerWin = false;
        // After the last recorded step.
        int32_t BattlefieldHash = 0;
    };
};

}  // namespace Battle
