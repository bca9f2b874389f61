// The info panel in a client run: with the grant, the menu is opened, the info panel shown and
// its report refreshed; the report names the stand-in game server and its group, and neither the
// handshake's nor the game API's token shows in the UI or the console.

#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.h"
#include "standins/StartupStandIns.h"

namespace Ember {
namespace {

TEST(InfoPanelScenarioTest, TheReportShowsTheServerAndNoToken) {
    const auto run = Testing::RunScenario("devmenu_info_panel", 200);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& ui = run.Ui;

    const std::string report = "Canvas/DevkeysMenu(Clone)/Content/Panels/InterestingInfo/Report [Image InputField] ";
    const auto at = ui.find(report);
    ASSERT_NE(at, std::string::npos) << ui;
    const std::string line = ui.substr(at, ui.find('\n', at) - at);
    // The stand-in's address has no hyphen: the group is empty.
    EXPECT_NE(line.find(R"(\nUrl: http://127.0.0.1:)"), std::string::npos) << line;
    EXPECT_NE(line.find(R"(/game\nGroup: \nConfigs Path : configs\n)"), std::string::npos) << line;
    EXPECT_NE(line.find(R"(\nArena Points: 0\n)"), std::string::npos) << line;
    for (const std::string token : {StandIns::StartupStandIns::HandshakeToken, StandIns::StartupStandIns::GameToken}) {
        EXPECT_EQ(ui.find(token), std::string::npos) << token;
        EXPECT_EQ(run.Printed.find(token), std::string::npos) << token;
        EXPECT_EQ(run.Errors.find(token), std::string::npos) << token;
    }
}

}  // namespace
}  // namespace Ember
