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

#include "tools/battle_run/ClientBattleRun.h"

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

// What the view elements of the unit templates did over a run, sampled before each frame.
struct ElementTally {
    int32_t ViewsRegistered = 0;
    // Views whose element list holds every generic element kind.
    int32_t ViewsWithEveryElement = 0;
    // Frames times elements with the effect shown.
    int32_t AttackVfxShown = 0;
    int32_t TargetVfxShown = 0;
    int32_t MeleeStartShown = 0;
    // The most hit and death effects alive at once.
    int32_t MostHitEffects = 0;
    int32_t MostDeathEffects = 0;
    // Frames times views with a side glow shown, while the war runs and outside it.
    int32_t GlowsInWar = 0;
    int32_t GlowsOutsideWar = 0;
    // Frames times effect objects shown on units.
    int32_t EffectViewsShown = 0;
    // Frames times projectile views bound to a model projectile.
    int32_t ProjectileViewsInFlight = 0;
};

class BattleHashHarness {
public:
    using StepObserver = std::function<void(Meta::Core::ServiceLocation::IServiceLocator&)>;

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
                        Ember::ClientBattleRun::Wiring wiring = nullptr, const StepObserver& afterHeadlessStep = nullptr);

    // Play with the view elements tallied: the switch that checks the templates' elements ran.
    static HashRun PlayWithElements(const std::string& name, const std::vector<double>& frameTimes, int32_t workers,
                                    int32_t maxFrames, ElementTally& tally,
                                    const std::function<void(int32_t)>& beforeFrame = nullptr);

    // The headless hash after each step of a battle input and command queue.
    // afterStep, when given, sees the headless battle's services after each step.
    static std::vector<int32_t> PlayHeadless(const std::string& battleInfo, const Battle::CommandsSystem::Queue& commands,
                                             int32_t workers, int32_t maxSteps, const StepObserver& afterStep = nullptr);
};

}  // namespace Client::Tests
