// A squad card of the shipped lobby's inventory tapped by input alone: Battle, the inventory
// button, then a tap on the first card, the level 2 raider, which moves the squad from the
// barracks to the first free cell of the grid.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LobbyBattleWatch.h"
#include "ScenarioRun.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "meta/army/PlayerSquadsManager.h"
#include "platform/ui/UiDump.h"

namespace Ember {
namespace {

using Testing::DumpLine;
using Testing::DumpText;

constexpr int32_t kCardShown = 190;
constexpr int32_t kCardFrames = 240;
const std::string kCards = "LobbyCanvas/Screens/LobbyScreens/Game/Inventory/Frame/List/Content/Row0/Tile";

size_t CellLabels(const std::string& ui) {
    size_t labels = 0;
    for (size_t at = ui.find("LobbyCanvas/ArmyCells/UIArmyCell(Clone) ["); at != std::string::npos;
         at = ui.find("LobbyCanvas/ArmyCells/UIArmyCell(Clone) [", at + 1)) {
        ++labels;
    }
    return labels;
}

TEST(SquadCardRunTest, ATapOnTheInventorysFirstCardPlacesItsSquadOnTheGrid) {
    std::string before;
    int32_t raiderCell = -1;
    std::vector<int32_t> barracks;
    const auto run = Testing::RunScenario("squad_card_tap", "army_setup", kCardFrames, true, [&](int32_t frame) {
        if (frame == kCardShown) before = Platform::UiDump::Text();
        if (frame != kCardFrames) return;
        auto squads = Client::FindService<Meta::Managers::PlayerSquadsManager>(Client::ServiceLocator::Instance());
        if (!squads) return;
        if (auto raider = squads->FindInBattlefield(6)) raiderCell = raider->FieldPosition;
        for (const auto& squad : squads->InventorySquads()) barracks.push_back(squad->Id);
    });
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    EXPECT_GT(Testing::TraceFrame(printed, "] analytics: inventory_open "), Testing::GameLoadedFrame(printed)) << printed;

    // The card before the tap: the raider with its level and rarity star, in the default look.
    const std::string card = kCards + "0";
    EXPECT_NE(DumpLine(before, card + "/DefaultContent/Icon").find("sprite=raidericon "), std::string::npos) << before;
    EXPECT_EQ(DumpText(before, card + "/DefaultContent/Level"), "2") << before;
    EXPECT_NE(DumpLine(before, card + "/DefaultStar/Star").find("sprite=Star_rare "), std::string::npos) << before;
    EXPECT_EQ(DumpLine(before, card + "/DragContent"), "") << "the drag look stays hidden\n" << before;
    EXPECT_EQ(CellLabels(before), 3u) << before;

    // The tap: the raider goes to the first free cell, a label stands over it, the card is gone.
    const auto placed = Testing::FindJournalLine(printed, R"(SquadAddToFirstFreeCellFromInventoryCommand {"SquadId":6})");
    ASSERT_NE(placed, std::string::npos) << printed;
    EXPECT_GT(Testing::TraceFrame(printed, "SquadAddToFirstFreeCellFromInventoryCommand"), kCardShown);
    EXPECT_GE(raiderCell, 0);
    EXPECT_EQ(barracks.size(), 3u);
    EXPECT_EQ(std::count(barracks.begin(), barracks.end(), 6), 0);
    const std::string& ui = run.Ui;
    EXPECT_EQ(CellLabels(ui), 4u) << ui;
    EXPECT_EQ(DumpLine(ui, kCards + "3"), "") << ui;
    EXPECT_EQ(DumpLine(ui, card + "/DefaultContent/Icon").find("sprite=raidericon "), std::string::npos) << ui;
}

}  // namespace
}  // namespace Ember
