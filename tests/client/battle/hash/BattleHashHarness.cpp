/*
 * Plays one battle twice, first through the client on the installed engine and then headless, and
 * returns both lists of step hashes for the caller to compare. The client pass has to come first,
 * because the headless pass is fed from its record: the logged battle info, the command queue and
 * the number of steps. Both passes use the same configs and container, loaded once, and the same
 * worker count. The tallying variant is the same play with a sampler hooked into the wiring and
 * the frame callback.
 */
#include "BattleHashHarness.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "battle/content/BattleConfigsContainer.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/kit/BattleTestKit.h"
#include "battle/wiring/BattleRunner.h"
#include "battle/wiring/Dependencies.h"
#include "battle/input/BattleInfoJsonSettings.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/resources/AssetBundles.h"
#include "ViewElementTally.h"

namespace Client::Tests {

namespace {

const std::string kData = EMBER_SOURCE_DIR "/data";

// The worker count is captured by value, so the factory can outlive this call; each job it makes
// takes over the steps handed to it.
std::shared_ptr<Battle::IParallelJob::ParallelJobFactory> Jobs(int32_t workers) {
    return std::make_shared<Battle::IParallelJob::ParallelJobFactory>(
        [workers](std::vector<Battle::IParallelJob::ParallelJobDelegate> steps) -> std::unique_ptr<Battle::IParallelJob> {
            return std::make_unique<Battle::ParallelJob>(std::move(steps), workers);
        });
}

// The fallback stands in only for a file that cannot be opened. A file that opens but is empty
// gives empty text.
std::string ReadText(const std::string& path, const std::string& fallback) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fallback;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::shared_ptr<Platform::AssetBundles> BattleHashHarness::InstallUnitBundles() {
    return Ember::InstallUnitBundles(kData);
}

const Ember::ClientBattleData& BattleHashHarness::Data() {
    static const Ember::ClientBattleData data = Ember::LoadClientBattleData(kData);
    return data;
}

std::string BattleHashHarness::RecordText(const std::string& name) {
    return ReadText(kData + "/battles/" + name + ".json", std::string());
}

std::string BattleHashHarness::CommandsText(const std::string& name) {
    return ReadText(kData + "/battles/" + name + ".commands.json", "{}");
}

HashRun BattleHashHarness::Play(const std::string& name, const std::vector<double>& frameTimes, int32_t workers,
                               int32_t maxFrames, const std::function<void(int32_t)>& beforeFrame,
                               Ember::ClientBattleRun::Wiring wiring, const StepObserver& afterHeadlessStep) {
    HashRun run;
    // Frames are driven by hand through RunFrame, so the installed engine must be a
    // HeadlessEngine.
    auto engine = std::dynamic_pointer_cast<Platform::HeadlessEngine>(Platform::Engine::Current());
    Ember::ClientBattleRun client(Data().Configs, *Data().Container, RecordText(name), CommandsText(name), workers);
    client.SetExtraWiring(std::move(wiring));
    client.Start();
    for (; run.Frames < maxFrames && !client.IsDone(); ++run.Frames) {
        if (beforeFrame) beforeFrame(run.Frames);
        // The index wraps round: with three frame times, frame 4 takes entry 1. The list needs at
        // least one entry.
        engine->RunFrame(frameTimes[static_cast<size_t>(run.Frames) % frameTimes.size()]);
    }
    run.ClientDone = client.IsDone();
    run.Client = client.Record();
    client.Stop();
    // The client's step count caps the replay, so the headless list can never be the longer one. A
    // replay that ends early gives a shorter list, and the comparison fails on that too.
    run.Headless = PlayHeadless(run.Client.LoggedBattleInfo, run.Client.Commands, workers,
                                static_cast<int32_t>(run.Client.StepHashes.size()), afterHeadlessStep);
    return run;
}

HashRun BattleHashHarness::PlayWithElements(const std::string& name, const std::vector<double>& frameTimes,
                                           int32_t workers, int32_t maxFrames, ElementTally& tally,
                                           const std::function<void(int32_t)>& beforeFrame) {
    ElementSampler sampler(tally);
    // The caller's callback runs first, so a sample sees what it changed. Frame 0 is skipped
    // because no frame has run yet.
    const auto sample = [&](int32_t frame) {
        if (beforeFrame) beforeFrame(frame);
        if (frame > 0) sampler.Sample();
    };
    const auto wiring = [&sampler](Meta::Core::ServiceLocation::IServiceLocator&) { sampler.Attach(); };
    HashRun run = Play(name, frameTimes, workers, maxFrames, sample, wiring);
    // The wiring and the frame callback hold the sampler by reference, so it is detached only
    // after Play has returned.
    sampler.Detach();
    return run;
}

std::vector<int32_t> BattleHashHarness::PlayHeadless(const std::string& battleInfo,
                                                     const Battle::CommandsSystem::Queue& commands, int32_t workers,
                                                     int32_t maxSteps, const StepObserver& afterStep) {
    using Battle::Utils::JsonConverters::BattleInfoJsonSettings;
    // This locator is local to the replay, apart from the client's services. Declared before the
    // runner, it is also destroyed after it.
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    Battle::ServerDependencies::CreateBattle(locator, std::make_shared<Battle::TestKit::RecordingLogger>(),
                                             Data().Configs, *Data().Container, Jobs(workers));
    Battle::BattleRunner runner;
    runner.Initialize(locator,
                      std::make_shared<const Meta::Modes::BattleInfo>(
                          BattleInfoJsonSettings::Serializer().Deserialize<Meta::Modes::BattleInfo>(battleInfo)),
                      commands);
    runner.StartWar();
    std::vector<int32_t> hashes;
    while (static_cast<int32_t>(hashes.size()) < maxSteps) {
        const bool running = runner.Step();
        // The hash is stored before the running flag is looked at, so the step that ends the war
        // is counted: a war ending on its third step gives three hashes.
        hashes.push_back(runner.BattlefieldHash());
        if (afterStep) afterStep(locator);
        if (!running) break;
    }
    runner.Finish();
    return hashes;
}

}  // namespace Client::Tests
