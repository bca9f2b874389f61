// The program's client run against the in-process stand-ins with the boss content unlocked: the
// lobby's boss widget opens the boss-season screen with the stand-in's running season, and its
// ranking button the damage-rank popup over the scripted board of ten; its Fight button the boss
// fight on the game screen, which the result popup's Next finishes, pays and leaves for the
// season screen.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "BattleHashHarness.h"
#include "LobbyBattleWatch.h"
#include "ScenarioRun.h"
#include "ScreenCheck.h"

namespace Ember {
namespace {

// The dump line of the node at the path, "" without one.
std::string LineOf(const std::string& ui, const std::string& path) {
    const auto at = ui.find(path + " [");
    return at == std::string::npos ? std::string() : ui.substr(at, ui.find('\n', at) - at);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Every dump line of the nodes at the path, in draw order.
std::vector<std::string> LinesOf(const std::string& ui, const std::string& path) {
    std::vector<std::string> found;
    std::istringstream lines(ui);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(path + " [", 0) == 0) found.push_back(line);
    }
    return found;
}

bool Overlap(const Testing::ScreenRect& a, const Testing::ScreenRect& b) {
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

TEST(BossScenarioTest, TheWidgetOpensTheSeasonScreenAndItsRankingShowsTheBoard) {
    const auto run = Testing::RunScenario("boss_screen", "boss", 300);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    EXPECT_TRUE(Has(printed, "ui: screen HonorHunt")) << printed;
    EXPECT_TRUE(Has(printed, "ui: open UIPopupHonorHuntDamageRank")) << printed;

    // The season runs from 100 000 s before the server's time to 604 800 s after it: about 86 %
    // of it is left. A fresh player has every attempt.
    const std::string& ui = run.Ui;
    const std::string screen = "LobbyCanvas/Screens/LobbyScreens/Lazy/UIScreenHonorHunt(Clone)/";
    EXPECT_TRUE(Has(LineOf(ui, screen + "Attempts/Value"), "text=5/5")) << ui;
    EXPECT_TRUE(Has(LineOf(ui, screen + "Season/Caption"), "text=85.8")) << LineOf(ui, screen + "Season/Caption");
    EXPECT_TRUE(Has(LineOf(ui, screen + "SeasonTimer/Prefix"), "text=\"Season ends in\""));

    // The ten rows in the server's order, places from 1, names from the user infos, the first
    // three with medals; the board was made ten minutes before the server's time (UTC here).
    const std::string popup = "LobbyCanvas/Popups/UIPopupHonorHuntDamageRank(Clone)/";
    EXPECT_TRUE(Has(LineOf(ui, popup + "Content/Board/List"), "rows=\"0..9 of 10\"")) << ui;
    const std::string rows = popup + "Content/Board/List/Content/Row";
    const char* names[] = {"Orvyn", "Tessaly", "Quill", "Hadrik", "Maelis", "Brannoc", "Sefa", "Idris", "Corvane", "Lirra"};
    for (int i = 0; i < 10; ++i) {
        const std::string row = rows + std::to_string(i);
        EXPECT_TRUE(Has(LineOf(ui, row + "/Place"), "text=" + std::to_string(i + 1) + " ")) << row;
        EXPECT_TRUE(Has(LineOf(ui, row + "/Name"), std::string("text=") + names[i])) << row;
    }
    EXPECT_TRUE(Has(LineOf(ui, rows + "0/Medal"), "sprite=MedalGold"));
    EXPECT_TRUE(Has(LineOf(ui, rows + "0/Damage"), "text=98k"));
    EXPECT_TRUE(LineOf(ui, rows + "3/Medal").empty());
    EXPECT_TRUE(Has(LineOf(ui, popup + "CreatedAt"), "text=\"Board made at\\n15/01/2027 07:50:00\""))
        << LineOf(ui, popup + "CreatedAt");
}

// A player with four squads on the grid and a hero taps the widget and the season screen's
// Fight: the boss fight's set-up opens on the game screen, Start plays it with the boss's
// ability icons on the fight panel until its timer runs out, the result popup shows the damage
// under the victory header, and Next sends the finish to the stand-in game server, pays the
// signed result and returns to the season screen. The war steps as the headless replay of its
// record and commands.
TEST(BossScenarioTest, TheFightButtonPlaysTheBossFightToItsResultAndBackToTheSeasonScreen) {
    constexpr int32_t kInWar = 1000;
    constexpr int32_t kResult = 4850;
    Testing::LobbyBattleWatch watch({kInWar, kResult});
    const auto run = Testing::RunScenario("boss_fight", "boss", 5000, true, watch.Hook());
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    const auto season = printed.find("] ui: screen HonorHunt\n");
    const auto game = printed.find("] ui: screen Game\n", season);
    const auto started = Testing::FindJournalLine(printed, R"(BattleStartedCommand {"Mode":4})");
    ASSERT_NE(season, std::string::npos) << printed;
    ASSERT_NE(game, std::string::npos) << printed;
    ASSERT_NE(started, std::string::npos) << printed;
    EXPECT_LT(game, started);

    const std::string war = watch.DumpAt(kInWar);
    const std::string fight = "LobbyCanvas/Screens/LobbyScreens/Game/Fight/";
    EXPECT_FALSE(LineOf(war, fight + "Pause").empty()) << war;
    EXPECT_FALSE(LineOf(war, fight + "BossMode/Icons/BossAbilityIcon(Clone)").empty()) << war;
    EXPECT_FALSE(LineOf(war, fight + "Abilities/Boss/Button").empty()) << war;
    EXPECT_GT(watch.MostViews(), 0);

    ASSERT_TRUE(watch.Finished());
    const std::string popup = "LobbyCanvas/Popups/UIPopupBattleResult(Clone)/";
    const std::string result = watch.DumpAt(kResult);
    EXPECT_TRUE(Has(LineOf(result, popup + "Caption"), "text=Victory")) << result;
    EXPECT_FALSE(LineOf(result, popup + "ModeBoss/Damage").empty()) << result;
    const auto finish = Testing::FindJournalLine(printed, R"(BossFinishBattleCommand {"Token":"***","BossId":"ash_golem")",
                                                 started);
    const auto reward = Testing::FindJournalLine(printed, R"(BossBattleRewardCommand {"BossConfigKey":"ash_golem")", finish);
    ASSERT_NE(finish, std::string::npos) << printed;
    ASSERT_NE(reward, std::string::npos) << printed;
    EXPECT_NE(printed.find(R"("IsPlayerWin":true)", reward), std::string::npos);
    const auto closed = printed.find("] ui: close UIPopupBattleResult\n");
    ASSERT_NE(closed, std::string::npos);
    EXPECT_LT(finish, closed);
    EXPECT_NE(printed.find("] ui: screen HonorHunt\n", closed), std::string::npos) << printed;
    EXPECT_FALSE(LineOf(run.Ui, "LobbyCanvas/Screens/LobbyScreens/Lazy/UIScreenHonorHunt(Clone)").empty()) << run.Ui;
    EXPECT_TRUE(LineOf(run.Ui, "LobbyCanvas/Screens/LobbyScreens/Game").empty()) << run.Ui;

    const auto headless = Client::Tests::BattleHashHarness::PlayHeadless(
        watch.BattleInfo(), watch.Commands(), 1, static_cast<int32_t>(watch.StepHashes().size()));
    EXPECT_EQ(watch.StepHashes(), headless);
}

// The boss fight counts hunt medals and soft currency at once: its two HUD counters stand side
// by side, not one on the other, and each shows its icon beside its value.
TEST(BossScenarioTest, TheFightsTwoMoneyCountersStandSideBySide) {
    const auto run = Testing::RunScenario("boss_fight", "boss", 400);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string counter = "LobbyCanvas/Screens/LobbyScreens/Game/Money/Content/BattleMoneyCounter(Clone)";
    const auto icons = LinesOf(run.Ui, counter + "/Icon");
    ASSERT_EQ(icons.size(), 2u) << run.Ui;
    EXPECT_TRUE(Has(icons[0], "sprite=gold") || Has(icons[1], "sprite=gold")) << icons[0] << "\n" << icons[1];
    EXPECT_TRUE(Has(icons[0], "sprite=hunt_medals") || Has(icons[1], "sprite=hunt_medals"))
        << icons[0] << "\n" << icons[1];

    std::vector<Testing::ScreenRect> counters;
    for (size_t i = 0; i < icons.size(); ++i) {
        const auto whole = Testing::RectOf(run.Ui, counter, i);
        const auto icon = Testing::RectOf(run.Ui, counter + "/Icon", i);
        const auto text = Testing::RectOf(run.Ui, counter + "/Text", i);
        ASSERT_TRUE(whole && icon && text) << run.Ui;
        EXPECT_FALSE(Overlap(*icon, *text)) << icons[i];
        counters.push_back(*whole);
    }
    EXPECT_FALSE(Overlap(counters[0], counters[1])) << LinesOf(run.Ui, counter)[0];
}

// After the fight the season screen shows what it counted: the game server pushes the player's
// new progress with its answer to the finish, as the progress cache takes any answer.
TEST(BossScenarioTest, AfterTheFightTheSeasonScreenShowsItsDamagePlaceAndTries) {
    const auto run = Testing::RunScenario("boss_fight", "boss", 5000);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    ASSERT_NE(Testing::FindJournalLine(run.Printed, R"(BossBattleRewardCommand {"BossConfigKey":"ash_golem")"),
              std::string::npos)
        << run.Printed;
    const std::string screen = "LobbyCanvas/Screens/LobbyScreens/Lazy/UIScreenHonorHunt(Clone)/";
    // 11 049 damage: below the ten players of the board, and one of the day's five tries spent.
    EXPECT_TRUE(Has(LineOf(run.Ui, screen + "Damage/Value"), "text=11.05k")) << run.Ui;
    EXPECT_TRUE(Has(LineOf(run.Ui, screen + "Place/Value"), "text=11")) << run.Ui;
    EXPECT_TRUE(Has(LineOf(run.Ui, screen + "Attempts/Value"), "text=4/5")) << run.Ui;
}

}  // namespace
}  // namespace Ember
