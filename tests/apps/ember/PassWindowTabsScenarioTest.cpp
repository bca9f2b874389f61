// The pass window opened from the daily quests widget, on its quests page, in a client run: one tap
// on the Rewards tab shows the reward track, and a tap on "i" opens the info over the window.

#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.h"
#include "ScreenCheck.h"
#include "platform/ui/UiDump.h"

namespace Ember {
namespace {

constexpr int32_t kRewardsTapped = 155;  // the tap of frames 130 and 131, the slide over
constexpr int32_t kBeforeInfoTap = 159;  // the tap of frames 160 and 161

TEST(PassWindowTabsScenarioTest, OneTapOnRewardsShowsTheTrackAndTheInfoButtonOpensTheInfo) {
    const std::string window = "LobbyCanvas/Windows/UIWindowBattlePassAndQuests(Clone)";
    std::string afterRewards;
    std::string infoTarget;
    const auto run = Testing::RunScenario("pass_window_tabs", "quests", 200, true, [&](int32_t frame) {
        if (frame == kRewardsTapped) afterRewards = Platform::UiDump::Text();
        if (frame == kBeforeInfoTap) {
            const auto target = Testing::TapTargetAt(Platform::UiDump::Text(), 1020, 1760);
            infoTarget = target ? target->Path : "nothing";
        }
    });
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    ASSERT_NE(printed.find("] ui: open UIWindowBattlePassAndQuests"), std::string::npos) << printed;

    // The window opened on its quests page; the first tap on Rewards switched to the track.
    const std::string rewardsPage = window + "/Pages/UIBattlePassPageContent(Clone)";
    const std::string questsPage = window + "/Pages/UIBattlePassQuestPageContent(Clone)";
    EXPECT_NE(Testing::UiLine(afterRewards, rewardsPage), "") << afterRewards;
    EXPECT_EQ(Testing::UiLine(afterRewards, questsPage), "") << afterRewards;
    const std::string rewardsTab = Testing::UiLine(afterRewards, window + "/Tabs/Rewards");
    const std::string slider = Testing::UiLine(afterRewards, window + "/Tabs/Slider");
    ASSERT_NE(rewardsTab.find(" rect="), std::string::npos) << afterRewards;
    const auto rectOf = [](const std::string& line) {
        const auto at = line.find(" rect=");
        return line.substr(at, line.find(' ', at + 1) - at);
    };
    EXPECT_EQ(rectOf(slider), rectOf(rewardsTab)) << "the highlight stands under Rewards";

    // "i" is the control under the finger, and its tap opens the info and keeps the window.
    EXPECT_EQ(infoTarget, window + "/Header/Info");
    EXPECT_EQ(printed.find("] ui: close UIWindowBattlePassAndQuests"), std::string::npos) << printed;
    EXPECT_NE(Testing::UiLine(run.Ui, window + "/PopupRoot/InfoPopup(Clone)/Text")
                  .find("text=\"Complete daily and special quests to earn pass points."),
              std::string::npos)
        << run.Ui;
    EXPECT_NE(Testing::UiLine(run.Ui, rewardsPage), "") << run.Ui;
}

}  // namespace
}  // namespace Ember
