// The campaign's road in the shipped lobby, played by input alone: the home page's Battle opens
// the game screen's set-up on the next level, the inventory lists the player's squads in the
// level order, a squad dragged from it lands on the grid, Start plays the war the meta's record
// builder made from the saved state with its unit views and fight panel, the result popup's Next
// applies the rewards and returns to the home page on the next level with the coins in the bar;
// the war steps as the headless replay of its record and commands does. A lost war returns home
// on the same level.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BattleHashHarness.h"
#include "LobbyBattleWatch.h"
#include "ScenarioRun.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/army/UIInventoryPanel.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/progression/LevelService.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"

namespace Ember {
namespace {

using Testing::DumpLine;
using Testing::DumpText;
using Testing::FindJournalLine;

const std::string kGame = "LobbyCanvas/Screens/LobbyScreens/Game";
const std::string kTiles = kGame + "/Inventory/Frame/List/Content/Row0/Tile";
const std::string kPopup = "LobbyCanvas/Popups/UIPopupBattleResult(Clone)";
const std::string kStages = "LobbyCanvas/Screens/LobbyScreens/Menu/Pages/Main/StagesLine/Stage";
const std::string kSoft = "LobbyCanvas/UICurrency/Bar/Soft/Contents/Amount";

// Frames of campaign_road.jsonl: the lobby before Battle, the inventory open, the squad placed,
// the war, the result popup and the home page again.
constexpr int32_t kInLobby = 95;
constexpr int32_t kInventory = 210;
constexpr int32_t kPlaced = 240;
constexpr int32_t kInWar = 800;
constexpr int32_t kResult = 1420;
constexpr int32_t kFrames = 1800;

// What the game showed of the player's squads and level, read from the lobby's services.
struct Seen {
    std::vector<int32_t> inventory;
    std::vector<std::pair<int32_t, int32_t>> field;  // id, cell
    int32_t level = 0;
};

std::vector<int32_t> InventoryTiles() {
    std::vector<int32_t> ids;
    auto engine = Platform::Engine::Current();
    for (const auto& panel : Platform::FindComponentsOfType<Client::UIInventoryPanel>(*engine)) {
        for (const auto& squad : panel->Content()) ids.push_back(squad->Id);
    }
    return ids;
}

Seen Look() {
    Seen seen;
    seen.inventory = InventoryTiles();
    auto& locator = Client::ServiceLocator::Instance();
    if (auto squads = Client::FindService<Meta::Managers::PlayerSquadsManager>(locator)) {
        for (const auto& squad : squads->BattlefieldSquads()) seen.field.emplace_back(squad->Id, squad->FieldPosition);
    }
    if (auto levels = Client::FindService<Meta::Managers::LevelService>(locator)) seen.level = levels->CurrentLevel();
    return seen;
}

using Testing::JournalId;
using Testing::LastConfirmed;

TEST(CampaignRoadScenarioTest, BattleInventoryDragStartWarResultAndNextBringTheNextLevelAndTheCoins) {
    std::map<int32_t, Seen> seen;
    Testing::LobbyBattleWatch watch({kInLobby, kInventory, kPlaced, kInWar, kResult, kFrames}, [&seen](int32_t frame) {
        if (frame == kInLobby || frame == kInventory || frame == kPlaced || frame == kFrames) seen[frame] = Look();
    });
    const auto run = Testing::RunScenario("campaign_road", kFrames, true, watch.Hook());
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;

    // Battle switches to the game screen's set-up on level 3, Next back to the lobby.
    const auto game = printed.find("] ui: screen Game\n");
    const auto menu = printed.find("] ui: screen Menu\n", game);
    ASSERT_NE(game, std::string::npos) << printed;
    ASSERT_NE(menu, std::string::npos) << printed;
    EXPECT_EQ(seen[kInLobby].level, 3);
    const std::string inLobby = watch.DumpAt(kInLobby);
    EXPECT_NE(DumpLine(inLobby, "LobbyCanvas/Screens/LobbyScreens/Menu/Pages/Main/StartBattle"), "") << inLobby;

    // The inventory lists the five barracks squads by level, then power, rarity, troop order and
    // id: footman 2 (power 500), wolf 2 (375, rare), archer 2 (375), archer 1 (300), raider 1.
    EXPECT_EQ(seen[kInventory].inventory, (std::vector<int32_t>{6, 4, 7, 3, 5}));
    const std::string inventory = watch.DumpAt(kInventory);
    const std::vector<std::pair<std::string, std::string>> tiles{
        {"footmanicon", "2"}, {"wolficon", "2"}, {"archericon", "2"}, {"archericon", "1"}, {"raidericon", "1"}};
    for (size_t i = 0; i < tiles.size(); ++i) {
        const std::string tile = kTiles + std::to_string(i) + "/DefaultContent";
        EXPECT_NE(DumpLine(inventory, tile + "/Icon").find("sprite=" + tiles[i].first + " "), std::string::npos)
            << i << "\n" << inventory;
        EXPECT_EQ(DumpText(inventory, tile + "/Level"), tiles[i].second) << i;
    }
    EXPECT_EQ(DumpLine(inventory, kTiles + "5"), "") << "a sixth tile of an empty column";
    EXPECT_EQ(DumpText(inventory, kGame + "/Inventory/Sort/Caption"), "By level");
    // The set-up bar gives way to the panel.
    EXPECT_EQ(DumpLine(inventory, kGame + "/Settings/Start"), "") << inventory;

    // The footman dragged onto cell 10 stands there; the barracks keep the other four, and the
    // grid labels one cell per squad on it.
    EXPECT_NE(FindJournalLine(printed, R"(SquadMoveFromInventoryWithLogicCommand {"SquadId":6,"PriorityCell":10,"AllowMerge":true})"),
              std::string::npos)
        << printed;
    EXPECT_EQ(seen[kPlaced].inventory, (std::vector<int32_t>{4, 7, 3, 5}));
    EXPECT_EQ(seen[kPlaced].field, (std::vector<std::pair<int32_t, int32_t>>{{1, 9}, {2, 11}, {6, 10}}));
    const std::string placed = watch.DumpAt(kPlaced);
    size_t labels = 0;
    for (size_t at = placed.find("LobbyCanvas/ArmyCells/UIArmyCell(Clone) ["); at != std::string::npos;
         at = placed.find("LobbyCanvas/ArmyCells/UIArmyCell(Clone) [", at + 1)) {
        ++labels;
    }
    EXPECT_EQ(labels, 3u) << placed;

    // Start: the campaign war of level 3 is journalled and runs with unit views on the fight
    // panel's screen, the set-up bar closed.
    const auto started = FindJournalLine(printed, R"(BattleStartedCommand {"Mode":1})");
    ASSERT_NE(started, std::string::npos) << printed;
    EXPECT_GT(started, FindJournalLine(printed, "SquadMoveFromInventoryWithLogicCommand"));
    ASSERT_FALSE(watch.BattleInfo().empty());
    EXPECT_NE(watch.BattleInfo().find(R"("Mode":1)"), std::string::npos) << watch.BattleInfo();
    EXPECT_GT(watch.MostViews(), 0);
    const std::string war = watch.DumpAt(kInWar);
    EXPECT_NE(DumpLine(war, kGame + "/Fight/Pause"), "") << war;
    EXPECT_NE(DumpLine(war, kGame + "/Fight/Abilities/Flag/Content/Button"), "") << war;
    EXPECT_EQ(DumpLine(war, kGame + "/Settings"), "") << war;
    EXPECT_EQ(DumpLine(war, kGame + "/Inventory"), "") << war;
    EXPECT_NE(DumpText(war, kGame + "/Header/Content/Default/Content/Player/Count"), "") << war;
    EXPECT_NE(DumpLine(war, "LobbyCanvas/HealthBarManager root/HeroHealthBarPlayer(Clone)"), "") << war;

    // The won war's rewards are made, shown and, on Next, applied once.
    ASSERT_TRUE(watch.Finished());
    const auto create = FindJournalLine(
        printed, R"(LevelServiceCreateRewardsCommand {"IsCancelled":false,"IsPlayerWin":true,)", started);
    const auto apply = FindJournalLine(
        printed, R"(LevelServiceApplyRewardCommand {"UseAds":false,"UseX2":false,"UseX4":false,"IsPlayerWin":true})",
        started);
    ASSERT_NE(create, std::string::npos) << printed;
    ASSERT_NE(apply, std::string::npos) << printed;
    EXPECT_NE(printed.find(R"("CompletedLevel":3})", create), std::string::npos);
    const auto opened = printed.find("] ui: open UIPopupBattleResult\n");
    const auto closed = printed.find("] ui: close UIPopupBattleResult\n");
    ASSERT_NE(opened, std::string::npos);
    ASSERT_NE(closed, std::string::npos);
    EXPECT_LT(create, opened);
    EXPECT_LT(opened, closed);
    EXPECT_LT(closed, menu);
    EXPECT_EQ(printed.find("] ui: open UIPopupBattleResult\n", opened + 1), std::string::npos);
    EXPECT_EQ(FindJournalLine(printed, "LevelServiceApplyRewardCommand", apply + 1), std::string::npos);
    const std::string result = watch.DumpAt(kResult);
    EXPECT_EQ(DumpText(result, kPopup + "/Caption"), "Victory") << result;
    const int32_t coins = std::atoi(DumpText(result, kPopup + "/Rewards/List/UIMatchReward(Clone)/Amount").c_str());
    EXPECT_GT(coins, 0) << result;

    // Back home on level 4: the trace's reports name it from the applied rewards on, the stages
    // line has level 3 done and 4 current, the bar the coins.
    EXPECT_EQ(seen[kFrames].level, 4);
    EXPECT_NE(printed.rfind(R"("current_campaign_level":3)", started), std::string::npos);
    EXPECT_EQ(printed.find(R"("current_campaign_level":4)"), printed.find(R"("current_campaign_level":4)", apply));
    EXPECT_NE(printed.find(R"("current_campaign_level":4)", apply), std::string::npos) << printed.substr(apply);
    EXPECT_EQ(DumpLine(run.Ui, kGame), "") << run.Ui;
    EXPECT_NE(DumpLine(run.Ui, kStages + "2/Completed"), "") << run.Ui;
    EXPECT_EQ(DumpText(run.Ui, kStages + "3/Caption"), "4");
    EXPECT_NE(DumpLine(run.Ui, kStages + "3/Current"), "") << run.Ui;
    EXPECT_EQ(DumpText(inLobby, kSoft), "1200") << inLobby;
    EXPECT_EQ(DumpText(run.Ui, kSoft), std::to_string(1200 + coins)) << run.Ui;

    // The stand-in game server confirmed the journal up to the applied rewards.
    EXPECT_GE(LastConfirmed(printed), JournalId(printed, apply)) << printed;
}

// A war the player's one raider cannot win on level 6: the defeat's rewards are made and
// applied as a loss, Next returns to the home page on the same level and the coins stay.
TEST(CampaignRoadScenarioTest, ALostWarReturnsHomeOnTheSameLevelWithTheWalletAsItWas) {
    constexpr int32_t kLostResult = 660;
    constexpr int32_t kLostFrames = 760;
    std::map<int32_t, Seen> seen;
    Testing::LobbyBattleWatch watch({kInLobby, kLostResult}, [&seen](int32_t frame) {
        if (frame == kInLobby || frame == kLostFrames) seen[frame] = Look();
    });
    const auto run = Testing::RunScenario("campaign_road_lost", kLostFrames, true, watch.Hook());
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;

    EXPECT_EQ(seen[kInLobby].level, 6);
    const auto started = FindJournalLine(printed, R"(BattleStartedCommand {"Mode":1})");
    ASSERT_NE(started, std::string::npos) << printed;
    ASSERT_TRUE(watch.Finished());
    EXPECT_NE(FindJournalLine(printed, R"(LevelServiceCreateRewardsCommand {"IsCancelled":false,"IsPlayerWin":false,)",
                              started),
              std::string::npos)
        << printed;
    EXPECT_NE(FindJournalLine(printed,
                              R"(LevelServiceApplyRewardCommand {"UseAds":false,"UseX2":false,"UseX4":false,"IsPlayerWin":false})",
                              started),
              std::string::npos)
        << printed;
    const std::string result = watch.DumpAt(kLostResult);
    EXPECT_EQ(DumpText(result, kPopup + "/Caption"), "Defeat") << result;
    const auto closed = printed.find("] ui: close UIPopupBattleResult\n");
    ASSERT_NE(closed, std::string::npos) << printed;
    EXPECT_NE(printed.find("] ui: screen Menu\n", closed), std::string::npos) << printed;

    EXPECT_EQ(seen[kLostFrames].level, 6);
    EXPECT_EQ(DumpLine(run.Ui, kGame), "") << run.Ui;
    EXPECT_EQ(DumpText(run.Ui, kStages + "5/Caption"), "6");
    EXPECT_NE(DumpLine(run.Ui, kStages + "5/Current"), "") << run.Ui;
    EXPECT_EQ(DumpText(run.Ui, kSoft), "1200") << run.Ui;
}

// The wars of both roads against the headless replay of the record the meta built and the
// commands they ran on, step by step.
TEST(CampaignRoadScenarioTest, TheLobbysWarStepsAsTheHeadlessReplayOfItsRecordAndCommands) {
    struct Case {
        std::string scenario;
        int32_t frames;
    };
    for (const Case& c : {Case{"campaign_road", kResult}, Case{"campaign_road_lost", 660}}) {
        SCOPED_TRACE(c.scenario);
        Testing::LobbyBattleWatch watch;
        const auto run = Testing::RunScenario(c.scenario, c.frames, false, watch.Hook());
        ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
        ASSERT_TRUE(watch.Finished());
        ASSERT_GT(watch.StepHashes().size(), 100u);
        const auto headless = Client::Tests::BattleHashHarness::PlayHeadless(
            watch.BattleInfo(), watch.Commands(), 1, static_cast<int32_t>(watch.StepHashes().size()));
        EXPECT_EQ(watch.StepHashes(), headless);
    }
}

}  // namespace
}  // namespace Ember
