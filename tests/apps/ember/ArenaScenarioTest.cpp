// The program's client run against the in-process stand-ins with the arena unlocked and the
// matchmaking server's scripted answers: the arena tab loads its page, the rewards popup's
// history tab and the revenge list open from it, and the battle button leads through the
// opponent choice, or straight to a battle the server prepared, to the arena loading window,
// from where the fight plays on the game screen to its result and back to the arena page.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "BattleHashHarness.h"
#include "LobbyBattleWatch.h"
#include "ScenarioRun.h"
#include "platform/ui/UiDump.h"

namespace Ember {
namespace {

constexpr const char* Page = "LobbyCanvas/Screens/LobbyScreens/Menu/Pages/Arena/";

// The dump line of the node at the path, "" without one.
std::string LineOf(const std::string& ui, const std::string& path) {
    const auto at = ui.find(path + " [");
    return at == std::string::npos ? std::string() : ui.substr(at, ui.find('\n', at) - at);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The frame of the first trace line holding the text ("[F] ui: ..."), -1 without one.
int32_t FrameOf(const std::string& printed, const std::string& text) {
    const auto at = printed.find(text);
    if (at == std::string::npos) return -1;
    const auto line = printed.rfind('\n', at) == std::string::npos ? 0 : printed.rfind('\n', at) + 1;
    if (printed[line] != '[') return -1;
    return std::stoi(printed.substr(line + 1, printed.find(']', line) - line - 1));
}

TEST(ArenaScenarioTest, TheArenaTabEndsOnTheLoadedPage) {
    const auto run = Testing::RunScenario("arena_page", "arena", 260);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& ui = run.Ui;
    EXPECT_TRUE(Has(run.Printed, "ui: page Arena")) << run.Printed;
    EXPECT_TRUE(Has(run.Printed, "analytics: arenaScreenCompleted")) << run.Printed;
    EXPECT_FALSE(Has(run.Printed, "Exception when loading pvp content")) << run.Printed;

    // Available: the content shows, the locked, loading and error nodes do not.
    const std::string page(Page);
    EXPECT_FALSE(LineOf(ui, page + "Content").empty()) << ui;
    EXPECT_TRUE(LineOf(ui, page + "Locked").empty());
    EXPECT_TRUE(LineOf(ui, page + "Loading").empty());
    EXPECT_TRUE(LineOf(ui, page + "Error").empty());
    EXPECT_TRUE(Has(LineOf(ui, page + "Content/SeasonName"), "text=\"Season 3\""));
    EXPECT_TRUE(Has(LineOf(ui, page + "Content/Tries"), "text=4/5"));
    EXPECT_TRUE(Has(LineOf(ui, page + "Content/LimitTimer/Prefix"), "text=\"Refresh in\""));

    // The player's row and the world board's five rows in the server's order, named by the
    // opponents' infos.
    EXPECT_TRUE(Has(LineOf(ui, page + "Content/PlayerRow/Name"), "text=Wanderer"));
    EXPECT_TRUE(Has(LineOf(ui, page + "Content/PlayerRow/Points"), "text=\"1 250\""));
    const std::string rows = page + "Content/Board/List/Content/Row";
    const char* names[] = {"Orvyn", "Tessaly", "Quill", "Hadrik", "Maelis"};
    for (int i = 0; i < 5; ++i) {
        const std::string row = rows + std::to_string(i);
        EXPECT_TRUE(Has(LineOf(ui, row + "/Place"), "text=" + std::to_string(i + 1))) << row;
        EXPECT_TRUE(Has(LineOf(ui, row + "/Name"), std::string("text=") + names[i])) << row;
    }
    EXPECT_TRUE(LineOf(ui, rows + "5").empty());
}

TEST(ArenaScenarioTest, TheRewardsHistoryTabAndTheRevengeListOpenFromThePage) {
    // The rewards popup on its history tab, before it is closed.
    std::string history;
    const auto run = Testing::RunScenario("arena_popups", "arena", 420, true, [&history](int32_t frame) {
        if (frame == 280) history = Platform::UiDump::Text();
    });
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string rewards = "LobbyCanvas/Popups/UIPopupPvpRewards(Clone)/";
    EXPECT_TRUE(LineOf(history, rewards + "Qualifying").empty()) << history;
    EXPECT_TRUE(Has(LineOf(history, rewards + "History/Content/List"), "rows=\"0..0 of 1\"")) << history;
    EXPECT_TRUE(Has(LineOf(history, rewards + "History/Content/List/Content/Row0/Title"), "text=\"Season 2\""));

    const auto opened = run.Printed.find("ui: open UIPopupPvpRewards");
    const auto closed = run.Printed.find("ui: close UIPopupPvpRewards");
    ASSERT_NE(opened, std::string::npos) << run.Printed;
    ASSERT_NE(closed, std::string::npos) << run.Printed;
    EXPECT_LT(opened, closed);

    // The revenge list: the server's two battles, the newer one on top with its revenge button.
    const std::string& ui = run.Ui;
    const std::string list = "LobbyCanvas/Popups/UIPopupVengeance(Clone)/Content/List";
    EXPECT_TRUE(Has(LineOf(ui, list), "rows=\"0..1 of 2\"")) << ui;
    EXPECT_TRUE(Has(ui, "/Name [Label]") && Has(ui, "text=Corvane") && Has(ui, "text=Lirra")) << ui;
    EXPECT_TRUE(Has(ui, "/Revenge/Text [Label]"));
    EXPECT_TRUE(LineOf(ui, "LobbyCanvas/Popups/UIPopupPvpRewards(Clone)").empty());
}

TEST(ArenaScenarioTest, ABattleTapAndAFightLeadToTheArenaLoadingWindow) {
    const auto run = Testing::RunScenario("arena_fight", "arena", 400);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    EXPECT_TRUE(Has(printed, "analytics: arenaBattleButton {\"attemptsAvailable\":4")) << printed;
    EXPECT_TRUE(Has(printed, "ui: open UIPopupArenaVariants"));
    EXPECT_TRUE(Has(printed, "ui: open UIWindowArenaLoading"));
    EXPECT_TRUE(Has(printed, "analytics: arenaBattleLoaded {")) << printed;
    EXPECT_FALSE(Has(printed, "ui: open UIPopupException")) << printed;

    const std::string& ui = run.Ui;
    const std::string window = "LobbyCanvas/Windows/UIWindowArenaLoading(Clone)";
    EXPECT_FALSE(LineOf(ui, window).empty()) << ui;
    EXPECT_TRUE(Has(LineOf(ui, window + "/Enemy/Name"), "text=Brannoc"));
    EXPECT_TRUE(Has(LineOf(ui, window + "/Enemy/PowerNode/Power"), "text=650"));
    // The player's own portrait: the default avatar's icon.
    EXPECT_TRUE(Has(LineOf(ui, window + "/Player/Avatar/Portrait"), "sprite=ironWarden_melee "))
        << LineOf(ui, window + "/Player/Avatar/Portrait");
}

// Past the loading window the chosen opponent's battle waits on the game screen's set-up; Start
// plays it with its unit views and fight panel, the stand-in matchmaking server answers its
// finish, and the result popup's Next pays it and returns to the arena page. The war steps as
// the headless replay of its record and commands.
TEST(ArenaScenarioTest, TheFightPlaysOnTheGameScreenToItsResultAndBackToTheArenaPage) {
    constexpr int32_t kInWar = 500;
    constexpr int32_t kResult = 700;
    Testing::LobbyBattleWatch watch({kInWar, kResult});
    const auto run = Testing::RunScenario("arena_fight", "arena", 900, true, watch.Hook());
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    const auto closed = printed.find("] ui: close UIWindowArenaLoading\n");
    const auto started = Testing::FindJournalLine(printed, R"(BattleStartedCommand {"Mode":3})");
    ASSERT_NE(closed, std::string::npos) << printed;
    ASSERT_NE(started, std::string::npos) << printed;
    EXPECT_LT(closed, started);
    EXPECT_NE(Testing::FindJournalLine(printed, "ArenaBattleStartedCommand", started), std::string::npos);
    EXPECT_TRUE(Has(printed, R"(analytics: battle_info {"battle_id":"arena-battle-stand-in")")) << printed;

    const std::string war = watch.DumpAt(kInWar);
    const std::string game = "LobbyCanvas/Screens/LobbyScreens/Game";
    EXPECT_FALSE(LineOf(war, game + "/Fight/Pause").empty()) << war;
    EXPECT_TRUE(LineOf(war, game + "/Settings").empty()) << war;
    EXPECT_GT(watch.MostViews(), 0);

    // The won fight's finish, its result and, on Next, its reward under the server's signature.
    ASSERT_TRUE(watch.Finished());
    const auto finished = Testing::FindJournalLine(printed, "ArenaBattleFinishedCommand", started);
    ASSERT_NE(finished, std::string::npos) << printed;
    EXPECT_NE(printed.find(R"("IsCancelled":false,"IsWin":true)", finished), std::string::npos);
    EXPECT_TRUE(Has(printed, R"(analytics: arenaBattleFinish {"userPoints":"1268","userPointsChange":"18","playerVictory":"true")"))
        << printed;
    const std::string result = watch.DumpAt(kResult);
    EXPECT_TRUE(Has(LineOf(result, "LobbyCanvas/Popups/UIPopupBattleResult(Clone)/Caption"), "text=Victory")) << result;
    const auto paid = Testing::FindJournalLine(printed, "PvpBattleRewardCommand", finished);
    ASSERT_NE(paid, std::string::npos) << printed;
    EXPECT_NE(printed.find(R"("IsPlayerWin":true,)", paid), std::string::npos);
    EXPECT_NE(printed.find(R"("Signature":"arena-signature-stand-in")", paid), std::string::npos);
    const auto popupClosed = printed.find("] ui: close UIPopupBattleResult\n");
    ASSERT_NE(popupClosed, std::string::npos);
    EXPECT_NE(printed.find("] ui: screen Menu\n", popupClosed), std::string::npos);
    EXPECT_FALSE(LineOf(run.Ui, "LobbyCanvas/Screens/LobbyScreens/Menu/Pages/Arena").empty()) << run.Ui;
    EXPECT_TRUE(LineOf(run.Ui, game).empty()) << run.Ui;

    const auto headless = Client::Tests::BattleHashHarness::PlayHeadless(
        watch.BattleInfo(), watch.Commands(), 1, static_cast<int32_t>(watch.StepHashes().size()));
    EXPECT_EQ(watch.StepHashes(), headless);
}

// A battle the server prepared: no opponent choice, the roll opens at once, and the opponent
// made up on the device is revealed with the battle set up no sooner than two seconds later.
void ExpectQuickMatch(const Testing::ScenarioRun& run) {
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    EXPECT_FALSE(Has(printed, "ui: open UIPopupArenaVariants")) << printed;
    EXPECT_FALSE(Has(printed, "ui: open UIPopupException")) << printed;
    // The one lancer squad's power is under a thousand: the points are exactly 1000.
    EXPECT_TRUE(Has(printed, "analytics: arenaQuickMatchScreen {\"opponentPower\":350,\"opponentPoints\":1000"))
        << printed;
    const int32_t opened = FrameOf(printed, "ui: open UIWindowArenaLoading");
    const int32_t loaded = FrameOf(printed, "analytics: arenaBattleLoaded {");
    ASSERT_GE(opened, 0) << printed;
    ASSERT_GE(loaded, 0) << printed;
    // Frames of 20 ms: the window opens at once, and two seconds pass all the same.
    EXPECT_GE((loaded - opened) * 20, 2000) << opened << " " << loaded;
    EXPECT_LE((loaded - opened) * 20, 2100) << opened << " " << loaded;

    const std::string& ui = run.Ui;
    const std::string window = "LobbyCanvas/Windows/UIWindowArenaLoading(Clone)";
    EXPECT_FALSE(LineOf(ui, window).empty()) << ui;
    EXPECT_TRUE(Has(LineOf(ui, window + "/Enemy/Name"), "text=Rook")) << ui;
    EXPECT_TRUE(Has(LineOf(ui, window + "/Enemy/PowerNode/Power"), "text=350"));
    EXPECT_TRUE(Has(LineOf(ui, window + "/Enemy/Avatar"), "alpha=1"));
    EXPECT_TRUE(LineOf(ui, window + "/Enemy/Roll").empty());
    EXPECT_TRUE(LineOf(ui, window + "/Enemy/Searching").empty());
}

TEST(ArenaScenarioTest, AQuickMatchRollsForTwoSecondsThenShowsTheMadeUpOpponent) {
    ExpectQuickMatch(Testing::RunScenario("arena_quick_match", 400));
}

// The battle service outlives a start-up: a second run in the process (as a restart after a
// battle) must not set the camera up from the first run's scene.
TEST(ArenaScenarioTest, AQuickMatchAfterAnotherRunOfTheProcessSetsItsOwnCameraUp) {
    const auto first = Testing::RunScenario("arena_fight", "arena", 400, false);
    ASSERT_EQ(first.Status, 0) << first.Errors;
    ExpectQuickMatch(Testing::RunScenario("arena_quick_match", 400));
}

// After the fight the revenge list holds it beside the two battles the server listed before: the
// stand-in matchmaking server's history answers from the fights the player finished.
TEST(ArenaScenarioTest, AfterAFightTheRevengeListHoldsIt) {
    const auto run = Testing::RunScenario("arena_fight_history", "arena", 900);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    ASSERT_NE(run.Printed.find("] ui: open UIPopupVengeance\n"), std::string::npos) << run.Printed;
    const std::string& ui = run.Ui;
    const std::string list = "LobbyCanvas/Popups/UIPopupVengeance(Clone)/Content/List";
    EXPECT_TRUE(Has(LineOf(ui, list), "rows=\"0..2 of 3\"")) << ui;
    EXPECT_TRUE(Has(ui, "/Name [Label]") && Has(ui, "text=Brannoc") && Has(ui, "text=Corvane") && Has(ui, "text=Lirra"))
        << ui;
}

// A quick match played to its end with only the server's quick match scripted: the stand-in
// answers the finish, and the arena page shows the points and tries the fight left.
TEST(ArenaScenarioTest, AQuickMatchPlayedToItsEndShowsThePointsAndTriesItLeft) {
    const auto run = Testing::RunScenario("arena_quick_match_fight", "arena_quick_match", 1000);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    EXPECT_FALSE(Has(printed, "ui: open UIPopupException")) << printed;
    EXPECT_FALSE(Has(printed, "NetFinishBattle is invalid")) << printed;
    EXPECT_TRUE(Has(printed, R"(analytics: arenaBattleFinish {"userPoints":"1268","userPointsChange":"18","playerVictory":"true")"))
        << printed;
    const auto paid = Testing::FindJournalLine(printed, "PvpBattleRewardCommand");
    ASSERT_NE(paid, std::string::npos) << printed;
    EXPECT_NE(printed.find(R"("IsPlayerWin":true,)", paid), std::string::npos);

    // Back on the page: the fight's points, and one try fewer than the scripted 4 of 5.
    const std::string& ui = run.Ui;
    const std::string page(Page);
    EXPECT_TRUE(Has(LineOf(ui, page + "Content/PlayerRow/Points"), "text=\"1 268\"")) << ui;
    EXPECT_TRUE(Has(LineOf(ui, page + "Content/Tries"), "text=3/5")) << ui;
}

}  // namespace
}  // namespace Ember
