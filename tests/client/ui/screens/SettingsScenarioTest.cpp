// The program's client run with the settings popup open over a saved settings section: the
// music slider is dragged, vibration tapped, German picked from the language list, the list
// closed and then the settings, which reports the volume change. The popup is opened again
// (the lobby's menu that opens it is not in the test lobby), and the dump shows it in German
// with vibration off.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ClientRunJob.h"
#include "ScreensFixture.h"
#include "client/persistence/sections/SettingsData.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/UIPopupSettings.h"
#include "client/config/ClientConfigFixture.h"
#include "client/config/Globals.h"
#include "client/util/Localization.h"
#include "platform/Analytics.h"
#include "platform/Application.h"
#include "platform/HeadlessEngine.h"
#include "support/Golden.h"

namespace ScreenTests {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGolden = EMBER_SOURCE_DIR "/tests/client/ui/screens/settings_popup.dump.txt";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using SettingsScenarioTest = ScreensFixture;

TEST_F(SettingsScenarioTest, DragMusicTapVibrationPickGermanAndCloseTheList) {
    DestroyLobby();
    saves_->Add(std::make_unique<Client::SettingsData>());
    auto& settings = Section<Client::SettingsData>();
    settings.MusicValue = 0.5f;
    settings.Vibration = true;
    // The process's texts, which the labels follow when the language changes: the bundled data
    // as the package's config folder.
    const fs::path package = Platform::Application::StreamingAssetsPath() / "configs";
    Client::Tests::WriteFile(package / "folder.txt", "configs");
    Client::Tests::WriteArchive(package / "configs.zip", Client::Tests::BundledData());
    Client::Globals::Instance().Commit("configs");
    Client::Localization::SetProcessSource(&Client::Globals::Instance());
    Client::Localization::SwitchTo("en");
    const auto previous = Client::UIManager::Install(std::make_shared<Client::UIManager>());
    const fs::path dump = fs::temp_directory_path() / ("ember-settings-" + std::to_string(::getpid()) + ".txt");
    Ember::ClientRunOptions options;
    options.Frames = 60;
    options.Trace = true;
    options.Input = EMBER_SOURCE_DIR "/data/scenarios/settings_popup.jsonl";
    options.DumpUi = dump;
    options.AfterFrame = [](int32_t frame) {
        if (frame == 40) {
            Client::UIManager::Instance()->ActivatePopup<Client::UIPopupSettings>(
                std::make_shared<Client::UISetupPopupSettings>());
        }
    };
    const auto setUp = [&](Platform::HeadlessEngine& engine) {
        BuildLobbyInRun(engine);
        Client::UIManager::Instance()->ActivatePopup<Client::UIPopupSettings>(
            std::make_shared<Client::UISetupPopupSettings>());
    };
    std::ostringstream out;
    std::ostringstream err;
    const int status = Ember::RunClientJob(options, out, err, setUp);
    Client::UIManager::Install(previous);
    ASSERT_EQ(status, 0) << err.str();

    std::string text = ReadText(dump);
    fs::remove(dump);
    std::istringstream lines(out.str());
    std::string analytics;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("] ui: ") != std::string::npos) text += line + "\n";
        if (line.find("] analytics: ") != std::string::npos) analytics += line + "\n";
    }
    TestSupport::ExpectMatchesGolden(kGolden, text);
    EXPECT_FALSE(settings.Vibration);
    EXPECT_NE(settings.MusicValue, 0.5f);
    EXPECT_EQ(Client::Localization::CurrentLanguage(), "de");
    const auto reported = Reported();
    const auto has = [&](const std::string& name) {
        for (const auto& line : reported) {
            if (line.rfind(name + " ", 0) == 0 || line == name) return true;
        }
        return false;
    };
    EXPECT_TRUE(has("music_click_settings")) << analytics;
    EXPECT_TRUE(has("language_change")) << analytics;
}

}  // namespace
}  // namespace ScreenTests
