// The program's client run over our lobby screens and page layout: a tap on the territory
// tab, a tap on a locked tile, then the back key. The dump shows the Main page again and the
// lock hint's text; the trace lines after it are the screen and page switches.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ClientRunJob.h"
#include "ScreensFixture.h"
#include "client/ui/framework/BackButtonHandler.h"
#include "client/ui/framework/UIManager.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "support/Golden.h"

namespace ScreenTests {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGolden = EMBER_SOURCE_DIR "/tests/client/ui/screens/territory_tiles.dump.txt";

// Stands in for the lobby root's frame loop, which hands the back key on once per frame.
class BackKeyPump final : public Platform::Component {
public:
    BackKeyPump() : Platform::Component(Platform::ComponentUpdates::Update) {}
    void Update() override { Client::BackButtonHandler().Update(); }
};

using TerritoryScenarioTest = ScreensFixture;

TEST_F(TerritoryScenarioTest, TheTerritoryTabALockedTileAndTheBackKey) {
    DestroyLobby();
    const auto previous = Client::UIManager::Install(std::make_shared<Client::UIManager>());
    const fs::path dump = fs::temp_directory_path() / ("ember-territory-" + std::to_string(::getpid()) + ".txt");
    Ember::ClientRunOptions options;
    options.Frames = 90;
    options.Trace = true;
    options.Input = EMBER_SOURCE_DIR "/data/scenarios/territory_tiles.jsonl";
    options.DumpUi = dump;
    const auto setUp = [&](Platform::HeadlessEngine& engine) {
        BuildLobbyInRun(engine);
        auto& pump = engine.CreateNode("BackKeyPump");
        engine.AddComponent(pump, std::make_shared<BackKeyPump>());
    };
    std::ostringstream out;
    std::ostringstream err;
    const int status = Ember::RunClientJob(options, out, err, setUp);
    Client::UIManager::Install(previous);
    ASSERT_EQ(status, 0) << err.str();

    std::ifstream in(dump);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove(dump);
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.find("] ui: ") != std::string::npos) text << line << "\n";
    }
    TestSupport::ExpectMatchesGolden(kGolden, text.str());
}

}  // namespace
}  // namespace ScreenTests
