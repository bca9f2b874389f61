// The developer menu in a client run: with the stand-in handshake granting it, a tap on its
// show/hide button opens the grid; without the grant no part of it is shown.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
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
    EXPECT_NE(granted.find("DevkeysMenu(Clone)/Content/Controls/ShowOrHide/Caption [Label] rect=365,1785,160,80 text=Hide "),
              std::string::npos)
        << granted;
    EXPECT_NE(granted.find("DevkeysMenu(Clone)/Content/Buttons/FaultlineCrash "), std::string::npos) << granted;

    const std::string refused = RunAndDump("devmenu_no_grant.settings.json", "refused");
    EXPECT_EQ(refused.find("DevkeysMenu(Clone)/Content"), std::string::npos) << refused;
}

}  // namespace
}  // namespace Ember
