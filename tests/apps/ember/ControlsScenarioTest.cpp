// The program's client run over the sample controls window, with the input beside this test: a
// tap on the locked price, a tap on the second tab and a scroll of the list. The dump shows the
// second tab selected and the shades' alphas; the line after it the recorded not-enough-currency
// call.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ClientRunJob.h"
#include "ControlsTestWindow.h"
#include "SharedControlsFixture.h"
#include "client/ui/framework/UIHelper.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "config/economy/CurrencyConfig.h"
#include "support/Golden.h"

namespace UiTests {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGolden = EMBER_SOURCE_DIR "/tests/client/ui/framework/controls_window.dump.txt";

using ControlsScenarioTest = SharedControlsFixture;

TEST_F(ControlsScenarioTest, ALockedTapATabAndAScrollOfTheControlsWindow) {
    const auto previous = Client::UIManager::Install(std::make_shared<Client::UIManager>());
    auto redirector = std::make_shared<Client::RecordingCurrencyRedirector>();
    const auto previousRedirector = Client::ICurrencyRedirector::Install(redirector);
    Client::UIHelper::Reset();
    SetAmount("gems", 99);
    const fs::path dump = fs::temp_directory_path() / ("ember-controls-" + std::to_string(::getpid()) + ".txt");
    Ember::ClientRunOptions options;
    options.Frames = 60;
    options.Input = EMBER_SOURCE_DIR "/tests/client/ui/framework/controls_window.jsonl";
    options.DumpUi = dump;
    const auto setUp = [&](Platform::HeadlessEngine& engine) {
        RegisterTestViews();
        RegisterControlsTestWindow();
        Platform::SceneNode* canvas = nullptr;
        for (auto* root : engine.SceneRoots()) {
            if (root->Name() == "Canvas") canvas = root;
        }
        ASSERT_NE(canvas, nullptr);
        MakeCoreCanvas(engine, canvas);
        // The window is a test fixture: it lives with the other test templates, not among the shipped ones.
        engine.AddResource("UI/UIWindowControlsTest", engine.LoadResource("UI/Tests/UIWindowControlsTest"));
        Client::UIManager::Instance()->ActivateWindow<UIWindowControlsTest>(
            std::make_shared<UISetupTest>("controls_window"));
    };
    std::ostringstream out;
    std::ostringstream err;
    const int status = Ember::RunClientJob(options, out, err, setUp);
    Client::UIHelper::Reset();
    Client::UIManager::Install(previous);
    Client::ICurrencyRedirector::Install(previousRedirector);
    ASSERT_EQ(status, 0) << err.str();

    std::ifstream in(dump);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove(dump);
    for (const auto& call : redirector->Calls) {
        text << "not enough currency: mode " << static_cast<int>(call.Mode) << ", "
             << (call.Currency != nullptr ? call.Currency->Key() : std::string("none")) << ", " << call.AnalyticsSource
             << "\n";
    }
    TestSupport::ExpectMatchesGolden(kGolden, text.str());
}

}  // namespace
}  // namespace UiTests
