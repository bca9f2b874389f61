// The program's client run of the campaign record with the fight panel over it: a tap on the
// pause button opens the pause popup, a tap on continue closes it, and the battle ends with the
// battle job's result line. Without the lobby the client battle run shows no screen, so the
// set-up opens the test HUD template over the run's root canvas; its taps (beside this test) hit
// that layout's buttons.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <boost/json.hpp>

#include "ClientRunJob.h"
#include "ScreensFixture.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/BattleHudButtons.h"
#include "client/ui/screens/ScreenComponentTypes.h"
#include "platform/Application.h"
#include "platform/HeadlessEngine.h"
#include "platform/resources/AssetBundles.h"
#include "platform/ui/UiDump.h"
#include "support/CoreCanvasStandIn.h"

namespace ScreenTests {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using BattleHudScenarioTest = ScreensFixture;

TEST_F(BattleHudScenarioTest, APauseTapOpensThePopupAndContinueClosesItWhileTheBattlePlaysToItsEnd) {
    DestroyLobby();
    const auto previous = Client::UIManager::Install(std::make_shared<Client::UIManager>());
    const fs::path dump = fs::temp_directory_path() / ("ember-battle-hud-" + std::to_string(::getpid()) + ".txt");
    Ember::ClientRunOptions options;
    options.Frames = 700;
    options.Trace = true;
    options.Input = EMBER_SOURCE_DIR "/tests/client/ui/screens/battle_hud_pause.jsonl";
    options.DumpUi = dump;
    options.Battle = "campaign_valley";
    options.DataDir = EMBER_SOURCE_DIR "/data";
    // The unit views' bundles in a package folder of their own, laid out as the build lays it.
    const fs::path package = fs::temp_directory_path() / ("ember-battle-hud-package-" + std::to_string(::getpid()));
    const fs::path bundles =
        package / fs::relative(Platform::AssetBundles::Folder(), Platform::Application::StreamingAssetsPath());
    fs::create_directories(bundles);
    for (const char* bundle : {"troops", "heroes", "boss", "icons"}) {
        fs::copy(fs::path(EMBER_SOURCE_DIR "/data/bundles") / bundle, bundles / bundle,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    options.PackageDir = package;
    bool pauseShownAtTap = false;
    Platform::NodeHandle pause;
    // The battle is over by the run's end, and the panel then hides its pause button: the
    // paused frame's dump is the one that shows it, with the popup over the panel.
    std::string pausedDump;
    options.AfterFrame = [&](int32_t frame) {
        if (frame == 99 && pause.Get() != nullptr) pauseShownAtTap = pause.Get()->ActiveInHierarchy();
        if (frame == 120) pausedDump = Platform::UiDump::Text();
    };
    const auto setUp = [&](Platform::HeadlessEngine& engine) {
        Client::RegisterSharedControlTypes();
        Client::RegisterFrameworkComponentTypes();
        Client::RegisterScreenComponentTypes();
        Platform::SceneNode* canvas = nullptr;
        for (auto* root : engine.SceneRoots()) {
            if (root->Name() == "Canvas") canvas = root;
        }
        ASSERT_NE(canvas, nullptr);
        auto& core = TestSupport::MakeCoreCanvas(engine, canvas);
        Client::InstallBattleHudSeams();
        const auto tmpl = std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine.LoadResource("UI/Tests/BattleHud"));
        ASSERT_NE(tmpl, nullptr);
        auto& hud = engine.Instantiate(*tmpl, core.Node());
        for (const auto& child : hud.Children()) {
            engine.SetActive(*child, child->Name() == "Fight");
            if (child->Name() == "Fight") {
                for (const auto& part : child->Children()) {
                    if (part->Name() == "Pause") pause = part->Handle();
                }
            }
        }
        engine.SetActive(hud, true);
    };
    std::ostringstream out;
    std::ostringstream err;
    const int status = Ember::RunClientJob(options, out, err, setUp);
    Client::UIManager::Install(previous);
    fs::remove_all(package);
    ASSERT_EQ(status, 0) << err.str() << out.str();
    const std::string text = ReadText(dump);
    fs::remove(dump);

    EXPECT_TRUE(pauseShownAtTap) << "the fight panel showed its pause button while both sides fought";
    EXPECT_NE(text.find("Canvas/BattleHud(Clone)/Fight "), std::string::npos) << text;
    EXPECT_NE(pausedDump.find("Canvas/BattleHud(Clone)/Fight/Pause "), std::string::npos) << pausedDump;
    EXPECT_NE(pausedDump.find("UIPopupPause"), std::string::npos) << pausedDump;
    std::vector<std::string> ui;
    std::string battleLine;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.find("] ui: ") != std::string::npos && line.find("UIPopupPause") != std::string::npos) {
            ui.push_back(line.substr(line.find("ui: ")));
        }
        if (line.rfind("campaign_valley", 0) == 0) battleLine = line;
    }
    EXPECT_EQ(ui, (std::vector<std::string>{"ui: open UIPopupPause", "ui: close UIPopupPause"})) << out.str();
    // The battle job's result for the record, as its golden holds it.
    const auto goldens = boost::json::parse(ReadText(EMBER_SOURCE_DIR "/data/battles/goldens.json")).as_object();
    const auto& golden = goldens.at("campaign_valley").as_object();
    EXPECT_NE(battleLine.find(std::to_string(golden.at("Steps").to_number<int64_t>()) + " steps"), std::string::npos)
        << battleLine;
    EXPECT_NE(battleLine.find("hash " + std::to_string(golden.at("Hash").to_number<int64_t>())), std::string::npos)
        << battleLine;
}

}  // namespace
}  // namespace ScreenTests
