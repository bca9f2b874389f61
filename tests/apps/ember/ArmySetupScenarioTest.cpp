// The program's client run of the army set-up: three squads on the grid and four in the
// barracks, one press of the sort button, a drag of the first tile onto a free grid cell,
// and merge-all confirmed. The dump shows the tiles left, the sort caption and a label over
// every battlefield squad.

#include <gtest/gtest.h>

#include <string>

#include "ArmySetupFixture.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/runtime/CellVisualizer.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIArmyCell.h"
#include "client/util/Localization.h"
#include "meta/army/PlayerSquadsManager.h"
#include "records/army/PlayerSquadsSaveData.h"
#include "records/progression/ContentManagerSaveData.h"

namespace ArmyTests {
namespace {

using ArmySetupScenarioTest = ArmySetupFixture;

TEST_F(ArmySetupScenarioTest, SortsDragsOneSquadOntoTheGridAndMergesAll) {
    // The squads and unlocks of the program's army_setup save (data/scenarios/army_setup/).
    auto& content = Section<Meta::Managers::SaveData::ContentManagerSaveData>();
    content.AddUnlocked("merge_all_button");
    content.AddUnlocked("recall_all_button");
    Field(1, "footman", 1, 8);
    Field(2, "archer", 2, 9);
    Field(3, "footman", 2, 11);
    Barracks(4, "archer", 1);
    Barracks(5, "archer", 1);
    Barracks(6, "raider", 2);
    Barracks(7, "wolf", 1);
    Section<Meta::Managers::SaveData::PlayerSquadsSaveData>().SquadDataIdCounter = 7;
    meta_->Register<Client::VfxService>(std::make_shared<Client::VfxService>());
    meta_->Register<Client::UIArmyCellManager>(std::make_shared<Client::UIArmyCellManager>());
    meta_->Register<Client::CellVisualizer>(
        std::make_shared<Client::CellVisualizer>(std::make_shared<Client::CellVisualizerSettings>()));
    Get<Client::CellVisualizer>();

    const size_t journal = JournalSize();
    const auto run = RunArmyScenario("army_setup", 200);
    ASSERT_EQ(run.Status, 0) << run.Err;

    // By power the wolf leads; it goes to the free cell 10, then the two archers merge.
    EXPECT_EQ(JournalNames(journal),
              (std::vector<std::string>{"SquadMoveFromInventoryWithLogicCommand", "SquadMergeAllCommand"}))
        << run.Out;
    ASSERT_NE(Squads().GetSquadInCell(10), nullptr);
    EXPECT_EQ(Squads().GetSquadInCell(10)->Id, 7);
    EXPECT_EQ(Squads().InventorySquads().size(), 2u);

    const std::string& dumped = run.Dump;
    const auto caption = DumpLines(dumped, "Inventory/Sort/Caption [Label]");
    ASSERT_EQ(caption.size(), 1u) << dumped;
    EXPECT_NE(caption[0].find("text=\"" + Client::Localization::Get("caption_sort_power") + "\""), std::string::npos)
        << caption[0];
    std::vector<std::string> tiles;
    for (const auto& line : DumpLines(dumped, "/DefaultContent/Level [Label]")) {
        if (line.find("/Row0/") != std::string::npos) tiles.push_back(line.substr(line.find("text=")));
    }
    ASSERT_EQ(tiles.size(), 2u) << dumped;
    // The archer merged to level 2 beats the raider at level 2 on power.
    EXPECT_EQ(tiles[0].substr(0, 6), "text=2");
    EXPECT_EQ(tiles[1].substr(0, 6), "text=2");
    // One label over each of the four battlefield squads.
    EXPECT_EQ(DumpLines(dumped, "ArmyCells/UIArmyCell(Clone)/Level [Label]").size(), 4u) << dumped;
}

}  // namespace
}  // namespace ArmyTests
