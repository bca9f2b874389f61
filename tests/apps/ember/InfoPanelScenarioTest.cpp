// The info panel in a client run: with the grant, the menu is opened, the info panel shown and
// its report refreshed; the report names the stand-in game server and its group, and neither the
// handshake's nor the game API's token shows in the UI or the console.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "support/StartupStandIns.h"
#include "support/TextFile.h"

namespace Ember {
namespace {

TEST(InfoPanelScenarioTest, TheReportShowsTheServerAndNoToken) {
    namespace fs = std::filesystem;
    const fs::path dump = fs::temp_directory_path() / ("ember-info-panel-" + std::to_string(::getpid()) + ".txt");
    ClientRunOptions options;
    options.Frames = 200;
    options.Trace = true;
    options.StandInServers = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Settings = EMBER_SOURCE_DIR "/data/tests/dev_tools/info_panel.settings.json";
    options.Input = EMBER_SOURCE_DIR "/data/tests/dev_tools/info_panel.jsonl";
    options.DumpUi = dump;
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunClientJob(options, out, err);
    const std::string ui = fs::exists(dump) ? TestSupport::ReadTextFile(dump) : std::string();
    fs::remove(dump);
    ASSERT_EQ(status, 0) << err.str() << out.str();

    const std::string report = "Canvas/DevkeysMenu(Clone)/Content/Panels/InterestingInfo/Report [Image InputField] ";
    const auto at = ui.find(report);
    ASSERT_NE(at, std::string::npos) << ui;
    const std::string line = ui.substr(at, ui.find('\n', at) - at);
    // The stand-in's address has no hyphen: the group is empty.
    EXPECT_NE(line.find(R"(\nUrl: http://127.0.0.1:)"), std::string::npos) << line;
    EXPECT_NE(line.find(R"(/game\nGroup: \nConfigs Path : configs\n)"), std::string::npos) << line;
    EXPECT_NE(line.find(R"(\nArena Points: 0\n)"), std::string::npos) << line;
    for (const std::string token : {TestSupport::StartupStandIns::HandshakeToken, TestSupport::StartupStandIns::GameToken}) {
        EXPECT_EQ(ui.find(token), std::string::npos) << token;
        EXPECT_EQ(out.str().find(token), std::string::npos) << token;
        EXPECT_EQ(err.str().find(token), std::string::npos) << token;
    }
}

}  // namespace
}  // namespace Ember
