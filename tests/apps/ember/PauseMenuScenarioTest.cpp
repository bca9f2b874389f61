// A battle left through the pause popup's Menu, in every mode that offers a pause: the war is
// cancelled, the mode's finisher makes nothing of it (no result popup, nothing waiting to be
// applied, the wallet as it was), and the player lands where the battle was started from, with
// the game running again. The arena is the one mode whose cancelled fight still counts: its
// result popup shows the defeat and its Next returns to the arena page.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LobbyBattleWatch.h"
#include "ScenarioRun.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/GameStateController.h"
#include "meta/modes/LibraryService.h"
#include "meta/modes/MissionsManager2.h"
#include "meta/progression/LevelService.h"
#include "platform/time/Time.h"

namespace Ember {
namespace {

using Testing::DumpLine;
using Testing::DumpText;
using Testing::FindJournalLine;

const std::string kScreens = "LobbyCanvas/Screens/LobbyScreens/";
const std::string kResultPopup = "LobbyCanvas/Popups/UIPopupBattleResult(Clone)";
const std::string kSoft = "LobbyCanvas/UICurrency/Bar/Soft/Contents/Amount";

// Lines of a run that left a battle badly: the result popup's failing Next and a second close.
const std::vector<std::string> kFaults{"Rewards is not present", "Item is not registered",
                                       "Exception when closing battle", "War is not running"};

using Testing::JournalId;
using Testing::LastConfirmed;

size_t Count(const std::string& printed, const std::string& text) {
    size_t count = 0;
    for (size_t at = printed.find(text); at != std::string::npos; at = printed.find(text, at + 1)) ++count;
    return count;
}

template <class T>
std::shared_ptr<T> Service() {
    return Client::FindService<T>(Client::ServiceLocator::Instance());
}

// After the run's last frame: rewards still waiting in the mode's save, the game state, the
// time scale.
struct Left {
    bool waiting = true;
    Client::GameState state = Client::GameState::Pause;
    float timeScale = 0.0f;
};

TEST(PauseMenuScenarioTest, MenuInAPausedBattleCancelsItWithNothingOwedAndReturnsWhereItStarted) {
    struct Case {
        std::string scenario;
        std::string settings;
        int32_t frames;
        // The finisher's record of the cancelled battle; none for a boss fight.
        std::string cancelled;
        // What the return shows, traced after the pause popup's close, and a node of it.
        std::string back;
        std::string shown;
        std::function<bool()> waiting;
    };
    const std::vector<Case> cases{
        {"pause_menu_campaign", "pause_menu", 300,
         R"(LevelServiceCreateRewardsCommand {"IsCancelled":true,"IsPlayerWin":false,)", "] ui: screen Menu\n",
         kScreens + "Menu/Pages/Main",
         [] { return Service<Meta::Managers::LevelService>()->GetSavedRewards() != nullptr; }},
        {"pause_menu_head_hunt", "pause_menu", 640,
         R"(Missions2CreateRewardsCommand {"IsCancelled":true,"IsPlayerWin":false,)",
         "] ui: open UIWindowHeadHunt2\n", "LobbyCanvas/Windows/UIWindowHeadHunt2(Clone)",
         [] { return Service<Meta::Managers::Missions2::MissionsManager2>()->GetSavedRewards() != nullptr; }},
        {"pause_menu_library", "pause_menu", 640,
         R"(LibraryCreateRewardsCommand {"IsCancelled":true,"IsPlayerWin":false,)", "] ui: open UIWindowLibrary\n",
         "LobbyCanvas/Windows/UIWindowLibrary(Clone)",
         [] { return Service<Meta::Managers::LibraryService>()->GetSavedRewards() != nullptr; }},
        {"pause_menu_boss", "boss", 440, "", "] ui: screen HonorHunt\n",
         kScreens + "Lazy/UIScreenHonorHunt(Clone)", [] { return false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        Left left;
        const auto run = Testing::RunScenario(c.scenario, c.settings, c.frames, true, [&](int32_t frame) {
            if (frame != c.frames) return;
            left.waiting = c.waiting();
            left.state = Client::GameStateController::Instance().CurrentState();
            left.timeScale = Platform::Time::TimeScale();
        });
        ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
        const std::string& printed = run.Printed;
        for (const auto& fault : kFaults) EXPECT_EQ(printed.find(fault), std::string::npos) << fault << "\n" << printed;

        const auto started = FindJournalLine(printed, "BattleStartedCommand {\"Mode\":");
        ASSERT_NE(started, std::string::npos) << printed;
        const auto paused = printed.find("] ui: open UIPopupPause\n", started);
        ASSERT_NE(paused, std::string::npos) << printed;
        EXPECT_EQ(Count(printed, "] ui: open UIPopupPause\n"), 1u);
        EXPECT_EQ(Count(printed, "] ui: close UIPopupPause\n"), 1u);
        const auto closed = printed.find("] ui: close UIPopupPause\n", paused);
        ASSERT_NE(closed, std::string::npos) << printed;
        if (!c.cancelled.empty()) {
            const auto cancelled = FindJournalLine(printed, c.cancelled, closed);
            ASSERT_NE(cancelled, std::string::npos) << printed;
            // The server's copy of the meta state follows the cancelled record.
            EXPECT_GE(LastConfirmed(printed), JournalId(printed, cancelled)) << printed;
        }
        EXPECT_EQ(printed.find("ApplyReward", started), std::string::npos) << printed;
        EXPECT_EQ(printed.find("ui: open UIPopupBattleResult"), std::string::npos) << printed;
        EXPECT_NE(printed.find(c.back, closed), std::string::npos) << printed;

        EXPECT_NE(DumpLine(run.Ui, c.shown), "") << run.Ui;
        EXPECT_EQ(DumpLine(run.Ui, kResultPopup), "") << run.Ui;
        EXPECT_EQ(DumpLine(run.Ui, kScreens + "Game"), "") << run.Ui;
        EXPECT_FALSE(left.waiting);
        EXPECT_NE(left.state, Client::GameState::Pause);
        EXPECT_FLOAT_EQ(left.timeScale, 1.0f);
    }
}

// The campaign left from the pause menu, then played again at once: the home page shows the
// same level and coins, and its Battle and Start begin the level's next war.
TEST(PauseMenuScenarioTest, ACampaignBattleLeftFromThePauseMenuCanBeFoughtAgainOnTheSameLevel) {
    constexpr int32_t kHome = 300;
    constexpr int32_t kFrames = 460;
    int32_t level = 0;
    bool warRunning = false;
    Testing::LobbyBattleWatch watch({kHome}, [&](int32_t frame) {
        if (frame == kHome) level = Service<Meta::Managers::LevelService>()->CurrentLevel();
        if (frame == kFrames) warRunning = Client::BattleServiceClient::Instance()->IsWarRunning();
    });
    const auto run = Testing::RunScenario("pause_menu_campaign", "pause_menu", kFrames, true, watch.Hook());
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string home = watch.DumpAt(kHome);
    EXPECT_EQ(level, 3);
    EXPECT_NE(DumpLine(home, kScreens + "Menu/Pages/Main"), "") << home;
    EXPECT_EQ(DumpText(home, kSoft), "1200") << home;
    EXPECT_EQ(Count(run.Printed, R"( BattleStartedCommand {"Mode":1})"), 2u) << run.Printed;
    EXPECT_TRUE(warRunning);
}

// An arena fight left from the pause menu is reported as cancelled and lost: the result popup
// shows the defeat, and its Next applies the server's answer and returns to the arena page.
TEST(PauseMenuScenarioTest, AnArenaFightLeftFromThePauseMenuEndsOnTheDefeatAndItsNextReturnsToTheArena) {
    constexpr int32_t kResult = 590;
    constexpr int32_t kFrames = 660;
    Testing::LobbyBattleWatch watch({kResult});
    const auto run = Testing::RunScenario("pause_menu_arena", "arena", kFrames, true, watch.Hook());
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    for (const auto& fault : kFaults) EXPECT_EQ(printed.find(fault), std::string::npos) << fault << "\n" << printed;
    const auto closed = printed.find("] ui: close UIPopupPause\n");
    ASSERT_NE(closed, std::string::npos) << printed;
    EXPECT_NE(FindJournalLine(printed, R"(ArenaBattleFinishedCommand {"AdditionalInfo":"","IsCancelled":true,"IsWin":false,)",
                              closed),
              std::string::npos)
        << printed;
    const std::string result = watch.DumpAt(kResult);
    EXPECT_EQ(DumpText(result, kResultPopup + "/Caption"), "Defeat") << result;
    EXPECT_EQ(Count(printed, "] ui: close UIPopupBattleResult\n"), 1u) << printed;
    EXPECT_NE(FindJournalLine(printed, "PvpBattleRewardCommand {", closed), std::string::npos) << printed;
    EXPECT_NE(DumpLine(run.Ui, kScreens + "Menu/Pages/Arena"), "") << run.Ui;
    EXPECT_EQ(DumpLine(run.Ui, kResultPopup), "") << run.Ui;
}

}  // namespace
}  // namespace Ember
