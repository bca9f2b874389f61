#pragma once
// A whole level played headless: the location's level, one bot per side, stepped at a fixed
// delta time until the battle is won or lost or the time cap ends it.

#include <cstdint>
#include <string>
#include <vector>

#include "modes/bramble_siege/model/Faction.h"

namespace Model::Configs {
class IConfigManager;
}

namespace BrambleSiege::Gameplay {

struct HeadlessLevelOptions {
    std::string LocationKey;
    std::string SelfBot = "player";
    // Empty: the road template's bots.
    std::vector<std::string> EnemyBots;
    int32_t Seed = 0;
    float Dt = 1.0f / 30.0f;
    float MaxTime = 600.0f;
};

struct HeadlessLevelResult {
    // False when the time cap ended the run first.
    bool Finished = false;
    Data::BattlefieldState State = Data::BattlefieldState::Battle;
    float Time = 0.0f;
    int32_t Captured = 0;
    // The location's star conditions that hold at the end.
    std::vector<int32_t> Stars;
    std::vector<std::string> Captures;

    // "Win after <time> s, captured <n>, stars [<indexes>]", "Lose ..." or "Unfinished ...".
    std::string ResultLine() const;
};

class HeadlessLevelRun {
public:
    // Seeds the shared random source once. ArgumentException for a location the tables lack,
    // a bot that plays the wrong side, or a name that is not plain; the readers' errors for a
    // document that does not read.
    static HeadlessLevelResult Run(Model::Configs::IConfigManager& configs, const HeadlessLevelOptions& options);
};

}  // namespace BrambleSiege::Gameplay
