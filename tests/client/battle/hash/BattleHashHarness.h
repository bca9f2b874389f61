#pragma once
// The battle-hash harness: a bundled battle record played through the client (its battle
// service, the Battle game state, the lobby root's update and late lists) at chosen frame
// times, and the same battle played headless from the battle input the client logged at the
// start and the client's command queue; every step's battlefield hash of the two must agree.
// Views attach to the client side of this harness.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClientBattleRun.h"

namespace Model::Configs {
class IConfigManager;
}
namespace Battle {
class BattleConfigsContainer;
}
namespace Platform {
class AssetBundles;
}

namespace Client::Tests {

struct HashRun {
    Ember::ClientBattleRecord Client;
    std::vector<int32_t> Headless;
    bool ClientDone = false;
    int32_t Frames = 0;
};

class BattleHashHarness {
public:
    // The unit templates' bundles copied into the installed engine's package folder, and a
    // fresh bundle back end over them; returns the one it replaced.
    static std::shared_ptr<Platform::AssetBundles> InstallUnitBundles();

    // The bundled game data, loaded once for the process.
    static const Ember::ClientBattleData& Data();

    // data/battles/<name>.json and its command log ("{}" without one).
    static std::string RecordText(const std::string& name);
    static std::string CommandsText(const std::string& name);

    // Plays the record through the client on the installed engine, the frame times taken in
    // turn and repeated, until the finisher has the result or the frames run out; then plays
    // the logged input and queue headless for as many steps.
    // beforeFrame, when given, is told each frame's index before it runs; services attached to the
    // client side are registered by the wiring before the war starts.
    static HashRun Play(const std::string& name, const std::vector<double>& frameTimes, int32_t workers,
                        int32_t maxFrames, const std::function<void(int32_t)>& beforeFrame = nullptr,
                        Ember::ClientBattleRun::Wiring wiring = nullptr);

    // The headless hash after each step of a battle input and command queue.
    static std::vector<int32_t> PlayHeadless(const std::string& battleInfo, const Battle::CommandsSystem::Queue& commands,
                                             int32_t workers, int32_t maxSteps);
};

}  // namespace Client::Tests
