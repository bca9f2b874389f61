#pragma once
// Recorded regression cases: the input of one headless battle as text and the outcome its
// recorded run produced. The built-in list is the sample folder data/battles as the library
// was built, each sample held against its golden in goldens.json.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/regression/BattleGoldens.h"

namespace Battle {

// One sample of a battles folder as its files hold it.
struct BattleSampleText {
    // The plain name of <name>.json.
    std::string Name;
    std::string BattleInfo;
    // <name>.commands.json; absent when the sample has none.
    std::optional<std::string> UserInput;
};

class BattleAutoTestsContainer {
public:
    struct RequestInfo {
        // The sample's name, which its files carry ("<name>.json"); empty for a record made in code.
        std::string Name;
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

    // One record per built-in sample that has a golden, in name order. Filled on first use,
    // then only read; a goldens file that cannot be read throws FormatException here.
    static const std::vector<RequestInfo>& Infos();

    // The sample's texts as they stand and its golden as the recorded outcome. The program's
    // checks and the built-in list both make their records here.
    static RequestInfo CreateRequestInfo(const BattleSampleText& sample, const BattleGolden& golden);
};

}  // namespace Battle
