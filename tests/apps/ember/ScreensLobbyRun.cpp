// The screens fixture's lobby runs: the program's client job over our lobby screens.
#include "ScreensFixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ClientRunJob.h"
#include "client/ui/framework/BackButtonHandler.h"
#include "client/ui/framework/UIManager.h"
#include "platform/Component.h"
#include "platform/HeadlessEngine.h"

namespace ScreenTests {

namespace {

// Stands in for the lobby root's frame loop, which hands the back key on once per frame.
class BackKeyPump final : public Platform::Component {
public:
    // Registers for the per-frame update only, the one hook this component overrides.
    BackKeyPump() : Platform::Component(Platform::ComponentUpdates::Update) {}
    void Update() override { Client::BackButtonHandler().Update(); }
};

}  // namespace

LobbyRun ScreensFixture::RunLobbyScenario(
    const std::string& scenario, int frames,
    const std::function<void(Platform::HeadlessEngine&, Platform::SceneNode&)>& extraSetUp) {
    // The scenario name serves twice: "buy_card" reads data/scenarios/buy_card.jsonl and also
    // names the dump.
    return RunLobbyInput(std::string(EMBER_SOURCE_DIR "/data/scenarios/") + scenario + ".jsonl", scenario, frames,
                         extraSetUp);
}

LobbyRun ScreensFixture::RunLobbyInput(
    const std::string& input, const std::string& dumpName, int frames,
    const std::function<void(Platform::HeadlessEngine&, Platform::SceneNode&)>& extraSetUp) {
    namespace fs = std::filesystem;
    DestroyLobby();
    // Install hands back the manager it replaces, which is kept here and put back once the job has
    // returned, so the run's popups and screens go through a manager of their own.
    const auto previous = Client::UIManager::Install(std::make_shared<Client::UIManager>());
    // The process id keeps test processes running side by side from sharing a dump. Runs with the
    // same name within one process reuse the path, which works because each removes its file
    // before returning.
    const fs::path dump = fs::temp_directory_path() / ("ember-" + dumpName + "-" + std::to_string(::getpid()) + ".txt");
    Ember::ClientRunOptions options;
    options.Frames = frames;
    options.Trace = true;
    options.Input = input;
    options.DumpUi = dump;
    // The extra set-up comes after the lobby is built because it receives the lobby's node; an
    // empty function is skipped.
    const auto setUp = [&extraSetUp](Platform::HeadlessEngine& engine) {
        auto& lobby = BuildLobbyInRun(engine);
        if (extraSetUp) extraSetUp(engine, lobby);
        auto& pump = engine.CreateNode("BackKeyPump");
        engine.AddComponent(pump, std::make_shared<BackKeyPump>());
    };
    std::ostringstream out;
    std::ostringstream err;
    LobbyRun run;
    run.Status = Ember::RunClientJob(options, out, err, setUp);
    Client::UIManager::Install(previous);
    run.Out = out.str();
    run.Err = err.str();
    // The dump can be read only after the job has returned. If no file was written, the stream
    // yields nothing, Dump stays empty and the removal below does nothing.
    std::ifstream in(dump);
    std::stringstream text;
    text << in.rdbuf();
    run.Dump = text.str();
    fs::remove(dump);
    return run;
}

}  // namespace ScreenTests
