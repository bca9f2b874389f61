// The card_fuse input over our lobby screens, with the player's state set here as the save
// fixture has it (the program's own lobby plays it in tests/apps/ember/CardFuseRunTest.cpp): the
// territory tab, the fuse tile, the epic card, three rare squads tapped into the slots, the fuse
// button, the buy button, and OK on the revealed card. The dump shows the window again with empty
// slots and a list without the fused squads, and the player holds a new squad of the one epic
// troop found.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "TempleFuseFixture.h"
#include "meta/army/PlayerSquadsManager.h"
#include "platform/render/RenderSettings.h"
#include "records/army/PlayerSquadsSaveData.h"
#include "records/progression/ContentManagerSaveData.h"

namespace ArmyTests {
namespace {

using CardFuseScenarioTest = TempleFuseFixture;

std::vector<std::string> DumpLines(const std::string& text, const std::string& under) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find(under) != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

TEST_F(CardFuseScenarioTest, PicksFillsConfirmsAndDismissesTheNewCard) {
    // The state of data/scenarios/card_fuse/, which the stand-in servers serve to the program.
    Section<Meta::Managers::SaveData::ContentManagerSaveData>().AddUnlocked("temple_fuse");
    for (const char* troop : {"footman", "archer", "raider", "wolf", "bog_witch", "stone_sentinel", "dawn_champion"})
        Discover(troop);
    GiveGold(1000);
    Barracks(1, "footman", 1);
    Barracks(2, "archer", 1);
    Barracks(3, "raider", 1);
    Barracks(4, "wolf", 1);
    Barracks(5, "bog_witch", 1);
    Barracks(6, "wolf", 3);
    Field(7, "archer", 2, 3);
    Field(8, "raider", 2, 4);
    Barracks(9, "stone_sentinel", 1);
    Barracks(10, "dawn_champion", 1);
    Field(11, "stone_sentinel", 1, 5);
    Field(12, "dawn_champion", 1, 6);
    Section<Meta::Managers::SaveData::PlayerSquadsSaveData>().SquadDataIdCounter = 12;

    const auto run = RunLobbyScenario("card_fuse", 900);
    ASSERT_EQ(run.Status, 0) << run.Err;

    // The first row of rare squads: raider, wolf and bog witch, in the order tapped.
    const auto fused = FusedIds();
    EXPECT_EQ(fused, (std::vector<int32_t>{3, 4, 5})) << run.Out;
    for (const int32_t id : fused) {
        for (const auto* list : {&Squads().InventorySquads(), &Squads().BattlefieldSquads()}) {
            for (const auto& squad : *list)
                EXPECT_NE(squad->Id, id);
        }
    }
    EXPECT_TRUE(Platform::RenderState::Current()->Temporaries().empty());
    std::vector<std::string> made;
    for (const auto* list : {&Squads().InventorySquads(), &Squads().BattlefieldSquads()}) {
        for (const auto& squad : *list) {
            if (squad->Id > 12) made.push_back(squad->Name);
        }
    }
    EXPECT_EQ(made, std::vector<std::string>{"stone_sentinel"}) << "the fuse grants the one epic troop found";

    const std::string& dumped = run.Dump;
    ASSERT_FALSE(DumpLines(dumped, "UIWindowTempleFuse").empty()) << dumped;
    // Every slot shows its plus again, none a squad.
    for (int i = 0; i < 3; ++i) {
        const std::string slot = "/Slots/Slot" + std::to_string(i) + "/";
        EXPECT_FALSE(DumpLines(dumped, slot + "Plus ").empty()) << slot;
        EXPECT_TRUE(DumpLines(dumped, slot + "Squad ").empty()) << slot;
    }
    // The list keeps the two rare squads that were not fused: the barracks one, then the
    // battlefield one.
    std::vector<std::string> levels;
    for (const auto& line : DumpLines(dumped, "/Level [Label]")) {
        if (line.find("/Squads/Item") != std::string::npos)
            levels.push_back(line.substr(line.find("text=")));
    }
    ASSERT_EQ(levels.size(), 2U) << dumped;
    EXPECT_EQ(levels[0].substr(0, 6), "text=3");
    EXPECT_EQ(levels[1].substr(0, 6), "text=2");
}

}  // namespace
}  // namespace ArmyTests
