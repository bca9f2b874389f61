// The army set-up in the shipped lobby by input alone: Battle opens the game screen's set-up,
// its inventory button the panel over three squads on the grid and four in the barracks; the
// sort button orders the barracks by power, the first tile (the wolf) is dragged onto the free
// cell 10, and merge-all, confirmed, merges the two archers.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LobbyBattleWatch.h"
#include "ScenarioRun.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "meta/army/PlayerSquadsManager.h"

namespace Ember {
namespace {

using Testing::DumpLine;
using Testing::DumpText;
using Testing::FindJournalLine;

constexpr int32_t kArmySetupFrames = 320;
const std::string kArmyInventory = "LobbyCanvas/Screens/LobbyScreens/Game/Inventory";

TEST(ArmySetupRunTest, SortDragOntoTheGridAndMergeAllFromTheLobbysSetUp) {
    std::vector<std::pair<int32_t, int32_t>> field;  // id, cell
    size_t barracks = 0;
    const auto run = Testing::RunScenario("army_setup", kArmySetupFrames, true, [&](int32_t frame) {
        if (frame != kArmySetupFrames) return;
        auto squads = Client::FindService<Meta::Managers::PlayerSquadsManager>(Client::ServiceLocator::Instance());
        if (!squads) return;
        for (const auto& squad : squads->BattlefieldSquads()) field.emplace_back(squad->Id, squad->FieldPosition);
        barracks = squads->InventorySquads().size();
    });
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;

    // Battle and the inventory button: the set-up on the game screen, after the lobby's load.
    const int32_t loaded = Testing::GameLoadedFrame(printed);
    ASSERT_GT(loaded, 0) << printed;
    EXPECT_GT(Testing::TraceFrame(printed, "] ui: screen Game"), loaded) << printed;
    EXPECT_GT(Testing::TraceFrame(printed, "] analytics: inventory_open "), loaded) << printed;

    // By power the wolf leads; it goes to the free cell 10, then the confirmed merge-all.
    const auto moved =
        FindJournalLine(printed, R"(SquadMoveFromInventoryWithLogicCommand {"SquadId":7,"PriorityCell":10,"AllowMerge":true})");
    ASSERT_NE(moved, std::string::npos) << printed;
    const auto confirmed = printed.find("] ui: close UIPopupConfirmation\n", printed.find("] ui: open UIPopupConfirmation\n"));
    ASSERT_NE(confirmed, std::string::npos) << printed;
    const auto merged = FindJournalLine(printed, "SquadMergeAllCommand {}");
    ASSERT_NE(merged, std::string::npos) << printed;
    EXPECT_LT(moved, confirmed);
    EXPECT_LT(confirmed, merged);

    EXPECT_EQ(field, (std::vector<std::pair<int32_t, int32_t>>{{1, 8}, {2, 9}, {3, 11}, {7, 10}}));
    EXPECT_EQ(barracks, 2u);

    // The two tiles left by power: the archer merged to level 2, then the raider at level 2.
    const std::string& ui = run.Ui;
    EXPECT_EQ(DumpText(ui, kArmyInventory + "/Sort/Caption"), "By power") << ui;
    const std::string tiles = kArmyInventory + "/Frame/List/Content/Row0/Tile";
    const std::vector<std::pair<std::string, std::string>> shown{{"archericon", "2"}, {"raidericon", "2"}};
    for (size_t i = 0; i < shown.size(); ++i) {
        const std::string tile = tiles + std::to_string(i) + "/DefaultContent";
        EXPECT_NE(DumpLine(ui, tile + "/Icon").find("sprite=" + shown[i].first + " "), std::string::npos) << i << "\n" << ui;
        EXPECT_EQ(DumpText(ui, tile + "/Level"), shown[i].second) << i;
    }
    EXPECT_EQ(DumpLine(ui, tiles + "2"), "") << ui;

    // One label over each of the four battlefield squads.
    size_t labels = 0;
    for (size_t at = ui.find("LobbyCanvas/ArmyCells/UIArmyCell(Clone) ["); at != std::string::npos;
         at = ui.find("LobbyCanvas/ArmyCells/UIArmyCell(Clone) [", at + 1)) {
        ++labels;
    }
    EXPECT_EQ(labels, 4u) << ui;
}

}  // namespace
}  // namespace Ember
