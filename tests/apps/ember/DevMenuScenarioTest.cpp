// The developer menu in a client run: with the stand-in handshake granting it, a tap on its
// show/hide button opens the grid; without the grant no part of it is shown.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "support/TextFile.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

std::string RunAndDump(const char* settings, const std::string& tag) {
    const fs::path dump = fs::temp_directory_path() / ("ember-devmenu-" + tag + std::to_string(::getpid()) + ".txt");
    ClientRunOptions options;
    options.Frames = 400;
    options.StandInServers = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Settings = fs::path(EMBER_SOURCE_DIR "/data/scenarios") / settings;
    options.Input = EMBER_SOURCE_DIR "/data/scenarios/devmenu_open_menu.jsonl";
    options.DumpUi = dump;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunClientJob(options, out, err), 0) << err.str() << out.str();
    EXPECT_NE(out.str().find(", game loaded at frame "), std::string::npos) << out.str();
    std::string ui = TestSupport::ReadTextFile(dump);
    fs::remove(dump);
    return ui;
}

TEST(DevMenuScenarioTest, TheGrantedMenuOpensItsGridAndTheUngrantedOneShowsNothing) {
    const std::string granted = RunAndDump("devmenu_open_menu.settings.json", "granted");
    EXPECT_NE(granted.find("DevkeysMenu(Clone)/Content/Controls/ShowOrHide/Caption [Label] rect=15,1830,160,80 text=Hide "),
              std::string::npos)
        << granted;
    EXPECT_NE(granted.find("DevkeysMenu(Clone)/Content/Buttons/FaultlineCrash "), std::string::npos) << granted;
    // In its default mode every menu button of the grid lies on the 1080 x 1920 screen.
    const std::string button = "DevkeysCanvas/DevkeysMenu(Clone)/Content/Buttons/";
    const std::regex line(R"(^([^ /]+) \[[^\]]*\] rect=([-0-9.]+),([-0-9.]+),([-0-9.]+),([-0-9.]+))");
    std::istringstream lines(granted);
    int buttons = 0;
    for (std::string text; std::getline(lines, text);) {
        if (text.rfind(button, 0) != 0) continue;
        std::smatch m;
        const std::string rest = text.substr(button.size());
        if (!std::regex_search(rest, m, line)) continue;
        ++buttons;
        const float x = std::stof(m[2].str());
        const float y = std::stof(m[3].str());
        EXPECT_TRUE(x >= 0 && y >= 0 && x + std::stof(m[4].str()) <= 1080 && y + std::stof(m[5].str()) <= 1920) << text;
    }
    EXPECT_EQ(buttons, 48);

    const std::string refused = RunAndDump("devmenu_no_grant.settings.json", "refused");
    // Not even the menu's hidden root is made: without the grant it costs nothing.
    EXPECT_EQ(refused.find("DevkeysMenu(Clone)"), std::string::npos) << refused;
}

}  // namespace
}  // namespace Ember
