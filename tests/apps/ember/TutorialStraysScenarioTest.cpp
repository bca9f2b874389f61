// The lobby tutorials played off their road through the program: the back key while a step's
// lock is up. The step follows the player back to its start or waits while a popup it does not
// own is open, and the lobby under it stays usable.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "ScenarioRun.h"
#include "platform/ui/UiDump.h"

namespace Ember::TutorialStraysScenario {
namespace {

using Testing::FindJournalLine;
using Testing::UiLine;

const std::string Lock = "LobbyCanvas/TutorialLockWindowWithFader(Clone)";
const std::string Cursor = "LobbyCanvas/TutorialCursor(Clone)";

struct StrayRun {
    Testing::ScenarioRun Run;
    std::map<int32_t, std::string> Dumps;
};

// The scenario with the UI dumped after each of the frames.
StrayRun RunWithDumps(const std::string& name, const std::string& settings, int32_t frames,
                      std::initializer_list<int32_t> dumpFrames) {
    StrayRun stray;
    for (const int32_t frame : dumpFrames) stray.Dumps[frame];
    auto* dumps = &stray.Dumps;
    stray.Run = Testing::RunScenario(name, settings, frames, true, [dumps](int32_t frame) {
        if (auto it = dumps->find(frame); it != dumps->end()) it->second = Platform::UiDump::Text();
    });
    return stray;
}

size_t Count(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// The chest list closed by the back key: the hand goes back to the raised chests widget; the
// second back key's leave-game question lies above everything and its No answers; the widget
// opens the list again and the chest opens from it.
TEST(TutorialStraysScenarioTest, TheBackKeyOnTheChestListTakesTheStepBackToTheWidgetAndLeavesTheLobbyUsable) {
    const StrayRun stray = RunWithDumps("tutorial_chest_back", "chest_opening", 260, {120, 140, 160, 190});
    const auto& run = stray.Run;
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string widget = "LobbyCanvas/Screens/LobbyScreens/Menu/Pages/Main/Right/UIWidgetChests(Clone)";

    const std::string& onList = stray.Dumps.at(120);
    ASSERT_NE(UiLine(onList, "LobbyCanvas/Popups/UIPopupBoxList(Clone)"), "") << onList;
    EXPECT_NE(UiLine(onList, Lock), "") << onList;

    const std::string& afterBack = stray.Dumps.at(140);
    EXPECT_EQ(UiLine(afterBack, "LobbyCanvas/Popups/UIPopupBoxList(Clone)"), "") << afterBack;
    EXPECT_NE(UiLine(afterBack, Lock), "") << afterBack;
    EXPECT_NE(UiLine(afterBack, widget).find("[Canvas GraphicRaycaster]"), std::string::npos)
        << "the widget is raised above the lock again\n"
        << afterBack;
    EXPECT_NE(UiLine(afterBack, Cursor).find(" rect=930,1126.25,120,120 "), std::string::npos)
        << "the hand is on the widget\n"
        << afterBack;

    const std::string& asking = stray.Dumps.at(160);
    EXPECT_NE(UiLine(asking, "LobbyCanvas/Popups/UIPopupConfirmation(Clone)/Decline"), "") << asking;
    EXPECT_EQ(UiLine(asking, Lock), "") << "no lock over the leave-game question\n" << asking;
    EXPECT_EQ(UiLine(asking, Cursor), "") << asking;

    const std::string& answered = stray.Dumps.at(190);
    EXPECT_EQ(UiLine(answered, "LobbyCanvas/Popups/UIPopupConfirmation(Clone)"), "") << answered;
    EXPECT_NE(UiLine(answered, Lock), "") << "the step is back once the question has gone\n" << answered;
    EXPECT_EQ(run.Printed.find("Closing application"), std::string::npos) << run.Printed;

    EXPECT_EQ(Count(run.Printed, "] ui: open UIPopupBoxList\n"), 2u) << run.Printed;
    const size_t opened = FindJournalLine(run.Printed, R"(CampaignChestOpenCommand {"CampaignChestConfigKey":"campaign_chest_troops"})");
    const size_t completed =
        FindJournalLine(run.Printed, R"(SetTutorialCompletedCommand {"TutorialName":"TutorialChestTroops","IsCompleted":true})");
    ASSERT_NE(opened, std::string::npos) << run.Printed;
    ASSERT_NE(completed, std::string::npos) << run.Printed;
    EXPECT_LT(opened, completed);
    EXPECT_EQ(UiLine(run.Ui, Lock), "") << run.Ui;
}

// The battle settings left by the back key while the buy-card step points at the recruit
// button: no lock stays over the home page, whose Battle leads back to the step.
TEST(TutorialStraysScenarioTest, TheBackKeyFromTheBuyCardStepLeavesTheHomePageFreeAndTheStepComesBack) {
    const StrayRun stray = RunWithDumps("tutorial_buy_card_back", "new_player_cards", 420, {190, 230, 390});
    const auto& run = stray.Run;
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string recruit = "LobbyCanvas/Screens/LobbyScreens/Game/Settings/BuyCards/Content";

    const std::string& onStep = stray.Dumps.at(190);
    ASSERT_NE(UiLine(onStep, recruit + "/TutorialCursor(Clone)"), "") << onStep;
    EXPECT_NE(UiLine(onStep, Lock), "") << onStep;

    const std::string& home = stray.Dumps.at(230);
    EXPECT_NE(UiLine(home, "LobbyCanvas/Screens/LobbyScreens/Menu"), "") << home;
    EXPECT_EQ(UiLine(home, Lock), "") << home;
    EXPECT_EQ(UiLine(home, recruit + "/TutorialCursor(Clone)"), "") << home;

    EXPECT_EQ(Count(run.Printed, "] ui: screen Game\n"), 2u) << "Battle acts on the home page\n" << run.Printed;
    const std::string& again = stray.Dumps.at(390);
    EXPECT_NE(UiLine(again, recruit + "/TutorialCursor(Clone)"), "") << again;
    EXPECT_NE(UiLine(again, Lock), "") << again;
    EXPECT_NE(
        FindJournalLine(run.Printed, R"(SetTutorialCompletedCommand {"TutorialName":"TutorialBuyFirstPack","IsCompleted":true})"),
        std::string::npos)
        << run.Printed;
}

}  // namespace
}  // namespace Ember::TutorialStraysScenario
