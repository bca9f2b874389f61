// The program's client run into the lobby: it ends on the lobby screen with the home page, whose
// buttons, stages line, widget columns and badges the dump shows; three taps on the home tab
// open the shop once.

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

// Both texts are held as copies, so a test can still search them after the dump file is removed.
struct LobbyRunResult {
    std::string Printed;
    std::string Ui;
};

// With no input, no scenario is played. 300 frames of 0.02 s make six seconds of game time. The
// status is checked with EXPECT because gtest's ASSERT macros return without a value and fit only
// void functions.
LobbyRunResult RunLobby(const std::optional<fs::path>& input) {
    // The process id keeps test processes running side by side from sharing one dump file.
    const fs::path dump = fs::temp_directory_path() / ("ember-home-" + std::to_string(::getpid()) + ".txt");
    ClientRunOptions options;
    options.Frames = 300;
    options.Dt = 0.02;
    options.Trace = true;
    options.StandInServers = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Input = input;
    options.DumpUi = dump;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunClientJob(options, out, err), 0) << err.str() << out.str();
    LobbyRunResult run{out.str(), TestSupport::ReadTextFile(dump)};
    fs::remove(dump);
    return run;
}

// Counts matches that don't overlap; the distance to a default-built iterator, which marks the
// end, is their number.
size_t Count(const std::string& text, const std::regex& pattern) {
    return static_cast<size_t>(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

TEST(HomePageRunTest, TheLobbyEndsOnTheHomePageWithItsButtonsStagesWidgetsAndBadges) {
    const LobbyRunResult run = RunLobby(std::nullopt);
    EXPECT_NE(run.Printed.find(", game loaded at frame "), std::string::npos) << run.Printed;
    EXPECT_NE(run.Printed.find("] ui: screen Menu"), std::string::npos) << run.Printed;
    EXPECT_NE(run.Printed.find("] ui: page Main"), std::string::npos) << run.Printed;
    const std::string page = "LobbyCanvas/Screens/LobbyScreens/Menu/Pages/Main/";
    // A part ending in " [" must be the node's whole name, so "Left [" doesn't match a longer name
    // such as "LeftColumn". "StagesLine/Stage9" has no bracket and is also found through a child
    // of that node.
    for (const char* part : {"StartBattle/Text [Label]", "Shop/Text [Label]", "StagesLine/Stage0/Caption [Label]",
                                    "StagesLine/Stage9", "Left [", "Right [", "Right/UIWidgetChests(Clone)",
                                    "Shop/Badge", "MenuButton/Badge", "LobbyImage [RawImage]"}) {
        EXPECT_NE(run.Ui.find(page + part), std::string::npos) << part << "\n" << run.Ui;
    }
    EXPECT_NE(run.Ui.find("Menu/Tabs/E2/PageBadge"), std::string::npos) << run.Ui;
    EXPECT_NE(run.Ui.find("texture=\"target 500x350\""), std::string::npos) << run.Ui;
}

TEST(HomePageRunTest, ThreeTapsOnTheHomeTabOpenTheShopOnce) {
    const LobbyRunResult run = RunLobby(fs::path(EMBER_SOURCE_DIR) / "data/scenarios/home_shop_shortcut.jsonl");
    // The count must be exactly one: a plain find would also pass if the taps opened the shop
    // twice.
    EXPECT_EQ(Count(run.Printed, std::regex(R"(\[\d+\] ui: open UIWindowBank)")), 1u) << run.Printed;
}

}  // namespace
}  // namespace Ember
