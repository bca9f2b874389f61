// The program's client run over our lobby screens with expeditions unlocked and two found
// heroes: the territory tab, the expeditions tile, an offered expedition, then Send. The dump
// shows that expedition under way with its countdown; the trace has the start in the journal.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "ClientRunJob.h"
#include "ExpeditionsFixture.h"
#include "client/ui/framework/UIManager.h"
#include "platform/HeadlessEngine.h"

namespace ExpeditionTests {
namespace {

namespace fs = std::filesystem;

using ExpeditionsScenarioTest = ExpeditionsFixture;

TEST_F(ExpeditionsScenarioTest, TheTerritoryTileAnOfferedExpeditionAndSend) {
    FindHero("ember_knight");
    FindHero("tide_caller");
    DestroyLobby();
    const auto previous = Client::UIManager::Install(std::make_shared<Client::UIManager>());
    const fs::path dump = fs::temp_directory_path() / ("ember-expeditions-" + std::to_string(::getpid()) + ".txt");
    Ember::ClientRunOptions options;
    options.Frames = 900;
    options.Trace = true;
    options.Input = EMBER_SOURCE_DIR "/data/scenarios/expeditions.jsonl";
    options.DumpUi = dump;
    const auto setUp = [&](Platform::HeadlessEngine& engine) { ScreenTests::BuildLobbyInRun(engine); };
    std::ostringstream out;
    std::ostringstream err;
    const int status = Ember::RunClientJob(options, out, err, setUp);
    Client::UIManager::Install(previous);
    ASSERT_EQ(status, 0) << err.str();

    std::ifstream in(dump);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove(dump);
    const std::string ui = text.str();
    const std::string printed = out.str();

    EXPECT_NE(printed.find("ui: open UIWindowExpeditions"), std::string::npos) << printed;
    EXPECT_NE(printed.find("ui: open UIPopupExpeditionSelect"), std::string::npos) << printed;
    EXPECT_NE(printed.find("ui: close UIPopupExpeditionSelect"), std::string::npos) << printed;
    EXPECT_TRUE(std::regex_search(printed, std::regex(R"(\] journal: \d+ ExpeditionCreateCommand \{"SelectedExpeditionKey":"expedition_ember_first")")))
        << printed;
    const std::string element = "UIWindowExpeditions(Clone)/Map/Expeditions/ElementExpedition(Clone)";
    // The started expedition's countdown, the only one on the map: the task's half hour.
    const auto at = ui.find(element + "/Timer/Time [Label]");
    ASSERT_NE(at, std::string::npos) << ui;
    const std::string line = ui.substr(at, ui.find('\n', at) - at);
    EXPECT_TRUE(std::regex_search(line, std::regex(R"re(text="(30m 00s|29m \d\ds)")re"))) << line;
    EXPECT_EQ(ui.find("UIPopupExpeditionSelect(Clone)"), std::string::npos) << "the popup closed";
}

}  // namespace
}  // namespace ExpeditionTests
