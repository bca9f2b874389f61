// The program's client run over a test window and two test popups from their templates, with
// the input beside this test: a tap outside the top popup closes it, the back key is then
// refused by the popup below, and the dump shows the window, that popup and the background
// under it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ClientRunJob.h"
#include "UiTestViews.h"
#include "client/ui/framework/BackButtonHandler.h"
#include "client/ui/framework/UIHelper.h"
#include "client/ui/framework/UIManager.h"
#include "support/Golden.h"

namespace UiTests {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGolden = EMBER_SOURCE_DIR "/tests/client/ui/framework/ui_manager_popups.dump.txt";

TEST(UiManagerScenarioTest, ATapOutsideTheTopPopupThenTheBackKey) {
    const auto previous = Client::UIManager::Install(std::make_shared<Client::UIManager>());
    Client::UIHelper::Reset();
    const fs::path dump = fs::temp_directory_path() / ("ember-ui-scenario-" + std::to_string(::getpid()) + ".txt");
    Ember::ClientRunOptions options;
    options.Frames = 12;
    options.Trace = true;
    options.Input = EMBER_SOURCE_DIR "/tests/client/ui/framework/ui_manager_popups.jsonl";
    options.DumpUi = dump;
    Client::BackButtonHandler handler;
    Platform::HookHandle backKey;
    const auto setUp = [&](Platform::HeadlessEngine& engine) {
        RegisterTestViews();
        Platform::SceneNode* canvas = nullptr;
        for (auto* root : engine.SceneRoots()) {
            if (root->Name() == "Canvas") canvas = root;
        }
        ASSERT_NE(canvas, nullptr);
        MakeCoreCanvas(engine, canvas);
        auto& manager = *Client::UIManager::Instance();
        manager.ActivateWindow<UIWindowTest>(std::make_shared<UISetupTest>("window"));
        manager.ActivatePopup<UIPopupTestSticky>(std::make_shared<UISetupTest>("first"));
        manager.ActivatePopup<UIPopupTest>(std::make_shared<UISetupTest>("second"));
        backKey = engine.AddFrameHook(Platform::FrameStep::BeforeRender, [&handler] { handler.Update(); });
    };
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(Ember::RunClientJob(options, out, err, setUp), 0) << err.str();
    backKey.Remove();
    Client::UIHelper::Reset();
    Client::UIManager::Install(previous);

    std::vector<std::string> ui;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.find("] ui: ") != std::string::npos) ui.push_back(line);
    }
    EXPECT_EQ(ui, (std::vector<std::string>{"[1] ui: open UIWindowTest", "[1] ui: open UIPopupTestSticky",
                                            "[1] ui: open UIPopupTest", "[5] ui: close UIPopupTest"}))
        << out.str();
    std::ifstream in(dump);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove(dump);
    TestSupport::ExpectMatchesGolden(kGolden, text.str());
}

}  // namespace
}  // namespace UiTests
