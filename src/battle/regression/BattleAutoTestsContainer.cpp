/*
 * Joins each built-in battle sample with its expected outcome, matched by name, into one request
 * list that is built on first use and shared by later callers.
 */
#include "battle/regression/BattleAutoTestsContainer.h"

#include "battle/regression/BuiltInBattleSamples.h"

namespace Battle {

BattleAutoTestsContainer::RequestInfo BattleAutoTestsContainer::CreateRequestInfo(const BattleSampleText& sample,
                                                                                  const BattleGolden& golden) {
    RequestInfo info;
    info.Name = sample.Name;
    info.BattleInfo = sample.BattleInfo;
    // A sample without recorded commands gets an empty JSON object, so the reader still receives a
    // JSON text.
    info.UserInput = sample.UserInput.value_or("{}");
    info.MaxSteps = golden.Steps;
    info.IsFinished = golden.Finished;
    info.IsPlayerWin = golden.PlayerWin;
    info.BattlefieldHash = golden.Hash;
    return info;
}

const std::vector<BattleAutoTestsContainer::RequestInfo>& BattleAutoTestsContainer::Infos() {
    // Initialised once, even with several threads calling; the returned reference stays valid
    // until the program's statics are destroyed. If parsing throws, the next call tries again.
    static const std::vector<RequestInfo> infos = [] {
        const BattleGoldens goldens = ParseBattleGoldens(BuiltInBattleGoldens());
        std::vector<RequestInfo> list;
        // A sample without a golden was named by the build's warning; replays fail on it.
        for (const BattleSampleText& sample : BuiltInBattleSamples()) {
            const auto golden = goldens.find(sample.Name);
            if (golden != goldens.end()) {
                list.push_back(CreateRequestInfo(sample, golden->second));
            }
        }
        return list;
    }();
    return infos;
}

}  // namespace Battle
