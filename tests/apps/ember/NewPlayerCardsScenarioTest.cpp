// A new player at campaign level 2 holding one card's soft price: the home page's battle button
// takes the lobby to the battle settings, where the buy-card tutorial points at the recruit
// button under its marker with the hint and the fader; tapping the button completes the step
// and the merge tutorial follows.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "platform/ui/UiDump.h"
#include "support/TextFile.h"

namespace Ember::NewPlayerCardsScenario {
namespace {

namespace fs = std::filesystem;

// The dump line of the node at the path, empty without one.
std::string LineOf(const std::string& ui, const std::string& path) {
    const auto at = ui.find(path + " [");
    return at == std::string::npos ? std::string() : ui.substr(at, ui.find('\n', at) - at);
}

TEST(NewPlayerCardsScenarioTest, TheBuyCardTutorialPointsAtTheRecruitButtonAndItsTapCompletesIt) {
    const fs::path dump = fs::temp_directory_path() / ("ember-new-player-cards-" + std::to_string(::getpid()) + ".txt");
    ClientRunOptions options;
    options.Frames = 900;
    options.StandInServers = true;
    options.Trace = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Settings = fs::path(EMBER_SOURCE_DIR "/data/scenarios/new_player_cards.settings.json");
    options.Input = fs::path(EMBER_SOURCE_DIR "/data/scenarios/new_player_cards.jsonl");
    options.DumpUi = dump;
    // The lobby just before the tap on the recruit button.
    std::string before;
    options.AfterFrame = [&before](int32_t frame) {
        if (frame == 690) before = Platform::UiDump::Text();
    };
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunClientJob(options, out, err), 0) << err.str() << out.str();
    const std::string printed = out.str();
    fs::remove(dump);

    const std::string button = "LobbyCanvas/Screens/LobbyScreens/Game/Settings/BuyCards/Content";
    EXPECT_NE(LineOf(before, button + "/Button"), "") << before;
    EXPECT_NE(LineOf(before, button + "/TutorialCursor(Clone)"), "") << before;
    EXPECT_NE(LineOf(before, "LobbyCanvas/TutorialLockWindowWithFader(Clone)/Fader"), "") << before;
    const std::string hint = LineOf(before, "TutorialUIManager/HintText/Bottom/Content/Text");
    EXPECT_NE(hint.find("text=\"Buy a troop card here!\""), std::string::npos) << before;
    // The home page is hidden behind the battle settings.
    EXPECT_EQ(LineOf(before, "LobbyCanvas/Screens/LobbyScreens/Menu"), "") << before;

    const auto game = printed.find("] ui: screen Game\n");
    const auto completed =
        printed.find(R"( SetTutorialCompletedCommand {"TutorialName":"TutorialBuyFirstPack","IsCompleted":true})");
    const auto merge = printed.find("] ui: open UIPopupMergeTutorial\n");
    ASSERT_NE(game, std::string::npos) << printed;
    ASSERT_NE(completed, std::string::npos) << printed;
    ASSERT_NE(merge, std::string::npos) << printed;
    EXPECT_LT(game, completed);
    EXPECT_LT(completed, merge);
    EXPECT_NE(printed.find(R"(] analytics: tutorial {"step_name":"TutorialBuyFirstPack")"), std::string::npos)
        << printed;
}

}  // namespace
}  // namespace Ember::NewPlayerCardsScenario
